#pragma once

#include "core/draw_list.h"

namespace vantrel {

// Measures text in twips with Qt's font metrics at the screen's logical DPI,
// as a picture on screen shows it.
class QtTextMeasure : public TextMeasure {
public:
    double width(std::string_view text, const FontSpec& font) const override;
};

}  // namespace vantrel
