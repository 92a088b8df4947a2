#pragma once

#include <QPlainTextEdit>

namespace vantrel {

// The Code Breaker's puzzle view of the coded text: a multi-line box with a
// vertical scroll bar that the user can read and scroll but not edit. It
// never keeps the focus: whenever it gets it, it hands it on to the window's
// invisible focus sink, so no caret or selection shows in it.
class CodedTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    CodedTextBox(QWidget* focusSink, QWidget* parent);

    void setFocusSink(QWidget* sink) { focusSink_ = sink; }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QWidget* focusSink_ = nullptr;
};

}  // namespace vantrel
