/*
 * Records each drawing call as a line of text, after PagedSurface's paging has chosen its page and
 * page Y. It also keeps the printed texts with their font and page. Calls that only move the pen
 * or change a setting are logged and then passed on to the base class. Each paint call first logs
 * a "page N" line for every page not seen before. finish and discard note how the document ended,
 * and finish reports the failure the test set.
 */
#include "core/recording_surface.h"

#include "core/unicode_text.h"

#include <sstream>

namespace vantrel {

namespace {
// Uses the default stream format, so whole twips print without a decimal point, as in "text 800
// 800 Hello".
std::string num(double v)
{
    std::ostringstream s;
    s << v;
    return s.str();
}
}  // namespace

RecordingSurface::RecordingSurface()
{
    // The base class sets its default font without calling useFont. This call hands that font to
    // the device, as setFont would, but logs no font line.
    useFont(font());
}

void RecordingSurface::setFont(const FontSpec& font)
{
    PagedSurface::setFont(font);
    std::string call = "font " + font.name + " " + std::to_string(font.size);
    if (font.bold)
        call += " bold";
    if (font.italic)
        call += " italic";
    calls_.push_back(call);
}

void RecordingSurface::newLine()
{
    calls_.emplace_back("newline");
    PagedSurface::newLine();
}

void RecordingSurface::tabToColumn(int column)
{
    calls_.push_back("tab " + std::to_string(column));
    PagedSurface::tabToColumn(column);
}

void RecordingSurface::setLineWidth(int width)
{
    calls_.push_back("linewidth " + std::to_string(width));
    PagedSurface::setLineWidth(width);
}

double RecordingSurface::textWidth(std::string_view text) const
{
    // Counts code points, not bytes, so a two-byte UTF-8 letter is as wide as an ASCII one: "é" at
    // size 12 is 120 twips.
    return static_cast<double>(codePointCount(text)) * font().size * 10.0;
}

double RecordingSurface::lineHeight() const
{
    return font().size * 20.0;
}

double RecordingSurface::averageCharWidth() const
{
    return font().size * 10.0;
}

void RecordingSurface::notePage(int page)
{
    // pagesSeen_ starts at 1 because page 0 needs no marker. A first paint on page 2 logs "page 2"
    // and then "page 3". A paint back on an earlier page logs nothing.
    for (; pagesSeen_ <= page; ++pagesSeen_)
        calls_.push_back("page " + std::to_string(pagesSeen_ + 1));
}

void RecordingSurface::paintText(int page, double x, double y, std::string_view text)
{
    notePage(page);
    calls_.push_back("text " + num(x) + " " + num(y) + " " + std::string(text));
    texts_.push_back({x, y, std::string(text), font(), page});
}

void RecordingSurface::paintBox(int page, double x, double y, double width, double height)
{
    notePage(page);
    calls_.push_back("box " + num(x) + " " + num(y) + " " + num(width) + " " + num(height));
}

void RecordingSurface::paintLine(int page, double x1, double y1, double x2, double y2)
{
    notePage(page);
    calls_.push_back("line " + num(x1) + " " + num(y1) + " " + num(x2) + " " + num(y2));
}

std::string RecordingSurface::finish()
{
    calls_.emplace_back("end");
    ended_ = true;
    return endFailure_;
}

void RecordingSurface::discard()
{
    calls_.emplace_back("abort");
    aborted_ = true;
}

std::string RecordingSurface::printedLines() const
{
    std::string out;
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        // A change of page breaks the line even at the same Y, because page Y starts again from
        // the top on each page.
        if (i > 0 && (texts_[i].y != texts_[i - 1].y || texts_[i].page != texts_[i - 1].page))
            out += '\n';
        out += texts_[i].text;
    }
    return out;
}

}  // namespace vantrel
