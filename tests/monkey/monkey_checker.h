#pragma once

#include <QString>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/platform.h"
#include "core/ui/tool_window.h"
#include "monkey/monkey_program.h"
#include "monkey/monkey_records.h"

namespace vantrel {

// The invariants the monkey checks after every action, against the program
// as it stands and as it stood before the action:
// - exactly one window is on show; a switch between tools hands the input
//   over as the hand-over tables say, leaves the tool it left empty, and
//   brings the target up untitled and unmodified;
// - every worksheet file the program wrote reads back into a document that
//   writes the same bytes, and a Save writes the window's own document;
// - a failed read puts the window back as Open found it;
// - the caption, the commands on offer, the boxes and the document agree,
//   and no font has a size below 1.
//
// Protocol, per action: beginAction() before it; openComing() and
// fileDialogComing() as the action reaches Open and the file dialogs;
// noteMonkeyWrites() once it is over, whatever became of it; check() when
// the program is still running. forgetOpenedWords() when the window in use
// changed or the program started anew. Broken invariants and counts go
// into the run's tally.
class MonkeyChecker {
public:
    MonkeyChecker(MonkeyProgram& program, MonkeyTally& tally) : program_(program), tally_(tally) {}

    // What the program held before an action.
    struct Before {
        int visible = -2;
        std::array<std::optional<ToolInput>, 6> inputs;
        long ends = 0;
    };

    // An action begins: the program as it stands now.
    Before beginAction();
    // Open is chosen in `w`, which stands as a failed read has to bring it
    // back (unless a making is still running: the command cancels it first).
    void openComing(ToolWindow& w);
    // A file dialog comes up.
    void fileDialogComing(const FileDialogRequest& request);
    // The files the monkey wrote itself during the action, to be passed
    // over unless the program writes them again.
    void noteMonkeyWrites(const ActionNotes& notes);
    // Save stays on offer after Open only for the words the file brought in
    // the window in use; they are forgotten.
    void forgetOpenedWords() { openedWords_.reset(); }
    // Every invariant after the action, the program still running.
    void check(const Before& before, const ActionNotes& notes);

private:
    // What the user sees of a tool window, to compare before and after a
    // failed Open.
    struct WindowView {
        QString caption;
        bool modified = false;
        ToolInput input;
        bool puzzleExists = false;
        bool puzzleShown = false;
        std::vector<bool> enabled;
    };

    WindowView viewOf(ToolWindow& w);
    static std::string differences(const WindowView& a, const WindowView& b);
    void checkWrittenFiles(ToolWindow* w, const ActionNotes& notes);
    std::optional<std::string> failedRead() const;
    void checkToolWindow(ToolWindow& w);
    void checkSwitch(const Before& before, int after);
    void noteOpenedWords(ToolWindow& w);

    MonkeyProgram& program_;
    MonkeyTally& tally_;
    // The worksheet files as last read back (or as the monkey left them).
    std::map<std::string, FileStamp> stamps_;
    std::optional<WindowView> openView_;
    std::optional<WindowView> openBefore_;
    // The words a file brought in (Save stays enabled until one is edited).
    std::optional<std::array<std::string, 25>> openedWords_;
};

}  // namespace vantrel
