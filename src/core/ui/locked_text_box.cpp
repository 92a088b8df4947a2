/*
 * A read-only box without text interaction that shows puzzle text. Whenever it takes the focus, it
 * passes the focus on to another widget, while its vertical scroll bar still scrolls.
 */
#include "core/ui/locked_text_box.h"

#include <QFocusEvent>
#include <QScrollBar>

#include "core/page_layout.h"
#include "core/ui/qt_text.h"

namespace vantrel {

LockedTextBox::LockedTextBox(QWidget* focusSink, QWidget* parent) : QPlainTextEdit(parent), focusSink_(focusSink)
{
    setObjectName(QStringLiteral("PuzzleBox"));
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setUndoRedoEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    // The scroll bar still takes the mouse wheel and clicks.
    setFocusPolicy(Qt::ClickFocus);
}

void LockedTextBox::showText(const std::string& cp1252, const FontSpec& font)
{
    FontSpec shown = font;
    // The stored size goes through screenFontSize for display; the spec passed in is left
    // unchanged.
    shown.size = static_cast<std::int16_t>(screenFontSize(font.size));
    setFont(toQFont(shown));
    setPlainText(toQString(cp1252, true));
    // Each new text starts scrolled to the top.
    verticalScrollBar()->setValue(0);
}

void LockedTextBox::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    // The base handler runs first; with a null sink, the focus stays here.
    if (focusSink_)
        focusSink_->setFocus(Qt::OtherFocusReason);
}

}  // namespace vantrel
