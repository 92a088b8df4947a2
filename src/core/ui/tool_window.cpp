/*
 * The window that all tools share: a toolbar above a scroll area, whose stage centres a fixed 9600
 * x 6600 twips content area; menus built by CommandTable plus Tools and Help; the character panel;
 * the making runner; and the Saving and Copied icons. Toolbar buttons, menu items and shortcuts
 * all lead to runCommand, which cancels a making first and ends by applying the command state
 * built from selection_, clipboardHasText_ and puzzleShown_. Tool-specific work is reached through
 * calls such as inputEditor, commandState and the targets of runToolCommand. bringUp shows the
 * window and starts a timer that runs setUpWindow once, then shows the cut notes queued in the
 * meantime.
 */
#include "core/ui/tool_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "core/ui/artwork.h"
#include "core/ui/char_panel.h"
#include "core/ui/puzzle_box.h"
#include "core/ui/heading_dialogs.h"
#include "core/ui/input_editor.h"
#include "core/ui/making_runner.h"
#include "core/ui/picture_toolbar.h"
#include "core/ui/print/picture_export.h"
#include "core/ui/print/sheet_printer.h"
#include "core/ui/qt_text.h"
#include "core/ui/twips.h"
#include "core/ui/word_list_editor.h"

namespace vantrel {

namespace {

// The panel button's tip names what a click will do, so it changes with the panel's visibility.
const QString kShowCharsTip = QStringLiteral(" Show Extended Character Set ");
const QString kHideCharsTip = QStringLiteral(" Hide Extended Character Set ");

}  // namespace

// Order matters: CommandTable needs the toolbar, and buildMenus needs commands_ to build File,
// Edit and View, so both follow the widgets and the helpers.
ToolWindow::ToolWindow(AppContext& context, ToolKind kind) : context_(context), traits_(toolEntry(kind))
{
    setObjectName(traits_.title);
    setWindowIcon(QIcon(QPixmap::fromImage(programIcon())));
    buildToolbarAndContent();
    commands_ = std::make_unique<CommandTable>(traits_, *toolbar_, [this](Command command) { runCommand(command); });
    files_ = std::make_unique<FileFlow>(static_cast<FileFlowHost&>(*this), traits_, settings(), platform());
    printer_ = std::make_unique<SheetPrinter>(*this, settings(), platform(), traits_.kind);
    buildMenus();

    // setupTimer_ delays setUpWindow by 20 ms after bringUp shows the window; each icon timer
    // hides its icon 500 ms after it was last started.
    setupTimer_.setSingleShot(true);
    setupTimer_.setInterval(20);
    connect(&setupTimer_, &QTimer::timeout, this, &ToolWindow::runSetUp);
    saveTimer_.setSingleShot(true);
    saveTimer_.setInterval(500);
    connect(&saveTimer_, &QTimer::timeout, this, [this] { iconSave_->hide(); });
    clipTimer_.setSingleShot(true);
    clipTimer_.setInterval(500);
    connect(&clipTimer_, &QTimer::timeout, this, [this] { iconClip_->hide(); });

    // Design size 9600 x 7200 twips, centred on the screen; shown maximised.
    resize(twipsSize(9600, 7200));
    // The window is centred in the primary screen's available area; with no primary screen it
    // keeps Qt's default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    setCaptionFromName();
}

ToolWindow::~ToolWindow() = default;

void ToolWindow::buildToolbarAndContent()
{
    // frame_ paints the tool's background colour. Mouse tracking and the event filter, here and on
    // the surfaces below, let eventFilter clear the toolbar's hover highlight.
    frame_ = new QWidget(this);
    frame_->setAutoFillBackground(true);
    QPalette palette = frame_->palette();
    palette.setColor(QPalette::Window, traits_.background);
    frame_->setPalette(palette);
    frame_->setMouseTracking(true);
    frame_->installEventFilter(this);
    setCentralWidget(frame_);
    setMouseTracking(true);

    toolbar_ = new PictureToolbar(QString::fromStdString(settings().buttonsFolder), frame_);
    toolbar_->move(0, 0);
    // Indexed by toolbar button; a null entry is skipped. The Show Input tip is set by its own
    // index afterwards because it depends on whether the tool edits text.
    static const char* tips[PictureToolbar::kCount] = {" Hide Toolbar ",  " Main Menu ",
                                                       " New Worksheet ", " Open File ",
                                                       " Save File ",     " Print Worksheet ",
                                                       " Cut ",           " Copy ",
                                                       " Paste ",         " Undo",
                                                       " Make Puzzle ",   nullptr,
                                                       " Show Puzzle ",   " Show Options ",
                                                       " Show Headings ", " Show Extended Character Set ",
                                                       " Help "};
    for (int b = 0; b < PictureToolbar::kCount; ++b)
        if (tips[b])
            toolbar_->setTip(b, QString::fromLatin1(tips[b]));
    toolbar_->setTip(ButtonShowInput,
                     traits_.textTool ? QStringLiteral(" Show Text ") : QStringLiteral(" Show Words "));
    connect(toolbar_, &PictureToolbar::clicked, this, &ToolWindow::onButton);

    // The content stands on a stage inside a scroll area below the toolbar:
    // a window smaller than the content scrolls it, a larger one centres it.
    scroller_ = new QScrollArea(frame_);
    scroller_->setObjectName(QStringLiteral("ContentScroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(true);
    scroller_->viewport()->setAutoFillBackground(false);
    scroller_->viewport()->setMouseTracking(true);
    scroller_->viewport()->installEventFilter(this);
    stage_ = new QWidget;
    stage_->setAutoFillBackground(false);
    stage_->setMouseTracking(true);
    // The stage's minimum equals the content size, so a small window makes the area scroll instead
    // of shrinking the content.
    stage_->setMinimumSize(twipsSize(9600, 6600));
    stage_->installEventFilter(this);
    scroller_->setWidget(stage_);

    content_ = new QWidget(stage_);
    content_->setObjectName(QStringLiteral("Picture1"));
    content_->setFixedSize(twipsSize(9600, 6600));
    content_->setMouseTracking(true);
    content_->installEventFilter(this);

    // A 1 x 1 pixel widget that can take the focus. The puzzle views give it the focus so that no
    // input box keeps it while the puzzle shows.
    hidden_ = new QWidget(content_);
    hidden_->setObjectName(QStringLiteral("Hidden"));
    hidden_->setFocusPolicy(Qt::StrongFocus);
    hidden_->setGeometry(0, 0, 1, 1);

    charPanel_ = new CharPanel(content_);
    charPanel_->move(twipsPoint(traits_.charPanelAt.x(), traits_.charPanelAt.y()));
    charPanel_->hide();
    // inputText gives an empty string when the tool has no input editor.
    charPanel_->setInputSource([this] { return inputText(); });
    connect(charPanel_, &CharPanel::chosen, this, [this](int, char32_t code) {
        // A character goes into the input only while it is on show, and not
        // while a puzzle is being made.
        if (making())
            return;
        if (InputEditor* editor = inputEditor(); editor && editor->inputShown())
            editor->insertChar(code);
    });

    // Whatever the tool shows when its making ends, the commands follow it.
    runner_ = new MakingRunner(content_, platform(), [this](StepStatus status) {
        makingEnded(status);
        updateCommands();
    });

    // Each icon is a label with the button's image 1, hidden until savingStarted or showClipIcon
    // shows it. They sit on frame_, outside the scroll area, so they stay put while the content
    // scrolls.
    auto makeIcon = [this](int button, const QString& tip) {
        auto* icon = new QLabel(frame_);
        icon->setPixmap(QPixmap::fromImage(buttonImage(button, 1)));
        icon->setFixedSize(icon->pixmap().size());
        icon->setToolTip(tip);
        icon->hide();
        return icon;
    };
    iconSave_ = makeIcon(ButtonSave, QStringLiteral("Saving"));
    iconClip_ = makeIcon(ButtonPaste, QStringLiteral("Copied"));
    placeContent();
}

void ToolWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    // commands_ builds File, Edit and View; Tools and Help are added here because they depend on
    // which tools the context has.
    const auto [file, edit, view] = commands_->buildMenus(*bar, *this);
    QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    connect(help->addAction(QStringLiteral("&General")), &QAction::triggered, this,
            [this] { context_.showHelp(HelpPage::General, this); });
    QMenu* helpTools = help->addMenu(QStringLiteral("&Tools"));
    // menuOrder has six entries. At i == 3 both menus get a separator, so the third and fourth
    // tools are split.
    for (int i = 0; i < 6; ++i) {
        if (i == 3) {
            tools->addSeparator();
            helpTools->addSeparator();
        }
        const ToolEntry& entry = toolEntry(menuOrder()[i]);
        const ToolKind kind = entry.kind;
        QAction* a = tools->addAction(entry.toolsMenuText);
        // The window's own tool is disabled, as is any tool the context does not have.
        a->setEnabled(kind != traits_.kind && context_.hasTool(kind));
        connect(a, &QAction::triggered, this, [this, kind] { context_.switchTool(*this, kind); });
        // toolsActions_ is indexed by kind, not by position in the menu.
        toolsActions_[static_cast<int>(kind)] = a;
        const HelpPage page = entry.helpPage;
        connect(helpTools->addAction(entry.toolsMenuText), &QAction::triggered, this,
                [this, page] { context_.showHelp(page, this); });
    }
    connect(help->addAction(QStringLiteral("&Printing")), &QAction::triggered, this,
            [this] { context_.showHelp(HelpPage::Printing, this); });
    connect(help->addAction(QStringLiteral("&About Vantrel")), &QAction::triggered, this,
            [this] { context_.showAbout(this); });
    // F1 shows the page of the window in front, as its Help button does.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [this] { showToolHelp(this); });

    menus_ = {file, edit, view, tools, help};
    // Opening any menu cancels a making under way, just as choosing a command does.
    for (QMenu* m : menus_) {
        connect(m, &QMenu::aboutToShow, this, [this] { runner_->cancel(); });
    }
    // The Edit menu checks the clipboard each time it opens, so Paste follows what is on it.
    connect(edit, &QMenu::aboutToShow, this, &ToolWindow::editMenuOpening);
}

void ToolWindow::placeContent()
{
    // Resize events can arrive while the widgets are still being built; nothing is placed until
    // frame_ and scroller_ exist.
    if (!frame_ || !scroller_)
        return;
    const int w = frame_->width();
    const int h = frame_->height();
    // The toolbar stretches to the frame's width but not below its minimum width, and the scroll
    // area fills the rest. A hidden toolbar gives the scroll area the whole frame.
    toolbar_->setFixedWidth(std::max(w, toolbar_->minimumWidth()));
    const int top = toolbar_->isVisible() ? toolbar_->height() : 0;
    scroller_->setGeometry(0, top, w, std::max(0, h - top));
    centreContent();
    // The icons sit 120 twips in from the corner below the toolbar, side by side with 4 pixels
    // between them.
    iconSave_->move(twipsToPixels(120), top + twipsToPixels(120));
    iconClip_->move(twipsToPixels(120) + iconSave_->width() + 4, top + twipsToPixels(120));
    iconSave_->raise();
    iconClip_->raise();
}

void ToolWindow::centreContent()
{
    // The content's left edge at half the window's width less 4800 twips and
    // its top at half the window's height less 3600 (below the toolbar at
    // least), as far as the stage leaves room; the stage is never smaller
    // than the content, so nothing is cut off.
    const int top = scroller_->y();
    // Example: a frame 12000 twips wide gives x = 6000 - 4800 = 1200 twips, clamped to the stage's
    // spare width. A frame narrower than 9600 twips gives a negative x, which is clamped to 0, and
    // the area scrolls instead.
    const int x = frame_->width() / 2 - twipsToPixels(4800);
    // top is subtracted because the stage's coordinates start at the scroll area, below the
    // toolbar, while the centring is measured against the whole frame.
    const int y = frame_->height() / 2 - twipsToPixels(3600) - top;
    const int roomX = std::max(0, stage_->width() - content_->width());
    const int roomY = std::max(0, stage_->height() - content_->height());
    content_->move(std::clamp(x, 0, roomX), std::clamp(y, 0, roomY));
}

void ToolWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    placeContent();
}

void ToolWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Minimised states and changes while hidden are not shared, so bringUp in another tool window
    // opens it maximised or normal, never minimised.
    if (event->type() == QEvent::WindowStateChange && isVisible() && !(windowState() & Qt::WindowMinimized))
        context_.shareWindowState(this, windowState());
}

bool ToolWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The toolbar's highlight is cleared whenever the pointer moves over one of the window's own
    // surfaces outside the toolbar.
    if (event->type() == QEvent::MouseMove && (watched == frame_ || watched == content_ || watched == stage_ ||
                                               (scroller_ && watched == scroller_->viewport())))
        toolbar_->clearHighlight();
    // A resize of the frame places everything again; a resize of the stage, which the scroll area
    // makes when its viewport changes, only centres the content again.
    if (event->type() == QEvent::Resize && watched == frame_)
        placeContent();
    if (event->type() == QEvent::Resize && watched == stage_)
        centreContent();
    // The filter only watches; every event is passed on to the base class.
    return QMainWindow::eventFilter(watched, event);
}

void ToolWindow::bringUp()
{
    // The window takes the state the tool windows share: maximised or normal.
    const Qt::WindowStates state = context_.windowState();
    if (state & Qt::WindowMaximized)
        showMaximized();
    else
        showNormal();
    raise();
    activateWindow();
    // setUpWindow runs from the timer, after the show has been processed, not here.
    setupTimer_.start();
}

void ToolWindow::runSetUp()
{
    // Stopping the timer first lets finishPendingSetUp call this directly without a second run
    // when the timer would have fired.
    setupTimer_.stop();
    setUpWindow();
    // The queue is emptied before the message is shown, so no note is shown twice.
    const std::vector<std::string> cuts = std::exchange(cutsAfterSetUp_, {});
    tellCuts(cuts);
}

std::string ToolWindow::inputText()
{
    InputEditor* editor = inputEditor();
    return editor ? editor->inputText() : std::string();
}

void ToolWindow::tellCuts(const std::vector<std::string>& notes)
{
    if (notes.empty())
        return;
    // Example: the notes {"the text to 500 characters"} give "Cut to what the boxes take: the text
    // to 500 characters." An empty list shows nothing.
    QString text = QStringLiteral("Cut to what the boxes take: ");
    for (std::size_t i = 0; i < notes.size(); ++i)
        text += (i == 0 ? QString() : QStringLiteral(", ")) + toQString(notes[i]);
    platform().message(this, text + QLatin1Char('.'), MessageButtons::Ok, MessageIcon::Exclamation);
}

void ToolWindow::tellCutsAfterSetUp(const std::vector<std::string>& notes)
{
    // Notes added before the set-up are appended and shown together in one message once runSetUp
    // runs.
    cutsAfterSetUp_.insert(cutsAfterSetUp_.end(), notes.begin(), notes.end());
}

void ToolWindow::applySharedSetUp()
{
    // The selection and clipboard flags are reset before updateCommands, then the panel and the
    // toolbar follow the shared settings.
    selection_ = false;
    clipboardHasText_ = platform().clipboardHasText();
    updateCommands();
    const bool panel = settings().charPanelShown;
    charPanel_->setVisible(panel);
    commands_->check(CmdCharPanel, panel);
    toolbar_->setTip(ButtonCharPanel, panel ? kHideCharsTip : kShowCharsTip);
    toolbar_->setVisible(settings().toolbarShown);
    commands_->check(CmdToolbar, settings().toolbarShown);
    placeContent();
    refreshToolbar();
}

bool ToolWindow::making() const
{
    return runner_->running();
}

bool ToolWindow::puzzleOnShow() const
{
    // A tool may count more as the puzzle view than the frame's record (a
    // making under way).
    return puzzleShown_ || commandState().puzzleShown;
}

// Starts from the tool's state; the frame's view flag is ORed in, and making, selection and
// clipboard replace the tool's values.
CommandState ToolWindow::currentCommandState() const
{
    CommandState state = commandState();
    state.puzzleShown = state.puzzleShown || puzzleShown_;
    state.making = making();
    state.selection = selection_;
    state.clipboardHasText = clipboardHasText_;
    return state;
}

void ToolWindow::updateCommands()
{
    // The puzzle view forgets the selection and the clipboard: back in the
    // input, Cut and Copy wait for a new selection and Paste for the Edit
    // menu to look at the clipboard again.
    if (puzzleOnShow()) {
        selection_ = false;
        clipboardHasText_ = false;
    }
    commands_->apply(currentCommandState());
}

void ToolWindow::setSelectionState(bool selection)
{
    selection_ = selection;
    commands_->showSelection(selection);
}

void ToolWindow::setClipboardState(bool hasText)
{
    clipboardHasText_ = hasText;
    commands_->showClipboard(hasText);
}

int ToolWindow::runOwnDialog(QDialog& dialog)
{
    // After a dialog of the tool's own, the window is raised and activated again if it is visible,
    // so it comes back in front of the other windows.
    const int result = platform().runDialog(dialog);
    if (isVisible()) {
        raise();
        activateWindow();
    }
    return result;
}

void ToolWindow::showToolHelp(QWidget* over)
{
    context_.showHelp(traits_.helpPage, over);
}

void ToolWindow::refreshToolbar()
{
    toolbar_->refresh();
}

void ToolWindow::onButton(int button)
{
    // Help is not a command: it cancels a making and shows this tool's page without the command
    // update that runCommand does.
    if (button == ButtonHelp) {
        runner_->cancel();
        showToolHelp(this);
        return;
    }
    runCommand(commandOfButton(button));
}

void ToolWindow::runCommand(Command command)
{
    // A command chosen while a puzzle is being made first cancels the making,
    // so that it acts on the document as it was before. Every command ends
    // with the commands set from the state it left: the tools set them by
    // hand only before a dialog or message of their own, and where a state
    // changes outside a command.
    runner_->cancel();
    switch (command) {
    case CmdToolbar:
        toggleToolbar();
        break;
    case CmdCharPanel:
        toggleCharPanel();
        break;
    case CmdMainMenu:
        context_.returnToMainMenu(*this);
        break;
    // Exit ends the program only when askSaveChanges agrees.
    case CmdExit:
        if (askSaveChanges())
            context_.endProgram();
        break;
    case CmdOpen:
        openDocument();
        break;
    case CmdSave:
        saveDocument();
        break;
    case CmdSaveAs:
        saveDocumentAs();
        break;
    // The headings dialog works on the shared settings and runs through runOwnDialog, which brings
    // the window back to the front afterwards.
    case CmdHeadings: {
        HeadingsDialog dialog(context_.settings(), context_.platform(), this);
        dialog.prepare();
        runOwnDialog(dialog);
        break;
    }
    case CmdCut:
    case CmdCopy:
    case CmdPaste:
    case CmdUndo:
        runEditCommand(command);
        break;
    case CmdExportPicture:
        exportPicture(this, context_.settings(), context_.platform(), kind(), pictureSheets());
        break;
    case CmdCopyPicture:
        // The Copied icon shows only when copyPicture reports success.
        if (copyPicture(context_.settings(), context_.platform(), pictureSheets()))
            showClipIcon();
        break;
    default:
        runToolCommand(command);
        break;
    }
    // Runs after every branch, dialogs included, so the menus and the toolbar match the state the
    // command left.
    updateCommands();
}

PictureSheets ToolWindow::pictureSheets()
{
    // No sheets here: the picture export and copy receive an empty PictureSheets.
    return {};
}

// Commands not listed here, including those runCommand handles itself, do nothing.
void ToolWindow::runToolCommand(Command command)
{
    switch (command) {
    case CmdNew:
        newDocument();
        break;
    case CmdPrint:
        printWorksheet();
        break;
    case CmdPrintAnswers:
        printAnswers();
        break;
    case CmdPrintClassSet:
        printClassSet();
        break;
    case CmdPrintBoth:
        printWorksheetAndAnswers();
        break;
    case CmdMake:
        startMaking();
        break;
    case CmdCopyList:
        copyList();
        break;
    case CmdCopyPuzzle:
        copyPuzzle();
        break;
    case CmdShowInput:
        showInput();
        break;
    case CmdShowPuzzle:
        showPuzzle();
        break;
    case CmdOptions:
        showOptions();
        break;
    default:
        break;
    }
}

void ToolWindow::copyPuzzle()
{
    // Nothing is copied while no puzzle exists or when the tool gives no text. The icon shows
    // first, then the clipboard is set and puzzleCopied follows.
    if (!commandState().puzzleExists)
        return;
    const std::optional<std::string> text = copiedPuzzleText();
    if (!text)
        return;
    showClipIcon();
    platform().setClipboardText(toQString(*text));
    puzzleCopied();
}

void ToolWindow::runEditCommand(Command command)
{
    InputEditor* editor = inputEditor();
    if (!editor)
        return;
    // Undo works whether or not the input is on show. Cut, Copy and Paste need it on show, and
    // Paste reads the clipboard at this moment.
    if (command == CmdUndo) {
        undo();
        return;
    }
    // The clipboard commands act only while the input is on show.
    if (!editor->inputShown())
        return;
    if (command == CmdCut)
        editor->cutText();
    else if (command == CmdCopy)
        editor->copyText();
    else
        editor->pasteText(platform().clipboardText());
}

void ToolWindow::undo()
{
    if (InputEditor* editor = inputEditor())
        editor->undoEdit();
}

void ToolWindow::editMenuOpening()
{
    // In the puzzle view text on the clipboard leaves Paste as it is.
    if (!platform().clipboardHasText())
        setClipboardState(false);
    else if (!puzzleOnShow())
        setClipboardState(true);
}

void ToolWindow::toggleToolbar()
{
    // The new state is the toolbar's visibility flipped. It is kept in the settings, which
    // applySharedSetUp reads, and the content is placed again because the scroll area's top moves.
    const bool shown = !toolbar_->isVisible();
    toolbar_->setVisible(shown);
    commands_->check(CmdToolbar, shown);
    settings().toolbarShown = shown;
    placeContent();
}

void ToolWindow::toggleCharPanel()
{
    const bool shown = !charPanel_->isVisible();
    charPanel_->setVisible(shown);
    commands_->check(CmdCharPanel, shown);
    settings().charPanelShown = shown;
    toolbar_->setTip(ButtonCharPanel, shown ? kHideCharsTip : kShowCharsTip);
}

// Changes neither the setting nor the button's tip: the puzzle view hides the panel without losing
// the user's choice, and enterInputView brings it back from the setting.
void ToolWindow::showCharPanelForView(bool shown)
{
    charPanel_->setVisible(shown);
    commands_->check(CmdCharPanel, shown);
}

void ToolWindow::showPictureView(WordListEditor& list, PuzzleBox& box, const std::function<void()>& placeBox,
                                 const std::function<void()>& draw)
{
    // Busy for the whole switch. puzzleShown_ is set before draw, so the drawing already sees the
    // puzzle view, and the focus goes to hidden_ before busy ends.
    platform().setBusy(true);
    list.setLabelsVisible(false);
    showCharPanelForView(false);
    list.setBoxesVisible(false);
    box.clear();
    placeBox();
    box.show();
    puzzleShown_ = true;
    draw();
    hidden_->setFocus();
    platform().setBusy(false);
}

void ToolWindow::enterPuzzleView()
{
    puzzleShown_ = true;
    showCharPanelForView(false);
    hidden_->setFocus();
}

void ToolWindow::enterInputView()
{
    puzzleShown_ = false;
    // The panel comes back only if the setting says it was shown.
    if (settings().charPanelShown)
        showCharPanelForView(true);
}

void ToolWindow::setCaptionFromName()
{
    const std::string& name = settings().documentName;
    setWindowTitle(QStringLiteral("Vantrel - ") + traits_.title + QStringLiteral(" - ") +
                   (name.empty() ? QStringLiteral("Untitled") : QString::fromStdString(name)));
}

void ToolWindow::savingStarted()
{
    iconSave_->show();
    iconSave_->raise();
}

void ToolWindow::savingEnded(bool ok)
{
    // After a successful save the icon stays up 500 ms before saveTimer_ hides it; after a failure
    // it is hidden at once.
    if (ok)
        saveTimer_.start();
    else
        iconSave_->hide();
}

void ToolWindow::showClipIcon()
{
    iconClip_->show();
    iconClip_->raise();
    // Starting clipTimer_ again on each copy keeps the icon up for 500 ms after the last copy.
    clipTimer_.start();
}

std::function<void()> ToolWindow::keepForFailedOpen()
{
    // The tool keeps its own part through keepForFailedRead. If that gives an empty function, this
    // returns one too, and the caller has nothing to restore. The lambda captures the panel,
    // selection and clipboard flags by value.
    std::function<void()> restoreTool = keepForFailedRead();
    if (!restoreTool)
        return {};
    const bool charPanelShown = charPanel_->isVisible();
    const bool selection = selection_;
    const bool clipboardHasText = clipboardHasText_;
    return [=, this] {
        restoreTool();
        showCharPanelForView(charPanelShown);
        InputEditor* editor = inputEditor();
        // The old selection counts only if, after the tool has put itself back, the input still
        // shows and still has a selection.
        selection_ = selection && editor && editor->inputShown() && editor->hasSelection();
        clipboardHasText_ = clipboardHasText;
        setCaptionFromName();
        updateCommands();
    };
}

void ToolWindow::finishPendingSetUp()
{
    // Runs now a set-up still waiting on its timer, so callers can rely on it having run.
    if (setupTimer_.isActive())
        runSetUp();
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    // While the program is ending, windows close without asking again.
    if (context_.ending()) {
        event->accept();
        return;
    }
    // A making is cancelled before the question is asked. Cancel keeps the window open; otherwise
    // closing any tool window ends the program.
    runner_->cancel();
    if (!askSaveChanges()) {
        event->ignore();
        return;
    }
    event->accept();
    context_.endProgram();
}

}  // namespace vantrel
