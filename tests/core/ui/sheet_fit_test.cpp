// Every sheet of every tool fits its page: laid out with the real font metrics
// of a PDF page, no two printed texts overlap and nothing lies outside the
// printable area. The table holds the awkward inputs the boxes accept: the
// longest words and clues, all 25 rows, the widest letters, accents, the
// smallest and largest fonts, double spacing, numbered lines, long headings,
// and every grid tool's sheets again with Fill the page.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>

#include "cli/cli_tool.h"
#include "core/forwarding_surface.h"
#include "core/recording_surface.h"
#include "core/ui/qt_text.h"
#include "core/ui/qt_text_measure.h"
#include "core/random.h"
#include "support/repeated_text.h"
#include "support/temp_folder.h"

namespace vantrel {
namespace {

using testing_support::repeated;

// A recording surface that measures as the PDF surface does (the fonts'
// metrics on an A4 PDF page at 1200 dots per inch) and keeps the box of the
// ink of every printed text, and of every box and line drawn.
class MeasuredSurface : public RecordingSurface {
public:
    // Where the ink of one printed text lies, in twips measured from the top left of the printable
    // area, with its text and font size kept only to name it in a fault report.
    struct TextBox {
        int page;
        double left, top, right, bottom;
        std::string text;
        int size;
    };
    // The bounding box of one drawn box or line, in the same twips as TextBox.
    struct Area {
        int page;
        double left, top, right, bottom;
    };

    // The PDF writer writes into the in-memory buffer, so no file is made; the buffer is declared
    // first, so it already exists when the writer takes its address.
    MeasuredSurface() : writer_(&bytes_)
    {
        bytes_.open(QIODevice::WriteOnly);
        // The resolution is set before the layout so that paintRectPixels counts in 1200 dots per
        // inch: an A4 page is about 8.27 inches wide, less two quarter-inch margins leaves about
        // 7.77 inches, or about 9,320 dots, which becomes about 11,190 twips.
        writer_.setResolution(kResolution);
        writer_.setPageLayout(a4());
        const QRect area = writer_.pageLayout().paintRectPixels(kResolution);
        pageWidth_ = area.width() * 1440.0 / kResolution;
        setPageHeight(area.height() * 1440.0 / kResolution);
        // This sets metrics_ from the starting font; textWidth and lineHeight dereference it, so
        // it must be set before any text is measured.
        useFont(font());
    }

    // The advance is in writer dots and is turned into twips, the unit the layout code works in.
    double textWidth(std::string_view text) const override
    {
        return twips(metrics_->horizontalAdvance(toQString(text)));
    }
    double lineHeight() const override { return twips(metrics_->height()); }

    double pageWidth() const { return pageWidth_; }
    double printableHeight() const { return pageHeight(); }
    const std::vector<TextBox>& boxes() const { return boxes_; }
    const std::vector<Area>& drawings() const { return drawings_; }

    // This is a portrait A4 page with a quarter inch of margin on every side; its paint rectangle
    // is the printable area that the faults are checked against.
    static QPageLayout a4()
    {
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0.25, 0.25, 0.25, 0.25),
                           QPageLayout::Inch);
    }

protected:
    double averageCharWidth() const override { return twips(metrics_->averageCharWidth()); }
    // The metrics are built on the writer as their paint device, so they follow its 1200 dpi
    // rather than the screen's resolution.
    void useFont(const FontSpec& font) override { metrics_.emplace(toQFont(font), &writer_); }
    // Leading and trailing spaces carry no ink and give no box. For "  AB " first is 2 and the
    // last non-space is at 3, so the inked text is "AB", and it starts two space widths right of
    // x. A text of nothing but spaces records no box but is still passed on to the recording.
    void paintText(int page, double x, double y, std::string_view text) override
    {
        // The ink of the text, drawn as the PDF surface draws it: its
        // baseline one ascent below the pen.
        const std::size_t first = text.find_first_not_of(' ');
        if (first != std::string_view::npos) {
            const std::string_view inked = text.substr(first, text.find_last_not_of(' ') + 1 - first);
            const QRectF ink = metrics_->tightBoundingRect(toQString(inked));
            const double left = x + textWidth(text.substr(0, first));
            // tightBoundingRect is measured from the baseline, so its top is negative; adding it
            // to the baseline gives the ink's top in page twips.
            const double baseline = y + twips(metrics_->ascent());
            boxes_.push_back({page, left + twips(ink.left()), baseline + twips(ink.top()), left + twips(ink.right()),
                              baseline + twips(ink.bottom()), std::string(text), font().size});
        }
        RecordingSurface::paintText(page, x, y, text);
    }
    void paintBox(int page, double x, double y, double width, double height) override
    {
        drawings_.push_back({page, x, y, x + width, y + height});
        RecordingSurface::paintBox(page, x, y, width, height);
    }
    void paintLine(int page, double x1, double y1, double x2, double y2) override
    {
        // A line may run in either direction, so its ends are put in order to give a box whose
        // left and top are never greater than its right and bottom.
        drawings_.push_back({page, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
        RecordingSurface::paintLine(page, x1, y1, x2, y2);
    }

private:
    static constexpr int kResolution = 1200;
    // One inch is 1200 dots and 1440 twips, so each dot is 1.2 twips.
    double twips(double device) const { return device * 1440.0 / kResolution; }

    QBuffer bytes_;
    QPdfWriter writer_;
    std::optional<QFontMetricsF> metrics_;
    double pageWidth_ = 0;
    std::vector<TextBox> boxes_;
    std::vector<Area> drawings_;
};

// What is wrong with the sheet on `s`: every pair of overlapping texts and
// every text or drawing outside the printable area, one per line; empty
// when it fits. A rounding error's worth of touching is no overlap.
std::string fitFaults(const MeasuredSurface& s)
{
    // Boxes that meet within one twip count as touching and not as overlapping. If a.right is 100
    // and b.left is 99.5, the shared width of 0.5 is below the slack.
    constexpr double kSlack = 1;
    std::ostringstream faults;
    int count = 0;
    auto note = [&](const std::string& what) {
        // Only the first eight faults are written out; count keeps going so that the closing line
        // can say how many more there were.
        if (++count <= 8)
            faults << what << "\n";
    };
    auto describe = [](const MeasuredSurface::TextBox& b) {
        std::ostringstream d;
        d << "\"" << b.text << "\" (" << b.size << " pt) at " << b.left << "," << b.top << " to " << b.right << ","
          << b.bottom << " on page " << b.page + 1;
        return d.str();
    };
    const auto& boxes = s.boxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto& a = boxes[i];
        // Coordinates start at the printable area's corner, so anything below zero or past its
        // width or height has left the area.
        if (a.left < -kSlack || a.top < -kSlack || a.right > s.pageWidth() + kSlack ||
            a.bottom > s.printableHeight() + kSlack)
            note("outside the printable area: " + describe(a));
        // Each pair is tested once, and only on the same page; a pair overlaps only when the
        // shared width and the shared height are both above the slack.
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const auto& b = boxes[j];
            if (a.page == b.page && std::min(a.right, b.right) - std::max(a.left, b.left) > kSlack &&
                std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > kSlack)
                note("overlap: " + describe(a) + " and " + describe(b));
        }
    }
    // Drawings are only checked against the page bounds; grid lines and boxes are meant to touch
    // the text inside them, so they are never tested for overlap.
    for (const auto& d : s.drawings()) {
        if (d.left < -kSlack || d.top < -kSlack || d.right > s.pageWidth() + kSlack ||
            d.bottom > s.printableHeight() + kSlack) {
            std::ostringstream o;
            o << "drawing outside the printable area: " << d.left << "," << d.top << " to " << d.right << ","
              << d.bottom << " on page " << d.page + 1;
            note(o.str());
        }
    }
    if (count > 8)
        faults << "and " << count - 8 << " more\n";
    return faults.str();
}

// The brace lists in sheetInputs fill these fields in declaration order: tool, rows, text,
// makeOptions, puzzleSize, headingSize, heading, then clueMode. The last number of each grid row
// therefore sets clueMode.
struct SheetInput {
    const char* tool;
    std::vector<cli::WordRow> rows;  // word tools
    std::string text;                // text tools
    std::map<std::string, std::string> makeOptions;
    int puzzleSize = 12;
    int headingSize = 12;
    std::string heading = {};
    std::optional<std::int16_t> clueMode = {};
    bool numberLines = false;
    bool doubleSpace = false;
    bool fillPage = false;
};

// 25 rows of the longest words a box takes, of the widest letters, some with
// accents, each with a clue of `clueLength` characters.
std::vector<cli::WordRow> wideRows(std::size_t wordLength, std::size_t clueLength)
{
    // These eight pieces are used in turn over the 25 rows (row i takes piece i % 8), so every row
    // mixes the widest capitals and the accented ones.
    const std::string pieces[] = {"W", "M", "WM", "MW", "\u00C6W", "W\u00C6", "\u00C0\u00C9W", "MMW"};
    std::vector<cli::WordRow> rows;
    for (int i = 0; i < 25; ++i) {
        const std::string piece = pieces[i % 8];
        rows.push_back({repeated(piece, wordLength), repeated("W" + piece + "M ", clueLength)});
    }
    return rows;
}

// Ordinary words that cross readily, with clues of `clueLength` characters.
std::vector<cli::WordRow> crossingRows(int count, std::size_t clueLength)
{
    // There are 25 words, so a count above 25 would read past the end of this array.
    const char* words[] = {"WATERMELON",  "MOMENTUM", "WOMBAT",      "MEMORANDUM",  "WHEELBARROW",
                           "MARSHMALLOW", "WOODWORM", "MUMMY",       "WINDMILL",    "MAMMOTH",
                           "WHIRLWIND",   "MINIMUM",  "WAXWORK",     "MEMBERSHIP",  "WILLOW",
                           "MOTORWAY",    "WARMTH",   "MAXIMUM",     "WORKMANSHIP", "MANTELPIECE",
                           "WOMANHOOD",   "MUSHROOM", "MERRYMAKING", "WATERWORKS",  "MICROWAVE"};
    std::vector<cli::WordRow> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({words[i], repeated("Wide WMW clue " + std::to_string(i) + " ", clueLength)});
    return rows;
}

std::string longHeading()
{
    // The heading has two lines, joined by CRLF: one long run of wide letters, then a long
    // sentence that has to wrap.
    return repeated("WWMMWWMM", 150) + "\r\n" + repeated("Write the missing words in the boxes. ", 240);
}

// A passage of wide words, long lines and a word longer than a line.
std::string widePassage(std::size_t length)
{
    // The opening line of 90 W characters is wider than a printed line can be, so the layout has
    // to break it.
    std::string text = repeated("W", 90) + "\r\n";
    text += repeated("WOMAN MOWS WIDE MEADOWS; \u00C6MW \u00C9W MM. ", length);
    return text;
}

std::vector<SheetInput> sheetInputs()
{
    std::vector<SheetInput> inputs;
    // Each of the five sizes is used for both the puzzle font and the heading font.
    for (const int size : {8, 11, 14, 20, 36}) {
        const std::string pt = std::to_string(size);
        const std::map<std::string, std::string> upper{{"--case", "upper"}};
        for (const bool numbered : {false, true}) {
            SheetInput scrambler{"wordscrambler", wideRows(30, 0), {}, upper, size, size, longHeading()};
            scrambler.numberLines = numbered;
            // Line numbering and double spacing are switched on together, so each tool has one
            // plain row and one with both.
            scrambler.doubleSpace = numbered;
            inputs.push_back(scrambler);
        }
        // The grid tools' sheets, each also with Fill the page.
        const std::vector<SheetInput> grids{
            {"wordsearch", wideRows(20, 20), {}, {{"--size", "20"}}, size, size, longHeading(), 2},
            {"wordsearch", wideRows(20, 20), {}, {{"--size", "8"}}, size, size, {}, 1},
            {"wordsearch", wideRows(8, 0), {}, {{"--size", "8"}}, size, size, {}, 0},
            {"crossword", crossingRows(25, 80), {}, {}, size, size, longHeading(), 2},
            {"crossword", crossingRows(12, 80), {}, {}, size, size, {}, 1},
            {"crossword", crossingRows(4, 10), {}, {}, size, size, {}, 2},
            {"textmaze",
             {},
             repeated("WOMAN MOWS \u00C6WM ", 90),
             {{"--spaced", ""}, {"--boxed", ""}},
             size,
             size,
             longHeading()},
            {"textmaze", {}, repeated("WOMAN MOWS \u00C6WM ", 190), {}, size, size},
            {"textmaze", {}, "A SMALL MAZE", {{"--spaced", ""}, {"--boxed", ""}}, size, size},
        };
        // Each grid input is pushed twice, once as it is and once with Fill the page. Each size
        // gives 2 + 9×2 + 4 = 24 rows, so there are 120 rows in all.
        for (const SheetInput& grid : grids) {
            inputs.push_back(grid);
            SheetInput filled = grid;
            filled.fillPage = true;
            inputs.push_back(filled);
        }
        for (const bool numbered : {false, true}) {
            SheetInput code{"codebreaker", {}, widePassage(3000), upper, size, size, longHeading()};
            code.numberLines = numbered;
            code.doubleSpace = numbered;
            inputs.push_back(code);
            SheetInput words{"textscrambler", {}, widePassage(3000), {{"--style", "letters"}}, size, size,
                             longHeading()};
            words.numberLines = numbered;
            words.doubleSpace = numbered;
            inputs.push_back(words);
        }
    }
    return inputs;
}

// Several rows share the same tool, size and flags, so the index is added to keep every name
// unique, for example "crossword_14pt_filled_37".
std::string rowName(const SheetInput& in, std::size_t index)
{
    std::string name = std::string(in.tool) + "_" + std::to_string(in.puzzleSize) + "pt";
    if (in.numberLines)
        name += "_numbered";
    if (in.fillPage)
        name += "_filled";
    return name + "_" + std::to_string(index);
}

class SheetFit : public testing::TestWithParam<SheetInput> {
protected:
    void SetUp() override { dir_ = makeTempFolder("vantrel-fit-").string(); }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string dir_;
};

TEST_P(SheetFit, NothingOverlapsAndNothingLeavesThePage)
{
    const SheetInput& in = GetParam();
    // A tool that is not built into this program skips its rows instead of failing them.
    const cli::CliTool* tool = cli::cliToolNamed(in.tool);
    if (!tool)
        GTEST_SKIP() << in.tool << " is not in this build";

    QtTextMeasure measure;
    std::ostringstream out;
    std::ostringstream err;
    cli::CliContext context{out, err, {}, &measure};
    // A fixed seed makes each made sheet the same on every run, so a fault found here can be
    // reproduced.
    SeededRandom random(7);

    cli::MakeRequest make;
    make.rows = in.rows;
    make.text = in.text;
    make.settings.puzzleFont.size = in.puzzleSize;
    make.settings.headingFont.size = in.headingSize;
    make.settings.worksheetHeading = in.heading;
    // The answer sheet gets its own long heading only in rows that have a worksheet heading.
    make.settings.answerHeading = in.heading.empty() ? std::string() : repeated("Answers WMW ", 80);
    make.options = in.makeOptions;
    // The file is saved with the tool's own extension, and both prints below read it back from
    // this path.
    make.outPath = dir_ + "/sheet" + std::string(tool->extension());
    make.random = &random;
    ASSERT_EQ(tool->make(make, context), cli::kDone) << err.str();

    // The worksheet and the answer sheet are each printed from the same saved file onto a new
    // surface, so the boxes of one are never checked against the other's.
    for (const bool answers : {false, true}) {
        SCOPED_TRACE(answers ? "answer sheet" : "worksheet");
        MeasuredSurface sheet;
        // Printing asks for a PDF surface; it is given one that forwards every call to the
        // measured surface, so nothing is written to sheet.pdf.
        context.openPdf = [&sheet](const std::string&) -> std::unique_ptr<PrintSurface> {
            return std::make_unique<ForwardingSurface>(sheet);
        };
        cli::PrintRequest print;
        print.path = make.outPath;
        print.pdfPath = dir_ + "/sheet.pdf";
        print.answers = answers;
        print.clueMode = in.clueMode;
        print.numberLines = in.numberLines;
        print.doubleSpace = in.doubleSpace;
        print.fillPage = in.fillPage;
        ASSERT_EQ(tool->print(print, context), cli::kDone) << err.str();
        // A sheet that printed no text would pass fitFaults with nothing to check, so it is caught
        // here.
        ASSERT_FALSE(sheet.boxes().empty());
        EXPECT_EQ(fitFaults(sheet), "");
    }
}

INSTANTIATE_TEST_SUITE_P(AwkwardInputs, SheetFit, testing::ValuesIn(sheetInputs()),
                         [](const testing::TestParamInfo<SheetInput>& info) {
                             return rowName(info.param, info.index);
                         });

}  // namespace
}  // namespace vantrel
