#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "core/font_spec.h"

namespace vantrel {

// The message of a print job that did not get to the printer whole.
inline constexpr const char* kPrintFailedMessage = "The sheet could not be printed.";

// The printer as the engine sees it. Positions are twips from the top-left
// corner of the first page's printable area, y growing downwards; a line that
// would not fit above the bottom of a page goes onto the next page (see
// PagedSurface), so a layout goes on down the sheet as if it had no end. The
// pen (X, Y) is where the next text goes: printing draws the text with its top
// at Y starting at X and moves X past it; a new line moves Y down one line of
// the current font and sets X to 0. Texts are Windows-1252.
class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    virtual void setFont(const FontSpec& font) = 0;
    virtual const FontSpec& font() const = 0;

    virtual void setX(double x) = 0;
    virtual void setY(double y) = 0;
    virtual double x() const = 0;
    virtual double y() const = 0;

    virtual void printText(std::string_view text) = 0;
    virtual void newLine() = 0;
    // Moves X to print column n (1-based); a column is the average character
    // width of the current font, so column 1 is X = 0.
    virtual void tabToColumn(int column) = 0;

    virtual void setLineWidth(int width) = 0;
    virtual void drawBox(double x, double y, double width, double height) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;

    virtual double textWidth(std::string_view text) const = 0;
    virtual double lineHeight() const = 0;

    // What is drawn next from `top`, `height` twips high, belongs on one page
    // (a letter key, a grid): a new page starts now when it would not fit.
    virtual void keepTogether(double top, double height)
    {
        (void)top;
        (void)height;
    }

    // The part of the sheet that the page showing sheet Y `y` holds: from
    // `top`, the sheet Y of its first line (0 on the first page), down to
    // `bottom`, the sheet Y where its printable area ends. Past the end of the
    // last page so far, it is the page a line at `y` would start. A layout
    // that keeps something at the foot of every page asks this; a surface
    // without pages has one endless page.
    struct PageSpan {
        double top = 0;
        double bottom = std::numeric_limits<double>::infinity();
    };
    virtual PageSpan pageSpan(double y) const
    {
        (void)y;
        return {};
    }

    // What the heading block draws comes between these two calls, so that a
    // picture of the puzzle alone can leave the heading out. Paper and PDF
    // take no notice of them.
    virtual void beginHeading() {}
    virtual void endHeading() {}

    virtual void endDocument() = 0;
    virtual void abortDocument() = 0;
    // After endDocument: why the document did not get out whole (for example
    // a PDF file that could not be written), in Windows-1252; empty when it
    // did.
    virtual std::string failure() const { return {}; }
};

}  // namespace vantrel
