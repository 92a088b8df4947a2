#pragma once

#include <QString>
#include <array>
#include <functional>

#include "core/ui/command_state.h"
#include "core/ui/tool_catalogue.h"

class QAction;
class QMenu;
class QMenuBar;
class QObject;

namespace vantrel {

class PictureToolbar;

// The names of a tool window's commands and of its toolbar buttons.
struct ToolCommands {
    enum Command {
        CmdNew,
        CmdOpen,
        CmdSave,
        CmdSaveAs,
        CmdPrint,
        CmdPrintAnswers,
        CmdMainMenu,
        CmdExit,
        CmdUndo,
        CmdMake,
        CmdCut,
        CmdCopy,
        CmdPaste,
        CmdCopyList,
        CmdCopyPuzzle,
        CmdShowInput,
        CmdShowPuzzle,
        CmdOptions,
        CmdHeadings,
        CmdCharPanel,
        CmdToolbar,
        CmdPrintClassSet,
        CmdPrintBoth,
        CmdExportPicture,
        CmdCopyPicture,
        CmdCount
    };
    enum Button {
        ButtonToolbar,
        ButtonMainMenu,
        ButtonNew,
        ButtonOpen,
        ButtonSave,
        ButtonPrint,
        ButtonCut,
        ButtonCopy,
        ButtonPaste,
        ButtonUndo,
        ButtonMake,
        ButtonShowInput,
        ButtonShowPuzzle,
        ButtonOptions,
        ButtonHeadings,
        ButtonCharPanel,
        ButtonHelp
    };
};

// The command a toolbar button runs (CmdCount for Help), and the button of a
// command (-1 none; Save As shares the Save button).
ToolCommands::Command commandOfButton(int button);
int buttonOfCommand(ToolCommands::Command command);

// The commands of one tool window: the File, Edit and View menus' QActions
// and the picture toolbar's buttons, which are the same commands. It keeps
// one QAction a command, made by buildMenus (the text tools' Copy List is an
// unseen action that stays off); the toolbar belongs to the frame. A button
// enables and disables together with its command (the Save button with both
// Save and Save As). apply() sets them all from a CommandState.
//
// The table never runs a command itself: whatever chooses one (a menu item,
// a shortcut, a button) goes to the `run` function it was built with, and
// trigger() and clickButton() do only what an enabled item or button would.
class CommandTable : public ToolCommands {
public:
    CommandTable(const ToolWindowTraits& traits, PictureToolbar& toolbar, std::function<void(Command)> run);

    // Adds the File, Edit and View menus to `bar`, their connections living
    // as long as `owner`; returns them in that order.
    std::array<QMenu*, 3> buildMenus(QMenuBar& bar, QObject& owner);

    QAction* action(Command command) const { return actions_[command]; }
    bool commandEnabled(Command command) const;
    void enableCommand(Command command, bool enabled);
    void enableButton(int button, bool enabled);
    // Runs a command as its menu item would (only when enabled).
    void trigger(Command command);
    // Presses and releases a button as the mouse would (only when enabled).
    void clickButton(int button);
    // Sets every command and button from `state`.
    void apply(const CommandState& state);
    // Cut and Copy follow a selection, Paste the clipboard.
    void showSelection(bool selection);
    void showClipboard(bool hasText);
    // The check marks of View > Extended Character Set and View > Toolbar.
    void check(Command command, bool checked);

private:
    const ToolWindowTraits& traits_;
    PictureToolbar& toolbar_;
    std::function<void(Command)> run_;
    std::array<QAction*, CmdCount> actions_{};
};

}  // namespace vantrel
