/*
 * Tests the word scrambler command-line tool's make, copy and print commands against files in a
 * temporary folder. The fixture's openPdf hands the tool a KeptSurface, which copies its recorded
 * texts and end flag into fixture fields when the tool destroys it, so print output can be checked
 * after the call returns. make() builds each request with a seeded random, so the same seed gives
 * the same file bytes, and rowsOf() reopens a saved file to read back the stored words. Tool
 * messages go to the err stream and copied text to the out stream.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli_tool.h"
#include "core/file_io.h"
#include "core/recording_surface.h"
#include "wordscrambler/wordscrambler_document.h"
#include "wordscrambler/wordscrambler_output.h"
#include "support/temp_folder.h"

namespace vantrel::cli {
namespace {

// Keeps what was printed after the command has dropped its surface.
class KeptSurface : public RecordingSurface {
public:
    explicit KeptSurface(std::vector<RecordingSurface::PrintedText>& into, bool& ended) : into_(into), ended_(ended) {}
    // The command owns the surface and drops it before returning, so the destructor is the last
    // point where the recorded texts can be copied out; a later print overwrites the earlier one's
    // texts.
    ~KeptSurface() override
    {
        into_ = texts();
        ended_ = ended();
    }

private:
    // Both references point at fixture fields, which outlive every surface the fixture hands out.
    std::vector<RecordingSurface::PrintedText>& into_;
    bool& ended_;
};

class WordScramblerCommandTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder = makeTempFolder("vantrel_wsc_");
        // The PDF path is ignored; returning null when pdfAvailable is false lets a test make the
        // PDF fail to open.
        context.openPdf = [this](const std::string&) -> std::unique_ptr<PrintSurface> {
            if (!pdfAvailable)
                return nullptr;
            return std::make_unique<KeptSurface>(printed, ended);
        };
        context.measure = &measure;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string path(const std::string& name) const { return (folder / name).string(); }

    int make(std::vector<WordRow> rows, std::map<std::string, std::string> options, const std::string& out,
             std::uint64_t seed = 5, bool extraChars = false)
    {
        MakeRequest request;
        request.rows = std::move(rows);
        request.options = std::move(options);
        request.outPath = path(out);
        request.settings.extraCharsAllowed = extraChars;
        request.settings.worksheetHeading = "Unscramble";
        // The generator lives only for this call, and request.random points at it, so the tool
        // must not keep the pointer past make().
        SeededRandom random(seed);
        request.random = &random;
        return tool.make(request, context);
    }

    ScramblerRows rowsOf(const std::string& file)
    {
        AppSettings settings;
        WordScramblerDocument document(settings);
        EXPECT_TRUE(document.open(path(file)).ok());
        return document.rows();
    }

    const CliTool& tool = wordscramblerCliTool();
    std::filesystem::path folder;
    std::ostringstream out;
    std::ostringstream err;
    FixedTextMeasure measure;
    CliContext context{out, err, nullptr, nullptr};
    bool pdfAvailable = true;
    std::vector<RecordingSurface::PrintedText> printed;
    bool ended = false;
};

TEST_F(WordScramblerCommandTest, SameSeedSameFile)
{
    // The empty second row is kept in place, so "St. Ives" stays at row 2; the seed 5 scramble of
    // it is pinned below, and seed 6 must give different bytes.
    const std::vector<WordRow> words = {{"top-secret", ""}, {"", ""}, {"St. Ives", ""}, {"elephant", ""}};
    ASSERT_EQ(make(words, {{"--case", "upper"}}, "a.vns"), kDone) << err.str();
    ASSERT_EQ(make(words, {{"--case", "upper"}}, "b.vns"), kDone) << err.str();
    ASSERT_EQ(make(words, {{"--case", "upper"}}, "c.vns", 6), kDone) << err.str();
    const std::string a = readWholeFile(path("a.vns")).bytes;
    EXPECT_EQ(a, readWholeFile(path("b.vns")).bytes);
    EXPECT_NE(a, readWholeFile(path("c.vns")).bytes);

    AppSettings settings;
    WordScramblerDocument document(settings);
    ASSERT_TRUE(document.open(path("a.vns")).ok());
    EXPECT_TRUE(document.puzzleExists());
    EXPECT_EQ(document.wordCase(), WordCase::UpperCase);
    // The heading given to make is read back into the settings when the file is opened.
    EXPECT_EQ(settings.worksheetHeading, "Unscramble");
    EXPECT_EQ(settings.puzzleFont.size, 11);
    EXPECT_EQ(document.row(2).scrambled.substr(0, 4), "tS. ");
}

TEST_F(WordScramblerCommandTest, WordsAreTakenAsTypedIntoTheBoxes)
{
    // Without extra characters the digit and the quote are dropped and the 40 letters are cut to
    // 30; with extraChars the digit 7 survives.
    const std::vector<WordRow> words = {{"ice 7-cream's.", "a clue"}, {std::string(40, 'q'), ""}, {"a\"b", ""}};
    ASSERT_EQ(make(words, {}, "plain.vns"), kDone) << err.str();
    ScramblerRows rows = rowsOf("plain.vns");
    EXPECT_EQ(rows[0].word, "ice -cream's.");
    EXPECT_EQ(rows[1].word, std::string(30, 'q'));
    EXPECT_EQ(rows[2].word, "ab");

    ASSERT_EQ(make(words, {}, "extra.vns", 5, true), kDone) << err.str();
    rows = rowsOf("extra.vns");
    EXPECT_EQ(rows[0].word, "ice 7-cream's.");
}

// The thirty a box takes are letters: thirty Cyrillic letters (sixty bytes)
// are taken whole; the thirty-first is cut with a note.
TEST_F(WordScramblerCommandTest, TheLimitCountsLettersNotBytes)
{
    std::string thirty;
    for (int i = 0; i < 15; ++i)
        thirty += "жё";
    ASSERT_EQ(make({{thirty, ""}, {"θάλασσα", ""}}, {}, "cyrillic.vns"), kDone) << err.str();
    // No "characters" note on err means neither word was cut.
    EXPECT_EQ(err.str().find("characters"), std::string::npos) << err.str();
    ScramblerRows rows = rowsOf("cyrillic.vns");
    EXPECT_EQ(rows[0].word, thirty);
    EXPECT_EQ(rows[1].word, "θάλασσα");

    // A thirty-first letter is cut and reported against row 1, counting rows from one.
    ASSERT_EQ(make({{thirty + "ы", ""}}, {}, "cut.vns"), kDone) << err.str();
    EXPECT_NE(err.str().find("the word of row 1 to 30 characters"), std::string::npos) << err.str();
    EXPECT_EQ(rowsOf("cut.vns")[0].word, thirty);
}

TEST_F(WordScramblerCommandTest, RefusesAListWithoutWords)
{
    // Once the quotes are dropped, the second word is empty as well, so no row has a word and no
    // file is written.
    EXPECT_EQ(make({{"", ""}, {"\"\"", "clue only"}}, {}, "none.vns"), kRefused);
    EXPECT_NE(err.str().find("no words"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path("none.vns")));
}

TEST_F(WordScramblerCommandTest, UnknownCaseIsAUsageError)
{
    // "title" is not an accepted case, so make stops with a usage error before writing anything.
    EXPECT_EQ(make({{"cat", ""}}, {{"--case", "title"}}, "x.vns"), kUsage);
    EXPECT_FALSE(std::filesystem::exists(path("x.vns")));
}

TEST_F(WordScramblerCommandTest, CopyGivesTheCopyPuzzleText)
{
    ASSERT_EQ(make({{"cat", ""}, {"dog", ""}}, {}, "list.vns"), kDone);
    ASSERT_EQ(tool.copy(path("list.vns"), context), kDone) << err.str();
    AppSettings settings;
    WordScramblerDocument document(settings);
    ASSERT_TRUE(document.open(path("list.vns")).ok());
    EXPECT_EQ(out.str(), scramblerCopyPuzzleText(document));
    // The copied text starts with the heading and then three newlines: 10 characters plus 3 makes
    // 13.
    EXPECT_EQ(out.str().substr(0, 13), "Unscramble\n\n\n");
}

struct OpenFailureCase {
    const char* name;
    const char* bytes;  // null: no file at all
    int status;
    const char* message;
};

class WordScramblerOpenFailure : public WordScramblerCommandTest,
                                 public testing::WithParamInterface<OpenFailureCase> {};

// Copy and print each report the same failure once, so err holds the message twice, while out and
// the PDF stay empty.
TEST_P(WordScramblerOpenFailure, CopyAndPrintReport)
{
    const std::string file = path("case.vns");
    if (GetParam().bytes) {
        std::ofstream(file, std::ios::binary) << GetParam().bytes;
    }
    EXPECT_EQ(tool.copy(file, context), GetParam().status);
    PrintRequest request;
    request.path = file;
    request.pdfPath = path("out.pdf");
    EXPECT_EQ(tool.print(request, context), GetParam().status);
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(out.str(), "");
    const std::string message = GetParam().message;
    EXPECT_EQ(err.str(), message + "\n" + message + "\n");
}

std::string unscrambledList()
{
    // Builds a readable list whose first row has the word "cat" but an empty scrambled form,
    // followed by 24 more empty rows; it opens but holds no puzzle, so the tool refuses it.
    std::string s = "\"cat\"\r\n\"\"\r\n";
    for (int i = 1; i < 25; ++i)
        s += "\"\"\r\n\"\"\r\n";
    return s + "\r\n\r\n\r\n\r\n\r\n\"\"\r\nArial\r\n0\r\n0\r\nArial\r\n0\r\n0\r\n";
}

// Kept at namespace scope so the c_str() pointer stored in the test parameters stays valid.
const std::string kUnscrambled = unscrambledList();

INSTANTIATE_TEST_SUITE_P(
    Files, WordScramblerOpenFailure,
    testing::Values(OpenFailureCase{"Missing", nullptr, kFileError, "File not found!"},
                    OpenFailureCase{"Damaged", "\"cat\"\r\n\"act\"\r\n", kFileError, "Cannot read file."},
                    OpenFailureCase{"NotScrambled", kUnscrambled.c_str(), kRefused, kNoPuzzleMessage}),
    [](const testing::TestParamInfo<OpenFailureCase>& info) { return info.param.name; });

TEST_F(WordScramblerCommandTest, PrintOverridesTheStoredChoicesAndTakesTheSuggestedHeading)
{
    ASSERT_EQ(make({{"cat", ""}, {"", ""}, {"dog", ""}}, {}, "pets.vns"), kDone);

    PrintRequest request;
    request.path = path("pets.vns");
    request.pdfPath = path("pets.pdf");
    request.numberLines = true;
    ASSERT_EQ(tool.print(request, context), kDone) << err.str();
    // ended shows that the tool finished the surface it was given.
    EXPECT_TRUE(ended);
    std::vector<std::string> body;
    for (const auto& t : printed) {
        // The texts are filtered to drop "." entries and keep only those with y above 800.
        if (t.text != "." && t.y > 800)
            body.push_back(std::to_string(static_cast<int>(t.x)) + ":" + t.text);
    }
    // Each of the two word rows gives a number and a word; the empty middle row prints nothing,
    // yet the third row keeps its number 3.
    ASSERT_EQ(body.size(), 4u);
    EXPECT_EQ(body[0], "800:   1 ");
    EXPECT_EQ(body[2], "800:   3 ");

    request.answers = true;
    // Resetting the override leaves line numbering to the stored choice, which make left off.
    request.numberLines.reset();
    request.doubleSpace = true;
    ASSERT_EQ(tool.print(request, context), kDone) << err.str();
    // This print replaced the texts of the earlier print.
    ASSERT_EQ(printed.size(), 5u);
    // The entries of the first and second rows are 440 apart, two steps of 220.
    EXPECT_EQ(printed[3].y - printed[1].y, 2 * 220) << "double spaced 11-point rows";
    EXPECT_EQ(printed[0].text, "pets - Answer sheet");
    EXPECT_EQ(printed[1].x, 2000) << "no numbers: the stored choice is off";
    EXPECT_EQ(printed[2].text, "cat");
}

TEST_F(WordScramblerCommandTest, PrintReportsAPdfThatCannotBeWritten)
{
    ASSERT_EQ(make({{"cat", ""}}, {}, "one.vns"), kDone);
    // openPdf now returns null, so print fails with kFileError and names the PDF path.
    pdfAvailable = false;
    PrintRequest request;
    request.path = path("one.vns");
    request.pdfPath = path("one.pdf");
    EXPECT_EQ(tool.print(request, context), kFileError);
    EXPECT_NE(err.str().find("one.pdf"), std::string::npos);
}

}  // namespace
}  // namespace vantrel::cli
