/*
 * Checks how CrosswordDocument writes and reads its own crossword files and the word lists of
 * Wordsearch and Word Scrambler files. A crossword file is line based: a header line with placed
 * count and clue mode, seven lines for each of 25 rows, one number per grid cell, then fonts and
 * headings; a file without a crossword ends after the 176 lines of header and rows. The tests
 * round-trip a made file byte for byte, damage single lines or cut files short and expect one read
 * error with no crossword, and check how cells are encoded and how the other two kinds are read.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/random.h"
#include "crossword/crossword_document.h"
#include "crossword/crossword_maker.h"
#include "crossword/crossword_sheets.h"
#include "support/file_lines.h"

namespace vantrel {
namespace {

const std::string kData = std::string(VANTREL_TEST_DATA) + "/crossword/";

// Seven rows, one clue holding a comma and row 4 without a clue, so quoting and clue mode are both
// exercised.
CrosswordRows animals()
{
    CrosswordRows rows{};
    const char* words[] = {"elephant", "tiger", "lion", "giraffe", "zebra", "hippo", "rhino"};
    const char* clues[] = {"Big and grey", "Striped cat", "King, of the jungle", "Long neck", "",
                           "River horse",  "Horn"};
    for (int i = 0; i < 7; ++i)
        rows[i] = {words[i], clues[i]};
    return rows;
}

// Rebuilds file bytes from split lines with CRLF endings, so a test can edit single lines and hand
// the result to openBytes.
std::string joined(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

class CrosswordFileTest : public testing::Test {
protected:
    CrosswordFileTest() : document(settings) {}

    // A made crossword over the animals, with headings.
    std::string madeFile()
    {
        document.setUp(animals());
        SeededRandom random(11);
        CrosswordMaker(document, random, false).run();
        // The worksheet heading holds a CRLF and so takes two lines in the file; headings and
        // heading font are set after making and are still written by fileBytes.
        settings.worksheetHeading = "Name:\r\nFind the animals.";
        settings.answerHeading = "Zoo answers";
        settings.headingFont = {"Arial", 16, false, true};
        return document.fileBytes();
    }

    AppSettings settings;
    CrosswordDocument document;
};

TEST_F(CrosswordFileTest, CrosswordReadsBackLineForLine)
{
    const std::string bytes = madeFile();
    EXPECT_EQ(splitLines(bytes).size(), 592u);  // 590 + a heading of two lines
    const std::string copyText = CrosswordSheets(document.rows(), document.puzzle(), settings).copyPuzzleText();

    AppSettings other;
    CrosswordDocument reopened(other);
    reopened.setUp();
    // The path gives the document name without folder or extension, and the folder with its
    // trailing slash.
    const FileResult result = reopened.openBytes("/work/Zoo.vnx", bytes);
    EXPECT_TRUE(result.ok());
    EXPECT_TRUE(reopened.puzzleExists());
    EXPECT_TRUE(reopened.puzzleExists());
    EXPECT_EQ(reopened.rows(), document.rows());
    EXPECT_EQ(reopened.puzzle().grid, document.puzzle().grid);
    EXPECT_EQ(reopened.puzzle().entryOfRow, document.puzzle().entryOfRow);
    EXPECT_EQ(reopened.puzzle().placedCount, document.puzzle().placedCount);
    EXPECT_EQ(reopened.puzzle().numberEntries(), document.puzzle().numberEntries());
    EXPECT_EQ(other.puzzleFont, settings.puzzleFont);
    EXPECT_EQ(other.headingFont, settings.headingFont);
    EXPECT_EQ(other.worksheetHeading, settings.worksheetHeading);
    EXPECT_EQ(other.answerHeading, "Zoo answers");
    EXPECT_EQ(other.clueMode, 2);
    EXPECT_EQ(other.documentName, "Zoo");
    EXPECT_EQ(other.currentFolder, "/work/");
    EXPECT_FALSE(other.modified);
    EXPECT_FALSE(reopened.compareWithSaved());
    EXPECT_EQ(CrosswordSheets(reopened.rows(), reopened.puzzle(), other).copyPuzzleText(), copyText);
    // Writing the reopened document gives the same bytes, so a round trip neither loses nor
    // reformats anything.
    EXPECT_EQ(reopened.fileBytes(), bytes);
}

TEST_F(CrosswordFileTest, WordListWithoutCrosswordHas176LinesAndNoFonts)
{
    document.setUp(animals());
    settings.worksheetHeading = "not stored";
    const std::string bytes = document.fileBytes();
    const std::vector<std::string> lines = splitLines(bytes);
    ASSERT_EQ(lines.size(), 176u);
    // The header holds placed count 0 and clue mode 2 at fixed columns; the word is written bare
    // and the clue in quotes.
    EXPECT_EQ(lines[0], " 0             2 ");
    EXPECT_EQ(lines[1], "elephant");
    EXPECT_EQ(lines[2], "\"Big and grey\"");

    AppSettings other;
    // A heading font set before opening survives, since a file without a crossword stores no
    // fonts.
    other.headingFont = {"Courier New", 9, true, false};
    CrosswordDocument reopened(other);
    reopened.setUp();
    const FileResult result = reopened.openBytes("Zoo.vnx", bytes);
    EXPECT_TRUE(result.ok());
    EXPECT_FALSE(reopened.puzzleExists());
    EXPECT_FALSE(reopened.puzzleExists());
    EXPECT_EQ(reopened.rows(), animals());
    EXPECT_EQ(other.headingFont, (FontSpec{"Courier New", 9, true, false}));
    EXPECT_TRUE(other.worksheetHeading.empty());
}

TEST_F(CrosswordFileTest, DiscardedCrosswordIsSavedWithoutIt)
{
    madeFile();
    // Editing a word drops the crossword, so the next save writes only the 176 lines of header and
    // rows.
    document.setWord(0, "elephants");
    EXPECT_EQ(splitLines(document.fileBytes()).size(), 176u);
}

TEST_F(CrosswordFileTest, WordsWithCommasOrLeadingSpacesReadBackWhole)
{
    CrosswordRows rows{};
    // A word with a comma or leading spaces is quoted and a plain word is not; indices 1, 8 and 15
    // are the word lines of rows 0, 1 and 2.
    rows[0].word = "a,b";
    rows[1].word = "  ab";
    rows[2].word = "plain";
    document.setUp(rows);
    const std::string bytes = document.fileBytes();
    const std::vector<std::string> lines = splitLines(bytes);
    EXPECT_EQ(lines[1], "\"a,b\"");
    EXPECT_EQ(lines[8], "\"  ab\"");
    EXPECT_EQ(lines[15], "plain");
    AppSettings other;
    CrosswordDocument reopened(other);
    ASSERT_TRUE(reopened.openBytes("w.vnx", bytes).ok());
    EXPECT_EQ(reopened.rows(), rows);
}

TEST_F(CrosswordFileTest, OlderFileWithoutSizesBuildsTheHeadingFromItsFiveLines)
{
    // Cutting at 588 lines leaves the heading's five lines and the heading font but no size lines;
    // indices 576 and 578 put new text into two of the heading lines. The heading font size of 20
    // is set after setUp, so keeping it shows the file supplied no size, while the name Arial is
    // still read.
    std::vector<std::string> lines = splitLines(madeFile());
    lines.resize(588);  // ends after the heading font's italic
    lines[576] = "Name:";
    lines[578] = "Class:";
    AppSettings other;
    CrosswordDocument reopened(other);
    reopened.setUp();
    other.headingFont.size = 20;
    const FileResult result = reopened.openBytes("old.vnx", joined(lines));
    EXPECT_TRUE(result.ok());
    EXPECT_TRUE(reopened.puzzleExists());
    EXPECT_EQ(other.worksheetHeading, "Name:\r\nClass:\r\n");
    EXPECT_EQ(other.puzzleFont.size, 14);
    EXPECT_EQ(other.headingFont.size, 20);
    EXPECT_EQ(other.headingFont.name, "Arial");
}

struct DamageCase {
    const char* name;
    std::size_t line;         // 1-based line to replace, or to end the file before
    const char* replacement;  // nullptr: the file ends before `line`
    bool rowsStay;            // the words read before the failure are kept
};

void PrintTo(const DamageCase& c, std::ostream* os)
{
    *os << c.name;
}

class CrosswordDamagedFile : public CrosswordFileTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(CrosswordDamagedFile, FailsWithoutACrosswordAndKeepsWhatWasRead)
{
    const DamageCase& c = GetParam();
    // The damage cases are written against this exact made file, so the preconditions check its
    // 592 lines and the direction of its first entry before any line is changed.
    std::vector<std::string> lines = splitLines(madeFile());
    ASSERT_EQ(document.puzzle().entries[0].direction, kCrosswordAcross);
    ASSERT_EQ(lines.size(), 592u);
    // A replacement overwrites the 1-based line; nullptr cuts the file just before it.
    if (c.replacement)
        lines[c.line - 1] = c.replacement;
    else
        lines.resize(c.line - 1);

    AppSettings other;
    CrosswordDocument reopened(other);
    reopened.setUp();
    // Every damage gives the same message and leaves no crossword, so a later save writes only the
    // 176-line word list; rows read before the failure stay when rowsStay is set.
    const FileResult result = reopened.openBytes("bad.vnx", joined(lines));
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.message, "Error opening file!");
    EXPECT_FALSE(reopened.puzzleExists());
    EXPECT_FALSE(reopened.puzzleExists());
    EXPECT_EQ(reopened.puzzle().placedCount, 0);
    EXPECT_EQ(splitLines(reopened.fileBytes()).size(), 176u);
    if (c.rowsStay) {
        EXPECT_EQ(reopened.rows()[0].word, "elephant");
    }
}

// Test parameter names may hold only letters, digits and underscores, so every other character
// becomes '_'; the cast keeps isalnum away from negative char values.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info)
{
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// Lines: 1 counts; row i's group is lines 2 + 7i (word) to 8 + 7i (placed);
// cell n is line 177 + n.
INSTANTIATE_TEST_SUITE_P(Cases, CrosswordDamagedFile,
                         testing::Values(DamageCase{"placed count above 25", 1, " 26            2 ", false},
                                         DamageCase{"negative placed count", 1, "-1             2 ", false},
                                         DamageCase{"clue mode 3", 1, " 7             3 ", false},
                                         DamageCase{"start cell 400", 6, " 400 ", true},
                                         DamageCase{"negative start cell", 13, "-1 ", true},
                                         DamageCase{"direction 2", 7, " 2 ", true},
                                         DamageCase{"entry of row 25", 4, " 25 ", true},
                                         DamageCase{"placed word runs off the grid", 6, " 195 ", true},
                                         DamageCase{"placed entry without a row", 176, "-1 ", true},
                                         DamageCase{"surrogate cell code", 177, " 55296 ", true},
                                         DamageCase{"cell code beyond Unicode", 177, " 1114112 ", true},
                                         DamageCase{"euro sign by its code point", 177, " 8364 ", true},
                                         DamageCase{"negative cell code", 300, "-65 ", true},
                                         DamageCase{"text in a number line", 400, "abc", true},
                                         DamageCase{"number too large", 6 + 7 * 3, " 99999 ", true},
                                         DamageCase{"ends inside the rows", 60, nullptr, true},
                                         DamageCase{"ends inside the grid", 300, nullptr, true},
                                         DamageCase{"ends before the fonts", 583, nullptr, true}),
                         caseName<DamageCase>);

// A list Windows-1252 holds keeps its encoding and its cell codes (Œ is 140,
// not its code point 338); a Russian one is marked UTF-8, its cells code
// points.
TEST_F(CrosswordFileTest, CellsAreWrittenByTheirCellCodes)
{
    // marked means the file must start with the UTF-8 byte order mark; capitalCode is a cell code
    // that must appear somewhere in the grid, since the grid holds capitals of the lowercase
    // words.
    struct Case {
        const char* name;
        std::vector<std::string> words;
        bool marked;
        std::int32_t capitalCode;
    };
    const Case cases[] = {
        {"Windows1252", {"œuvre", "rue"}, false, 140},
        {"Russian", {"кошка", "собака"}, true, 0x41A},
    };
    // The fixture's document is reused, so setUp clears it before each case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document.setUp();
        for (std::size_t row = 0; row < c.words.size(); ++row)
            document.setWord(static_cast<int>(row), c.words[row]);
        SeededRandom random(2);
        CrosswordMaker(document, random, false).run();
        ASSERT_EQ(document.puzzle().placedCount, 2);
        const std::string bytes = document.fileBytes();
        // The three-byte mark is stripped before splitting, so line indices are the same in both
        // cases.
        EXPECT_EQ(bytes.starts_with("\xEF\xBB\xBF"), c.marked);
        const auto lines = splitLines(c.marked ? bytes.substr(3) : bytes);
        bool found = false;
        for (int cell = 0; cell < kCrosswordCells; ++cell) {
            // Cell n sits at index 176 + n, right after the header and row lines.
            const std::int32_t code = std::stoi(lines[176 + static_cast<std::size_t>(cell)]);
            EXPECT_EQ(code, document.puzzle().grid[static_cast<std::size_t>(cell)]);
            // Without the mark every cell code stays below 256.
            EXPECT_TRUE(c.marked || code < 256) << cell;
            found = found || code == c.capitalCode;
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(CrosswordFileTest, MissingFileIsReportedByItsKind)
{
    document.setUp();
    // A missing file has its own message, apart from the read error of a damaged one.
    const FileResult result = document.open(kData + "no-such-file.vnx");
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.message, "File not found!");
    EXPECT_FALSE(document.puzzleExists());
}

TEST_F(CrosswordFileTest, WordsearchFileGivesWordsAndCluesOnly)
{
    document.setUp();
    // A Wordsearch file opens with Sibling layout and gives only words and clues; document name,
    // headings and puzzle font stay as setUp left them, and the empty row 2 is kept in place
    // rather than closed up.
    const FileResult result = document.open(kData + "animals.vnw");
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.layout, FileLayout::Sibling);
    EXPECT_FALSE(document.puzzleExists());
    EXPECT_FALSE(document.puzzleExists());
    EXPECT_EQ(document.rows()[0], (CrosswordRow{"cat", "A pet"}));
    EXPECT_EQ(document.rows()[1], (CrosswordRow{"dog", "It barks"}));
    EXPECT_EQ(document.rows()[2], (CrosswordRow{}));
    EXPECT_EQ(document.rows()[3], (CrosswordRow{"horse", "Rides, races"}));
    EXPECT_EQ(document.rows()[4], (CrosswordRow{"ox", ""}));
    EXPECT_EQ(settings.clueMode, 2);
    EXPECT_TRUE(settings.documentName.empty());
    EXPECT_TRUE(settings.worksheetHeading.empty());
    EXPECT_TRUE(settings.answerHeading.empty());
    EXPECT_EQ(settings.puzzleFont, (FontSpec{"Times New Roman", 14, true, false}));
}

TEST_F(CrosswordFileTest, WordScramblerFileGivesLettersOfItsWords)
{
    document.setUp();
    const FileResult result = document.open(kData + "treats.vns");
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_FALSE(document.puzzleExists());
    EXPECT_EQ(document.rows()[0].word, "icecream");
    EXPECT_EQ(document.rows()[1].word, "hotdog");
    EXPECT_EQ(document.rows()[2].word, "Élan");
    EXPECT_EQ(document.rows()[3].word, "supercalifragilisticexpialidocious");
    EXPECT_EQ(document.rows()[5].word, "ab");
    for (const CrosswordRow& row : document.rows())
        EXPECT_TRUE(row.clue.empty());
    // The file brings no clues, so clue mode becomes 1.
    EXPECT_EQ(settings.clueMode, 1);

    // The long word comes in whole but is left out of the crossword.
    SeededRandom random(3);
    CrosswordMaker maker(document, random, false);
    maker.run();
    EXPECT_EQ(document.puzzle().wordCount, 4);
}

TEST_F(CrosswordFileTest, DamagedSiblingFilesFail)
{
    for (const char* name : {"animals.vnw", "treats.vns"}) {
        SCOPED_TRACE(name);
        // The whole fixture is read, and only its first 40 bytes are handed on.
        std::ifstream in(kData + name, std::ios::binary);
        std::stringstream whole;
        whole << in.rdbuf();
        const std::string bytes = whole.str().substr(0, 40);
        AppSettings s;
        CrosswordDocument d(s);
        d.setUp();
        // The name is "cut." plus the last three characters of the fixture name, so openBytes sees
        // the same extension as the fixture.
        const FileResult result = d.openBytes(std::string("cut.") + (name + std::string(name).size() - 3), bytes);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.message, "Error opening file!");
        EXPECT_FALSE(d.puzzleExists());
    }
}

}  // namespace
}  // namespace vantrel
