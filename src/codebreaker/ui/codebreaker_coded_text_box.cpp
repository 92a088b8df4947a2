/*
 * Sets up the puzzle box as a read-only, wrapping view that only scrolls vertically, and hands any
 * focus it gets on to the sink given at construction or by setFocusSink.
 */
#include "codebreaker/ui/codebreaker_coded_text_box.h"

namespace vantrel {

CodedTextBox::CodedTextBox(QWidget* focusSink, QWidget* parent) : QPlainTextEdit(parent), focusSink_(focusSink)
{
    setObjectName(QStringLiteral("PuzzleBox"));
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setUndoRedoEnabled(false);
}

void CodedTextBox::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    // With no sink set, the focus stays here.
    if (focusSink_)
        focusSink_->setFocus(Qt::OtherFocusReason);
}

}  // namespace vantrel
