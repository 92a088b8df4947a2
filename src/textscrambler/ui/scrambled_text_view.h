#pragma once

#include <QPlainTextEdit>
#include <string>

#include "core/font_spec.h"

namespace vantrel {

// The puzzle view of the Text Scrambler: a locked multi-line box with a
// vertical scroll bar that shows the scrambled text as the document's case
// choice turns it. It holds the shown text only (CR LF already turned into
// Qt's line breaks); the document keeps the scramble. Whenever it would take
// the focus it passes the focus on to the window's focus sink, so no caret or
// selection ever shows in it.
class ScrambledTextView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ScrambledTextView(QWidget* parent);

    // The widget that takes the focus in its place.
    void setFocusSink(QWidget* sink) { focusSink_ = sink; }

    // Shows a Windows-1252 text with CR LF line breaks in `font` at its
    // screen size.
    void showText(const std::string& cp1252, const FontSpec& font);
    void clearText();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QWidget* focusSink_ = nullptr;
};

}  // namespace vantrel
