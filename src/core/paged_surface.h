#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/print_surface.h"

namespace vantrel {

// The pen and the pages of a print surface, shared by the paper and PDF
// surface and the recording surface of the tests, so that every sheet breaks
// its pages the same way.
//
// The layouts place everything on one tall sheet: the pen's Y grows down the
// sheet without end. The sheet is cut into pages between printed lines: a
// page holds the part of the sheet from its cut down to where its printable
// area ends. When a text line (or a box or line) would not fit above the
// bottom of the printable area of the last page, a new page starts there: the
// cut is the top of that line, which is printed at the top margin of the new
// page. Everything drawn later at the same or a lower Y of the sheet follows it
// onto that page, so the letters of a grid stay in their boxes and a text
// continues line by line; something drawn higher up (the second column of a
// crossword's clues) goes onto the page that shows that part of the sheet.
// An item already at the top margin of its page stays there even when it is
// taller than the page, so a page never starts empty.
//
// The device behind it (subclasses) measures the current font and draws at a
// position on a numbered page (0 first), in any page order.
class PagedSurface : public PrintSurface {
public:
    // Where a new page's first line goes.
    static constexpr double kPageTopMargin = 800;

    void setFont(const FontSpec& font) override;
    const FontSpec& font() const override { return font_; }
    void setX(double x) override { x_ = x; }
    void setY(double y) override { y_ = y; }
    double x() const override { return x_; }
    double y() const override { return y_; }
    void printText(std::string_view text) override;
    void newLine() override;
    void tabToColumn(int column) override;
    void setLineWidth(int width) override;
    void drawBox(double x, double y, double width, double height) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void keepTogether(double top, double height) override;
    PageSpan pageSpan(double y) const override;
    // Both act once; the first of them decides how the document ends.
    void endDocument() override;
    void abortDocument() override;
    std::string failure() const override { return failure_; }

    int pageCount() const { return static_cast<int>(pages_.size()); }

protected:
    PagedSurface() = default;

    int lineWidth() const { return lineWidth_; }
    bool finished() const { return state_ != State::Open; }

    // The height of a page's printable area, in twips.
    virtual double pageHeight() const = 0;
    // The average character width of the current font, the width of a print
    // column.
    virtual double averageCharWidth() const = 0;
    // The font drawn and measured from now on.
    virtual void useFont(const FontSpec& font) = 0;
    // Drawing at twips from the top-left corner of a page's printable area.
    virtual void paintText(int page, double x, double y, std::string_view text) = 0;
    virtual void paintBox(int page, double x, double y, double width, double height) = 0;
    virtual void paintLine(int page, double x1, double y1, double x2, double y2) = 0;
    // Hands the finished pages on; the message of the failure, or empty.
    virtual std::string finish() = 0;
    // Drops the pages.
    virtual void discard() = 0;

private:
    struct Page {
        double cut;     // sheet Y where the page starts showing the sheet
        double offset;  // sheet Y minus page Y
    };
    enum class State { Open, Ended, Aborted };

    // The page that shows an item from sheet Y `top`, `height` high, starting
    // a new page (when allowed) if it fits on none; `pageY` is its Y there.
    int place(double top, double height, double& pageY, bool mayStartPage = true);

    FontSpec font_{"Times New Roman", 12, false, false};
    double x_ = 0;
    double y_ = 0;
    int lineWidth_ = 1;
    std::vector<Page> pages_{Page{0, 0}};
    State state_ = State::Open;
    std::string failure_;
};

}  // namespace vantrel
