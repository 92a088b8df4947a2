#pragma once

#include <QString>
#include <string>

namespace vantrel {

// The box or boxes a tool window's input is typed into: the word list editor
// of the word tools, the text editor of the text tools. The frame routes the
// Edit menu's Cut, Copy, Paste and Undo, and the character panel's insertion,
// to the tool's editor through this interface; the editor applies its own
// typing rules and records its changes (and their undo point) into the tool's
// document.
class InputEditor {
public:
    virtual ~InputEditor() = default;

    virtual void cutText() = 0;
    virtual void copyText() = 0;
    // Pastes the clipboard's text as the editor's rules allow.
    virtual void pasteText(const QString& clipboard) = 0;
    // Inserts one character (a code point) from the character panel.
    virtual void insertChar(char32_t code) = 0;
    // Takes back the last edit step.
    virtual void undoEdit() = 0;

    // True when the focused box has a selection (Cut and Copy).
    virtual bool hasSelection() const = 0;
    // True when the editor's boxes are on show (the input view).
    virtual bool inputShown() const = 0;
    // True when the input holds anything to make a puzzle from (a word, a
    // character of text).
    virtual bool hasInput() const = 0;
    // The input's letters as the character panel reads its alphabet from
    // them (UTF-8): the text, or a list's words.
    virtual std::string inputText() const { return {}; }
};

}  // namespace vantrel
