/*
 * Tests the codebreaker command-line tool from end to end. `make` turns text and options into a
 * .txc file using a seeded random source, and the fixture reopens that file with
 * `CodeBreakerDocument` to check its text, key, settings and revealed letters. `copy` writes the
 * puzzle to the out stream, and `print` draws through whatever surface `context.openPdf` hands
 * back. That hook supplies a `KeptSurface`, so each print job's recording stays readable after the
 * tool has finished with it. The refusal cases check the exit status, the message on err, and that
 * no file appears.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli_tool.h"
#include "codebreaker/codebreaker_document.h"
#include "core/file_io.h"
#include "core/recording_surface.h"
#include "support/temp_folder.h"

namespace vantrel::cli {
namespace {

// Ends in a slash so that test file names can be appended directly.
const std::string kData = std::string(VANTREL_TEST_DATA) + "/codebreaker/";

// A recording surface whose record outlives the job that owns it.
class KeptSurface : public RecordingSurface {
public:
    explicit KeptSurface(std::optional<RecordingSurface>& keep) : keep_(keep) {}
    // Copies only the `RecordingSurface` part into `keep_` as the surface is destroyed; without
    // this the record would vanish when the tool frees the surface at the end of a job.
    ~KeptSurface() override { keep_ = static_cast<const RecordingSurface&>(*this); }

private:
    // A reference, so the optional it names must outlive the surface; here it is a fixture member.
    std::optional<RecordingSurface>& keep_;
};

class CodebreakerCommand : public testing::Test {
protected:
    CodebreakerCommand()
    {
        // Records the requested path, and after each job `surface` holds the record of the latest
        // surface destroyed.
        context.openPdf = [this](const std::string& path) -> std::unique_ptr<PrintSurface> {
            pdfPath = path;
            return std::make_unique<KeptSurface>(surface);
        };
    }

    std::string path(const std::string& name) const { return folder_.file(name); }

    // The `SeededRandom` lives on this stack frame and `request.random` points at it, so it is
    // valid only during `tool.make`; equal seeds give equal files.
    int make(const std::string& text, std::map<std::string, std::string> options, const std::string& out,
             std::uint64_t seed = 4)
    {
        MakeRequest request;
        request.text = text;
        request.options = std::move(options);
        request.outPath = out;
        SeededRandom random(seed);
        request.random = &random;
        return tool.make(request, context);
    }

    // Opens a made file as the tool does.
    void open(const std::string& file)
    {
        // Called before `open`, in the same order the tool uses.
        doc.setUp("");
        ASSERT_TRUE(doc.open(file).ok());
    }

    const CliTool& tool = codebreakerCliTool();
    std::ostringstream out;
    std::ostringstream err;
    FixedTextMeasure measure;
    // Output and messages go to `out` and `err`, which the tests search; `measure` is declared
    // above, so it is built before this pointer to it is taken.
    CliContext context{out, err, {}, &measure};
    std::optional<RecordingSurface> surface;
    std::string pdfPath;
    AppSettings app;
    // Holds a reference to `app`, which is declared just above and so is constructed first.
    CodeBreakerDocument doc{app};

private:
    TempFolder folder_{"vantrel-txc-cmd-"};
};

TEST_F(CodebreakerCommand, MakeWritesTheFileAsTheToolSavesIt)
{
    // The double quotes are dropped from the text, and `qQz` names q and z in either case, so only
    // letters 17 and 26 are revealed; upper case is stored as `caseMode` 1.
    ASSERT_EQ(make("Hello \"world\"\r\nagain", {{"--case", "upper"}, {"--reveal", "qQz"}}, path("a.txc")), kDone)
        << err.str();
    open(path("a.txc"));
    EXPECT_EQ(doc.plainText(), "Hello world\r\nagain");
    EXPECT_TRUE(doc.puzzleExists());
    EXPECT_EQ(app.caseMode, 1);
    EXPECT_EQ(doc.settings(), CodeSettings{});
    for (int j = 1; j <= 26; ++j)
        EXPECT_EQ(doc.isRevealed(j), j == 17 || j == 26) << j;

    // The same seed gives the same file.
    ASSERT_EQ(make("Hello \"world\"\r\nagain", {{"--case", "upper"}, {"--reveal", "qQz"}}, path("b.txc")), kDone);
    EXPECT_EQ(readWholeFile(path("a.txc")).bytes, readWholeFile(path("b.txc")).bytes);
}

TEST_F(CodebreakerCommand, CodingOptions)
{
    // A shift of 3 wraps at the end of the alphabet: "abc" becomes "def" and "xyz" becomes "abc".
    ASSERT_EQ(make("abc xyz", {{"--move", "3"}}, path("m.txc")), kDone) << err.str();
    open(path("m.txc"));
    EXPECT_EQ(doc.codedText(), "def abc");
    EXPECT_EQ(doc.settings().moveBy, 3);

    // With y as a consonant and only vowels coded, y (25) keeps its place and h is unchanged,
    // while the a at index 1 must move because no coded letter maps to itself.
    ASSERT_EQ(make("happy days", {{"--code", "vowels"}, {"--y-consonant", ""}}, path("v.txc")), kDone);
    open(path("v.txc"));
    EXPECT_EQ(doc.settings(), (CodeSettings{CodeWhat::VowelsOnly, 0, false}));
    EXPECT_EQ(doc.key()[25], 25);
    EXPECT_EQ(doc.codedText()[0], 'h');
    EXPECT_NE(doc.codedText()[1], 'a');
}

// A Greek or Russian text is coded within its alphabet, and --reveal names
// code letters of that alphabet, in either case.
TEST_F(CodebreakerCommand, CodesATextInItsOwnAlphabet)
{
    // Shifting by 1 sends Κ (10th) to Λ; the final ς folds to σ and becomes τ. The reveal "βΩ"
    // marks letters 2 and 24, and β is the code for Α.
    ASSERT_EQ(make("Καλημέρα σας", {{"--move", "1"}, {"--reveal", "βΩ"}}, path("g.txc")), kDone) << err.str();
    open(path("g.txc"));
    EXPECT_EQ(doc.codedText(), "Λβμθνζσβ τβτ");
    EXPECT_EQ(doc.key().alphabet, AlphabetId::Greek);
    for (int j = 1; j <= 24; ++j)
        EXPECT_EQ(doc.isRevealed(j), j == 2 || j == 24) << j;
    EXPECT_EQ(doc.solutionLetter(2), U'Α');

    // Я, the 33rd and last Russian letter, wraps around to А.
    ASSERT_EQ(make("Яблоко", {{"--move", "1"}}, path("r.txc")), kDone) << err.str();
    open(path("r.txc"));
    EXPECT_EQ(doc.codedText(), "Авмплп");
}

struct RefusalRow {
    const char* name;
    std::string text;
    std::map<std::string, std::string> options;
    int status;
    const char* mentions;
};

class CodebreakerRefusals : public CodebreakerCommand, public testing::WithParamInterface<RefusalRow> {};

TEST_P(CodebreakerRefusals, WriteNothing)
{
    const RefusalRow& row = GetParam();
    // Each refusal must return its status, name the offending option or problem on err, and leave
    // no file behind.
    EXPECT_EQ(make(row.text, row.options, path("r.txc")), row.status);
    EXPECT_NE(err.str().find(row.mentions), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(path("r.txc")));
}

// Text made only of double quotes counts as empty because the quotes are removed; `--move` is
// refused for 0, for 26, and when only vowels are coded.
INSTANTIATE_TEST_SUITE_P(
    Table, CodebreakerRefusals,
    testing::Values(RefusalRow{"EmptyText", "", {}, kRefused, "no text"},
                    RefusalRow{"OnlyDoubleQuotes", "\"\"", {}, kRefused, "no text"},
                    RefusalRow{"MoveZero", "abc", {{"--move", "0"}}, kUsage, "--move"},
                    RefusalRow{"MoveTwentySix", "abc", {{"--move", "26"}}, kUsage, "--move"},
                    RefusalRow{"MoveWithVowels", "abc", {{"--move", "2"}, {"--code", "vowels"}}, kUsage, "--move"},
                    RefusalRow{"UnknownClass", "abc", {{"--code", "some"}}, kUsage, "--code"},
                    RefusalRow{"UnknownCase", "abc", {{"--case", "title"}}, kUsage, "--case"},
                    RefusalRow{"RevealNonLetters", "abc", {{"--reveal", "a1"}}, kUsage, "--reveal"},
                    RefusalRow{
                        "RevealALetterTheTextsAlphabetLacks", "Καλημέρα", {{"--reveal", "Q"}}, kUsage, "--reveal"}),
    [](const testing::TestParamInfo<RefusalRow>& info) { return info.param.name; });

TEST_F(CodebreakerCommand, CopyGivesTheCopyPuzzleTextInUtf8)
{
    ASSERT_EQ(tool.copy(kData + "greeting.txc", context), kDone) << err.str();
    const std::string text = out.str();
    // One line end throughout: the text's own breaks become line feeds too.
    EXPECT_EQ(text.substr(0, 34), "Decode me\n\n\n  1     SVOOL, DLIOW!\n");
    EXPECT_NE(text.find("\nAnswers\n\n  1     Hello, World!\n  2     Bye\n"), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);

    // Cleared so that the second copy's output is searched on its own.
    out.str("");
    ASSERT_EQ(make("Café", {{"--move", "1"}, {"--code", "all"}}, path("u.txc")), kDone);
    ASSERT_EQ(tool.copy(path("u.txc"), context), kDone);
    // The answer keeps é, written as its UTF-8 bytes C3 A9.
    EXPECT_NE(out.str().find("\n\nCaf\xC3\xA9\n"), std::string::npos) << out.str();
}

TEST_F(CodebreakerCommand, CopyAndPrintNeedAReadablePuzzle)
{
    // A file without a puzzle is refused with the no-puzzle message, while a damaged key gives a
    // file error with just "Error!" and writes nothing to out.
    EXPECT_EQ(tool.copy(kData + "plain.txc", context), kRefused);
    EXPECT_NE(err.str().find(kNoPuzzleMessage), std::string::npos);
    err.str("");
    EXPECT_EQ(tool.copy(kData + "half_key.txc", context), kFileError);
    EXPECT_EQ(err.str(), "Error!\n");
    EXPECT_TRUE(out.str().empty());

    PrintRequest request;
    request.path = kData + "repeated_key.txc";
    request.pdfPath = path("x.pdf");
    EXPECT_EQ(tool.print(request, context), kFileError);
    // Still empty, so no PDF was opened: any surface opened and then destroyed would have left its
    // record here.
    EXPECT_FALSE(surface);
}

TEST_F(CodebreakerCommand, PrintTheWorksheetWithTheStoredChoicesAndOverrides)
{
    PrintRequest request;
    request.path = kData + "greeting.txc";
    request.pdfPath = path("w.pdf");
    ASSERT_EQ(tool.print(request, context), kDone) << err.str();
    ASSERT_TRUE(surface);
    EXPECT_EQ(pdfPath, request.pdfPath);
    EXPECT_TRUE(surface->ended());
    // The heading block, then the numbered text in capitals (stored choices).
    EXPECT_EQ(surface->texts()[0].text, "D");
    EXPECT_EQ(surface->texts()[0].y, 900);
    const std::string lines = surface->printedLines();
    EXPECT_NE(lines.find("   1 SVOOL, DLIOW!\n   2 YBV*"), std::string::npos) << lines;

    // These overrides replace the stored choices for this print only, and the heading changes to
    // "Answers".
    request.answers = true;
    request.numberLines = false;
    request.doubleSpace = true;
    ASSERT_EQ(tool.print(request, context), kDone);
    EXPECT_EQ(surface->texts()[0].text, "Answers");
    EXPECT_EQ(surface->texts()[0].x, 800);
    EXPECT_EQ(surface->texts()[0].y, 900);
    EXPECT_NE(surface->printedLines().find("Hello, World!\nBye\n"), std::string::npos) << surface->printedLines();
}

TEST_F(CodebreakerCommand, PrintSuggestsTheDocumentNameAsHeadingAndOffersNoNumbersWithoutBreaks)
{
    // The text is a single line, so line numbers are not printed even though they were asked for,
    // and the heading defaults to the file's stem, "story".
    ASSERT_EQ(make("one line only", {}, path("story.txc")), kDone);
    PrintRequest request;
    request.path = path("story.txc");
    request.pdfPath = path("s.pdf");
    request.numberLines = true;
    ASSERT_EQ(tool.print(request, context), kDone);
    const std::string lines = surface->printedLines();
    EXPECT_EQ(lines.substr(0, 6), "story\n");
    EXPECT_EQ(lines.find("   1 "), std::string::npos);

    request.answers = true;
    ASSERT_EQ(tool.print(request, context), kDone);
    // 21 is the length of "story - Answer sheet" plus its line feed.
    EXPECT_EQ(surface->printedLines().substr(0, 21), "story - Answer sheet\n");
}

TEST_F(CodebreakerCommand, UnwritablePdfIsAFileError)
{
    // A null surface from `openPdf` stands for a PDF that cannot be written, and the tool reports
    // it as a file error.
    context.openPdf = [](const std::string&) { return std::unique_ptr<PrintSurface>(); };
    PrintRequest request;
    request.path = kData + "greeting.txc";
    request.pdfPath = "/no/such/folder/w.pdf";
    EXPECT_EQ(tool.print(request, context), kFileError);
}

}  // namespace
}  // namespace vantrel::cli
