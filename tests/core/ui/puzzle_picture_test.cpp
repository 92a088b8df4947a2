/*
 * Tests that turn a drawn puzzle sheet into a cropped picture. For each built command-line tool,
 * the tests run the print command to write PNG and SVG files. They then check the PNG's resolution
 * and crop against the SVG's millimetre size, check the SVG's text elements against the puzzle's
 * letters and heading, and check that output repeats exactly. Other tests call drawPuzzlePicture
 * directly with small drawing functions, to check how pages are stacked, that empty or failed
 * drawings give no picture, and that the clipboard gets only the PNG and SVG forms. The helpers
 * read files back, find the inked area and pull the text out of an SVG.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QXmlStreamReader>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "cli/run_cli.h"
#include "core/recording_surface.h"
#include "core/ui/platform.h"
#include "core/ui/print/puzzle_picture.h"
#include "core/ui/qt_text_measure.h"
#include "support/temp_folder.h"

namespace vantrel {
namespace {

// Reads the whole file as bytes. A file that cannot be opened gives an empty string, which is why
// the determinism test also checks that its output is not empty.
std::string wholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The smallest rectangle holding every pixel that is not white.
QRect inkBounds(const QImage& image)
{
    // Starts as a null rectangle, so an all-white image returns null and callers test it with
    // isNull; uniting a null rectangle with a one-pixel rectangle gives just that pixel.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A pixel counts as ink when its grey level is below 250 of 255, so near-white
            // antialiasing fringes are not treated as drawing.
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

// Walks the whole document. Each start element named text adds one to the count and its content to
// the joined string; a parse error ends the loop, and its message is kept for the caller to check.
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

// Whether `letters` stand in `texts` in this order, whatever else comes
// between them (a crossword's clue number after a cell's letter).
bool holdsInOrder(const std::string& texts, const std::string& letters)
{
    // Each letter is searched for just past the previous match, so "CAT" in "C1AT" finds C at 0, A
    // at 2 and T at 3. An empty `letters` always holds.
    std::size_t at = 0;
    for (char c : letters) {
        at = texts.find(c, at);
        if (at == std::string::npos)
            return false;
        ++at;
    }
    return true;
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
    // Right and bottom margins count from width - 1 and height - 1 because QRect's right and
    // bottom are inclusive; each of the four margins must be within two pixels of kMarginPixels.
    EXPECT_NEAR(image.width() - 1 - ink.right(), kMarginPixels, 2);
    EXPECT_NEAR(image.height() - 1 - ink.bottom(), kMarginPixels, 2);
}

// vantrel-cli's print command run in the test, with the program's own
// picture surfaces.
struct CliRun {
    int status;
    std::string err;
};

// Runs the command line in-process, with Qt text measurement and the real picture surfaces plugged
// in through openPicture. Standard output is thrown away; only the status and the error text come
// back.
CliRun runCli(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    QtTextMeasure measure;
    cli::CliContext context{out, err, {}, &measure};
    // The svg flag picks the file format, and the heading flag goes to the surface unchanged.
    context.openPicture = [](const std::string& path, bool svg, bool heading) -> std::unique_ptr<PrintSurface> {
        return PictureSurface::forFile(path, svg ? PictureFormat::Svg : PictureFormat::Png, heading);
    };
    const int status = cli::runCli(args, context);
    return {status, err.str()};
}

struct ToolRow {
    const char* name;
    const char* tool;  // the command line's name
    const char* file;  // under the test data
    bool answers;
    const char* letters;  // the puzzle's letters, in the order the text elements hold them
    const char* heading;  // the sheet's heading
};

class PicturesOfEveryTool : public testing::TestWithParam<ToolRow> {
protected:
    // Tools left out of this build are skipped, not failed, by asking cliToolNamed.
    void SetUp() override
    {
        if (!cli::cliToolNamed(GetParam().tool))
            GTEST_SKIP() << GetParam().tool << " is not built here";
    }

    std::vector<std::string> args(const std::string& option, const std::string& out, bool heading = true) const
    {
        std::vector<std::string> a = {"print", std::string(VANTREL_TEST_DATA) + "/" + GetParam().file, option,
                                      folder_.path().string() + "/" + out};
        if (GetParam().answers)
            a.push_back("--answers");
        if (!heading)
            a.push_back("--no-heading");
        return a;
    }
    std::string path(const std::string& name) const { return folder_.path().string() + "/" + name; }

    TempFolder folder_{"vantrel-picture-"};
};

TEST_P(PicturesOfEveryTool, PngIsThePuzzleAt300DpiCroppedToWhatIsDrawn)
{
    const CliRun r = runCli(args("--png", "sheet.png"));
    ASSERT_EQ(r.status, cli::kDone) << r.err;
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(path("sheet.png")), "PNG"));
    // 11811 dots per metre is 300 dots per inch, since 300 / 0.0254 is about 11811.
    EXPECT_EQ(image.dotsPerMeterX(), 11811);
    EXPECT_EQ(image.dotsPerMeterY(), 11811);
    expectCroppedToInk(image);
    // The same drawing as the SVG, whose size is in millimetres.
    ASSERT_EQ(runCli(args("--svg", "sheet.svg")).status, cli::kDone);
    QXmlStreamReader svg(QByteArray::fromStdString(wholeFile(path("sheet.svg"))));
    ASSERT_TRUE(svg.readNextStartElement());
    // The root element's width and height end in a two-letter unit that chopped(2) strips before
    // parsing. A width of 50.8 mm gives 50.8 / 25.4 * 300 = 600 pixels, with 1.5 pixels allowed
    // for rounding.
    const double widthMm = svg.attributes().value("width").toString().chopped(2).toDouble();
    const double heightMm = svg.attributes().value("height").toString().chopped(2).toDouble();
    EXPECT_NEAR(image.width(), widthMm / 25.4 * 300, 1.5);
    EXPECT_NEAR(image.height(), heightMm / 25.4 * 300, 1.5);
    std::printf("%s: %d x %d pixels\n", GetParam().name, image.width(), image.height());
}

TEST_P(PicturesOfEveryTool, SvgHoldsThePuzzlesLettersAsText)
{
    const CliRun r = runCli(args("--svg", "sheet.svg"));
    ASSERT_EQ(r.status, cli::kDone) << r.err;
    const SvgTexts texts = svgTexts(QByteArray::fromStdString(wholeFile(path("sheet.svg"))));
    // An empty error string means the SVG parsed through to its end.
    EXPECT_EQ(texts.error, "");
    EXPECT_TRUE(holdsInOrder(texts.joined, GetParam().letters)) << texts.joined;
    EXPECT_NE(texts.joined.find(GetParam().heading), std::string::npos) << texts.joined;
}

TEST_P(PicturesOfEveryTool, SameFileGivesTheSameSvg)
{
    // Two runs over the same input must give byte-identical SVG files.
    ASSERT_EQ(runCli(args("--svg", "first.svg")).status, cli::kDone);
    ASSERT_EQ(runCli(args("--svg", "second.svg")).status, cli::kDone);
    const std::string first = wholeFile(path("first.svg"));
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, wholeFile(path("second.svg")));
}

TEST_P(PicturesOfEveryTool, WithoutTheHeadingOnlyThePuzzleIsLeft)
{
    // Without the heading, the heading text is gone but the letters stay, and the PNG loses height
    // while still being cropped to its ink with the same margins.
    ASSERT_EQ(runCli(args("--svg", "bare.svg", false)).status, cli::kDone);
    const SvgTexts texts = svgTexts(QByteArray::fromStdString(wholeFile(path("bare.svg"))));
    EXPECT_EQ(texts.joined.find(GetParam().heading), std::string::npos) << texts.joined;
    EXPECT_TRUE(holdsInOrder(texts.joined, GetParam().letters)) << texts.joined;

    ASSERT_EQ(runCli(args("--png", "whole.png")).status, cli::kDone);
    ASSERT_EQ(runCli(args("--png", "bare.png", false)).status, cli::kDone);
    QImage whole(QString::fromStdString(path("whole.png")));
    QImage bare(QString::fromStdString(path("bare.png")));
    EXPECT_LT(bare.height(), whole.height());
    expectCroppedToInk(bare);
}

// One row per tool: its letters are checked as an ordered subsequence of the SVG texts and its
// heading as a substring. Only the crossword row sets answers, which adds --answers to its command
// line. The name field becomes the test's name.
INSTANTIATE_TEST_SUITE_P(
    Tools, PicturesOfEveryTool,
    testing::Values(ToolRow{"Wordsearch", "wordsearch", "wordsearch/older.vnw", false, "HORSE", "Animals"},
                    ToolRow{"CrosswordAnswers", "crossword", "crossword/one_word.vnx", true, "CAT", "Answer"},
                    ToolRow{"WordScrambler", "wordscrambler", "wordscrambler/older.vns", false, "tac",
                            "Find the words"},
                    ToolRow{"TextMaze", "textmaze", "textmaze/jump.txm", false, "JUMP", "Follow the path"},
                    ToolRow{"CodeBreaker", "codebreaker", "codebreaker/greeting.txc", false, "SVOOL", "Decode me"},
                    ToolRow{"TextScrambler", "textscrambler", "textscrambler/puzzle.txs", false, "SAT THE CAT.",
                            "Put the words in order"}),
    [](const testing::TestParamInfo<ToolRow>& info) { return info.param.name; });

// A sheet of two pages: a box at the top of the first, a text on the
// second, further to the right.
void twoPages(PrintSurface& surface)
{
    // Coordinates here are 1440 to the inch, so the box is one inch wide and half an inch high. A
    // y of one and a half A4 page heights puts the text halfway down the second page, two inches
    // from the left.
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
    // belowBox is 6 + 150 + 12 + 37 = 205: the box's half inch of 150 pixels, two more margins,
    // and half of the 75-pixel quarter inch. The 10 rows from there must be blank, and the text is
    // searched for from 20 rows lower.
    EXPECT_TRUE(inkBounds(image.copy(0, belowBox, image.width(), 10)).isNull());
    const QRect text = inkBounds(image.copy(0, belowBox + 20, image.width(), image.height() - belowBox - 20));
    ASSERT_FALSE(text.isNull());
    // At 300 dpi one pixel is 1440 / 300 = 4.8 units, so the text's x of 2880 lands 600 pixels
    // right of the left margin, within 4 pixels.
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
    // Three drawings: nothing at all, only a heading that is then left out, and one that throws
    // part-way. Each must give an empty picture with empty PNG and SVG bytes.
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
        // The throwing row passes only if drawPuzzlePicture returns instead of letting the
        // exception out, and the text printed before the throw is not kept.
        const PuzzlePicture picture = drawPuzzlePicture(row.sheet, row.heading);
        EXPECT_TRUE(picture.isEmpty());
        EXPECT_TRUE(picture.png().isEmpty());
        EXPECT_TRUE(picture.svg().isEmpty());
    }
}

TEST(PuzzlePictureTest, ClipboardOffersPngAndSvgAndNothingElse)
{
    const PuzzlePicture picture = drawPuzzlePicture(twoPages, true);
    // Text is put on the clipboard first, so the test shows that setting the picture replaces it
    // rather than adding formats beside it.
    QGuiApplication::clipboard()->setText(QStringLiteral("old text"));
    QtPlatform platform;
    platform.setClipboardPicture(picture.png(), picture.svg());

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    QStringList formats = data->formats();
    // Sorting makes the comparison independent of the order the formats were offered in.
    formats.sort();
    EXPECT_EQ(formats, QStringList({"image/png", "image/svg+xml"}));
    EXPECT_FALSE(platform.clipboardHasText());
    EXPECT_EQ(QImage::fromData(data->data("image/png"), "PNG").size(), picture.pixelSize());
    // twoPages prints no heading, so "Page two" is the whole joined text of the SVG.
    EXPECT_EQ(svgTexts(data->data("image/svg+xml")).joined, "Page two");
}

}  // namespace
}  // namespace vantrel
