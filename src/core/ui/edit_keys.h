#pragma once

#include <QKeyEvent>
#include <QKeySequence>
#include <QString>

class QWidget;

namespace vantrel {

class EditorHost;
class Platform;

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

// After a paste: when the pasted text held characters the engine cannot hold
// (they were left out), tells the teacher why in a message over `parent`
// ("Vantrel cannot hold right-to-left text ..."); nothing otherwise.
void tellRefused(Platform& platform, QWidget* parent, const QString& pasted);

// A key that types nothing a box takes still reaches the box when it moves
// the caret or selects.
inline bool movesOrSelects(const QKeyEvent& e)
{
    return e.text().isEmpty() || e.matches(QKeySequence::SelectAll);
}

}  // namespace vantrel
