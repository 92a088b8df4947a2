#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/font_spec.h"
#include "core/unicode_text.h"

namespace vantrel {

// A screen picture built by the engine and painted by the window, in twips
// from the picture's top-left corner. An item without a colour takes the
// colour last set on the picture (a picture's colour is kept between
// drawings, so the painter carries it over).
using Rgb = std::uint32_t;  // 0xRRGGBB

inline constexpr Rgb kBlack = 0x000000;
inline constexpr Rgb kRed = 0xFF0000;
inline constexpr Rgb kTeal = 0x008080;

struct DrawText {
    double x = 0;
    double y = 0;      // top of the text
    std::string text;  // Windows-1252
    FontSpec font;
    std::optional<Rgb> color;

    bool operator==(const DrawText&) const = default;
};

struct DrawLine {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    std::optional<Rgb> color;
    int width = 1;

    bool operator==(const DrawLine&) const = default;
};

using DrawItem = std::variant<DrawText, DrawLine>;

struct DrawList {
    std::vector<DrawItem> items;
};

// Measures texts as the window will show them. The window implements it with
// its font metrics; tests use FixedTextMeasure.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual double width(std::string_view text, const FontSpec& font) const = 0;
};

// Every character is `perCharacter` x font size twips wide.
class FixedTextMeasure : public TextMeasure {
public:
    explicit FixedTextMeasure(double perCharacter = 10) : perCharacter_(perCharacter) {}
    double width(std::string_view text, const FontSpec& font) const override
    {
        return static_cast<double>(codePointCount(text)) * font.size * perCharacter_;
    }

private:
    double perCharacter_;
};

// The font of the letters of a grid drawn `pitchX` by `pitchY` twips apart:
// `font`, or where its letters would run into their neighbours (an em taller
// than `pitchY`, a "W" wider than `pitchX`) the largest smaller size at which
// they do not, so that no letter is drawn over another.
inline FontSpec gridFont(const TextMeasure& measure, FontSpec font, double pitchX, double pitchY)
{
    while (font.size > 1 && (font.size * 20 > pitchY || measure.width("W", font) > pitchX))
        --font.size;
    return font;
}

// The face the program measures and draws its own window text in.
inline constexpr const char* kWindowFontFace = "DejaVu Sans";

}  // namespace vantrel
