#pragma once

#include <string>
#include <vector>

#include "core/print_surface.h"

namespace vantrel {

// A PrintSurface that draws nothing and records every call, with fixed metrics
// so that layouts can be checked to the twip: every character is size x 10
// twips wide (so the average width is the same), a line is size x 20 twips high.
// Texts are recorded with the pen position and font they were printed at.
class RecordingSurface : public PrintSurface {
public:
    struct PrintedText {
        double x;
        double y;
        std::string text;
        FontSpec font;
    };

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
    double textWidth(std::string_view text) const override;
    double lineHeight() const override;
    void endDocument() override;
    void abortDocument() override;

    // One line per call, for example "text 800 800 Hello", "newline",
    // "box 1420 640 8880 8140", "font Times New Roman 12 bold".
    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<PrintedText>& texts() const { return texts_; }

    // The printed texts joined, with "\n" wherever Y changed between two texts.
    std::string printedLines() const;

    bool ended() const { return ended_; }
    bool aborted() const { return aborted_; }

private:
    FontSpec font_{"Times New Roman", 12, false, false};
    double x_ = 0;
    double y_ = 0;
    bool ended_ = false;
    bool aborted_ = false;
    std::vector<std::string> calls_;
    std::vector<PrintedText> texts_;
};

}  // namespace vantrel
