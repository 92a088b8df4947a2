/*
 * Tests the .txc file written by writeCodeFile and read back by CodeBreakerDocument::open: value
 * counts with and without a puzzle, a full save and open round trip, hand-written fixtures, and
 * text-only files from the sibling tools. Damaged files are made by splitting the good
 * greeting.txc fixture into lines, editing lines by index, and writing the result into a
 * TempFolder. Each damaged file must fail with "Error!" and leave no puzzle and an untitled
 * document. Values read before the failure stay in the document, while a key is taken only whole.
 * Missing files and failed saves are checked for their messages and for the modified and saved
 * state they leave.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "codebreaker/codebreaker_document.h"
#include "codebreaker/codebreaker_file.h"
#include "core/field_reader.h"
#include "core/file_io.h"
#include "support/file_lines.h"
#include "support/temp_folder.h"

namespace vantrel {
namespace {

// Ends with a slash because open stores the opened file's folder in that form, and a test compares
// app.currentFolder with it.
const std::string kData = std::string(VANTREL_TEST_DATA) + "/codebreaker/";

// Counts the file's values by reading each one as a string until the reader reaches the end, so
// numbers and quoted texts each count once.
int countValues(const std::string& bytes)
{
    FieldReader r(bytes);
    int n = 0;
    while (!r.atEnd()) {
        r.readString();
        ++n;
    }
    return n;
}

// Shared fixture: one document over its own AppSettings, seed 11 for repeatable keys, and a
// temporary folder for saved and damaged files.
class CodeFileTest : public testing::Test {
protected:
    AppSettings app;
    CodeBreakerDocument doc{app};
    SeededRandom random{11};
    TempFolder folder{"vantrel-codebreaker-"};
};

TEST_F(CodeFileTest, WithoutAPuzzleTheFileHoldsThirteenValues)
{
    doc.setUp("Two\r\nlines, with a comma");
    const std::string bytes = writeCodeFile(doc);
    // 13 = text 1 + puzzle font 4 + heading font 4 + puzzleExists 1 + two headings 2 + caseMode 1.
    EXPECT_EQ(countValues(bytes), 13);
    // The text is written as one quoted value, so its embedded \r\n and comma stay inside the
    // quotes; the \r\n after the closing quote ends the value.
    EXPECT_EQ(bytes.substr(0, 30), "\"Two\r\nlines, with a comma\"\r\nTi");
}

TEST_F(CodeFileTest, WithAPuzzleTheFileHoldsSeventyOneValues)
{
    doc.setUp("Two\r\nlines");
    ASSERT_TRUE(doc.makePuzzle(random));
    // 71 = the 13 above + coded text 1 + 26 key entries and 26 reveal flags + codeWhat, moveBy,
    // numberLines, doubleSpace and yIsVowel.
    EXPECT_EQ(countValues(writeCodeFile(doc)), 71);
}

TEST_F(CodeFileTest, SavedPuzzleReadsBackWhole)
{
    app.caseMode = 2;
    doc.setUp("Café, naïve\r\n\r\nZebra*");
    doc.settings() = {CodeWhat::ConsonantsOnly, 0, false};
    ASSERT_TRUE(doc.makePuzzle(random));
    doc.clickColumn(3);
    doc.clickColumn(1);  // a vowel, not coded: shown as its own letter
    doc.acceptPrintChoices(true, true);
    app.worksheetHeading = "Crack, the code";
    app.answerHeading = "Answers";
    app.puzzleFont = {"Arial", 15, false, true};
    const std::string path = folder.file("story.txc");
    // saveTo takes the document name from the file name without its extension.
    ASSERT_TRUE(doc.saveTo(path).ok());
    EXPECT_EQ(app.documentName, "story");

    AppSettings app2;
    CodeBreakerDocument doc2(app2);
    doc2.setUp("");
    const FileResult result = doc2.open(path);
    ASSERT_TRUE(result.ok()) << result.message;
    // currentState also carries the highlights, so the two clicked columns must survive the file.
    EXPECT_EQ(doc2.currentState(), doc.currentState());
    EXPECT_EQ(doc2.key(), doc.key());
    EXPECT_EQ(doc2.codedText(), doc.codedText());
    EXPECT_TRUE(doc2.hasLineBreaks());
    EXPECT_EQ(doc2.view(), CodeView::Puzzle);
    EXPECT_EQ(doc2.solutionLetter(1), 'A');
    EXPECT_EQ(app2.documentName, "story");
    EXPECT_EQ(app2.documentPath, path);
    EXPECT_FALSE(app2.modified);
}

TEST_F(CodeFileTest, HandWrittenPuzzleFileIsReadValueByValue)
{
    doc.setUp("");
    const FileResult result = doc.open(kData + "greeting.txc");
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(doc.plainText(), "Hello, World!\r\nBye*");
    EXPECT_EQ(doc.codedText(), "Svool, Dliow!\r\nYbv*");
    EXPECT_EQ(app.puzzleFont, (FontSpec{"Arial", 14, false, true}));
    EXPECT_EQ(app.headingFont, (FontSpec{"Times New Roman", 16, true, false}));
    EXPECT_EQ(app.worksheetHeading, "Decode me");
    EXPECT_EQ(app.answerHeading, "Answers");
    EXPECT_EQ(app.caseMode, 1);
    for (int i = 1; i <= kLetterCount; ++i)
        EXPECT_EQ(doc.key()[i], 27 - i);
    EXPECT_TRUE(doc.isRevealed(19));
    EXPECT_TRUE(doc.isRevealed(22));
    EXPECT_FALSE(doc.isRevealed(1));
    EXPECT_EQ(doc.settings(), (CodeSettings{CodeWhat::AllLetters, 0, false}));
    EXPECT_TRUE(doc.numberLines());
    EXPECT_FALSE(doc.doubleSpace());
    EXPECT_TRUE(doc.puzzleExists());
    EXPECT_EQ(app.documentName, "greeting");
    // open records the folder the file came from as the current folder.
    EXPECT_EQ(app.currentFolder, kData);
}

TEST_F(CodeFileTest, FileWithoutAPuzzleKeepsTheCodingSettings)
{
    doc.setUp("old");
    doc.settings() = {CodeWhat::VowelsOnly, 0, false};
    ASSERT_TRUE(doc.makePuzzle(random));
    const FileResult result = doc.open(kData + "plain.txc");
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(doc.plainText(), "Just text, no puzzle");
    EXPECT_FALSE(doc.puzzleExists());
    EXPECT_TRUE(doc.key().isEmpty());
    EXPECT_EQ(doc.view(), CodeView::Text);
    // A file without a puzzle leaves the coding settings as they were, gives an empty key, and
    // switches to the text view; the case mode and fonts still come from the file.
    EXPECT_EQ(doc.settings(), (CodeSettings{CodeWhat::VowelsOnly, 0, false}));
    EXPECT_EQ(app.caseMode, 2);
    EXPECT_EQ(app.headingFont, (FontSpec{"Arial", 20, true, true}));
    EXPECT_EQ(app.documentName, "plain");
}

// One sibling-file case; name becomes the test's name and text is the plain text the file must
// give.
struct SiblingRow {
    const char* name;
    const char* file;
    const char* text;
};

class SiblingFiles : public CodeFileTest, public testing::WithParamInterface<SiblingRow> {};

TEST_P(SiblingFiles, GiveOnlyTheirTextWithoutAsterisks)
{
    app.caseMode = 2;
    app.puzzleFont = {"Courier New", 9, false, false};
    doc.setUp("old text");
    ASSERT_TRUE(doc.makePuzzle(random));
    app.documentName = "old";
    app.worksheetHeading = "Old heading";

    // Files from the sibling tools give only their text: the case mode goes to 0, headings and
    // name are cleared, the puzzle font is left alone, and the document is not marked modified.
    const FileResult result = doc.open(kData + GetParam().file);
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.layout, FileLayout::Sibling);
    EXPECT_EQ(doc.plainText(), GetParam().text);
    EXPECT_EQ(app.caseMode, 0);
    EXPECT_FALSE(doc.puzzleExists());
    EXPECT_EQ(doc.view(), CodeView::Text);
    EXPECT_EQ(app.worksheetHeading, "");
    EXPECT_EQ(app.answerHeading, "");
    EXPECT_EQ(app.documentName, "");
    EXPECT_EQ(app.puzzleFont, (FontSpec{"Courier New", 9, false, false}));
    EXPECT_FALSE(app.modified);
}

INSTANTIATE_TEST_SUITE_P(Types, SiblingFiles,
                         testing::Values(SiblingRow{"TextMaze", "story.txm", "Once upon a time\r\nthe end"},
                                         SiblingRow{"TextScrambler", "story.txs", "Mix these words\r\nnow"}),
                         [](const testing::TestParamInfo<SiblingRow>& info) { return info.param.name; });

TEST(SiblingText, EmptyFileCannotBeRead)
{
    // A file with no values at all fails as input read past its end.
    EXPECT_EQ(readCodeSiblingText("").error, FileErrorKind::InputPastEnd);
}

// Lines of greeting.txc: 0-1 the text, 2-5 puzzle font, 6-9 heading font,
// 10 puzzleExists, 11-12 headings, 13 caseMode, 14-15 codedText, 16-67 the key
// and flags (key of letter i on line 14 + 2i), 68 codeWhat, 69 moveBy,
// 70 numberLines, 71 doubleSpace, 72 yIsVowel.
struct DamageRow {
    const char* name;
    // Edits the fixture's lines in place before they are written out.
    std::function<void(std::vector<std::string>&)> damage;
    // Whether reading got as far as the coded text before failing.
    bool codedTextRead;
    std::int16_t caseModeAfter;  // the test starts from 7, a value no file gives
};

class DamagedFiles : public CodeFileTest, public testing::WithParamInterface<DamageRow> {};

TEST_P(DamagedFiles, FailWithErrorAndNeverLeaveAPuzzle)
{
    const FileBytes good = readWholeFile(kData + "greeting.txc");
    ASSERT_TRUE(good.ok());
    std::vector<std::string> lines = splitLines(good.bytes);
    // Checks the line count so that the indices in the layout comment above hold for every damage
    // row.
    ASSERT_EQ(lines.size(), 73u);
    GetParam().damage(lines);
    const std::string path = folder.write("damaged.txc", joinLines(lines));

    app.caseMode = 7;
    doc.setUp("old");
    ASSERT_TRUE(doc.makePuzzle(random));
    const FileResult result = doc.open(path);
    EXPECT_FALSE(result.ok());
    // Every kind of damage gives the same "Error!" message.
    EXPECT_EQ(result.message, "Error!");
    EXPECT_FALSE(doc.puzzleExists());
    EXPECT_FALSE(doc.showPuzzleView());
    EXPECT_EQ(doc.view(), CodeView::Text);
    // What was read before the failure stays; the key is never half taken.
    EXPECT_EQ(doc.plainText(), "Hello, World!\r\nBye*");
    EXPECT_EQ(app.worksheetHeading, "Decode me");
    EXPECT_EQ(app.caseMode, GetParam().caseModeAfter);
    EXPECT_EQ(doc.codedText(), GetParam().codedTextRead ? "Svool, Dliow!\r\nYbv*" : "");
    // A failed read leaves either no key at all or a complete permutation, never one that is
    // partly filled in.
    EXPECT_TRUE(doc.key().isEmpty() || doc.key().isPermutation());
    // The damaged file is not taken as the document's own: Save asks for a name.
    EXPECT_EQ(app.documentName, "");
    EXPECT_FALSE(app.modified);
    // Saved now, the document holds no puzzle.
    EXPECT_EQ(countValues(writeCodeFile(doc)), 13);
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedFiles,
                         testing::Values(DamageRow{"KeyRepeatsALetter", [](auto& l) { l[18] = " 26 "; }, true, 1},
                                         DamageRow{"KeyEntryAboveTwentySix", [](auto& l) { l[20] = " 27 "; }, true, 1},
                                         DamageRow{"KeyEntryZero", [](auto& l) { l[66] = " 0 "; }, true, 1},
                                         DamageRow{"KeyHalfRead", [](auto& l) { l.resize(40); }, true, 1},
                                         DamageRow{"KeyEntryNotANumber", [](auto& l) { l[30] = "B"; }, true, 1},
                                         DamageRow{"CodeWhatThree", [](auto& l) { l[68] = " 3 "; }, true, 1},
                                         DamageRow{"MoveByTwentySix", [](auto& l) { l[69] = " 26 "; }, true, 1},
                                         DamageRow{"MoveByNegative", [](auto& l) { l[69] = "-1 "; }, true, 1},
                                         DamageRow{"TailMissing", [](auto& l) { l.resize(70); }, true, 1},
                                         DamageRow{"CaseModeFive", [](auto& l) { l[13] = " 5 "; }, false, 7},
                                         DamageRow{"CaseModeNegative", [](auto& l) { l[13] = "-1 "; }, false, 7}),
                         [](const testing::TestParamInfo<DamageRow>& info) { return info.param.name; });

TEST_F(CodeFileTest, ValuesReadBeforeAFailureStay)
{
    // A tail cut after moveBy: the key, codeWhat and moveBy were read.
    const FileBytes good = readWholeFile(kData + "greeting.txc");
    std::vector<std::string> lines = splitLines(good.bytes);
    lines[68] = " 0 ";
    lines[69] = " 4 ";
    lines.resize(70);
    doc.setUp("old");
    ASSERT_FALSE(doc.open(folder.write("cut.txc", joinLines(lines))).ok());
    EXPECT_EQ(doc.settings().moveBy, 4);
    EXPECT_TRUE(doc.key().isPermutation());
    EXPECT_TRUE(doc.isRevealed(19));
    EXPECT_FALSE(doc.puzzleExists());
}

TEST_F(CodeFileTest, FixtureFilesWithDamagedKeys)
{
    for (const char* name : {"repeated_key.txc", "half_key.txc"}) {
        doc.setUp("");
        const FileResult result = doc.open(kData + name);
        EXPECT_EQ(result.message, "Error!") << name;
        EXPECT_FALSE(doc.puzzleExists()) << name;
        EXPECT_TRUE(doc.key().isEmpty()) << name;
        // With no key taken, column 1 has no solution and gives a space.
        EXPECT_EQ(doc.solutionLetter(1), ' ') << name;
    }
}

TEST_F(CodeFileTest, FontSizeZeroIsNotAFont)
{
    const FileBytes plain = readWholeFile(kData + "plain.txc");
    std::vector<std::string> lines = splitLines(plain.bytes);
    // A zero in the font fields makes the file unreadable, and the puzzle font keeps its starting
    // values (Courier New, 12), so no part of the read font is taken.
    lines[2] = " 0 ";
    doc.setUp("");
    EXPECT_EQ(doc.open(folder.write("size.txc", joinLines(lines))).message, "Error!");
    EXPECT_EQ(app.puzzleFont.size, 12);
    EXPECT_EQ(app.puzzleFont.name, "Courier New");
}

TEST_F(CodeFileTest, MissingFileIsReportedAndLeavesAnUntitledDocument)
{
    doc.setUp("");
    const FileResult result = doc.open(folder.file("absent.txc"));
    // A missing file keeps the untitled name, so Save still asks for a file name.
    EXPECT_EQ(result.error, FileErrorKind::FileNotFound);
    EXPECT_EQ(result.message, "File not found!");
    EXPECT_FALSE(doc.puzzleExists());
    EXPECT_EQ(app.documentName, "");
}

TEST_F(CodeFileTest, FailedSaveKeepsTheDocumentModified)
{
    doc.setUp("abc");
    ASSERT_TRUE(doc.makePuzzle(random));
    // A save into a folder that does not exist fails with "Path not found!"; the document stays
    // modified, saveCancelled is set, and it still differs from its last saved state.
    const FileResult result = doc.saveTo(folder.file("no/such/folder/a.txc"));
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.message, "Path not found!");
    EXPECT_TRUE(app.modified);
    EXPECT_TRUE(app.saveCancelled);
    EXPECT_TRUE(doc.compareWithSaved());
}

}  // namespace
}  // namespace vantrel
