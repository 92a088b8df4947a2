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
    std::unique_ptr<QtPrintSurface> surface(new QtPrintSurface());
    surface->startPdf(path, a4, 1200);
    if (!surface->isActive())
        return nullptr;
    return surface;
}

void QtPrintSurface::startPdf(const std::string& path, const QPageLayout& layout, int resolution)
{
    pdfPath_ = path;
    pdfBytes_ = std::make_unique<QBuffer>();
    pdfBytes_->open(QIODevice::WriteOnly);
    pdfWriter_ = std::make_unique<QPdfWriter>(pdfBytes_.get());
    pdfWriter_->setResolution(resolution);
    pdfWriter_->setPageLayout(layout);
    pdfWriter_->setCreator(QStringLiteral("Vantrel"));
    start(*pdfWriter_, resolution);
}

void QtPrintSurface::start(QPagedPaintDevice& device, int resolution)
{
    device_ = &device;
    resolution_ = resolution > 0 ? resolution : 1200;
    pageHeight_ = toTwips(device.pageLayout().paintRectPixels(static_cast<int>(resolution_)).height());
    if (printer_)
        printerWaiting_ = true;
    else
        painter_.begin(&device);
    useFont(font());
}

std::vector<QtPrintSurface::Item>& QtPrintSurface::pageItems(int page)
{
    if (pages_.size() <= static_cast<std::size_t>(page))
        pages_.resize(static_cast<std::size_t>(page) + 1);
    return pages_[static_cast<std::size_t>(page)];
}

void QtPrintSurface::useFont(const FontSpec& font)
{
    const QFont qfont = toQFont(font);
    if (fonts_.empty() || fonts_.back() != qfont)
        fonts_.push_back(qfont);
    if (device_)
        metrics_.emplace(qfont, device_);
    else
        metrics_.emplace(qfont);
}

void QtPrintSurface::paintText(int page, double x, double y, std::string_view text)
{
    if (!isActive() || text.empty())
        return;
    Item item{Item::Text, QPointF(toDevice(x), toDevice(y) + metrics_->ascent()), {}, toQString(text),
              static_cast<int>(fonts_.size()) - 1, lineWidth()};
    pageItems(page).push_back(std::move(item));
}

void QtPrintSurface::paintBox(int page, double x, double y, double width, double height)
{
    if (!isActive())
        return;
    pageItems(page).push_back(Item{Item::Box, QPointF(toDevice(x), toDevice(y)),
                                   QPointF(toDevice(x + width), toDevice(y + height)), {}, 0, lineWidth()});
}

void QtPrintSurface::paintLine(int page, double x1, double y1, double x2, double y2)
{
    if (!isActive())
        return;
    pageItems(page).push_back(Item{Item::Line, QPointF(toDevice(x1), toDevice(y1)),
                                   QPointF(toDevice(x2), toDevice(y2)), {}, 0, lineWidth()});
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
    // Line width n is n / 192 inch (width 4 is about half a millimetre),
    // whatever the device's resolution.
    auto pen = [this](int width) {
        QPen p(Qt::black);
        p.setWidthF(width * resolution_ / 192.0);
        return p;
    };
    int currentFont = -1;
    for (std::size_t page = 0; page < std::max<std::size_t>(pages_.size(), 1); ++page) {
        if (page > 0 && !device_->newPage())
            break;
        if (page >= pages_.size())
            continue;
        for (const Item& item : pages_[page]) {
            switch (item.kind) {
            case Item::Text:
                if (item.font != currentFont) {
                    painter_.setFont(fonts_[static_cast<std::size_t>(item.font)]);
                    currentFont = item.font;
                }
                painter_.setPen(Qt::black);
                painter_.drawText(item.from, item.text);
                break;
            case Item::Box:
                painter_.setPen(pen(item.lineWidth));
                painter_.setBrush(Qt::NoBrush);
                painter_.drawRect(QRectF(item.from, item.to));
                break;
            case Item::Line:
                painter_.setPen(pen(item.lineWidth));
                painter_.drawLine(item.from, item.to);
                break;
            }
        }
    }
    pages_.clear();
    const bool painted = painter_.end();
    ended_ = true;
    if (printer_)
        return painted && printer_->printerState() != QPrinter::Error ? std::string() : kPrintFailedMessage;
    if (!painted)
        return kPrintFailedMessage;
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
