/*
 * Tests how a TextScramblerDocument writes itself to file bytes and reads them back: the exact
 * saved layout, a round trip through openBytes, hand-written data files, sibling files whose text
 * is taken alone, bad or missing files, and saving to disk. Every test shares one fixture whose
 * document is bound to an AppSettings, so fonts, headings, case mode and the document's name and
 * folder are read from, and written to, that settings object. A test sets settings and calls
 * makePuzzle before it reads or writes, so the file carries the state it checks.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "core/file_io.h"
#include "support/file_lines.h"
#include "support/temp_folder.h"
#include "textscrambler/textscrambler_document.h"

namespace vantrel {
namespace {

// Ends in a slash, so it also equals the folder a file opened from here is recorded in, as the
// sibling test checks.
const std::string kData = std::string(VANTREL_TEST_DATA) + "/textscrambler/";

// settings must stay declared before document, because members are built in declaration order and
// document is handed settings when it is built.
class FileTest : public ::testing::Test {
protected:
    // Every test starts from this one sentence with no puzzle made.
    void SetUp() override { document.setUp("The cat sat on the mat"); }

    AppSettings settings;
    TextScramblerDocument document{settings};
    // A fixed seed makes each test's makePuzzle draw the same scramble on every run.
    SeededRandom random{3};
    TempFolder folder{"vantrel-txs-file-"};
};

// Every line ends in CRLF: the text and headings are quoted and numbers are written with a space
// on each side; with no puzzle no scrambled text is written.
TEST_F(FileTest, WithoutAPuzzleTheFileHasFourteenLines)
{
    settings.worksheetHeading = "Sheet";
    const std::string bytes = document.fileBytes();
    EXPECT_EQ(lineBreaks(bytes), 14u);
    EXPECT_EQ(bytes, "\"The cat sat on the mat\"\r\n"
                     "Times New Roman\r\n 12 \r\n-1 \r\n 0 \r\n"
                     "Times New Roman\r\n 12 \r\n 0 \r\n 0 \r\n"
                     " 0 \r\n\"Sheet\"\r\n\"\"\r\n 2 \r\n 0 \r\n");
}

// A comma inside the quoted answer heading has to survive the read, and the reopened document must
// write back the very same bytes.
TEST_F(FileTest, WithAPuzzleTheFileHasSeventeenLinesAndReadsBackWhole)
{
    document.setScrambleStyle(ScrambleStyle::ScrambleLetters);
    settings.caseMode = 2;
    settings.answerHeading = "Key, part 1";
    ASSERT_TRUE(document.makePuzzle(random).ok);
    document.setDoubleSpace(true);
    const std::string bytes = document.fileBytes();
    EXPECT_EQ(lineBreaks(bytes), 17u);
    // The tail of the file: the puzzle lines follow the quoted heading, and the scrambled text
    // opens in quotes after them.
    EXPECT_NE(bytes.find("\r\n-1 \r\n\"\"\r\n\"Key, part 1\"\r\n 1 \r\n 2 \r\n\""), std::string::npos);

    AppSettings otherSettings;
    TextScramblerDocument other(otherSettings);
    // The reader starts from an empty document, so every value it checks after reading came from
    // the bytes.
    other.setUp("");
    const FileResult read = other.openBytes("/work/story.txs", bytes);
    ASSERT_TRUE(read.ok()) << read.message;
    EXPECT_EQ(other.text(), document.text());
    EXPECT_EQ(other.scrambledText(), document.scrambledText());
    EXPECT_EQ(other.scrambleStyle(), ScrambleStyle::ScrambleLetters);
    EXPECT_EQ(otherSettings.caseMode, 2);
    EXPECT_EQ(otherSettings.answerHeading, "Key, part 1");
    EXPECT_TRUE(other.puzzleExists());
    EXPECT_FALSE(other.numberLines());
    EXPECT_TRUE(other.doubleSpace());
    // The name is the path's stem without its extension, and the folder keeps its trailing slash.
    EXPECT_EQ(otherSettings.documentName, "story");
    EXPECT_EQ(otherSettings.currentFolder, "/work/");
    EXPECT_EQ(other.fileBytes(), bytes);
}

TEST_F(FileTest, HandWrittenFileWithPuzzleOpensAsSaved)
{
    // Set beforehand so the test shows that opening a file clears it.
    settings.modified = true;
    const FileResult read = document.open(kData + "puzzle.txs");
    ASSERT_TRUE(read.ok()) << read.message;
    EXPECT_EQ(document.text(), "The cat sat.\r\nOn the mat");
    EXPECT_EQ(settings.puzzleFont, (FontSpec{"Arial", 14, true, false}));
    EXPECT_EQ(settings.headingFont, (FontSpec{"Courier New", 10, false, true}));
    EXPECT_EQ(settings.worksheetHeading, "Put the words in order");
    EXPECT_EQ(settings.answerHeading, "Answers");
    EXPECT_EQ(document.scrambleStyle(), ScrambleStyle::ScrambleWords);
    EXPECT_EQ(settings.caseMode, 1);
    EXPECT_TRUE(document.puzzleExists());
    EXPECT_EQ(document.scrambledText(), "sat The cat.\r\nthe mat On.");
    EXPECT_TRUE(document.hasLineBreaks());
    EXPECT_TRUE(document.numberLines());
    EXPECT_TRUE(document.doubleSpace());
    EXPECT_EQ(settings.documentName, "puzzle");
    EXPECT_FALSE(settings.modified);
    // A freshly opened file matches its saved state and already holds an undo point.
    EXPECT_FALSE(document.compareWithSaved());
    EXPECT_TRUE(document.hasUndoPoint());
}

struct SiblingCase {
    const char* name;
    const char* file;
    std::string text;
};

class SiblingFileTest : public FileTest, public ::testing::WithParamInterface<SiblingCase> {};

// A puzzle and non-default settings are set up first, so the checks show what a sibling file
// resets (style, case mode, headings, puzzle, name) and what it leaves alone (the puzzle font).
TEST_P(SiblingFileTest, TakesOnlyTheTextAsItStands)
{
    const SiblingCase& c = GetParam();
    settings.caseMode = 2;
    document.setScrambleStyle(ScrambleStyle::ScrambleSentences);
    settings.documentName = "before";
    settings.puzzleFont = {"Verdana", 16, false, false};
    ASSERT_TRUE(document.makePuzzle(random).ok);

    const FileResult read = document.open(kData + c.file);
    ASSERT_TRUE(read.ok()) << read.message;
    EXPECT_EQ(read.layout, FileLayout::Sibling);
    EXPECT_EQ(document.text(), c.text);
    EXPECT_EQ(document.scrambleStyle(), ScrambleStyle::ScrambleWords);
    EXPECT_EQ(settings.caseMode, 0);
    EXPECT_FALSE(document.puzzleExists());
    EXPECT_TRUE(settings.worksheetHeading.empty());
    EXPECT_TRUE(settings.answerHeading.empty());
    EXPECT_EQ(settings.puzzleFont, (FontSpec{"Verdana", 16, false, false}));
    // An emptied name leaves the document untitled, so it is not saved over the sibling file.
    EXPECT_TRUE(settings.documentName.empty());
    EXPECT_EQ(settings.currentFolder, kData);
}

// The lambda gives each row's name as the test's suffix.
INSTANTIATE_TEST_SUITE_P(Rows, SiblingFileTest,
                         ::testing::Values(SiblingCase{"TextMaze", "story.txm", "Café * au lait\r\nis hot"},
                                           SiblingCase{"CodeBreaker", "story.txc", "Secret, plan! Go"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadFileCase {
    const char* name;
    const char* file;
    // The text the document holds after the failed read: what was read before the failure, or
    // empty.
    std::string textKept;
};

class BadFileTest : public FileTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadFileTest, FailsWithErrorKeepsWhatWasReadAndHoldsNoPuzzle)
{
    const BadFileCase& c = GetParam();
    // A puzzle made before opening shows that a failed read drops it.
    ASSERT_TRUE(document.makePuzzle(random).ok);
    settings.documentName = "mine";
    const FileResult read = document.open(kData + c.file);
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.message, "Error!");
    EXPECT_EQ(document.text(), c.textKept);
    EXPECT_FALSE(document.puzzleExists());
    // Untitled, so that Save asks for a name instead of overwriting the file.
    EXPECT_TRUE(settings.documentName.empty());
    // Saving it writes no scramble.
    AppSettings otherSettings;
    TextScramblerDocument other(otherSettings);
    ASSERT_TRUE(other.openBytes("again.txs", document.fileBytes()).ok());
    EXPECT_FALSE(other.puzzleExists());
    EXPECT_EQ(other.text(), c.textKept);
}

INSTANTIATE_TEST_SUITE_P(Rows, BadFileTest,
                         ::testing::Values(BadFileCase{"StyleOutOfRange", "bad_style.txs", "Red green * blue"},
                                           BadFileCase{"CaseOutOfRange", "bad_case.txs", "Red green * blue"},
                                           BadFileCase{"FontSizeZero", "zero_font_size.txs", "Red"},
                                           BadFileCase{"TextForNumber", "text_for_number.txs", "Red green * blue"},
                                           BadFileCase{"BreaksOffBeforeScramble", "truncated.txs", "Half read"},
                                           BadFileCase{"EmptySibling", "empty.txc", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The values read before the file breaks off stay in settings, even though the read fails.
TEST_F(FileTest, TruncatedFileKeepsTheValuesBeforeTheBreak)
{
    const FileResult read = document.open(kData + "truncated.txs");
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(settings.worksheetHeading, "Sheet");
    EXPECT_EQ(settings.answerHeading, "Key");
    EXPECT_EQ(document.scrambleStyle(), ScrambleStyle::ScrambleSentences);
    EXPECT_EQ(settings.caseMode, 2);
    EXPECT_FALSE(document.puzzleExists());
}

// A missing file is told apart from a bad one by its message, and the document, its puzzle and its
// name stay as they were.
TEST_F(FileTest, MissingFileReportsAndChangesNothing)
{
    ASSERT_TRUE(document.makePuzzle(random).ok);
    settings.documentName = "mine";
    const std::string scrambled = document.scrambledText();
    const FileResult read = document.open(kData + "no_such_file.txs");
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.message, "File not found!");
    EXPECT_EQ(document.text(), "The cat sat on the mat");
    EXPECT_TRUE(document.puzzleExists());
    EXPECT_EQ(document.scrambledText(), scrambled);
    EXPECT_EQ(settings.documentName, "mine");
}

// The line-numbering choice set before opening stays, since this file holds no puzzle to bring its
// own print choices.
TEST_F(FileTest, FileWithoutPuzzleKeepsThePrintChoices)
{
    document.setNumberLines(true);
    const FileResult read = document.open(kData + "no_puzzle.txs");
    ASSERT_TRUE(read.ok()) << read.message;
    EXPECT_EQ(document.text(), "Red green * blue");
    EXPECT_FALSE(document.puzzleExists());
    EXPECT_TRUE(document.numberLines());
    EXPECT_EQ(settings.documentName, "no_puzzle");
}

// Saving names the document after the file's stem, clears modified, and writes exactly the bytes
// fileBytes gives.
TEST_F(FileTest, SaveNamesTheDocumentAndRecordsItsState)
{
    ASSERT_TRUE(document.makePuzzle(random).ok);
    const auto path = (folder.path() / "my.txs").string();
    const FileResult saved = document.saveTo(path);
    ASSERT_TRUE(saved.ok()) << saved.message;
    EXPECT_EQ(settings.documentName, "my");
    EXPECT_FALSE(settings.modified);
    EXPECT_FALSE(document.compareWithSaved());
    EXPECT_EQ(readWholeFile(path).bytes, document.fileBytes());
}

// The path's folder does not exist, so the write fails: modified stays set, saveCancelled is
// raised and the document is not named after the path.
TEST_F(FileTest, FailedSaveKeepsModifiedAndCancelsTheAction)
{
    ASSERT_TRUE(document.makePuzzle(random).ok);
    const auto path = (folder.path() / "missing_folder" / "my.txs").string();
    const FileResult saved = document.saveTo(path);
    EXPECT_FALSE(saved.ok());
    EXPECT_EQ(saved.message, "Path not found!");
    EXPECT_TRUE(settings.modified);
    EXPECT_TRUE(settings.saveCancelled);
    EXPECT_TRUE(settings.documentName.empty());
}

}  // namespace
}  // namespace vantrel
