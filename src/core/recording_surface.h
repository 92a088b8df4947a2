#pragma once

#include <string>
#include <vector>

#include "core/paged_surface.h"

namespace vantrel {

// A PrintSurface that draws nothing and records every call, with fixed metrics
// so that layouts can be checked to the twip: every character is size x 10
// twips wide (so the average width is the same), a line is size x 20 twips high,
// and a page's printable area is as high as an A4 sheet's with quarter-inch
// margins (about 67 lines of 12 points). Texts are recorded with the page and
// the position on it they were printed at, and the font.
class RecordingSurface : public PagedSurface {
public:
    struct PrintedText {
        double x;
        double y;
        std::string text;
        FontSpec font;
        int page = 0;
    };

    static constexpr double kA4PageHeight = 16118;

    RecordingSurface();

    void setFont(const FontSpec& font) override;
    void newLine() override;
    void tabToColumn(int column) override;
    void setLineWidth(int width) override;
    double textWidth(std::string_view text) const override;
    double lineHeight() const override;

    // One line per call, for example "text 800 800 Hello", "newline",
    // "box 1420 640 8880 8140", "font Times New Roman 12 bold", "page 2" where
    // the second page starts. Positions are on the page.
    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<PrintedText>& texts() const { return texts_; }

    // The printed texts joined, with "\n" wherever Y changed between two texts.
    std::string printedLines() const;

    bool ended() const { return ended_; }
    bool aborted() const { return aborted_; }

    void setPageHeight(double height) { pageHeight_ = height; }
    // The end of the document fails with this message, as a full disk makes
    // a PDF fail.
    void failEndWith(std::string message) { endFailure_ = std::move(message); }

protected:
    double pageHeight() const override { return pageHeight_; }
    double averageCharWidth() const override;
    void useFont(const FontSpec&) override {}
    void paintText(int page, double x, double y, std::string_view text) override;
    void paintBox(int page, double x, double y, double width, double height) override;
    void paintLine(int page, double x1, double y1, double x2, double y2) override;
    std::string finish() override;
    void discard() override;

private:
    void notePage(int page);

    double pageHeight_ = kA4PageHeight;
    int pagesSeen_ = 1;
    bool ended_ = false;
    bool aborted_ = false;
    std::string endFailure_;
    std::vector<std::string> calls_;
    std::vector<PrintedText> texts_;
};

}  // namespace vantrel
