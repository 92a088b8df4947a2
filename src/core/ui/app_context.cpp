/*
 * Coordinates the program's long-lived windows: a single AppContext keeps pointers to the front
 * page and the six tool windows, and it owns up to eight help windows. Tool windows call
 * switchTool or returnToMainMenu. Both run the save prompt, then leave() takes the tool's input,
 * parks a Wordsearch list for the Crossword Maker, and passes the rest through handOver. Only
 * after that is the target window shown. Window state is copied to every visible window and
 * remembered for hidden ones. An application-wide event filter catches Ctrl-D for all of these
 * windows.
 */
#include "core/ui/app_context.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "core/ui/front_page.h"
#include "core/ui/help_window.h"
#include "core/ui/tool_window.h"

namespace vantrel {

AppContext::AppContext(AppSettings& settings, Platform& platform) : settings_(settings), platform_(platform)
{
    // The default ends the Qt event loop; it can be replaced before endProgram runs, so the caller
    // chooses what ending means.
    onEnd = [] { QApplication::quit(); };
    // The filter is installed on the whole application, so key events for every widget in every
    // window pass through eventFilter first.
    qApp->installEventFilter(this);
}

AppContext::~AppContext()
{
    qApp->removeEventFilter(this);
}

void AppContext::addToolWindow(ToolKind kind, ToolWindow* window)
{
    // Registering a kind a second time overwrites the earlier pointer.
    tools_[static_cast<int>(kind)] = window;
    // Every tool window lists the tools that exist.
    if (kind == ToolKind::Crossword && parked_) {
        // A list parked while no Crossword window existed is delivered as soon as one is
        // registered, and then cleared so it is not delivered twice.
        window->takeInput(HandedInput{parked_, false, std::nullopt});
        parked_.reset();
    }
    // Every registration recomputes the Tools actions of all windows: an action is enabled only
    // when its target window exists and is not the window showing the menu.
    for (ToolWindow* w : tools_)
        if (w)
            for (int k = 0; k < 6; ++k)
                if (QAction* a = w->toolsAction(static_cast<ToolKind>(k)))
                    a->setEnabled(tools_[k] != nullptr && tools_[k] != w);
    if (frontPage_)
        frontPage_->updateAvailableTools();
}

void AppContext::openTool(ToolKind kind, QWidget* asker)
{
    ToolWindow* window = toolWindow(kind);
    if (!window)
        return;
    // When a window asks to open itself, it is not hidden, because the asker and the target are
    // the same window.
    window->bringUp();
    if (asker && asker != window)
        asker->hide();
}

void AppContext::switchTool(ToolWindow& from, ToolKind to)
{
    // Nothing is handed over or shown if the target tool is missing or the user cancels the save
    // prompt.
    if (!hasTool(to) || !from.askSaveChanges())
        return;
    // The input is handed over before the target is shown, so the target already holds it when it
    // appears.
    leave(from, to);
    openTool(to, &from);
}

void AppContext::returnToMainMenu(ToolWindow& from)
{
    if (!from.askSaveChanges())
        return;
    leave(from, std::nullopt);
    if (frontPage_) {
        // The front page takes the remembered shared state, so it comes back maximised or normal
        // to match the tool window being left.
        if (windowState_ & Qt::WindowMaximized)
            frontPage_->showMaximized();
        else
            frontPage_->showNormal();
        frontPage_->raise();
        frontPage_->activateWindow();
    }
    // The tool window is hidden only after the front page has been raised and activated, so focus
    // goes to the front page.
    from.hide();
}

void AppContext::leave(ToolWindow& from, std::optional<ToolKind> to)
{
    const ToolInput given = from.giveUpInput(to);
    // A Wordsearch list left for anything but the Crossword Maker waits in
    // the Crossword Maker's boxes.
    if (from.kind() == ToolKind::Wordsearch && given.list && to != ToolKind::Crossword)
        park(*given.list);
    // Returning to the main menu passes a null target, so the input is only taken from the tool
    // (and possibly parked) and is not handed to anything.
    if (!to)
        return;
    const HandedInput handed = handOver(from.kind(), *to, given);
    // When handOver produces neither a list nor a text, the target is left as it is and is not
    // told about any cuts.
    if (handed.list || handed.text) {
        toolWindow(*to)->takeInput(handed);
        toolWindow(*to)->tellCutsAfterSetUp(handed.cuts);
    }
}

void AppContext::park(const WordListRows& list)
{
    // With no Crossword window yet, a later park replaces any list already held, so only the most
    // recent list is kept.
    if (ToolWindow* crossword = toolWindow(ToolKind::Crossword))
        crossword->takeInput(HandedInput{list, false, std::nullopt});
    else
        parked_ = list;
}

void AppContext::endProgram()
{
    // The flag makes repeated calls harmless, so onEnd runs at most once.
    if (ending_)
        return;
    ending_ = true;
    if (onEnd)
        onEnd();
}

void AppContext::shareWindowState(QWidget* source, Qt::WindowStates state)
{
    if (sharing_)
        return;
    // Only the maximised and full-screen bits are shared, so minimising or activating one window
    // is never copied to the others.
    state &= (Qt::WindowMaximized | Qt::WindowFullScreen);
    windowState_ = state;
    // setWindowState on the other windows may lead back here; while the flag is set, such nested
    // calls return at once and do not start another round.
    sharing_ = true;
    auto apply = [&](QWidget* w) {
        if (!w || w == source)
            return;
        // Hidden windows take the state when they are next shown.
        if (w->isVisible())
            w->setWindowState(state);
    };
    apply(frontPage_);
    for (ToolWindow* w : tools_)
        apply(w);
    sharing_ = false;
}

HelpWindow* AppContext::helpWindow(HelpPage page)
{
    auto& slot = help_[static_cast<int>(page)];
    // Each help page gets one window, created on first use and kept until the context is
    // destroyed.
    if (!slot)
        slot = std::make_unique<HelpWindow>(page);
    return slot.get();
}

void AppContext::showHelp(HelpPage page, QWidget* parent)
{
    HelpWindow* w = helpWindow(page);
    // Making the help window a child of the caller while the dialog runs ties it to that window;
    // the existing flags are passed back so it stays a top-level window.
    w->setParent(parent, w->windowFlags());
    w->showFirstPage();
    platform_.runDialog(*w);
    // Detaching it afterwards matters because the unique_ptr owns it: as a child, it would be
    // deleted together with its parent.
    w->setParent(nullptr, w->windowFlags());
}

void AppContext::showAbout(QWidget* parent)
{
    AboutBox box(parent);
    platform_.runDialog(box);
}

bool AppContext::isProgramWindow(QWidget* window) const
{
    if (!window)
        return false;
    if (window == frontPage_)
        return true;
    for (ToolWindow* w : tools_)
        if (w == window)
            return true;
    return false;
}

bool AppContext::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl-D, in the main menu or in any tool window, flips the extra
    // characters of the word boxes and goes no further.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Alt or Shift with Ctrl-D is not caught. The filter sees all QObjects, so only widget
        // events are checked, through the top-level window they belong to.
        if (key->key() == Qt::Key_D && (key->modifiers() & Qt::ControlModifier) &&
            !(key->modifiers() & (Qt::AltModifier | Qt::ShiftModifier)) && watched->isWidgetType()) {
            QWidget* window = static_cast<QWidget*>(watched)->window();
            if (isProgramWindow(window)) {
                // Both ShortcutOverride and KeyPress are swallowed so no Ctrl+D shortcut fires;
                // only a first, non-repeated KeyPress flips the setting, so one keystroke flips it
                // once.
                if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
                    settings_.extraCharsAllowed = !settings_.extraCharsAllowed;
                event->accept();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vantrel
