/*
 * Tests the crossword maker one layer at a time: capitalising words for the grid, ordering the
 * words, the placement checks on small hand-drawn grids, single attempts, and whole runs with
 * cancelling. The low-level checks are static members of CrosswordMaker and work on a bare
 * CrosswordGrid or CrosswordPuzzle. Runs and cancels go through a CrosswordDocument that owns the
 * rows, the puzzle and the settings. ScriptedRandom hands out a fixed list of draws, and most
 * tests expect remaining() to be 0 afterwards, so they fix exactly how many draws the code takes
 * and in what order.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "core/random.h"
#include "crossword/crossword_document.h"
#include "crossword/crossword_maker.h"

namespace vantrel {
namespace {

// Used as the coin draw read as heads, the forwards or row-order side; kTails on the next line is
// used as the other side.
constexpr double kHeads = 0.0;
constexpr double kTails = 0.9;

// A grid from a picture of its top rows: '.' is an empty cell.
CrosswordGrid gridOf(const std::vector<std::string>& lines)
{
    // Zero-initialised, so empty cells and every row below the picture hold 0. Each picture
    // character is stored as its own byte code, using the same 20-column stride as cell().
    CrosswordGrid grid{};
    for (std::size_t r = 0; r < lines.size(); ++r) {
        for (std::size_t c = 0; c < lines[r].size(); ++c) {
            if (lines[r][c] != '.')
                grid[r * 20 + c] = static_cast<unsigned char>(lines[r][c]);
        }
    }
    return grid;
}

int cell(int row, int col)
{
    // Row-major index on the 20-wide grid, e.g. cell(5, 5) = 5 * 20 + 5 = 105.
    return row * 20 + col;
}

CrosswordRows rowsOf(const std::vector<std::string>& words)
{
    // Rows past the given words stay default-constructed with empty words, and the maker skips
    // those.
    CrosswordRows rows{};
    for (std::size_t i = 0; i < words.size(); ++i)
        rows[i].word = words[i];
    return rows;
}

template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info)
{
    // gtest accepts only letters, digits and underscores in parameter names, so "runs off the left
    // edge" becomes "runs_off_the_left_edge".
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

struct GridCaseCase {
    const char* name;
    const char* word;
    const char* capitals;
    // Cases that leave this out use the general Unicode case rules; only the Turkish cases set it.
    CaseLanguage language = CaseLanguage::General;
};

class CrosswordGridCase : public testing::TestWithParam<GridCaseCase> {};

// One letter in, one letter out, by the Unicode rules of the list's
// language; characters that are no letters stay.
TEST_P(CrosswordGridCase, SmallLettersBecomeCapitalsAndNothingElseMoves)
{
    // The conversion keeps one character for each character: ß stays ß and µ stays µ, so a word's
    // cell count is unchanged.
    EXPECT_EQ(CrosswordMaker::toGridCase(GetParam().word, GetParam().language), GetParam().capitals);
}

INSTANTIATE_TEST_SUITE_P(
    Words, CrosswordGridCase,
    testing::Values(GridCaseCase{"English", "elephant", "ELEPHANT"}, GridCaseCase{"Accents", "été", "ÉTÉ"},
                    GridCaseCase{"DivisionSignStaysAndYDiaeresisAndThornRise", "÷ÿþ", "÷ŸÞ"},
                    GridCaseCase{"OtherCharactersStay", "A b-1 Z", "A B-1 Z"},
                    GridCaseCase{"SharpSStaysAmongCapitals", "straße", "STRAßE"},
                    GridCaseCase{"TurkishDottedI", "şiir", "ŞİİR", CaseLanguage::Turkish},
                    GridCaseCase{"TurkishDotlessI", "kırmızı", "KIRMIZI", CaseLanguage::Turkish},
                    GridCaseCase{"IOutsideTurkish", "şiir", "ŞIIR"},
                    GridCaseCase{"GreekDropsAccentsKeepsDiaeresis", "Μάιος", "ΜΑΪΟΣ"},
                    GridCaseCase{"GreekFinalSigma", "σκύλος", "ΣΚΥΛΟΣ"}, GridCaseCase{"Cyrillic", "ёжик", "ЁЖИК"},
                    GridCaseCase{"Polish", "żółw", "ŻÓŁW"}, GridCaseCase{"MicroSignIsNoGreekMu", "5µg", "5µG"}),
    caseName<GridCaseCase>);

// The list decides as a whole: şiir says nothing Turkish on its own, but a
// list that also holds kırmızı is Turkish.
TEST(CrosswordGridCase, TheWholeListDecidesTheCaseRules)
{
    EXPECT_EQ(CrosswordMaker::caseLanguageOf(rowsOf({"şiir", "kırmızı"})), CaseLanguage::Turkish);
    // ağaç has no dotless ı, yet with şiir the list is still judged Turkish, while kiwi's plain i
    // on the next line leaves it General.
    EXPECT_EQ(CrosswordMaker::caseLanguageOf(rowsOf({"şiir", "ağaç"})), CaseLanguage::Turkish);
    EXPECT_EQ(CrosswordMaker::caseLanguageOf(rowsOf({"şiir", "kiwi"})), CaseLanguage::General);
}

TEST(CrosswordOrder, LongestFirstAndEqualLengthsByTheCoin)
{
    // The empty row 3 and the 21-letter row 4 are left out, which leaves four entries: "cde" first
    // as the longest, then the three two-letter words in an order set by the coin.
    CrosswordRows rows = rowsOf({"ab", "cde", "fg", "", std::string(21, 'x'), "hi"});
    // The clue goes with its word, so entry 0 ("cde") must carry "three".
    rows[1].clue = "three";
    struct Row {
        const char* name;
        bool heads;
        std::vector<std::string> order;
        std::vector<int> entryOfRow;  // rows 0, 1, 2, 5
    };
    // Under tails only the equal-length words are reversed ("hi", "fg", "ab"), and "cde" still
    // leads, so row 0 maps to entry 1 under heads and to entry 3 under tails.
    const Row cases[] = {
        {"heads keeps row order", true, {"cde", "ab", "fg", "hi"}, {1, 0, 2, 3}},
        {"tails reverses row order", false, {"cde", "hi", "fg", "ab"}, {3, 0, 2, 1}},
    };
    for (const Row& c : cases) {
        SCOPED_TRACE(c.name);
        CrosswordPuzzle puzzle;
        // Takes no draws itself; the coin comes in as a bool.
        CrosswordMaker::orderWords(puzzle, rows, c.heads);
        ASSERT_EQ(puzzle.wordCount, 4);
        for (int e = 0; e < 4; ++e)
            EXPECT_EQ(puzzle.entries[e].word, c.order[e]);
        EXPECT_EQ(puzzle.entries[0].clue, "three");
        EXPECT_EQ(puzzle.entryOfRow[0], c.entryOfRow[0]);
        EXPECT_EQ(puzzle.entryOfRow[1], c.entryOfRow[1]);
        EXPECT_EQ(puzzle.entryOfRow[2], c.entryOfRow[2]);
        EXPECT_EQ(puzzle.entryOfRow[5], c.entryOfRow[3]);
    }
}

struct LayCase {
    const char* name;
    std::vector<std::string> picture;
    std::string word;
    // q is the 1-based position of the word's letter that must land on cell p, so for CAT with q =
    // 2 on cell(5, 5) the start is 105 − 1 = 104, which is cell(5, 4).
    int p;
    int q;
    int expectedStart;  // -1: refused
};

class CrosswordAcross : public testing::TestWithParam<LayCase> {};

TEST_P(CrosswordAcross, LaysOrRefusesWithoutTouchingTheGridOnRefusal)
{
    const LayCase& c = GetParam();
    CrosswordGrid grid = gridOf(c.picture);
    // The grid is copied so a refusal can be checked to leave every cell as it was, not just the
    // cells the word would have used.
    const CrosswordGrid before = grid;
    const auto laid = CrosswordMaker::tryAcross(grid, crosswordCodes(c.word), c.p, c.q);
    if (c.expectedStart < 0) {
        EXPECT_FALSE(laid);
        EXPECT_EQ(grid, before);
        return;
    }
    ASSERT_TRUE(laid);
    EXPECT_EQ(laid->startCell, c.expectedStart);
    EXPECT_EQ(laid->direction, kCrosswordAcross);
    // For ASCII words crosswordCodes gives each character's own code, so the grid can be compared
    // with the raw characters.
    for (std::size_t k = 0; k < c.word.size(); ++k)
        EXPECT_EQ(grid[c.expectedStart + k], static_cast<unsigned char>(c.word[k]));
}

// One empty 20-cell row; five of them put the row under test at row 5.
const std::string e5 = "....................";
// The two column-edge cases put a Q in the cell that comes just before the start (cell 99 before
// 100) or just after the end (cell 120 after 119) in index order, so it lies on the next or
// previous row. A check that only adds or subtracts 1 from the index would wrongly refuse them.
// The twin cases show that laying a word over identical letters is allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrosswordAcross,
    testing::Values(
        LayCase{"fits", {e5, e5, e5, e5, e5, ".....A"}, "CAT", cell(5, 5), 2, cell(5, 4)},
        LayCase{"runs off the left edge", {e5, e5, e5, e5, e5, "C"}, "XC", cell(5, 0), 2, -1},
        LayCase{"runs off the right edge", {e5, e5, e5, e5, e5, "...................C"}, "CX", cell(5, 19), 1, -1},
        LayCase{"letter before the start", {e5, e5, e5, e5, e5, "...B.A"}, "CAT", cell(5, 5), 2, -1},
        LayCase{"letter after the end", {e5, e5, e5, e5, e5, ".....A.Z"}, "CAT", cell(5, 5), 2, -1},
        LayCase{"touches a letter above", {e5, e5, e5, e5, "....Q", ".....A"}, "CAT", cell(5, 5), 2, -1},
        LayCase{"touches a letter below", {e5, e5, e5, e5, e5, ".....A", "......Q"}, "CAT", cell(5, 5), 2, -1},
        LayCase{"crosses another letter", {e5, e5, e5, e5, e5, ".....AX"}, "CAT", cell(5, 5), 2, -1},
        LayCase{"start in column 0 looks at no cell before it",
                {e5, e5, e5, e5, "...................Q", ".A"},
                "CAT",
                cell(5, 1),
                2,
                cell(5, 0)},
        LayCase{"end in column 19 looks at no cell after it",
                {e5, e5, e5, e5, e5, "..................A.", "Q"},
                "CAT",
                cell(5, 18),
                2,
                cell(5, 17)},
        LayCase{"row 0 has no row above", {".....A"}, "CAT", cell(0, 5), 2, cell(0, 4)},
        LayCase{"over its twin", {e5, e5, e5, e5, e5, "....CAT"}, "CAT", cell(5, 4), 1, cell(5, 4)},
        LayCase{"over a word it contains", {e5, e5, e5, e5, e5, "....CAT"}, "SCAT", cell(5, 4), 2, cell(5, 3)}),
    caseName<LayCase>);

class CrosswordDown : public testing::TestWithParam<LayCase> {};

TEST_P(CrosswordDown, LaysOrRefusesWithoutTouchingTheGridOnRefusal)
{
    const LayCase& c = GetParam();
    CrosswordGrid grid = gridOf(c.picture);
    const CrosswordGrid before = grid;
    // Down uses the same p and q, but the start steps back a whole row per letter: cell(5, 5) with
    // q = 2 gives 105 − 20 = 85, which is cell(4, 5).
    const auto laid = CrosswordMaker::tryDown(grid, crosswordCodes(c.word), c.p, c.q);
    if (c.expectedStart < 0) {
        EXPECT_FALSE(laid);
        EXPECT_EQ(grid, before);
        return;
    }
    ASSERT_TRUE(laid);
    EXPECT_EQ(laid->startCell, c.expectedStart);
    EXPECT_EQ(laid->direction, kCrosswordDown);
    for (std::size_t k = 0; k < c.word.size(); ++k)
        EXPECT_EQ(grid[c.expectedStart + 20 * k], static_cast<unsigned char>(c.word[k]));
}

// In the column-19 case, a Q at the far left of the start's row must not count as a right-hand
// neighbour across the row wrap. Above the start, below the end and on either side of any letter
// there must be no letter, as the refused cases show.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrosswordDown,
    testing::Values(
        LayCase{"fits", {e5, e5, e5, e5, e5, ".....A"}, "CAT", cell(5, 5), 2, cell(4, 5)},
        LayCase{"runs off the top", {"C"}, "XC", cell(0, 0), 2, -1},
        LayCase{"letter above the start", {e5, e5, e5, ".....B", e5, ".....A"}, "CAT", cell(5, 5), 2, -1},
        LayCase{"letter below the end", {e5, e5, e5, e5, e5, ".....A", e5, ".....Z"}, "CAT", cell(5, 5), 2, -1},
        LayCase{"touches a letter on the left", {e5, e5, e5, e5, "....Q", ".....A"}, "CAT", cell(5, 5), 2, -1},
        LayCase{"touches a letter on the right", {e5, e5, e5, e5, e5, ".....A", "......Q"}, "CAT", cell(5, 5), 2, -1},
        LayCase{"column 19 has no right neighbour",
                {e5, e5, e5, e5, "Q", "...................A"},
                "CAT",
                cell(5, 19),
                2,
                cell(4, 19)},
        LayCase{"over its twin", {e5, "....C", "....A", "....T"}, "CAT", cell(1, 4), 1, cell(1, 4)}),
    caseName<LayCase>);

struct CrossCase {
    const char* name;
    std::vector<std::string> picture;
    std::string word;
    int p;
    bool forwards;
    int expectedStart;  // -1: refused
    // Only checked when expectedStart is not -1.
    int expectedDirection;
};

class CrosswordCross : public testing::TestWithParam<CrossCase> {};

TEST_P(CrosswordCross, LetterOrderAndNeighboursChooseThePosition)
{
    const CrossCase& c = GetParam();
    CrosswordGrid grid = gridOf(c.picture);
    // Exactly one coin per call, and it fixes the letter order: kHeads scans the word's matching
    // letters first to last, kTails last to first.
    ScriptedRandom random({c.forwards ? kHeads : kTails});
    const auto laid = CrosswordMaker::tryCross(grid, crosswordCodes(c.word), c.p, random);
    // The coin is spent even when the word is refused, as in the "no shared letter" case.
    EXPECT_EQ(random.remaining(), 0u);
    if (c.expectedStart < 0) {
        EXPECT_FALSE(laid);
        return;
    }
    ASSERT_TRUE(laid);
    EXPECT_EQ(laid->startCell, c.expectedStart);
    EXPECT_EQ(laid->direction, c.expectedDirection);
}

// The cases show the direction follows the crossed cell's neighbours: free sides give across, and
// a letter to the left or, when scanning forwards, to the right gives down. Going backwards skips
// the right side except in column 0, so across BA runs into the Z and is refused. With ABA the
// first A lands on p when going forwards (start 105) and the last A when going backwards (start
// 103).
INSTANTIATE_TEST_SUITE_P(
    Cases, CrosswordCross,
    testing::Values(CrossCase{"free sides go across",
                              {e5, e5, e5, e5, ".....C", ".....A", ".....T"},
                              "BAD",
                              cell(5, 5),
                              true,
                              cell(5, 4),
                              kCrosswordAcross},
                    CrossCase{"a left neighbour goes down",
                              {e5, e5, e5, e5, e5, "....CAT"},
                              "BAD",
                              cell(5, 5),
                              true,
                              cell(4, 5),
                              kCrosswordDown},
                    CrossCase{"forwards looks right: down",
                              {e5, e5, e5, e5, e5, ".....AZ"},
                              "BA",
                              cell(5, 5),
                              true,
                              cell(4, 5),
                              kCrosswordDown},
                    CrossCase{"backwards ignores the right: across, refused",
                              {e5, e5, e5, e5, e5, ".....AZ"},
                              "BA",
                              cell(5, 5),
                              false,
                              -1,
                              0},
                    CrossCase{"column 0 looks right in both orders",
                              {e5, e5, e5, e5, e5, "AZ"},
                              "BA",
                              cell(5, 0),
                              false,
                              cell(4, 0),
                              kCrosswordDown},
                    CrossCase{"forwards tries the first matching letter first",
                              {e5, e5, e5, e5, ".....C", ".....A", ".....T"},
                              "ABA",
                              cell(5, 5),
                              true,
                              cell(5, 5),
                              kCrosswordAcross},
                    CrossCase{"backwards tries the last matching letter first",
                              {e5, e5, e5, e5, ".....C", ".....A", ".....T"},
                              "ABA",
                              cell(5, 5),
                              false,
                              cell(5, 3),
                              kCrosswordAcross},
                    CrossCase{"a twin forwards hangs down from the first letter",
                              {e5, e5, e5, e5, e5, "....CAT"},
                              "CAT",
                              cell(5, 4),
                              true,
                              cell(5, 4),
                              kCrosswordDown},
                    CrossCase{"a twin backwards lies over its twin",
                              {e5, e5, e5, e5, e5, "....CAT"},
                              "CAT",
                              cell(5, 4),
                              false,
                              cell(5, 4),
                              kCrosswordAcross},
                    CrossCase{"no shared letter", {e5, e5, e5, e5, e5, "....CAT"}, "DOG", cell(5, 4), true, -1, 0}),
    caseName<CrossCase>);

// The draws of an attempt whose entries all fail to cross: the order coin,
// the row, and for each entry a scan coin and one letter-order coin per
// occupied cell.
TEST(CrosswordAttempt, SingleWordIsCentredInRowsEightToEleven)
{
    struct Row {
        int length;
        double rowDraw;
        int row;
        int column;
    };
    // The cases fit row 8 + floor(4 × draw), e.g. 0.6 → 8 + 2 = 10 and 0.99 → 11, and column (20 −
    // length) / 2 rounded down, e.g. length 5 → 7 and length 3 → 8.
    const Row cases[] = {{20, 0.0, 8, 0}, {19, 0.3, 9, 0}, {5, 0.6, 10, 7}, {3, 0.99, 11, 8}, {4, 0.5, 10, 8}};
    for (const Row& c : cases) {
        SCOPED_TRACE(c.length);
        AppSettings settings;
        CrosswordDocument document(settings);
        document.setUp();
        // Row 3 shows that the empty rows before it are skipped and the word still becomes entry
        // 0.
        document.setWord(3, std::string(static_cast<std::size_t>(c.length), 'w'));
        // The draws total length + 3: the order coin, the row draw, the scan coin, then one coin
        // per cell the word fills.
        std::vector<double> draws = {kHeads, c.rowDraw, kHeads};
        draws.insert(draws.end(), static_cast<std::size_t>(c.length), kHeads);
        ScriptedRandom random(draws);
        CrosswordMaker maker(document, random, false);
        EXPECT_EQ(maker.step(), StepStatus::Finished);
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(maker.attemptCount(), 1);
        // With every word laid the maker has no apology to show.
        EXPECT_FALSE(maker.message());
        EXPECT_TRUE(document.puzzleExists());
        // A finished lay marks the settings as changed; the too-long and cancel tests below expect
        // the flag to stay false.
        EXPECT_TRUE(settings.modified);
        const CrosswordEntry& entry = document.puzzle().entries[0];
        EXPECT_TRUE(entry.placed);
        EXPECT_EQ(entry.startCell, cell(c.row, c.column));
        EXPECT_EQ(entry.direction, kCrosswordAcross);
        EXPECT_TRUE(entry.word.empty());
        for (int k = 0; k < c.length; ++k)
            EXPECT_EQ(document.puzzle().grid[cell(c.row, c.column) + k], 'W');
        EXPECT_EQ(document.puzzle().placedCount, 1);
    }
}

TEST(CrosswordAttempt, EqualLengthsLayInRowOrderOrReversed)
{
    const CrosswordRows rows = rowsOf({"abc", "xyz"});
    for (const bool heads : {true, false}) {
        SCOPED_TRACE(heads);
        // order, row 8, entry 0 (scan + 3 cells), entry 1 (scan + 3 cells)
        std::vector<double> draws = {heads ? kHeads : kTails, 0.0};
        draws.insert(draws.end(), 8, kHeads);
        ScriptedRandom random(draws);
        CrosswordPuzzle puzzle;
        CrosswordMaker::makeAttempt(puzzle, rows, random);
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(puzzle.placedCount, 1);
        const char* first = heads ? "ABC" : "XYZ";
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(puzzle.grid[cell(8, 8) + k], first[k]);
        EXPECT_EQ(puzzle.entryOfRow[heads ? 0 : 1], 0);
        EXPECT_EQ(puzzle.entries[1].word, heads ? "XYZ" : "ABC");
        // The unlaid entry keeps its word, and which word that is depends on the order coin.
        EXPECT_FALSE(puzzle.entries[1].placed);
    }
}

TEST(CrosswordAttempt, TwinLiesOverItsTwinAndSharesItsNumber)
{
    AppSettings settings;
    CrosswordDocument document(settings);
    document.setUp();
    document.setWord(0, "cat");
    document.setWord(1, "cat");
    // order, row 8, entry 0 (scan + 3 cells), entry 1: forward scan meets the
    // C first, backward letter order meets the twin's first letter.
    ScriptedRandom random({kHeads, 0.0, kHeads, kHeads, kHeads, kHeads, kHeads, kTails});
    CrosswordMaker maker(document, random, false);
    EXPECT_EQ(maker.run(), StepStatus::Finished);
    EXPECT_EQ(random.remaining(), 0u);
    const CrosswordPuzzle& puzzle = document.puzzle();
    EXPECT_EQ(puzzle.placedCount, 2);
    EXPECT_EQ(puzzle.entries[1].startCell, puzzle.entries[0].startCell);
    EXPECT_EQ(puzzle.entries[1].direction, kCrosswordAcross);
    // Both entries start on the same cell, so both get number 1.
    const CrosswordNumbers numbers = puzzle.numberEntries();
    EXPECT_EQ(numbers[0], 1);
    EXPECT_EQ(numbers[1], 1);
}

TEST(CrosswordAttempt, RetryPassLaysAnEarlierWordOnceItsCrossingArrives)
{
    // "QQQQQ" shares nothing with the first word but crosses "AQ", which is
    // laid after it; the retry pass after "AQ" lays it.
    const CrosswordRows rows = rowsOf({"aaaaaaa", "qqqqq", "aq"});
    SeededRandom random(7);
    CrosswordPuzzle puzzle;
    CrosswordMaker::makeAttempt(puzzle, rows, random);
    EXPECT_EQ(puzzle.wordCount, 3);
    // All three laid shows the later retry caught "qqqqq", which shares no letter with "aaaaaaa",
    // once "aq" was laid.
    EXPECT_EQ(puzzle.placedCount, 3);
    for (int e = 0; e < 3; ++e)
        EXPECT_TRUE(puzzle.entries[e].placed) << e;
}

TEST(CrosswordRun, WordSharingNoLetterTakesAllHundredAttempts)
{
    AppSettings settings;
    CrosswordDocument document(settings);
    document.setUp(rowsOf({"cat", "xyz", "cow"}));
    SeededRandom random(1);
    CrosswordMaker maker(document, random, false);
    int steps = 0;
    // Each step makes one attempt and reports Running until the last, so 99 Running steps plus the
    // finishing step make 100 attempts.
    while (maker.step() == StepStatus::Running)
        ++steps;
    EXPECT_EQ(steps, 99);
    EXPECT_EQ(maker.attemptCount(), 100);
    EXPECT_EQ(maker.attemptsLabel(), "Attempts: 100");
    const CrosswordPuzzle& puzzle = document.puzzle();
    EXPECT_LT(puzzle.placedCount, 3);
    // Goes through entryOfRow because entry order depends on lengths and coins, not on row order.
    EXPECT_FALSE(puzzle.entries[puzzle.entryOfRow[1]].placed);
    ASSERT_TRUE(maker.message());
    EXPECT_EQ(*maker.message(), "Sorry! I have only managed \n" + std::to_string(puzzle.placedCount) +
                                    " words.\n\"xyz\": it shares no letter with the other words.");
    // A run that falls short still leaves its best puzzle in the document.
    EXPECT_TRUE(document.puzzleExists());
}

// A run that never lays every word keeps the attempt that laid the most, the
// latest of equals, when that attempt already holds every word that shares a
// letter with another (here all but "zzz"), so there is nothing to search
// for. The attempts are made again outside the maker from the same seed,
// which gives the same draws.
TEST(CrosswordRun, FallingShortKeepsTheBestAttemptTheLatestOfEquals)
{
    const CrosswordRows rows = rowsOf(
        {"cat",      "dog",     "horse",     "rabbit",   "elephant", "giraffe", "kangaroo",  "penguin", "dolphin",
         "tortoise", "hamster", "leopard",   "squirrel", "owl",      "parrot",  "butterfly", "octopus", "antelope",
         "flamingo", "ostrich", "porcupine", "mouse",    "beetle",   "spider",  "zzz"});
    int lastWasWorse = 0;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        SeededRandom replay(seed);
        CrosswordPuzzle attempt;
        CrosswordPuzzle best;
        for (int a = 0; a < CrosswordMaker::kMaxAttempts; ++a) {
            CrosswordMaker::makeAttempt(attempt, rows, replay);
            // Keeps the first attempt and then any attempt at least as good, so among equals the
            // latest wins; this mirrors what the maker is expected to keep.
            if (a == 0 || attempt.placedCount >= best.placedCount)
                best = attempt;
        }
        // Counts seeds where the final attempt laid fewer words than the best, since only those
        // tell "keep the best" apart from "keep the last".
        lastWasWorse += attempt.placedCount < best.placedCount ? 1 : 0;

        AppSettings settings;
        CrosswordDocument document(settings);
        document.setUp(rows);
        SeededRandom random(seed);
        CrosswordMaker maker(document, random, false);
        EXPECT_EQ(maker.run(), StepStatus::Finished);
        EXPECT_EQ(maker.attemptCount(), CrosswordMaker::kMaxAttempts);
        // Compares the whole puzzle, so the grid and every entry must match the replayed best
        // attempt.
        EXPECT_TRUE(document.puzzle() == best) << "seed " << seed;
        ASSERT_TRUE(maker.message());
        EXPECT_EQ(*maker.message(), "Sorry! I have only managed \n" + std::to_string(best.placedCount) +
                                        " words.\n\"zzz\": it shares no letter with the other words.");
        EXPECT_TRUE(document.puzzleExists());
    }
    // The case matters: with these seeds the last attempt is sometimes worse.
    EXPECT_GT(lastWasWorse, 0);
}

TEST(CrosswordRun, WordsTooLongToLayMakeNoCrossword)
{
    AppSettings settings;
    CrosswordDocument document(settings);
    document.setUp(rowsOf({std::string(21, 'a')}));
    // The single order coin is the only draw, because with the 21-letter word dropped nothing is
    // left to lay.
    ScriptedRandom random({kHeads});
    CrosswordMaker maker(document, random, false);
    EXPECT_EQ(maker.run(), StepStatus::Finished);
    EXPECT_TRUE(maker.nothingToLay());
    EXPECT_FALSE(document.puzzleExists());
    EXPECT_EQ(document.puzzle().placedCount, 0);
    // With nothing laid the document is not marked as changed.
    EXPECT_FALSE(settings.modified);
}

// "xyz" shares no letter with the others, so every run takes 100 attempts
// and can be cancelled after any of them.
class CrosswordCancel : public testing::Test {
protected:
    // settings is declared before document, so it is built first and is ready when document takes
    // it in this initialiser list.
    CrosswordCancel() : document(settings) { document.setUp(rowsOf({"elephant", "tiger", "lion", "xyz"})); }

    AppSettings settings;
    CrosswordDocument document;
};

TEST_F(CrosswordCancel, FromTheWordListGoesBackToItWithoutACrossword)
{
    SeededRandom random(2);
    CrosswordMaker maker(document, random, false);
    ASSERT_EQ(maker.step(), StepStatus::Running);
    // The first step shows its attempt in the document before the run ends, and cancel must undo
    // that.
    EXPECT_GT(document.puzzle().placedCount, 0);
    maker.requestCancel();
    EXPECT_EQ(maker.step(), StepStatus::Cancelled);
    EXPECT_EQ(maker.attemptCount(), 1);
    EXPECT_FALSE(document.puzzleExists());
    EXPECT_EQ(document.puzzle().placedCount, 0);
    // Started from the word list (onShow false), so a cancel does not go back to a puzzle view.
    EXPECT_FALSE(maker.returnToPuzzle());
    EXPECT_FALSE(settings.modified);
}

TEST_F(CrosswordCancel, RestoresTheCrosswordItsCluesAndItsFont)
{
    SeededRandom first(5);
    CrosswordMaker(document, first, false).run();
    document.setClue(0, "Big grey animal");
    // Saved after the clue is set, so restoring this copy also checks that the clue survives the
    // cancel.
    const CrosswordPuzzle made = document.puzzle();
    const FontSpec font = settings.puzzleFont;
    for (const bool onShow : {true, false}) {
        SCOPED_TRACE(onShow);
        SeededRandom random(99);
        CrosswordMaker maker(document, random, onShow);
        // Changed after the maker is built and before its first step, yet a cancel must still
        // bring back the earlier font.
        settings.puzzleFont.size = 30;
        ASSERT_EQ(maker.step(), StepStatus::Running);
        // One step with a new seed already replaces the shown crossword, so the restore below is
        // really tested.
        ASSERT_NE(document.puzzle(), made);
        maker.requestCancel();
        EXPECT_EQ(maker.step(), StepStatus::Cancelled);
        EXPECT_EQ(document.puzzle(), made);
        EXPECT_TRUE(document.puzzleExists());
        EXPECT_EQ(settings.puzzleFont, font);
        // The second pass starts from the puzzle the first pass restored, so both passes begin
        // with the same crossword.
        EXPECT_EQ(maker.returnToPuzzle(), onShow);
    }
}

}  // namespace
}  // namespace vantrel
