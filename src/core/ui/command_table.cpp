/*
 * Pairs each toolbar button with a command through a fixed table and builds the File, Edit and
 * View menus, storing one QAction per command in actions_. enableCommand sends commands that have
 * a button through enableButton, which sets the toolbar button and its action together; the Save
 * button also sets Save As. Other commands set only their action. buildMenus must run before any
 * member that reads actions_, because the array starts out null. apply() recomputes every state
 * from a CommandState.
 */
#include "core/ui/command_table.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <utility>

#include "core/ui/picture_toolbar.h"

namespace vantrel {

ToolCommands::Command commandOfButton(int button)
{
    // The entries follow the Button enum in order, with Help last mapping to CmdCount. `button`
    // must be a valid index into this array.
    static const ToolCommands::Command commands[] = {
        ToolCommands::CmdToolbar,    ToolCommands::CmdMainMenu, ToolCommands::CmdNew,      ToolCommands::CmdOpen,
        ToolCommands::CmdSave,       ToolCommands::CmdPrint,    ToolCommands::CmdCut,      ToolCommands::CmdCopy,
        ToolCommands::CmdPaste,      ToolCommands::CmdUndo,     ToolCommands::CmdMake,     ToolCommands::CmdShowInput,
        ToolCommands::CmdShowPuzzle, ToolCommands::CmdOptions,  ToolCommands::CmdHeadings, ToolCommands::CmdCharPanel,
        ToolCommands::CmdCount};
    return commands[button];
}

int buttonOfCommand(ToolCommands::Command command)
{
    // The search is linear over the toolbar. For example, CmdPrintAnswers finds no button and
    // returns -1, while CmdSaveAs falls through to the Save button.
    for (int b = 0; b < PictureToolbar::kCount; ++b)
        if (commandOfButton(b) == command)
            return b;
    return command == ToolCommands::CmdSaveAs ? ToolCommands::ButtonSave : -1;
}

CommandTable::CommandTable(const ToolWindowTraits& traits, PictureToolbar& toolbar, std::function<void(Command)> run)
    : traits_(traits), toolbar_(toolbar), run_(std::move(run))
{
}

std::array<QMenu*, 3> CommandTable::buildMenus(QMenuBar& bar, QObject& owner)
{
    // Each added action is recorded under its command, and its slot calls run_ through this. As a
    // result, the table never runs a command itself.
    auto add = [this, &owner](QMenu* menu, Command command, const QString& text, const QKeySequence& keys = {}) {
        QAction* a = menu->addAction(text);
        // An empty key sequence leaves the action without a shortcut.
        if (!keys.isEmpty())
            a->setShortcut(keys);
        QObject::connect(a, &QAction::triggered, &owner, [this, command] { run_(command); });
        actions_[command] = a;
        return a;
    };

    QMenu* file = bar.addMenu(QStringLiteral("&File"));
    add(file, CmdNew, QStringLiteral("&New"), QKeySequence(QStringLiteral("Ctrl+N")));
    add(file, CmdOpen, QStringLiteral("&Open"), QKeySequence(QStringLiteral("Ctrl+O")));
    add(file, CmdSave, QStringLiteral("&Save"), QKeySequence(QStringLiteral("Ctrl+S")));
    add(file, CmdSaveAs, QStringLiteral("Sa&ve As..."));
    file->addSeparator();
    add(file, CmdPrint, QStringLiteral("&Print..."), QKeySequence(QStringLiteral("Ctrl+P")));
    add(file, CmdPrintAnswers, QStringLiteral("Print &Answers"));
    add(file, CmdPrintBoth, QStringLiteral("Print &Worksheet and Answers"));
    add(file, CmdPrintClassSet, QStringLiteral("Print &Class Set..."));
    add(file, CmdExportPicture, QStringLiteral("Expor&t Picture..."));
    file->addSeparator();
    add(file, CmdMainMenu, QStringLiteral("&Main Menu"));
    file->addSeparator();
    add(file, CmdExit, QStringLiteral("&Exit "));

    QMenu* edit = bar.addMenu(QStringLiteral("&Edit"));
    add(edit, CmdUndo, QStringLiteral("&Undo"), QKeySequence(QStringLiteral("Ctrl+Z")));
    add(edit, CmdMake, traits_.makeItem, QKeySequence(QStringLiteral("Ctrl+M")));
    edit->addSeparator();
    add(edit, CmdCut, QStringLiteral("Cu&t"), QKeySequence(QStringLiteral("Ctrl+X")));
    add(edit, CmdCopy, QStringLiteral("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")));
    add(edit, CmdPaste, QStringLiteral("&Paste"), QKeySequence(QStringLiteral("Ctrl+V")));
    edit->addSeparator();
    if (traits_.copyListItem.isEmpty()) {
        // The text tools have no Copy List: the command exists, unseen and off.
        actions_[CmdCopyList] = new QAction(&owner);
        actions_[CmdCopyList]->setVisible(false);
        actions_[CmdCopyList]->setEnabled(false);
    } else {
        add(edit, CmdCopyList, traits_.copyListItem);
    }
    // Z, not the U of Undo, so that Alt+E, U reaches Undo and Alt+E, Z Copy
    // Puzzle in every tool.
    add(edit, CmdCopyPuzzle, QStringLiteral("Copy Pu&zzle"));
    add(edit, CmdCopyPicture, QStringLiteral("Copy P&icture"));

    QMenu* view = bar.addMenu(QStringLiteral("&View"));
    add(view, CmdShowInput, traits_.textTool ? QStringLiteral("&Text") : QStringLiteral("&Words"));
    add(view, CmdShowPuzzle, QStringLiteral("&Puzzle"));
    // Without a puzzle view, the two actions still exist in actions_ and are only hidden.
    if (!traits_.hasPuzzleView) {
        actions_[CmdShowInput]->setVisible(false);
        actions_[CmdShowPuzzle]->setVisible(false);
    }
    view->addSeparator();
    add(view, CmdOptions, QStringLiteral("&Options"));
    add(view, CmdHeadings, QStringLiteral("&Headings"));
    view->addSeparator();
    add(view, CmdCharPanel, QStringLiteral("&Extended Character Set"))->setCheckable(true);
    QAction* toolbarItem = add(view, CmdToolbar, traits_.toolbarItem);
    toolbarItem->setCheckable(true);
    // The toolbar starts out shown; check() moves this mark later.
    toolbarItem->setChecked(true);
    return {file, edit, view};
}

bool CommandTable::commandEnabled(Command command) const
{
    return actions_[command]->isEnabled();
}

void CommandTable::enableCommand(Command command, bool enabled)
{
    const int button = buttonOfCommand(command);
    // Save As is excluded even though buttonOfCommand gives it the Save button. Disabling Save As
    // alone therefore turns off only its menu item and leaves Save and the button as they are.
    if (button >= 0 && command != CmdSaveAs) {
        enableButton(button, enabled);
        return;
    }
    actions_[command]->setEnabled(enabled);
}

void CommandTable::enableButton(int button, bool enabled)
{
    toolbar_.enableButton(button, enabled);
    const Command command = commandOfButton(button);
    // Help has no action, and CmdCount would index past the end of actions_.
    if (command != CmdCount)
        actions_[command]->setEnabled(enabled);
    if (button == ButtonSave)
        actions_[CmdSaveAs]->setEnabled(enabled);
}

void CommandTable::trigger(Command command)
{
    if (actions_[command]->isEnabled())
        actions_[command]->trigger();
}

void CommandTable::clickButton(int button)
{
    if (!toolbar_.isButtonEnabled(button))
        return;
    // A disabled button is ignored; otherwise a press followed by a release reproduces a mouse
    // click.
    toolbar_.mousePressed(button);
    toolbar_.mouseReleased(button, true);
}

void CommandTable::apply(const CommandState& state)
{
    // The input view is on show whenever the puzzle is not.
    const bool input = !state.puzzleShown;
    enableButton(ButtonMake, state.hasInput);
    enableButton(ButtonSave, state.canSave);
    enableButton(ButtonPrint, state.puzzleExists);
    enableCommand(CmdPrintAnswers, state.puzzleExists);
    enableCommand(CmdPrintBoth, state.puzzleExists);
    enableCommand(CmdPrintClassSet, state.puzzleExists);
    enableCommand(CmdCopyPuzzle, state.puzzleExists);
    // A picture of the puzzle is there whenever its text is.
    enableCommand(CmdExportPicture, state.puzzleExists);
    enableCommand(CmdCopyPicture, state.puzzleExists);
    if (traits_.hasPuzzleView) {
        // Show Input is enabled only while the puzzle is shown, and Show Puzzle only while a
        // puzzle exists and is hidden. Tools without a puzzle view leave both untouched.
        enableButton(ButtonShowInput, state.puzzleShown);
        enableButton(ButtonShowPuzzle, state.puzzleExists && !state.puzzleShown);
    }
    enableButton(ButtonCut, input && state.selection);
    enableButton(ButtonCopy, input && state.selection);
    enableButton(ButtonPaste, input && state.clipboardHasText);
    // For example, undoAvailable with puzzleShown and without undoInPuzzleView turns Undo off.
    enableButton(ButtonUndo, state.undoAvailable && (input || state.undoInPuzzleView));
    enableButton(ButtonCharPanel, input);
    // The text tools' Copy List is skipped, so it stays disabled as buildMenus left it.
    if (!traits_.copyListItem.isEmpty())
        enableCommand(CmdCopyList, input && state.listToCopy);
}

void CommandTable::showSelection(bool selection)
{
    // Unlike apply(), this does not check puzzleShown.
    enableButton(ButtonCut, selection);
    enableButton(ButtonCopy, selection);
}

void CommandTable::showClipboard(bool hasText)
{
    enableButton(ButtonPaste, hasText);
}

void CommandTable::check(Command command, bool checked)
{
    actions_[command]->setChecked(checked);
}

}  // namespace vantrel
