#pragma once

#include <string>
#include <string_view>

#include "core/print_surface.h"

namespace vantrel {

// Hands every call on to another surface that outlives it. A subclass
// overrides only the calls it adds something to; tests use it as it is, so
// that what a command printed can be read after the command dropped its
// surface.
class ForwardingSurface : public PrintSurface {
public:
    explicit ForwardingSurface(PrintSurface& target) : t_(target) {}
    void setFont(const FontSpec& font) override { t_.setFont(font); }
    const FontSpec& font() const override { return t_.font(); }
    void setX(double x) override { t_.setX(x); }
    void setY(double y) override { t_.setY(y); }
    double x() const override { return t_.x(); }
    double y() const override { return t_.y(); }
    void printText(std::string_view text) override { t_.printText(text); }
    void newLine() override { t_.newLine(); }
    void tabToColumn(int column) override { t_.tabToColumn(column); }
    void setLineWidth(int width) override { t_.setLineWidth(width); }
    void drawBox(double x, double y, double w, double h) override { t_.drawBox(x, y, w, h); }
    void drawLine(double x1, double y1, double x2, double y2) override { t_.drawLine(x1, y1, x2, y2); }
    double textWidth(std::string_view text) const override { return t_.textWidth(text); }
    double lineHeight() const override { return t_.lineHeight(); }
    void keepTogether(double top, double height) override { t_.keepTogether(top, height); }
    PageSpan pageSpan(double y) const override { return t_.pageSpan(y); }
    void beginHeading() override { t_.beginHeading(); }
    void endHeading() override { t_.endHeading(); }
    void endDocument() override { t_.endDocument(); }
    void abortDocument() override { t_.abortDocument(); }
    std::string failure() const override { return t_.failure(); }

private:
    PrintSurface& t_;
};

}  // namespace vantrel
