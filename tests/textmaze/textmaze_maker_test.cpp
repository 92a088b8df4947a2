/*
 * Checks the maze maker piece by piece: the letter filter prepareLetters, the start refusals of
 * lettersRefusal, the single-move rule canMove in its Compact and Spaced layouts, one
 * makeMazeAttempt driven by scripted draws, and the MazeMaker stepper that repeats attempts.
 * Tables of named rows feed parameterised tests. Grids are written as strings of rows, with '.'
 * for an empty cell, and cells are numbered from 1 across each row and then down. Randomised
 * checks loop over seeds 1 to 20 and test only the rules that every finished maze must keep.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "textmaze/textmaze_test_support.h"
#include "textmaze/textmaze_maker.h"
#include "core/unicode_text.h"

namespace vantrel {
namespace {

using testing_support::gridFromRows;
using testing_support::rowsOf;

// --- prepareLetters -------------------------------------------------------

struct LettersRow {
    // name becomes the test's suffix; extra is the second argument of prepareLetters; letters is
    // the expected result in UTF-8.
    const char* name;
    std::string text;
    bool extra;
    std::string letters;
};

class PrepareLetters : public testing::TestWithParam<LettersRow> {};

TEST_P(PrepareLetters, KeepsTheRightCharacters)
{
    // The result is a UTF-32 string, so it is encoded back to UTF-8 for the comparison and for a
    // readable failure message.
    EXPECT_EQ(encodeUtf8(prepareLetters(GetParam().text, GetParam().extra)), GetParam().letters);
}

// Without extra, only letters survive, of any alphabet and in their own case; × and ÷ count as
// kept while @, [, `, {, ¿ and ¡ do not. With extra, a CR LF pair becomes one space but each lone
// CR or LF becomes its own, so "\n\r" gives two. A tab is a space, and NUL, other control
// characters, DEL and U+0081 are left out. The control row gives its string an explicit length of
// 9 so that the embedded NUL is part of it.
INSTANTIATE_TEST_SUITE_P(Rows, PrepareLetters,
                         testing::Values(LettersRow{"SpacesDigitsPunctuationDropped", "Hi, 2 you!\r\nOk", false,
                                                    "HiyouOk"},
                                         LettersRow{"CaseKept", "aBc", false, "aBc"},
                                         LettersRow{"AccentedAndTimesAndDivideKept", "éÀ×÷¿¡", false, "éÀ×÷"},
                                         LettersRow{"BoundaryCodes", "@AZ[`az{¿Àÿ", false, "AZazÀÿ"},
                                         LettersRow{"LettersOfEveryAlphabetAreOneCellEach", "Łódź, Ωμέγα; жёлтый 2!",
                                                    false, "ŁódźΩμέγαжёлтый"},
                                         LettersRow{"ExtraCharactersKeepEveryPrintableOne",
                                                    "a b,~€\u00A0¿"
                                                    "1",
                                                    true,
                                                    "a b,~€\u00A0¿"
                                                    "1"},
                                         LettersRow{"LineBreakIsOneSpace", "red.\r\nViolets", true, "red. Violets"},
                                         LettersRow{"LoneLineEndsAreOneSpaceEach", "a\nb\rc\n\rd", true, "a b c  d"},
                                         LettersRow{"TabIsASpace", "blue.\r\n\tSugar", true, "blue.  Sugar"},
                                         LettersRow{"ControlCharactersLeftOut",
                                                    std::string("a\0b\x01\x1B\x7F\xC2\x81"
                                                                "c",
                                                                9),
                                                    true, "abc"},
                                         LettersRow{"NulNeverKept", std::string("a\0b", 3), true, "ab"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the refusals of startMaking -------------------------------------------

struct RefusalRow {
    // letters is the count after filtering; message is std::nullopt when making may start.
    const char* name;
    int letters;
    int across;
    int down;
    std::optional<std::string> message;
};

class LettersRefusal : public testing::TestWithParam<RefusalRow> {};

TEST_P(LettersRefusal, GivesTheMessage)
{
    const RefusalRow& row = GetParam();
    EXPECT_EQ(lettersRefusal(row.letters, row.across, row.down), row.message);
}

// Six letters is the least taken and 400 the most, and a count above across × down is refused with
// the space message. 401 in a 20 × 20 grid breaks both the 400 limit and the grid's 400 cells, and
// the row expects the too-long message.
INSTANTIATE_TEST_SUITE_P(
    Rows, LettersRefusal,
    testing::Values(RefusalRow{"FiveTooShort", 5, 20, 20, "Text too short!"},
                    RefusalRow{"NoneTooShort", 0, 20, 20, "Text too short!"},
                    RefusalRow{"SixAccepted", 6, 20, 20, std::nullopt},
                    RefusalRow{"FourHundredAccepted", 400, 20, 20, std::nullopt},
                    RefusalRow{"FourHundredOneTooLong", 401, 20, 20, "Text too long!"},
                    RefusalRow{"FillsGridExactly", 16, 4, 4, std::nullopt},
                    RefusalRow{"OneMoreThanGrid", 17, 4, 4,
                               "There is not enough space for your text.\nTry a larger box or shorten the text."},
                    RefusalRow{"HundredFiftyInTenByTen", 150, 10, 10,
                               "There is not enough space for your text.\nTry a larger box or shorten the text."}),
    [](const auto& info) { return std::string(info.param.name); });

// --- move tests --------------------------------------------------------------

struct MoveRow {
    // The grid's rows set across and down; from is a 1-based cell number; spaced turns on the
    // Spaced layout's extra checks.
    const char* name;
    std::vector<std::string> grid;  // '.' empty
    bool spaced;
    int from;
    MazeDirection direction;
    bool allowed;
};

class CanMove : public testing::TestWithParam<MoveRow> {};

TEST_P(CanMove, Decides)
{
    const MoveRow& row = GetParam();
    const MazeGrid grid = gridFromRows(row.grid);
    // The width comes from the first row, so every row of a case must be equally long.
    const int across = static_cast<int>(row.grid.front().size());
    const int down = static_cast<int>(row.grid.size());
    EXPECT_EQ(canMove(grid, across, down, row.spaced, row.from, row.direction), row.allowed);
}

using D = MazeDirection;

// In the Compact layout a move is refused only when it leaves the grid or lands on a filled cell:
// cell 4 of a 4-wide grid has nothing to its right, and cell 14 has nothing below it. Touching
// other path cells is allowed, as with the move into cell 5 beside C in the last row.
INSTANTIATE_TEST_SUITE_P(
    Compact, CanMove,
    testing::Values(MoveRow{"RightIntoEmpty", {"A...", "....", "....", "...."}, false, 1, D::Right, true},
                    MoveRow{"RightFromRightmostColumn", {"...A", "....", "....", "...."}, false, 4, D::Right, false},
                    MoveRow{"LeftFromLeftmostColumn", {"....", "A...", "....", "...."}, false, 5, D::Left, false},
                    MoveRow{"DownFromBottomRow", {"....", "....", "....", ".A.."}, false, 14, D::Down, false},
                    MoveRow{"UpFromTopRow", {".A..", "....", "....", "...."}, false, 2, D::Up, false},
                    MoveRow{"IntoFilledCell", {"AB..", "....", "....", "...."}, false, 1, D::Right, false},
                    MoveRow{"AlongsideItselfAllowed", {"AB..", ".C..", "....", "...."}, false, 1, D::Down, true}),
    [](const auto& info) { return std::string(info.param.name); });

// In the Spaced layout the target's own neighbours, other than the cell moved from, must also be
// empty: the one beyond it and the two across the move. Neighbours that fall outside the grid are
// skipped. Diagonal cells are never looked at, so B at cell 11 does not stop A's move into cell 2.
INSTANTIATE_TEST_SUITE_P(
    Spaced, CanMove,
    testing::Values(
        MoveRow{"RightBlockedBeyondTarget", {"A.B.", "....", "....", "...."}, true, 1, D::Right, false},
        MoveRow{"RightBlockedBelowTarget", {"A...", ".B..", "....", "...."}, true, 1, D::Right, false},
        MoveRow{"RightBlockedAboveTarget", {".B..", "A...", "....", "...."}, true, 5, D::Right, false},
        MoveRow{"RightIntoCornerSkipsOutsideParts", {"..A.", "....", "....", "...."}, true, 3, D::Right, true},
        MoveRow{"LeftBlockedBeyondTarget", {"B.A.", "....", "....", "...."}, true, 3, D::Left, false},
        MoveRow{"LeftIntoLeftColumnSkipsOutsideParts", {"....", ".A..", "....", "...."}, true, 6, D::Left, true},
        MoveRow{"DownBlockedBeyondTarget", {"A...", "....", "B...", "...."}, true, 1, D::Down, false},
        MoveRow{"DownBlockedRightOfTarget", {"A...", ".B..", "....", "...."}, true, 1, D::Down, false},
        MoveRow{"DownBlockedLeftOfTarget", {".A..", "B...", "....", "...."}, true, 2, D::Down, false},
        MoveRow{"DownIntoBottomCornerSkipsOutsideParts", {"....", "....", "...A", "...."}, true, 12, D::Down, true},
        MoveRow{"UpBlockedBeyondTarget", {"B...", "....", "A...", "...."}, true, 9, D::Up, false},
        MoveRow{"UpBlockedRightOfTarget", {".B..", "A...", "....", "...."}, true, 5, D::Up, false},
        MoveRow{"UpIntoTopCornerSkipsOutsideParts", {"....", "...A", "....", "...."}, true, 8, D::Up, true},
        MoveRow{"DiagonalsNotLookedAt", {"A...", "....", "..B.", "...."}, true, 1, D::Right, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- one attempt with scripted draws -------------------------------------------

// 0.0 draws right, 0.25 left, 0.5 down, 0.75 up.
TEST(MakeMazeAttempt, FollowsTheDrawsAndTheCycle)
{
    MazeGrid grid;
    // In the top right corner a drawn "right" fails and "left" meets C, so
    // the cycle goes on to "down"; later a drawn "up" meets E and the cycle
    // wraps round to "right" (outside) and then "left".
    ScriptedRandom random({0.0, 0.0, 0.0, 0.0, 0.5, 0.75});
    ASSERT_TRUE(makeMazeAttempt(grid, U"ABCDEFG", 4, 4, false, random));
    EXPECT_EQ(rowsOf(grid, 4, 4), (std::vector<std::string>{"ABCD", "...E", "..GF", "...."}));
    // Six draws for the six letters after A: a failed direction makes the attempt try the next one
    // in the cycle instead of drawing again.
    EXPECT_EQ(random.remaining(), 0u);
}

TEST(MakeMazeAttempt, SpacedLayoutRefusesAMoveBesideThePath)
{
    // Right, down, left, right. The left move from C into cell 5 lies under A:
    // the Compact layout takes it, the Spaced layout goes on to "down".
    const std::vector<double> draws{0.0, 0.5, 0.25, 0.0};
    MazeGrid compact;
    ScriptedRandom compactRandom(draws);
    // Both layouts place A at 1, B at 2 (right) and C at 6 (down). Compact puts D at 5. The next
    // draw, right, meets C and left is outside, so E goes down to 9.
    ASSERT_TRUE(makeMazeAttempt(compact, U"ABCDE", 4, 4, false, compactRandom));
    EXPECT_EQ(rowsOf(compact, 4, 4), (std::vector<std::string>{"AB..", "DC..", "E...", "...."}));

    MazeGrid spaced;
    ScriptedRandom spacedRandom(draws);
    // Spaced refuses cell 5, whose neighbour above is A, so D goes down to 10. The last draw,
    // right, puts E at 11 because 12, 7 and 15 are empty.
    ASSERT_TRUE(makeMazeAttempt(spaced, U"ABCDE", 4, 4, true, spacedRandom));
    EXPECT_EQ(rowsOf(spaced, 4, 4), (std::vector<std::string>{"AB..", ".C..", ".DE.", "...."}));
}

TEST(MakeMazeAttempt, GivesUpAtADeadEndWithoutBacktracking)
{
    MazeGrid grid;
    // Down, down, right, right, right, down into the bottom right corner: from
    // there "left" lies under E and every other way is blocked. The attempt
    // ends at once, drawing nothing more.
    ScriptedRandom random({0.5, 0.5, 0.0, 0.0, 0.0, 0.5, 0.25});
    // A to G land at 1, 5, 9, 10, 11, 12 and 16. From 16 there is no place for H, so the attempt
    // returns false with all seven draws used.
    EXPECT_FALSE(makeMazeAttempt(grid, U"ABCDEFGHI", 4, 4, true, random));
    EXPECT_EQ(random.remaining(), 0u);
}

TEST(MakeMazeAttempt, ClearsTheWholeGridFirst)
{
    MazeGrid grid;
    // A stray letter in cell 400, far outside the 4 × 4 grid, must still be gone after the
    // attempt.
    grid.setCell(400, 'Z');
    ScriptedRandom random({0.0, 0.0, 0.0, 0.0, 0.0});
    ASSERT_TRUE(makeMazeAttempt(grid, U"ABCDEF", 4, 4, false, random));
    EXPECT_TRUE(grid.isEmpty(400));
}

// --- finished mazes ------------------------------------------------------------

struct InvariantRow {
    const char* name;
    int across;
    int down;
    bool spaced;
    int letters;
};

class FinishedMaze : public testing::TestWithParam<InvariantRow> {};

TEST_P(FinishedMaze, HoldsThePath)
{
    const InvariantRow& row = GetParam();
    const int w = row.across;
    const int cells = row.across * row.down;
    std::u32string letters;
    // Every letter a different code, so that the path can be followed.
    for (int i = 0; i < row.letters; ++i)
        letters += static_cast<char32_t>(i + 1);
    int succeeded = 0;
    // Twenty seeds per row. A seed whose run does not finish is skipped, and the test only asks
    // that at least one succeed.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SeededRandom random(seed);
        MazeGrid grid;
        MazeMaker maker(grid, letters, row.across, row.down, row.spaced, random);
        // step() is called until the maker stops reporting Running; only a Finished run is
        // checked.
        while (maker.step() == StepStatus::Running) {
        }
        if (maker.status() != StepStatus::Finished)
            continue;
        ++succeeded;

        // Where each letter lies; every letter exactly once.
        std::vector<int> position(letters.size(), 0);
        // Every cell up to kMazeMaxCells is scanned, not just the grid's, so a letter written
        // outside the grid is caught.
        for (int n = 1; n <= kMazeMaxCells; ++n) {
            if (grid.isEmpty(n))
                continue;
            ASSERT_LE(n, cells) << "a letter outside the grid, seed " << seed;
            // Letter codes were set to index + 1, so a cell's code minus one gives the letter's
            // place in the text.
            const std::size_t i = grid.cell(n) - 1u;
            ASSERT_EQ(position[i], 0) << "letter " << i << " twice, seed " << seed;
            position[i] = n;
        }
        EXPECT_EQ(position[0], 1);
        for (std::size_t i = 1; i < letters.size(); ++i) {
            const int a = position[i - 1];
            const int t = position[i];
            ASSERT_NE(t, 0) << "letter " << i << " missing, seed " << seed;
            // Cells are 1-based, so (n - 1) / w is the row. A difference of 1 counts only within
            // one row: cells 4 and 5 of a 4-wide grid differ by 1 but lie on different rows. A
            // difference of w is always the cell straight above or below.
            const bool sameRow = (a - 1) / w == (t - 1) / w;
            const bool adjacent = (sameRow && std::abs(a - t) == 1) || std::abs(a - t) == w;
            EXPECT_TRUE(adjacent) << "letter " << i << " is not next to letter " << i - 1 << ", seed " << seed;
        }
        int filled = 0;
        for (int n = 1; n <= kMazeMaxCells; ++n)
            filled += grid.isEmpty(n) ? 0 : 1;
        // No cell is filled beyond the letters themselves.
        EXPECT_EQ(filled, row.letters);

        if (row.spaced) {
            // order maps a cell number to its letter's index, or -1 for an empty cell.
            std::vector<int> order(kMazeMaxCells + 1, -1);
            for (std::size_t i = 0; i < position.size(); ++i)
                order[static_cast<std::size_t>(position[i])] = static_cast<int>(i);
            for (int n = 1; n <= cells; ++n) {
                // Each orthogonal pair is looked at once, through the right and lower neighbours.
                // n % w != 0 keeps the right neighbour in the same row: in a 5-wide grid cell 5
                // has none. Any two filled cells that touch must hold letters that are next to
                // each other in the text.
                for (int t : {n + 1, n + w}) {
                    const bool inside = t <= cells && (t == n + w || n % w != 0);
                    if (!inside || order[static_cast<std::size_t>(n)] < 0 || order[static_cast<std::size_t>(t)] < 0)
                        continue;
                    EXPECT_EQ(std::abs(order[static_cast<std::size_t>(n)] - order[static_cast<std::size_t>(t)]), 1)
                        << "cells " << n << " and " << t << " touch, seed " << seed;
                }
            }
        }
    }
    EXPECT_GT(succeeded, 0);
}

// The Compact rows go up to 150 letters in 400 cells, while the Spaced rows stay well below the
// cell count, 60 in 400 and 9 in 25.
INSTANTIATE_TEST_SUITE_P(
    Rows, FinishedMaze,
    testing::Values(InvariantRow{"CompactLarge", 20, 20, false, 150}, InvariantRow{"CompactSmall", 4, 4, false, 10},
                    InvariantRow{"CompactNarrow", 2, 8, false, 12}, InvariantRow{"SpacedLarge", 20, 20, true, 60},
                    InvariantRow{"SpacedSmall", 5, 5, true, 9}, InvariantRow{"SpacedWide", 20, 2, true, 15}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the stepper ---------------------------------------------------------------

TEST(MazeMakerRun, FailsOnTheThousandAndFirstStep)
{
    SeededRandom random(7);
    MazeGrid grid;
    // Sixteen letters cannot lie apart from each other in a 4 x 4 grid.
    MazeMaker maker(grid, U"ABCDEFGHIJKLMNOP", 4, 4, true, random);
    // Each of the kAttemptLimit steps runs one attempt and still reports Running; only the step
    // after them reports Failed.
    for (int i = 1; i <= MazeMaker::kAttemptLimit; ++i)
        ASSERT_EQ(maker.step(), StepStatus::Running) << "step " << i;
    EXPECT_EQ(maker.step(), StepStatus::Failed);
    // The count reaches 1001 on the failing step and stays there: once failed, a further step
    // neither attempts again nor changes the status.
    EXPECT_EQ(maker.attemptCount(), 1001);
    EXPECT_EQ(maker.step(), StepStatus::Failed);
    EXPECT_EQ(maker.attemptCount(), 1001);
}

TEST(MazeMakerRun, CancelIsHonouredAtTheNextStepWithoutAnAttempt)
{
    ScriptedRandom random({});  // an attempt would draw and throw
    MazeGrid grid;
    MazeMaker maker(grid, U"ABCDEFG", 4, 4, false, random);
    maker.requestCancel();
    // A cancel requested before the first step ends the run at that step, and the empty scripted
    // draws show that no attempt ran, yet attemptCount reports 1.
    EXPECT_EQ(maker.step(), StepStatus::Cancelled);
    EXPECT_EQ(maker.attemptCount(), 1);
}

}  // namespace
}  // namespace vantrel
