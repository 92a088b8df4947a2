/*
 * Checks the options dialog's logic without a window. mazeOptionsInput turns settings and a puzzle
 * font into the dialog's text boxes. checkMazeOptions reads the boxes back into an outcome with
 * new settings, a message, a field to focus, and flags for layout and appearance changes, and
 * actionAfterOptions turns those flags into what the window does next. readSizeBox and fillCodeOf,
 * the readers of the size and fill boxes, are also tested on their own.
 */
#include <gtest/gtest.h>

#include "textmaze/textmaze_options.h"

namespace vantrel {
namespace {

// Passed as the current puzzle font, so an unchanged font box means no appearance change.
const FontSpec kFont{"Times New Roman", 12, true, false};

// Dialog input holding the default settings, with only the two size boxes replaced.
MazeOptionsInput boxes(std::string across, std::string down)
{
    MazeOptionsInput input = mazeOptionsInput(MazeSettings{}, kFont);
    input.acrossText = std::move(across);
    input.downText = std::move(down);
    return input;
}

struct SizeRow {
    const char* name;
    const char* across;
    const char* down;
    bool accepted;
    const char* message;
    OptionsField focus;
};

class SizeBoxes : public testing::TestWithParam<SizeRow> {};

TEST_P(SizeBoxes, AreCheckedOnOk)
{
    const SizeRow& row = GetParam();
    // Checked against default settings, so only the size boxes can differ from the current state.
    const MazeOptionsOutcome out = checkMazeOptions(boxes(row.across, row.down), MazeSettings{}, kFont);
    EXPECT_EQ(out.accepted, row.accepted);
    EXPECT_EQ(out.message, row.message);
    EXPECT_EQ(out.focus, row.focus);
    if (row.accepted) {
        EXPECT_EQ(out.settings.across, readSizeBox(row.across));
        EXPECT_EQ(out.settings.down, readSizeBox(row.down));
    }
}

// 4 × 4 and 2 × 8 are taken, while 3 × 5 and 1 × 20 are too small and 21 on either side is too
// big; those messages leave focus at None. A box that starts with no number reads as 0, too small,
// and one with trailing non-digits keeps its leading number. An empty box is refused with no
// message and focus on that box.
INSTANTIATE_TEST_SUITE_P(
    Rows, SizeBoxes,
    testing::Values(SizeRow{"FourByFour", "4", "4", true, "", OptionsField::None},
                    SizeRow{"TwoByEight", "2", "8", true, "", OptionsField::None},
                    SizeRow{"TwentyByTwenty", "20", "20", true, "", OptionsField::None},
                    SizeRow{"ThreeByFive", "3", "5", false, "Box too small!", OptionsField::None},
                    SizeRow{"OneByTwenty", "1", "20", false, "Box too small!", OptionsField::None},
                    SizeRow{"LettersReadAsNought", "ab", "5", false, "Box too small!", OptionsField::None},
                    SizeRow{"TwentyOneAcross", "21", "4", false, "Box too big!", OptionsField::None},
                    SizeRow{"TwentyOneDown", "4", "21", false, "Box too big!", OptionsField::None},
                    SizeRow{"LeadingNumberPart", "12x", "5a", true, "", OptionsField::None},
                    SizeRow{"EmptyAcross", "", "5", false, "", OptionsField::Across},
                    SizeRow{"EmptyDown", "5", "", false, "", OptionsField::Down}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadSizeBox, TakesTheLeadingNumberAndRoundsFractions)
{
    // Leading blanks are skipped, a fraction rounds to the nearest whole number (4.5 up to 5), a
    // minus sign is kept, and text before any digit gives 0.
    EXPECT_EQ(readSizeBox(" 7"), 7);
    EXPECT_EQ(readSizeBox("4.5"), 5);
    EXPECT_EQ(readSizeBox("4.4"), 4);
    EXPECT_EQ(readSizeBox("-3"), -3);
    EXPECT_EQ(readSizeBox("x9"), 0);
    EXPECT_EQ(readSizeBox("99999999999999"), readSizeBox("9999999"));  // no overflow
}

TEST(TextMazeOptionsDialog, FlagsLayoutAndAppearanceChanges)
{
    MazeSettings current;
    current.spaced = true;
    current.boxed = true;

    // Input built from the current settings and checked against them must come back unchanged,
    // with neither flag set.
    MazeOptionsInput sameInput = mazeOptionsInput(current, kFont);
    MazeOptionsOutcome same = checkMazeOptions(sameInput, current, kFont);
    EXPECT_TRUE(same.accepted);
    EXPECT_FALSE(same.layoutChanged);
    EXPECT_FALSE(same.appearanceChanged);
    EXPECT_EQ(same.settings, current);

    MazeOptionsInput fill = sameInput;
    fill.fillText = "*";
    MazeOptionsOutcome filled = checkMazeOptions(fill, current, kFont);
    EXPECT_FALSE(filled.layoutChanged);
    EXPECT_TRUE(filled.appearanceChanged);
    EXPECT_EQ(filled.settings.fillCode, '*');

    MazeOptionsInput font = sameInput;
    font.puzzleFont.size = 14;
    EXPECT_TRUE(checkMazeOptions(font, current, kFont).appearanceChanged);
    font.puzzleFont = kFont;
    font.puzzleFont.name = "";  // an empty face name is not taken
    MazeOptionsOutcome noName = checkMazeOptions(font, current, kFont);
    EXPECT_FALSE(noName.appearanceChanged);
    // The outcome keeps the current font's name instead of the empty one.
    EXPECT_EQ(noName.puzzleFont.name, kFont.name);

    MazeOptionsInput size = sameInput;
    size.acrossText = "10";
    // A size change counts as layout only.
    MazeOptionsOutcome sized = checkMazeOptions(size, current, kFont);
    EXPECT_TRUE(sized.layoutChanged);
    EXPECT_FALSE(sized.appearanceChanged);

    // Compact after Spaced with boxed letters clears the boxed choice.
    MazeOptionsInput compact = sameInput;
    compact.spaced = false;
    MazeOptionsOutcome compacted = checkMazeOptions(compact, current, kFont);
    EXPECT_TRUE(compacted.layoutChanged);
    EXPECT_TRUE(compacted.appearanceChanged);
    EXPECT_FALSE(compacted.settings.boxed);
}

// The fill is one printable character: a control character would break the
// maze's rows on screen and on paper. The dialog reads one as no fill.
TEST(TextMazeOptionsDialog, FillIsOnePrintableCharacter)
{
    struct Row {
        const char* name;
        std::string box;
        std::optional<std::int32_t> code;
    };
    // A character Windows-1252 has is kept by its Windows-1252 code (the
    // euro sign as 128), any other by its code point.
    const Row rows[] = {{"empty", "", kNoFill},
                        {"star", "*", '*'},
                        {"pound", "£", 163},
                        {"euro", "€", 128},
                        {"omega", "Ω", 0x3A9},
                        {"C1 control", "\u0085", std::nullopt},
                        {"line feed", "\n", std::nullopt},
                        {"tab", "\t", std::nullopt},
                        {"carriage return", "\r", std::nullopt},
                        {"SOH", "\x01", std::nullopt},
                        {"DEL", "\x7F", std::nullopt}};
    // The current fill is '#', so a refused character shows whether the old fill survives: the
    // outcome stores kNoFill instead, the same as an empty box.
    MazeSettings current;
    current.fillCode = '#';
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(fillCodeOf(row.box), row.code);
        MazeOptionsInput input = mazeOptionsInput(current, kFont);
        input.fillText = row.box;
        EXPECT_EQ(checkMazeOptions(input, current, kFont).settings.fillCode, row.code.value_or(kNoFill));
    }
}

TEST(TextMazeOptionsDialog, DialogOpensOnTheSettings)
{
    MazeSettings s;
    s.across = 7;
    s.fillCode = '#';
    MazeOptionsInput input = mazeOptionsInput(s, kFont);
    // across is written as plain decimal text and the fill code as its character; default settings
    // give an empty fill box.
    EXPECT_EQ(input.acrossText, "7");
    EXPECT_EQ(input.fillText, "#");
    EXPECT_EQ(mazeOptionsInput(MazeSettings{}, kFont).fillText, "");
}

struct ActionRow {
    const char* name;
    // Whether a maze exists, whether the window is showing it, and the outcome's two change flags.
    bool puzzleExists;
    bool puzzleView;
    bool layout;
    bool appearance;
    OptionsAction action;
};

class AfterOptions : public testing::TestWithParam<ActionRow> {};

TEST_P(AfterOptions, ChoosesWhatTheWindowDoes)
{
    const ActionRow& r = GetParam();
    EXPECT_EQ(actionAfterOptions(r.puzzleExists, r.puzzleView, r.layout, r.appearance), r.action);
}

// A layout change discards the maze in the text view and makes it again in the puzzle view. An
// appearance change only redraws, and only where the maze is shown. With no maze nothing happens,
// whatever changed.
INSTANTIATE_TEST_SUITE_P(
    Rows, AfterOptions,
    testing::Values(ActionRow{"NoMaze", false, false, true, true, OptionsAction::Nothing},
                    ActionRow{"LayoutInTextView", true, false, true, false, OptionsAction::DiscardMaze},
                    ActionRow{"LayoutInPuzzleView", true, true, true, true, OptionsAction::MakeAgain},
                    ActionRow{"AppearanceInPuzzleView", true, true, false, true, OptionsAction::Redraw},
                    ActionRow{"AppearanceInTextView", true, false, false, true, OptionsAction::Nothing},
                    ActionRow{"NothingChanged", true, true, false, false, OptionsAction::Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantrel
