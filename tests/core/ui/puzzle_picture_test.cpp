#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QXmlStreamReader>
#include <stdexcept>

#include "core/recording_surface.h"
#include "core/ui/platform.h"
#include "core/ui/print/puzzle_picture.h"

namespace vantrel {
namespace {

// The smallest rectangle holding every pixel that is not white.
QRect inkBounds(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) < 250)
                ink = ink.united(QRect(x, y, 1, 1));
        }
    }
    return ink;
}

// The texts of the SVG's text elements, in order, joined; the error of a
// document that does not parse.
struct SvgTexts {
    std::string joined;
    int elements = 0;
    std::string error;
};

SvgTexts svgTexts(const QByteArray& svg)
{
    SvgTexts texts;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QStringLiteral("text")) {
            ++texts.elements;
            texts.joined += reader.readElementText().toStdString();
        }
    }
    if (reader.hasError())
        texts.error = reader.errorString().toStdString();
    return texts;
}

// The crop's margin, 1/50 inch at 300 dpi, give or take the pixel that
// antialiasing and rounding take.
constexpr int kMarginPixels = 6;

void expectCroppedToInk(const QImage& image)
{
    const QRect ink = inkBounds(image);
    ASSERT_FALSE(ink.isNull()) << "blank picture";
    EXPECT_NEAR(ink.left(), kMarginPixels, 2);
    EXPECT_NEAR(ink.top(), kMarginPixels, 2);
    EXPECT_NEAR(image.width() - 1 - ink.right(), kMarginPixels, 2);
    EXPECT_NEAR(image.height() - 1 - ink.bottom(), kMarginPixels, 2);
}

// A sheet of two pages: a box at the top of the first, a text on the
// second, further to the right.
void twoPages(PrintSurface& surface)
{
    surface.drawBox(0, 0, 1440, 720);
    surface.setY(RecordingSurface::kA4PageHeight * 1.5);
    surface.setX(2880);
    surface.printText("Page two");
}

TEST(PuzzlePictureTest, PagesGoOneBelowTheOtherLinedUpAsOnThePaper)
{
    const PuzzlePicture picture = drawPuzzlePicture(twoPages, true);
    const QImage image = picture.image();
    ASSERT_FALSE(image.isNull());
    const QRect ink = inkBounds(image);
    // The box: its top edge crosses the left part of the picture near the top.
    EXPECT_LT(qGray(image.pixel(ink.left() + 2, kMarginPixels + 1)), 128);
    // Below the box (an inch wide, half an inch high), a quarter inch of
    // nothing, then the text, right of where the box ended.
    const int belowBox = kMarginPixels + 150 + 2 * kMarginPixels + 75 / 2;
    EXPECT_TRUE(inkBounds(image.copy(0, belowBox, image.width(), 10)).isNull());
    const QRect text = inkBounds(image.copy(0, belowBox + 20, image.width(), image.height() - belowBox - 20));
    ASSERT_FALSE(text.isNull());
    EXPECT_NEAR(text.left(), kMarginPixels + 2880 / 4.8, 4);
    expectCroppedToInk(image);
}

TEST(PuzzlePictureTest, NothingDrawnOrAFailedSheetMakesNoPicture)
{
    struct Row {
        const char* name;
        std::function<void(PrintSurface&)> sheet;
        bool heading;
    };
    const Row rows[] = {
        {"nothing drawn", [](PrintSurface&) {}, true},
        {"only a heading, left out",
         [](PrintSurface& s) {
             s.beginHeading();
             s.printText("Heading");
             s.endHeading();
         },
         false},
        {"an error while drawing",
         [](PrintSurface& s) {
             s.printText("half");
             throw std::runtime_error("broken");
         },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PuzzlePicture picture = drawPuzzlePicture(row.sheet, row.heading);
        EXPECT_TRUE(picture.isEmpty());
        EXPECT_TRUE(picture.png().isEmpty());
        EXPECT_TRUE(picture.svg().isEmpty());
    }
}

TEST(PuzzlePictureTest, ClipboardOffersPngAndSvgAndNothingElse)
{
    const PuzzlePicture picture = drawPuzzlePicture(twoPages, true);
    QGuiApplication::clipboard()->setText(QStringLiteral("old text"));
    QtPlatform platform;
    platform.setClipboardPicture(picture.png(), picture.svg());

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    QStringList formats = data->formats();
    formats.sort();
    EXPECT_EQ(formats, QStringList({"image/png", "image/svg+xml"}));
    EXPECT_FALSE(platform.clipboardHasText());
    EXPECT_EQ(QImage::fromData(data->data("image/png"), "PNG").size(), picture.pixelSize());
    EXPECT_EQ(svgTexts(data->data("image/svg+xml")).joined, "Page two");
}

}  // namespace
}  // namespace vantrel
