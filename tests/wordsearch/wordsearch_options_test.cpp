/*
 * Drives the word search Options dialog the way its caller does: beginOptions starts with the
 * change flags, optionsValues reads the controls from the document and settings, applyOptionsOk
 * writes an edited choice back and sets flags, and applyOptionFlags turns those flags into the
 * next action (nothing, redraw, a new puzzle or a dropped puzzle). The boolean passed to
 * applyOptionFlags tells whether the puzzle or the word list is showing. The tests cover case
 * switching of grid codes, raising a size that is too small, refusing an empty direction set, font
 * rounding, distracter refill and cancelling.
 */
#include <gtest/gtest.h>

#include "wordsearch/wordsearch_options.h"
#include "wordsearch_test_support.h"

namespace vantrel {
namespace {

using test::WordsearchFixture;
using After = WordsearchAfterOptions;

// A made puzzle and an open dialog, with the controls as they opened.
struct OptionsFixture : ::testing::Test {
    // A 10 by 10 grid, so the loops below walk cells 0 to 99.
    WordsearchFixture f{{"GIRAFFE", "ZEBRA", "LION"}, 10};
    SeededRandom random{4};
    WordsearchChangeFlags flags;
    WordsearchOptionsChoice choice;

    void SetUp() override
    {
        ASSERT_EQ(f.make(random), StepStatus::Finished);
        beginOptions(f.doc, flags);
        choice = optionsValues(f.doc);
    }
    WordsearchOptionsOkResult ok() { return applyOptionsOk(f.doc, choice, flags); }
};

TEST_F(OptionsFixture, ControlsOpenWithTheStoredSettings)
{
    // Directions are stored as decimal digits, and box i reads the digit for 10 to the power i:
    // 10100001 turns on boxes 0, 5 and 7.
    f.doc.settings().directions = 10100001;
    f.app.caseMode = kWordsearchLowerCase;
    f.app.distracters = true;
    const auto values = optionsValues(f.doc);
    // Entry 2 reads 10 X 10 here and entry 4 reads 12 X 12 in the next test.
    EXPECT_EQ(values.sizeEntry, 2);
    EXPECT_EQ(sizeEntryText(values.sizeEntry), " 10 X 10");
    EXPECT_EQ(values.directionBoxes, (std::array<bool, 8>{true, false, false, false, false, true, false, true}));
    EXPECT_FALSE(values.upperCase);
    EXPECT_TRUE(values.distracters);
    EXPECT_EQ(values.fontName, f.app.puzzleFont.name);
}

TEST_F(OptionsFixture, NothingChangedSetsNoFlagAndDoesNothing)
{
    const auto result = ok();
    EXPECT_TRUE(result.closed);
    // An unedited choice compares equal to the stored settings, so no flag is raised and no redraw
    // or remake follows.
    EXPECT_EQ(flags, WordsearchChangeFlags{});
    EXPECT_EQ(applyOptionFlags(f.doc, flags, true, random), After::Nothing);
}

TEST_F(OptionsFixture, SizeBelowTheLongestWordIsRaised)
{
    // A twelve-letter word cannot fit the size under entry 0, so OK raises the size to 12 and
    // moves the shown entry to match.
    f.doc.setWord(3, "HIPPOPOTAMUS");
    choice.sizeEntry = 0;
    const auto result = ok();
    EXPECT_TRUE(result.closed);
    EXPECT_EQ(f.doc.settings().size, 12);
    EXPECT_EQ(result.shownSizeEntry, 4);
    EXPECT_EQ(sizeEntryText(result.shownSizeEntry), " 12 X 12");
    EXPECT_TRUE(flags.layoutChanged);
}

TEST_F(OptionsFixture, SwitchingToLowerCaseConvertsTheSamePuzzle)
{
    // Grid codes behave like Latin-1 here: small letters sit 32 above their capitals, so Þ at 222
    // becomes þ at 254.
    f.doc.puzzle().grid[0] = 222;  // Þ
    const auto before = f.doc.puzzle();
    choice.upperCase = false;
    ok();
    // Only the appearance flag is set: the grid is converted in place and the hidden words keep
    // their cells, so the marks do not change.
    EXPECT_EQ(flags, (WordsearchChangeFlags{false, true, false}));
    EXPECT_EQ(f.app.caseMode, kWordsearchLowerCase);
    const auto& grid = f.doc.puzzle().grid;
    EXPECT_EQ(grid[0], 254);
    // Cell 0 was overwritten above, and every other cell of this made puzzle holds an ASCII
    // capital.
    for (int cell = 1; cell < 100; ++cell) {
        const auto i = static_cast<std::size_t>(cell);
        EXPECT_EQ(grid[i], before.grid[i] + 32) << cell;
    }
    EXPECT_EQ(f.doc.puzzle().marks, before.marks);
    EXPECT_EQ(applyOptionFlags(f.doc, flags, true, random), After::Redraw);
    EXPECT_TRUE(f.doc.skipSnapshot);
    EXPECT_TRUE(f.doc.puzzleExists());
}

TEST_F(OptionsFixture, SwitchingBackToUpperCaseWritesYForYDiaeresis)
{
    f.app.caseMode = kWordsearchLowerCase;
    // ÿ at 255 has no capital in the same range 32 below, so it is written as plain Y.
    f.doc.puzzle().grid[0] = 255;
    f.doc.puzzle().grid[1] = 254;
    f.doc.puzzle().grid[2] = 'q';
    ok();
    EXPECT_EQ(f.doc.puzzle().grid[0], 'Y');
    EXPECT_EQ(f.doc.puzzle().grid[1], 222) << "þ in capitals is Þ";
    EXPECT_EQ(f.doc.puzzle().grid[2], 'Q');
    EXPECT_TRUE(flags.appearanceChanged);
}

// OK applies its steps in order and stops at the direction check: distracters and all letters are
// already stored, while the font, which comes later, is not.
TEST_F(OptionsFixture, NoDirectionIsRefusedAndEarlierStepsStayChanged)
{
    choice.directionBoxes = {};
    choice.distracters = true;
    choice.allLetters = true;
    choice.fontName = "Arial";
    const auto result = ok();
    EXPECT_FALSE(result.closed);
    EXPECT_EQ(result.message, "No direction choices made!");
    EXPECT_TRUE(f.app.distracters);
    EXPECT_TRUE(f.doc.allLetters);
    EXPECT_TRUE(flags.distractersChanged);
    EXPECT_EQ(f.doc.settings().directions, 1111);
    EXPECT_NE(f.app.puzzleFont.name, "Arial") << "the font step comes after the refusal";

    // Box 6 alone stores as 1000000.
    choice.directionBoxes[6] = true;
    EXPECT_TRUE(ok().closed);
    EXPECT_EQ(f.doc.settings().directions, 1000000);
    EXPECT_EQ(f.app.puzzleFont.name, "Arial");
    EXPECT_TRUE(flags.layoutChanged);
}

TEST_F(OptionsFixture, FontChangesAreTakenOneByOne)
{
    struct Row {
        const char* name;
        std::string face;
        double size;
        bool changed;
        std::string expectedFace;
        std::int16_t expectedSize;
    };
    const std::string face = f.app.puzzleFont.name;
    // The size is rounded before it is compared: 11.6 rounds to the current 12 and changes
    // nothing, while 13.4 becomes 13. An empty face keeps the current one.
    for (const Row& row :
         {Row{"EmptyFaceIgnored", "", 12, false, face, 12}, Row{"SizeRoundsToTheSame", face, 11.6, false, face, 12},
          Row{"SizeRoundedAndTaken", face, 13.4, true, face, 13},
          Row{"NewFace", "Courier New", 12, true, "Courier New", 12}}) {
        // Each row starts from the same 12-point font and cleared flags, so the rows do not depend
        // on one another.
        f.app.puzzleFont = FontSpec{face, 12, true, false};
        flags = {};
        choice = optionsValues(f.doc);
        choice.fontName = row.face;
        choice.fontSize = row.size;
        ok();
        EXPECT_EQ(flags.appearanceChanged, row.changed) << row.name;
        EXPECT_EQ(f.app.puzzleFont.name, row.expectedFace) << row.name;
        EXPECT_EQ(f.app.puzzleFont.size, row.expectedSize) << row.name;
    }
}

TEST_F(OptionsFixture, DistractersOnKeepTheHiddenWordsAndRefillTheRest)
{
    const auto before = f.doc.puzzle();
    choice.distracters = true;
    ok();
    // The distracters flag also sets the appearance flag, and a showing puzzle is only redrawn.
    EXPECT_EQ(flags, (WordsearchChangeFlags{false, true, true}));
    EXPECT_EQ(applyOptionFlags(f.doc, flags, true, random), After::Redraw);
    const auto& after = f.doc.puzzle();
    int refilled = 0;
    for (int cell = 0; cell < 100; ++cell) {
        const auto i = static_cast<std::size_t>(cell);
        ASSERT_NE(after.grid[i], 0);
        // Cells with a mark above zero hold hidden-word letters and must keep them. Any other cell
        // may be refilled, and at least one must change.
        if (before.marks[i] > 0)
            EXPECT_EQ(after.grid[i], before.grid[i]) << cell;
        else
            refilled += after.grid[i] != before.grid[i];
    }
    EXPECT_GT(refilled, 0);
    EXPECT_EQ(after.marks, before.marks);
}

TEST_F(OptionsFixture, NewDirectionsWithThePuzzleShowingMakeANewOneThatCancelRestores)
{
    const auto before = f.doc.puzzle();
    choice.directionBoxes[4] = true;
    choice.sizeEntry = 12;
    choice.upperCase = false;
    ok();
    // A direction change with the puzzle showing asks for a new puzzle. skipSnapshot is set so
    // that cancelling can go back to the stored state.
    ASSERT_EQ(applyOptionFlags(f.doc, flags, true, random), After::MakeNewPuzzle);
    EXPECT_TRUE(f.doc.skipSnapshot);

    auto run = f.doc.startMaking(random);
    // One step is taken before the cancel, so the run is cancelled part way and must restore size,
    // directions, case mode and grid.
    run->step();
    run->requestCancel();
    ASSERT_EQ(run->step(), StepStatus::Cancelled);
    EXPECT_EQ(f.doc.settings().size, 10);
    EXPECT_EQ(f.doc.settings().directions, 1111);
    EXPECT_EQ(f.app.caseMode, kWordsearchUpperCase);
    EXPECT_EQ(f.doc.puzzle().grid, before.grid);
    EXPECT_TRUE(f.doc.puzzleExists());
}

TEST_F(OptionsFixture, NewSizeWithTheWordListShowingDropsThePuzzle)
{
    choice.sizeEntry = 5;
    ok();
    // With the word list showing (false), a size change drops the puzzle instead of remaking it.
    EXPECT_EQ(applyOptionFlags(f.doc, flags, false, random), After::PuzzleDropped);
    EXPECT_FALSE(f.doc.puzzleExists());
}

TEST_F(OptionsFixture, CancelClearsTheFlagsAndChangesNothing)
{
    const auto settings = f.doc.settings();
    // The edited choice is never applied: cancelOptions only clears the flags, so settings stay as
    // they were.
    choice.sizeEntry = 0;
    cancelOptions(flags);
    EXPECT_EQ(flags, WordsearchChangeFlags{});
    EXPECT_EQ(f.doc.settings(), settings);
    EXPECT_EQ(applyOptionFlags(f.doc, flags, true, random), After::Nothing);
}

struct CaseSwitchCase {
    const char* name;
    std::vector<std::string> words;
    std::vector<std::string> small;  // each word as the grid shows it in small letters
};

class CaseSwitch : public ::testing::TestWithParam<CaseSwitchCase> {};

// Switching a made puzzle to small letters writes each hidden word as a word
// made in small letters would be (a Greek word ends in final sigma, Turkish
// I becomes ı), and switching back gives the very grid made in capitals.
TEST_P(CaseSwitch, SmallLettersFollowTheListsLanguageAndCapitalsComeBack)
{
    const CaseSwitchCase& c = GetParam();
    WordsearchFixture f(c.words, 10);
    SeededRandom random(8);
    ASSERT_EQ(f.make(random), StepStatus::Finished);
    // The grid made in capitals is kept, to check that switching to small letters and back gives
    // the same codes.
    const auto made = f.doc.puzzle().grid;
    WordsearchChangeFlags flags;
    beginOptions(f.doc, flags);
    WordsearchOptionsChoice choice = optionsValues(f.doc);
    choice.upperCase = false;
    ASSERT_TRUE(applyOptionsOk(f.doc, choice, flags).closed);
    for (const std::string& word : c.small)
        EXPECT_GE(f.findHidden(word), 0) << word;
    choice.upperCase = true;
    ASSERT_TRUE(applyOptionsOk(f.doc, choice, flags).closed);
    EXPECT_EQ(f.doc.puzzle().grid, made);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, CaseSwitch,
    ::testing::Values(CaseSwitchCase{"Greek", {"ΣΚΥΛΟΣ", "ΟΔΟΣ", "ΣΟΦΙΑ"}, {"σκυλος", "οδος", "σοφια"}},
                      CaseSwitchCase{"GreekAccents", {"Μάιος", "σκύλος"}, {"μάιος", "σκύλος"}},
                      CaseSwitchCase{"Turkish", {"KIRMIZI", "ŞİİR", "IŞIK"}, {"kırmızı", "şiir", "ışık"}},
                      CaseSwitchCase{"Russian", {"ЁЖ", "ЩУКА"}, {"ёж", "щука"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OptionsWithoutPuzzle, FlagsDoNothing)
{
    WordsearchFixture f({"CAT"});
    SeededRandom random(1);
    WordsearchChangeFlags flags{true, true, true};
    const auto grid = f.doc.puzzle().grid;
    // No puzzle has been made, so even with every flag raised applyOptionFlags returns Nothing and
    // leaves the grid as it was.
    EXPECT_EQ(applyOptionFlags(f.doc, flags, true, random), After::Nothing);
    EXPECT_EQ(f.doc.puzzle().grid, grid);
}

}  // namespace
}  // namespace vantrel
