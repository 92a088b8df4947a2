#include "core/paged_surface.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

void PagedSurface::setFont(const FontSpec& font)
{
    font_ = font;
    useFont(font);
}

void PagedSurface::printText(std::string_view text)
{
    // An empty text takes no room: it never starts a page of its own.
    double pageY = 0;
    const int page = place(y_, lineHeight(), pageY, !text.empty());
    paintText(page, x_, pageY, text);
    x_ += textWidth(text);
}

void PagedSurface::newLine()
{
    y_ += lineHeight();
    x_ = 0;
}

void PagedSurface::tabToColumn(int column)
{
    x_ = (column - 1) * averageCharWidth();
}

void PagedSurface::setLineWidth(int width)
{
    lineWidth_ = width > 0 ? width : 1;
}

void PagedSurface::drawBox(double x, double y, double width, double height)
{
    double pageY = 0;
    const int page = place(y, height, pageY);
    paintBox(page, x, pageY, width, height);
}

void PagedSurface::drawLine(double x1, double y1, double x2, double y2)
{
    double pageY = 0;
    const double top = std::min(y1, y2);
    const int page = place(top, std::abs(y2 - y1), pageY);
    paintLine(page, x1, y1 - top + pageY, x2, y2 - top + pageY);
}

void PagedSurface::keepTogether(double top, double height)
{
    double pageY = 0;
    place(top, height, pageY);
}

PrintSurface::PageSpan PagedSurface::pageSpan(double y) const
{
    std::size_t k = pages_.size() - 1;
    while (k > 0 && y < pages_[k].cut)
        --k;
    const double bottom = pages_[k].offset + pageHeight();
    // Below the last page: a line there starts the next page at the top margin.
    if (k + 1 == pages_.size() && y >= bottom)
        return {y, y - kPageTopMargin + pageHeight()};
    return {pages_[k].cut, bottom};
}

void PagedSurface::endDocument()
{
    if (state_ != State::Open)
        return;
    state_ = State::Ended;
    failure_ = finish();
}

void PagedSurface::abortDocument()
{
    if (state_ != State::Open)
        return;
    state_ = State::Aborted;
    discard();
}

int PagedSurface::place(double top, double height, double& pageY, bool mayStartPage)
{
    std::size_t k = pages_.size() - 1;
    while (k > 0 && top < pages_[k].cut)
        --k;
    const double bottom = pageHeight();
    if (top - pages_[k].offset + height > bottom) {
        if (k + 1 < pages_.size()) {
            // The sheet goes on there: a line just above the cut that no
            // longer fits follows the lines below it.
            if (top - pages_[k + 1].offset >= 0)
                ++k;
        } else if (mayStartPage && top - pages_[k].offset > kPageTopMargin) {
            pages_.push_back(Page{top, top - kPageTopMargin});
            ++k;
        }
    }
    pageY = top - pages_[k].offset;
    return static_cast<int>(k);
}

}  // namespace vantrel
