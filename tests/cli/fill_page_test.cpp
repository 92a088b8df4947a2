// print --fill-page: the grid tools print their grids larger, inside the
// page; the other tools refuse the option.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "cli/run_cli.h"
#include "core/forwarding_surface.h"
#include "core/page_layout.h"
#include "core/recording_surface.h"
#include "support/temp_folder.h"

namespace vantrel::cli {
namespace {

// A recording surface that keeps every box drawn.
class BoxSurface : public RecordingSurface {
public:
    // One drawn box in the surface's own coordinates, compared against kPrintableWidth and
    // kPrintableHeight.
    struct Box {
        double x, y, width, height;
    };
    std::vector<Box> boxes;

protected:
    // Keeps the box, then passes it on, so the recording of the base class stays complete.
    void paintBox(int page, double x, double y, double width, double height) override
    {
        boxes.push_back({x, y, width, height});
        RecordingSurface::paintBox(page, x, y, width, height);
    }
};

// One tool's case; `makeOptions` are appended to the make command after the output file.
struct FillRow {
    const char* tool;
    bool fills;  // false: the option is refused
    std::string input;
    std::vector<std::string> makeOptions;
};

// The first n words of the list, each with a numbered clue: words(2) gives "tea\tclue 0\neat\tclue
// 1\n".
std::string words(int n)
{
    const char* list[] = {"tea", "eat", "ate", "net", "ten", "rat", "tar", "art", "star", "rats", "tears", "rate"};
    std::string rows;
    for (int i = 0; i < n; ++i)
        rows += std::string(list[i]) + "\tclue " + std::to_string(i) + "\n";
    return rows;
}

class FillPage : public testing::TestWithParam<FillRow> {
protected:
    struct Sheet {
        int status = 0;
        std::string err;
        double widestBox = 0;
        int largestLetter = 0;  // points of the largest one-letter text (a grid letter)
        std::vector<BoxSurface::Box> boxes;
        std::vector<RecordingSurface::PrintedText> texts;
        int pages = 0;
    };

    // Runs a command with PDF output sent to `surface`, returning the status and, when `err` is
    // given, what was written to the error stream.
    int run(const std::vector<std::string>& args, BoxSurface* surface, std::string* err = nullptr)
    {
        std::ostringstream out;
        std::ostringstream errors;
        FixedTextMeasure measure;
        CliContext context{out, errors, {}, &measure};
        // The path is ignored: every PDF the command opens forwards to the one surface, which must
        // outlive the run.
        context.openPdf = [surface](const std::string&) -> std::unique_ptr<PrintSurface> {
            return std::make_unique<ForwardingSurface>(*surface);
        };
        const int status = runCli(args, context);
        if (err)
            *err = errors.str();
        return status;
    }

    // Prints the worksheet (or answer sheet) to a fresh surface and sums up what was drawn.
    Sheet print(const std::string& worksheet, bool answers, bool fill)
    {
        BoxSurface surface;
        std::vector<std::string> args{"print", worksheet, "--pdf", dir_ + "/out.pdf"};
        if (answers)
            args.push_back("--answers");
        if (fill)
            args.push_back("--fill-page");
        Sheet sheet;
        sheet.status = run(args, &surface, &sheet.err);
        sheet.boxes = surface.boxes;
        sheet.texts = surface.texts();
        for (const auto& b : surface.boxes)
            sheet.widestBox = std::max(sheet.widestBox, b.width);
        for (const auto& t : surface.texts())
            if (t.text.size() == 1 && t.text != " ")
                sheet.largestLetter = std::max<int>(sheet.largestLetter, t.font.size);
        for (const auto& t : surface.texts())
            sheet.pages = std::max(sheet.pages, t.page + 1);
        return sheet;
    }

    TempFolder folder_{"vantrel-fill-"};
    const std::string dir_ = folder_.path().string();
};

TEST_P(FillPage, GridToolsPrintLargerInsideThePageOthersRefuse)
{
    const FillRow& row = GetParam();
    const CliTool* tool = cliToolNamed(row.tool);
    // A tool not built in skips its case instead of failing it.
    if (!tool)
        GTEST_SKIP() << row.tool << " is not in this build";
    const std::string input = dir_ + "/input.txt";
    std::ofstream(input, std::ios::binary) << row.input;
    const std::string worksheet = dir_ + "/sheet" + std::string(tool->extension());
    std::vector<std::string> make{"make", row.tool, tool->takesWords() ? "--words" : "--text", input, "--seed", "5",
                                  "-o",   worksheet};
    make.insert(make.end(), row.makeOptions.begin(), row.makeOptions.end());
    // The make command prints nothing; the surface only fills the argument.
    BoxSurface unused;
    std::string err;
    ASSERT_EQ(run(make, &unused, &err), kDone) << err;

    // A tool that refuses the option must fail with a usage status, say so, and print nothing at
    // all.
    if (!row.fills) {
        const Sheet refused = print(worksheet, false, true);
        EXPECT_EQ(refused.status, kUsage);
        EXPECT_NE(refused.err.find("--fill-page goes with"), std::string::npos) << refused.err;
        EXPECT_TRUE(refused.texts.empty());
        return;
    }
    for (const bool answers : {false, true}) {
        SCOPED_TRACE(answers ? "answer sheet" : "worksheet");
        const Sheet ordinary = print(worksheet, answers, false);
        const Sheet filled = print(worksheet, answers, true);
        ASSERT_EQ(ordinary.status, kDone) << ordinary.err;
        ASSERT_EQ(filled.status, kDone) << filled.err;
        // The filled grid must be more than 10% wider than the ordinary one, not merely as wide.
        EXPECT_GT(filled.widestBox, ordinary.widestBox * 1.1);
        // The answer sheets print the grid's letters, larger with it.
        if (answers) {
            EXPECT_GT(filled.largestLetter, ordinary.largestLetter);
        }
        // Growing the grid must not push anything onto a second page.
        EXPECT_EQ(filled.pages, 1);
        // Every box lies inside the printable area on both axes.
        for (const auto& b : filled.boxes) {
            EXPECT_GE(b.x, 0);
            EXPECT_LE(b.x + b.width, kPrintableWidth);
            EXPECT_GE(b.y, 0);
            EXPECT_LE(b.y + b.height, kPrintableHeight);
        }
    }
}

// Each case is named after its tool; the wordsearch gets 8 words in a grid of size 10.
INSTANTIATE_TEST_SUITE_P(AllTools, FillPage,
                         testing::Values(FillRow{"wordsearch", true, words(8), {"--size", "10"}},
                                         FillRow{"crossword", true, words(6), {}},
                                         FillRow{"wordscrambler", false, words(6), {}},
                                         FillRow{"textmaze", true, "The cat sat on the mat.", {"--spaced", "--boxed"}},
                                         FillRow{"codebreaker", false, "The cat sat on the mat.", {}},
                                         FillRow{"textscrambler", false, "The cat sat on the mat.", {}}),
                         [](const testing::TestParamInfo<FillRow>& info) { return std::string(info.param.tool); });

}  // namespace
}  // namespace vantrel::cli
