#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app_settings.h"
#include "core/file_result.h"
#include "core/random.h"
#include "core/step_status.h"
#include "core/tool_kind.h"
#include "core/ui/app_context.h"
#include "core/ui/command_state.h"
#include "core/ui/command_table.h"
#include "core/ui/editor_host.h"
#include "core/ui/file_flow.h"
#include "core/ui/tool_catalogue.h"

class QDialog;
class QAction;
class QLabel;
class QMenu;
class QScrollArea;

namespace vantrel {

class CharPanel;
class VersionSource;
class InputEditor;
struct PictureSheets;
class MakingRunner;
class PictureToolbar;
class PuzzleBox;
class SheetPrinter;
class WordListEditor;

// The frame shared by the tool windows: the picture toolbar, the menu bar,
// the caption, the set-up step, the character panel, the save and clipboard
// icons, the 9600 x 6600 twip content area (centred in the window, and
// scrolled when the window is smaller) with the focus sink `Hidden`, the
// making runner and its CancelBox, the dispatch of the commands, the routing
// of the Edit commands to the tool's input editor, the hand-over between
// tools, and closing. It also keeps what every tool shares of its own
// commands: which view is on show (the window switches through
// enterPuzzleView and enterInputView), the random source the makings draw
// from, Copy Puzzle's clipboard step (the window gives only the text), and
// the print call (a SheetPrinter).
//
// Two jobs it hands to classes of their own: the menus' and toolbar's
// commands are a CommandTable (one QAction a command, a button enabled with
// its command), and Open, Save and Save As are a FileFlow, which reaches the
// window through FileFlowHost. updateCommands() applies the tool's
// CommandState to the table; the frame itself keeps whether the editor has a
// selection and whether the clipboard was last seen holding text. A tool
// window derives from this class and adds only its own commands through the
// virtual functions below; its editors see it as their EditorHost.
class ToolWindow : public QMainWindow, public ToolCommands, public EditorHost, private FileFlowHost {
    Q_OBJECT
public:
    ToolWindow(AppContext& context, ToolKind kind);
    ~ToolWindow() override;

    AppContext& context() { return context_; }
    AppSettings& settings() override { return context_.settings(); }
    Platform& platform() override { return context_.platform(); }
    const ToolWindowTraits& traits() const { return traits_; }
    ToolKind kind() const { return traits_.kind; }

    // Shows the window in the shared window state and starts TimerSetup.
    void bringUp();

    // Runs a command as its menu item or button would (only when enabled).
    void trigger(Command command) { commands_->trigger(command); }
    void clickButton(int button) { commands_->clickButton(button); }
    QAction* action(Command command) const { return commands_->action(command); }
    bool commandEnabled(Command command) const { return commands_->commandEnabled(command); }
    void enableCommand(Command command, bool enabled) { commands_->enableCommand(command, enabled); }
    void enableButton(int button, bool enabled) { commands_->enableButton(button, enabled); }
    void refreshToolbar();
    PictureToolbar* toolbar() const { return toolbar_; }
    QMenu* menu(int index) const { return menus_[index]; }  // 0 File ... 4 Help
    QAction* toolsAction(ToolKind kind) const { return toolsActions_[static_cast<int>(kind)]; }

    // Sets every command and button from the tool's state and what the frame
    // keeps (selection, clipboard).
    void updateCommands() override;
    CommandState currentCommandState() const;
    // The editor's report: a selection was made or ended (Cut and Copy).
    void setSelectionState(bool selection) override;
    // The clipboard was seen holding text or not (Paste).
    void setClipboardState(bool hasText) override;

    // The file commands (FileFlow): the save prompt, true to go on; Save and
    // Save As, true when the file was written; Open; and Open without the
    // dialog, for a file named when the program starts (false, doing
    // nothing, for a path without one of the tool's accepted extensions).
    bool askSaveChanges() { return files_->askSaveChanges(); }
    bool saveDocument() { return files_->save(); }
    bool saveDocumentAs() { return files_->saveAs(); }
    void openDocument() { files_->open(); }
    bool openPath(const std::string& path) { return files_->openPath(path); }

    // Which view is on show, the input (word list or text) or the puzzle:
    // the frame keeps it for every tool, and the window says when it
    // changes through the view switch below.
    bool puzzleViewShown() const { return puzzleShown_; }

    void setCaptionFromName();
    void toggleToolbar();
    void toggleCharPanel();
    // Shows or hides the panel for the view without changing charPanelShown.
    void showCharPanelForView(bool shown);
    // The puzzle view of a word-list tool, under the busy cursor: the list
    // and the character panel give way to `box`, emptied, placed by
    // `placeBox` and shown, which `draw` then fills with the puzzle view
    // already on record; `Hidden` takes the focus.
    void showPictureView(WordListEditor& list, PuzzleBox& box, const std::function<void()>& placeBox,
                         const std::function<void()>& draw);
    CharPanel* charPanel() const { return charPanel_; }
    QWidget* content() const { return content_; }
    // The scroll area below the toolbar that holds the content.
    QScrollArea* contentScroller() const { return scroller_; }
    // The small picture `Hidden` that takes the focus while a puzzle is shown.
    QWidget* hiddenFocus() const { return hidden_; }
    QLabel* saveIcon() const { return iconSave_; }
    QLabel* clipIcon() const { return iconClip_; }
    void showClipIcon();
    // Tells the teacher in one message what was cut to fit the boxes, each
    // note naming what and to how many characters ("the text to 400
    // characters"); nothing when there are no notes.
    void tellCuts(const std::vector<std::string>& notes) override;
    // The same, once the set-up due after bringUp has run: for input handed
    // over from another tool.
    void tellCutsAfterSetUp(const std::vector<std::string>& notes);
    // The tool's help page over `over` (the window or one of its dialogs).
    void showToolHelp(QWidget* over);

    // The source the tool's makings and scrambles draw from: seeded from
    // the clock, unless setRandom put another in its place (tests).
    Random& randomSource() { return *random_; }
    void setRandom(Random& random) { random_ = &random; }

    MakingRunner& runner() const { return *runner_; }
    // The print call for Print and Print Answers, with this window, the
    // settings, the platform and the tool's kind.
    SheetPrinter& printer() const { return *printer_; }
    bool making() const;

    bool setupPending() const { return setupTimer_.isActive(); }

    // Hand-over between tools (called by the context after the save
    // prompt). giveUpInput returns the tool's word list or text and empties
    // its input and puzzle; takeInput puts what was handed over into the
    // tool's boxes as if typed.
    virtual ToolInput giveUpInput(std::optional<ToolKind> to) = 0;
    virtual void takeInput(const HandedInput& input) = 0;

    // The tool's own commands, which the frame's default runToolCommand
    // calls: File > New (after its own save prompt), Print, Print Answers,
    // Make Puzzle, Copy List, View > Words or Text, View > Puzzle and View >
    // Options. A tool overrides those it has.
    virtual void newDocument() {}
    virtual void printWorksheet() {}
    virtual void printAnswers() {}
    virtual void startMaking() {}
    virtual void copyList() {}
    virtual void showInput() {}
    virtual void showPuzzle() {}
    virtual void showOptions() {}

    // Copy Puzzle, while a puzzle exists: the tool's copiedPuzzleText goes
    // on the clipboard with the clip icon shown, then the tool's
    // puzzleCopied.
    void copyPuzzle();

    // File > Print Class Set... and File > Print Worksheet and Answers: the
    // frame's, through the tool's Print (class_set_printing.cpp). Both need
    // the tool's classSetVersions.
    void printClassSet();
    void printWorksheetAndAnswers();
    // The made puzzle (with its input, options and print choices) as the
    // versions of a class set; null when the tool has none to give.
    virtual std::unique_ptr<VersionSource> classSetVersions();
    // The tool's worksheet and answer sheet drawn whole, heading and body, as
    // its print jobs draw them, for File > Export Picture and Edit > Copy
    // Picture; the frame runs both commands. Nothing by default.
    virtual PictureSheets pictureSheets();

    // The input's letters as its editor gives them (inputText): the text, or
    // a list's words; what the character panel takes its alphabet from.
    std::string inputText();

protected:
    // The tool's side.
    virtual void setUpWindow() = 0;
    // Compares with the saved state, setting `modified` when anything differs.
    virtual void compareWithSaved() = 0;
    // New, Print, Print Answers, Make Puzzle, Copy List, Copy Puzzle, the two
    // views and Options: by default the functions above.
    virtual void runToolCommand(Command command);
    // The editor the Edit commands and the character panel go to.
    virtual InputEditor* inputEditor() = 0;
    virtual CommandState commandState() const = 0;
    // Edit > Undo; the input editor's by default.
    virtual void undo();
    // Writes the document to `path` (the document's saveTo, which also gives
    // it the file's name and folder); the frame reports a failure.
    virtual FileResult writeFile(const std::string& path) = 0;
    // Open: before the dialog, after a cancelled dialog, and the read itself
    // (the document's open, which gives it its place; the frame reports a
    // failure).
    virtual void beforeOpenDialog() {}
    virtual void openCancelled() {}
    virtual FileResult readFile(const std::string& path) = 0;
    // A failed read leaves the window as it was before Open. Before the
    // dialog the tool returns what puts its document, its view and its undo
    // record back as they are now; the frame calls it after a failed read,
    // once it has put back the shared settings (name, caption, `modified`,
    // headings, fonts) and before it reports the failure. A tool that returns
    // nothing keeps what its reader took in, untitled.
    virtual std::function<void()> keepForFailedRead() { return {}; }
    // What keepForFailedRead usually returns: a copy of `document` as it is
    // now, put back with the document's restore(copy), after which
    // `showAgain` shows it in the view the window had. Whatever showing
    // changes in the document (the restore point a drawing records, the undo
    // record a view drops) is put back once more afterwards.
    template <class Document>
    static std::function<void()> keepDocument(Document& document, std::function<void()> showAgain)
    {
        auto kept = std::make_shared<const Document>(document);
        return [&document, kept, showAgain = std::move(showAgain)] {
            document.restore(*kept);
            showAgain();
            document.restore(*kept);
        };
    }
    // Copy Puzzle's text (Windows-1252), asked for only while a puzzle
    // exists; a tool without the command has none. After the copy,
    // puzzleCopied lets the tool add its own step.
    virtual std::optional<std::string> copiedPuzzleText() { return std::nullopt; }
    virtual void puzzleCopied() {}
    // The making runner's report: Finished, Failed or Cancelled.
    virtual void makingEnded(StepStatus) {}

    // Runs one of the window's own modal dialogs (options, headings) and
    // gives the window the keyboard back when it has closed, so that its
    // shortcuts work at once even after a font dialog closed above it.
    int runOwnDialog(QDialog& dialog);

    // The view switch, called by the window around what it shows itself.
    // enterPuzzleView: the puzzle view is on show, the character panel gives
    // way (charPanelShown stays) and `Hidden` takes the focus.
    // enterInputView: the input is on show again, and the panel comes back
    // when charPanelShown. setPuzzleViewShown only records the view, for a
    // window that shows or clears its widgets without the panel and focus.
    void enterPuzzleView();
    void enterInputView();
    void setPuzzleViewShown(bool shown) { puzzleShown_ = shown; }

    void runSetUp();
    // The set-up steps every tool shares: the character panel and its tip
    // from charPanelShown, the toolbar from toolbarShown, Paste from the
    // clipboard, no selection, the commands from the state, then
    // refreshToolbar.
    void applySharedSetUp();
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildToolbarAndContent();
    void placeContent();
    void centreContent();
    void runCommand(Command command);
    void runEditCommand(Command command);
    void onButton(int button);
    void editMenuOpening();
    // The puzzle view as the commands see it: the frame's record, or the
    // tool's own say.
    bool puzzleOnShow() const;

    // EditorHost
    bool undoOffered() const override { return commandEnabled(CmdUndo); }
    void pasteCommand() override { trigger(CmdPaste); }

    // FileFlowHost
    QWidget* dialogParent() override { return this; }
    void checkModified() override { compareWithSaved(); }
    bool saveOffered() const override { return commandEnabled(CmdSave); }
    FileResult writeDocument(const std::string& path) override { return writeFile(path); }
    FileResult readDocument(const std::string& path) override { return readFile(path); }
    void openStarting() override { beforeOpenDialog(); }
    void openAbandoned() override { openCancelled(); }
    // The tool's keepForFailedRead with what the frame keeps: the character
    // panel, the selection and the clipboard.
    std::function<void()> keepForFailedOpen() override;
    void savingStarted() override;
    void savingEnded(bool ok) override;
    void nameChanged() override { setCaptionFromName(); }
    void finishPendingSetUp() override;

    AppContext& context_;
    const ToolWindowTraits& traits_;
    std::unique_ptr<CommandTable> commands_;
    std::unique_ptr<FileFlow> files_;
    std::unique_ptr<SheetPrinter> printer_;
    std::array<QMenu*, 5> menus_{};
    std::array<QAction*, 6> toolsActions_{};
    PictureToolbar* toolbar_ = nullptr;
    QWidget* frame_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    QWidget* stage_ = nullptr;
    QWidget* content_ = nullptr;
    QWidget* hidden_ = nullptr;
    CharPanel* charPanel_ = nullptr;
    QLabel* iconSave_ = nullptr;
    QLabel* iconClip_ = nullptr;
    MakingRunner* runner_ = nullptr;
    ClockRandom clockRandom_;
    Random* random_ = &clockRandom_;
    QTimer setupTimer_;
    QTimer saveTimer_;
    QTimer clipTimer_;
    bool puzzleShown_ = false;
    bool selection_ = false;
    bool clipboardHasText_ = false;
    std::vector<std::string> cutsAfterSetUp_;
};

}  // namespace vantrel
