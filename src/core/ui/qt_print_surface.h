#pragma once

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <memory>
#include <string>

#include "core/print_surface.h"

namespace vantrel {

// PrintSurface on a QPainter over a QPrinter (a real printer or a PDF file).
// Twips are converted to device units with the printer's resolution; the
// origin is the top-left corner of the printable area. Text is drawn with its
// top at the pen's Y.
class QtPrintSurface : public PrintSurface {
public:
    // Paints on a printer the caller has set up (after the print dialog).
    explicit QtPrintSurface(QPrinter& printer);
    ~QtPrintSurface() override;

    // A surface that writes a PDF file. The file appears only when the
    // document ends; an aborted or failed job leaves no file behind. Returns
    // null when the PDF cannot be started.
    static std::unique_ptr<QtPrintSurface> forPdf(const std::string& path);

    bool isActive() const { return painter_.isActive(); }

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

    // False when ending the document failed (for a PDF: the file could not be
    // put in place).
    bool succeeded() const { return succeeded_; }

private:
    QtPrintSurface(std::unique_ptr<QPrinter> owned, std::string finalPath, std::string tempPath);
    double toDevice(double twips) const;
    double toTwips(double device) const;
    QPen pen() const;

    std::unique_ptr<QPrinter> owned_;
    QPrinter& printer_;
    QPainter painter_;
    FontSpec font_{"Times New Roman", 12, false, false};
    QFont qfont_;
    double x_ = 0;
    double y_ = 0;
    int lineWidth_ = 1;
    std::string finalPath_;
    std::string tempPath_;
    bool finished_ = false;
    bool succeeded_ = true;
};

}  // namespace vantrel
