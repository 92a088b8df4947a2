#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFontMetricsF>
#include <QImage>
#include <QPdfWriter>
#include <QRectF>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/paged_surface.h"
#include "core/ui/print/sheet_painting.h"

namespace vantrel {

// A picture of a sheet as the print job draws it, to paste into slides and
// documents: the part of each page that is drawn on, cropped to what is drawn
// with a margin of 1/50 inch, the pages' parts one below the other (a quarter
// inch apart, lined up as they stand on the paper) when the sheet runs over
// several pages. With the heading left out, what the heading block draws is
// missing and the crop closes in on the puzzle.
//
// The drawing is kept in the device units of the PDF file (1200 dpi) and
// painted on demand through SheetPainting, the print job's own drawing path:
// as a PNG image at 300 dpi on white, or as SVG whose letters are text
// elements (the font's family, size and weight as attributes), sized in
// millimetres. The same sheet always gives the same SVG bytes: nothing in it
// depends on the time or the machine's screen.
class PuzzlePicture {
public:
    static constexpr int kImageDotsPerInch = 300;

    // No drawing at all: a sheet that drew nothing (or only its heading,
    // left out).
    bool isEmpty() const { return slices_.empty(); }

    // The picture's size in device units (1200 dpi) and in pixels at 300 dpi,
    // a pixel for every part of one.
    QSizeF size() const { return size_; }
    QSize pixelSize() const;

    // The picture on white at 300 dpi; a null image when it is empty.
    QImage image() const;
    // The image as PNG file bytes, and the SVG document; empty when the
    // picture is.
    QByteArray png() const;
    QByteArray svg() const;

private:
    friend class PictureSurface;

    // Where one page's drawn part goes in the picture.
    struct Slice {
        int page;
        QRectF source;   // on the page
        QPointF target;  // its top-left corner in the picture
    };

    void paint(QPainter& painter) const;

    std::shared_ptr<const SheetPainting> sheet_;
    std::vector<Slice> slices_;
    QSizeF size_;
};

enum class PictureFormat { Png, Svg };

// PrintSurface that makes a PuzzlePicture of what is drawn on it: the page
// layout and the font measures are those of the PDF surface (A4, quarter-inch
// margins, 1200 dpi), so that the picture breaks and places everything as the
// printed sheet does. With `heading` false, what is drawn between
// beginHeading and endHeading is left out (the pen still moves as it would).
// The picture is made when the document ends; a surface made for a file
// then writes it as a save writes, beside the target and renamed over it
// only when whole, and failure() says why it could not. An aborted document
// makes no picture and writes nothing.
class PictureSurface : public PagedSurface {
public:
    explicit PictureSurface(bool heading);
    ~PictureSurface() override;

    // A surface that writes the picture to `path` in `format`. Null when the
    // path cannot take a file (checkSaveTarget).
    static std::unique_ptr<PictureSurface> forFile(const std::string& path, PictureFormat format, bool heading);

    double textWidth(std::string_view text) const override;
    double lineHeight() const override;
    void beginHeading() override { ++headingDepth_; }
    void endHeading() override
    {
        if (headingDepth_ > 0)
            --headingDepth_;
    }

    // After endDocument: the picture, empty after an abort.
    const PuzzlePicture& picture() const { return picture_; }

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
    bool leftOut() const { return !heading_ && headingDepth_ > 0; }
    double toDevice(double twips) const { return twips * kResolution / 1440.0; }
    double toTwips(double device) const { return device * 1440.0 / kResolution; }

    static constexpr int kResolution = 1200;

    bool heading_;
    int headingDepth_ = 0;
    // Measures only: a PDF writer to nowhere, so that texts measure as in
    // the PDF file.
    QBuffer nowhere_;
    QPdfWriter measureDevice_;
    double pageHeight_ = 0;
    std::optional<QFontMetricsF> metrics_;
    std::shared_ptr<SheetPainting> sheet_;
    PuzzlePicture picture_;
    std::string path_;
    PictureFormat format_ = PictureFormat::Png;
};

// Draws `sheet` (heading and body, as the print job draws them) on a
// PictureSurface and returns the picture; an error while drawing gives an
// empty one.
PuzzlePicture drawPuzzlePicture(const std::function<void(PrintSurface&)>& sheet, bool heading);

}  // namespace vantrel
