/*
 * Tests saving and opening wordsearch documents. A puzzle is made with a fixed seed and written
 * with fileBytes. It is then read back with openBytes or open into a fresh WordsearchDocument
 * built on its own AppSettings, and the puzzle arrays, settings and app fields are compared. Other
 * tests pin the file's line layout, the choice between Windows-1252 and UTF-8 behind a byte-order
 * mark, the older layout and files of sibling tools. Damaged bytes must fail with "Cannot read
 * file." and leave no puzzle. Save and open also set or keep the document name, folder and
 * modified flag in that AppSettings.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/field_reader.h"
#include "core/file_io.h"
#include <functional>
#include "core/record_writer.h"
#include "core/recording_surface.h"
#include "wordsearch/wordsearch_file.h"
#include "wordsearch/wordsearch_output.h"
#include "wordsearch_test_support.h"
#include "support/file_lines.h"
#include "support/temp_folder.h"

namespace vantrel {
namespace {

using test::WordsearchFixture;

// Joins the build's VANTREL_TEST_DATA folder, "/wordsearch/" and the name, so "older.vnw" becomes
// that folder's wordsearch/older.vnw.
std::string dataPath(const std::string& name)
{
    return std::string(VANTREL_TEST_DATA) + "/wordsearch/" + name;
}

// A made 8 x 8 puzzle with clues, headings and fonts of its own.
struct MadeFixture : ::testing::Test {
    // HORSE, DOG and CAT on an 8 x 8 grid, the size the line counts below depend on through their
    // 64 cell lines.
    WordsearchFixture f{{"HORSE", "DOG", "CAT"}, 8};

    // Clues go in before making so that the made puzzle carries them; the heading, fonts and clue
    // mode are set afterwards and only need to reach the saved file's tail.
    void SetUp() override
    {
        f.doc.setClue(0, "neighs");
        f.doc.setClue(1, "barks, loudly");
        // Seed 2 makes the same grid on every run, which the exact line checks below rely on.
        SeededRandom random(2);
        ASSERT_EQ(f.make(random), StepStatus::Finished);
        // The two CR LF pairs split the heading over three file lines, which is where the two
        // extra lines in the count come from.
        f.app.worksheetHeading = "Farm animals\r\nFind the words\r\nand circle them";
        f.app.answerHeading = "Answers";
        f.app.puzzleFont = FontSpec{"Arial", 14, false, true};
        f.app.headingFont = FontSpec{"Courier New", 10, true, false};
        f.app.clueMode = 2;
    }
};

TEST_F(MadeFixture, SavedPuzzleReadsBackTheSame)
{
    const std::string bytes = f.doc.fileBytes();
    // splitLines drops each CR LF, so every entry is one file line without its break.
    const auto lines = splitLines(bytes);
    // 151 + 64 + 15 lines, and two more for the heading's line breaks.
    EXPECT_EQ(lines.size(), 151u + 64u + 15u + 2u);

    AppSettings app;
    WordsearchDocument doc(app);
    // The file name travels with the bytes; the older-layout tests show that the reader also goes
    // by the name when choosing a layout.
    const auto result = doc.openBytes("farm.vnw", bytes);
    ASSERT_TRUE(result.ok()) << result.message;
    // A freshly saved file must read in the current layout, not be taken for the older one.
    EXPECT_NE(result.layout, FileLayout::OlderOwn);
    const WordsearchPuzzle& a = f.doc.puzzle();
    const WordsearchPuzzle& b = doc.puzzle();
    EXPECT_TRUE(b.puzzleExists);
    EXPECT_EQ(b.words, a.words);
    EXPECT_EQ(b.clues, a.clues);
    EXPECT_EQ(b.sortedClues, a.sortedClues);
    EXPECT_EQ(b.sortPosition, a.sortPosition);
    EXPECT_EQ(b.fitted, a.fitted);
    EXPECT_EQ(b.wordCount, a.wordCount);
    EXPECT_EQ(b.grid, a.grid);
    EXPECT_EQ(b.marks, a.marks);
    // sortedWords holds more than the 25 word slots; only those 25 are compared here.
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(b.sortedWords[static_cast<std::size_t>(i)], a.sortedWords[static_cast<std::size_t>(i)]);
    EXPECT_EQ(doc.settings(), f.doc.settings());
    // Heading, fonts, case and clue modes come back through app, the AppSettings the reading
    // document was built on, not through the document's own settings.
    EXPECT_EQ(app.caseMode, f.app.caseMode);
    EXPECT_EQ(app.clueMode, 2);
    EXPECT_EQ(app.worksheetHeading, f.app.worksheetHeading);
    EXPECT_EQ(app.answerHeading, "Answers");
    EXPECT_EQ(app.puzzleFont, f.app.puzzleFont);
    EXPECT_EQ(app.headingFont, f.app.headingFont);
}

TEST_F(MadeFixture, FirstLineAndCellLinesUseTheNumberLayout)
{
    const auto lines = splitLines(f.doc.fileBytes());
    // The first line's five numbers include the directions 1111, the size 8 and the puzzle's word
    // count 3; each word slot then starts with its word bare and its clue in double quotes.
    EXPECT_EQ(lines[0], " 1111          2             8             3             2 ");
    EXPECT_EQ(lines[1], "HORSE");
    EXPECT_EQ(lines[2], "\"neighs\"");
    EXPECT_EQ(lines[5], " 1 ");
    EXPECT_EQ(lines[6], "-1 ");
    const int code = f.doc.puzzle().grid[0];
    const int mark = f.doc.puzzle().marks[0];
    RecordWriter w;
    w.numbers({code, mark});
    // A cell line is the grid code and mark as RecordWriter writes two numbers, minus the CR LF
    // that splitLines removed, so cells share the first line's number layout.
    EXPECT_EQ(lines[151] + "\r\n", w.bytes());
    EXPECT_EQ(lines[151 + 64], "");
    // Text fields such as the answer heading are quoted, while the font name on the next line is
    // written bare.
    EXPECT_EQ(lines[151 + 69], "\"Answers\"");
    EXPECT_EQ(lines[151 + 70], "Arial");
}

// Without a puzzle the file stops after the word list at 151 lines, and the first line's fourth
// number is 0 in place of the word count; words and clues still come back.
TEST_F(MadeFixture, WithoutAPuzzleOnlyTheWordListIsWritten)
{
    f.doc.setWord(2, "COW");  // an edit drops the puzzle
    const std::string bytes = f.doc.fileBytes();
    const auto lines = splitLines(bytes);
    EXPECT_EQ(lines.size(), 151u);
    EXPECT_EQ(lines[0], " 1111          2             8             0             2 ");

    AppSettings app;
    WordsearchDocument doc(app);
    ASSERT_TRUE(doc.openBytes("farm.vnw", bytes).ok());
    EXPECT_FALSE(doc.puzzleExists());
    EXPECT_EQ(doc.word(2), "COW");
    EXPECT_EQ(doc.clue(1), "barks, loudly");
    // No heading lines are written without a puzzle, so the reader's fresh settings keep their
    // empty heading.
    EXPECT_TRUE(app.worksheetHeading.empty());
}

// One word list and what its saved file must hold for it: whether it is marked UTF-8, the first
// word's bytes, and a cell code that has to appear.
struct EncodingCase {
    const char* name;
    std::vector<std::string> words;
    std::string firstWordBytes;  // the first row's word as the file holds it
    bool marked;                 // UTF-8 behind the byte-order mark
    std::int32_t capitalCode;    // the code of the first word's first capital in the cell lines
};

class WordsearchFileEncoding : public ::testing::TestWithParam<EncodingCase> {};

// A list Windows-1252 holds is written in it, byte for byte as ever: its
// words in Windows-1252 and its cells by their Windows-1252 codes (Œ is 140,
// not its code point 338). A list that needs more is marked UTF-8 and its
// cells beyond Windows-1252 are code points.
TEST_P(WordsearchFileEncoding, CellsAndWordsInTheFilesEncoding)
{
    const EncodingCase& c = GetParam();
    WordsearchFixture f(c.words, 8);
    SeededRandom random(6);
    ASSERT_EQ(f.make(random), StepStatus::Finished);
    const std::string bytes = f.doc.fileBytes();
    // The file starts with the three UTF-8 byte-order-mark bytes exactly when the list needs more
    // than Windows-1252.
    EXPECT_EQ(bytes.starts_with("\xEF\xBB\xBF"), c.marked);
    // The mark is cut off before splitting so that line indexes match those of an unmarked file.
    const auto lines = splitLines(c.marked ? bytes.substr(3) : bytes);
    EXPECT_EQ(lines[1], c.firstWordBytes);
    bool found = false;
    for (int cell = 0; cell < 64; ++cell) {
        // On an 8 x 8 grid the cell lines start at index 151; operator>> skips the leading space
        // and reads the code, stopping before the mark.
        std::istringstream line(lines[151 + static_cast<std::size_t>(cell)]);
        std::int32_t code = 0;
        line >> code;
        EXPECT_EQ(code, f.doc.puzzle().grid[static_cast<std::size_t>(cell)]);
        // Every code in an unmarked file lies between 1 and 255, so no cell is empty or written as
        // a code point above that range.
        EXPECT_TRUE(c.marked || (code > 0 && code < 256)) << cell;
        // The first word's first capital has to appear in some cell, which takes seed 6 to fit
        // that word.
        found = found || code == c.capitalCode;
    }
    EXPECT_TRUE(found);
}

// Greek and Polish need UTF-8, and their capitals are written as the code points 0x393 and 0x17B;
// the Windows-1252 row writes its first word's first letter as a single byte.
INSTANTIATE_TEST_SUITE_P(Lists, WordsearchFileEncoding,
                         ::testing::Values(EncodingCase{"Windows1252",
                                                        {"œuvre", "café"},
                                                        "\x9C"
                                                        "uvre",
                                                        false,
                                                        140},
                                           EncodingCase{"Greek", {"γάτα", "σκύλος"}, "γάτα", true, 0x393},
                                           EncodingCase{"Polish", {"żółw", "gęś"}, "żółw", true, 0x17B}),
                         [](const auto& info) { return std::string(info.param.name); });

// A comma and two leading spaces inside words come back unchanged after saving a made puzzle, and
// "ice, cream", ten characters against five, is the first sorted word.
TEST(WordsearchFileText, WordsWithCommasSurviveASaveOfAMadePuzzle)
{
    WordsearchFixture f({"ice, cream", "  tea"});
    SeededRandom random(1);
    // The make result is not checked; the file is read back whether or not both words fitted.
    f.make(random);
    AppSettings app;
    WordsearchDocument doc(app);
    ASSERT_TRUE(doc.openBytes("x.vnw", f.doc.fileBytes()).ok());
    EXPECT_EQ(doc.word(0), "ice, cream");
    EXPECT_EQ(doc.word(1), "  tea");
    EXPECT_EQ(doc.puzzle().sortedWords[0], "ice, cream");
}

// Reads a file in the older layout: the directions come from the file, sort positions stay all
// zero, and the document name is the file name without its extension.
TEST(WordsearchOlderLayout, OpensWithDirectionsHeadingAndNoSortPositions)
{
    AppSettings app;
    // The older layout carries no puzzle font size, so the 17 set here survives the open, as the
    // FontSpec check below shows.
    app.puzzleFont.size = 17;
    WordsearchDocument doc(app);
    const auto result = doc.open(dataPath("older.vnw"));
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.layout, FileLayout::OlderOwn);
    EXPECT_EQ(doc.settings().directions, 1111);
    EXPECT_EQ(doc.settings().size, 8);
    EXPECT_TRUE(doc.puzzleExists());
    EXPECT_EQ(doc.word(0), "DOG");
    EXPECT_EQ(doc.clue(1), "neighs");
    EXPECT_EQ(doc.puzzle().sortedWords[0], "HORSE");
    EXPECT_EQ(doc.puzzle().sortPosition, (std::array<std::int16_t, 25>{}));
    EXPECT_EQ(doc.puzzle().grid[0], 'H');
    // Mark 11 on the first cell is slot 1 plus 10, the first letter of the first sorted word,
    // HORSE.
    EXPECT_EQ(doc.puzzle().marks[0], 11);
    EXPECT_EQ(app.worksheetHeading, "Animals\r\nFind the words.\r\n");
    EXPECT_EQ(app.answerHeading, "Answers");
    EXPECT_EQ(app.puzzleFont, (FontSpec{"Arial", 17, false, true}));
    EXPECT_EQ(app.headingFont.name, "Courier New");
    EXPECT_EQ(app.documentName, "older");
}

// The older first line holds a difficulty code in place of directions: codes 1, 2 and 3 become
// 101, 1111 and 11111111, while other values such as 4 and 1010 are kept as directions.
TEST(WordsearchOlderLayout, DifficultyCodesBecomeDirections)
{
    const FileBytes file = readWholeFile(dataPath("older.vnw"));
    ASSERT_TRUE(file.ok());
    auto lines = splitLines(file.bytes);
    struct Row {
        std::int32_t code;
        std::int32_t directions;
    };
    for (const Row& row : {Row{1, 101}, Row{2, 1111}, Row{3, 11111111}, Row{4, 4}, Row{1010, 1010}}) {
        RecordWriter w;
        // Only the first number changes between rows; the size 8 and the other fields stay fixed.
        w.numbers({row.code, 2, 8, 2, 1});
        // The writer ends its record with CR LF, which is cut off here because joinLines adds line
        // ends back.
        lines[0] = w.bytes().substr(0, w.bytes().size() - 2);
        AppSettings app;
        WordsearchDocument doc(app);
        ASSERT_TRUE(doc.openBytes("old.vnw", joinLines(lines)).ok());
        EXPECT_EQ(doc.settings().directions, row.directions) << row.code;
    }
}

// The older layout is the Wordsearch Maker's own: a Crossword Maker file
// that does not read in its layout is damaged, even where its bytes would
// fit the older Wordsearch layout (a file the fuzzer found).
TEST(WordsearchOlderLayout, OnlyUnderTheToolsOwnName)
{
    AppSettings app;
    WordsearchDocument doc(app);
    // The failed open must also leave the document without a puzzle.
    const auto result = doc.open(dataPath("older_layout_under_vnx.vnx"));
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.message, "Cannot read file.");
    EXPECT_FALSE(doc.puzzleExists());
}

// A Word Scrambler file is read as a bare word list: letters only, words cut to 20 characters, no
// clues, a word count of 0, no puzzle and an untitled document.
TEST(WordsearchSiblings, WordScramblerFileGivesLettersOnlyAndNoClues)
{
    AppSettings app;
    WordsearchDocument doc(app);
    const auto result = doc.open(dataPath("sibling.vns"));
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.layout, FileLayout::Sibling);
    EXPECT_EQ(doc.word(0), "icecream");
    EXPECT_EQ(doc.word(1), "caféaulait");
    EXPECT_EQ(doc.word(3), "abcdefghijklmnopqrst") << "cut to the 20 a word box holds";
    EXPECT_FALSE(doc.hasClues());
    EXPECT_EQ(doc.puzzle().wordCount, 0);
    EXPECT_FALSE(doc.puzzleExists());
    EXPECT_TRUE(app.documentName.empty()) << "a sibling's file stays untitled";
}

// A Crossword Maker file keeps a clue of any length, but its 20-letter word is cut like any other
// to the 20 a word box holds.
TEST(WordsearchSiblings, CrosswordFileKeepsItsLongClues)
{
    AppSettings app;
    WordsearchDocument doc(app);
    const auto result = doc.open(dataPath("sibling.vnx"));
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(doc.word(0), "PENGUIN");
    EXPECT_EQ(doc.clue(0), "a bird that cannot fly, but swims very well");
    EXPECT_EQ(doc.word(1), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_FALSE(doc.puzzleExists());
    EXPECT_TRUE(app.documentName.empty());

    // Made into a puzzle, the cut word fits the largest grid.
    SeededRandom random(3);
    // Making raises the size to the longest word's length, here 20, the largest grid.
    auto run = doc.startMaking(random);
    ASSERT_EQ(run->runToEnd(), StepStatus::Finished);
    EXPECT_EQ(doc.settings().size, 20);
}

// ---- Damaged files ------------------------------------------------------------

struct DamageCase {
    const char* name;
    // Edits the split lines of a good file in place; they are then joined and opened.
    std::function<void(std::vector<std::string>&)> damage;
};

class DamagedFile : public ::testing::TestWithParam<DamageCase> {};

// Line numbers below are 0-based lines of an 8 x 8 file with 3 words.
TEST_P(DamagedFile, FailsWithoutAPuzzleAndWithTheMessage)
{
    // The same words and seed as MadeFixture give the 8 x 8, three-word file that the damage cases
    // index into.
    WordsearchFixture f({"HORSE", "DOG", "CAT"}, 8);
    SeededRandom random(2);
    f.make(random);
    auto lines = splitLines(f.doc.fileBytes());
    GetParam().damage(lines);

    AppSettings app;
    WordsearchDocument doc(app);
    const auto result = doc.openBytes("bad.vnw", joinLines(lines));
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.message, "Cannot read file.");
    EXPECT_FALSE(doc.puzzleExists());
    // A failed read leaves the word count at 0 and the size inside the allowed range, even when
    // the file asked for 7 or 21.
    EXPECT_EQ(doc.puzzle().wordCount, 0);
    EXPECT_GE(doc.settings().size, kWordsearchMinSize);
    EXPECT_LE(doc.settings().size, kWordsearchMaxSize);
}

// Builds a first line from directions, size and word count, with the second and fifth numbers
// fixed at 2 and 1, and drops the writer's CR LF.
void setFirstLine(std::vector<std::string>& lines, std::int32_t directions, int size, int wordCount)
{
    RecordWriter w;
    w.numbers({directions, 2, size, wordCount, 1});
    lines[0] = w.bytes().substr(0, w.bytes().size() - 2);
}

// A first letter's mark is its slot plus 10 and slots run to 25, so 36 is out of range. 55296 is a
// surrogate and 1114112 lies past the last code point. An unmarked file holds Windows-1252 codes,
// so 8364 is rejected there.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFile,
    ::testing::Values(DamageCase{"SizeBelowEight", [](auto& l) { setFirstLine(l, 1111, 7, 3); }},
                      DamageCase{"SizeAboveTwenty", [](auto& l) { setFirstLine(l, 1111, 21, 3); }},
                      DamageCase{"WordCountAbove25", [](auto& l) { setFirstLine(l, 1111, 8, 26); }},
                      DamageCase{"SortPositionOutOfRange", [](auto& l) { l[5] = " 26 "; }},
                      DamageCase{"SurrogateCode", [](auto& l) { l[151] = " 55296        1 "; }},
                      DamageCase{"CodeBeyondUnicode", [](auto& l) { l[151] = " 1114112      1 "; }},
                      DamageCase{"EuroByItsCodePoint", [](auto& l) { l[151] = " 8364         1 "; }},
                      DamageCase{"NegativeCode", [](auto& l) { l[152] = "-65           1 "; }},
                      DamageCase{"MarkOutOfRange", [](auto& l) { l[153] = " 65           36 "; }},
                      DamageCase{"FewerCellsThanTheGrid", [](auto& l) { l.resize(151 + 40); }},
                      DamageCase{"TextWhereANumberBelongs", [](auto& l) { l[0] = "wordsearch"; }},
                      DamageCase{"EndsInTheWordList", [](auto& l) { l.resize(70); }},
                      DamageCase{"Empty", [](auto& l) { l.clear(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that stops after the line this test calls the italic line still opens, and the font sizes
// it no longer holds keep the values the app already had, 17 and 9.
TEST(WordsearchFileEnd, MissingLastThreeFieldsOpenNormally)
{
    WordsearchFixture f({"HORSE", "DOG"}, 8);
    SeededRandom random(2);
    f.make(random);
    auto lines = splitLines(f.doc.fileBytes());
    // Index 226 is 11 lines after the 64 cell lines; everything past it is cut.
    const std::size_t italicLine = 151 + 64 + 11;
    lines.resize(italicLine + 1);
    // The heading text goes at indexes 215 and 217 and reads back as "Spring" and "Find the
    // words", each followed by CR LF.
    lines[151 + 64] = "Spring";
    lines[151 + 66] = "Find the words";

    AppSettings app;
    app.puzzleFont.size = 17;
    app.headingFont.size = 9;
    WordsearchDocument doc(app);
    const auto result = doc.openBytes("short.vnw", joinLines(lines));
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_NE(result.layout, FileLayout::OlderOwn);
    EXPECT_TRUE(doc.puzzleExists());
    EXPECT_EQ(app.puzzleFont.size, 17);
    EXPECT_EQ(app.headingFont.size, 9);
    EXPECT_EQ(app.worksheetHeading, "Spring\r\nFind the words\r\n");
}

// Opening a missing file reports FileNotFound with its message, clears the puzzle the document had
// made, and leaves the document name empty.
TEST(WordsearchOpen, MissingFileIsReportedAndLeavesNoPuzzle)
{
    WordsearchFixture f({"CAT"}, 8);
    SeededRandom random(2);
    f.make(random);
    const TempFolder folder("vantrel-vnw-open-");
    const auto result = f.doc.open(folder.file("no-such-file.vnw"));
    EXPECT_EQ(result.error, FileErrorKind::FileNotFound);
    EXPECT_EQ(result.message, "File not found!");
    EXPECT_FALSE(f.doc.puzzleExists());
    EXPECT_TRUE(f.app.documentName.empty());
}

// Saving to "my.list.vnw" names the document "my", cut at the first dot; the reopened document
// records the folder with its trailing slash.
TEST(WordsearchOpen, SaveThenOpenNamesTheDocumentAndRecordsItsState)
{
    WordsearchFixture f({"CAT", "DOG"}, 8);
    SeededRandom random(2);
    f.make(random);
    const TempFolder folder("vantrel-vnw-save-");
    const std::string path = folder.file("my.list.vnw");
    const auto saved = f.doc.saveTo(path);
    ASSERT_TRUE(saved.ok()) << saved.message;
    EXPECT_EQ(f.app.documentName, "my");
    EXPECT_FALSE(f.app.modified);
    // compareWithSaved is false right after saving or opening, and true after any edit such as a
    // new clue.
    EXPECT_FALSE(f.doc.compareWithSaved());

    AppSettings app;
    WordsearchDocument doc(app);
    ASSERT_TRUE(doc.open(path).ok());
    EXPECT_EQ(app.documentName, "my");
    EXPECT_EQ(app.currentFolder, folder.slashed());
    EXPECT_TRUE(doc.puzzleExists());
    EXPECT_FALSE(doc.compareWithSaved());
    doc.setClue(0, "meows");
    EXPECT_TRUE(doc.compareWithSaved());
}

// A write into a folder that does not exist fails with the message writeErrorMessage gives for its
// error kind, sets saveCancelled, and leaves the document modified and untitled.
TEST(WordsearchSave, FailedWriteKeepsTheDocumentModified)
{
    WordsearchFixture f({"CAT"}, 8);
    SeededRandom random(2);
    f.make(random);
    ASSERT_TRUE(f.app.modified);
    const TempFolder folder("vantrel-vnw-save-");
    const auto result = f.doc.saveTo(folder.file("missing-folder/x.vnw"));
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.message, writeErrorMessage(result.error));
    EXPECT_TRUE(f.app.saveCancelled);
    EXPECT_TRUE(f.app.modified);
    EXPECT_TRUE(f.app.documentName.empty());
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// Damaged copies of a real file: whatever the reader makes of them, it stays
// inside its arrays and never leaves a puzzle it could not read whole.
TEST(WordsearchFileDamage, RandomlyDamagedFilesNeverLeaveAnUnsoundPuzzle)
{
    // Four words on a 10 x 10 grid, with a clue and a two-line heading, so that quoted text and
    // line breaks sit in the bytes being damaged.
    WordsearchFixture f({"HORSE", "DOG", "CAT", "ELEPHANT"}, 10);
    f.doc.setClue(0, "neighs");
    SeededRandom random(2);
    f.make(random);
    f.app.worksheetHeading = "Farm\r\nanimals";
    const std::string original = f.doc.fileBytes();
    // Each replacement is a byte that carries meaning in the layout or breaks a number: digits,
    // minus, comma, quote, line ends, space and a letter.
    const char replacements[] = {'9', '-', ',', '"', '\r', '\n', ' ', 'x', '0'};
    SeededRandom damage(99);
    for (int round = 0; round < 400; ++round) {
        std::string bytes = original;
        // below(4) gives 0 to 3, so each round overwrites 1 to 4 bytes.
        const int edits = 1 + damage.below(4);
        for (int e = 0; e < edits; ++e) {
            const auto at = static_cast<std::size_t>(damage.below(static_cast<int>(bytes.size())));
            bytes[at] = replacements[damage.below(static_cast<int>(sizeof replacements))];
        }
        // In about a quarter of the rounds the bytes are also cut to a random length shorter than
        // the file.
        if (damage.below(4) == 0)
            bytes.resize(static_cast<std::size_t>(damage.below(static_cast<int>(bytes.size()))));
        AppSettings app;
        WordsearchDocument doc(app);
        const auto result = doc.openBytes("damaged.vnw", bytes);
        if (!result.ok()) {
            EXPECT_EQ(result.message, "Cannot read file.");
            EXPECT_FALSE(doc.puzzleExists());
        }
        // A puzzle that did read must have its size and word count in range, and drawing it must
        // give one item per cell, 100 for size 10.
        if (doc.puzzleExists()) {
            EXPECT_GE(doc.settings().size, kWordsearchMinSize);
            EXPECT_LE(doc.settings().size, kWordsearchMaxSize);
            EXPECT_GE(doc.puzzle().wordCount, 1);
            EXPECT_LE(doc.puzzle().wordCount, kWordsearchSlots);
            // Every output of a puzzle read this way stays inside the grid.
            const FixedTextMeasure measure;
            RecordingSurface sheet;
            printWorksheet(sheet, doc, measure);
            EXPECT_EQ(drawPuzzle(doc, measure).items.size(),
                      static_cast<std::size_t>(doc.settings().size * doc.settings().size));
            EXPECT_FALSE(copyPuzzleText(doc).empty());
        }
        // Whether or not the open failed, no word is held that is longer than 20 bytes.
        for (const auto& w : doc.puzzle().words)
            EXPECT_LE(w.size(), 20u);
    }
}

}  // namespace
}  // namespace vantrel
