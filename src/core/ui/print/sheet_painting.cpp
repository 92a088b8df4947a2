/*
 * Records a print job's texts, boxes and lines page by page in device units, and replays them
 * later on any QPainter. Each text stores an index into fonts_ and is measured with the metrics
 * last passed to useFont, so useFont must come before any text. Each item also stores its extent.
 * pageBounds unites the extents, which PictureSurface uses for cropping. paintPage redraws the
 * items in the order they were added.
 */
#include "core/ui/print/sheet_painting.h"

#include <QPainter>
#include <QPen>

namespace vantrel {

void SheetPainting::useFont(const QFont& font, const QFontMetricsF& metrics)
{
    // Only a repeat of the last font is merged: the fonts A, B, A take three entries, and each
    // text takes the last index.
    if (fonts_.empty() || fonts_.back() != font)
        fonts_.push_back(font);
    metrics_ = &metrics;
}

std::vector<SheetPainting::Item>& SheetPainting::pageItems(int page)
{
    // Drawing first on page 3 also creates empty pages 0 to 2, which paint nothing and have empty
    // bounds.
    if (pages_.size() <= static_cast<std::size_t>(page))
        pages_.resize(static_cast<std::size_t>(page) + 1);
    return pages_[static_cast<std::size_t>(page)];
}

void SheetPainting::addText(int page, QPointF top, const QString& text)
{
    // Texts that come before the first useFont are dropped, because they cannot be measured.
    if (text.isEmpty() || !metrics_)
        return;
    // drawText places text by its baseline, so the top is moved down by the ascent.
    const QPointF baseline(top.x(), top.y() + metrics_->ascent());
    // The ink of the letters, not the line they stand on: a text of spaces
    // covers nothing. The tight box of a text starts at its first letter
    // whatever spaces come before it, so they are measured apart.
    qsizetype lead = 0;
    while (lead < text.size() && text[lead].isSpace())
        ++lead;
    // trimmed also drops trailing spaces, so the ink box ends at the last letter.
    const QRectF ink = metrics_->tightBoundingRect(text.mid(lead).trimmed());
    // tightBoundingRect is relative to the baseline origin. For "  7", the box is moved right by
    // the advance of the two spaces.
    const QPointF inkStart = baseline + QPointF(lead > 0 ? metrics_->horizontalAdvance(text.left(lead)) : 0, 0);
    const QRectF extent = ink.isEmpty() ? QRectF() : ink.translated(inkStart);
    pageItems(page).push_back(Item{Item::Text, baseline, {}, text, static_cast<int>(fonts_.size()) - 1, 1, extent});
}

void SheetPainting::addBox(int page, QPointF from, QPointF to, int lineWidth)
{
    // At 1200 dpi, width 4 gives a 25-unit pen, so the extent grows by 12.5 units on each side.
    const double half = penWidth(lineWidth) / 2;
    pageItems(page).push_back(
        Item{Item::Box, from, to, {}, 0, lineWidth, QRectF(from, to).normalized().adjusted(-half, -half, half, half)});
}

void SheetPainting::addLine(int page, QPointF from, QPointF to, int lineWidth)
{
    const double half = penWidth(lineWidth) / 2;
    pageItems(page).push_back(
        Item{Item::Line, from, to, {}, 0, lineWidth, QRectF(from, to).normalized().adjusted(-half, -half, half, half)});
}

QRectF SheetPainting::pageBounds(int page) const
{
    QRectF bounds;
    if (page < 0 || page >= pageCount())
        return bounds;
    for (const Item& item : pages_[static_cast<std::size_t>(page)]) {
        if (!item.extent.isEmpty())
            bounds = bounds.isEmpty() ? item.extent : bounds.united(item.extent);
    }
    return bounds;
}

void SheetPainting::paintPage(QPainter& painter, int page) const
{
    if (page < 0 || page >= pageCount())
        return;
    // -1 forces a setFont for the first text on each page.
    int currentFont = -1;
    for (const Item& item : pages_[static_cast<std::size_t>(page)]) {
        switch (item.kind) {
        case Item::Text:
            if (item.font != currentFont) {
                painter.setFont(fonts_[static_cast<std::size_t>(item.font)]);
                currentFont = item.font;
            }
            // The pen is reset for each text, because a box or line before it may have left a wide
            // pen.
            painter.setPen(Qt::black);
            painter.drawText(item.from, item.text);
            break;
        case Item::Box: {
            QPen pen(Qt::black);
            pen.setWidthF(penWidth(item.lineWidth));
            painter.setPen(pen);
            // NoBrush keeps a box from being filled with whatever brush the painter had.
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(item.from, item.to));
            break;
        }
        case Item::Line: {
            QPen pen(Qt::black);
            pen.setWidthF(penWidth(item.lineWidth));
            painter.setPen(pen);
            painter.drawLine(item.from, item.to);
            break;
        }
        }
    }
}

void SheetPainting::clear()
{
    pages_.clear();
}

}  // namespace vantrel
