/*
 * Runs a WordListEditor inside a minimal tool window to check edit bursts and undo, how keys end a
 * selection, multi-line paste, and how clue filling and typing move settings.clueMode.
 * ListToolWindow keeps 25 words and clues in arrays and one undo snapshot of both columns. The
 * fixture brings the window up, waits for its set-up and activation, and then sends it mouse, key,
 * focus and menu events. Commands go through ToolWindow::trigger. Paste first emits the Edit
 * menu's aboutToShow, so the clipboard text from ScriptedPlatform is seen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <array>
#include <memory>
#include <string>

#include "core/ui/app_context.h"
#include "core/ui/qt_text.h"
#include "core/ui/scripted_platform.h"
#include "core/ui/tool_window.h"
#include "core/ui/word_list_editor.h"

namespace vantrel {
namespace {

// A word tool reduced to its list: 25 words and clues, and one undo record
// of both columns.
class ListToolWindow : public ToolWindow, public WordListOwner {
public:
    explicit ListToolWindow(AppContext& context) : ToolWindow(context, ToolKind::Wordsearch)
    {
        // The window is passed to the editor twice, and the editor is placed in the window's
        // content area.
        editor = new WordListEditor(*this, *this, content());
    }

    // Rows index the 25-entry arrays, so row must be 0 to 24.
    void storeWord(int row, const std::string& text) override { words[row] = text; }
    void storeClue(int row, const std::string& text) override { clues[row] = text; }
    const std::string& storedWord(int row) const override { return words[row]; }
    const std::string& storedClue(int row) const override { return clues[row]; }
    // One snapshot per edit burst: both columns are copied and the count shows how many bursts
    // began.
    void takeEditSnapshot(int undoBox) override
    {
        undoWords = words;
        undoClues = clues;
        this->undoBox = undoBox;
        undoAvailable = true;
        ++snapshots;
    }
    void setUndoBox(int box) override { undoBox = box; }
    // Only one undo level exists: both columns are restored and the box to refocus is returned.
    int undoEdit() override
    {
        words = undoWords;
        clues = undoClues;
        undoAvailable = false;
        return undoBox;
    }

    ToolInput giveUpInput(std::optional<ToolKind>) override { return {}; }
    void takeInput(const HandedInput&) override {}

    WordListEditor* editor = nullptr;
    std::array<std::string, 25> words, clues, undoWords, undoClues;
    int undoBox = 0;
    bool undoAvailable = false;
    int snapshots = 0;

protected:
    // Boxes and labels are shown and the first box gets the focus. A burst starts before the
    // shared set-up runs.
    void setUpWindow() override
    {
        editor->setBoxesVisible(true);
        editor->setLabelsVisible(true);
        editor->focusBox(0);
        editor->startEditBurst();
        applySharedSetUp();
    }
    void compareWithSaved() override {}
    InputEditor* inputEditor() override { return editor; }
    CommandState commandState() const override
    {
        CommandState state;
        // Save and Copy List follow whether any word is present.
        state.hasInput = editor->anyWord();
        state.canSave = state.hasInput;
        state.undoAvailable = undoAvailable;
        state.listToCopy = state.hasInput;
        return state;
    }
    FileResult writeFile(const std::string&) override { return {}; }
    FileResult readFile(const std::string&) override { return {}; }
};

class WordListEditorTest : public testing::Test {
protected:
    void SetUp() override
    {
        context_ = std::make_unique<AppContext>(settings_, platform_);
        window_ = std::make_unique<ListToolWindow>(*context_);
        window_->bringUp();
        // Set-up finishes after bringUp returns, so the fixture polls for up to 5 seconds until it
        // is done.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->setupPending(); }, 5000));
        window_->activateWindow();
        // The window must be active for clicks and key events to move the focus between boxes.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        QApplication::processEvents();
    }
    // The platform records any call it had no scripted answer for; none may be left.
    void TearDown() override { EXPECT_TRUE(platform_.unexpected.empty()); }

    WordListEditor& editor() { return *window_->editor; }
    ListBox* word(int row) { return editor().wordBox(row); }
    ListBox* clue(int row) { return editor().clueBox(row); }
    bool enabled(ToolWindow::Command c) { return window_->commandEnabled(c); }

    // Edit > Paste with `text` on the clipboard: the Edit menu opening sees it.
    void paste(const QString& text)
    {
        platform_.clipboard = text;
        // Opening the Edit menu is when the clipboard is read, so its aboutToShow is emitted
        // before the paste.
        emit window_->menu(1)->aboutToShow();
        window_->trigger(ToolWindow::CmdPaste);
    }

    // Clicks into a box (the user moving into it) and types.
    void typeInto(ListBox* box, const QString& text)
    {
        // A click near the right edge puts the caret after any existing text, as a user moving
        // into the box would.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 2, box->height() / 2));
        for (QChar c : text) {
            // Key events with code 0 carry only text, so each character is inserted as typed text.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
    }

    // Selects the whole text of a box with the mouse: Cut and Copy come on.
    void selectWithMouse(ListBox* box)
    {
        // Press, select and release make a mouse selection, which turns on Cut and Copy.
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(2, box->height() / 2));
        box->selectAll();
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(box->width() - 2, box->height() / 2));
    }

    AppSettings settings_;
    ScriptedPlatform platform_;
    std::unique_ptr<AppContext> context_;
    std::unique_ptr<ListToolWindow> window_;
};

// ---- Edit bursts: the focus coming back

struct FocusBackCase {
    const char* name;
    Qt::FocusReason reason;
    // True when the focus reason starts a new burst, so undo removes only "cd".
    bool newBurst;  // Undo after the paste takes back only the paste
};

class FocusBack : public WordListEditorTest, public ::testing::WithParamInterface<FocusBackCase> {};

TEST_P(FocusBack, OnlyTheUserMovingIntoTheBoxStartsANewBurst)
{
    // Typing "ab" opens the first and only burst so far.
    typeInto(word(0), QStringLiteral("ab"));
    ASSERT_EQ(window_->snapshots, 1);
    // The box loses the focus and gets it back, as around an opened menu.
    QFocusEvent out(QEvent::FocusOut, GetParam().reason);
    QApplication::sendEvent(word(0), &out);
    QFocusEvent in(QEvent::FocusIn, GetParam().reason);
    QApplication::sendEvent(word(0), &in);
    // Puts the caret at the end with no selection, so the paste appends to "ab".
    word(0)->end(false);  // a tab into a box selects its text

    paste(QStringLiteral("cd"));
    ASSERT_EQ(word(0)->text(), QStringLiteral("abcd"));
    window_->trigger(ToolWindow::CmdUndo);
    // With no new burst, undo returns to the snapshot taken before "ab" and the box is empty.
    EXPECT_EQ(word(0)->text(), GetParam().newBurst ? QStringLiteral("ab") : QString());
}

// Only focus from a mouse click or a tab starts a new burst. Menus, the menu bar and window
// activation do not.
INSTANTIATE_TEST_SUITE_P(Reasons, FocusBack,
                         ::testing::Values(FocusBackCase{"MenuClosed", Qt::PopupFocusReason, false},
                                           FocusBackCase{"MenuBarLeft", Qt::MenuBarFocusReason, false},
                                           FocusBackCase{"WindowBackInFront", Qt::ActiveWindowFocusReason, false},
                                           FocusBackCase{"Clicked", Qt::MouseFocusReason, true},
                                           FocusBackCase{"Tabbed", Qt::TabFocusReason, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WordListEditorTest, TheEditMenuOpenedAndClosedIsNoNewBurst)
{
    typeInto(word(0), QStringLiteral("ab"));
    QMenu* edit = window_->menu(1);
    // A real popup over the box takes the focus and gives it back on close.
    edit->popup(word(0)->mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    edit->close();
    QApplication::processEvents();
    ASSERT_TRUE(word(0)->hasFocus());
    paste(QStringLiteral("cd"));
    window_->trigger(ToolWindow::CmdUndo);
    EXPECT_EQ(word(0)->text(), QString());
    // Still one snapshot: opening and closing the menu did not start a second burst.
    EXPECT_EQ(window_->snapshots, 1);
}

// ---- Keys end the selection; an empty selection never reaches the clipboard

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class KeyEndsSelection : public WordListEditorTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyEndsSelection, CutAndCopyGoOffAndCopyKeepsTheClipboard)
{
    typeInto(word(1), QStringLiteral("seed"));
    typeInto(clue(1), QStringLiteral("grows"));
    selectWithMouse(clue(1));
    ASSERT_TRUE(enabled(ToolWindow::CmdCopy));
    // Each of these keys ends the selection, so Cut and Copy go off.
    QTest::keyClick(clue(1), GetParam().key, GetParam().modifiers);
    EXPECT_FALSE(enabled(ToolWindow::CmdCut));
    EXPECT_FALSE(enabled(ToolWindow::CmdCopy));

    // Even asked directly, Copy and Cut of nothing leave the clipboard alone.
    platform_.clipboard = QStringLiteral("kept");
    // The flag shows whether anything wrote the clipboard, even the same text.
    platform_.clipboardSet = false;
    editor().copyText();
    editor().cutText();
    EXPECT_EQ(platform_.clipboard, QStringLiteral("kept"));
    EXPECT_FALSE(platform_.clipboardSet);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyEndsSelection,
                         ::testing::Values(KeyCase{"Enter", Qt::Key_Return, Qt::NoModifier},
                                           KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier},
                                           KeyCase{"Up", Qt::Key_Up, Qt::NoModifier},
                                           KeyCase{"Down", Qt::Key_Down, Qt::NoModifier}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Paste of several lines replaces the boxes below

struct PasteCase {
    const char* name;
    QString clipboard;
    std::array<const char*, 3> before;
    std::array<const char*, 3> after;
    // Empty means no message is expected.
    const char* told = "";  // the one message when lines were cut to fit
};

class MultiLinePaste : public WordListEditorTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(MultiLinePaste, EachFurtherLineTakesThePlaceOfTheNextBoxsText)
{
    const PasteCase& c = GetParam();
    // Fills the first three words and leaves the clues empty.
    editor().setTexts({c.before[0], c.before[1], c.before[2]}, {});
    editor().focusBox(0);
    // With the text selected, the first pasted line replaces it; each further line replaces the
    // next box below.
    word(0)->selectAll();
    paste(c.clipboard);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(word(i)->text(), QString::fromLatin1(c.after[i])) << i;
    if (*c.told) {
        ASSERT_EQ(platform_.messages.size(), 1u);
        EXPECT_EQ(platform_.messages[0].text, QString::fromLatin1(c.told));
    } else {
        EXPECT_TRUE(platform_.messages.empty());
    }
}

// "cat\ndog" over an empty first box replaces giraffe but leaves emu. The 26-letter line and the
// 21-letter line are cut to 20 with one message. Exactly 20 letters fit with no message.
INSTANTIATE_TEST_SUITE_P(
    Lists, MultiLinePaste,
    ::testing::Values(
        PasteCase{"TwoLinesOverAFullBox", QStringLiteral("cat\ndog"), {"", "giraffe", "emu"}, {"cat", "dog", "emu"}},
        PasteCase{
            "ThreeLinesCrLf", QStringLiteral("cat\r\ndog\r\nhorse"), {"ant", "bee", "cow"}, {"cat", "dog", "horse"}},
        PasteCase{"EmptyMiddleLine", QStringLiteral("cat\n\nhorse"), {"ant", "bee", "cow"}, {"cat", "", "horse"}},
        PasteCase{"LongLinesCutAndToldOnce",
                  QStringLiteral("abcdefghijklmnopqrstuvwxyz\ndog\nhippopotamusesandmore"),
                  {"ant", "bee", "cow"},
                  {"abcdefghijklmnopqrst", "dog", "hippopotamusesandmor"},
                  "Cut to what the boxes take: the word of row 1 to 20 characters, the word of row 3 to 20 "
                  "characters."},
        PasteCase{"TwentyFitExactly",
                  QStringLiteral("abcdefghijklmnopqrst"),
                  {"ant", "bee", "cow"},
                  {"abcdefghijklmnopqrst", "bee", "cow"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The document's own list put back keeps the clue choice

TEST_F(WordListEditorTest, FillingFromTheDocumentKeepsTheClueChoice)
{
    settings_.clueMode = 1;
    window_->words[0] = "owl";
    window_->clues[0] = "hoots";
    // Clues filled from the document leave clueMode at 1.
    editor().fillProgrammatically(window_->words, window_->clues);
    EXPECT_EQ(clue(0)->text(), QStringLiteral("hoots"));
    EXPECT_EQ(settings_.clueMode, 1) << "the stored choice: hidden words";
    settings_.clueMode = 2;
    // Filling with no clues leaves clueMode at 2.
    editor().fillProgrammatically(window_->words, {});
    EXPECT_EQ(settings_.clueMode, 2);
}

TEST_F(WordListEditorTest, UndoOfATypedClueFollowsTheClueRule)
{
    settings_.clueMode = 1;
    // Typing into a clue box moves clueMode from 1 to 2.
    typeInto(clue(1), QStringLiteral("x"));
    EXPECT_EQ(settings_.clueMode, 2);
    // Undo removes the typed clue and puts clueMode back to 1.
    window_->trigger(ToolWindow::CmdUndo);
    EXPECT_EQ(clue(1)->text(), QString());
    EXPECT_EQ(settings_.clueMode, 1);
}

}  // namespace
}  // namespace vantrel
