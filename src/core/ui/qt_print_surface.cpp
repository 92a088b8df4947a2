/*
 * Draws the engine's print calls with a QPainter on a QPrinter, keeping the pen position in twips
 * and converting with the printer's resolution. Both constructors begin painting at once. forPdf
 * adds a temporary file that endDocument renames onto the target. endDocument or abortDocument
 * finishes the job once, and the destructor aborts a job left unfinished.
 */
#include "core/ui/qt_print_surface.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryFile>
#include <cstdio>

#include "core/ui/qt_text.h"

namespace vantrel {

namespace {
constexpr double kTwipsPerInch = 1440.0;
}

QtPrintSurface::QtPrintSurface(QPrinter& printer) : printer_(printer)
{
    painter_.begin(&printer_);
    setFont(font_);
}

QtPrintSurface::QtPrintSurface(std::unique_ptr<QPrinter> owned, std::string finalPath, std::string tempPath)
    : owned_(std::move(owned)), printer_(*owned_), finalPath_(std::move(finalPath)), tempPath_(std::move(tempPath))
{
    painter_.begin(&printer_);
    setFont(font_);
}

QtPrintSurface::~QtPrintSurface()
{
    if (!finished_)
        abortDocument();
}

std::unique_ptr<QtPrintSurface> QtPrintSurface::forPdf(const std::string& path)
{
    // Write beside the target first so that a failed job never leaves a
    // half-written file in its place.
    QTemporaryFile temp(QString::fromStdString(path) + QStringLiteral(".XXXXXX"));
    // Auto-removal is off so the file outlives temp; it is closed so the printer can write it.
    temp.setAutoRemove(false);
    if (!temp.open())
        return nullptr;
    const std::string tempPath = temp.fileName().toStdString();
    temp.close();

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(tempPath));
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    std::unique_ptr<QtPrintSurface> surface(new QtPrintSurface(std::move(printer), path, tempPath));
    if (!surface->isActive()) {
        // Marked finished so the destructor does not abort a printer that never began.
        surface->finished_ = true;
        std::remove(tempPath.c_str());
        return nullptr;
    }
    return surface;
}

double QtPrintSurface::toDevice(double twips) const
{
    // Example: at a resolution of 600, 720 twips (half an inch) gives 300 device units.
    return twips * printer_.resolution() / kTwipsPerInch;
}

double QtPrintSurface::toTwips(double device) const
{
    return device * kTwipsPerInch / printer_.resolution();
}

QPen QtPrintSurface::pen() const
{
    // Line width n is n / 192 inch (width 4 is about half a millimetre),
    // whatever the printer's resolution.
    QPen p(Qt::black);
    // Example: width 4 at resolution 600 gives 4 * 600 / 96 / 2 = 12.5 device units, which is
    // 4/192 inch.
    p.setWidthF(lineWidth_ * printer_.resolution() / 96.0 / 2.0);
    return p;
}

void QtPrintSurface::setFont(const FontSpec& font)
{
    font_ = font;
    qfont_ = toQFont(font);
    if (painter_.isActive())
        painter_.setFont(qfont_);
}

void QtPrintSurface::printText(std::string_view text)
{
    if (!painter_.isActive())
        return;
    const QString s = toQString(text);
    QFontMetricsF metrics(qfont_, &printer_);
    painter_.setPen(Qt::black);
    painter_.drawText(QPointF(toDevice(x_), toDevice(y_) + metrics.ascent()), s);
    // The pen moves right by the text's advance, so printText calls in a row continue on one line.
    x_ += toTwips(metrics.horizontalAdvance(s));
}

void QtPrintSurface::newLine()
{
    y_ += lineHeight();
    x_ = 0;
}

void QtPrintSurface::tabToColumn(int column)
{
    QFontMetricsF metrics(qfont_, &printer_);
    // Column 1 is the left edge; column n sits n - 1 average character widths of the current font
    // in.
    x_ = (column - 1) * toTwips(metrics.averageCharWidth());
}

void QtPrintSurface::setLineWidth(int width)
{
    // Zero or a negative width draws with width 1.
    lineWidth_ = width > 0 ? width : 1;
}

void QtPrintSurface::drawBox(double x, double y, double width, double height)
{
    if (!painter_.isActive())
        return;
    painter_.setPen(pen());
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(toDevice(x), toDevice(y), toDevice(width), toDevice(height)));
}

void QtPrintSurface::drawLine(double x1, double y1, double x2, double y2)
{
    if (!painter_.isActive())
        return;
    painter_.setPen(pen());
    painter_.drawLine(QPointF(toDevice(x1), toDevice(y1)), QPointF(toDevice(x2), toDevice(y2)));
}

double QtPrintSurface::textWidth(std::string_view text) const
{
    QFontMetricsF metrics(qfont_, &printer_);
    return toTwips(metrics.horizontalAdvance(toQString(text)));
}

double QtPrintSurface::lineHeight() const
{
    QFontMetricsF metrics(qfont_, &printer_);
    return toTwips(metrics.height());
}

void QtPrintSurface::endDocument()
{
    if (finished_)
        return;
    finished_ = true;
    if (painter_.isActive())
        succeeded_ = painter_.end();
    // A PDF is renamed onto its target only if painting ended well. If painting or the rename
    // fails, the temporary file is removed.
    if (!tempPath_.empty()) {
        if (succeeded_ && std::rename(tempPath_.c_str(), finalPath_.c_str()) != 0)
            succeeded_ = false;
        if (!succeeded_)
            std::remove(tempPath_.c_str());
    }
}

void QtPrintSurface::abortDocument()
{
    if (finished_)
        return;
    finished_ = true;
    succeeded_ = false;
    // Only a printer job calls printer_.abort; a PDF job is dropped by removing its temporary file
    // after the painter ends.
    if (tempPath_.empty())
        printer_.abort();
    if (painter_.isActive())
        painter_.end();
    if (!tempPath_.empty())
        std::remove(tempPath_.c_str());
}

}  // namespace vantrel
