/*
 * Drives the Text Maze command-line tool's make, copy and print entry points inside the test
 * process, checking exit codes, error text, the saved file's bytes and what a print drew. The
 * fixture's make() fills a MakeRequest from an options map, a seeded random source and a fixed
 * worksheet heading, and writes to one file in a per-case temporary folder. Output and error go to
 * string streams. The context's surface factory keeps a RecordingSurface in the fixture and hands
 * the tool only a ForwardingSurface onto it, so the drawing calls can still be inspected through
 * lastSurface after the tool has finished.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_tool.h"
#include "core/file_io.h"
#include "core/recording_surface.h"
#include "core/forwarding_surface.h"
#include "support/temp_folder.h"

namespace vantrel::cli {
namespace {

// Joins the data folder given by the VANTREL_TEST_DATA macro, the textmaze subfolder and the file
// name.
std::string fixture(const std::string& name)
{
    return std::string(VANTREL_TEST_DATA) + "/textmaze/" + name;
}

// Runs the Text Maze's commands in-process; PDFs go to recording surfaces.
class TextMazeCommand : public testing::Test {
protected:
    // Each call builds a fresh request, so options from an earlier call never carry over; the
    // default seed 2 makes two calls with the same text and options produce the same maze.
    int make(const std::string& text, std::map<std::string, std::string> options, std::uint64_t seed = 2)
    {
        MakeRequest request;
        request.text = text;
        request.options = std::move(options);
        request.outPath = outPath;
        // The random source lives only for this call and request.random points at it, so the
        // request must not be kept past the return.
        SeededRandom random(seed);
        request.random = &random;
        // A non-empty worksheet heading lets tests find it, quoted, in the saved file.
        request.settings.worksheetHeading = "Heading";
        return textmazeCliTool().make(request, context);
    }

    std::ostringstream out;
    std::ostringstream err;
    FixedTextMeasure measure;
    std::unique_ptr<RecordingSurface> recorded;
    // Stays null until a print asks for a surface; a print that fails before drawing leaves it
    // null, which the damaged-file test checks.
    RecordingSurface* lastSurface = nullptr;
    // Each surface request replaces the previously recorded surface, so only the last print can be
    // inspected; the recording stays owned by the fixture while the tool owns only the forwarding
    // wrapper.
    CliContext context{out, err,
                       [this](const std::string&) -> std::unique_ptr<PrintSurface> {
                           recorded = std::make_unique<RecordingSurface>();
                           lastSurface = recorded.get();
                           return std::make_unique<ForwardingSurface>(*recorded);
                       },
                       &measure};
    // Each case saves into a folder of its own: ctest runs the cases side by side.
    TempFolder folder{"vantrel-txm-cmd-"};
    // Every make writes this one path, so a test that makes twice compares the second file with
    // bytes read after the first.
    std::string outPath = folder.file("textmaze-command-test.txm");
};

const char* const kText = "The quick brown fox jumps over the lazy dog.";

TEST_F(TextMazeCommand, SameSeedSameFile)
{
    ASSERT_EQ(make(kText, {{"--across", "12"}, {"--down", "10"}}), kDone) << err.str();
    const std::string first = readWholeFile(outPath).bytes;
    ASSERT_EQ(make(kText, {{"--across", "12"}, {"--down", "10"}}), kDone);
    EXPECT_EQ(readWholeFile(outPath).bytes, first);
    // Across and down share one settings line, each number with a space on either side and the
    // second one moved right by padding, as 12 and 10 here.
    EXPECT_NE(first.find("\r\n 12            10 \r\n"), std::string::npos);
    EXPECT_NE(first.find("\"Heading\""), std::string::npos);
}

// One refused make: its inputs, the expected exit code and a piece of the expected error text.
struct RefusalRow {
    const char* name;
    std::string text;
    std::map<std::string, std::string> options;
    // kRefused for inputs the maze cannot take, kUsage for option values the command line rejects.
    int status;
    const char* message;
};

class TextMazeMakeRefusal : public TextMazeCommand, public testing::WithParamInterface<RefusalRow> {};

// Besides the exit code and message, no file may appear at outPath, which is fresh for each case.
TEST_P(TextMazeMakeRefusal, ExitsWithTheToolsMessage)
{
    const RefusalRow& row = GetParam();
    EXPECT_EQ(make(row.text, row.options), row.status);
    EXPECT_NE(err.str().find(row.message), std::string::npos) << err.str();
    EXPECT_FALSE(readWholeFile(outPath).ok());
}

// Rows cover a four-letter text, a box too small for the text, sizes out of range, a size that is
// no number, a spaced maze that cannot be placed, --boxed without --spaced, fills that are not
// exactly one valid UTF-8 character, and an unknown case name.
INSTANTIATE_TEST_SUITE_P(
    Rows, TextMazeMakeRefusal,
    testing::Values(
        RefusalRow{"TooShort", "Hi, yo!", {}, kRefused, "Text too short!\n"},
        RefusalRow{"NoSpace",
                   kText,
                   {{"--across", "4"}, {"--down", "4"}},
                   kRefused,
                   "There is not enough space for your text.\nTry a larger box or shorten the text.\n"},
        RefusalRow{"BoxTooBig", kText, {{"--across", "21"}}, kRefused, "Box too big!\n"},
        RefusalRow{"BoxTooSmall", kText, {{"--across", "3"}, {"--down", "5"}}, kRefused, "Box too small!\n"},
        // A value that is no number is a usage error, as for every option.
        RefusalRow{"LettersInSizeBox", kText, {{"--down", "ten"}}, kUsage, "--down takes a whole number"},
        RefusalRow{"SpacedFailure",
                   "abcdefghijklmnop",
                   {{"--across", "4"}, {"--down", "4"}, {"--spaced", ""}},
                   kRefused,
                   "Sorry, I haven't managed it!\nTry a larger box or shorten the text.\nOr change to Compact.\n"},
        RefusalRow{"BoxedWithoutSpaced", kText, {{"--boxed", ""}}, kUsage, "--boxed"},
        RefusalRow{"FillOfTwoCharacters", kText, {{"--fill", "ab"}}, kUsage, "--fill"},
        RefusalRow{"FillOfTwoGreekLetters", kText, {{"--fill", "ωω"}}, kUsage, "--fill"},
        RefusalRow{"FillNotUtf8", kText, {{"--fill", "\xE9"}}, kUsage, "--fill"},
        RefusalRow{"UnknownCase", kText, {{"--case", "title"}}, kUsage, "--case"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextMazeCommand, TextIsTypedIntoTheBox)
{
    // The box refuses double quotes and takes 400 characters: the letters
    // past the limit never reach the maze.
    ASSERT_EQ(make("\"Hello, world" + std::string(395, ' ') + "tail", {}), kDone) << err.str();
    // Copy writes the puzzle text to the out stream; the check takes what follows its last blank
    // line.
    ASSERT_EQ(textmazeCliTool().copy(outPath, context), kDone);
    const std::string copied = out.str();
    // The input has 1 + 12 + 395 + 4 = 412 characters; dropping the quote leaves 411, and the cut
    // to 400 keeps "Hello, world" and 388 spaces, losing "tail". Cutting before dropping the quote
    // would leave only 387 spaces.
    EXPECT_EQ(copied.substr(copied.rfind("\n\n") + 2), "Hello, world" + std::string(388, ' '));
    // No 't' may appear anywhere in the copied output, so no part of the cut-off tail survives.
    EXPECT_EQ(copied.find('t'), std::string::npos);
}

TEST_F(TextMazeCommand, ExtraCharsKeepEveryCharacter)
{
    // Built by hand rather than through make(), so no options are given and the request's default
    // settings apply.
    MakeRequest request;
    request.text = "a b c";  // three letters, five characters with extra characters
    request.outPath = outPath;
    SeededRandom random(1);
    request.random = &random;
    // Three letters are too short when only letters count.
    EXPECT_EQ(textmazeCliTool().make(request, context), kRefused);
    request.text = "a b c d";
    request.settings.extraCharsAllowed = true;
    // With extra characters allowed, "a b c d" counts all seven characters and the maze is made.
    EXPECT_EQ(textmazeCliTool().make(request, context), kDone) << err.str();
}

TEST_F(TextMazeCommand, OptionsReachTheFile)
{
    ASSERT_EQ(make(kText, {{"--across", "15"},
                           {"--down", "15"},
                           {"--fill", "*"},
                           {"--case", "upper"},
                           {"--spaced", ""},
                           {"--boxed", ""}}),
              kDone)
        << err.str();
    const std::string bytes = readWholeFile(outPath).bytes;
    // Three settings lines in a row: the 15 by 15 size, then the fill written as 42 with case 1
    // for upper, then -1 and -1 for spaced and boxed both on.
    EXPECT_NE(bytes.find("\r\n 15            15 \r\n 42            1 \r\n-1            -1 \r\n"), std::string::npos);
}

// A Greek text of 210 letters (420 bytes) makes a maze: the limit counts
// letters. A fill beyond Windows-1252 is one character too, and the file is
// marked UTF-8.
TEST_F(TextMazeCommand, TakesAGreekTextAndFill)
{
    std::string greek;
    for (int i = 0; i < 21; ++i)
        greek += "αβγδεζηθικ";
    ASSERT_EQ(make(greek, {{"--fill", "Ж"}}), kDone) << err.str();
    // No warning mentioning a cut is printed, so none of the 210 letters were dropped.
    EXPECT_EQ(err.str().find("cut"), std::string::npos) << err.str();
    const std::string bytes = readWholeFile(outPath).bytes;
    // The file starts with the UTF-8 byte order mark.
    EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF"));
    // With no size given the box is 20 by 20, and the fill is stored as the number 1046 with case
    // 0.
    EXPECT_NE(bytes.find("\r\n 20            20 \r\n 1046          0 \r\n"), std::string::npos);
    ASSERT_EQ(textmazeCliTool().copy(outPath, context), kDone);
    // Copy gives the Greek text back whole.
    EXPECT_NE(out.str().find(greek), std::string::npos);
}

TEST_F(TextMazeCommand, CopyWritesTheCopyPuzzleText)
{
    EXPECT_EQ(textmazeCliTool().copy(fixture("jump.txm"), context), kDone);
    // The first 32 characters are the heading, a blank line, the first grid row with each letter
    // followed by two spaces, another blank line and the start of the next row.
    EXPECT_EQ(out.str().substr(0, 32), "Follow the path\n\nJ  U  M  P  \n\n*");
}

TEST_F(TextMazeCommand, FileWithoutAMazeOrDamagedIsRefused)
{
    // "Only six" makes a maze, giving a complete file to damage.
    ASSERT_EQ(make("Only six", {}), kDone);
    std::string bytes = readWholeFile(outPath).bytes;
    // Mark the maze as not made and drop its cells: 15 lines and doubleSpace.
    std::string noMaze;
    int line = 0;
    for (std::size_t start = 0; start < bytes.size();) {
        // Each line runs up to and including its CR LF, as make writes every line.
        const std::size_t end = bytes.find("\r\n", start) + 2;
        ++line;
        std::string text = bytes.substr(start, end - start);
        if (line == 10)
            text = " 0 \r\n";
        // Keeps the first 15 lines and the final spacing line, dropping the cell lines between
        // them.
        if (line <= 15 || end >= bytes.size())
            noMaze += text;
        start = end;
    }
    ASSERT_EQ(saveFileReplacing(outPath, noMaze), FileErrorKind::None);
    // The maze-less file opens, but copy refuses it with the no-puzzle message.
    EXPECT_EQ(textmazeCliTool().copy(outPath, context), kRefused);
    EXPECT_NE(err.str().find(kNoPuzzleMessage), std::string::npos);

    // Half a file cannot be read at all: copy and print both report a file error with "Error!".
    ASSERT_EQ(saveFileReplacing(outPath, bytes.substr(0, bytes.size() / 2)), FileErrorKind::None);
    err.str("");
    EXPECT_EQ(textmazeCliTool().copy(outPath, context), kFileError);
    EXPECT_EQ(err.str(), "Error!\n");
    // The second field names the PDF; false asks for the worksheet rather than the answers.
    PrintRequest print{outPath, "x.pdf", false, {}, {}, {}};
    EXPECT_EQ(textmazeCliTool().print(print, context), kFileError);
    // The print fails before asking for a surface.
    EXPECT_EQ(lastSurface, nullptr);
}

TEST_F(TextMazeCommand, PrintsWorksheetWithSuggestedInstructions)
{
    PrintRequest request{fixture("jump.txm"), "out.pdf", false, {}, {}, {}};
    ASSERT_EQ(textmazeCliTool().print(request, context), kDone) << err.str();
    ASSERT_NE(lastSurface, nullptr);
    // ended() shows the tool closed its surface after drawing.
    EXPECT_TRUE(lastSurface->ended());
    const std::string printed = lastSurface->printedLines();
    // rfind at position 0 tests that the printed lines begin with the suggested instruction.
    EXPECT_EQ(printed.rfind("Follow the path", 0), 0u) << printed;
    // The 4 x 4 grid with its fill box starts at x0 = 5100.
    bool box = false;
    // Looks for any drawn box whose call text starts at x 5100.
    for (const auto& call : lastSurface->calls())
        box = box || call.rfind("box 5100 ", 0) == 0;
    EXPECT_TRUE(box);
}

TEST_F(TextMazeCommand, PrintsAnswersWithDoubleSpacingOverride)
{
    // true asks for the answer sheet; the last field, set to true, overrides the spacing.
    PrintRequest request{fixture("jump.txm"), "out.pdf", true, {}, {}, true};
    ASSERT_EQ(textmazeCliTool().print(request, context), kDone) << err.str();
    ASSERT_NE(lastSurface, nullptr);
    ASSERT_GE(lastSurface->texts().size(), 2u);
    EXPECT_EQ(lastSurface->texts().front().text, "Answers");
    // The text, then the solved maze below it: its grid and the path's line.
    EXPECT_EQ(lastSurface->printedLines(), "Answers\nJump over it.\nJUMP\n*EVO\n*R**\n*IT*");
    std::size_t lines = 0;
    for (const auto& call : lastSurface->calls())
        lines += call.rfind("line ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(lines, 5u);
}

TEST_F(TextMazeCommand, AnswerHeadingIsSuggestedWhenEmpty)
{
    ASSERT_EQ(make(kText, {}), kDone);
    // The made file has no answer heading: the suggestion names the document.
    PrintRequest request{outPath, "out.pdf", true, {}, {}, {}};
    ASSERT_EQ(textmazeCliTool().print(request, context), kDone);
    // The suggestion takes the document name from the saved file's name without its .txm
    // extension.
    EXPECT_EQ(lastSurface->texts().front().text, "textmaze-command-test - Answer sheet");
}

}  // namespace
}  // namespace vantrel::cli
