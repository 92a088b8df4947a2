/*
 * Checks the code options dialog model. CodeOptionsForm::fill builds a form from stored
 * CodeSettings, a case-mode number and a font, and the choose, set and type calls play the user's
 * edits. applyCodeOptions then writes the form back into CodeSettings and AppSettings and reports
 * through CodeOptionsChange whether the puzzle layout or only its appearance changed. The example
 * word shows the current coding choice: a fixed sample for each class of letters under a random
 * mix, or the moved word when letters move. The table suite pairs a starting state and an action
 * with the settings and flags expected after OK.
 */
#include <gtest/gtest.h>

#include <functional>

#include "codebreaker/codebreaker_options.h"

namespace vantrel {
namespace {

// Passed as the current font wherever a test does not look at the font.
const FontSpec kFont{"Times New Roman", 12, true, false};

TEST(CodeOptionsForm, FreshWindowShowsRandomMixOfAllLettersAsTyped)
{
    // Case mode 0 opens as AsTyped, and default settings store no move, so the form opens on a
    // random mix of all letters with Y counted as a vowel.
    const CodeOptionsForm form = CodeOptionsForm::fill(CodeSettings{}, 0, kFont);
    EXPECT_FALSE(form.moveLetters());
    EXPECT_FALSE(form.numberBoxEnabled());
    EXPECT_TRUE(form.codeWhatEnabled());
    EXPECT_EQ(form.codeWhat(), CodeWhat::AllLetters);
    EXPECT_TRUE(form.yIsVowel());
    EXPECT_EQ(form.example(), "drpqlud");
    EXPECT_EQ(form.caseChoice(), CaseMode::AsTyped);
}

TEST(CodeOptionsForm, OpensOnMoveLettersWithTheMovedExample)
{
    CodeSettings settings;
    settings.moveBy = 3;
    // A move of 3 shifts the sample word three places: e-x-a-m-p-l-e becomes h-a-d-p-s-o-h, with x
    // wrapping round to a. Case mode 1 opens as UpperCase, and the letter-class choice is disabled
    // while letters move.
    const CodeOptionsForm form = CodeOptionsForm::fill(settings, 1, kFont);
    EXPECT_TRUE(form.moveLetters());
    EXPECT_EQ(form.moveText(), "3");
    EXPECT_EQ(form.example(), "hadpsoh");
    EXPECT_FALSE(form.codeWhatEnabled());
    EXPECT_EQ(form.caseChoice(), CaseMode::UpperCase);
}

TEST(CodeOptionsForm, ExamplesOfTheThreeClassesAreFixedSamples)
{
    CodeOptionsForm form = CodeOptionsForm::fill(CodeSettings{}, 0, kFont);
    // Each class shows its own fixed sample, and switching back gives the first sample again, so
    // the samples do not depend on earlier choices.
    form.chooseCodeWhat(CodeWhat::VowelsOnly);
    EXPECT_EQ(form.example(), "oxumplo");
    form.chooseCodeWhat(CodeWhat::ConsonantsOnly);
    EXPECT_EQ(form.example(), "eraqlwe");
    form.chooseCodeWhat(CodeWhat::AllLetters);
    EXPECT_EQ(form.example(), "drpqlud");
}

TEST(CodeOptionsForm, NumberBoxTakesDigitsAndRefusesAboveTwentyFive)
{
    CodeOptionsForm form = CodeOptionsForm::fill(CodeSettings{}, 0, kFont);
    form.chooseMoveLetters();
    // With an empty number box the move is 0, so the example is the plain word.
    EXPECT_EQ(form.example(), "example");
    EXPECT_FALSE(form.typeMoveKey('x'));
    EXPECT_EQ(form.moveText(), "");
    // A move of 2 turns e into g and wraps x round to z.
    EXPECT_TRUE(form.typeMoveKey('2'));
    EXPECT_EQ(form.example(), "gzcorng");
    EXPECT_FALSE(form.typeMoveKey('6'));  // 26: a beep, and the box reads 0
    EXPECT_EQ(form.moveText(), "0");
    EXPECT_EQ(form.example(), "example");

    // setMoveText takes a whole value at once, and 25 is the largest value accepted.
    EXPECT_TRUE(form.setMoveText("25"));
    EXPECT_EQ(form.example(), "dwzlokd");  // every letter back by one
    EXPECT_TRUE(form.typeMoveKey('9'));    // the box is full: nothing changes
    EXPECT_EQ(form.moveText(), "25");
    // Backspace is accepted even when the box is full and removes the last digit. After two
    // presses the box is empty, which reads as a move of 0.
    EXPECT_TRUE(form.typeMoveKey('\b'));
    EXPECT_EQ(form.moveText(), "2");
    EXPECT_TRUE(form.typeMoveKey('\b'));
    EXPECT_EQ(form.moveText(), "");
    EXPECT_EQ(form.moveValue(), 0);
    // A negative value is refused, and as with 26 the box is reset to 0.
    EXPECT_FALSE(form.setMoveText("-1"));
    EXPECT_EQ(form.moveText(), "0");
}

TEST(CodeOptionsForm, MoveLettersSelectsAllLettersAndRandomMixShowsTheChosenSample)
{
    CodeSettings settings;
    settings.codeWhat = CodeWhat::VowelsOnly;
    CodeOptionsForm form = CodeOptionsForm::fill(settings, 0, kFont);
    EXPECT_EQ(form.example(), "oxumplo");
    // Choosing to move letters forces AllLetters, so going back to a random mix shows the
    // all-letters sample rather than the stored vowel sample.
    form.chooseMoveLetters();
    EXPECT_EQ(form.codeWhat(), CodeWhat::AllLetters);
    form.chooseRandomMix();
    EXPECT_EQ(form.example(), "drpqlud");
}

// One table row holds the stored settings before, the user's edits, the settings expected after
// OK, and the two flags applyCodeOptions should raise.
struct OkRow {
    const char* name;
    CodeSettings before;
    std::function<void(CodeOptionsForm&)> act;
    CodeSettings after;
    bool layoutChanged;
    bool appearanceChanged;
};

class CodeOptionsOk : public testing::TestWithParam<OkRow> {};

TEST_P(CodeOptionsOk, StoresTheChoicesAndRaisesTheRightFlags)
{
    const OkRow& row = GetParam();
    AppSettings app;
    CodeSettings settings = row.before;
    // The form opens from default AppSettings, so the case and font rows are judged against the
    // default mode and font.
    CodeOptionsForm form = CodeOptionsForm::fill(settings, app.caseMode, app.puzzleFont);
    row.act(form);
    const CodeOptionsChange change = applyCodeOptions(form, settings, app);
    EXPECT_EQ(settings, row.after);
    EXPECT_EQ(change.layoutChanged, row.layoutChanged);
    EXPECT_EQ(change.appearanceChanged, row.appearanceChanged);
}

// Builds CodeSettings by position: letter class, move count, and whether Y counts as a vowel.
CodeSettings make(CodeWhat what, int move, bool y)
{
    return CodeSettings{what, static_cast<std::int16_t>(move), y};
}

INSTANTIATE_TEST_SUITE_P(
    Table, CodeOptionsOk,
    testing::Values(
        OkRow{"NothingChanged", make(CodeWhat::VowelsOnly, 0, true), [](CodeOptionsForm&) {},
              make(CodeWhat::VowelsOnly, 0, true), false, false},
        OkRow{"MoveThreePlaces", make(CodeWhat::VowelsOnly, 0, true),
              [](CodeOptionsForm& f) {
                  // Moving letters stores AllLetters together with the move, replacing the stored
                  // VowelsOnly.
                  f.chooseMoveLetters();
                  f.setMoveText("3");
              },
              make(CodeWhat::AllLetters, 3, true), true, false},
        OkRow{"MoveZeroPlacesStoresARandomMix", make(CodeWhat::AllLetters, 5, true),
              [](CodeOptionsForm& f) { f.setMoveText("0"); }, make(CodeWhat::AllLetters, 0, true), true, false},
        OkRow{"RandomMixAfterMoving", make(CodeWhat::AllLetters, 5, true),
              [](CodeOptionsForm& f) {
                  // Leaving a move of 5 for a random mix stores a move of 0 with the newly chosen
                  // class.
                  f.chooseRandomMix();
                  f.chooseCodeWhat(CodeWhat::ConsonantsOnly);
              },
              make(CodeWhat::ConsonantsOnly, 0, true), true, false},
        OkRow{"YAloneUnderAllLettersChangesNoLayout", make(CodeWhat::AllLetters, 0, true),
              [](CodeOptionsForm& f) { f.setYIsVowel(false); }, make(CodeWhat::AllLetters, 0, false), false, false},
        OkRow{"YUnderVowelsChangesTheLayout", make(CodeWhat::VowelsOnly, 0, true),
              [](CodeOptionsForm& f) { f.setYIsVowel(false); }, make(CodeWhat::VowelsOnly, 0, false), true, false},
        OkRow{"CaseChangesOnlyTheAppearance", make(CodeWhat::AllLetters, 0, true),
              [](CodeOptionsForm& f) { f.chooseCase(CaseMode::UpperCase); }, make(CodeWhat::AllLetters, 0, true), false,
              true},
        OkRow{"FontSizeIsRoundedAndChangesTheAppearance", make(CodeWhat::AllLetters, 0, true),
              [](CodeOptionsForm& f) {
                  // The row checks only the flags here; the rounded size that gets stored is
                  // checked in FontAndCaseReachTheSettings.
                  f.chooseFont({"Arial", 13.6, true, false});
              },
              make(CodeWhat::AllLetters, 0, true), false, true},
        OkRow{"EmptyFaceIsIgnored", make(CodeWhat::AllLetters, 0, true),
              [](CodeOptionsForm& f) {
                  // An empty face name leaves the font as it was, so neither flag is raised.
                  f.chooseFont({"", 12, true, false});
              },
              make(CodeWhat::AllLetters, 0, true), false, false}),
    [](const testing::TestParamInfo<OkRow>& info) { return info.param.name; });

TEST(CodeOptionsOk, FontAndCaseReachTheSettings)
{
    AppSettings app;
    CodeSettings settings;
    CodeOptionsForm form = CodeOptionsForm::fill(settings, app.caseMode, app.puzzleFont);
    form.chooseFont({"Arial", 13.6, false, true});
    form.chooseCase(CaseMode::LowerCase);
    applyCodeOptions(form, settings, app);
    // A size of 13.6 rounds up to 14, and the face and both style flags are stored as chosen.
    EXPECT_EQ(app.puzzleFont, (FontSpec{"Arial", 14, false, true}));
    // LowerCase is stored as case mode 2.
    EXPECT_EQ(app.caseMode, 2);

    // "Move letters" with 0 places opens as "Random Mix" next time.
    form = CodeOptionsForm::fill(settings, app.caseMode, app.puzzleFont);
    // The number box is left untouched, so the move applied is 0.
    form.chooseMoveLetters();
    applyCodeOptions(form, settings, app);
    EXPECT_FALSE(CodeOptionsForm::fill(settings, app.caseMode, app.puzzleFont).moveLetters());
}

}  // namespace
}  // namespace vantrel
