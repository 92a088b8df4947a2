#pragma once

#include <QKeyEvent>
#include <QKeySequence>

namespace vantrel {

class EditorHost;

// Cut, Copy, Paste, Undo and Redo typed into an input box belong to the
// window's Edit commands, which apply the box's rules; the box's own
// clipboard editing never sees them.
inline bool isClipboardEditKey(const QKeyEvent& e)
{
    return e.matches(QKeySequence::Cut) || e.matches(QKeySequence::Copy) || e.matches(QKeySequence::Paste) ||
           e.matches(QKeySequence::Undo) || e.matches(QKeySequence::Redo);
}

// Takes a clipboard key away from the box (true when `e` is one). The window's
// shortcuts run the enabled commands; the paste key also pastes text copied
// in another program since the Edit menu last looked at the clipboard.
bool takeClipboardKey(EditorHost& host, const QKeyEvent& e);

// The code a key press types: 8 for Backspace, 13 for Enter, the code point
// of its character, or -1 when it types nothing the engine can hold (a
// chord with Ctrl or Meta types nothing).
int typedCode(const QKeyEvent& e);

// A key that types nothing a box takes still reaches the box when it moves
// the caret or selects.
inline bool movesOrSelects(const QKeyEvent& e)
{
    return e.text().isEmpty() || e.matches(QKeySequence::SelectAll);
}

}  // namespace vantrel
