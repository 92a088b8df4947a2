/*
 * Runs a print job on a printer or into a PDF file, with the drawing held in one SheetPainting
 * until finish. Setup goes through start, which must run before anything is drawn, because it sets
 * the device, its resolution, the page height in twips and the font metrics. A PDF is written by a
 * QPdfWriter into a memory buffer and saved with saveFileReplacing only after painting ends. A
 * printer is only remembered until finish, which opens it and paints every recorded page, with
 * newPage between pages. discard drops the pages and aborts a printer job.
 */
#include "core/ui/print/qt_print_surface.h"

#include <QPageSize>
#include <algorithm>

#include "core/file_io.h"
#include "core/ui/qt_text.h"

namespace vantrel {

QtPrintSurface::QtPrintSurface(QPrinter& printer)
{
    // "Print to file" in the print dialog: the PDF is written as a save is.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        startPdf(printer.outputFileName().toStdString(), printer.pageLayout(), printer.resolution());
        return;
    }
    // printer_ must be set before start, because start checks it to put off opening the printer.
    printer_ = &printer;
    start(printer, printer.resolution());
}

QtPrintSurface::~QtPrintSurface()
{
    abortDocument();
}

std::unique_ptr<QtPrintSurface> QtPrintSurface::forPdf(const std::string& path)
{
    if (checkSaveTarget(path) != FileErrorKind::None)
        return nullptr;
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0.25, 0.25, 0.25, 0.25),
                         QPageLayout::Inch);
    // The default constructor is private, so make_unique cannot reach it.
    std::unique_ptr<QtPrintSurface> surface(new QtPrintSurface());
    surface->startPdf(path, a4, 1200);
    // isActive is false here when the painter could not begin on the writer.
    if (!surface->isActive())
        return nullptr;
    return surface;
}

void QtPrintSurface::startPdf(const std::string& path, const QPageLayout& layout, int resolution)
{
    pdfPath_ = path;
    pdfBytes_ = std::make_unique<QBuffer>();
    pdfBytes_->open(QIODevice::WriteOnly);
    // The writer writes into pdfBytes_, which is declared before it, so the writer is destroyed
    // first.
    pdfWriter_ = std::make_unique<QPdfWriter>(pdfBytes_.get());
    pdfWriter_->setResolution(resolution);
    pdfWriter_->setPageLayout(layout);
    pdfWriter_->setCreator(QStringLiteral("Vantrel"));
    start(*pdfWriter_, resolution);
}

void QtPrintSurface::start(QPagedPaintDevice& device, int resolution)
{
    device_ = &device;
    // A resolution of zero or less falls back to 1200.
    resolution_ = resolution > 0 ? resolution : 1200;
    pages_.setResolution(resolution_);
    // Example: a 6000-pixel paint rectangle at 600 dpi is 10 inches, which is 14400 twips.
    pageHeight_ = toTwips(device.pageLayout().paintRectPixels(static_cast<int>(resolution_)).height());
    if (printer_)
        printerWaiting_ = true;
    else
        painter_.begin(&device);
    useFont(font());
}

void QtPrintSurface::useFont(const FontSpec& font)
{
    const QFont qfont = toQFont(font);
    // Without a device, the measures come from QFontMetricsF's default device.
    if (device_)
        metrics_.emplace(qfont, device_);
    else
        metrics_.emplace(qfont);
    pages_.useFont(qfont, *metrics_);
}

void QtPrintSurface::paintText(int page, double x, double y, std::string_view text)
{
    // An inactive job records nothing.
    if (!isActive() || text.empty())
        return;
    pages_.addText(page, QPointF(toDevice(x), toDevice(y)), toQString(text));
}

void QtPrintSurface::paintBox(int page, double x, double y, double width, double height)
{
    if (!isActive())
        return;
    pages_.addBox(page, QPointF(toDevice(x), toDevice(y)), QPointF(toDevice(x + width), toDevice(y + height)),
                  lineWidth());
}

void QtPrintSurface::paintLine(int page, double x1, double y1, double x2, double y2)
{
    if (!isActive())
        return;
    pages_.addLine(page, QPointF(toDevice(x1), toDevice(y1)), QPointF(toDevice(x2), toDevice(y2)), lineWidth());
}

double QtPrintSurface::textWidth(std::string_view text) const
{
    return toTwips(metrics_->horizontalAdvance(toQString(text)));
}

double QtPrintSurface::lineHeight() const
{
    return toTwips(metrics_->height());
}

double QtPrintSurface::averageCharWidth() const
{
    return toTwips(metrics_->averageCharWidth());
}

std::string QtPrintSurface::finish()
{
    if (printerWaiting_) {
        printerWaiting_ = false;
        painter_.begin(printer_);
    }
    if (!painter_.isActive())
        return kPrintFailedMessage;
    // At least one page is always painted, so a job that drew nothing still ends with one blank
    // page.
    for (int page = 0; page < std::max(pages_.pageCount(), 1); ++page) {
        // If the device cannot add a page, the remaining pages are dropped and the painter is
        // still ended below.
        if (page > 0 && !device_->newPage())
            break;
        pages_.paintPage(painter_, page);
    }
    pages_.clear();
    const bool painted = painter_.end();
    ended_ = true;
    if (printer_)
        return painted && printer_->printerState() != QPrinter::Error ? std::string() : kPrintFailedMessage;
    if (!painted)
        return kPrintFailedMessage;
    // The writer is reset before the buffer's bytes are read, and the buffer is freed once they
    // are saved.
    pdfWriter_.reset();
    const FileErrorKind error = saveFileReplacing(pdfPath_, pdfBytes_->data().toStdString());
    pdfBytes_.reset();
    return error == FileErrorKind::None ? std::string() : writeErrorMessage(error);
}

void QtPrintSurface::discard()
{
    pages_.clear();
    printerWaiting_ = false;
    if (printer_)
        printer_->abort();
    if (painter_.isActive())
        painter_.end();
}

}  // namespace vantrel
