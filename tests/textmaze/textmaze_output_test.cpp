/*
 * Checks how a text maze is shown and exported: the worksheet grid printed on a RecordingSurface,
 * the screen picture from drawMazePicture, suggested instructions, the answer text, the plain-text
 * copy, and the solved maze on the answer sheet. RecordingSurface keeps each drawing call as a
 * string such as "box x y w h" and each text with its place and page, so tests compare calls by
 * their prefix. Printed positions are in twips. Mazes come from literal grids, seeded maker runs,
 * or the jump.txm test data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/recording_surface.h"
#include "textmaze/textmaze_test_support.h"
#include "textmaze/textmaze_output.h"
#include "textmaze/textmaze_document.h"
#include "textmaze/textmaze_maker.h"
#include "core/random.h"

namespace vantrel {
namespace {

using testing_support::gridFromRows;

const FontSpec kPuzzleFont{"Times New Roman", 12, true, false};

// Default settings with only the grid size changed; across and down are stored as 16-bit values.
MazeSettings sized(int across, int down)
{
    MazeSettings s;
    s.across = static_cast<std::int16_t>(across);
    s.down = static_cast<std::int16_t>(down);
    return s;
}

// Recorded calls that begin with prefix, in recorded order; rfind from position 0 matches only at
// the front.
std::vector<std::string> callsStarting(const RecordingSurface& surface, const std::string& prefix)
{
    std::vector<std::string> found;
    for (const std::string& call : surface.calls()) {
        if (call.rfind(prefix, 0) == 0)
            found.push_back(call);
    }
    return found;
}

struct WidthRow {
    const char* name;
    int across;
    int down;
    // x0 is the expected left edge of the grid's outer box.
    double x0;
};

class WorksheetGrid : public testing::TestWithParam<WidthRow> {};

TEST_P(WorksheetGrid, IsCentredOnTheLine)
{
    const WidthRow& row = GetParam();
    MazeSettings s = sized(row.across, row.down);
    s.fillCode = '*';
    MazeGrid grid;
    grid.setCell(1, 'A');
    RecordingSurface surface;
    surface.setY(1500);
    // With fill '*', every empty cell prints the fill, so all across × down cells give a text
    // although only cell 1 holds a letter.
    printMazeBody(surface, grid, s, kPuzzleFont);
    // The outer box starts at x0, with the first character 140 twips in.
    const double width = row.across * 450.0;
    // Each cell is 450 twips wide and 380 high, and the box adds 60 to the height. The rows give
    // x0 = (12000 − across × 450) / 2: a 20-wide grid is 9000 twips, so x0 = 1500, and a 2-wide
    // one is 900, so x0 = 5550.
    const double height = row.down * 380.0 + 60;
    EXPECT_EQ(callsStarting(surface, "box"),
              (std::vector<std::string>{"box " + std::to_string(static_cast<int>(row.x0)) + " 1500 " +
                                        std::to_string(static_cast<int>(width)) + " " +
                                        std::to_string(static_cast<int>(height))}));
    ASSERT_FALSE(surface.texts().empty());
    EXPECT_EQ(surface.texts().front().x, row.x0 + 140);
    EXPECT_EQ(surface.texts().front().y, 1500 + 80);
    EXPECT_EQ(surface.texts().size(), static_cast<std::size_t>(row.across * row.down));
}

INSTANTIATE_TEST_SUITE_P(Rows, WorksheetGrid,
                         testing::Values(WidthRow{"TwentyWide", 20, 20, 1500}, WidthRow{"FiveWide", 5, 4, 4875},
                                         WidthRow{"TwoWide", 2, 8, 5550}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WorksheetBody, WithoutFillOrBoxesDrawsNoLines)
{
    const MazeGrid grid = gridFromRows({"AB..", ".C..", "....", "...."});
    RecordingSurface surface;
    printMazeBody(surface, grid, sized(4, 4), kPuzzleFont);
    EXPECT_TRUE(callsStarting(surface, "box").empty());
    EXPECT_TRUE(callsStarting(surface, "line ").empty());
    // Without a fill there is no outer box, and without boxed letters there are no cell outlines;
    // a line width is still set once, to 4.
    EXPECT_EQ(callsStarting(surface, "linewidth"), std::vector<std::string>{"linewidth 4"});
}

TEST(WorksheetBody, FillShowsInEmptyCellsAndEveryPathCellIsBoxed)
{
    // The path letter '*' equals the fill character: on paper it is boxed all the same.
    const MazeGrid grid = gridFromRows({"A*..", "....", "....", "...."});
    MazeSettings s = sized(4, 4);
    s.fillCode = '*';
    s.spaced = true;
    s.boxed = true;
    RecordingSurface surface;
    surface.setY(1000);
    printMazeBody(surface, grid, s, kPuzzleFont);
    // x0 = (12000 − 1800) / 2 = 5100. The outer box comes first, 4 × 380 + 60 = 1580 high, then
    // one 450 × 380 box for each path cell, at cells 1 and 2.
    const double x0 = (12000 - 4 * 450) / 2.0;
    EXPECT_EQ(callsStarting(surface, "box"),
              (std::vector<std::string>{"box 5100 1000 1800 1580", "box 5100 1000 450 380", "box 5550 1000 450 380"}));
    std::string shown;
    for (const auto& t : surface.texts())
        shown += t.text;
    EXPECT_EQ(shown, "A***************");
    // Text 5 is cell 6, one column right of and one row below cell 1.
    EXPECT_EQ(surface.texts()[5].x, x0 + 450 + 140);
    EXPECT_EQ(surface.texts()[5].y, 1000 + 380 + 80);
}

TEST(WorksheetBody, CaseModeChangesWhatIsShown)
{
    // Row 2 holds ß, dotless ı and σ; its last cell is empty and never read.
    const MazeGrid grid = gridFromRows({"éaÿB", "ßıσ.", "....", "...."});
    MazeSettings s = sized(4, 4);
    s.caseMode = CaseMode::UpperCase;
    RecordingSurface upper;
    printMazeBody(upper, grid, s, kPuzzleFont);
    // One letter in, one letter out, by the Unicode rules: ß stays ß,
    // dotless ı to I (a grid holding ı follows the Turkish rules).
    EXPECT_EQ(upper.texts()[0].text, "É");
    EXPECT_EQ(upper.texts()[1].text, "A");
    EXPECT_EQ(upper.texts()[2].text, "Ÿ");
    EXPECT_EQ(upper.texts()[4].text, "ß");
    EXPECT_EQ(upper.texts()[5].text, "I");
    EXPECT_EQ(upper.texts()[6].text, "Σ");
    s.caseMode = CaseMode::LowerCase;
    RecordingSurface lower;
    printMazeBody(lower, grid, s, kPuzzleFont);
    // Lower case turns B into b and leaves é as it is.
    EXPECT_EQ(lower.texts()[3].text, "b");
    EXPECT_EQ(lower.texts()[0].text, "é");
    // A sigma alone in its cell is no word's last letter.
    EXPECT_EQ(lower.texts()[6].text, "σ");
}

TEST(DrawMaze, CentresCharactersAndBoxesOnlyWhatDiffersFromTheFill)
{
    // A in cell 1 and the fill character '#' in cell 2 make up the path.
    const MazeGrid grid = gridFromRows({"A#", "..", "..", "..", "..", "..", "..", ".."});
    MazeSettings s = sized(2, 8);
    s.fillCode = '#';
    s.spaced = true;
    s.boxed = true;
    FixedTextMeasure measure(10);  // a character of the 10 point window font is 100 wide
    const MazePicture picture = drawMazePicture(grid, s, kPuzzleFont, measure);
    // On screen a column is 340 wide and a row 300 high, plus 135 and 85 in all: 2 × 340 + 135 =
    // 815 and 8 × 300 + 85 = 2485, each centred in a 9600 × 6400 area.
    EXPECT_EQ(picture.width, 2 * 340 + 135);
    EXPECT_EQ(picture.height, 8 * 300 + 85);
    EXPECT_EQ(picture.left, (9600 - 815) / 2.0);
    EXPECT_EQ(picture.top, (6400 - 2485) / 2.0);

    std::vector<DrawText> texts;
    std::vector<DrawLine> lines;
    for (const DrawItem& item : picture.list.items) {
        if (const auto* t = std::get_if<DrawText>(&item))
            texts.push_back(*t);
        else
            lines.push_back(std::get<DrawLine>(item));
    }
    ASSERT_EQ(texts.size(), 16u);
    // Texts sit 140 in and 50 down in their cell and carry no colour of their own.
    EXPECT_EQ(texts[0], (DrawText{140, 50, "A", kPuzzleFont, std::nullopt}));
    EXPECT_EQ(texts[1], (DrawText{340 + 140, 50, "#", kPuzzleFont, std::nullopt}));
    EXPECT_EQ(texts[15].y, 50 + 7 * 300);
    // Only cell 1: its path neighbour shows the fill character.
    ASSERT_EQ(lines.size(), 4u);
    // The outline of cell 1 is four lines of width 1 from (40, 35) to (380, 335), one 340 × 300
    // cell.
    EXPECT_EQ(lines[0], (DrawLine{40, 35, 380, 35, std::nullopt, 1}));
    EXPECT_EQ(lines[1], (DrawLine{40, 35, 40, 335, std::nullopt, 1}));
    EXPECT_EQ(lines[2], (DrawLine{40, 335, 380, 335, std::nullopt, 1}));
    EXPECT_EQ(lines[3], (DrawLine{380, 35, 380, 335, std::nullopt, 1}));
}

// A "W" of a 36-point font is wider than a 340-twip column: the maze is drawn
// at the largest size whose letters keep apart, 15 points for the rows.
TEST(DrawMaze, LettersTooBigForTheCellsAreDrawnSmaller)
{
    const MazeGrid grid = gridFromRows({"AW", "..", "..", "..", "..", "..", "..", ".."});
    FixedTextMeasure measure(10);
    FontSpec big = kPuzzleFont;
    big.size = 36;
    const MazePicture picture = drawMazePicture(grid, sized(2, 8), big, measure);
    // picture.font carries the reduced size, and every text item must use it.
    EXPECT_EQ(picture.font.size, 15);
    for (const DrawItem& item : picture.list.items) {
        if (const auto* text = std::get_if<DrawText>(&item)) {
            EXPECT_EQ(text->font, picture.font);
        }
    }
}

TEST(SuggestedInstructions, FollowTheLayoutAndTheName)
{
    // A name leads on its own line. The Compact text names the four moves and adds a second
    // sentence, with lines parted by CR LF and two spaces after a full stop.
    EXPECT_EQ(suggestedMazeInstructions("Story", false),
              "Story\r\n"
              "Start at the top left corner.  Moving right, left, up or down, try to make sense of it.\r\n"
              "Drawing a line as you go might help, as no letters are used twice.");
    // The Spaced text speaks of the line of letters, and an empty name adds no heading line.
    EXPECT_EQ(suggestedMazeInstructions("", true),
              "Start at the top left corner.  Following the line of letters, try to make sense of it.");
}

struct AnswerRow {
    const char* name;
    std::string text;
    bool doubleSpace;
    std::vector<std::pair<std::string, double>> lines;  // printed text and its Y
};

class AnswerBody : public testing::TestWithParam<AnswerRow> {};

TEST_P(AnswerBody, PrintsTheTextAsTyped)
{
    const AnswerRow& row = GetParam();
    RecordingSurface surface;
    printMazeAnswerText(surface, row.text, kPuzzleFont, row.doubleSpace);
    std::vector<std::pair<std::string, double>> lines;
    for (const auto& t : surface.texts()) {
        // Texts at one Y belong to one printed line and are joined; the first piece of each line
        // must start at the left edge, 675.
        if (lines.empty() || lines.back().second != t.y) {
            EXPECT_EQ(t.x, 675) << t.text;
            lines.push_back({t.text, t.y});
        } else {
            lines.back().first += t.text;
        }
    }
    EXPECT_EQ(lines, row.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AnswerBody,
    testing::Values(AnswerRow{"EmptyLineTakesNoRoom", "One\r\n\r\nTwo", false, {{"One", 2000}, {"Two", 2240}}},
                    AnswerRow{"DoubleSpacing", "One\r\nTwo", true, {{"One", 2000}, {"Two", 2480}}},
                    AnswerRow{"DoubleSpacingWithEmptyLine", "One\r\n\r\nTwo", true, {{"One", 2000}, {"Two", 2720}}},
                    AnswerRow{"CaseAndPunctuationKept", "été, Ok!", false, {{"été, Ok!", 2000}}},
                    AnswerRow{"LeadingSpaceDropped", " One\r\n Two", false, {{"One", 2000}, {"Two", 2240}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnswerBody, LongTextWrapsAtTheLineStart)
{
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "word ";
    RecordingSurface surface;
    printMazeAnswerText(surface, text, kPuzzleFont, false);
    double maxY = 0;
    for (const auto& t : surface.texts()) {
        // Twenty words must wrap: no text starts right of 10800, and some fall below the first
        // line.
        EXPECT_LE(t.x, 10800);
        maxY = std::max(maxY, t.y);
    }
    EXPECT_GT(maxY, 2000);
}

TEST(CopyPuzzle, FourByFourMazeByteForByte)
{
    AppSettings app;
    TextMazeDocument document(app);
    const FileResult opened = document.open(std::string(VANTREL_TEST_DATA) + "/textmaze/jump.txm");
    ASSERT_TRUE(opened.ok()) << opened.message;
    ASSERT_TRUE(document.puzzleExists());
    // A heading and a blank line come first, then each row with every character followed by two
    // spaces and rows parted by blank lines, then the answer heading and the text.
    EXPECT_EQ(document.copyPuzzleText(), "Follow the path\n\n"
                                         "J  U  M  P  \n\n"
                                         "*  E  V  O  \n\n"
                                         "*  R  *  *  \n\n"
                                         "*  I  T  *  \n\n"
                                         "Answers\n\n"
                                         "Jump over it.");
}

TEST(CopyPuzzle, WithoutAWorksheetHeadingStartsWithOneLineFeed)
{
    const MazeGrid grid = gridFromRows({"ab..", "....", "....", "...."});
    // An empty cell is three spaces, a missing heading still leaves its line feed, an empty answer
    // heading still leaves its blank lines, and CR LF in the text becomes LF.
    EXPECT_EQ(mazeCopyText("", grid, sized(4, 4), "", "ab\r\ncd"),
              "\na  b        \n\n            \n\n            \n\n            \n\n\n\nab\ncd");
}

// ---- The solved maze on the answer sheet

struct PathRow {
    const char* name;
    std::string text;
    int across;
    int down;
    bool spaced;
    bool extraChars;
};

class MazePathOfMadeMaze : public testing::TestWithParam<PathRow> {};

// Whatever way the maker laid the letters, the path found reads the text's
// letters from cell 1, one step right, left, down or up at a time, each cell
// once; among many like letters too.
TEST_P(MazePathOfMadeMaze, ReadsTheLettersStepByStep)
{
    const PathRow& row = GetParam();
    // Letters as the maker gets them, with spaces and punctuation dropped unless extraChars is
    // set.
    const std::u32string letters = prepareLetters(row.text, row.extraChars);
    MazeSettings settings = sized(row.across, row.down);
    settings.spaced = row.spaced;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        SeededRandom random(seed);
        MazeGrid grid;
        bool made = false;
        for (int attempt = 0; attempt < 1000 && !made; ++attempt)
            made = makeMazeAttempt(grid, letters, row.across, row.down, row.spaced, random);
        ASSERT_TRUE(made);
        // mazePath gets the raw text, and the path must hold one cell for each prepared letter.
        const std::vector<int> path = mazePath(grid, settings, row.text);
        ASSERT_EQ(path.size(), letters.size());
        EXPECT_EQ(path.front(), 1);
        for (std::size_t i = 0; i < path.size(); ++i) {
            EXPECT_EQ(grid.cell(path[i]), letters[i]) << i;
            if (i == 0)
                continue;
            const int a = path[i - 1] - 1;
            const int b = path[i] - 1;
            // Cells are 1-based, so a and b are made 0-based; the column and row differences must
            // add up to one step.
            const int steps = std::abs(a % row.across - b % row.across) + std::abs(a / row.across - b / row.across);
            EXPECT_EQ(steps, 1) << i;
        }
        std::vector<int> sorted = path;
        std::sort(sorted.begin(), sorted.end());
        // After sorting there are no equal neighbours, so no cell is used twice.
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    }
}

// CompactOneLetterOnly and CompactFewLetters hold many equal letters, so each step has several
// matching neighbours to choose from.
INSTANTIATE_TEST_SUITE_P(
    Rows, MazePathOfMadeMaze,
    testing::Values(PathRow{"Compact", "The quick brown fox jumps over the lazy dog.", 8, 8, false, false},
                    PathRow{"Spaced", "The quick brown fox jumps over the lazy dog.", 12, 12, true, false},
                    PathRow{"CompactFullGrid", "abcdefghijklmnop", 4, 4, false, false},
                    PathRow{"CompactOneLetterOnly", std::string(150, 'e'), 20, 20, false, false},
                    PathRow{"CompactFewLetters", "abab abab abab abab abab abab abab abab abab abab", 7, 7, false,
                            false},
                    PathRow{"ExtraCharacters", "Hi, you! Yes: you.\r\nGo on.", 6, 6, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MazePath, IsEmptyForAGridThatDoesNotSpellTheText)
{
    // The letters of "abcdef" along the top row and down; then the same grid
    // with the text changed, one letter more, and a different first letter.
    const MazeGrid grid = gridFromRows({"abc.", "..d.", "..ef", "...."});
    // a, b and c lie in cells 1 to 3, d below c in 7, e in 11 and f beside it in 12; the text's
    // space is not a letter.
    EXPECT_EQ(mazePath(grid, sized(4, 4), "abc def"), (std::vector<int>{1, 2, 3, 7, 11, 12}));
    EXPECT_TRUE(mazePath(grid, sized(4, 4), "abc deg").empty());
    EXPECT_TRUE(mazePath(grid, sized(4, 4), "abc defg").empty());
    EXPECT_TRUE(mazePath(grid, sized(4, 4), "xbc def").empty());
}

// The answer sheet of the test data's 4 x 4 maze: the text, one empty line,
// the worksheet's grid, and the path as a thin line through the middles of
// its letters (a 120 twip wide letter from 140, 80 into its cell, 240 twips
// high), one segment to each straight run.
TEST(SolvedMaze, FollowsThePathBelowTheText)
{
    AppSettings app;
    TextMazeDocument document(app);
    ASSERT_TRUE(document.open(std::string(VANTREL_TEST_DATA) + "/textmaze/jump.txm").ok());
    RecordingSurface surface;
    document.printAnswers(surface);
    surface.endDocument();

    EXPECT_EQ(surface.printedLines(), "Answers\nJump over it.\nJUMP\n*EVO\n*R**\n*IT*");
    // "Jump over it." at Y 2000, an empty line, then the grid: its fill box
    // from x0 = 5100.
    const double top = 2000 + 2 * 240;
    EXPECT_EQ(callsStarting(surface, "box"), (std::vector<std::string>{"box 5100 2480 1800 1580"}));
    // A letter's middle is 200 in and 200 down in its cell: 140 + 120 / 2 across and 80 + 240 / 2
    // down.
    auto centre = [top](int column, int row) {
        return std::to_string(5100 + 200 + 450 * column) + " " +
               std::to_string(static_cast<int>(top) + 200 + 380 * row);
    };
    // The path J U M P O V E R I T turns at cells 4, 8, 6 and 14, which gives five segments.
    EXPECT_EQ(callsStarting(surface, "line "),
              (std::vector<std::string>{"line " + centre(0, 0) + " " + centre(3, 0),     // J U M P
                                        "line " + centre(3, 0) + " " + centre(3, 1),     // O
                                        "line " + centre(3, 1) + " " + centre(1, 1),     // V E
                                        "line " + centre(1, 1) + " " + centre(1, 3),     // R I
                                        "line " + centre(1, 3) + " " + centre(2, 3)}));  // T
    const auto widths = callsStarting(surface, "linewidth");
    ASSERT_FALSE(widths.empty());
    // The path is drawn with kPathLineWidth, the last width set.
    EXPECT_EQ(widths.back(), "linewidth " + std::to_string(kPathLineWidth));
    EXPECT_EQ(surface.pageCount(), 1);
}

TEST(SolvedMaze, GoesOnANewPageWhenItDoesNotFitBelowTheText)
{
    std::string text;
    // Fifty-five short lines and one 20-letter line make 130 characters of text, each printed as
    // its own text.
    for (int i = 0; i < 55; ++i)
        text += "12\r\n";
    text += "abcdefghijklmnopqrst";
    MazeGrid grid;
    for (int n = 1; n <= 20; ++n)
        grid.setCell(n, static_cast<std::uint8_t>('a' + n - 1));
    RecordingSurface surface;
    // The grid's first row spells the 20 letters of the text's last line across a 20 × 20 grid.
    printMazeAnswerBody(surface, text, grid, sized(20, 20), kPuzzleFont, false);
    ASSERT_EQ(surface.pageCount(), 2);
    // The text's 130 characters on the first page as always; the grid's 400
    // whole on the second, from the top margin.
    const auto& texts = surface.texts();
    ASSERT_EQ(texts.size(), 130u + 400u);
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i].page, i < 130 ? 0 : 1) << i;
    // The last text line is at 2000 + 55 × 240. The grid then starts on page 2 at the 800 top
    // margin, with the first letter 80 below it.
    EXPECT_EQ(texts[129].y, 2000 + 55 * 240);
    EXPECT_EQ(texts[130].y, 800 + 80);
    // The single straight run along the top row gives one segment: x0 is 1500 for a 20-wide grid,
    // so it runs from 1700 to 1500 + 200 + 19 × 450 = 10250, at 800 + 200 = 1000.
    EXPECT_EQ(callsStarting(surface, "line "), (std::vector<std::string>{"line 1700 1000 10250 1000"}));
}

TEST(SolvedMaze, OutlinesThePathsCellsWhenItsOrderIsLost)
{
    const MazeGrid grid = gridFromRows({"ab..", ".c..", "....", "...."});
    RecordingSurface surface;
    // No path reads "abx" in this grid, so no line is drawn. Instead each letter cell, 1, 2 and 6,
    // is outlined, with line width 8.
    printMazeAnswerBody(surface, "abx", grid, sized(4, 4), kPuzzleFont, false);
    EXPECT_TRUE(callsStarting(surface, "line ").empty());
    EXPECT_EQ(callsStarting(surface, "box"),
              (std::vector<std::string>{"box 5100 2480 450 380", "box 5550 2480 450 380", "box 5550 2860 450 380"}));
    EXPECT_EQ(callsStarting(surface, "linewidth").back(), "linewidth 8");
}

}  // namespace
}  // namespace vantrel
