/*
 * Sets up and fills the locked puzzle view. Each text is shown in the puzzle font at its screen
 * size and scrolled to the top. Any focus the view gets is handed straight on to the focus sink.
 */
#include "textscrambler/ui/scrambled_text_view.h"

#include <QFocusEvent>
#include <QScrollBar>

#include "core/page_layout.h"
#include "core/ui/qt_text.h"

namespace vantrel {

ScrambledTextView::ScrambledTextView(QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("PuzzleBox"));
    setReadOnly(true);
    // With no text interaction, no caret or selection can appear, even while the box briefly holds
    // the focus.
    setTextInteractionFlags(Qt::NoTextInteraction);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setContextMenuPolicy(Qt::NoContextMenu);
    // The scroll bar still takes the mouse wheel and clicks.
    setFocusPolicy(Qt::ClickFocus);
}

void ScrambledTextView::showText(const std::string& cp1252, const FontSpec& font)
{
    FontSpec shown = font;
    shown.size = static_cast<std::int16_t>(screenFontSize(font.size));
    setFont(toQFont(shown));
    setPlainText(toQString(cp1252, true));
    // Each new text starts at its top, whatever the previous text was scrolled to.
    verticalScrollBar()->setValue(0);
}

void ScrambledTextView::clearText()
{
    clear();
}

void ScrambledTextView::focusInEvent(QFocusEvent* event)
{
    // The base handler runs first and then the focus moves on. With no sink set, the view keeps
    // the focus.
    QPlainTextEdit::focusInEvent(event);
    if (focusSink_)
        focusSink_->setFocus(Qt::OtherFocusReason);
}

}  // namespace vantrel
