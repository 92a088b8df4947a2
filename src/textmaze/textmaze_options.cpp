/*
 * Checks and applies the maze options dialog. readSizeBox reads the two size boxes and fillCodeOf
 * reads the fill box. checkMazeOptions uses both to refuse the input or build new settings with
 * two change flags, and actionAfterOptions turns those flags into the window's next action.
 * mazeOptionsInput goes the other way, filling the dialog from stored settings.
 */
#include "textmaze/textmaze_options.h"

#include <cmath>

#include "core/input_rules.h"
#include "core/unicode_text.h"
#include "textmaze/textmaze_maker.h"

namespace vantrel {

int readSizeBox(std::string_view text)
{
    std::size_t p = 0;
    // Only spaces are skipped: a leading tab makes the box read as 0.
    while (p < text.size() && text[p] == ' ')
        ++p;
    bool negative = false;
    // A sign with no digits after it reads as 0.
    if (p < text.size() && (text[p] == '-' || text[p] == '+')) {
        negative = text[p] == '-';
        ++p;
    }
    double value = 0;
    // Digits stop adding once the value reaches 1e6, keeping it within int range. The rest are
    // ignored, so "12345678" reads as 1234567.
    while (p < text.size() && text[p] >= '0' && text[p] <= '9' && value < 1e6)
        value = value * 10 + (text[p++] - '0');
    if (p < text.size() && text[p] == '.') {
        double scale = 0.1;
        // "2.5" becomes 2.5 and rounds to 3. The sign is applied after rounding, so "-2.5" gives
        // -3.
        for (++p; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p, scale /= 10)
            value += (text[p] - '0') * scale;
    }
    // Whole numbers are all a box of two characters holds in practice; a
    // fraction rounds half away from zero.
    const long rounded = std::lround(value);
    return static_cast<int>(negative ? -rounded : rounded);
}

MazeOptionsOutcome checkMazeOptions(const MazeOptionsInput& input, const MazeSettings& current,
                                    const FontSpec& currentFont)
{
    MazeOptionsOutcome out;
    // Only a truly empty box gets the focus and beep. A box of spaces reads as 0 and gets "Box too
    // small!".
    if (input.acrossText.empty()) {
        out.focus = OptionsField::Across;
        return out;
    }
    if (input.downText.empty()) {
        out.focus = OptionsField::Down;
        return out;
    }
    const int across = readSizeBox(input.acrossText);
    const int down = readSizeBox(input.downText);
    // The product check also catches boxes whose sides pass but whose area is below kMazeMinCells.
    if (across < kMazeMinSide || down < kMazeMinSide || across * down < kMazeMinCells) {
        out.message = "Box too small!";
        return out;
    }
    if (across > kMazeMaxSide || down > kMazeMaxSide || across * down > kMazeMaxCells) {
        out.message = "Box too big!";
        return out;
    }

    out.accepted = true;
    // Starting from the current settings keeps every field the dialog does not set.
    out.settings = current;
    out.puzzleFont = currentFont;
    MazeSettings& s = out.settings;
    // Any change of size or layout sets layoutChanged, which actionAfterOptions turns into a
    // remake or a discard.
    if (across != s.across || down != s.down || input.spaced != s.spaced) {
        s.across = static_cast<std::int16_t>(across);
        s.down = static_cast<std::int16_t>(down);
        s.spaced = input.spaced;
        out.layoutChanged = true;
    }
    // A nullopt from fillCodeOf (a control character) becomes kNoFill here, so the dialog reads
    // such a box as no fill.
    const std::int32_t fill = fillCodeOf(input.fillText).value_or(kNoFill);
    // Boxed letters are only offered with the Spaced layout.
    const bool boxed = input.spaced && input.boxed;
    if (fill != s.fillCode || input.caseMode != s.caseMode || boxed != s.boxed) {
        s.fillCode = fill;
        s.caseMode = input.caseMode;
        s.boxed = boxed;
        out.appearanceChanged = true;
    }
    FontSpec font = input.puzzleFont;
    // An empty font name keeps the current font's name, so only the other parts of the font can
    // count as a change.
    if (font.name.empty())
        font.name = currentFont.name;
    if (!(font == currentFont)) {
        out.puzzleFont = font;
        out.appearanceChanged = true;
    }
    return out;
}

std::optional<std::int32_t> fillCodeOf(std::string_view fillText)
{
    if (fillText.empty())
        return kNoFill;
    if (!isValidUtf8(fillText))
        return std::nullopt;
    // Valid, non-empty UTF-8 decodes to at least one code point, and only the first is used: "ab"
    // gives the code of 'a'.
    const char32_t c = decodeUtf8(fillText).front();
    if (!isPrintableCharacter(c))
        return std::nullopt;
    return cellCode(c);
}

MazeOptionsInput mazeOptionsInput(const MazeSettings& settings, const FontSpec& puzzleFont)
{
    MazeOptionsInput input;
    input.acrossText = std::to_string(settings.across);
    input.downText = std::to_string(settings.down);
    // With kNoFill the fill box opens empty, and fillCodeOf reads that back as kNoFill.
    if (settings.fillCode != kNoFill)
        input.fillText = encodeUtf8(std::u32string(1, cellFromCode(settings.fillCode)));
    input.caseMode = settings.caseMode;
    input.spaced = settings.spaced;
    // Boxed opens ticked only with Spaced, matching the rule checkMazeOptions applies.
    input.boxed = settings.spaced && settings.boxed;
    input.puzzleFont = puzzleFont;
    return input;
}

OptionsAction actionAfterOptions(bool puzzleExists, bool puzzleViewShown, bool layoutChanged, bool appearanceChanged)
{
    if (!puzzleExists)
        return OptionsAction::Nothing;
    // A layout change outranks an appearance change: with both flags set and the view shown, the
    // result is MakeAgain, not Redraw.
    if (layoutChanged)
        return puzzleViewShown ? OptionsAction::MakeAgain : OptionsAction::DiscardMaze;
    if (appearanceChanged && puzzleViewShown)
        return OptionsAction::Redraw;
    return OptionsAction::Nothing;
}

}  // namespace vantrel
