/*
 * Records what a print job draws on a 1200 dpi SheetPainting and turns it into a PuzzlePicture.
 * Texts are measured through a PDF writer with the same A4 layout as the PDF surface. When finish
 * runs, each page that drew anything becomes a Slice, and the slices are stacked top to bottom
 * with one shared left and right edge. The picture holds the same painting through a shared
 * pointer, so it outlives the surface that made it. PuzzlePicture replays the slices through
 * SheetPainting::paintPage onto an image or an SVG generator, and a surface made for a file saves
 * the PNG or SVG bytes.
 */
#include "core/ui/print/puzzle_picture.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>
#include <exception>

#include "core/file_io.h"
#include "core/ui/qt_text.h"

namespace vantrel {

namespace {

// The unit of size_ and of every Slice; it equals PictureSurface::kResolution, so page coordinates
// from the painting are used without conversion.
constexpr double kDeviceDotsPerInch = 1200;
// Around what is drawn: 1/50 inch, so that no stroke is cut at the edge.
constexpr double kCropMargin = kDeviceDotsPerInch / 50;
// Between the drawn parts of two pages.
constexpr double kPageGap = kDeviceDotsPerInch / 4;

int dotsPerMeter(double dotsPerInch)
{
    // An inch is 0.0254 m, so 1200 dpi gives 47244 dots per metre and 300 dpi gives 11811, each
    // rounded to the nearest.
    return static_cast<int>(std::lround(dotsPerInch / 0.0254));
}

}  // namespace

QSize PuzzlePicture::pixelSize() const
{
    if (isEmpty())
        return {};
    // The scale is 300 / 1200 = 0.25; a width of 4801 units gives ceil(1200.25) = 1201 pixels, so
    // a partly covered last pixel is kept.
    const double scale = kImageDotsPerInch / kDeviceDotsPerInch;
    return QSize(static_cast<int>(std::ceil(size_.width() * scale)),
                 static_cast<int>(std::ceil(size_.height() * scale)));
}

void PuzzlePicture::paint(QPainter& painter) const
{
    for (const Slice& slice : slices_) {
        // save and restore keep each slice's translation from adding onto the next one's.
        painter.save();
        // Moves the source's top-left corner onto target: source (76, -24) with target (0, 3298)
        // translates by (-76, 3322). No clip is set, because source contains every non-empty
        // extent on that page.
        painter.translate(slice.target - slice.source.topLeft());
        sheet_->paintPage(painter, slice.page);
        painter.restore();
    }
}

QImage PuzzlePicture::image() const
{
    if (isEmpty())
        return {};
    // RGB32 has no alpha, so the white fill is the background of the PNG.
    QImage image(pixelSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // Painted in device units: the fonts take their size in pixels from the
    // image's resolution, so it is the device's while painting.
    image.setDotsPerMeterX(dotsPerMeter(kDeviceDotsPerInch));
    image.setDotsPerMeterY(dotsPerMeter(kDeviceDotsPerInch));
    {
        // The painter lives in its own block, so it has ended before the resolution is changed and
        // the image is returned.
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        const double scale = kImageDotsPerInch / kDeviceDotsPerInch;
        painter.scale(scale, scale);
        paint(painter);
    }
    // After painting, the image records 300 dpi, so viewers show it at the sheet's printed size.
    image.setDotsPerMeterX(dotsPerMeter(kImageDotsPerInch));
    image.setDotsPerMeterY(dotsPerMeter(kImageDotsPerInch));
    return image;
}

QByteArray PuzzlePicture::png() const
{
    const QImage picture = image();
    if (picture.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed PNG encoding gives empty bytes, the same as an empty picture.
    if (!picture.save(&buffer, "PNG"))
        return {};
    return bytes;
}

QByteArray PuzzlePicture::svg() const
{
    if (isEmpty())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // Resolution and size together give the document's physical size: 2400 units at 1200 dpi is
    // two inches.
    generator.setResolution(static_cast<int>(kDeviceDotsPerInch));
    generator.setSize(QSize(static_cast<int>(std::ceil(size_.width())), static_cast<int>(std::ceil(size_.height()))));
    // The view box is the exact size_, so painter coordinates map one to one without the rounding
    // that setSize needs.
    generator.setViewBox(QRectF(QPointF(0, 0), size_));
    generator.setTitle(QStringLiteral("Vantrel puzzle"));
    generator.setDescription(QStringLiteral("Made with Vantrel"));
    QPainter painter;
    // If the generator cannot be opened, the result is empty and finish reports a failed print.
    if (!painter.begin(&generator))
        return {};
    paint(painter);
    painter.end();
    return bytes;
}

PictureSurface::PictureSurface(bool heading)
    : heading_(heading), measureDevice_(&nowhere_), sheet_(std::make_shared<SheetPainting>(kResolution))
{
    // This is the same layout as QtPrintSurface::forPdf, so lines and pages break where the PDF
    // breaks them.
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0.25, 0.25, 0.25, 0.25),
                         QPageLayout::Inch);
    measureDevice_.setResolution(kResolution);
    measureDevice_.setPageLayout(a4);
    // The A4 paint rectangle is about 11.19 inches high after the margins, which is about 16100
    // twips at 1440 per inch.
    pageHeight_ = toTwips(a4.paintRectPixels(kResolution).height());
    // Sets metrics_ at once, because textWidth and lineHeight dereference it.
    useFont(font());
}

PictureSurface::~PictureSurface()
{
    abortDocument();
}

std::unique_ptr<PictureSurface> PictureSurface::forFile(const std::string& path, PictureFormat format, bool heading)
{
    // The path is checked before anything is drawn, so a path that cannot take a file fails at
    // once with null.
    if (checkSaveTarget(path) != FileErrorKind::None)
        return nullptr;
    auto surface = std::make_unique<PictureSurface>(heading);
    surface->path_ = path;
    surface->format_ = format;
    return surface;
}

void PictureSurface::useFont(const FontSpec& font)
{
    const QFont qfont = toQFont(font);
    // emplace rebuilds the metrics in the optional's own storage, so the address handed to sheet_
    // stays the same.
    metrics_.emplace(qfont, &measureDevice_);
    sheet_->useFont(qfont, *metrics_);
}

double PictureSurface::textWidth(std::string_view text) const
{
    // At 1200 dpi a device unit is 1.2 twips, so an advance of 1000 units is 1200 twips.
    return toTwips(metrics_->horizontalAdvance(toQString(text)));
}

double PictureSurface::lineHeight() const
{
    return toTwips(metrics_->height());
}

double PictureSurface::averageCharWidth() const
{
    return toTwips(metrics_->averageCharWidth());
}

void PictureSurface::paintText(int page, double x, double y, std::string_view text)
{
    // Heading items are dropped here, but measuring still answers, so the layout is the one the
    // full sheet gets.
    if (!leftOut())
        sheet_->addText(page, QPointF(toDevice(x), toDevice(y)), toQString(text));
}

void PictureSurface::paintBox(int page, double x, double y, double width, double height)
{
    if (!leftOut())
        sheet_->addBox(page, QPointF(toDevice(x), toDevice(y)), QPointF(toDevice(x + width), toDevice(y + height)),
                       lineWidth());
}

void PictureSurface::paintLine(int page, double x1, double y1, double x2, double y2)
{
    if (!leftOut())
        sheet_->addLine(page, QPointF(toDevice(x1), toDevice(y1)), QPointF(toDevice(x2), toDevice(y2)), lineWidth());
}

// Worked example: page 0 covers (100, 50)-(9000, 3000) and page 1 covers (300, 0)-(8000, 1000).
// Then left = 100 and right = 9000. Slice 0 takes (76, 26)-(9024, 3024), 2998 high, at y 0. Slice
// 1 starts at 2998 + 300 = 3298, takes (76, -24)-(9024, 1024) and ends at 4346, so size_ is 8948
// by 4346.
std::string PictureSurface::finish()
{
    // The pages' drawn parts share one left and one right edge, so that
    // they line up as on the paper.
    double left = 0;
    double right = 0;
    bool any = false;
    for (int page = 0; page < sheet_->pageCount(); ++page) {
        const QRectF bounds = sheet_->pageBounds(page);
        // Pages with nothing visible, including pages that were never drawn on, add neither a
        // slice nor a gap.
        if (bounds.isEmpty())
            continue;
        left = any ? std::min(left, bounds.left()) : bounds.left();
        right = any ? std::max(right, bounds.right()) : bounds.right();
        any = true;
    }
    PuzzlePicture picture;
    picture.sheet_ = sheet_;
    double y = 0;
    for (int page = 0; page < sheet_->pageCount(); ++page) {
        const QRectF bounds = sheet_->pageBounds(page);
        if (bounds.isEmpty())
            continue;
        if (!picture.slices_.empty())
            y += kPageGap;
        const QRectF source(QPointF(left - kCropMargin, bounds.top() - kCropMargin),
                            QPointF(right + kCropMargin, bounds.bottom() + kCropMargin));
        picture.slices_.push_back(PuzzlePicture::Slice{page, source, QPointF(0, y)});
        y += source.height();
    }
    // When nothing was drawn, size_ stays empty and slices_ stays empty, so the picture reports
    // isEmpty.
    if (any)
        picture.size_ = QSizeF(right - left + 2 * kCropMargin, y);
    picture_ = std::move(picture);
    // A surface without a path, as in drawPuzzlePicture, only keeps the picture and reports
    // success.
    if (path_.empty())
        return {};
    if (picture_.isEmpty())
        return "There is nothing on the sheet to make a picture of.";
    const QByteArray bytes = format_ == PictureFormat::Png ? picture_.png() : picture_.svg();
    // Empty bytes mean the PNG or SVG could not be made.
    if (bytes.isEmpty())
        return kPrintFailedMessage;
    const FileErrorKind error = saveFileReplacing(path_, bytes.toStdString());
    return error == FileErrorKind::None ? std::string() : writeErrorMessage(error);
}

void PictureSurface::discard()
{
    sheet_->clear();
    // Resetting picture_ makes picture() empty after an abort, even if finish had built one
    // before.
    picture_ = PuzzlePicture();
}

PuzzlePicture drawPuzzlePicture(const std::function<void(PrintSurface&)>& sheet, bool heading)
{
    PictureSurface surface(heading);
    try {
        sheet(surface);
        surface.endDocument();
    } catch (const std::exception&) {
        surface.abortDocument();
    }
    // The returned picture shares the surface's SheetPainting, so it still paints after the
    // surface is destroyed.
    return surface.picture();
}

}  // namespace vantrel
