#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace vantrel {

// What a Qt print surface drew, page by page, in the device units of one
// resolution, painted when the document ends on whatever QPainter it goes to:
// the printer or PDF file, an image, an SVG picture. One drawing path for all
// of them, so that a picture shows exactly what prints.
//
// Texts are kept with the font they were drawn in (an index into the fonts
// used so far) and the extent of their ink (the font's tight bounding box of
// the letters; none for spaces); boxes and lines with their line width, whose
// extent takes in half the pen. A page that was never drawn on holds nothing.
//
// Call protocol: useFont before the first text and at every change of font,
// then add items to any page in any order; paintPage paints one page's items
// in the order they came, pageBounds tells what they cover.
class SheetPainting {
public:
    struct Item {
        enum Kind { Text, Box, Line } kind;
        QPointF from;  // a text's baseline start
        QPointF to;    // the box's far corner, the line's end
        QString text;
        int font = 0;  // index into the fonts
        int lineWidth = 1;
        QRectF extent;  // what the item covers; empty for a text of spaces
    };

    explicit SheetPainting(double resolution = 1200) : resolution_(resolution) {}

    void setResolution(double resolution) { resolution_ = resolution; }
    double resolution() const { return resolution_; }

    // The font the next texts are drawn in, measured with `metrics` (kept
    // by the caller until the next call).
    void useFont(const QFont& font, const QFontMetricsF& metrics);

    // A text whose top is at `top`; nothing for an empty text.
    void addText(int page, QPointF top, const QString& text);
    void addBox(int page, QPointF from, QPointF to, int lineWidth);
    void addLine(int page, QPointF from, QPointF to, int lineWidth);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    // The part of the page the items cover; an empty rectangle for a page
    // without any.
    QRectF pageBounds(int page) const;
    // Paints the page's items in black on `painter`, whose coordinates are
    // this painting's device units.
    void paintPage(QPainter& painter, int page) const;

    void clear();

private:
    // Line width n is n / 192 inch (width 4 is about half a millimetre),
    // whatever the device's resolution.
    double penWidth(int lineWidth) const { return lineWidth * resolution_ / 192.0; }
    std::vector<Item>& pageItems(int page);

    double resolution_;
    std::vector<QFont> fonts_;
    const QFontMetricsF* metrics_ = nullptr;
    std::vector<std::vector<Item>> pages_;
};

}  // namespace vantrel
