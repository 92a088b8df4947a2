/*
 * Checks the behaviour of a puzzle tool window through the FrameTest fixture. The fixture supplies
 * the tool window `window_`, the main-menu window `front_`, a shared `context_`, the persisted
 * `settings_`, and `platform_`. `platform_`'s queues (`messageAnswers`, `fileAnswers`,
 * `dialogHandlers`, `fontAnswers`, `clipboard`) supply replies to prompts, and it records what was
 * asked. Each test queues its replies before triggering a command, then checks the recorded
 * prompts, the settings and the widget state. Parameterised suites sweep the save-prompt answers,
 * command enable states, ways of cancelling a making run and options-dialog keys. Runner tests
 * wait on the event loop with `QTest::qWaitFor` because a run advances in turns rather than in one
 * call.
 */
#include "frame_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <fstream>

#include "core/ui/char_panel.h"
#include "core/ui/heading_dialogs.h"
#include "core/ui/options_dialog.h"
#include "core/ui/picture_toolbar.h"
#include "core/ui/twips.h"

namespace vantrel {
namespace {

// ---- Toolbar, character panel, window state

TEST_F(FrameTest, ToolbarHiddenInOneSetUpStaysHiddenInTheNext)
{
    // Hiding the toolbar with its button must also clear `settings_.toolbarShown` and uncheck the
    // menu action, so button, setting and menu stay in agreement.
    window_->clickButton(ToolWindow::ButtonToolbar);
    EXPECT_TRUE(window_->toolbar()->isHidden());
    EXPECT_FALSE(settings_.toolbarShown);
    EXPECT_FALSE(window_->action(ToolWindow::CmdToolbar)->isChecked());

    // Going to the main menu hides the tool window and shows `front_`. After `bringUp` the toolbar
    // must still be hidden, so the hidden state survives a fresh set-up.
    window_->trigger(ToolWindow::CmdMainMenu);
    EXPECT_TRUE(window_->isHidden());
    EXPECT_TRUE(front_->isVisible());
    bringUp(*window_);
    EXPECT_TRUE(window_->toolbar()->isHidden());

    // The menu command brings it back, so button and command toggle the same state.
    window_->trigger(ToolWindow::CmdToolbar);
    EXPECT_TRUE(window_->toolbar()->isVisible());
    EXPECT_TRUE(settings_.toolbarShown);
}

TEST_F(FrameTest, CharacterPanelFollowsItsSettingAndTip)
{
    // The tooltip names the action the button would take now: "Hide" while the panel is shown,
    // "Show" once it is hidden. The surrounding spaces are part of the expected text.
    window_->trigger(ToolWindow::CmdCharPanel);
    EXPECT_TRUE(window_->charPanel()->isVisible());
    EXPECT_TRUE(settings_.charPanelShown);
    EXPECT_EQ(window_->toolbar()->button(ToolWindow::ButtonCharPanel)->toolTip(),
              QStringLiteral(" Hide Extended Character Set "));
    window_->clickButton(ToolWindow::ButtonCharPanel);
    EXPECT_TRUE(window_->charPanel()->isHidden());
    EXPECT_EQ(window_->toolbar()->button(ToolWindow::ButtonCharPanel)->toolTip(),
              QStringLiteral(" Show Extended Character Set "));
}

TEST_F(FrameTest, ToolbarIconsFollowTheMouseInTheWindow)
{
    PictureToolbar* bar = window_->toolbar();
    // Per these expectations, 2 is the highlighted button and 1 a plain enabled one. Moving from 2
    // to 3 returns 2 to state 1.
    bar->mouseOver(2);
    bar->mouseOver(3);
    EXPECT_EQ(bar->buttonState(3), 2);
    EXPECT_EQ(bar->buttonState(2), 1);
    // Save reads 4 and takes no highlight, so the previous highlight on 3 is kept.
    bar->mouseOver(4);  // Save is disabled: no highlight, and 3 stays lit
    EXPECT_EQ(bar->buttonState(4), 4);
    EXPECT_EQ(bar->buttonState(3), 2);
    // A move over the content area, off the toolbar, must clear the highlight. The global position
    // is mapped from the same local point so both coordinates agree.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), window_->content()->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window_->content(), &move);
    EXPECT_EQ(bar->buttonState(3), 1);
}

TEST_F(FrameTest, WindowStateIsSharedByAllWindows)
{
    // `processEvents` lets the show take effect before the shared `context_` state is read.
    window_->showNormal();
    QApplication::processEvents();
    EXPECT_FALSE(context_->windowState() & Qt::WindowMaximized);
    window_->trigger(ToolWindow::CmdMainMenu);
    EXPECT_FALSE(front_->isMaximized());
    // Maximising `front_` is recorded in the shared context. A tool opened afterwards with
    // `openTool` takes that state, so `window_` comes up maximised.
    front_->showMaximized();
    QApplication::processEvents();
    EXPECT_TRUE(context_->windowState() & Qt::WindowMaximized);
    context_->openTool(ToolKind::Wordsearch, front_.get());
    EXPECT_TRUE(window_->isMaximized());
}

// A window smaller than its content scrolls it, every corner within reach;
// a larger one shows it whole, centred in the window.
TEST_F(FrameTest, SmallWindowScrollsTheContentAndALargeOneCentresIt)
{
    window_->showNormal();
    // 360 by 280 is smaller than the content, so both scroll bars must appear.
    window_->resize(360, 280);
    QApplication::processEvents();
    auto* scroller = window_->findChild<QScrollArea*>();
    ASSERT_NE(scroller, nullptr);
    QWidget* port = scroller->viewport();
    QWidget* content = window_->content();
    ASSERT_TRUE(port->isAncestorOf(content));
    QScrollBar* across = scroller->horizontalScrollBar();
    QScrollBar* down = scroller->verticalScrollBar();
    EXPECT_TRUE(across->isVisible());
    EXPECT_TRUE(down->isVisible());
    // Pass `false` scrolls to 0 and checks the top-left pixel; pass `true` scrolls to each maximum
    // and checks the bottom-right pixel. Each corner mapped into the viewport must fall inside its
    // rect, so the whole content is reachable. `<< end` labels the failing pass.
    for (const bool end : {false, true}) {
        across->setValue(end ? across->maximum() : 0);
        down->setValue(end ? down->maximum() : 0);
        QApplication::processEvents();
        const QPoint corner = end ? QPoint(content->width() - 1, content->height() - 1) : QPoint(0, 0);
        EXPECT_TRUE(port->rect().contains(content->mapTo(port, corner))) << end;
    }

    // 300 extra pixels each way leaves room to spare, so both scroll bars must go.
    window_->resize(content->width() + 300, content->height() + 300);
    QApplication::processEvents();
    EXPECT_FALSE(across->isVisible());
    EXPECT_FALSE(down->isVisible());
    QWidget* frame = window_->centralWidget();
    // Centring puts the content's top-left at half the frame minus half the content. The half
    // sizes are written as 4800 and 3600 twips converted to pixels.
    EXPECT_EQ(content->mapTo(frame, QPoint(0, 0)),
              QPoint(frame->width() / 2 - twipsToPixels(4800), frame->height() / 2 - twipsToPixels(3600)));
}

// ---- Menus from the catalogue

TEST_F(FrameTest, MenusNameTheToolsAsTheCatalogueDoesAndEnableOnlyOtherExistingTools)
{
    // Separators are recorded as "-" so the comparison covers the menu's layout as well as its
    // texts.
    QMenu* tools = window_->menu(3);
    QStringList items;
    for (QAction* a : tools->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items, (QStringList{"&Crossword Maker", "&Wordsearch Maker", "Word &Scrambler", "-", "Text &Maze",
                                  "Code &Breaker", "&Text Scrambler"}));
    // The same tool at index 5 carries different mnemonics: "T&ext" on the button and "&Text" in
    // the menu.
    EXPECT_EQ(front_->toolButton(5)->text(), QStringLiteral("T&ext Scrambler"));
    EXPECT_EQ(front_->toolsAction(5)->text(), QStringLiteral("&Text Scrambler"));
    // With only the Wordsearch window open, its own entry is disabled and TextMaze is disabled
    // because no such window exists. `front_`'s button 3 is disabled likewise.
    EXPECT_FALSE(window_->toolsAction(ToolKind::Wordsearch)->isEnabled());
    EXPECT_FALSE(window_->toolsAction(ToolKind::TextMaze)->isEnabled());
    EXPECT_FALSE(front_->toolButton(3)->isEnabled());

    // Adding a TextMaze window enables its entries in `window_` and `front_`, while the maze
    // disables the entry for itself.
    TestToolWindow& maze = addTool(ToolKind::TextMaze);
    EXPECT_TRUE(window_->toolsAction(ToolKind::TextMaze)->isEnabled());
    EXPECT_TRUE(front_->toolButton(3)->isEnabled());
    EXPECT_TRUE(maze.toolsAction(ToolKind::Wordsearch)->isEnabled());
    EXPECT_FALSE(maze.toolsAction(ToolKind::TextMaze)->isEnabled());
    // The text tools' own menu texts.
    EXPECT_EQ(maze.action(ToolWindow::CmdShowInput)->text(), QStringLiteral("&Text"));
    EXPECT_EQ(maze.action(ToolWindow::CmdToolbar)->text(), QStringLiteral("Tool&bar"));
    // Copy List is hidden in the text tool. In `window_` its text carries two ampersands.
    EXPECT_FALSE(maze.action(ToolWindow::CmdCopyList)->isVisible());
    EXPECT_EQ(window_->action(ToolWindow::CmdCopyList)->text(), QStringLiteral("&Copy &List"));
}

// ---- The save prompt

struct PromptCase {
    const char* name;
    MessageAnswer answer;
    bool saveAsAnswered;  // the Save As dialog chooses a file (else it is cancelled)
    bool goesOn;          // New goes ahead
    // Whether fruit.vnw exists on disk afterwards.
    bool written;
};

// Runs `NewAsksAndObeys` once per `PromptCase`.
class SavePromptTest : public FrameTest, public testing::WithParamInterface<PromptCase> {};

TEST_P(SavePromptTest, NewAsksAndObeys)
{
    const PromptCase& c = GetParam();
    // Typing makes the document modified, so New has to ask before clearing it.
    type(QStringLiteral("apple"));
    platform_.messageAnswers.push_back(c.answer);
    // A file reply is queued only for Yes, because only then is Save As shown. `nullopt` makes
    // that dialog come back empty, as if cancelled.
    if (c.answer == MessageAnswer::Yes)
        platform_.fileAnswers.push_back(c.saveAsAnswered ? std::optional<std::string>(path("fruit.vnw"))
                                                         : std::nullopt);

    window_->trigger(ToolWindow::CmdNew);

    // Exactly one prompt, with Yes, No and Cancel buttons, whatever the answer.
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, QStringLiteral("Save file?"));
    EXPECT_EQ(platform_.messages[0].buttons, MessageButtons::YesNoCancel);
    // New going ahead shows as an emptied box. Otherwise "apple" stays and the window stays up.
    EXPECT_EQ(window_->box()->text().isEmpty(), c.goesOn);
    EXPECT_EQ(std::filesystem::exists(path("fruit.vnw")), c.written);
    if (!c.goesOn) {
        EXPECT_EQ(window_->box()->text(), QStringLiteral("apple"));
        EXPECT_TRUE(window_->isVisible());
    }
    // A cancelled Save As inside the prompt also leaves `saveCancelled` set.
    if (c.answer == MessageAnswer::Yes && !c.saveAsAnswered) {
        EXPECT_TRUE(settings_.saveCancelled);
    }
}

// No discards and goes on; Cancel keeps everything; Yes with a file writes fruit.vnw and goes on;
// Yes with a cancelled Save As keeps the text and writes nothing. The name lambda gives each
// instance a readable test name.
INSTANTIATE_TEST_SUITE_P(Answers, SavePromptTest,
                         testing::Values(PromptCase{"No", MessageAnswer::No, false, true, false},
                                         PromptCase{"Cancel", MessageAnswer::Cancel, false, false, false},
                                         PromptCase{"YesThenSaved", MessageAnswer::Yes, true, true, true},
                                         PromptCase{"YesThenSaveAsCancelled", MessageAnswer::Yes, false, false, false}),
                         [](const testing::TestParamInfo<PromptCase>& info) { return std::string(info.param.name); });

TEST_F(FrameTest, ClosingAsksWithTheDocumentNameAndCancelKeepsTheWindow)
{
    type(QStringLiteral("apple"));
    platform_.fileAnswers.push_back(path("orchard.vnw"));
    // Save As to orchard.vnw gives the title the name without its extension. Typing "plum"
    // afterwards makes the document modified again.
    window_->trigger(ToolWindow::CmdSaveAs);
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Wordsearch Maker - orchard"));
    type(QStringLiteral("plum"));

    platform_.messageAnswers.push_back(MessageAnswer::Cancel);
    // On Cancel, `close()` returns false and `ends_` stays 0. The prompt uses the document name
    // rather than "Save file?".
    EXPECT_FALSE(window_->close());
    EXPECT_EQ(platform_.messages.back().text, QStringLiteral("Save changes to orchard?"));
    EXPECT_EQ(ends_, 0);
    EXPECT_TRUE(window_->isVisible());

    // Exit with No adds the second message and raises `ends_` to 1.
    platform_.messageAnswers.push_back(MessageAnswer::No);
    window_->trigger(ToolWindow::CmdExit);
    EXPECT_EQ(platform_.messages.size(), 2u);
    EXPECT_EQ(ends_, 1);
}

TEST_F(FrameTest, NothingToSaveMeansNoPrompt)
{
    // An untouched document exits with no prompt at all.
    window_->trigger(ToolWindow::CmdExit);
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_EQ(ends_, 1);
}

// ---- Open, Save As, failed writes

TEST_F(FrameTest, OpenShowsTheDialogAgainForAWrongCaseExtension)
{
    // The first reply has an upper-case extension, so Open shows its dialog a second time. The
    // `nullopt` reply then cancels, giving two requests and leaving the title at Untitled.
    platform_.fileAnswers.push_back(path("story.VNW"));
    platform_.fileAnswers.push_back(std::nullopt);
    window_->trigger(ToolWindow::CmdOpen);
    ASSERT_EQ(platform_.fileRequests.size(), 2u);
    EXPECT_EQ(platform_.fileRequests[0].title, QStringLiteral("Open"));
    EXPECT_EQ(platform_.fileRequests[0].fileName, "*.vnw");
    // The filter is written as description and pattern pairs separated by "|".
    EXPECT_EQ(platform_.fileRequests[0].filter,
              QStringLiteral("Wordsearch Files (*.vnw)|*.vnw|All Compatible Files (*.vn*)|*.vn*|All Files (*.*)|*.*"));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Wordsearch Maker - Untitled"));
}

TEST_F(FrameTest, OpenOfOwnAndSiblingFilesNamesOnlyTheOwnType)
{
    // Each file holds its own name, so `window_->text()` shows which file was read.
    for (const char* name : {"mine.vnw", "other.vnx"}) {
        std::ofstream out(path(name), std::ios::binary);
        out << name;
    }
    platform_.fileAnswers.push_back(path("mine.vnw"));
    window_->trigger(ToolWindow::CmdOpen);
    EXPECT_EQ(window_->text(), "mine.vnw");
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Wordsearch Maker - mine"));
    // The folder of the opened file is stored with a trailing "/".
    EXPECT_EQ(settings_.currentFolder, dir_ + "/");

    // A sibling tool's .vnx file is still loaded, but it is not taken as the document: the title
    // returns to Untitled, `documentPath` is empty and the document is not modified.
    platform_.fileAnswers.push_back(path("other.vnx"));
    window_->trigger(ToolWindow::CmdOpen);
    EXPECT_EQ(window_->text(), "other.vnx");
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Wordsearch Maker - Untitled"));
    EXPECT_TRUE(settings_.documentPath.empty());
    EXPECT_FALSE(settings_.modified);
}

TEST_F(FrameTest, SaveAsReplacesTheTypedExtensionAndMovesTheFolder)
{
    type(QStringLiteral("apple"));
    std::filesystem::create_directory(path("work"));
    // Everything from the first dot on is replaced, so "my.list.txt" is written as "my.vnw" in
    // work.
    platform_.fileAnswers.push_back(path("work/my.list.txt"));
    window_->trigger(ToolWindow::CmdSaveAs);
    EXPECT_EQ(platform_.fileRequests[0].title, QStringLiteral("Save As"));
    EXPECT_EQ(platform_.fileRequests[0].fileName, "*.vnw");
    EXPECT_EQ(platform_.fileRequests[0].filter, QStringLiteral("WordSearch Puzzle (*.vnw)|*.vnw"));
    EXPECT_TRUE(std::filesystem::exists(path("work/my.vnw")));
    // `currentFolder` moves to the folder just saved into.
    EXPECT_EQ(settings_.currentFolder, path("work/"));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Wordsearch Maker - my"));
    // The save icon shows after the write and hides again on its own within 3 seconds.
    EXPECT_TRUE(window_->saveIcon()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_->saveIcon()->isHidden(); }, 3000));
}

TEST_F(FrameTest, FailedWriteReportsAfterABeepAndKeepsTheDocumentModified)
{
    type(QStringLiteral("apple"));
    // The parent folders don't exist, so the write fails.
    platform_.fileAnswers.push_back(path("missing/folder/x.vnw"));
    window_->trigger(ToolWindow::CmdSaveAs);
    // The failure produces one beep and one exclamation message, sets `saveCancelled`, never shows
    // the save icon and leaves the title at Untitled.
    EXPECT_EQ(platform_.beeps, 1);
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, QStringLiteral("Path not found!"));
    EXPECT_EQ(platform_.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(settings_.saveCancelled);
    EXPECT_TRUE(window_->saveIcon()->isHidden());
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Wordsearch Maker - Untitled"));
}

// ---- Headings and help

TEST_F(FrameTest, HeadingsDialogStoresOnOkOnly)
{
    // Each handler drives the dialog in place of a user and returns its result. Cancelling after
    // typing must leave the stored heading empty.
    platform_.dialogHandlers.push_back([](QDialog& d) {
        auto& h = static_cast<HeadingsDialog&>(d);
        h.instText()->setPlainText(QStringLiteral("Find us"));
        h.cancelButton()->click();
        return d.result();
    });
    window_->clickButton(ToolWindow::ButtonHeadings);
    EXPECT_TRUE(settings_.worksheetHeading.empty());
    // Return in the answer field accepts the dialog, storing both headings. The toolbar button and
    // the command open the same dialog.
    platform_.dialogHandlers.push_back([](QDialog& d) {
        auto& h = static_cast<HeadingsDialog&>(d);
        h.instText()->setPlainText(QStringLiteral("Find us"));
        h.answerText()->setText(QStringLiteral("Key"));
        QTest::keyClick(h.answerText(), Qt::Key_Return);
        return d.result();
    });
    window_->trigger(ToolWindow::CmdHeadings);
    EXPECT_EQ(settings_.worksheetHeading, "Find us");
    EXPECT_EQ(settings_.answerHeading, "Key");
}

TEST_F(FrameTest, HelpButtonOpensTheToolsPageOnPageOne)
{
    // The handler sees the help dialog titled with the tool name. The platform also records that
    // title in `dialogTitles`.
    platform_.dialogHandlers.push_back([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Wordsearch Maker"));
        return QDialog::Accepted;
    });
    window_->clickButton(ToolWindow::ButtonHelp);
    EXPECT_EQ(platform_.dialogTitles.back(), QStringLiteral("Wordsearch Maker"));
}

// ---- Command states

struct StateCase {
    const char* name;
    bool input;  // text typed
    bool puzzleExists;
    bool puzzleShown;
    bool selection;  // text selected in the box
    std::vector<ToolWindow::Command> on;
    // Whether Undo is allowed while the puzzle is shown; defaults to false.
    bool undoInPuzzleView = false;
};

// Runs `EveryCommandFollowsTheState` once per `StateCase`.
class CommandStateTest : public FrameTest, public testing::WithParamInterface<StateCase> {};

TEST_P(CommandStateTest, EveryCommandFollowsTheState)
{
    const StateCase& c = GetParam();
    // A non-empty clipboard plus the Edit menu (`menu(1)`) opening sets Paste before the state
    // under test is built.
    platform_.clipboard = QStringLiteral("x");
    emit window_->menu(1)->aboutToShow();
    if (c.input)
        type(QStringLiteral("cat"));
    // The window is told of the selection separately from the box's own selection.
    if (c.selection) {
        window_->box()->selectAll();
        window_->setSelectionState(true);
    }
    // The undo flag is set before `setPuzzle` so the view switch sees it.
    window_->setUndoInPuzzleView(c.undoInPuzzleView);
    window_->setPuzzle(c.puzzleExists, c.puzzleShown);
    using C = ToolWindow;
    for (auto cmd : {C::CmdMake, C::CmdSave, C::CmdSaveAs, C::CmdPrint, C::CmdPrintAnswers, C::CmdCopyPuzzle,
                     C::CmdExportPicture, C::CmdCopyPicture, C::CmdShowInput, C::CmdShowPuzzle, C::CmdCut, C::CmdCopy,
                     C::CmdPaste, C::CmdUndo, C::CmdCharPanel}) {
        const bool expected = std::find(c.on.begin(), c.on.end(), cmd) != c.on.end();
        EXPECT_EQ(enabled(cmd), expected) << cmd;
        // `buttonOfCommand` gives a negative index for commands without a toolbar button. For
        // those only the command is checked.
        const int button = buttonOfCommand(cmd);
        if (button >= 0) {
            EXPECT_EQ(window_->toolbar()->isButtonEnabled(button), expected) << "button " << button;
        }
    }
}

using C = ToolWindow;
// With the puzzle shown, Cut, Copy, Paste and the character panel are off even with text selected.
// Make and Save need typed input.
INSTANTIATE_TEST_SUITE_P(
    States, CommandStateTest,
    testing::Values(
        StateCase{"Empty", false, false, false, false, {C::CmdPaste, C::CmdCharPanel}},
        StateCase{"Typed",
                  true,
                  false,
                  false,
                  false,
                  {C::CmdMake, C::CmdSave, C::CmdSaveAs, C::CmdPaste, C::CmdUndo, C::CmdCharPanel}},
        StateCase{
            "TypedAndSelected",
            true,
            false,
            false,
            true,
            {C::CmdMake, C::CmdSave, C::CmdSaveAs, C::CmdCut, C::CmdCopy, C::CmdPaste, C::CmdUndo, C::CmdCharPanel}},
        StateCase{"PuzzleMadeInputShown",
                  true,
                  true,
                  false,
                  false,
                  {C::CmdMake, C::CmdSave, C::CmdSaveAs, C::CmdPrint, C::CmdPrintAnswers, C::CmdCopyPuzzle,
                   C::CmdExportPicture, C::CmdCopyPicture, C::CmdShowPuzzle, C::CmdPaste, C::CmdUndo, C::CmdCharPanel}},
        StateCase{"PuzzleShown",
                  true,
                  true,
                  true,
                  true,
                  {C::CmdMake, C::CmdSave, C::CmdSaveAs, C::CmdPrint, C::CmdPrintAnswers, C::CmdCopyPuzzle,
                   C::CmdExportPicture, C::CmdCopyPicture, C::CmdShowInput}},
        // A tool whose options change can be taken back in the
        // puzzle view keeps Undo there, and only Undo.
        StateCase{"PuzzleShownUndoAfterOptions",
                  true,
                  true,
                  true,
                  true,
                  {C::CmdMake, C::CmdSave, C::CmdSaveAs, C::CmdPrint, C::CmdPrintAnswers, C::CmdCopyPuzzle,
                   C::CmdExportPicture, C::CmdCopyPicture, C::CmdShowInput, C::CmdUndo},
                  true},
        StateCase{"PuzzleShownNothingToUndo",
                  false,
                  true,
                  true,
                  false,
                  {C::CmdPrint, C::CmdPrintAnswers, C::CmdCopyPuzzle, C::CmdExportPicture, C::CmdCopyPicture,
                   C::CmdShowInput},
                  true},
        StateCase{"InputShownUndoAfterOptions",
                  true,
                  true,
                  false,
                  false,
                  {C::CmdMake, C::CmdSave, C::CmdSaveAs, C::CmdPrint, C::CmdPrintAnswers, C::CmdCopyPuzzle,
                   C::CmdExportPicture, C::CmdCopyPicture, C::CmdShowPuzzle, C::CmdPaste, C::CmdUndo, C::CmdCharPanel},
                  true}),
    [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

// Paste is refreshed only when the Edit menu opens. It starts off, goes on with "x" on the
// clipboard, and stays off in the puzzle view even when the menu opens there.
TEST_F(FrameTest, PasteFollowsTheClipboardWhenTheEditMenuOpensButNotInThePuzzleView)
{
    EXPECT_FALSE(enabled(ToolWindow::CmdPaste));
    platform_.clipboard = QStringLiteral("x");
    emit window_->menu(1)->aboutToShow();
    EXPECT_TRUE(enabled(ToolWindow::CmdPaste));
    window_->setPuzzle(true, true);
    emit window_->menu(1)->aboutToShow();
    EXPECT_FALSE(enabled(ToolWindow::CmdPaste));
    // Back in the input, Paste waits for the Edit menu to look again.
    window_->setPuzzle(true, false);
    EXPECT_FALSE(enabled(ToolWindow::CmdPaste));
    emit window_->menu(1)->aboutToShow();
    EXPECT_TRUE(enabled(ToolWindow::CmdPaste));
    // An empty clipboard turns Paste off at the next opening.
    platform_.clipboard.clear();
    emit window_->menu(1)->aboutToShow();
    EXPECT_FALSE(enabled(ToolWindow::CmdPaste));
}

TEST_F(FrameTest, CopyListFollowsTheToolsListOutsideThePuzzleView)
{
    // Unlike Paste, Copy List comes back as soon as the input view returns, with no menu opening
    // needed.
    window_->setListToCopy(true);
    EXPECT_TRUE(enabled(ToolWindow::CmdCopyList));
    window_->setPuzzle(true, true);
    EXPECT_FALSE(enabled(ToolWindow::CmdCopyList));
    window_->setPuzzle(true, false);
    EXPECT_TRUE(enabled(ToolWindow::CmdCopyList));
}

// ---- Edit commands go to the input editor

TEST_F(FrameTest, EditCommandsAndThePanelReachTheInputEditorOnlyWhileItIsShown)
{
    type(QStringLiteral("lion"));
    window_->box()->selectAll();
    window_->setSelectionState(true);
    // Copy puts "lion" on the clipboard and enables Paste. Cut then empties the box, and two
    // Pastes give "lionlion".
    window_->trigger(ToolWindow::CmdCopy);
    EXPECT_EQ(platform_.clipboard, QStringLiteral("lion"));
    EXPECT_TRUE(enabled(ToolWindow::CmdPaste));
    window_->trigger(ToolWindow::CmdCut);
    EXPECT_TRUE(window_->box()->text().isEmpty());
    window_->trigger(ToolWindow::CmdPaste);
    window_->trigger(ToolWindow::CmdPaste);
    EXPECT_EQ(window_->box()->text(), QStringLiteral("lionlion"));
    // Character panel button 0 appends U+00C0 at the cursor.
    window_->charPanel()->button(0)->click();
    EXPECT_EQ(window_->box()->text(), QStringLiteral("lionlion") + QChar(0xC0));
    // Undo goes back to before the first edit.
    window_->trigger(ToolWindow::CmdUndo);
    EXPECT_EQ(window_->text(), "");
    // After that Undo there is nothing left to undo.
    EXPECT_FALSE(enabled(ToolWindow::CmdUndo));

    // In the puzzle view neither the Paste button nor the panel reaches the editor, so the text
    // stays "" even with "zzz" on the clipboard.
    window_->setPuzzle(true, true);
    platform_.clipboard = QStringLiteral("zzz");
    window_->clickButton(ToolWindow::ButtonPaste);  // disabled in the puzzle view
    window_->charPanel()->button(0)->click();       // and the editor is not shown
    EXPECT_EQ(window_->text(), "");
}

// ---- The making runner

TEST_F(FrameTest, RunnerShowsTheCancelBoxAndReportsAFinishedRun)
{
    type(QStringLiteral("cat"));
    // A run of 3 steps. Right after Make the run is in progress with its cancel box up, and
    // `busyDepth` is held at 1.
    window_->stepper.length = 3;
    window_->trigger(ToolWindow::CmdMake);
    MakingRunner& runner = window_->runner();
    EXPECT_TRUE(window_->making());
    EXPECT_TRUE(runner.cancelBox()->isVisible());
    EXPECT_EQ(runner.titleLabel()->text(), QStringLiteral("Making up Puzzle"));
    EXPECT_EQ(runner.progressLabel()->text(), QStringLiteral("Steps: 0"));
    EXPECT_EQ(runner.cancelButton()->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(platform_.busyDepth, 1);
    // Once the run ends it is reported once as Finished, the count reads "Steps: 3", busy drops to
    // 0, and Print is enabled since a puzzle now exists.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->making(); }, 5000));
    EXPECT_EQ(window_->endings, std::vector<StepStatus>{StepStatus::Finished});
    EXPECT_EQ(runner.progressLabel()->text(), QStringLiteral("Steps: 3"));
    EXPECT_TRUE(runner.cancelBox()->isHidden());
    EXPECT_EQ(platform_.busyDepth, 0);
    EXPECT_TRUE(enabled(ToolWindow::CmdPrint));
}

// One way of interrupting a running make, applied to the window.
struct CancelCase {
    const char* name;
    std::function<void(ToolWindow&)> cancel;
};

class RunnerCancelTest : public FrameTest, public testing::WithParamInterface<CancelCase> {};

TEST_P(RunnerCancelTest, EndsTheRunAsCancelled)
{
    type(QStringLiteral("cat"));
    // A billion steps cannot finish within the wait. Waiting for the first step lands the cancel
    // in the middle of the run.
    window_->stepper.length = 1'000'000'000;
    window_->trigger(ToolWindow::CmdMake);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_->stepper.done > 0; }, 5000));
    GetParam().cancel(*window_);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->making(); }, 5000));
    EXPECT_EQ(window_->endings, std::vector<StepStatus>{StepStatus::Cancelled});
    // The cancel reaches the stepper itself, and the run is reported once as Cancelled.
    EXPECT_TRUE(window_->stepper.cancelRequested);
    EXPECT_TRUE(window_->runner().cancelBox()->isHidden());
    EXPECT_EQ(platform_.busyDepth, 0);
}

// Cancelling through the cancel button, through the File menu (`menu(0)`) or Help menu (`menu(4)`)
// opening, or through any command being triggered.
INSTANTIATE_TEST_SUITE_P(
    Ways, RunnerCancelTest,
    testing::Values(CancelCase{"CancelButton", [](ToolWindow& w) { w.runner().cancelButton()->click(); }},
                    CancelCase{"FileMenuOpened", [](ToolWindow& w) { emit w.menu(0)->aboutToShow(); }},
                    CancelCase{"HelpMenuOpened", [](ToolWindow& w) { emit w.menu(4)->aboutToShow(); }},
                    CancelCase{"AnyCommand", [](ToolWindow& w) { w.trigger(ToolWindow::CmdToolbar); }}),
    [](const testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

TEST_F(FrameTest, RunnerReportsARunThatFailed)
{
    type(QStringLiteral("cat"));
    window_->stepper.length = 5;
    // The stepper reports Failed after all 5 steps. The run still ends with busy back at 0.
    window_->stepper.end = StepStatus::Failed;
    window_->trigger(ToolWindow::CmdMake);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->making(); }, 5000));
    EXPECT_EQ(window_->endings, std::vector<StepStatus>{StepStatus::Failed});
    EXPECT_EQ(window_->stepper.done, 5);
    EXPECT_EQ(platform_.busyDepth, 0);
}

TEST_F(FrameTest, RunnerAMenuOpenedWhileOnlyTheReportWaitsFinishesTheRun)
{
    type(QStringLiteral("cat"));
    // After its single step the run only has its report left. Opening `menu(2)` then ends it as
    // Finished, not Cancelled.
    window_->stepper.length = 1;
    window_->trigger(ToolWindow::CmdMake);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_->stepper.done == 1; }, 5000));
    emit window_->menu(2)->aboutToShow();
    EXPECT_FALSE(window_->making());
    EXPECT_EQ(window_->endings, std::vector<StepStatus>{StepStatus::Finished});
}

TEST_F(FrameTest, RunnerCutsTheWorkIntoShortTurns)
{
    type(QStringLiteral("cat"));
    // Steps of 2 ms: a turn of about 8 ms takes at most a handful.
    window_->stepper.length = 40;
    window_->stepper.stepTime = std::chrono::milliseconds(2);
    window_->trigger(ToolWindow::CmdMake);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->making(); }, 10000));
    EXPECT_EQ(window_->stepper.done, 40);
    EXPECT_GE(window_->stepper.turns, 8);
    EXPECT_LE(window_->stepper.mostInOneTurn, 5);
    // The runner also records the length of its longest turn.
    EXPECT_GT(window_->runner().longestTurnMs(), 0.0);
}

// ---- Hand-over between tools (the rules themselves: tests/core/handover_test.cpp)

TEST_F(FrameTest, SwitchingHandsTheInputOverAndEmptiesTheSource)
{
    TestToolWindow& crossword = addTool(ToolKind::Crossword);
    type(QStringLiteral("owl"));
    // Switching tools asks to save first. With No, the source window is hidden and its box is
    // emptied.
    platform_.messageAnswers.push_back(MessageAnswer::No);
    window_->toolsAction(ToolKind::Crossword)->trigger();
    EXPECT_EQ(platform_.messages.back().text, QStringLiteral("Save file?"));
    EXPECT_TRUE(window_->isHidden());
    EXPECT_TRUE(window_->box()->text().isEmpty());
    // The Crossword window finishes its set-up later, so the test waits on `setupPending`. After
    // that it is visible with "owl" and Make enabled.
    ASSERT_TRUE(QTest::qWaitFor([&crossword] { return !crossword.setupPending(); }, 5000));
    EXPECT_TRUE(crossword.isVisible());
    EXPECT_EQ(crossword.box()->text(), QStringLiteral("owl"));
    EXPECT_TRUE(crossword.commandEnabled(ToolWindow::CmdMake));
}

TEST_F(FrameTest, CancelInTheSavePromptOfASwitchKeepsTheSource)
{
    addTool(ToolKind::Crossword);
    type(QStringLiteral("owl"));
    const bool modified = settings_.modified;
    // Cancel stops the switch: one prompt, source still visible, text and modified flag unchanged.
    platform_.messageAnswers.push_back(MessageAnswer::Cancel);
    window_->toolsAction(ToolKind::Crossword)->trigger();
    EXPECT_EQ(platform_.messages.size(), 1u);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(window_->box()->text(), QStringLiteral("owl"));
    EXPECT_EQ(settings_.modified, modified);
}

TEST_F(FrameTest, AWordsearchListLeftForTheMainMenuWaitsInTheCrosswordMaker)
{
    type(QStringLiteral("owl"));
    platform_.messageAnswers.push_back(MessageAnswer::No);
    // With no Crossword window open, leaving for the main menu parks the word list in the context,
    // "owl" first.
    window_->trigger(ToolWindow::CmdMainMenu);
    ASSERT_TRUE(context_->parkedList());
    EXPECT_EQ(context_->parkedList()->words[0], "owl");

    // The Crossword window takes the list when it comes into being ...
    TestToolWindow& crossword = addTool(ToolKind::Crossword);
    EXPECT_FALSE(context_->parkedList());
    EXPECT_EQ(crossword.box()->text(), QStringLiteral("owl"));

    // ... and a list left while it exists goes straight into its boxes.
    bringUp(*window_);
    type(QStringLiteral("emu"));
    platform_.messageAnswers.push_back(MessageAnswer::No);
    window_->trigger(ToolWindow::CmdMainMenu);
    EXPECT_FALSE(context_->parkedList());
    EXPECT_EQ(crossword.box()->text(), QStringLiteral("emu"));
}

TEST_F(FrameTest, ATextToolLeftForTheMainMenuDropsItsText)
{
    TestToolWindow& maze = addTool(ToolKind::TextMaze);
    TestToolWindow& code = addTool(ToolKind::CodeBreaker);
    bringUp(maze);
    maze.box()->setText(QStringLiteral("a maze"));
    platform_.messageAnswers.push_back(MessageAnswer::No);
    // A text tool's text is dropped on leaving. It is neither given to the other text tool nor
    // parked.
    maze.trigger(ToolWindow::CmdMainMenu);
    EXPECT_TRUE(maze.box()->text().isEmpty());
    EXPECT_TRUE(code.box()->text().isEmpty());
    EXPECT_FALSE(context_->parkedList());
}

// ---- The options dialog base

class TinyOptions : public OptionsDialog {
public:
    TinyOptions(Platform& platform, HelpCallback help) : OptionsDialog(nullptr, platform, std::move(help))
    {
        check = new QCheckBox(QStringLiteral("Thing"), this);
        // `font` already holds its initial value here, because default member initialisers run
        // before the constructor body. The button updates `font`, and the lambda counts only fonts
        // actually chosen.
        fontButton = addFontButton(QStringLiteral("&Font"), font, [this] { ++fontsChosen; });
    }
    bool refuse = false;
    int oks = 0;
    int cancels = 0;
    int fontsChosen = 0;
    FontSpec font{"Arial", 14, true, false};
    QCheckBox* check = nullptr;
    QPushButton* fontButton = nullptr;

protected:
    // Counts every attempt, refused or not. A false return leaves the dialog unaccepted.
    bool applyOk() override
    {
        ++oks;
        return !refuse;
    }
    void cancelled() override { ++cancels; }
};

// A key with its modifiers, the `refuse` setting, and the expected counts and final result after
// two presses.
struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool refuse;
    int oks;
    int cancels;
    int result;
};

// Runs `EnterAnywhereIsOkAndEscapeIsCancel` once per `KeyCase`, outside the frame fixture.
class OptionsKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(OptionsKeyTest, EnterAnywhereIsOkAndEscapeIsCancel)
{
    const KeyCase& c = GetParam();
    ScriptedPlatform platform;
    TinyOptions dialog(platform, {});
    dialog.refuse = c.refuse;
    // -1 marks "neither accepted nor rejected", so a key the dialog ignores leaves -1 in place.
    dialog.setResult(-1);
    // A control added after the dialog was made hears the keys too.
    auto* late = new QLineEdit(&dialog);
    // Each key goes to the check box and to a field added after construction, with the result
    // reset before each press. A count of 2 therefore means both controls passed the key on.
    for (QWidget* target : {static_cast<QWidget*>(dialog.check), static_cast<QWidget*>(late)}) {
        dialog.setResult(-1);
        QTest::keyClick(target, c.key, c.modifiers);
    }
    EXPECT_EQ(dialog.oks, c.oks);
    EXPECT_EQ(dialog.cancels, c.cancels);
    EXPECT_EQ(dialog.result(), c.result);
}

// Return and keypad Enter apply twice and accept; a refused apply runs twice but leaves -1;
// Shift+Return does nothing; Escape calls `cancelled` twice and rejects.
INSTANTIATE_TEST_SUITE_P(
    Keys, OptionsKeyTest,
    testing::Values(KeyCase{"Return", Qt::Key_Return, Qt::NoModifier, false, 2, 0, QDialog::Accepted},
                    KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, false, 2, 0, QDialog::Accepted},
                    KeyCase{"RefusedStaysOpen", Qt::Key_Return, Qt::NoModifier, true, 2, 0, -1},
                    KeyCase{"ShiftReturnIsNotOk", Qt::Key_Return, Qt::ShiftModifier, false, 0, 0, -1},
                    KeyCase{"Escape", Qt::Key_Escape, Qt::NoModifier, false, 0, 2, QDialog::Rejected}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(OptionsDialog, FontButtonPrimesTheDialogAndCancelKeepsTheFont)
{
    ScriptedPlatform platform;
    QWidget* helpedOver = nullptr;
    TinyOptions dialog(platform, [&helpedOver](QWidget* over) { helpedOver = over; });
    // The font dialog is primed with the current font. A `nullopt` reply leaves `font` unchanged
    // and `fontsChosen` at 0.
    platform.fontAnswers.push_back(std::nullopt);
    dialog.fontButton->click();
    ASSERT_EQ(platform.fontPresets.size(), 1u);
    EXPECT_EQ(platform.fontPresets[0], (FontSpec{"Arial", 14, true, false}));
    EXPECT_EQ(dialog.font, (FontSpec{"Arial", 14, true, false}));
    EXPECT_EQ(dialog.fontsChosen, 0);

    // A chosen font replaces `font`, counts once, and is the preset the next time the button is
    // clicked.
    platform.fontAnswers.push_back(FontSpec{"Courier New", 10, false, true});
    dialog.fontButton->click();
    EXPECT_EQ(dialog.font, (FontSpec{"Courier New", 10, false, true}));
    EXPECT_EQ(dialog.fontsChosen, 1);
    platform.fontAnswers.push_back(std::nullopt);
    dialog.fontButton->click();
    EXPECT_EQ(platform.fontPresets.back(), (FontSpec{"Courier New", 10, false, true}));

    // The help button passes the dialog itself to the help callback.
    dialog.helpButton()->click();
    EXPECT_EQ(helpedOver, &dialog);
}

}  // namespace
}  // namespace vantrel
