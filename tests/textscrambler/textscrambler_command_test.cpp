/*
 * Drives the Text Scrambler command-line tool end to end. make turns text and options into a saved
 * file, copy writes the puzzle to the output stream, and print draws it onto a print surface. The
 * fixture builds each request around a temporary output path and passes every call one CliContext,
 * whose streams and recording surface the tests read afterwards. Saved files are checked byte for
 * byte, refusals by exit status and error text, and printing by the lines the surface received.
 */
#include <cstdio>
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "cli/cli_tool.h"
#include "core/file_io.h"
#include "core/recording_surface.h"
#include "core/forwarding_surface.h"
#include "support/temp_folder.h"

namespace vantrel::cli {
namespace {

class TextScramblerCommand : public ::testing::Test {
protected:
    // Wraps the fixture's path and headings into a make request. The seeded random lives on this
    // stack frame, so its pointer is valid only for this call, and equal seeds give equal files.
    int make(const std::string& text, std::map<std::string, std::string> options = {}, std::uint64_t seed = 6)
    {
        MakeRequest request;
        request.text = text;
        request.options = std::move(options);
        request.outPath = outPath;
        request.settings.worksheetHeading = worksheetHeading;
        request.settings.answerHeading = answerHeading;
        SeededRandom random(seed);
        request.random = &random;
        return textscramblerCliTool().make(request, context);
    }

    // Numbering and double spacing default to unset, so the tool falls back on what the file
    // stores; a value given here overrides it for this print only.
    int print(const std::string& path, bool answers, std::optional<bool> numberLines = std::nullopt,
              std::optional<bool> doubleSpace = std::nullopt)
    {
        PrintRequest request;
        request.path = path;
        request.pdfPath = "out.pdf";
        request.answers = answers;
        request.numberLines = numberLines;
        request.doubleSpace = doubleSpace;
        return textscramblerCliTool().print(request, context);
    }

    TempFolder folder{"vantrel-txs-cmd-"};
    std::string outPath = folder.file("story.txs");
    std::string worksheetHeading = "Sheet";
    std::string answerHeading = "Key";
    std::ostringstream out;
    std::ostringstream err;
    RecordingSurface surface;
    FixedTextMeasure measure;
    // Every surface the tool asks for forwards to the one fixture surface, so the drawing calls
    // can still be checked after the tool drops its unique_ptr.
    CliContext context{out, err,
                       [this](const std::string&) -> std::unique_ptr<PrintSurface> {
                           return std::make_unique<ForwardingSurface>(surface);
                       },
                       &measure};
};

TEST_F(TextScramblerCommand, SameSeedGivesTheSameFile)
{
    ASSERT_EQ(make("The cat sat on the mat.\r\nThe dog ran."), kDone) << err.str();
    const std::string first = readWholeFile(outPath).bytes;
    ASSERT_EQ(make("The cat sat on the mat.\r\nThe dog ran."), kDone);
    EXPECT_EQ(readWholeFile(outPath).bytes, first);
    // rfind at position 0 is a starts-with test: the file opens with the quoted text, CRLF break
    // included.
    EXPECT_EQ(first.rfind("\"The cat sat on the mat.\r\nThe dog ran.\"\r\n", 0), 0u);
    EXPECT_NE(first.find("\"Sheet\"\r\n\"Key\"\r\n 2 \r\n 0 \r\n"), std::string::npos);
}

TEST_F(TextScramblerCommand, StyleAndCaseAreStored)
{
    ASSERT_EQ(make("one\r\ntwo", {{"--style", "sentences"}, {"--case", "upper"}}), kDone) << err.str();
    const std::string bytes = readWholeFile(outPath).bytes;
    // The two lines were reordered as whole sentences and 'two' gained a full stop, yet the file
    // keeps them lower case.
    EXPECT_NE(bytes.find("\r\n 3 \r\n 1 \r\n\"two.\r\none\"\r\n 0 \r\n 0 \r\n"), std::string::npos);
    ASSERT_EQ(textscramblerCliTool().copy(outPath, context), kDone);
    // Copy applies the stored upper case and turns CRLF into \n: 'Sheet' (5), three newlines (8),
    // 'TWO.' (12), a newline (13) and 'ONE' (16) fill the 16 characters compared.
    EXPECT_EQ(out.str().substr(0, 16), "Sheet\n\n\nTWO.\nONE");
}

TEST_F(TextScramblerCommand, DoubleQuotesAreDroppedAsTheTextBoxDoes)
{
    ASSERT_EQ(make("Say \"hi\" now"), kDone) << err.str();
    // The stored text is wrapped in double quotes, so quotes inside it are removed rather than
    // escaped.
    EXPECT_EQ(readWholeFile(outPath).bytes.rfind("\"Say hi now\"\r\n", 0), 0u);
}

// The name becomes the test name, and the message need only appear somewhere in the error stream.
struct RefusalCase {
    const char* name;
    std::string text;
    std::map<std::string, std::string> options;
    int status;
    std::string message;
};

class TextScramblerRefusal : public TextScramblerCommand, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(TextScramblerRefusal, RefusesWithTheToolsMessageAndWritesNothing)
{
    const RefusalCase& c = GetParam();
    EXPECT_EQ(make(c.text, c.options), c.status);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    // A refused make must not leave even a partial file behind.
    EXPECT_FALSE(std::filesystem::exists(outPath));
}

// Gives n separate lines, so 51 is one past the 50-sentence limit named in the refusal message.
std::string manyLines(int n)
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "A line.\r\n";
    return text;
}

// Gives n words with no full stop, one sentence, so 51 is one past the 50-word limit.
std::string manyWords(int n)
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "word ";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TextScramblerRefusal,
    ::testing::Values(RefusalCase{"TooManySentences",
                                  manyLines(51),
                                  {{"--style", "sentences"}},
                                  kRefused,
                                  "Too many sentences!\n(More than 50)\n"},
                      RefusalCase{
                          "SentenceTooLong", manyWords(51), {}, kRefused, "Sentence too long!\n(More than 50 words)\n"},
                      RefusalCase{"EmptyText", "", {}, kRefused, "There is no text to scramble."},
                      RefusalCase{"UnknownStyle", "text", {{"--style", "lines"}}, kUsage, "--style"},
                      RefusalCase{"UnknownCase", "text", {{"--case", "title"}}, kUsage, "--case"}),
    [](const auto& info) { return std::string(info.param.name); });

// The fixture file holds text but no made puzzle; both commands refuse before writing output or
// touching the surface.
TEST_F(TextScramblerCommand, CopyAndPrintNeedAMadePuzzle)
{
    const std::string noPuzzle = std::string(VANTREL_TEST_DATA) + "/textscrambler/no_puzzle.txs";
    EXPECT_EQ(textscramblerCliTool().copy(noPuzzle, context), kRefused);
    EXPECT_EQ(print(noPuzzle, false), kRefused);
    EXPECT_NE(err.str().find(kNoPuzzleMessage), std::string::npos);
    EXPECT_TRUE(out.str().empty());
    EXPECT_TRUE(surface.calls().empty());
}

TEST_F(TextScramblerCommand, DamagedFileGivesTheToolsFileMessage)
{
    const std::string damaged = std::string(VANTREL_TEST_DATA) + "/textscrambler/truncated.txs";
    // A truncated file is a file error reported as exactly one short line.
    EXPECT_EQ(textscramblerCliTool().copy(damaged, context), kFileError);
    EXPECT_EQ(err.str(), "Error!\n");
    EXPECT_TRUE(out.str().empty());
}

TEST_F(TextScramblerCommand, PrintUsesTheStoredChoicesUnlessOverridden)
{
    const std::string file = std::string(VANTREL_TEST_DATA) + "/textscrambler/puzzle.txs";
    // Stored: numbering and double spacing on, upper case.
    ASSERT_EQ(print(file, false), kDone) << err.str();
    EXPECT_TRUE(surface.ended());
    EXPECT_EQ(surface.printedLines(), "Put the words in order\n   1 SAT THE CAT.\n   2 THE MAT ON.");

    // The surface keeps every call it receives; reassigning clears the record while forwarding
    // surfaces still point at this same object.
    surface = RecordingSurface();
    ASSERT_EQ(print(file, true, false, false), kDone) << err.str();
    // Numbering and spacing are switched off for this print, and the answers keep the original
    // case.
    EXPECT_EQ(surface.printedLines(), "Answers\nThe cat sat.\nOn the mat");
}

TEST_F(TextScramblerCommand, PrintNumbersOnlyWhereTheTextHasLineBreaks)
{
    ASSERT_EQ(make("one two three"), kDone) << err.str();
    ASSERT_EQ(print(outPath, false, true), kDone) << err.str();
    // With no line break in the text, asking for numbering still prints no '   1 ' marker.
    EXPECT_EQ(surface.printedLines().find("   1 "), std::string::npos) << surface.printedLines();
}

TEST_F(TextScramblerCommand, PrintConfirmsTheSuggestedHeadings)
{
    // Empty headings make print fall back on headings suggested from the file name.
    worksheetHeading.clear();
    answerHeading.clear();
    ASSERT_EQ(make("one two three"), kDone);
    // stem() drops the folder and the .txs suffix, so story.txs gives 'story'.
    const std::string name = std::filesystem::path(outPath).stem().string();
    ASSERT_EQ(print(outPath, true), kDone);
    // The first text drawn is the heading, for example 'story - Answer sheet'.
    EXPECT_EQ(surface.texts().front().text, name + " - Answer sheet");
    surface = RecordingSurface();
    ASSERT_EQ(print(outPath, false), kDone);
    EXPECT_EQ(surface.printedLines().substr(0, name.size() + 1), name + "\n");
}

}  // namespace
}  // namespace vantrel::cli
