/*
 * Tests the text editor through a small tool window that keeps the text, the puzzle flag and a
 * single undo point, and counts stores and undo points. The editor reports each accepted edit to
 * the window through storeText and recordUndoPoint, and the window reports command state from
 * those fields. Each test opens a fresh window and waits for its setup to finish. It then drives
 * the box with key presses, clicks, panel buttons and window commands, and checks the scripted
 * platform's beeps, messages and clipboard. Table rows cover how edits group into undo steps and
 * how pasted text is filtered and cut.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <optional>
#include <string>

#include "core/ui/app_context.h"
#include "core/ui/char_panel.h"
#include "core/ui/qt_text.h"
#include "core/ui/scripted_platform.h"
#include "core/ui/text_editor.h"
#include "core/ui/tool_window.h"
#include "support/window_input.h"

namespace vantrel {
namespace {

// A text tool reduced to what the editor works on: a text, whether a puzzle
// belongs to it, and one undo point holding the text.
class TextToolWindow : public ToolWindow, public TextEditorOwner {
public:
    TextToolWindow(AppContext& context, std::size_t limit) : ToolWindow(context, ToolKind::CodeBreaker)
    {
        TextBoxLayout layout;
        layout.box = QRectF(480, 180, 7065, 2000);
        layout.limit = limit;
        layout.scrollBar = true;
        layout.label = QStringLiteral("Text:");
        layout.labelAt = QPointF(0, 180);
        layout.labelTip = QStringLiteral("Enter the text to be coded");
        layout.labelName = QStringLiteral("Label3");
        // The window is passed twice, once as the ToolWindow and once as the TextEditorOwner. The
        // editor is built only after every layout field is set.
        editor = new TextEditor(*this, *this, content(), layout);
    }

    // The tests count calls in stores, which lets TextPutByTheProgram show that putText never
    // stores. The puzzle flag is cleared only when the editor asks for it.
    void storeText(const std::string& t, bool discardPuzzle) override
    {
        text = t;
        if (discardPuzzle)
            puzzle = false;
        ++stores;
    }
    // This takes a snapshot of the text as it stands. The editor therefore has to call it before
    // the storeText of the step it opens: typing "a" then "bcd" undoes back to the empty text.
    void recordUndoPoint() override
    {
        undoPoint = text;
        undoAvailable = true;
        ++undoPoints;
    }
    // Availability is cleared first, so command state read during putText already shows Undo off.
    // The text is set here directly because putText does not call storeText back.
    void undoTextEdit() override
    {
        undoAvailable = false;
        text = undoPoint;
        editor->putText(text);
        editor->focusAtEnd();
    }

    ToolInput giveUpInput(std::optional<ToolKind>) override { return {}; }
    void takeInput(const HandedInput&) override {}

    // These fields are public so the tests can read and set them directly, for example puzzle
    // before updateCommands.
    TextEditor* editor = nullptr;
    std::string text;
    bool puzzle = false;
    std::string undoPoint;
    bool undoAvailable = false;
    int undoPoints = 0;
    int stores = 0;

protected:
    // The box is shown and focused before the undo point is marked as due, so the first edit of a
    // session opens a step. The shared setup runs last.
    void setUpWindow() override
    {
        editor->setShown(true);
        editor->focusAtEnd();
        editor->setUndoPending();
        applySharedSetUp();
    }
    void compareWithSaved() override {}
    void runToolCommand(Command) override {}
    InputEditor* inputEditor() override { return editor; }
    // canSave copies hasInput, so Save and Save As turn on with the first character and off again
    // when the last one is deleted.
    CommandState commandState() const override
    {
        CommandState state;
        state.hasInput = !text.empty();
        state.canSave = state.hasInput;
        state.puzzleExists = puzzle;
        state.undoAvailable = undoAvailable;
        return state;
    }
    FileResult writeFile(const std::string&) override { return {}; }
    FileResult readFile(const std::string&) override { return {}; }
};

class TextEditorTest : public testing::Test {
public:
    // A limit of 0 means the box takes any length. PasteRules and the limit tests reopen the
    // window with a limit of their own.
    void SetUp() override { open(0); }

    // Any platform call the script did not expect fails the test.
    void TearDown() override { EXPECT_TRUE(platform_.unexpected.empty()); }

    // A fresh window whose box takes at most `limit` characters (0: any).
    void open(std::size_t limit)
    {
        // The old window goes first because it holds a reference to the context being replaced.
        // Resetting the context first would leave that reference dangling.
        window_.reset();
        context_ = std::make_unique<AppContext>(settings_, platform_);
        window_ = std::make_unique<TextToolWindow>(*context_, limit);
        window_->bringUp();
        // Setup runs after bringUp returns, so the test waits up to 5000 ms for it. The ASSERT
        // ends this helper early, not the test.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->setupPending(); }, 5000));
        window_->activateWindow();
        // QTest key and mouse events need the window to be active before the box reacts to them.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        QApplication::processEvents();
    }

    TextEditor& editor() { return *window_->editor; }
    TextBox* box() { return editor().box(); }

    // Key presses carrying each character, as a keyboard sends them.
    void type(const QString& text) { sendChars(box(), text); }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(box(), k, modifiers); }

    // A click into the box, which puts the caret at the end of the text.
    void click()
    {
        // The click lands 4 pixels inside the bottom-right corner of the viewport. The caret is
        // then forced to the end, because the click point need not fall after the last character.
        QTest::mouseClick(box()->viewport(), Qt::LeftButton, {},
                          QPoint(box()->viewport()->width() - 4, box()->viewport()->height() - 4));
        QTextCursor c = box()->textCursor();
        c.movePosition(QTextCursor::End);
        box()->setTextCursor(c);
    }

    void selectAll()
    {
        QTextCursor c = box()->textCursor();
        c.select(QTextCursor::Document);
        box()->setTextCursor(c);
        // The window is told about the selection explicitly, and Cut and Copy rely on this before
        // they are triggered.
        window_->setSelectionState(true);
    }

    void panel(unsigned char code)
    {
        // Codes from 192 up map to button code−192, so 233 gives 41 and 224 gives 32. Code 191
        // maps to 64, and any other code, such as 161, maps to 65.
        const int k = code >= 192 ? code - 192 : code == 191 ? 64 : 65;
        window_->charPanel()->button(k)->click();
    }

    void undo() { window_->trigger(ToolWindow::CmdUndo); }

    bool enabled(ToolWindow::Command c) { return window_->commandEnabled(c); }

    // Members are destroyed in reverse order, so window_ goes before context_, and both go before
    // the settings and platform they refer to.
    AppSettings settings_;
    ScriptedPlatform platform_;
    std::unique_ptr<AppContext> context_;
    std::unique_ptr<TextToolWindow> window_;
};

// ---- Undo steps

struct UndoRow {
    const char* name;
    // This runs on the fixture and leaves exactly one undo step open at the end.
    std::function<void(TextEditorTest&)> edits;
    // This is the text expected both in the owner and in the box after one undo.
    const char* afterUndo;
};

class UndoSteps : public TextEditorTest, public testing::WithParamInterface<UndoRow> {};

// A row passes only if one undo reaches afterUndo and then leaves Undo disabled, since just one
// undo point is kept.
TEST_P(UndoSteps, UndoGoesBackOneStep)
{
    GetParam().edits(*this);
    ASSERT_TRUE(enabled(ToolWindow::CmdUndo));
    undo();
    EXPECT_EQ(window_->text, GetParam().afterUndo);
    EXPECT_EQ(editor().text(), GetParam().afterUndo);
    EXPECT_FALSE(enabled(ToolWindow::CmdUndo));
}

INSTANTIATE_TEST_SUITE_P(Rows, UndoSteps,
                         testing::Values(UndoRow{"ARunOfTypingIsOneStep",
                                                 [](TextEditorTest& t) {
                                                     t.type("a");
                                                     t.type("bcd");
                                                 },
                                                 ""},
                                         UndoRow{"AClickStartsANewStep",
                                                 [](TextEditorTest& t) {
                                                     t.type("ab");
                                                     // The click ends the run, so undo removes only "cd".
                                                     t.click();
                                                     t.type("cd");
                                                 },
                                                 "ab"},
                                         UndoRow{"ThreePanelInsertionsAreOneStep",
                                                 [](TextEditorTest& t) {
                                                     t.type("ab");
                                                     t.click();
                                                     // After the click, the three panel insertions undo
                                                     // together and fall back to "ab".
                                                     t.panel(233);
                                                     t.panel(224);
                                                     t.panel(191);
                                                 },
                                                 "ab"},
                                         UndoRow{"BackspaceAfterAClickIsItsOwnStep",
                                                 [](TextEditorTest& t) {
                                                     t.type("abc");
                                                     t.click();
                                                     // Both backspaces after the click form one step, and
                                                     // undo restores "abc".
                                                     t.key(Qt::Key_Backspace);
                                                     t.key(Qt::Key_Backspace);
                                                 },
                                                 "abc"},
                                         UndoRow{"DeleteAfterAClickIsItsOwnStep",
                                                 [](TextEditorTest& t) {
                                                     t.type("abc");
                                                     t.click();
                                                     // Home moves the caret to the start so that Delete
                                                     // has a character to remove.
                                                     t.key(Qt::Key_Home);
                                                     t.key(Qt::Key_Delete);
                                                 },
                                                 "abc"},
                                         UndoRow{"EnterBelongsToTheRun",
                                                 [](TextEditorTest& t) {
                                                     t.type("ab");
                                                     t.click();
                                                     // Enter does not end the run: one undo removes both
                                                     // the line break and "cd".
                                                     t.key(Qt::Key_Return);
                                                     t.type("cd");
                                                 },
                                                 "ab"},
                                         UndoRow{"CutIsAStepOfItsOwn",
                                                 [](TextEditorTest& t) {
                                                     t.type("abc");
                                                     t.selectAll();
                                                     // Typing "abc" is one step and the cut is another,
                                                     // so a single undo restores "abc".
                                                     t.window_->trigger(ToolWindow::CmdCut);
                                                 },
                                                 "abc"},
                                         UndoRow{"PasteJoinsTheRunItInterrupts",
                                                 [](TextEditorTest& t) {
                                                     t.type("ab");
                                                     t.click();
                                                     t.type("c");
                                                     // The paste falls in the middle of the "c…d" run, so
                                                     // undoing removes "c", "XY" and "d" together.
                                                     t.platform_.clipboard = QStringLiteral("XY");
                                                     // The window is told that the clipboard holds
                                                     // something, which turns on Paste.
                                                     t.window_->setClipboardState(true);
                                                     t.window_->trigger(ToolWindow::CmdPaste);
                                                     t.type("d");
                                                 },
                                                 "ab"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextEditorTest, FocusComingBackFromAMenuKeepsTheRun)
{
    type("ab");
    click();
    type("c");
    // A menu closing gives the focus back to the box.
    window_->hiddenFocus()->setFocus(Qt::PopupFocusReason);
    box()->setFocus(Qt::PopupFocusReason);
    type("d");
    undo();
    EXPECT_EQ(editor().text(), "ab");
}

TEST_F(TextEditorTest, FocusFromAnotherControlStartsANewStep)
{
    type("ab");
    // Focus that returns by Tab ends the run, so the undo leaves "ab".
    window_->hiddenFocus()->setFocus(Qt::TabFocusReason);
    box()->setFocus(Qt::TabFocusReason);
    type("cd");
    undo();
    EXPECT_EQ(editor().text(), "ab");
}

// ---- What the box takes

TEST_F(TextEditorTest, DoubleQuoteIsRefusedWithABeep)
{
    // Each of the two refused quote keys beeps once, so the count is 2.
    type(QStringLiteral("say \"hi\""));
    EXPECT_EQ(editor().text(), "say hi");
    EXPECT_EQ(window_->text, "say hi");
    EXPECT_EQ(platform_.beeps, 2);
}

TEST_F(TextEditorTest, CharactersTheEngineCannotHoldAreRefusedSilently)
{
    // Cyrillic, Greek and Polish letters and the euro sign are held; Hebrew
    // and Chinese are not.
    type(QStringLiteral("a\u0416b\u20ACc\u05D0\u4E2D\u03A9\u0142"));
    // Unlike the quote, the Hebrew and Chinese letters are dropped without a beep.
    EXPECT_EQ(window_->text, "a\u0416b\u20ACc\u03A9\u0142");
    EXPECT_EQ(platform_.beeps, 0);
}

TEST_F(TextEditorTest, EnterBreaksTheLineAsCrLf)
{
    type("one");
    key(Qt::Key_Return);
    type("two");
    // In the box a line break is "\n", but the stored text holds it as "\r\n".
    EXPECT_EQ(window_->text, "one\r\ntwo");
}

struct PasteRow {
    const char* name;
    QString clipboard;
    std::size_t limit;
    const char* before;
    const char* after;
    // An empty string means no message is expected.
    const char* told = "";  // the one message a cut paste shows
};

class PasteRules : public TextEditorTest, public testing::WithParamInterface<PasteRow> {};

TEST_P(PasteRules, PastedTextFollowsTheBoxRules)
{
    const PasteRow& row = GetParam();
    // This replaces the window opened in SetUp with one at this row's limit.
    open(row.limit);
    type(row.before);
    platform_.clipboard = row.clipboard;
    window_->setClipboardState(true);
    window_->trigger(ToolWindow::CmdPaste);
    EXPECT_EQ(window_->text, row.after);
    EXPECT_EQ(editor().text(), row.after);
    // A paste never beeps, even when it is cut short.
    EXPECT_EQ(platform_.beeps, 0);
    if (*row.told) {
        ASSERT_EQ(platform_.messages.size(), 1u);
        EXPECT_EQ(platform_.messages[0].text, QString::fromLatin1(row.told));
        EXPECT_EQ(platform_.messages[0].icon, MessageIcon::Exclamation);
    } else {
        EXPECT_TRUE(platform_.messages.empty());
    }
}

// Limit 10 with "12345" leaves 5 places, hence "abcde". Limit 7 leaves 2: "a" takes 1 and the
// break would need 2, so the paste stops. Limit 9 leaves 4: a(1)+CRLF(2)+b(1) fits exactly, so no
// message is shown.
INSTANTIATE_TEST_SUITE_P(
    Rows, PasteRules,
    testing::Values(PasteRow{"QuotesDropped", QStringLiteral("He said \"yes\"."), 0, "", "He said yes."},
                    PasteRow{"EveryHeldAlphabetKept", QStringLiteral("caf\u00E9 \u263A \u0416ok \u03C2"), 0, "",
                             "caf\u00E9 \u263A \u0416ok \u03C2"},
                    PasteRow{"RightToLeftDroppedAndTold", QStringLiteral("ab \u05E9\u05DC\u05D5\u05DD c"), 0, "",
                             "ab  c", "Vantrel cannot hold right-to-left text (Hebrew, Arabic) or joined scripts."},
                    PasteRow{"OtherScriptDroppedAndTold", QStringLiteral("x\u4E2Dy"), 0, "", "xy",
                             "Vantrel holds the letters of the Latin, Greek and Cyrillic alphabets only."},
                    PasteRow{"LineBreaksOfAnyKindBecomeCrLf", QStringLiteral("a\r\nb\nc\rd"), 0, "",
                             "a\r\nb\r\nc\r\nd"},
                    PasteRow{"ControlCharactersDroppedTabsKept",
                             QStringLiteral("a\tb\x01"
                                            "c"),
                             0, "", "a\tbc"},
                    PasteRow{"CutToTheRoomLeft", QStringLiteral("abcdefgh"), 10, "12345", "12345abcde",
                             "Cut to what the boxes take: the text to 10 characters."},
                    PasteRow{"ALineBreakNeedsTwoCharacters", QStringLiteral("a\nb"), 7, "12345", "12345a",
                             "Cut to what the boxes take: the text to 7 characters."},
                    PasteRow{"NothingWhenFull", QStringLiteral("xyz"), 5, "12345", "12345",
                             "Cut to what the boxes take: the text to 5 characters."},
                    PasteRow{"JustFits", QStringLiteral("a\nb"), 9, "12345", "12345a\r\nb"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextEditorTest, PasteKeyGoesThroughThePasteRules)
{
    platform_.clipboard = QStringLiteral("\"quoted\"");
    // Ctrl+V on the box is filtered the same way as the Paste command.
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window_->text, "quoted");
}

TEST_F(TextEditorTest, TypingStopsAtTheLimitWithABeepForEachKey)
{
    open(400);
    // The 399 characters leave room for one more: "b" fills position 400 and "c" gives the first
    // beep.
    const QString full(399, QChar('a'));
    type(full);
    type("bc");
    EXPECT_EQ(window_->text.size(), 400u);
    EXPECT_EQ(window_->text.back(), 'b');
    EXPECT_EQ(platform_.beeps, 1);
    // With the box full, the Enter and the panel key beep once each, making 3 beeps in all. Unlike
    // a paste, neither shows a message.
    key(Qt::Key_Return);  // a line break needs two characters
    panel(233);
    EXPECT_EQ(window_->text.size(), 400u);
    EXPECT_EQ(platform_.beeps, 3);
    EXPECT_TRUE(platform_.messages.empty());
    // A selection makes room.
    selectAll();
    type("z");
    EXPECT_EQ(window_->text, "z");
}

TEST_F(TextEditorTest, TextPutByTheProgramIsKeptWholeAndKeepsThePuzzle)
{
    open(10);
    window_->puzzle = true;
    // The text is far over the limit of 10 but is still kept whole. Putting text never calls
    // storeText, which is why the puzzle flag and the store count are left unchanged.
    editor().putText("A text longer than ten\r\nwith a break");
    EXPECT_EQ(editor().text(), "A text longer than ten\r\nwith a break");
    EXPECT_TRUE(window_->puzzle);
    EXPECT_EQ(window_->stores, 0);
    EXPECT_TRUE(editor().hasInput());

    // Over the limit the box takes no more, and says so with a beep.
    click();
    // Over the limit, any added key beeps, while Backspace still shortens the text.
    type("x");
    EXPECT_EQ(editor().text(), "A text longer than ten\r\nwith a break");
    EXPECT_EQ(platform_.beeps, 1);
    key(Qt::Key_Backspace);
    EXPECT_EQ(editor().text(), "A text longer than ten\r\nwith a brea");
}

// ---- Commands

TEST_F(TextEditorTest, FirstCharacterEnablesMakeAndSaveDeletingAllDisablesThem)
{
    EXPECT_FALSE(editor().hasInput());
    EXPECT_FALSE(enabled(ToolWindow::CmdMake));
    EXPECT_FALSE(enabled(ToolWindow::CmdSave));
    // Make, Save and Save As all follow hasInput, which in turn follows whether the stored text is
    // empty.
    type("a");
    EXPECT_TRUE(editor().hasInput());
    EXPECT_TRUE(enabled(ToolWindow::CmdMake));
    EXPECT_TRUE(enabled(ToolWindow::CmdSave));
    EXPECT_TRUE(enabled(ToolWindow::CmdSaveAs));
    key(Qt::Key_Backspace);
    EXPECT_FALSE(editor().hasInput());
    EXPECT_FALSE(enabled(ToolWindow::CmdMake));
    EXPECT_FALSE(enabled(ToolWindow::CmdSave));
    EXPECT_FALSE(enabled(ToolWindow::CmdSaveAs));
}

TEST_F(TextEditorTest, AnEditDiscardsThePuzzle)
{
    type("abc");
    window_->puzzle = true;
    // The flag is set directly, so the commands must be refreshed before Print can read as
    // enabled.
    window_->updateCommands();
    ASSERT_TRUE(enabled(ToolWindow::CmdPrint));
    // An edit stores with discardPuzzle set, and this turns off every command that needs a puzzle.
    type("d");
    EXPECT_FALSE(window_->puzzle);
    for (auto c :
         {ToolWindow::CmdPrint, ToolWindow::CmdPrintAnswers, ToolWindow::CmdCopyPuzzle, ToolWindow::CmdShowPuzzle})
        EXPECT_FALSE(enabled(c)) << c;
}

TEST_F(TextEditorTest, CopyAndCutPutTheSelectionOnTheClipboardButNeverAnEmptyOne)
{
    type("one");
    key(Qt::Key_Return);
    type("two");
    selectAll();
    window_->trigger(ToolWindow::CmdCopy);
    // The clipboard gets the box's "\n" form, not the stored "\r\n".
    EXPECT_EQ(platform_.clipboard, QStringLiteral("one\ntwo"));
    EXPECT_TRUE(enabled(ToolWindow::CmdPaste));

    // Nothing selected: the clipboard keeps what it holds.
    click();
    // The window is told there is a selection even though the click left none. Copy and Cut must
    // then leave both the clipboard and the text alone.
    window_->setSelectionState(true);
    window_->trigger(ToolWindow::CmdCopy);
    window_->setSelectionState(true);
    window_->trigger(ToolWindow::CmdCut);
    EXPECT_EQ(platform_.clipboard, QStringLiteral("one\ntwo"));
    EXPECT_EQ(window_->text, "one\r\ntwo");

    selectAll();
    window_->trigger(ToolWindow::CmdCut);
    EXPECT_EQ(window_->text, "");
    EXPECT_FALSE(enabled(ToolWindow::CmdCut));
    EXPECT_FALSE(enabled(ToolWindow::CmdCopy));
    // The clipboard still shows "one\ntwo" because the cut text is the same as what it held.
    EXPECT_EQ(platform_.clipboard, QStringLiteral("one\ntwo"));
}

TEST_F(TextEditorTest, MouseSelectionEnablesCutAndCopyAndATypedKeyEndsIt)
{
    type("hello");
    window_->setSelectionState(true);
    // A single press and release selects nothing, so Cut stays off. The double click selects a
    // word, and the typed "x" replaces it and turns both commands off.
    QTest::mousePress(box()->viewport(), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_FALSE(enabled(ToolWindow::CmdCut));
    QTest::mouseRelease(box()->viewport(), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_FALSE(enabled(ToolWindow::CmdCut));
    QTest::mouseDClick(box()->viewport(), Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseRelease(box()->viewport(), Qt::LeftButton, {}, QPoint(8, 8));
    ASSERT_TRUE(editor().hasSelection());
    EXPECT_TRUE(enabled(ToolWindow::CmdCut));
    EXPECT_TRUE(enabled(ToolWindow::CmdCopy));
    type("x");
    EXPECT_FALSE(enabled(ToolWindow::CmdCut));
    EXPECT_FALSE(enabled(ToolWindow::CmdCopy));
}

TEST_F(TextEditorTest, PanelInsertsOnlyWhileTheBoxIsShown)
{
    type("a");
    // Code 161 falls to button 65 and inserts U+00A1. With the box hidden, button 0 (code 192)
    // inserts nothing.
    panel(161);
    EXPECT_EQ(window_->text, "a\u00A1");
    editor().setShown(false);
    panel(192);
    EXPECT_EQ(window_->text, "a\u00A1");
}

}  // namespace
}  // namespace vantrel
