// The further search after the maker's attempts, the fit report of the
// crossword, and the layout check that every made crossword passes.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/random.h"
#include "crossword/crossword_document.h"
#include "crossword/crossword_maker.h"
#include "crossword/crossword_search.h"
#include "support/crossword_layout_check.h"

namespace vantrel {
namespace {

using testing_support::crosswordLayoutFault;

// Puts the words into the first rows in order and leaves the remaining rows value-initialised by
// {}; the list must not hold more words than CrosswordRows has rows.
CrosswordRows rowsOf(const std::vector<std::string>& words)
{
    CrosswordRows rows{};
    for (std::size_t i = 0; i < words.size(); ++i)
        rows[i].word = words[i];
    return rows;
}

// Turns the 20 by 20 grid into 20 strings, top row first: cell (r, c) is at index r * 20 + c, a 0
// cell shows as '.', and any other value is shown as its character.
std::vector<std::string> picture(const CrosswordGrid& grid)
{
    std::vector<std::string> lines;
    for (int r = 0; r < 20; ++r) {
        std::string line;
        for (int c = 0; c < 20; ++c) {
            const std::int32_t v = grid[static_cast<std::size_t>(r * 20 + c)];
            line += v == 0 ? '.' : static_cast<char>(v);
        }
        lines.push_back(line);
    }
    return lines;
}

// The attempts leave out a word here (with seed 1 the best of the 100 lays
// 23 of the 25), and the search lays all of them.
const std::vector<std::string> kSearchNeeded = {
    "condolence",   "rankings",  "spindle",    "bulimics",    "normal",     "halfpence",   "depressant",
    "mentally",     "stagnated", "lowers",     "enlistments", "papaya",     "stocking",    "constitution",
    "swell",        "caustic",   "coniferous", "sashay",      "chickening", "disaffected", "lifestyles",
    "oversampling", "offers",    "adjunct",    "juvenile"};

// A full list that the attempts lay with the seeds below.
const std::vector<std::string> kAnimals = {"elephant", "tiger", "lion", "giraffe", "zebra", "snake", "hen"};

// Word lists and seeds whose crosswords are all checked against the rules.
struct LayoutCase {
    const char* name;
    std::vector<std::string> words;
};

// The order matters: NeverKeepsLessThanTheBestAttempt takes entry 3, CrowdedLongWords.
// TwinsAndTinyWords holds a repeated word and a one-letter word.
const LayoutCase kLayoutCases[] = {
    {"Animals", kAnimals},
    {"SearchNeeded", kSearchNeeded},
    {"OddOneOut",
     {"cat",      "dog",     "horse",     "rabbit",   "elephant", "giraffe", "kangaroo",  "penguin", "dolphin",
      "tortoise", "hamster", "leopard",   "squirrel", "owl",      "parrot",  "butterfly", "octopus", "antelope",
      "flamingo", "ostrich", "porcupine", "mouse",    "beetle",   "spider",  "zzz"}},
    {"CrowdedLongWords",
     {"grandmother",  "thermometer",  "wheelbarrow",  "caterpillar", "grasshopper",  "supermarket",  "electricity",
      "grandfather",  "temperature",  "celebration",  "mathematics", "imagination",  "information",  "environment",
      "butterflies",  "countryside",  "marshmallow",  "quarterback", "refrigerator", "photographer", "encyclopedia",
      "kindergarten", "neighborhood", "strawberries", "hippopotamus"}},
    {"TwinsAndTinyWords", {"cat", "cat", "a", "at", "tact", "act", "ta"}},
};

class CrosswordLayouts : public testing::TestWithParam<LayoutCase> {};

TEST_P(CrosswordLayouts, EveryMadeCrosswordKeepsThePlacementRules)
{
    // Every list is made with seeds 1 to 4, each in a fresh document and settings; each run must
    // finish, and the layout check must return an empty fault string.
    const CrosswordRows rows = rowsOf(GetParam().words);
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        AppSettings settings;
        CrosswordDocument document(settings);
        document.setUp(rows);
        SeededRandom random(seed);
        CrosswordMaker maker(document, random, false);
        ASSERT_EQ(maker.run(), StepStatus::Finished);
        // The seed is streamed so that a failure names the seed that broke the rules.
        EXPECT_EQ(crosswordLayoutFault(document.puzzle(), rows), "") << "seed " << seed;
    }
}

// Names each instance after its case so that failures read as Lists/Animals and so on.
INSTANTIATE_TEST_SUITE_P(Lists, CrosswordLayouts, testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The check itself: each broken layout is caught, and a sound one passes.
struct BrokenLayout {
    const char* name;
    std::vector<std::string> words;
    // Per word: start row, column and direction (0 across, 1 down); a row
    // of -1 leaves the word unlaid.
    std::vector<std::array<int, 3>> at;
    // Only the rows given are written; every other cell keeps the puzzle's default value.
    std::vector<std::string> grid;  // the grid's top rows ('.' empty)
    bool sound;
};

class CrosswordLayoutCheck : public testing::TestWithParam<BrokenLayout> {};

// The puzzle is built by hand: entry e belongs to row e, laid entries start at row * 20 + column,
// and unlaid ones get start cell 0.
TEST_P(CrosswordLayoutCheck, FindsTheFault)
{
    const BrokenLayout& c = GetParam();
    const CrosswordRows rows = rowsOf(c.words);
    CrosswordPuzzle puzzle;
    puzzle.wordCount = static_cast<int>(c.words.size());
    for (std::size_t e = 0; e < c.words.size(); ++e) {
        puzzle.entryOfRow[e] = static_cast<std::int16_t>(e);
        CrosswordEntry& entry = puzzle.entries[e];
        entry.placed = c.at[e][0] >= 0;
        // For example, {1, 2, 1} (TEA in SoundCrossing) gives start cell 1 * 20 + 2 = 22, running
        // down.
        entry.startCell = static_cast<std::int16_t>(entry.placed ? c.at[e][0] * 20 + c.at[e][1] : 0);
        entry.direction = static_cast<std::int16_t>(c.at[e][2]);
        // placedCount is kept equal to the laid entries, because CountsMustAgree shows that a
        // mismatch is reported as a fault.
        puzzle.placedCount += entry.placed ? 1 : 0;
    }
    for (std::size_t r = 0; r < c.grid.size(); ++r) {
        for (std::size_t col = 0; col < c.grid[r].size(); ++col) {
            // Only letters are written; '.' leaves the cell at its default.
            if (c.grid[r][col] != '.')
                puzzle.grid[r * 20 + col] = static_cast<unsigned char>(c.grid[r][col]);
        }
    }
    const std::string fault = crosswordLayoutFault(puzzle, rows);
    // The fault text is streamed so that a failing case shows which rule was reported.
    EXPECT_EQ(fault.empty(), c.sound) << fault;
}

// SoundCrossing lays CAT across row 1 and TEA down from the T. EndToEnd runs CAT and DOG together
// into CATDOG. OffTheGrid starts an eight-letter word at column 15, so it would need columns 15 to
// 22. LetterOfNoWord has an X that no entry covers, and TwoSeparateGroups leaves rows 0 and 2
// unjoined.
INSTANTIATE_TEST_SUITE_P(
    Layouts, CrosswordLayoutCheck,
    testing::Values(
        BrokenLayout{
            "SoundCrossing", {"cat", "tea"}, {{{1, 0, 0}}, {{1, 2, 1}}}, {"....", "CAT.", "..E.", "..A."}, true},
        BrokenLayout{"WordInsideALongerOne", {"cats", "cat"}, {{{0, 0, 0}}, {{0, 0, 0}}}, {"CATS"}, true},
        BrokenLayout{
            "CrossingOnDifferentLetters", {"cat", "dog"}, {{{0, 0, 0}}, {{0, 1, 1}}}, {"CAT.", ".O..", ".G.."}, false},
        BrokenLayout{
            "SideBySide", {"cat", "dog", "ad"}, {{{0, 0, 0}}, {{1, 1, 0}}, {{0, 1, 1}}}, {"CAT.", ".DOG"}, false},
        BrokenLayout{"EndToEnd",
                     {"cat", "dog", "tod"},
                     {{{0, 0, 0}}, {{0, 3, 0}}, {{0, 2, 1}}},
                     {"CATDOG", "..O...", "..D..."},
                     false},
        BrokenLayout{"OffTheGrid", {"elephant"}, {{{0, 15, 0}}}, {"...............ELEPH"}, false},
        BrokenLayout{"LetterOfNoWord", {"cat"}, {{{0, 0, 0}}}, {"CAT..X"}, false},
        BrokenLayout{"TwoSeparateGroups", {"cat", "dog"}, {{{0, 0, 0}}, {{2, 0, 0}}}, {"CAT", "...", "DOG"}, false},
        BrokenLayout{"UnlaidWordIsNoFault", {"cat", "dog"}, {{{0, 0, 0}}, {{-1, 0, 0}}}, {"CAT"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// CAT is written into cells 0 to 2 for one laid entry whose start cell and direction keep their
// defaults; with placedCount 0 a fault is reported, and with 1 it is not.
TEST(CrosswordLayoutCheck, CountsMustAgree)
{
    const CrosswordRows rows = rowsOf({"cat"});
    CrosswordPuzzle puzzle;
    puzzle.wordCount = 1;
    puzzle.entries[0].placed = true;
    puzzle.grid[0] = 'C';
    puzzle.grid[1] = 'A';
    puzzle.grid[2] = 'T';
    puzzle.placedCount = 0;
    EXPECT_NE(crosswordLayoutFault(puzzle, rows), "");
    puzzle.placedCount = 1;
    EXPECT_EQ(crosswordLayoutFault(puzzle, rows), "");
}

// When one of the attempts lays every word, the crossword is that attempt's,
// draw for draw: made again outside the maker from the same seed, and, for
// one seed, as stored.
TEST(CrosswordSearchPhase, NotReachedWhenAnAttemptLaysEveryWord)
{
    const CrosswordRows rows = rowsOf(kAnimals);
    // For each of seeds 1 to 12, attempts are replayed outside the maker from the same seed until
    // one lays every word; the maker must then count the same number of attempts and keep a puzzle
    // equal to that attempt.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SeededRandom replay(seed);
        CrosswordPuzzle attempt;
        int attempts = 0;
        // Ends only when an attempt lays all words, so it depends on kAnimals being laid in full
        // for every one of these seeds.
        do {
            CrosswordMaker::makeAttempt(attempt, rows, replay);
            ++attempts;
        } while (attempt.placedCount < attempt.wordCount);

        AppSettings settings;
        CrosswordDocument document(settings);
        document.setUp(rows);
        SeededRandom random(seed);
        CrosswordMaker maker(document, random, false);
        ASSERT_EQ(maker.run(), StepStatus::Finished);
        EXPECT_EQ(maker.attemptCount(), attempts) << seed;
        EXPECT_TRUE(document.puzzle() == attempt) << seed;
        // No message is expected when every word is laid.
        EXPECT_FALSE(maker.message());
        if (seed == 8) {
            // The second attempt laid every word.
            EXPECT_EQ(attempts, 2);
            const std::vector<std::string> expected = {
                "....................", "....................", "....................", "....................",
                "........G...........", "........I...........", "....TIGER...........", "........A...........",
                "........F...........", "........F...S.......", "......ELEPHANT......", ".......I..E.A.......",
                ".......O..N.K.......", ".......N...ZEBRA....", "....................", "....................",
                "....................", "....................", "....................", "...................."};
            // Compares the whole stored grid through picture, so any change in the draws from seed
            // 8 shows here.
            EXPECT_EQ(picture(document.puzzle().grid), expected);
        }
    }
}

TEST(CrosswordSearchPhase, LaysWhatTheAttemptsLeftOutInStepsOfBoundedWork)
{
    const CrosswordRows rows = rowsOf(kSearchNeeded);
    SeededRandom replay(1);
    CrosswordPuzzle attempt;
    int bestOfAttempts = 0;
    // Replays all kMaxAttempts attempts for seed 1 and keeps the largest placedCount; the assert
    // that it falls short of 25 makes sure that this list really needs the search.
    for (int a = 0; a < CrosswordMaker::kMaxAttempts; ++a) {
        CrosswordMaker::makeAttempt(attempt, rows, replay);
        bestOfAttempts = std::max(bestOfAttempts, attempt.placedCount);
    }
    ASSERT_LT(bestOfAttempts, 25);

    AppSettings settings;
    CrosswordDocument document(settings);
    document.setUp(rows);
    SeededRandom random(1);
    CrosswordMaker maker(document, random, false);
    int steps = 0;
    bool sawSearchLabel = false;
    // Counts the steps that return Running. While searching, the attempt count must already be
    // kMaxAttempts, and at least one label must start with "Words laid: "; rfind(prefix, 0) == 0
    // is a prefix test.
    while (maker.step() == StepStatus::Running) {
        ++steps;
        if (maker.searching()) {
            EXPECT_EQ(maker.attemptCount(), CrosswordMaker::kMaxAttempts);
            sawSearchLabel = sawSearchLabel || maker.attemptsLabel().rfind("Words laid: ", 0) == 0;
        }
    }
    EXPECT_TRUE(sawSearchLabel);
    // More than one search step, and no more than the moves allow.
    EXPECT_GT(steps, CrosswordMaker::kMaxAttempts);
    // Upper bound: the attempts, plus kMaxMoves / kMovesPerStep search steps, plus one for the
    // remainder that integer division drops.
    EXPECT_LE(steps, CrosswordMaker::kMaxAttempts + CrosswordSearch::kMaxMoves / CrosswordSearch::kMovesPerStep + 1);
    EXPECT_EQ(document.puzzle().placedCount, 25);
    EXPECT_FALSE(maker.message());
    // Once all 25 words are laid, the maker reports no missing words.
    EXPECT_TRUE(maker.missingWords().empty());
    EXPECT_EQ(crosswordLayoutFault(document.puzzle(), rows), "");
    EXPECT_TRUE(document.puzzleExists());

    // The same seed makes the same crossword: the search counts moves, not time.
    AppSettings again;
    CrosswordDocument second(again);
    second.setUp(rows);
    SeededRandom same(1);
    // A temporary maker run to completion on a second document with the same seed.
    CrosswordMaker(second, same, false).run();
    // Equal puzzles from the same seed show that the search gives the same result on every run.
    EXPECT_TRUE(second.puzzle() == document.puzzle());
}

TEST(CrosswordSearchPhase, CancelDuringTheSearchRestoresTheCrosswordBefore)
{
    const CrosswordRows rows = rowsOf(kSearchNeeded);
    AppSettings settings;
    CrosswordDocument document(settings);
    document.setUp(rows);
    SeededRandom first(3);
    // A first crossword is made with seed 3 and kept as the one a cancel must bring back.
    CrosswordMaker(document, first, false).run();
    ASSERT_TRUE(document.puzzleExists());
    const CrosswordPuzzle made = document.puzzle();

    SeededRandom random(1);
    CrosswordMaker maker(document, random, true);
    // Steps until the second maker reports searching, asserting that every step on the way is
    // Running; one more step then runs inside the search before the cancel is requested.
    while (!maker.searching())
        ASSERT_EQ(maker.step(), StepStatus::Running);
    ASSERT_EQ(maker.step(), StepStatus::Running);
    maker.requestCancel();
    // The first step after requestCancel returns Cancelled, and the document holds the earlier
    // crossword again.
    EXPECT_EQ(maker.step(), StepStatus::Cancelled);
    EXPECT_TRUE(document.puzzle() == made);
    EXPECT_TRUE(document.puzzleExists());
    EXPECT_TRUE(maker.returnToPuzzle());
}

// Among layouts with as many words, the search keeps the one with more
// crossings: it never ends below the best attempt on either count.
TEST(CrosswordSearchPhase, NeverKeepsLessThanTheBestAttempt)
{
    // kLayoutCases[3] is CrowdedLongWords.
    const CrosswordRows rows = rowsOf(kLayoutCases[3].words);
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SeededRandom replay(seed);
        CrosswordPuzzle attempt;
        CrosswordPuzzle best;
        for (int a = 0; a < CrosswordMaker::kMaxAttempts; ++a) {
            CrosswordMaker::makeAttempt(attempt, rows, replay);
            // a == 0 fills best from the first attempt; >= then lets a later attempt that ties the
            // most laid words replace an earlier one, so best is the last attempt with the highest
            // count.
            if (a == 0 || attempt.placedCount >= best.placedCount)
                best = attempt;
        }
        AppSettings settings;
        CrosswordDocument document(settings);
        document.setUp(rows);
        SeededRandom random(seed);
        CrosswordMaker(document, random, false).run();
        const CrosswordPuzzle& kept = document.puzzle();
        EXPECT_GE(kept.placedCount, best.placedCount) << seed;
        // Crossings are compared only when the laid counts tie.
        if (kept.placedCount == best.placedCount) {
            EXPECT_GE(testing_support::crosswordCrossings(kept, rows), testing_support::crosswordCrossings(best, rows));
        }
    }
}

// The fit report on hand-made outcomes: which words are named, in row order,
// and why.
struct FitCase {
    const char* name;
    std::vector<std::string> words;
    // Indexed by row, so it also has places for rows that make no entry.
    std::vector<bool> placed;  // by row, for the rows that make entries
    std::vector<MissingWord> expected;
};

class CrosswordFitReport : public testing::TestWithParam<FitCase> {};

TEST_P(CrosswordFitReport, NamesEachWordLeftOutWithItsReason)
{
    const FitCase& c = GetParam();
    const CrosswordRows rows = rowsOf(c.words);
    CrosswordPuzzle puzzle;
    int e = 0;
    for (std::size_t row = 0; row < c.words.size(); ++row) {
        // Rows whose word crosswordTakesWord rejects get no entry, so entry numbers run on without
        // gaps; the empty word in RowOrderAndEveryReason is, as expected, not named.
        if (!crosswordTakesWord(c.words[row]))
            continue;
        puzzle.entryOfRow[row] = static_cast<std::int16_t>(e);
        puzzle.entries[static_cast<std::size_t>(e)].placed = c.placed[row];
        ++e;
    }
    // wordCount counts only the entries made, not every row.
    puzzle.wordCount = e;
    EXPECT_EQ(CrosswordMaker::missingWordsOf(puzzle, rows), c.expected);
}

// In CaseDoesNotHideASharedLetter, "l" shares the L of CAMEL, so it is reported as NoRoom, while
// "dog" shares no letter. In RowOrderAndEveryReason, "act" shares letters but is not laid, so it
// gets NoRoom. Both long words are more than 20 letters.
INSTANTIATE_TEST_SUITE_P(Outcomes, CrosswordFitReport,
                         testing::Values(FitCase{"EveryWordLaid", {"camel", "cat"}, {true, true}, {}},
                                         FitCase{"SharesNoLetter",
                                                 {"camel", "xyzzy", "cat"},
                                                 {true, false, true},
                                                 {{"xyzzy", MissingReason::SharesNoLetter}}},
                                         // Small and capital letters are the same letter in the grid.
                                         FitCase{
                                             "CaseDoesNotHideASharedLetter",
                                             {"CAMEL", "dog", "l"},
                                             {true, false, false},
                                             {{"dog", MissingReason::SharesNoLetter}, {"l", MissingReason::NoRoom}}},
                                         FitCase{"LongerThanTheGrid",
                                                 {"camel", "antidisestablishmentarianism", "cat"},
                                                 {true, false, true},
                                                 {{"antidisestablishmentarianism", MissingReason::LongerThanGrid}}},
                                         FitCase{"RowOrderAndEveryReason",
                                                 {"tact", "qqq", "", "caterpillarscaterpillars", "act", "cat"},
                                                 {true, false, false, false, false, true},
                                                 {{"qqq", MissingReason::SharesNoLetter},
                                                  {"caterpillarscaterpillars", MissingReason::LongerThanGrid},
                                                  {"act", MissingReason::NoRoom}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CrosswordFitReport, LinesSayWhyInTheTeachersWords)
{
    // Each line of the joined report starts with a newline, so the text can follow a message
    // directly.
    EXPECT_EQ(missingWordLines({{"xyzzy", MissingReason::SharesNoLetter},
                                {"antidisestablishmentarianism", MissingReason::LongerThanGrid},
                                {"act", MissingReason::NoRoom}}),
              "\n\"xyzzy\": it shares no letter with the other words."
              "\n\"antidisestablishmentarianism\": it is longer than the grid."
              "\n\"act\": there was no room left.");
    // Advice follows only the reasons it can cure.
    EXPECT_EQ(missingWordLine({"act", MissingReason::NoRoom}, "try a larger size"),
              "\"act\": there was no room left (try a larger size).");
    // Advice given for a SharesNoLetter word is left out of its line.
    EXPECT_EQ(missingWordLine({"xyzzy", MissingReason::SharesNoLetter}, "try a larger size"),
              "\"xyzzy\": it shares no letter with the other words.");
}

// A word too long for the grid, next to words that all lie: the crossword is
// made as before, and the message now names the word instead of dropping it
// without a word.
TEST(CrosswordFitReport, AWordLongerThanTheGridIsNamedEvenWhenTheRestLie)
{
    // A word of 21 letters, one more than a grid row or column holds.
    const CrosswordRows rows = rowsOf({"camel", std::string(21, 'a'), "cat"});
    AppSettings settings;
    CrosswordDocument document(settings);
    document.setUp(rows);
    SeededRandom random(2);
    CrosswordMaker maker(document, random, false);
    ASSERT_EQ(maker.run(), StepStatus::Finished);
    // One attempt is counted even though only two of the three words are laid.
    EXPECT_EQ(maker.attemptCount(), 1);
    EXPECT_EQ(document.puzzle().placedCount, 2);
    ASSERT_TRUE(maker.message());
    // The message gives the count of words laid, then the reason line for the long word, which
    // begins with a newline.
    EXPECT_EQ(*maker.message(),
              "Sorry! I have only managed \n2 words.\n\"" + std::string(21, 'a') + "\": it is longer than the grid.");
}

}  // namespace
}  // namespace vantrel
