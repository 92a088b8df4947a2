#include "core/recording_surface.h"

#include <sstream>

namespace vantrel {

namespace {
std::string num(double v)
{
    std::ostringstream s;
    s << v;
    return s.str();
}
}  // namespace

void RecordingSurface::setFont(const FontSpec& font)
{
    font_ = font;
    std::string call = "font " + font.name + " " + std::to_string(font.size);
    if (font.bold)
        call += " bold";
    if (font.italic)
        call += " italic";
    calls_.push_back(call);
}

void RecordingSurface::printText(std::string_view text)
{
    calls_.push_back("text " + num(x_) + " " + num(y_) + " " + std::string(text));
    texts_.push_back({x_, y_, std::string(text), font_});
    x_ += textWidth(text);
}

void RecordingSurface::newLine()
{
    calls_.emplace_back("newline");
    y_ += lineHeight();
    x_ = 0;
}

void RecordingSurface::tabToColumn(int column)
{
    calls_.push_back("tab " + std::to_string(column));
    x_ = (column - 1) * font_.size * 10.0;
}

void RecordingSurface::setLineWidth(int width)
{
    calls_.push_back("linewidth " + std::to_string(width));
}

void RecordingSurface::drawBox(double x, double y, double width, double height)
{
    calls_.push_back("box " + num(x) + " " + num(y) + " " + num(width) + " " + num(height));
}

void RecordingSurface::drawLine(double x1, double y1, double x2, double y2)
{
    calls_.push_back("line " + num(x1) + " " + num(y1) + " " + num(x2) + " " + num(y2));
}

double RecordingSurface::textWidth(std::string_view text) const
{
    return static_cast<double>(text.size()) * font_.size * 10.0;
}

double RecordingSurface::lineHeight() const
{
    return font_.size * 20.0;
}

void RecordingSurface::endDocument()
{
    calls_.emplace_back("end");
    ended_ = true;
}

void RecordingSurface::abortDocument()
{
    calls_.emplace_back("abort");
    aborted_ = true;
}

std::string RecordingSurface::printedLines() const
{
    std::string out;
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        if (i > 0 && texts_[i].y != texts_[i - 1].y)
            out += '\n';
        out += texts_[i].text;
    }
    return out;
}

}  // namespace vantrel
