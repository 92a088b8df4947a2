/*
 * Checks the word-search output paths against a hand-laid puzzle: the screen draw list from
 * drawPuzzle, the printed worksheet and answer sheet captured by RecordingSurface, and the plain
 * text from copyPuzzleText and copyListText. OutputFixture builds the document through setWord and
 * setUp, then writes over the puzzle so every cell's letter, mark and fitted flag is known. Each
 * test changes app settings or the puzzle before calling one output function. FixedTextMeasure
 * gives fixed widths, so the expected positions in twips follow from cell pitches and font sizes.
 * Parameterised suites cover grid sizes, heading fonts and the ways a list can end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/recording_surface.h"
#include "core/unicode_text.h"
#include "wordsearch/wordsearch_output.h"
#include "wordsearch_test_support.h"

namespace vantrel {
namespace {

// A made puzzle laid out by hand: cell (r, c) holds the letter 'A' + r, the
// cells of row 0 are marked, and `words` fill the sorted slots with the
// given fitted flags.
struct OutputFixture {
    AppSettings app;
    WordsearchDocument doc{app};
    FixedTextMeasure measure;  // a character is 10 x size twips: 100 in the window font

    OutputFixture(int size, const std::vector<std::string>& words, const std::vector<bool>& fitted = {})
    {
        // Words go in through setWord before setUp so the word boxes are filled; the puzzle fields
        // below are then written by hand and no generation runs.
        for (std::size_t i = 0; i < words.size(); ++i)
            doc.setWord(static_cast<int>(i), words[i]);
        doc.setUp();
        doc.settings().size = static_cast<std::int16_t>(size);
        WordsearchPuzzle& p = doc.puzzle();
        p.wordCount = static_cast<std::int16_t>(words.size());
        // sortedWords, sortedClues and fitted are filled in index order; a fitted list shorter
        // than words leaves the rest fitted, so an empty list means every word was placed.
        for (std::size_t i = 0; i < words.size(); ++i) {
            p.sortedWords[i] = words[i];
            p.sortedClues[i] = "clue " + words[i];
            p.fitted[i] = i < fitted.size() ? fitted[i] : true;
        }
        for (int r = 0; r < size; ++r) {
            for (int c = 0; c < size; ++c) {
                const auto i = static_cast<std::size_t>(r * size + c);
                // Row r holds the letter 'A' + r in every cell, so a cell's expected letter
                // follows from its index: cell 55 of a 10-wide grid is row 5, letter F.
                p.grid[i] = static_cast<std::int16_t>('A' + r);
                // Only row 0 counts as hidden-word cells, so drawings and answer rows show letters
                // there and dashes everywhere else.
                p.marks[i] = r == 0 ? 1 : 0;
            }
        }
        p.puzzleExists = true;
        // Clue mode 1 lists the words under the grid; the worksheet and copy tests show that 2
        // lists clues instead and 0 lists nothing.
        app.clueMode = 1;
    }
};

// ---- Screen ------------------------------------------------------------------

TEST(DrawPuzzle, WordsOnlyShowsRedLettersAndPlainDashes)
{
    OutputFixture f(10, {"CAT"});
    const DrawList list = drawPuzzle(f.doc, f.measure);
    // One draw item per cell of the 10 × 10 grid and nothing else.
    ASSERT_EQ(list.items.size(), 100u);
    const auto& first = std::get<DrawText>(list.items[0]);
    EXPECT_EQ(first.text, "A");
    EXPECT_EQ(first.color, kRed);
    // Cells step 340 twips across from x = 120 and 300 twips down from y = 30, which places the
    // dash at row 3, column 4 below.
    EXPECT_DOUBLE_EQ(first.x, 120);
    EXPECT_DOUBLE_EQ(first.y, 30);
    EXPECT_EQ(first.font, f.app.puzzleFont);
    const auto& dash = std::get<DrawText>(list.items[3 * 10 + 4]);
    EXPECT_EQ(dash.text, "-");
    EXPECT_EQ(dash.color, kBlack) << "a dash drawn after the red letters of row 0 must not take their red";
    EXPECT_DOUBLE_EQ(dash.x, 340 * 4 + 120);
    EXPECT_DOUBLE_EQ(dash.y, 30 + 300 * 3);
    // The box is 90 twips wider and taller than the cells: 10 × 340 + 90 = 3490 and 10 × 300 + 90
    // = 3090.
    EXPECT_DOUBLE_EQ(puzzleBoxWidth(10), 3490);
    EXPECT_DOUBLE_EQ(puzzleBoxHeight(10), 3090);
}

// Letters of a 36-point puzzle font would run into each other in the
// 300-twip rows: they are drawn at 15 points.
TEST(DrawPuzzle, LettersTooBigForTheCellsAreDrawnSmaller)
{
    OutputFixture f(10, {"CAT"});
    f.app.puzzleFont.size = 36;
    const DrawList list = drawPuzzle(f.doc, f.measure);
    ASSERT_EQ(list.items.size(), 100u);
    for (const DrawItem& item : list.items)
        EXPECT_EQ(std::get<DrawText>(item).font.size, 15);
}

TEST(DrawPuzzle, EveryDashIsBlackWhereverTheHiddenLettersStand)
{
    // Hidden letters in the last row only: dashes come both before and after
    // the first red letter.
    OutputFixture f(8, {"CAT"});
    WordsearchPuzzle& p = f.doc.puzzle();
    for (std::size_t i = 0; i < 64; ++i)
        p.marks[i] = i >= 56 ? 1 : 0;
    // Cell 10 is row 1, column 2, so a red letter stands between dashes; with the last row's cells
    // 56 to 63 that makes nine hidden cells and 55 dashes.
    p.marks[10] = 1;
    const DrawList list = drawPuzzle(f.doc, f.measure);
    int dashes = 0;
    for (const DrawItem& item : list.items) {
        const auto& text = std::get<DrawText>(item);
        if (text.text == "-") {
            ++dashes;
            EXPECT_EQ(text.color, kBlack);
        } else {
            EXPECT_EQ(text.color, kRed);
        }
    }
    EXPECT_EQ(dashes, 64 - 9);
}

TEST(DrawPuzzle, AllLettersShowsTheFillInTeal)
{
    OutputFixture f(10, {"CAT"});
    f.doc.allLetters = true;
    const DrawList list = drawPuzzle(f.doc, f.measure);
    // Item 55 is row 5, column 5: letter F, unmarked, so with allLetters it is drawn in teal
    // instead of as a dash, while item 5 in marked row 0 stays red.
    const auto& fill = std::get<DrawText>(list.items[55]);
    EXPECT_EQ(fill.text, "F");
    EXPECT_EQ(fill.color, kTeal);
    EXPECT_EQ(std::get<DrawText>(list.items[5]).color, kRed);
}

// A cell holds one letter whatever its alphabet: the picture, the worksheet
// and the copied rows show each cell's letter whole, as UTF-8.
TEST(DrawPuzzle, LettersBeyondWindows1252StandOnePerCell)
{
    OutputFixture f(8, {"ΣΚΥΛΟΣ"});
    const std::u32string row = U"ΣΚΥΛΟΣЖŁ";
    for (std::size_t c = 0; c < row.size(); ++c)
        f.doc.puzzle().grid[c] = cellCode(row[c]);
    const DrawList list = drawPuzzle(f.doc, f.measure);
    RecordingSurface surface;
    printWorksheetBody(surface, f.doc, f.measure);
    const std::string copied = copyPuzzleText(f.doc);
    for (std::size_t c = 0; c < row.size(); ++c) {
        const std::string letter = encodeUtf8(row.substr(c, 1));
        EXPECT_EQ(std::get<DrawText>(list.items[c]).text, letter) << c;
        EXPECT_EQ(surface.texts()[c].text, letter) << c;
    }
    // Each of these letters takes two bytes in UTF-8, so the newline that ends the empty heading
    // plus eight cells of a letter and two spaces is 1 + 8 × 4 = 33 bytes.
    EXPECT_EQ(copied.substr(0, 1 + 8 * 3 + 8), "\nΣ  Κ  Υ  Λ  Ο  Σ  Ж  Ł  ");
}

TEST(DrawPuzzle, NothingWithoutAPuzzle)
{
    OutputFixture f(10, {"CAT"});
    // The test expects that changing a word after the puzzle was laid out leaves drawPuzzle with
    // nothing to draw, even though puzzleExists was set by hand.
    f.doc.setWord(0, "DOG");
    EXPECT_TRUE(drawPuzzle(f.doc, f.measure).items.empty());
}

// ---- Worksheet -----------------------------------------------------------------

struct GridCase {
    const char* name;
    int size;
    // Left edge in twips of the first letter column for the case's grid size.
    double x0;
};

class WorksheetGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(WorksheetGrid, BoxAndLettersStartAtX0BelowTheHeading)
{
    const GridCase& c = GetParam();
    OutputFixture f(c.size, {"CAT"});
    // gridLeft centres the 440-twip columns about x = 6000: 6000 − 220 × size gives 1600 for 20,
    // 4240 for 8 and 3140 for 13.
    EXPECT_DOUBLE_EQ(gridLeft(c.size), c.x0);
    RecordingSurface surface;
    printWorksheet(surface, f.doc, f.measure);
    // The empty heading leaves Y at 800 + three lines of 240.
    const double top = 1520;
    const auto& calls = surface.calls();
    std::ostringstream box;
    // The frame starts 180 left of x0 and 160 above the first row; it is 440 per column plus 80
    // wide and 400 per row plus 140 tall, so for size 8 the call is box 4060 1360 3600 3340.
    box << "box " << c.x0 - 180 << " " << top - 160 << " " << c.size * 440 + 80 << " " << c.size * 400 + 140;
    EXPECT_NE(std::find(calls.begin(), calls.end(), box.str()), calls.end()) << box.str();
    const auto& texts = surface.texts();
    ASSERT_GE(texts.size(), static_cast<std::size_t>(c.size * c.size));
    EXPECT_DOUBLE_EQ(texts[0].x, c.x0 + 30);
    EXPECT_DOUBLE_EQ(texts[0].y, top);
    EXPECT_EQ(texts[0].font, f.app.puzzleFont);
    const auto& last = texts[static_cast<std::size_t>(c.size * c.size - 1)];
    // Letters sit 30 twips into each 440-twip column, with rows 400 apart in row-major order, so
    // the last text is the bottom-right cell.
    EXPECT_DOUBLE_EQ(last.x, c.x0 + 440 * (c.size - 1) + 30);
    EXPECT_DOUBLE_EQ(last.y, top + 400 * (c.size - 1));
    EXPECT_EQ(last.text, std::string(1, static_cast<char>('A' + c.size - 1))) << "the worksheet shows every letter";
    EXPECT_TRUE(surface.ended());
}

INSTANTIATE_TEST_SUITE_P(Sizes, WorksheetGrid,
                         ::testing::Values(GridCase{"Twenty", 20, 1600}, GridCase{"Eight", 8, 4240},
                                           GridCase{"Thirteen", 13, 3140}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ListCase {
    const char* name;
    // Heading font size in points; a heading character is then 10 × size twips wide, which is the
    // unit of the list's x positions.
    std::int16_t headingSize;
    // How many entries the case expects in a row before the list wraps.
    int perRow;
};

class WorksheetList : public ::testing::TestWithParam<ListCase> {};

TEST_P(WorksheetList, FittedEntriesStandInColumnsOf25AndWrapPast10000)
{
    const ListCase& c = GetParam();
    // LOST is not fitted, so only eight of the nine words are listed, and the rest keep their
    // sorted order.
    OutputFixture f(10, {"ONE", "TWO", "LOST", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT"},
                    {true, true, false, true, true, true, true, true, true});
    f.app.headingFont.size = c.headingSize;
    RecordingSurface surface;
    printWorksheetBody(surface, f.doc, f.measure);
    const auto& texts = surface.texts();
    ASSERT_EQ(texts.size(), 100u + 1 + 8);
    const auto& title = texts[100];
    const double column = c.headingSize * 10.0;
    EXPECT_EQ(title.text, "Words:");
    EXPECT_DOUBLE_EQ(title.x, 9 * column);
    // The list title stands 3300 twips below the end of ten 400-twip rows, at y = 7300, and nine
    // heading characters in from the left.
    EXPECT_DOUBLE_EQ(title.y, 10 * 400 + 3300);
    EXPECT_EQ(title.font, f.app.headingFont);

    const std::vector<std::string> expected = {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT"};
    // Entries start one heading line (20 twips per point) plus 500 below the title, and their rows
    // are two heading lines apart.
    const double firstRow = 10 * 400 + 3300 + c.headingSize * 20.0 + 500;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& entry = texts[101 + i];
        const int row = static_cast<int>(i) / c.perRow;
        const int col = static_cast<int>(i) % c.perRow;
        EXPECT_EQ(entry.text, expected[i]);
        // Columns are 25 heading characters apart. At 12 points a fourth entry would start at 84 ×
        // 120 = 10080, past 10000, so three fit in a row; at 10 points the fourth starts at 8400
        // and a fifth would start at 10900.
        EXPECT_DOUBLE_EQ(entry.x, (9 + 25 * col) * column) << entry.text;
        EXPECT_DOUBLE_EQ(entry.y, firstRow + row * 2 * c.headingSize * 20.0) << entry.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, WorksheetList,
                         ::testing::Values(ListCase{"TwelvePointThreePerRow", 12, 3},
                                           ListCase{"TenPointFourPerRow", 10, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WorksheetClues, ClueModeTwoListsCluesAndZeroListsNothing)
{
    OutputFixture f(8, {"CAT", "DOG"});
    f.app.clueMode = 2;
    RecordingSurface clues;
    printWorksheetBody(clues, f.doc, f.measure);
    // 64 letters, the title and one clue per fitted word.
    ASSERT_EQ(clues.texts().size(), 64u + 3);
    EXPECT_EQ(clues.texts()[64].text, "Clues:");
    EXPECT_EQ(clues.texts()[65].text, "clue CAT");

    f.app.clueMode = 0;
    RecordingSurface none;
    printWorksheetBody(none, f.doc, f.measure);
    // Clue mode 0 adds neither a title nor a list after the grid.
    EXPECT_EQ(none.texts().size(), 64u);
}

// ---- Answer sheet --------------------------------------------------------------

TEST(AnswerSheet, ShowsOnlyHiddenLettersInTheFixedBox)
{
    OutputFixture f(8, {"CAT"});
    f.app.answerHeading = "Key";
    RecordingSurface surface;
    printAnswers(surface, f.doc, f.measure);
    const auto& calls = surface.calls();
    // The answer box for size 8 uses x0 = 4240 and a first row at 2800: it starts 180 left and 160
    // above, and is 8 × 440 + 80 wide and 8 × 400 + 140 tall.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "box 4060 2640 3600 3340"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "linewidth 4"), calls.end());
    const auto& texts = surface.texts();
    // The heading, then one text per cell: letters in marked row 0 and dashes in the other rows.
    ASSERT_EQ(texts.size(), 1u + 64);
    EXPECT_EQ(texts[0].text, "Key");
    EXPECT_DOUBLE_EQ(texts[0].y, 900);
    EXPECT_EQ(texts[1].text, "A");
    EXPECT_DOUBLE_EQ(texts[1].x, 4240 + 30);
    EXPECT_DOUBLE_EQ(texts[1].y, 2800);
    EXPECT_EQ(texts[1 + 8].text, "-");
    // texts[9] is row 1, column 0, one 400-twip row below the first.
    EXPECT_DOUBLE_EQ(texts[1 + 8].y, 3200);
    EXPECT_TRUE(surface.ended());
}

// ---- Copy Puzzle and Copy List -------------------------------------------------

std::string letterRows(int size, const std::string& end, bool answers)
{
    // Builds the expected grid text: each cell's letter and two spaces, with `end` after each row;
    // with answers set, rows after the first become dashes, matching the fixture's marks.
    std::string text;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c)
            text += std::string(1, answers && r > 0 ? '-' : static_cast<char>('A' + r)) + "  ";
        text += end;
    }
    return text;
}

// The list and what follows it, for lists that end with a full row, part of a
// row, or no entry at all: the answer heading always starts a line of its own.
struct CopyListCase {
    const char* name;
    std::vector<std::string> words;
    std::vector<bool> fitted;
    std::string listToAnswers;  // from "Words:" up to the answer rows
};

class CopyPuzzleAnswerHeading : public ::testing::TestWithParam<CopyListCase> {};

TEST_P(CopyPuzzleAnswerHeading, StartsOnALineOfItsOwn)
{
    const CopyListCase& c = GetParam();
    OutputFixture f(8, c.words, c.fitted);
    f.app.worksheetHeading = "Title";
    f.app.answerHeading = "Answers";
    const std::string expected =
        "Title\n\n" + letterRows(8, "\n\n", false) + "\n" + c.listToAnswers + letterRows(8, "\n", true);
    EXPECT_EQ(copyPuzzleText(f.doc), expected);
}

// Entries are padded to one width counted in letters, not bytes, and stand four to a row. A full
// row ends with a blank line and a partial row with one newline, so the answer heading starts its
// own line either way.
INSTANTIATE_TEST_SUITE_P(
    Lists, CopyPuzzleAnswerHeading,
    ::testing::Values(CopyListCase{"SevenWordsLastRowOpen",
                                   {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN"},
                                   {},
                                   "Words:\n\n"
                                   "ONE               TWO               THREE             FOUR              \n\n"
                                   "FIVE              SIX               SEVEN             \n"
                                   "Answers\n\n"},
                      CopyListCase{"FourWordsRowBroke",
                                   {"ONE", "TWO", "THREE", "FOUR"},
                                   {},
                                   "Words:\n\n"
                                   "ONE               TWO               THREE             FOUR              \n\n"
                                   "Answers\n\n"},
                      CopyListCase{"OneWord", {"ONE"}, {}, "Words:\n\nONE               \nAnswers\n\n"},
                      CopyListCase{"GreekWordsPadByLetters",
                                   {"ΓΆΤΑ", "ΣΚΎΛΟΣ", "ΨΆΡΙ", "ΉΛΙΟΣ", "ΌΧΙ"},
                                   {},
                                   "Words:\n\n"
                                   "ΓΆΤΑ              ΣΚΎΛΟΣ            ΨΆΡΙ              ΉΛΙΟΣ             \n\n"
                                   "ΌΧΙ               \n"
                                   "Answers\n\n"},
                      CopyListCase{"NoneFitted", {"ONE", "TWO"}, {false, false}, "Words:\n\nAnswers\n\n"}),
    [](const ::testing::TestParamInfo<CopyListCase>& info) { return std::string(info.param.name); });

TEST(CopyPuzzle, ClueModeZeroGivesOnlyHeadingAndLetters)
{
    OutputFixture f(8, {"ONE"});
    f.app.clueMode = 0;
    f.app.answerHeading = "Answers";
    // With clue mode 0 the heading is empty and neither a list nor an answer section follows, even
    // though an answer heading is set.
    EXPECT_EQ(copyPuzzleText(f.doc), "\n" + letterRows(8, "\n\n", false));
}

TEST(CopyPuzzle, LongEntriesKeepASpaceBeforeTheNext)
{
    OutputFixture f(8, {"A", "B", "C"});
    f.app.clueMode = 2;
    // Clues of 20 and 19 characters fill or overrun their column, yet each is still followed by
    // one space before the next entry.
    f.doc.puzzle().sortedClues[0] = "twenty characters!!!";
    f.doc.puzzle().sortedClues[1] = "nineteen characters";
    f.doc.puzzle().sortedClues[2] = "end";
    const std::string text = copyPuzzleText(f.doc);
    EXPECT_NE(text.find("Clues:\n\ntwenty characters!!! nineteen characters end"), std::string::npos);
}

TEST(CopyList, JoinsTheBoxesWithLineFeeds)
{
    OutputFixture f(8, {"CAT", "", "DOG"});
    f.doc.setClue(0, "meows");
    const std::string clues = copyListText(f.doc, true);
    // Twenty-five boxes joined by 24 line feeds, empty boxes included; the clues that were never
    // set give empty lines after meows.
    EXPECT_EQ(std::count(clues.begin(), clues.end(), '\n'), 24);
    EXPECT_EQ(clues.substr(0, 6), "meows\n");
    // The empty second word box gives the blank line between CAT and DOG, and the other 22 boxes
    // give the trailing newlines.
    EXPECT_EQ(copyListText(f.doc, false), "CAT\n\nDOG" + std::string(22, '\n'));
}

}  // namespace
}  // namespace vantrel
