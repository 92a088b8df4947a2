#pragma once

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/paged_surface.h"
#include "core/ui/print/sheet_painting.h"

namespace vantrel {

// PrintSurface on a printer or a PDF file. Twips are converted to device units
// with the device's resolution; the origin is the top-left corner of the
// printable area. Text is drawn with its top at the pen's Y.
//
// What the job draws is kept page by page (a sheet may still draw on an
// earlier page, see PagedSurface) and painted when the document ends. A PDF
// file, whether asked for directly or chosen as "print to file" in the print
// dialog, is built in memory and saved like a worksheet: written beside the
// target and renamed over it only when whole, never over anything but a
// regular file, with the mode the umask gives or the replaced file's mode; a
// failed or aborted job leaves no file and the old one as it was.
class QtPrintSurface : public PagedSurface {
public:
    // Prints on a printer the caller has set up (after the print dialog).
    explicit QtPrintSurface(QPrinter& printer);
    ~QtPrintSurface() override;

    // A surface that writes an A4 PDF file with quarter-inch margins. Returns
    // null when the path cannot take a file (checkSaveTarget).
    static std::unique_ptr<QtPrintSurface> forPdf(const std::string& path);

    // False when the job could not start.
    bool isActive() const { return painter_.isActive() || printerWaiting_; }
    // False after a failed or aborted job.
    bool succeeded() const { return finished() && ended_ && failure().empty(); }

    double textWidth(std::string_view text) const override;
    double lineHeight() const override;

protected:
    double pageHeight() const override { return pageHeight_; }
    double averageCharWidth() const override;
    void useFont(const FontSpec& font) override;
    void paintText(int page, double x, double y, std::string_view text) override;
    void paintBox(int page, double x, double y, double width, double height) override;
    void paintLine(int page, double x1, double y1, double x2, double y2) override;
    std::string finish() override;
    void discard() override;

private:
    QtPrintSurface() = default;
    void startPdf(const std::string& path, const QPageLayout& layout, int resolution);
    void start(QPagedPaintDevice& device, int resolution);
    double toDevice(double twips) const { return twips * resolution_ / 1440.0; }
    double toTwips(double device) const { return device * 1440.0 / resolution_; }

    // A PDF written to memory; empty for a printer.
    std::unique_ptr<QBuffer> pdfBytes_;
    std::unique_ptr<QPdfWriter> pdfWriter_;
    std::string pdfPath_;
    QPrinter* printer_ = nullptr;
    QPagedPaintDevice* device_ = nullptr;
    double resolution_ = 1200;
    double pageHeight_ = 0;
    QPainter painter_;
    // A printer is opened only when the document ends (everything is painted
    // then): Qt's print engines cannot take back a job once opened, and
    // closing an aborted one would still send a blank sheet to the printer.
    bool printerWaiting_ = false;

    std::optional<QFontMetricsF> metrics_;
    SheetPainting pages_;
    bool ended_ = false;
};

}  // namespace vantrel
