/*
 * Tests how the Text Scrambler window hands its text to the other tool windows and takes text from
 * them. The first two tests call giveUpInput and takeInput directly: giving up strips asterisks
 * and empties the tool, and taken text appears as typed at the next set-up. HandOverWindowsTest
 * builds every other tool window the build has, so a Tools menu switch can run end to end through
 * switchTo. switchTo answers No at the save prompt and waits for the target to finish setting up.
 * Parameterised rows then check text going out to each tool and coming in from the text tools, and
 * a last test checks Cancel at the prompt.
 */
#include "textscrambler_window_fixture.h"

#include <vector>

#include "support/tool_windows.h"

namespace vantrel {
namespace {

// ---- The window's own side

TEST_F(TextScramblerWindowTest, GivingUpHandsTheTextWithoutAsterisksAndEmptiesTheTool)
{
    // The asterisk is removed on hand-over but the spaces around it are not, so "red * green"
    // arrives as "red  green" with two spaces.
    typeText(QStringLiteral("red * green"));
    window_->trigger(ToolWindow::CmdMake);
    const ToolInput given = window_->giveUpInput(ToolKind::CodeBreaker);
    EXPECT_EQ(given.text, std::optional<std::string>("red  green"));
    // Handing to CodeBreaker yields plain text, with no list part.
    EXPECT_FALSE(given.list);
    EXPECT_TRUE(window_->document().text().empty());
    EXPECT_FALSE(window_->document().puzzleExists());
    EXPECT_TRUE(textBox()->toPlainText().isEmpty());
    EXPECT_TRUE(window_->puzzleView()->isHidden());
}

TEST_F(TextScramblerWindowTest, TakenTextIsShownAtSetUpAsTyped)
{
    // The No answers the save prompt raised by leaving for the main menu. takeInput is called
    // while the window is hidden, and the text reaches the box only when bringUp runs the set-up.
    platform_.messageAnswers.push_back(MessageAnswer::No);
    window_->trigger(ToolWindow::CmdMainMenu);
    window_->takeInput(HandedInput{std::nullopt, false, std::string("first\r\nsecond * third")});
    bringUp(*window_);
    // The box shows LF line ends, while the document keeps the CR LF form it was handed.
    EXPECT_EQ(textBox()->toPlainText(), QStringLiteral("first\nsecond * third"));
    EXPECT_EQ(window_->document().text(), "first\r\nsecond * third");
    EXPECT_TRUE(textBox()->hasFocus());
    EXPECT_EQ(textBox()->textCursor().position(), textBox()->toPlainText().size());
    EXPECT_TRUE(enabled(ToolWindow::CmdMake));
    EXPECT_TRUE(enabled(ToolWindow::CmdSave));
    // Taken text is not counted as a change, so the window stays Untitled with nothing owed a
    // save.
    EXPECT_FALSE(settings_.modified);
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Text Scrambler - Untitled"));
}

// ---- Between the windows of this build

// Every tool window this build has, beside the Text Scrambler.
class HandOverWindowsTest : public TextScramblerWindowTest {
protected:
    void SetUp() override
    {
        TextScramblerWindowTest::SetUp();
        // kBuiltToolWindows lists the kinds this build has. The Text Scrambler window already
        // comes from the base fixture, so its kind is skipped here to avoid making a second one.
        for (ToolKind kind : kBuiltToolWindows) {
            if (kind != ToolKind::TextScrambler)
                others_.push_back(makeToolWindow(kind, *context_));
        }
    }

    void TearDown() override
    {
        // The other windows are destroyed before the base TearDown ends the program whose context
        // they were built from.
        others_.clear();
        TextScramblerWindowTest::TearDown();
    }

    // The text box of a text tool's window.
    static TextBox* boxOf(ToolWindow& tool) { return tool.findChild<TextBox*>(QStringLiteral("TextBox")); }

    // A Tools menu switch answered No at the save prompt.
    void switchTo(ToolWindow& from, ToolKind to)
    {
        // The No answers the "Save file?" prompt that the switch raises.
        platform_.messageAnswers.push_back(MessageAnswer::No);
        from.toolsAction(to)->trigger();
        ToolWindow* target = context_->toolWindow(to);
        // The target's set-up may finish later than the trigger. The test waits up to 5000 ms for
        // setupPending to clear, then processes events so the handed text is on screen before any
        // check.
        ASSERT_TRUE(QTest::qWaitFor([target] { return !target->setupPending(); }, 5000));
        QApplication::processEvents();
    }

    std::vector<std::unique_ptr<ToolWindow>> others_;
};

TEST_F(HandOverWindowsTest, EveryButtonAndToolsItemIsEnabledForTheWindowsThatExist)
{
    // The front page numbers its six tools 0 to 5, and toolOf maps each index to a kind. Buttons
    // and Tools items are expected to be enabled just for kinds the build has, with each window's
    // own kind disabled in its own menu.
    for (int k = 0; k < 6; ++k) {
        const ToolKind kind = FrontPage::toolOf(k);
        EXPECT_EQ(front_->toolButton(k)->isEnabled(), context_->hasTool(kind)) << k;
        EXPECT_EQ(front_->toolsAction(k)->isEnabled(), context_->hasTool(kind)) << k;
        EXPECT_EQ(window_->toolsAction(kind)->isEnabled(), context_->hasTool(kind) && kind != ToolKind::TextScrambler)
            << k;
        for (const auto& other : others_)
            EXPECT_EQ(other->toolsAction(kind)->isEnabled(), context_->hasTool(kind) && kind != other->kind()) << k;
    }
    // Index 5 is the Text Scrambler, which exists in every run of this suite.
    EXPECT_TRUE(front_->toolButton(5)->isEnabled());
}

struct OutRow {
    const char* name;
    ToolKind to;
    QString typed;
    QString shown;  // what the target's text box shows (text tools)
};

class TextScramblerToOtherTest : public HandOverWindowsTest, public testing::WithParamInterface<OutRow> {};

TEST_P(TextScramblerToOtherTest, TargetShowsWhatIsHandedAndTheTextScramblerIsEmpty)
{
    const OutRow& r = GetParam();
    ToolWindow* target = context_->toolWindow(r.to);
    if (!target)
        GTEST_SKIP() << "this build has no such window; the rule is checked by the engine's hand-over table";
    // The text goes in through Edit > Paste, line break included, rather than by keystrokes.
    paste(r.typed);
    window_->trigger(ToolWindow::CmdMake);
    // Making a puzzle first leaves unsaved work, so the switch must ask "Save file?" exactly once.
    switchTo(*window_, r.to);
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, QStringLiteral("Save file?"));
    EXPECT_TRUE(window_->isHidden());
    EXPECT_TRUE(target->isVisible());
    // Only text tools have a TextBox. For list tools the row's empty shown value is not checked
    // here.
    if (TextBox* box = boxOf(*target)) {
        EXPECT_EQ(box->toPlainText(), r.shown);
    }
    EXPECT_TRUE(window_->document().text().empty());
    EXPECT_TRUE(textBox()->toPlainText().isEmpty());

    // Back in the Text Scrambler nothing of the text is left.
    switchTo(*target, ToolKind::TextScrambler);
    EXPECT_TRUE(window_->isVisible());
    // On the way back a text tool hands its text on, so the scrambler shows what the target
    // showed. From a list tool nothing comes back.
    if (boxOf(*target))
        EXPECT_EQ(textBox()->toPlainText(), r.shown);  // a text tool hands it back
    else
        EXPECT_TRUE(textBox()->toPlainText().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Targets, TextScramblerToOtherTest,
    testing::Values(OutRow{"TextMaze", ToolKind::TextMaze, QStringLiteral("red * green\nblue"),
                           QStringLiteral("red  green\nblue")},
                    OutRow{"CodeBreaker", ToolKind::CodeBreaker, QStringLiteral("a*b c"), QStringLiteral("ab c")},
                    OutRow{"Wordsearch", ToolKind::Wordsearch, QStringLiteral("dropped"), {}},
                    OutRow{"Crossword", ToolKind::Crossword, QStringLiteral("dropped"), {}},
                    OutRow{"WordScrambler", ToolKind::WordScrambler, QStringLiteral("dropped"), {}}),
    [](const testing::TestParamInfo<OutRow>& info) { return std::string(info.param.name); });

struct InRow {
    const char* name;
    ToolKind from;
    QString typed;
};

class OtherToTextScramblerTest : public HandOverWindowsTest, public testing::WithParamInterface<InRow> {};

TEST_P(OtherToTextScramblerTest, TheTextArrivesAsTyped)
{
    const InRow& r = GetParam();
    ToolWindow* source = context_->toolWindow(r.from);
    if (!source)
        GTEST_SKIP() << "this build has no such window; the rule is checked by the engine's hand-over table";
    platform_.messageAnswers.push_back(MessageAnswer::No);
    window_->trigger(ToolWindow::CmdMainMenu);
    bringUp(*source);
    TextBox* box = boxOf(*source);
    ASSERT_NE(box, nullptr);
    box->setFocus();
    // The text is typed as keystrokes, so the source's own editor handles the line break just as a
    // user's typing would.
    typeChars(box, r.typed);
    ASSERT_EQ(box->toPlainText(), r.typed);

    switchTo(*source, ToolKind::TextScrambler);
    EXPECT_TRUE(source->isHidden());
    EXPECT_EQ(textBox()->toPlainText(), r.typed);
    // The document holds the arrived text converted by fromQString with its flag set, the CR LF
    // form the fixture's shownPuzzle also uses.
    EXPECT_EQ(window_->document().text(), fromQString(r.typed, true));
    // Once it has handed over, the source empties its own box.
    EXPECT_TRUE(boxOf(*source)->toPlainText().isEmpty());
    EXPECT_FALSE(settings_.modified);
    // Make must work at once on the arrived text, with no edit needed first.
    window_->trigger(ToolWindow::CmdMake);
    EXPECT_TRUE(window_->puzzleViewShown());
}

INSTANTIATE_TEST_SUITE_P(Sources, OtherToTextScramblerTest,
                         testing::Values(InRow{"TextMaze", ToolKind::TextMaze, QStringLiteral("one * two\nthree")},
                                         InRow{"CodeBreaker", ToolKind::CodeBreaker, QStringLiteral("four five six")}),
                         [](const testing::TestParamInfo<InRow>& info) { return std::string(info.param.name); });

TEST_F(HandOverWindowsTest, CancelAtTheSwitchPromptKeepsTheUserInTheTextScrambler)
{
    // Wordsearch serves only as some window other than this one. The test skips in builds that
    // lack it.
    ToolKind to = ToolKind::Wordsearch;
    if (!context_->hasTool(to))
        GTEST_SKIP() << "no other window in this build";
    typeText(QStringLiteral("stay with me"));
    window_->trigger(ToolWindow::CmdMake);
    // Cancel at the "Save file?" prompt must stop the switch before any hand-over, so the text,
    // the puzzle and the modified flag all stay as they were.
    platform_.messageAnswers.push_back(MessageAnswer::Cancel);
    window_->toolsAction(to)->trigger();
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(context_->toolWindow(to)->isHidden());
    EXPECT_EQ(window_->document().text(), "stay with me");
    EXPECT_TRUE(window_->puzzleViewShown());
    EXPECT_TRUE(settings_.modified);
}

}  // namespace
}  // namespace vantrel
