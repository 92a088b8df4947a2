#pragma once

#include <QColor>
#include <QMainWindow>
#include <QPoint>
#include <QTimer>
#include <array>
#include <vector>
#include <optional>
#include <string>

#include "core/app_settings.h"
#include "core/file_error.h"
#include "core/tool_kind.h"
#include "core/ui/app_context.h"

class QAction;
class QLabel;
class QMenu;

namespace vantrel {

class CharPanel;
class PictureToolbar;

// What differs between the six tool windows.
struct ToolWindowTraits {
    ToolKind kind = ToolKind::Wordsearch;
    QString title;                 // "Wordsearch Maker"
    QColor background;
    bool textTool = false;         // " Show Text " and View > Text
    QPoint charPanelAt;            // twips, in the content area
    HelpPage helpPage = HelpPage::General;
    // Files: own extension (".vnw"), the accepted endings, the dialogs' filters.
    std::string ownExtension;
    std::vector<std::string> acceptedExtensions;
    QString openFilter;
    QString saveFilter;
};

// The frame shared by the tool windows: the picture toolbar, the menu bar,
// the caption, the save prompt, the set-up step, the character panel, the
// save and clipboard icons, the centred 9600 x 6600 twip content area, the
// file flows of Open, Save and Save As, and closing.
//
// Menu commands and toolbar buttons are the same QActions: a button enables
// and disables together with its command (button 4 with both Save and Save
// As). A tool window derives from this class and adds only its own commands
// through the virtual functions below.
class ToolWindow : public QMainWindow {
    Q_OBJECT
public:
    enum Command {
        CmdNew, CmdOpen, CmdSave, CmdSaveAs, CmdPrint, CmdPrintAnswers, CmdMainMenu, CmdExit,
        CmdUndo, CmdMake, CmdCut, CmdCopy, CmdPaste, CmdCopyList, CmdCopyPuzzle,
        CmdShowInput, CmdShowPuzzle, CmdOptions, CmdHeadings, CmdCharPanel, CmdToolbar,
        CmdCount
    };
    // Toolbar buttons.
    enum Button {
        ButtonToolbar, ButtonMainMenu, ButtonNew, ButtonOpen, ButtonSave, ButtonPrint, ButtonCut, ButtonCopy,
        ButtonPaste, ButtonUndo, ButtonMake, ButtonShowInput, ButtonShowPuzzle, ButtonOptions, ButtonHeadings,
        ButtonCharPanel, ButtonHelp
    };

    ToolWindow(AppContext& context, ToolWindowTraits traits);
    ~ToolWindow() override;

    AppContext& context() { return context_; }
    AppSettings& settings() { return context_.settings(); }
    Platform& platform() { return context_.platform(); }
    const ToolWindowTraits& traits() const { return traits_; }

    // Shows the window in the shared window state and starts TimerSetup.
    void bringUp();

    // Runs a command as its menu item or button would (only when enabled).
    void trigger(Command command);
    void clickButton(int button);
    QAction* action(Command command) const { return actions_[command]; }
    bool commandEnabled(Command command) const;
    void enableCommand(Command command, bool enabled);
    void enableButton(int button, bool enabled);
    void refreshToolbar();
    PictureToolbar* toolbar() const { return toolbar_; }
    QMenu* menu(int index) const { return menus_[index]; }  // 0 File ... 4 Help
    QAction* toolsAction(ToolKind kind) const { return toolsActions_[static_cast<int>(kind)]; }

    // The save prompt; true to go on.
    bool askSaveChanges();

    // Save and Save As; true when the file was written.
    bool saveDocument();
    bool saveDocumentAs();
    void openDocument();

    void setCaptionFromName();
    void toggleToolbar();
    void toggleCharPanel();
    // Shows or hides the panel for the view without changing charPanelShown.
    void showCharPanelForView(bool shown);
    CharPanel* charPanel() const { return charPanel_; }
    QWidget* content() const { return content_; }
    QLabel* saveIcon() const { return iconSave_; }
    QLabel* clipIcon() const { return iconClip_; }
    void showClipIcon();

    bool setupPending() const { return setupTimer_.isActive(); }

protected:
    // The tool's side.
    virtual void setUpWindow() = 0;
    // Compares with the saved state, setting `modified` when anything differs.
    virtual void compareWithSaved() = 0;
    virtual void runToolCommand(Command command) = 0;
    virtual void insertCharacter(unsigned char code) = 0;
    // Writes the file; returns the error message to report, or nothing.
    virtual std::optional<QString> writeFile(const std::string& path) = 0;
    // Open: before the dialog, after a cancelled dialog, and the read itself
    // (returning the message to report, or nothing when it worked).
    virtual void beforeOpenDialog() {}
    virtual void openCancelled() {}
    virtual std::optional<QString> readFile(const std::string& path) = 0;
    // Called when the window is left for the main menu or another tool (after
    // the save prompt): hand the input over and clear it.
    virtual void leaving(std::optional<ToolKind> to) = 0;
    virtual bool isMaking() const { return false; }
    virtual void requestCancel() {}
    virtual bool puzzleShowing() const { return false; }

    void runSetUp();
    // The set-up steps every tool shares: the character panel and its tip
    // from charPanelShown, the toolbar from toolbarShown, Paste from the
    // clipboard, then refreshToolbar.
    void applySharedSetUp();
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    friend class AppContext;

private:
    void buildMenus();
    void buildToolbarAndContent();
    void placeContent();
    void runCommand(Command command);
    void onButton(int button);
    void editMenuOpening();
    void showSaveIcon();
    void finishSave(bool ok, const std::optional<QString>& error);

    AppContext& context_;
    ToolWindowTraits traits_;
    std::array<QAction*, CmdCount> actions_{};
    std::array<QMenu*, 5> menus_{};
    std::array<QAction*, 6> toolsActions_{};
    PictureToolbar* toolbar_ = nullptr;
    QWidget* frame_ = nullptr;
    QWidget* content_ = nullptr;
    CharPanel* charPanel_ = nullptr;
    QLabel* iconSave_ = nullptr;
    QLabel* iconClip_ = nullptr;
    QTimer setupTimer_;
    QTimer saveTimer_;
    QTimer clipTimer_;
};

// The command a toolbar button runs, and the button of a command (-1 none).
ToolWindow::Command commandOfButton(int button);
int buttonOfCommand(ToolWindow::Command command);

}  // namespace vantrel
