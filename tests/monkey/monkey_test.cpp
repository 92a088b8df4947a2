// The monkey in the test command: a short seeded run per tool window and one
// across all six with the main menu, and the seeds that once found a fault,
// replayed as they ran then.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "monkey/monkey_driver.h"

namespace vantrel {
namespace {

struct SeedRow {
    const char* name;
    const char* window;
    std::uint32_t seed;
    long actions;
};

void PrintTo(const SeedRow& row, std::ostream* out)
{
    *out << row.window << " seed " << row.seed << ", " << row.actions << " actions";
}

class MonkeyRunTest : public testing::TestWithParam<SeedRow> {};

TEST_P(MonkeyRunTest, EveryInvariantHoldsAfterEveryAction)
{
    const SeedRow& row = GetParam();
    MonkeyRun run;
    run.window = row.window;
    run.seed = row.seed;
    run.actions = row.actions;
    const MonkeyOutcome outcome = runMonkey(run);
    EXPECT_TRUE(outcome.ok) << outcome.failure;
    EXPECT_EQ(outcome.actionsTaken, row.actions);
}

std::string rowName(const testing::TestParamInfo<SeedRow>& info)
{
    return info.param.name;
}

// A few thousand actions per window; the tour also switches between them.
INSTANTIATE_TEST_SUITE_P(
    ShortRuns, MonkeyRunTest,
    testing::Values(SeedRow{"Wordsearch", "wordsearch", 1, 1500}, SeedRow{"Crossword", "crossword", 2, 1500},
                    SeedRow{"WordScrambler", "wordscrambler", 3, 1500}, SeedRow{"TextMaze", "textmaze", 4, 1500},
                    SeedRow{"CodeBreaker", "codebreaker", 5, 1500}, SeedRow{"TextScrambler", "textscrambler", 6, 1500},
                    SeedRow{"Tour", "tour", 7, 2500}),
    rowName);

// Seeds that found a fault, each run a little past the action that showed it.
//   CrosswordCopyPuzzleEnablesPaste: Edit > Copy Puzzle with the crossword on
//   show enabled Paste (and its button) in the puzzle view (action 106).
//   LongWordHandedToWordsearch: a word of 26 letters the Crossword Maker read
//   from a Word Scrambler file, handed to the Wordsearch Maker, stood whole
//   in its box while its document held 20 letters (action 369).
//   TextMazeTakesFontSizeZero: a .txm file damaged to a puzzle font of size
//   0 opened without a word, and the shared font then went into every
//   tool's next save; the Text Scrambler's own reader refused that file
//   (action 118 here; found at action 55,452 of the long tour, seed 20261215).
//   LoneLineFeedInTextMaze, ...InTextScrambler: a text file whose line
//   ends were changed to LF opened with lone LFs in the text, a line break
//   no text box makes; the Text Scrambler's box turned them into CR LF when
//   the text was handed over (actions 534 and 780 here; found at action
//   74,363 of the long tour).
//   LineBreakInACrosswordWord: a Wordsearch file damaged so that a quoted
//   word ran over a line break opened in the Crossword Maker with the break
//   in the word (action 40 here). Found at action 52,562 of a long tour
//   (seed 20261216): handed to the Word Scrambler, the word went into a
//   file the Word Scrambler's own reader refused.
INSTANTIATE_TEST_SUITE_P(FoundFaults, MonkeyRunTest,
                         testing::Values(SeedRow{"CrosswordCopyPuzzleEnablesPaste", "crossword", 21, 300},
                                         SeedRow{"LongWordHandedToWordsearch", "tour", 1001, 400},
                                         SeedRow{"TextMazeTakesFontSizeZero", "textmaze", 131, 300},
                                         SeedRow{"LoneLineFeedInTextMaze", "textmaze", 203, 600},
                                         SeedRow{"LoneLineFeedInTextScrambler", "textscrambler", 200, 850},
                                         SeedRow{"LineBreakInACrosswordWord", "crossword", 341, 100}),
                         rowName);

}  // namespace
}  // namespace vantrel
