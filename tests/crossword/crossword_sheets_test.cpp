/*
 * Tests how CrosswordSheets turns rows and a laid puzzle into entry numbers, copied text, a screen
 * draw list, and printed worksheets and answer sheets. Fixture writes the rows, the entries and
 * the grid letters in one order from a list of words. Each test builds the sheets from a Fixture
 * and checks the positions, in twips, that are recorded by a RecordingSurface or listed in a
 * DrawList. FailingSurface throws on one chosen text to show how a failure while printing is
 * reported. Cells are indexed as row * 20 + column throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/recording_surface.h"
#include "crossword/crossword_sheets.h"

namespace vantrel {
namespace {

// One word of a Fixture: start is a cell index, and placed false leaves the word out of the grid.
struct Word {
    const char* word;
    const char* clue;
    int start;
    std::int16_t direction;
    bool placed;
};

// Rows and entries in the same order, the placed words written into the grid.
struct Fixture {
    CrosswordRows rows{};
    CrosswordPuzzle puzzle;
    AppSettings settings;

    // Each laid word's letters go in upper case into cell start + k when across, or start + 20k
    // when down; for example, TOE down from cell 2 fills cells 2, 22 and 42.
    explicit Fixture(const std::vector<Word>& words, std::int16_t clueMode = 2)
    {
        settings.clueMode = clueMode;
        settings.puzzleFont = {"Times New Roman", 14, true, false};
        for (std::size_t i = 0; i < words.size(); ++i) {
            const Word& w = words[i];
            rows[i] = {w.word, w.clue};
            CrosswordEntry& e = puzzle.entries[i];
            e.clue = w.clue;
            e.startCell = static_cast<std::int16_t>(w.start);
            e.direction = w.direction;
            e.placed = w.placed;
            puzzle.entryOfRow[i] = static_cast<std::int16_t>(i);
            // An unlaid word still gets its row, its entry and its clue, but no letters and no
            // count.
            if (!w.placed)
                continue;
            ++puzzle.placedCount;
            const std::string word = w.word;
            for (std::size_t k = 0; k < word.size(); ++k) {
                const int cell = w.start + static_cast<int>(k) * (w.direction == kCrosswordAcross ? 1 : 20);
                puzzle.grid[cell] = static_cast<unsigned char>(std::toupper(word[k]));
            }
        }
        // wordCount includes the unlaid words.
        puzzle.wordCount = static_cast<int>(words.size());
    }

    CrosswordSheets sheets() const { return CrosswordSheets(rows, puzzle, settings); }
};

// CAT across and COW down share cell 0; TOE runs down from cell 2; DOG was
// not laid.
const std::vector<Word> kSmall = {{"cat", "Pet", 0, kCrosswordAcross, true},
                                  {"cow", "Farm animal", 0, kCrosswordDown, true},
                                  {"toe", "On your foot", 2, kCrosswordDown, true},
                                  {"dog", "Barks", 0, kCrosswordAcross, false}};

// Returns the first recorded text equal to text, or nullptr when there is none.
const RecordingSurface::PrintedText* findText(const RecordingSurface& s, const std::string& text)
{
    for (const auto& t : s.texts()) {
        if (t.text == text)
            return &t;
    }
    return nullptr;
}

bool hasCall(const RecordingSurface& s, const std::string& call)
{
    return std::find(s.calls().begin(), s.calls().end(), call) != s.calls().end();
}

TEST(CrosswordNumbers, SharedStartCellsShareANumberInReadingOrder)
{
    // The down word listed first starts later in reading order.
    Fixture f({{"toe", "", 2, kCrosswordDown, true},
               {"cat", "", 0, kCrosswordAcross, true},
               {"cow", "", 0, kCrosswordDown, true},
               {"dog", "", 0, kCrosswordAcross, false}});
    // numberEntries is indexed by entry: cat and cow share number 1 at cell 0, toe gets 2 at cell
    // 2 although it is listed first, and the unlaid dog gets 0. cellNumbers is indexed by cell and
    // is 0 where no word starts.
    const CrosswordNumbers numbers = f.puzzle.numberEntries();
    EXPECT_EQ(numbers[0], 2);
    EXPECT_EQ(numbers[1], 1);
    EXPECT_EQ(numbers[2], 1);
    EXPECT_EQ(numbers[3], 0);
    EXPECT_EQ(f.puzzle.cellNumbers()[0], 1);
    EXPECT_EQ(f.puzzle.cellNumbers()[2], 2);
    EXPECT_EQ(f.puzzle.cellNumbers()[1], 0);
}

// Builds the 20 expected grid lines, each padded with spaces to 40 characters (two per cell) and
// ended with a newline; rows not given come out blank.
std::string gridLines(const std::vector<std::string>& top)
{
    std::string text;
    for (int r = 0; r < 20; ++r) {
        std::string line = r < static_cast<int>(top.size()) ? top[r] : "";
        line.resize(40, ' ');
        text += line + "\n";
    }
    return text;
}

TEST(CrosswordCopyPuzzle, TextInEachClueMode)
{
    const std::string grid = gridLines({"C A T ", "O   O ", "W   E "});
    const std::string lists = "\nAcross:\n1 Pet\n\nDown:\n1 Farm animal\n2 On your foot\n";
    struct Row {
        std::int16_t clueMode;
        const char* heading;
        std::string expected;
    };
    // Mode 0 gives the heading, a blank line and the grid; mode 1 adds the clue lists. With an
    // empty heading, the text starts with a single newline.
    const Row rows[] = {
        {0, "Quiz", "Quiz\n\n" + grid},
        {1, "Quiz", "Quiz\n\n" + grid + lists},
        {2, "", "\n" + grid + lists},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.clueMode);
        Fixture f(kSmall, row.clueMode);
        f.settings.worksheetHeading = row.heading;
        EXPECT_EQ(f.sheets().copyPuzzleText(), row.expected);
    }
}

TEST(CrosswordDraw, LettersCentredByTheWindowFontAndBoxesOnlyOnLetters)
{
    std::vector<Word> words = kSmall;
    // An extra one-letter word in cell 399, the last cell, tests the far corner.
    words.push_back({"x", "", 399, kCrosswordAcross, true});
    Fixture f(words);
    const FixedTextMeasure measure(10);
    const DrawList list = f.sheets().drawCrossword(measure);
    // C, A, T, O, W, O and E take seven cells, and x takes the eighth.
    const int occupied = 8;
    // One text for each of the 400 cells, plus four lines for each occupied cell.
    ASSERT_EQ(list.items.size(), 400u + 4u * occupied);

    const auto& first = std::get<DrawText>(list.items[0]);
    EXPECT_EQ(first.text, "C");
    EXPECT_EQ(first.x, 125);  // (350 - 100) / 2: 10-point window font, 10 twips a point
    EXPECT_EQ(first.y, 15);
    EXPECT_EQ(first.font, f.settings.puzzleFont);
    // The box sides follow the letter: the cell spans x 45 to 385 (340 wide) and y 15 to 315 (300
    // high).
    EXPECT_EQ(std::get<DrawLine>(list.items[1]), (DrawLine{45, 15, 385, 15, kBlack, 1}));
    EXPECT_EQ(std::get<DrawLine>(list.items[2]), (DrawLine{45, 15, 45, 315, kBlack, 1}));
    EXPECT_EQ(std::get<DrawLine>(list.items[3]), (DrawLine{45, 315, 385, 315, kBlack, 1}));
    EXPECT_EQ(std::get<DrawLine>(list.items[4]), (DrawLine{385, 15, 385, 315, kBlack, 1}));

    // Cell 399 has a box; its last side runs at x = 340 * 19 + 385.
    const auto& last = std::get<DrawLine>(list.items.back());
    // Its y runs from 300 * 19 + 15 = 5715 to 6015.
    EXPECT_EQ(last, (DrawLine{6845, 5715, 6845, 6015, kBlack, 1}));

    // Cell 398 filled and 399 empty: nothing drawn but the space at 399.
    words.back() = {"x", "", 398, kCrosswordAcross, true};
    Fixture g(words);
    const DrawList other = g.sheets().drawCrossword(measure);
    const auto& space = std::get<DrawText>(other.items.back());
    EXPECT_EQ(space.text, " ");
    // The space is centred like a letter: 340 * 19 for the column plus the offset of 125.
    EXPECT_EQ(space.x, 340 * 19 + 125);
}

// A 36-point puzzle font would draw each capital over its neighbours in the
// 300-twip rows: the letters are drawn at 20 points, the largest whose
// capitals keep apart.
TEST(CrosswordDraw, LettersTooBigForTheCellsAreDrawnSmaller)
{
    Fixture f(kSmall);
    f.settings.puzzleFont.size = 36;
    const FixedTextMeasure measure(10);
    for (const DrawItem& item : f.sheets().drawCrossword(measure).items) {
        if (const auto* text = std::get_if<DrawText>(&item)) {
            // Every text item, spaces included, is drawn at 20 points under the puzzle font's
            // name.
            EXPECT_EQ(text->font.size, 20);
            EXPECT_EQ(text->font.name, f.settings.puzzleFont.name);
        }
    }
}

// The recording surface: headingFont 12 gives a 240-twip line, so with an
// empty heading the grid starts at 900 + 240 + 350.
constexpr double kTop = 1490;

TEST(CrosswordWorksheet, GridBoxesAndNumbersOnlyForOwnClues)
{
    // Boxes are drawn in every clue mode, but cell numbers are printed only in mode 2, and mode 0
    // prints no text at all.
    for (const std::int16_t mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        Fixture f(kSmall, mode);
        RecordingSurface s;
        EXPECT_TRUE(f.sheets().printWorksheet(s).done);
        EXPECT_TRUE(s.ended());
        EXPECT_TRUE(hasCall(s, "linewidth 4"));
        // Cell 0's box; cell 42 (row 2, column 2) is at 1450 + 2 * 450 = 2350 and 1490 + 2 * 380 =
        // 2250.
        EXPECT_TRUE(hasCall(s, "box 1450 1490 450 380"));
        EXPECT_TRUE(hasCall(s, "box 2350 2250 450 380"));
        EXPECT_EQ(std::count_if(s.calls().begin(), s.calls().end(),
                                [](const std::string& c) { return c.rfind("box ", 0) == 0; }),
                  7);
        const auto* one = findText(s, " 1 ");
        if (mode == 2) {
            ASSERT_TRUE(one);
            EXPECT_EQ(one->x, 1450);
            // The number sits at the box's left edge, 20 twips below its top, in 6-point type.
            EXPECT_EQ(one->y, kTop + 20);
            EXPECT_EQ(one->font.size, 6);
            ASSERT_TRUE(findText(s, " 2 "));
            EXPECT_EQ(findText(s, " 2 ")->x, 2350);
        } else {
            EXPECT_FALSE(one);
        }
        if (mode == 0) {
            EXPECT_TRUE(s.texts().empty());
        }
    }
}

TEST(CrosswordWorksheet, HiddenWordsFollowInColumnsTwentyApart)
{
    std::vector<Word> words;
    const char* names[] = {"ant", "bee", "cow", "dog", "eel", "fox"};
    for (int i = 0; i < 6; ++i)
        words.push_back({names[i], "", 40 * i, kCrosswordAcross, i != 2});
    Fixture f(words, 1);
    RecordingSurface s;
    ASSERT_TRUE(f.sheets().printWorksheet(s).done);
    // The bottom of row 10 on the printed grid.
    const double bottom = kTop + 380 * 10 + 380;  // fox lies in row 10
    // 14-point columns are 140 twips: column 10 is X 1260, 30 is 4060 ...
    const struct {
        const char* word;
        double x;
        double y;
    } expected[] = {{"ant", 1260, bottom + 1000},
                    {"bee", 4060, bottom + 1000},
                    {"dog", 6860, bottom + 1000},
                    {"eel", 9660, bottom + 1000},
                    {"fox", 1260, bottom + 1000 + 560}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.word);
        const auto* t = findText(s, e.word);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->x, e.x);
        EXPECT_EQ(t->y, e.y);
    }
    // The word not laid is left out of the list.
    EXPECT_FALSE(findText(s, "cow"));
}

TEST(CrosswordWorksheet, ClueListsSideBySide)
{
    Fixture f(kSmall, 2);
    RecordingSurface s;
    ASSERT_TRUE(f.sheets().printWorksheet(s).done);
    // The bottom of the grid's three rows.
    const double bottom = kTop + 3 * 380;
    const double line = 280;
    const auto expectAt = [&](const std::string& text, double x, double y) {
        SCOPED_TRACE(text);
        const auto* t = findText(s, text);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->x, x);
        EXPECT_EQ(t->y, y);
    };
    // The Across list starts at 1260 and the Down list at 6000, 250 lower; clue lines are 280
    // apart, with the number at 955 and the clue's first letter at 1228.
    expectAt("Across:", 1260, bottom);
    expectAt("  ", 675, bottom + 2 * line);
    expectAt(" 1", 955, bottom + 2 * line);
    expectAt("P", 1228, bottom + 2 * line);
    expectAt("Down:", 6000, bottom + 250);
    expectAt("F", 6450, bottom + 250 + 2 * line);
    expectAt(" 2", 6180, bottom + 250 + 3 * line);
    expectAt("O", 6450, bottom + 250 + 3 * line);
    EXPECT_FALSE(findText(s, "B"));  // the clue of the word not laid
}

struct ClueCase {
    const char* name;
    std::string clue;
    bool down;
    std::string lines;
};

// Lets gtest print only the case name in its messages.
void PrintTo(const ClueCase& c, std::ostream* os)
{
    *os << c.name;
}

class CrosswordClueColumn : public testing::TestWithParam<ClueCase> {};

// 12-point text is 120 twips a character: from 1228 the 38th character is
// the first past 5600 and the 30th the first past 4600.
TEST_P(CrosswordClueColumn, BreaksAtASpaceNearbyElseWithAHyphen)
{
    const ClueCase& c = GetParam();
    RecordingSurface s;
    const double left = c.down ? 6450 : 1228;
    // printClue starts at the current x, so the surface is first set to the column's left edge.
    s.setX(left);
    if (c.down)
        CrosswordSheets::printClue(s, c.clue, 6450, 10600, 10200);
    else
        CrosswordSheets::printClue(s, c.clue, 1228, 5600, 4600);
    EXPECT_EQ(s.printedLines(), c.lines);
    // Every text that starts a new line, the first one or one at a different y from the text
    // before it, must begin at the left edge.
    for (const auto& t : s.texts()) {
        if (&t == &s.texts().front() || t.y != (&t - 1)->y) {
            EXPECT_EQ(t.x, left) << t.text;
        }
    }
}

const std::string x29(29, 'x');
const std::string x37(37, 'x');
// Characters are counted, not bytes: the Greek and Cyrillic cases expect the same breaks as their
// Latin ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrosswordClueColumn,
    testing::Values(ClueCase{"space_within_three", x37 + "ab cdef", false, x37 + "ab\ncdef"},
                    ClueCase{"no_space_within_three", x37 + "abcdef", false, x37 + "-\nabcdef"},
                    ClueCase{"space_past_second_limit", x29 + "x yy", false, x29 + "x\nyy"},
                    ClueCase{"space_before_second_limit", x29.substr(1) + " yy", false, x29.substr(1) + " yy"},
                    ClueCase{"last_two_characters_stay", x37 + "ab", false, x37 + "ab"},
                    ClueCase{"down_column", std::string(35, 'y') + "abcdef", true, std::string(35, 'y') + "-\nabcdef"},
                    ClueCase{"greek_space_within_three", x37 + "αβ γδεζ", false, x37 + "αβ\nγδεζ"},
                    ClueCase{"cyrillic_no_space_within_three", x37 + "жщэюяё", false, x37 + "-\nжщэюяё"},
                    ClueCase{"greek_space_past_second_limit", x29 + "ω ψψ", false, x29 + "ω\nψψ"}),
    [](const testing::TestParamInfo<ClueCase>& info) { return std::string(info.param.name); });

TEST(CrosswordAnswers, LettersAndNumbersWhateverTheClueMode)
{
    // Clue mode 0 hides numbers on the worksheet, yet the answer sheet is expected to have them.
    Fixture f(kSmall, 0);
    f.settings.answerHeading = "Answers";
    RecordingSurface s;
    ASSERT_TRUE(f.sheets().printAnswers(s).done);
    EXPECT_TRUE(s.ended());
    const auto* heading = findText(s, "Answers");
    ASSERT_TRUE(heading);
    // The heading is printed 1080 across (9 * 120) and 1000 down.
    EXPECT_EQ(heading->x, 9 * 120);
    EXPECT_EQ(heading->y, 1000);
    EXPECT_TRUE(hasCall(s, "box 1500 2500 450 380"));
    const auto* c = findText(s, "C");
    ASSERT_TRUE(c);
    // The letter sits 140 right of and 40 below the corner of its box at 1500, 2500.
    EXPECT_EQ(c->x, 1640);
    EXPECT_EQ(c->y, 2540);
    EXPECT_EQ(c->font, f.settings.puzzleFont);
    const auto* one = findText(s, " 1 ");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->x, 1500);
    // The number is at the box's left edge, 20 below its top.
    EXPECT_EQ(one->y, 2520);
    EXPECT_EQ(one->font.size, 6);
    EXPECT_TRUE(findText(s, " 2 "));
}

// A printer that fails on one text.
class FailingSurface : public RecordingSurface {
public:
    explicit FailingSurface(std::string trigger) : trigger_(std::move(trigger)) {}
    // Throws only when the printed text equals the trigger; any other text is recorded as usual.
    void printText(std::string_view text) override
    {
        if (text == trigger_)
            throw std::runtime_error("printer error");
        RecordingSurface::printText(text);
    }

private:
    std::string trigger_;
};

TEST(CrosswordWorksheet, FailureWhilePrintingTheListsIsReported)
{
    struct Row {
        const char* trigger;
        std::int16_t mode;
        std::string message;
    };
    // "Down:" fails in the mode 2 clue lists and "cow" in the mode 1 word list, and both get the
    // clue message. " 1 " fails while the grid is printed and gets an empty message.
    const Row rows[] = {
        {"Down:", 2, "There is a problem printing the clues.\nTry a smaller font."},
        {"cow", 1, "There is a problem printing the clues.\nTry a smaller font."},
        {" 1 ", 2, ""},  // in the grid: aborted without a message
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.trigger);
        Fixture f(kSmall, row.mode);
        FailingSurface s(row.trigger);
        const CrosswordPrintResult result = f.sheets().printWorksheet(s);
        // Every failure leaves the result not done and the surface aborted, never ended.
        EXPECT_FALSE(result.done);
        EXPECT_EQ(result.message, row.message);
        EXPECT_TRUE(s.aborted());
        EXPECT_FALSE(s.ended());
    }
}

}  // namespace
}  // namespace vantrel
