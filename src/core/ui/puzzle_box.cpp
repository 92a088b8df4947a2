/*
 * Paints a DrawList with QPainter, twips turned to pixels, in list order. It keeps the colour that
 * uncoloured items fall back on across drawings. setDrawList stores a new list and asks for a
 * repaint.
 */
#include "core/ui/puzzle_box.h"

#include <QPainter>

#include "core/ui/draw_list_view.h"
#include "core/ui/qt_text.h"
#include "core/ui/twips.h"

namespace vantrel {

PuzzleBox::PuzzleBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Box"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void PuzzleBox::setDrawList(DrawList list)
{
    // The colour the old drawing ended in is where the new one starts.
    for (const DrawItem& item : list_.items) {
        if (const auto* text = std::get_if<DrawText>(&item); text && text->color)
            carried_ = *text->color;
        else if (const auto* line = std::get_if<DrawLine>(&item); line && line->color)
            carried_ = *line->color;
    }
    list_ = std::move(list);
    update();
}

void PuzzleBox::clear()
{
    setDrawList({});
}

void PuzzleBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Each paint restarts from carried_, so repainting the same list gives the same colours.
    Rgb colour = carried_;
    for (const DrawItem& item : list_.items) {
        if (const auto* text = std::get_if<DrawText>(&item)) {
            if (text->color)
                colour = *text->color;
            p.setFont(toQFont(text->font));
            p.setPen(colourOf(colour));
            const QFontMetricsF fm(p.font());
            // Items give the text's top; adding the ascent moves it to the baseline that drawText
            // expects.
            p.drawText(QPointF(twipsToPixels(text->x), twipsToPixels(text->y) + fm.ascent()), toQString(text->text));
        } else if (const auto* line = std::get_if<DrawLine>(&item)) {
            if (line->color)
                colour = *line->color;
            p.setPen(QPen(colourOf(colour), line->width));
            p.drawLine(twipsPoint(line->x1, line->y1), twipsPoint(line->x2, line->y2));
        }
    }
}

}  // namespace vantrel
