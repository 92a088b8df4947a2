#pragma once

#include <QPlainTextEdit>
#include <string>

#include "core/font_spec.h"

namespace vantrel {

// A puzzle view for a tool whose puzzle is text (object name "PuzzleBox"): a
// locked multi-line box with a vertical scroll bar that the user can read and
// scroll but not edit. It holds the shown text only (CR LF already turned
// into Qt's line breaks); the tool's document keeps the puzzle. Whenever it
// gets the focus it passes it on to the window's `Hidden`, so no caret or
// selection ever shows in it.
class LockedTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    LockedTextBox(QWidget* focusSink, QWidget* parent);

    // Shows a Windows-1252 text with CR LF line breaks in `font` at its
    // screen size, scrolled to the top.
    void showText(const std::string& cp1252, const FontSpec& font);
    void clearText() { clear(); }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QWidget* focusSink_ = nullptr;
};

}  // namespace vantrel
