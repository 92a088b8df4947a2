/*
 * Checks that a word scrambler document writes its word list and display settings as a .vns file
 * and reads them back. It also checks that the document falls back to an older layout, takes only
 * the words (and for the wordsearch file its case) from sibling wordsearch and crossword files,
 * refuses damaged files, and saves and opens through real files. The fixture builds a scrambled
 * list whose settings all differ from their defaults. reopened and reopenInto open the bytes into
 * a second document tied to a separate AppSettings, so what the file restored can be checked apart
 * from the writer's own settings. The open and save tests work in a temporary folder that is
 * removed after each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/document_file.h"
#include "core/file_io.h"
#include "core/record_writer.h"
#include "wordscrambler/wordscrambler_document.h"
#include "support/temp_folder.h"

namespace vantrel {
namespace {

// Folder of fixture files, built from the VANTREL_TEST_DATA macro.
const std::string kData = std::string(VANTREL_TEST_DATA) + "/wordscrambler/";

// Counts CRLF pairs only, so a last line without CRLF is not counted: "a\r\nb" gives 1,
// "a\r\nb\r\n" gives 2.
int lineCount(const std::string& bytes)
{
    int n = 0;
    // Each new search starts at p + 2, just past the pair that was found, so no pair is counted
    // twice.
    for (std::size_t p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", p + 2))
        ++n;
    return n;
}

// A scrambled list with every stored value away from its default.
class ScramblerFileTest : public testing::Test {
protected:
    // The words hold a hyphen, a full stop with a space, and a comma, so quoting is exercised; the
    // fixed seed 9 makes the scramble repeatable.
    ScramblerFileTest()
    {
        document.setUp();
        document.editWord(0, "top-secret");
        document.editWord(1, "St. Ives");
        document.editWord(24, "a, b");
        SeededRandom random(9);
        document.scrambleAllWords(random);
        settings.answerHeading = "Answers";
        settings.worksheetHeading = "Unscramble";
        settings.puzzleFont = {"Arial", 15, false, true};
        settings.headingFont = {"Courier New", 9, true, false};
        // caseMode 2 reads back as WordCase::UpperCase in the first test.
        settings.caseMode = 2;
        // The two choices come back as numberLines and doubleSpace.
        document.setPrintChoices(true, true);
    }

    WordScramblerDocument reopened(const std::string& bytes, const std::string& path = "list.vns")
    {
        // Reopens into `other`, so each restored setting can only have come from the file.
        return reopenInto(other, bytes, path);
    }

    // setUp runs before openBytes, so the document starts from its set-up state; the result goes
    // into `last` because the document itself is returned.
    WordScramblerDocument reopenInto(AppSettings& into, const std::string& bytes, const std::string& path)
    {
        WordScramblerDocument d(into);
        d.setUp();
        last = d.openBytes(path, bytes);
        return d;
    }

    // settings is declared before document, so it is constructed before document is built from it.
    AppSettings settings;
    WordScramblerDocument document{settings};
    AppSettings other;
    // FileResult of the most recent reopen, read by the tests after each call.
    FileResult last;
};

TEST_F(ScramblerFileTest, WritesSixtyEightLinesAndReadsEverythingBack)
{
    const std::string bytes = document.fileBytes();
    EXPECT_EQ(lineCount(bytes), 68);
    // The 14 bytes are the 12-character quoted word "top-secret" plus its CRLF, so the file starts
    // with the first word.
    EXPECT_EQ(bytes.substr(0, 14), "\"top-secret\"\r\n");

    WordScramblerDocument back = reopened(bytes);
    ASSERT_TRUE(last.ok()) << last.message;
    EXPECT_EQ(back.rows(), document.rows());
    EXPECT_EQ(other.answerHeading, "Answers");
    EXPECT_EQ(other.worksheetHeading, "Unscramble");
    EXPECT_EQ(other.puzzleFont, settings.puzzleFont);
    EXPECT_EQ(other.headingFont, settings.headingFont);
    EXPECT_EQ(back.wordCase(), WordCase::UpperCase);
    EXPECT_TRUE(back.numberLines());
    EXPECT_TRUE(back.doubleSpace());
    EXPECT_TRUE(back.puzzleExists());
}

TEST_F(ScramblerFileTest, HeadingWithLineBreaksStaysWhole)
{
    // The two CRLF pairs inside the heading each add a counted line, so 68 becomes 70, and
    // reopening must still return the heading as one value.
    settings.worksheetHeading = "Name:\r\nUnscramble the words.\r\n";
    const std::string bytes = document.fileBytes();
    EXPECT_EQ(lineCount(bytes), 70);
    reopened(bytes);
    ASSERT_TRUE(last.ok());
    EXPECT_EQ(other.worksheetHeading, settings.worksheetHeading);
}

TEST_F(ScramblerFileTest, OlderLayoutFallsBackAndJoinsTheHeadingLines)
{
    const FileBytes file = readWholeFile(kData + "older.vns");
    ASSERT_TRUE(file.ok());
    // Settings changed after setUp but before opening: those the older file leaves alone keep
    // these values, so caseMode 1 comes back as LowerCase and the font sizes stay 13 and 17.
    other.caseMode = 0;
    WordScramblerDocument back(other);
    back.setUp();
    back.setPrintChoices(true, false);
    other.caseMode = 1;
    other.puzzleFont.size = 13;
    other.headingFont.size = 17;
    last = back.openBytes("older.vns", file.bytes);

    ASSERT_TRUE(last.ok()) << last.message;
    EXPECT_EQ(last.layout, FileLayout::OlderOwn);
    EXPECT_EQ(back.row(0), (ScramblerRow{"cat", "tac"}));
    EXPECT_EQ(back.row(1), (ScramblerRow{"dog", "odg"}));
    EXPECT_EQ(back.row(19), (ScramblerRow{"zebra", "bezar"}));
    // The older file holds 20 pairs, so every later row stays empty.
    for (int r = 20; r < kScramblerRowCount; ++r)
        EXPECT_EQ(back.row(r), ScramblerRow{}) << r;
    // The older layout's separate heading lines come back joined, each ending in CRLF.
    EXPECT_EQ(other.worksheetHeading, "Find the words\r\nWrite each one on the line\r\n");
    EXPECT_EQ(other.answerHeading, "Answers");
    EXPECT_EQ(other.puzzleFont, (FontSpec{"Arial", 13, false, true}));
    EXPECT_EQ(other.headingFont, (FontSpec{"Courier New", 17, true, false}));
    EXPECT_EQ(back.wordCase(), WordCase::LowerCase);
    EXPECT_TRUE(back.numberLines());
    EXPECT_TRUE(back.puzzleExists());
}

// Values missing at the end of the file keep what `other` held: caseMode 1 gives LowerCase, puzzle
// size 10 stays, and doubleSpace stays true from setPrintChoices(false, true).
TEST_F(ScramblerFileTest, MissingEndValuesKeepWhatTheyHad)
{
    std::string bytes = document.fileBytes();
    // Cut after the heading font italic (line 62).
    std::size_t cut = 0;
    for (int i = 0; i < 62; ++i)
        cut = bytes.find("\r\n", cut) + 2;
    other.caseMode = 1;
    WordScramblerDocument back(other);
    back.setPrintChoices(false, true);
    other.puzzleFont.size = 10;
    last = back.openBytes("list.vns", bytes.substr(0, cut));
    ASSERT_TRUE(last.ok()) << last.message;
    EXPECT_EQ(back.rows(), document.rows());
    EXPECT_EQ(back.wordCase(), WordCase::LowerCase);
    EXPECT_EQ(other.puzzleFont.size, 10);
    EXPECT_TRUE(back.doubleSpace());
    EXPECT_TRUE(other.worksheetHeading.empty());
}

// Display values a file cannot mean are taken as not given; the list is read.
struct BadValueCase {
    const char* name;
    int line;  // 1-based line of the .vns file to replace
    const char* text;
};

// Adds the case parameter to the scrambled-list fixture.
class ScramblerFileBadValue : public ScramblerFileTest, public testing::WithParamInterface<BadValueCase> {};

TEST_P(ScramblerFileBadValue, LeavesTheValueAsItWas)
{
    std::string bytes = document.fileBytes();
    std::size_t start = 0;
    for (int i = 1; i < GetParam().line; ++i)
        start = bytes.find("\r\n", start) + 2;
    const std::size_t end = bytes.find("\r\n", start);
    bytes.replace(start, end - start, GetParam().text);

    // Copy taken before opening, so the rejected heading font size can be compared with what
    // `other` started with.
    const AppSettings before = other;
    WordScramblerDocument back = reopened(bytes);
    ASSERT_TRUE(last.ok()) << last.message;
    EXPECT_EQ(back.rows(), document.rows());
    // The replaced line keeps the fresh AppSettings value (AsTyped, "Times New Roman", 11, or the
    // copied heading size); every other line gives the fixture's value.
    EXPECT_EQ(back.wordCase(), GetParam().line == 63 ? WordCase::AsTyped : WordCase::UpperCase);
    EXPECT_EQ(other.puzzleFont.name, GetParam().line == 57 ? "Times New Roman" : "Arial");
    EXPECT_EQ(other.puzzleFont.size, GetParam().line == 64 ? 11 : 15);
    EXPECT_EQ(other.headingFont.size, GetParam().line == 65 ? before.headingFont.size : 9);
    EXPECT_EQ(other.worksheetHeading, "Unscramble");
}

// Case values 7, -1 and text, a puzzle font size of 0, a heading size of 30000 and an empty font
// name are each rejected on their own.
INSTANTIATE_TEST_SUITE_P(
    Values, ScramblerFileBadValue,
    testing::Values(BadValueCase{"WordCaseSeven", 63, " 7 "}, BadValueCase{"WordCaseNegative", 63, "-1 "},
                    BadValueCase{"WordCaseText", 63, "upper"}, BadValueCase{"PuzzleFontSizeZero", 64, " 0 "},
                    BadValueCase{"HeadingFontSizeHuge", 65, " 30000 "}, BadValueCase{"EmptyFontName", 57, ""}),
    [](const testing::TestParamInfo<BadValueCase>& info) { return info.param.name; });

struct DamagedCase {
    const char* name;
    // Whole file content handed to openBytes.
    std::string bytes;
};

class ScramblerFileDamaged : public testing::TestWithParam<DamagedCase> {};

// Neither layout reads: the message, and no puzzle is left to show or print,
// whatever words were read before the failure.
TEST_P(ScramblerFileDamaged, CannotReadFileAndNoPuzzle)
{
    AppSettings settings;
    WordScramblerDocument document(settings);
    document.setUp();
    const FileResult result = document.openBytes("bad.vns", GetParam().bytes);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.message, "Cannot read file.");
    EXPECT_FALSE(document.puzzleExists());
    // Even pairs read before the failure leave no scrambled form behind.
    for (const ScramblerRow& r : document.rows())
        EXPECT_TRUE(r.scrambled.empty());
}

// Each pair is a word line then a scrambled line, both quoted: pairs(2) gives four lines.
std::string pairs(int count, const std::string& word = "\"cat\"", const std::string& scrambled = "\"act\"")
{
    std::string s;
    for (int i = 0; i < count; ++i)
        s += word + "\r\n" + scrambled + "\r\n";
    return s;
}

// The list ends after 12 pairs, text stands where a bold flag belongs, a quote is left open, a
// word holds a tab, or a word has 300 letters.
INSTANTIATE_TEST_SUITE_P(
    Files, ScramblerFileDamaged,
    testing::Values(DamagedCase{"Empty", ""}, DamagedCase{"EndsInThePairs", pairs(12)},
                    DamagedCase{"TextWhereBoldBelongs", pairs(25) + "\r\n\r\n\r\n\r\n\r\n\"A\"\r\nArial\r\nbold\r\n"},
                    DamagedCase{"UnclosedQuote", pairs(3) + "\"cat\r\nact\r\n" + pairs(25)},
                    DamagedCase{"WordWithControlCharacter", pairs(25, "\"c\ta\"") + std::string(5, '\n')},
                    DamagedCase{"WordTooLong", pairs(25, "\"" + std::string(300, 'a') + "\"") + "\r\n"}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return info.param.name; });

// A wordsearch file gives its words unscrambled and its case; headings and fonts keep the fresh
// AppSettings values.
TEST(ScramblerSiblingFiles, WordsearchFileGivesItsWordsAndItsCase)
{
    const FileBytes file = readWholeFile(kData + "fruit.vnw");
    ASSERT_TRUE(file.ok());
    AppSettings settings;
    WordScramblerDocument document(settings);
    document.setUp();
    const FileResult result = document.openBytes("fruit.vnw", file.bytes);
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.layout, FileLayout::Sibling);
    EXPECT_EQ(document.row(0), (ScramblerRow{"apple", ""}));
    EXPECT_EQ(document.row(1), (ScramblerRow{"pear", ""}));
    EXPECT_EQ(document.row(2), ScramblerRow{});
    EXPECT_EQ(document.wordCase(), WordCase::UpperCase);
    EXPECT_FALSE(document.puzzleExists()) << "the words arrive unscrambled";
    EXPECT_TRUE(settings.worksheetHeading.empty()) << "only words and case are taken";
    EXPECT_TRUE(settings.answerHeading.empty());
    EXPECT_EQ(settings.puzzleFont, (FontSpec{"Times New Roman", 11, true, false}));

    SeededRandom random(1);
    document.scrambleAllWords(random);
    EXPECT_TRUE(document.puzzleExists());
    const std::string label = document.label(0);
    // With UpperCase from the file, the scrambled label holds no small ASCII letter.
    EXPECT_EQ(label.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << label;
}

TEST(ScramblerSiblingFiles, CrosswordFileGivesItsWordsOnly)
{
    const FileBytes file = readWholeFile(kData + "sky.vnx");
    ASSERT_TRUE(file.ok());
    AppSettings settings;
    WordScramblerDocument document(settings);
    document.setUp();
    // caseMode set before opening survives as LowerCase, so the crossword file gives no case.
    settings.caseMode = 1;
    const FileResult result = document.openBytes("sky.vnx", file.bytes);
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(document.row(0).word, "sun");
    EXPECT_EQ(document.row(1).word, "moon");
    EXPECT_EQ(document.row(2).word, "star");
    EXPECT_EQ(document.row(3).word, "");
    EXPECT_EQ(document.wordCase(), WordCase::LowerCase);
    EXPECT_TRUE(settings.worksheetHeading.empty());
}

TEST(ScramblerSiblingFiles, DamagedSiblingIsNotReadAsAnOlderWordScramblerFile)
{
    // A crossword file cut short: read as an older Word Scrambler file its
    // numbers would become words.
    const FileBytes file = readWholeFile(kData + "sky.vnx");
    ASSERT_TRUE(file.ok());
    AppSettings settings;
    WordScramblerDocument document(settings);
    document.setUp();
    // Cut to its first 400 bytes, the file fails part way through its words.
    const FileResult result = document.openBytes("sky.vnx", file.bytes.substr(0, 400));
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.message, "Cannot read file.");
    EXPECT_EQ(document.row(0).word, "sun") << "what was read before the failure stays";
    for (int r = 3; r < kScramblerRowCount; ++r)
        EXPECT_EQ(document.row(r), ScramblerRow{}) << r;
}

// SetUp runs after the fixture constructor, so each test gets the scrambled list and a new
// temporary folder.
class ScramblerOpenSave : public ScramblerFileTest {
protected:
    void SetUp() override { folder = makeTempFolder("vantrel_ws_"); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(ScramblerOpenSave, SaveAsThenOpenNamesTheDocument)
{
    const FileResult saved =
        document.saveTo(takeSaveAsTarget(settings, (folder / "my.list.txt").string(), kScramblerExtension));
    ASSERT_TRUE(saved.ok()) << saved.message;
    EXPECT_EQ(settings.documentName, "my");
    EXPECT_EQ(settings.documentPath, (folder / "my.vns").string());
    EXPECT_FALSE(settings.modified);
    // After a successful save the document matches what was saved and modified is cleared.
    EXPECT_FALSE(document.compareWithSaved());

    WordScramblerDocument back(other);
    back.setUp();
    back.beginOpen();
    const FileResult opened = back.open((folder / "my.vns").string());
    ASSERT_TRUE(opened.ok()) << opened.message;
    EXPECT_EQ(other.documentName, "my");
    // The opened file's folder becomes the current folder, with a trailing slash.
    EXPECT_EQ(other.currentFolder, folder.string() + "/");
    EXPECT_EQ(back.rows(), document.rows());
    // A freshly opened document has nothing to undo.
    EXPECT_FALSE(back.undoAvailable());
    EXPECT_FALSE(back.compareWithSaved());
}

TEST_F(ScramblerOpenSave, SiblingAndFailedOpensLeaveTheDocumentUntitled)
{
    std::filesystem::copy_file(kData + "sky.vnx", folder / "sky.vnx");
    {
        std::ofstream bad(folder / "bad.vns", std::ios::binary);
        // A single word line: too short for either layout.
        bad << "\"cat\"\r\n";
    }
    for (const char* name : {"sky.vnx", "bad.vns"}) {
        other.documentName = "before";
        WordScramblerDocument back(other);
        back.open((folder / name).string());
        // Neither a sibling file nor a failed open gives a document name or a save path.
        EXPECT_EQ(other.documentName, "") << name;
        EXPECT_FALSE(savePath(other, kScramblerExtension).has_value()) << name;
    }
    // The damaged file is still as it was.
    EXPECT_EQ(readWholeFile((folder / "bad.vns").string()).bytes, "\"cat\"\r\n");
}

TEST_F(ScramblerOpenSave, MissingFileReportsNotFound)
{
    WordScramblerDocument back(other);
    const FileResult result = back.open((folder / "none.vns").string());
    EXPECT_FALSE(result.ok());
    // A file that is not there gives "File not found!" rather than the read error.
    EXPECT_EQ(result.message, "File not found!");
    EXPECT_FALSE(back.puzzleExists());
}

TEST_F(ScramblerOpenSave, FailedWriteKeepsModifiedAndTheOldFile)
{
    settings.modified = true;
    // The folders in the path do not exist, so the write fails.
    const FileResult result = document.saveTo((folder / "no" / "such" / "x.vns").string());
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.message.empty());
    EXPECT_TRUE(settings.modified);
    // A failed save leaves the document marked modified and marks the save as cancelled.
    EXPECT_TRUE(settings.saveCancelled);
}

}  // namespace
}  // namespace vantrel
