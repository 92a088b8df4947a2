#pragma once

#include <string>
#include <vector>

namespace vantrel {

struct AppSettings;
class Platform;

// What an input editor (the word list editor, the text editor) asks of the
// window it types into: the shared settings, the platform, and the window's
// commands, which follow the editor's changes. The tool window implements it;
// an editor keeps a reference for its lifetime.
class EditorHost {
public:
    virtual ~EditorHost() = default;

    virtual AppSettings& settings() = 0;
    virtual Platform& platform() = 0;
    // Sets the commands from the tool's state after a change in the input.
    virtual void updateCommands() = 0;
    // A selection was made or ended (Cut and Copy).
    virtual void setSelectionState(bool selection) = 0;
    // The clipboard was seen holding text or not (Paste).
    virtual void setClipboardState(bool hasText) = 0;
    // True while Edit > Undo is offered.
    virtual bool undoOffered() const = 0;
    // Runs Edit > Paste as its shortcut would (only when enabled).
    virtual void pasteCommand() = 0;
    // Tells the teacher what was cut to fit the boxes.
    virtual void tellCuts(const std::vector<std::string>& notes) = 0;
};

}  // namespace vantrel
