/*
 * Checks that a sheet printed through the command line onto A4 pages shows the same texts as when
 * printed onto one endless page. It also checks that every text and box stays above the page's
 * foot, and that grid boxes either stay on one page or, for the Code Breaker, form a letter key
 * repeated on each page. Each parameter row makes a worksheet file with one tool and a fixed seed,
 * then prints its worksheet and its answer sheet twice. The fixture's run hands the CLI a
 * ForwardingSurface over a BoxPagesSurface that the test owns, so the recording outlives the call
 * and can be inspected after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "cli/run_cli.h"
#include "core/recording_surface.h"
#include "core/forwarding_surface.h"
#include "support/temp_folder.h"

namespace vantrel::cli {
namespace {

// A recording surface that also notes the page of every box.
class BoxPagesSurface : public RecordingSurface {
public:
    // Only the vertical place and the page are kept, since the checks ask only whether a box ends
    // above the page's foot and which page it lands on.
    struct Box {
        int page;
        double y;
        double height;
    };
    std::vector<Box> boxes;

protected:
    // Notes the box first and then passes it on unchanged, so the base class records it as it
    // would without this override.
    void paintBox(int page, double x, double y, double width, double height) override
    {
        boxes.push_back({page, y, height});
        RecordingSurface::paintBox(page, x, y, width, height);
    }
};

struct OverflowRow {
    const char* tool;
    std::string input;
    std::vector<std::string> makeOptions;
    std::vector<std::string> printOptions;
    // Whether printing the worksheet, and then the answer sheet, on A4 takes more than one page;
    // the test expects pageCount() > 1 to equal these.
    bool worksheetOverflows;
    bool answersOverflow;
    // The Code Breaker's letter key (14-point letters in 52 boxes) is printed
    // again on every page of a text that runs over more than one.
    bool keyOnEveryPage = false;
};

std::string numberedLines(int n)
{
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += "Line " + std::to_string(i) + " of the passage.\n";
    return text;
}

// Lines that wrap once each wherever line breaks are kept, and fill some 90
// printed lines where they are not.
std::string longLines(int n)
{
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += "Line " + std::to_string(i) +
                " of the passage, with words enough to fill the width of one printed "
                "line and more.\n";
    return text;
}

// Joins n lines with a break between each pair and none at the end: n = 2 gives "Instruction 1", a
// break, "Instruction 2". Passed as --heading, it makes a heading n lines tall.
std::string headingOfLines(int n)
{
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += (i > 1 ? "\n" : "") + std::string("Instruction ") + std::to_string(i);
    return text;
}

// Builds n rows of a word, a tab and a clue, taking the words in list order; the rows below use 13
// or 25 of its 25 words.
std::string wordRows(int n, bool longClues)
{
    const char* words[] = {"tea",  "eat",   "ate",   "net",   "ten",   "rat",   "tar",  "art",  "star",
                           "rats", "tears", "rate",  "east",  "seat",  "neat",  "ante", "tern", "rent",
                           "earn", "near",  "stare", "taste", "treat", "state", "tenet"};
    std::string rows;
    for (int i = 0; i < n; ++i) {
        rows += words[i];
        rows += '\t';
        rows += longClues ? "A long clue that runs over two or three lines of the list, number " + std::to_string(i)
                          : "clue " + std::to_string(i);
        rows += '\n';
    }
    return rows;
}

class PageOverflow : public testing::TestWithParam<OverflowRow> {
protected:
    // Runs the command line; printing goes to `surface`.
    int run(const std::vector<std::string>& args, BoxPagesSurface* surface)
    {
        // The measure and the context live only for this call; openPdf ignores the file name it is
        // given and returns a forwarder onto `surface`.
        FixedTextMeasure measure;
        CliContext context{out_, err_, {}, &measure};
        context.openPdf = [surface](const std::string&) -> std::unique_ptr<PrintSurface> {
            return std::make_unique<ForwardingSurface>(*surface);
        };
        return runCli(args, context);
    }

    // dir_ is declared after folder_ because members are built in declaration order, so the folder
    // exists by the time its path is read.
    TempFolder folder_{"vantrel-pages-"};
    const std::string dir_ = folder_.path().string();
    std::ostringstream out_;
    std::ostringstream err_;
};

// The texts in order; without the letter key's when `withoutKey`.
std::vector<std::string> textsOf(const RecordingSurface& s, bool withoutKey = false)
{
    std::vector<std::string> texts;
    for (const auto& t : s.texts()) {
        // The letter key's texts are told apart by their 14-point size, the size the row comment
        // gives for the key.
        if (!withoutKey || t.font.size != 14)
            texts.push_back(t.text);
    }
    return texts;
}

// Printed on A4 pages, a sheet shows exactly what it shows on one endless
// page, nothing below the printable area, and every grid whole on one page.
TEST_P(PageOverflow, EverythingIsPrintedOnThePages)
{
    const OverflowRow& row = GetParam();
    const CliTool* tool = cliToolNamed(row.tool);
    if (!tool)
        GTEST_SKIP() << row.tool << " is not in this build";

    const std::string input = dir_ + "/input.txt";
    std::ofstream(input, std::ios::binary) << row.input;
    const std::string sheet = dir_ + "/sheet" + std::string(tool->extension());
    // A fixed seed makes the puzzle the same on every run; the row's own make options are appended
    // after the file arguments.
    std::vector<std::string> make = {"make", row.tool, tool->takesWords() ? "--words" : "--text", input, "--seed", "5",
                                     "-o",   sheet};
    make.insert(make.end(), row.makeOptions.begin(), row.makeOptions.end());
    ASSERT_EQ(run(make, nullptr), kDone) << err_.str();

    for (const bool answers : {false, true}) {
        SCOPED_TRACE(answers ? "answer sheet" : "worksheet");
        std::vector<std::string> print = {"print", sheet, "--pdf", dir_ + "/sheet.pdf"};
        if (answers)
            print.push_back("--answers");
        print.insert(print.end(), row.printOptions.begin(), row.printOptions.end());

        BoxPagesSurface a4;
        ASSERT_EQ(run(print, &a4), kDone) << err_.str();
        BoxPagesSurface endless;
        // A page 1e9 high never needs a break, so this print is the reference that the A4 print is
        // compared against.
        endless.setPageHeight(1e9);
        ASSERT_EQ(run(print, &endless), kDone) << err_.str();

        EXPECT_EQ(endless.pageCount(), 1);
        EXPECT_EQ(a4.pageCount() > 1, answers ? row.answersOverflow : row.worksheetOverflows) << a4.pageCount();
        // The key is left out on both sides because A4 prints it once per page, while the endless
        // page prints it once.
        EXPECT_EQ(textsOf(a4, row.keyOnEveryPage), textsOf(endless, row.keyOnEveryPage));
        for (const auto& t : a4.texts()) {
            EXPECT_GE(t.y, 0) << t.text;
            EXPECT_LE(t.y + t.font.size * 20.0, RecordingSurface::kA4PageHeight) << t.text << " on page " << t.page;
        }
        std::map<int, int> boxesOnPage;
        for (const auto& box : a4.boxes) {
            EXPECT_LE(box.y + box.height, RecordingSurface::kA4PageHeight);
            ++boxesOnPage[box.page];
        }
        // With the key, every A4 page must hold boxes, exactly 52 of them; without it, all boxes
        // fall on at most one page, so no grid is split.
        if (row.keyOnEveryPage) {
            EXPECT_EQ(boxesOnPage.size(), static_cast<std::size_t>(a4.pageCount()));
            for (const auto& [page, count] : boxesOnPage)
                EXPECT_EQ(count, 52) << "page " << page + 1;
        } else {
            EXPECT_LE(boxesOnPage.size(), 1u);
        }
        EXPECT_TRUE(a4.ended());
    }
}

// Every row expects its worksheet to overflow, but only the Code Breaker and Text Scrambler rows
// also expect their answer sheets to overflow. Tests are named by tool and row index, as
// codebreaker0 or textmaze7, and a tool missing from the build skips its rows.
INSTANTIATE_TEST_SUITE_P(
    Tools, PageOverflow,
    testing::Values(
        // 60 lines of text, with the letter key at the foot of each page.
        OverflowRow{"codebreaker", numberedLines(60), {}, {}, true, true, true},
        OverflowRow{"codebreaker", numberedLines(30), {}, {"--double-space", "--number-lines"}, true, true, true},
        OverflowRow{"textscrambler", longLines(80), {}, {}, true, true},
        OverflowRow{"textscrambler", longLines(40), {"--style", "letters"}, {"--double-space"}, true, true},
        // Long clues in two columns below the crossword.
        OverflowRow{
            "crossword", wordRows(13, true), {"--heading", headingOfLines(25)}, {"--clues", "clues"}, true, false},
        OverflowRow{
            "wordsearch", wordRows(25, false), {"--heading", headingOfLines(40)}, {"--clues", "clues"}, true, false},
        OverflowRow{
            "wordscrambler", wordRows(25, false), {"--heading", headingOfLines(30)}, {"--double-space"}, true, false},
        OverflowRow{"textmaze",
                    "A text to wind through the maze.",
                    {"--heading", headingOfLines(60), "--spaced", "--boxed"},
                    {},
                    true,
                    false}),
    [](const testing::TestParamInfo<OverflowRow>& info) {
        return std::string(info.param.tool) + std::to_string(info.index);
    });

}  // namespace
}  // namespace vantrel::cli
