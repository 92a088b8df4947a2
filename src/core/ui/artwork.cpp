/*
 * Paints the program's pictures with QPainter instead of loading them. There are the 17 toolbar
 * buttons in four states, the six main-menu tool pictures, the splash and the program icon. Each
 * button goes through buttonImage: it fills the face colour, draws the symbol for its number with
 * drawSymbol using black ink and the accent from accentOf (or two greys when disabled), and then
 * draws a bevel with drawEdge. The two paint functions draw on any painter and save and restore
 * its state, and the QImage functions wrap them. writeArtwork saves every button state and the
 * icon to disk.
 */
#include "core/ui/artwork.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace vantrel {

namespace {

// Face, light, shadow and dark are greys for a classic raised button face and bevel; kFrame is the
// dark blue of the highlighted state's inner frame.
const QColor kFace(0xC0, 0xC0, 0xC0);
const QColor kLight(0xFF, 0xFF, 0xFF);
const QColor kShadow(0x80, 0x80, 0x80);
const QColor kDark(0x40, 0x40, 0x40);
const QColor kFrame(0x00, 0x00, 0x80);

// Symbols are drawn on a 24 x 22 grid with `ink` as the main colour and
// `accent` for a touch of colour (grey in the disabled state).
void drawSymbol(QPainter& p, int button, const QColor& ink, const QColor& accent)
{
    // Antialiasing is on for symbols only; drawEdge turns it off again so the bevel lines stay one
    // pixel sharp.
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(ink, 1.2);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (button) {
    case 0: {  // hide toolbar: a bar with an arrow pointing up into it
        // The bar sits at the top, from y 4 to 7, and the arrow's tip at y 8 points up into it.
        p.fillRect(QRectF(5, 4, 14, 3), accent);
        QPainterPath arrow;
        arrow.moveTo(12, 8);
        arrow.lineTo(17, 13);
        arrow.lineTo(14, 13);
        arrow.lineTo(14, 17);
        arrow.lineTo(10, 17);
        arrow.lineTo(10, 13);
        arrow.lineTo(7, 13);
        arrow.closeSubpath();
        p.fillPath(arrow, ink);
        break;
    }
    case 1: {  // main menu: a house
        QPainterPath roof;
        roof.moveTo(4, 11);
        roof.lineTo(12, 4);
        roof.lineTo(20, 11);
        roof.closeSubpath();
        // The roof is filled with the accent first and then outlined with the ink pen, so the
        // outline lies on top of the fill.
        p.fillPath(roof, accent);
        p.drawPath(roof);
        p.drawRect(QRectF(6.5, 11, 11, 7));
        p.fillRect(QRectF(10.5, 13, 3, 5), ink);
        break;
    }
    case 2: {  // new worksheet: a blank page with a folded corner
        QPainterPath page;
        page.moveTo(6, 3);
        page.lineTo(15, 3);
        page.lineTo(18, 6);
        page.lineTo(18, 19);
        page.lineTo(6, 19);
        page.closeSubpath();
        // The page is filled white before its outline so it stands out from the grey face; the two
        // lines after it draw the fold at the 15,3 to 18,6 corner.
        p.fillPath(page, Qt::white);
        p.drawPath(page);
        p.drawLine(QPointF(15, 3), QPointF(15, 6));
        p.drawLine(QPointF(15, 6), QPointF(18, 6));
        break;
    }
    case 3: {  // open file: a folder
        QPainterPath folder;
        folder.moveTo(3, 7);
        folder.lineTo(8, 7);
        folder.lineTo(10, 9);
        folder.lineTo(19, 9);
        folder.lineTo(19, 18);
        folder.lineTo(3, 18);
        folder.closeSubpath();
        p.fillPath(folder, accent);
        p.drawPath(folder);
        p.drawLine(QPointF(3, 11), QPointF(19, 11));
        break;
    }
    case 4: {  // save file: a disk
        // The disk is built from stacked fills: an ink square, a white shutter, an ink slot inside
        // the shutter, and an accent label at the bottom.
        p.fillRect(QRectF(4, 3, 16, 16), ink);
        p.fillRect(QRectF(7, 3, 10, 6), Qt::white);
        p.fillRect(QRectF(14, 4, 2, 4), ink);
        p.fillRect(QRectF(7, 12, 10, 7), accent);
        break;
    }
    case 5: {  // print worksheet: a printer
        p.fillRect(QRectF(7, 3, 10, 6), Qt::white);
        p.drawRect(QRectF(7, 3, 10, 6));
        p.fillRect(QRectF(3, 9, 18, 7), accent);
        p.drawRect(QRectF(3, 9, 18, 7));
        p.fillRect(QRectF(7, 14, 10, 6), Qt::white);
        p.drawRect(QRectF(7, 14, 10, 6));
        p.drawLine(QPointF(9, 16.5), QPointF(15, 16.5));
        break;
    }
    case 6: {  // cut: scissors
        p.drawEllipse(QRectF(4, 13, 6, 6));
        p.drawEllipse(QRectF(14, 13, 6, 6));
        p.drawLine(QPointF(9, 14), QPointF(16, 3));
        p.drawLine(QPointF(15, 14), QPointF(8, 3));
        break;
    }
    case 7: {  // copy: two pages
        p.fillRect(QRectF(4, 3, 10, 12), Qt::white);
        p.drawRect(QRectF(4, 3, 10, 12));
        p.fillRect(QRectF(10, 7, 10, 12), Qt::white);
        p.drawRect(QRectF(10, 7, 10, 12));
        p.setPen(QPen(accent, 1));
        // Four accent lines at y 10, 12, 14 and 16 stand for text on the front page.
        for (int y = 10; y <= 16; y += 2)
            p.drawLine(QPointF(12, y), QPointF(18, y));
        break;
    }
    case 8: {  // paste: a clipboard
        p.fillRect(QRectF(5, 4, 14, 16), accent);
        p.drawRect(QRectF(5, 4, 14, 16));
        p.fillRect(QRectF(9, 2.5, 6, 3), ink);
        p.fillRect(QRectF(8, 8, 8, 10), Qt::white);
        break;
    }
    case 9: {  // undo: a curved arrow to the left
        QPainterPath arc;
        arc.moveTo(7, 9);
        arc.cubicTo(12, 3, 21, 6, 18, 15);
        // Only this case widens the pen, to 2; the break that follows stops the wider pen from
        // reaching any other symbol.
        pen.setWidthF(2);
        p.setPen(pen);
        p.drawPath(arc);
        QPainterPath head;
        head.moveTo(3, 8);
        head.lineTo(10, 5);
        head.lineTo(9, 12);
        head.closeSubpath();
        p.fillPath(head, ink);
        break;
    }
    case 10: {  // make puzzle: a small grid with a star
        // Four lines each way at x and y 3, 7, 11 and 15 (y 7 to 19) make a 3 by 3 grid of 4-unit
        // cells in the lower left, leaving the top right for the star.
        for (int i = 0; i <= 3; ++i) {
            p.drawLine(QPointF(3 + 4 * i, 7), QPointF(3 + 4 * i, 19));
            p.drawLine(QPointF(3, 7 + 4 * i), QPointF(15, 7 + 4 * i));
        }
        QPainterPath star;
        // Ten points alternate between radius 5 (outer tips) and 2 (inner corners), 36 degrees
        // apart, starting straight up around the centre 17,6. For example, k = 0 gives 17,1, and k
        // = 1 gives about 18.2,4.4.
        for (int k = 0; k < 10; ++k) {
            const double r = (k % 2 == 0) ? 5 : 2;
            const double a = -M_PI / 2 + k * M_PI / 5;
            const QPointF pt(17 + r * std::cos(a), 6 + r * std::sin(a));
            if (k == 0)
                star.moveTo(pt);
            else
                star.lineTo(pt);
        }
        star.closeSubpath();
        p.fillPath(star, accent);
        break;
    }
    case 11: {  // show words: lines of a list
        for (int i = 0; i < 4; ++i) {
            p.fillRect(QRectF(4, 5 + 4 * i, 3, 2), accent);
            p.fillRect(QRectF(9, 5 + 4 * i, 11 - 2 * (i % 2), 2), ink);
        }
        break;
    }
    case 12: {  // show puzzle: a grid with a marked word
        for (int i = 0; i <= 4; ++i) {
            p.drawLine(QPointF(4 + 4 * i, 3), QPointF(4 + 4 * i, 19));
            p.drawLine(QPointF(4, 3 + 4 * i), QPointF(20, 3 + 4 * i));
        }
        // Grid lines every 4 units from 4,3 to 20,19 make 4 by 4 cells. The accent bar fills the
        // second row (y 7 to 11), inset half a unit, to mark a word.
        p.fillRect(QRectF(4.5, 7.5, 15, 3), accent);
        break;
    }
    case 13: {  // options: a check box with a tick
        p.fillRect(QRectF(4, 4, 14, 14), Qt::white);
        p.drawRect(QRectF(4, 4, 14, 14));
        QPen tick(accent, 2.2);
        p.setPen(tick);
        p.drawLine(QPointF(7, 11), QPointF(10, 15));
        // The tick's long stroke runs to 20,3, outside the 4 to 18 box, so it sticks out of the
        // check box.
        p.drawLine(QPointF(10, 15), QPointF(20, 3));
        break;
    }
    case 14: {  // headings: a page with a heavy title line
        p.fillRect(QRectF(5, 3, 14, 16), Qt::white);
        p.drawRect(QRectF(5, 3, 14, 16));
        p.fillRect(QRectF(7, 5, 10, 3), accent);
        // Three thin lines at y 10, 13 and 16 stand for body text under the heavy accent title.
        for (int y = 10; y <= 16; y += 3)
            p.drawLine(QPointF(7, y), QPointF(17, y));
        break;
    }
    case 15: {  // extended character set: an accented letter
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(15);
        font.setBold(true);
        p.setFont(font);
        p.setPen(ink);
        p.drawText(QRectF(0, 1, 24, 21), Qt::AlignCenter, QString(QChar(0xE9)));
        p.setPen(QPen(accent, 1.5));
        p.drawLine(QPointF(16, 4), QPointF(19, 2));
        break;
    }
    case 16: {  // help: a question mark in a circle
        // Setting a brush makes drawEllipse fill the circle with the accent and outline it with
        // the ink pen; the question mark is then drawn in white on top.
        p.setBrush(accent);
        p.drawEllipse(QRectF(4, 2, 16, 16));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(13);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(4, 2, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    default:
        break;
    }
}

QColor accentOf(int button)
{
    // Cases not listed, including 0, 2, 4, 5, 7, 11, 14 and 15, fall to the teal default.
    switch (button) {
    case 1:
    case 6:
    case 9:
    case 13:
        return QColor(0xC0, 0x20, 0x20);
    case 3:
    case 8:
        return QColor(0xE0, 0xB0, 0x40);
    case 10:
    case 12:
        return QColor(0xE0, 0x40, 0x40);
    case 16:
        return QColor(0x20, 0x50, 0xC0);
    default:
        return QColor(0x20, 0x80, 0x80);
    }
}

void drawEdge(QPainter& p, const QRect& r, bool sunken)
{
    // Swapping the colours turns a raised bevel (light top-left, dark bottom-right) into a sunken
    // one (shadow top-left, light bottom-right).
    const QColor topLeft = sunken ? kShadow : kLight;
    const QColor bottomRight = sunken ? kLight : kDark;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

QString buttonFileName(int button, int state)
{
    // Example: button 3 in state 2 gives "button3_2.bmp".
    return QStringLiteral("button%1_%2.bmp").arg(button).arg(state);
}

QImage buttonImage(int button, int state)
{
    QImage image(kButtonWidth, kButtonHeight, QImage::Format_RGB32);
    image.fill(kFace);
    QPainter p(&image);
    const QRect edge(0, 0, kButtonWidth - 1, kButtonHeight - 1);
    // A disabled button draws the symbol twice: first white, one pixel down and to the right, then
    // grey in place on top. The accent is passed as the same grey, so no colour shows.
    if (state == 4) {
        // Disabled: the symbol embossed, white one pixel down and right, grey on top.
        p.save();
        p.translate(1, 1);
        drawSymbol(p, button, kLight, kLight);
        p.restore();
        drawSymbol(p, button, kShadow, kShadow);
        drawEdge(p, edge, false);
        return image;
    }
    p.save();
    // In the pressed state the symbol moves one pixel down and to the right; together with the
    // sunken edge below, this makes the button look pushed in.
    if (state == 3)
        p.translate(1, 1);
    drawSymbol(p, button, Qt::black, accentOf(button));
    p.restore();
    drawEdge(p, edge, state == 3);
    // The highlighted state adds a one-pixel dark blue frame just inside the bevel.
    if (state == 2) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(kFrame);
        p.setBrush(Qt::NoBrush);
        p.drawRect(edge.adjusted(1, 1, -1, -1));
    }
    return image;
}

QImage toolPicture(int tool)
{
    // The image is the same 112 by 81 size as the unit area paintToolPicture covers, so it is
    // drawn unscaled.
    QImage image(112, 81, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    paintToolPicture(p, tool);
    return image;
}

void paintToolPicture(QPainter& p, int tool)
{
    // The painter's state is saved and restored around all the changes here, so a caller's pen,
    // font and hints come back unchanged.
    p.save();
    // The white fill is painted here as well, so painters other than toolPicture's also get a
    // white background.
    p.fillRect(QRectF(0, 0, 112, 81), Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QPen(Qt::black, 1));
    switch (tool) {
    case 0: {  // crossword: black and white squares with numbers
        const char* rows[] = {"#..#..#", "..#..##", "#.....#", "..#.#..", "#..#..#"};
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 7; ++c) {
                // Seven 14-unit columns from x 7 and five rows from y 5 cover 7 to 105 by 5 to 75.
                // A '#' in the row string gives a black square and any other character an outlined
                // white one.
                const QRectF cell(7 + c * 14, 5 + r * 14, 14, 14);
                if (rows[r][c] == '#')
                    p.fillRect(cell, Qt::black);
                else
                    p.drawRect(cell);
            }
        }
        QFont small = font;
        small.setPixelSize(6);
        p.setFont(small);
        p.drawText(QPointF(22, 11), QStringLiteral("1"));
        p.drawText(QPointF(64, 11), QStringLiteral("2"));
        p.drawText(QPointF(8, 25), QStringLiteral("3"));
        break;
    }
    case 1: {  // wordsearch: a letter grid with a word ringed in red
        const char* rows[] = {"QCATXL", "RBWORD", "MLOPZK", "TFINDS", "HVEAGY"};
        // Letters sit in cells 14 wide and 15 tall, starting at 14,4.
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 6; ++c)
                p.drawText(QRectF(14 + c * 14, 4 + r * 15, 14, 15), Qt::AlignCenter, QString(QChar(rows[r][c])));
        p.setPen(QPen(QColor(0xD0, 0, 0), 2));
        // The first ring spans four cells (56 wide) from column 2 of row 1. The second spans four
        // cells from column 1 of row 3.
        p.drawRoundedRect(QRectF(42, 19, 56, 16), 7, 7);
        p.drawRoundedRect(QRectF(28, 50, 56, 16), 7, 7);
        break;
    }
    case 2: {  // word scrambler: a word and its shuffled letters
        p.setPen(QColor(0x00, 0x60, 0x60));
        font.setPixelSize(16);
        p.setFont(font);
        p.drawText(QRectF(0, 6, 112, 24), Qt::AlignCenter, QStringLiteral("GARDEN"));
        p.setPen(QColor(0xC0, 0, 0));
        p.drawText(QRectF(0, 48, 112, 24), Qt::AlignCenter, QStringLiteral("DNREGA"));
        p.setPen(QPen(Qt::black, 1.5));
        // A downward arrow at the horizontal centre, x 56, joins the word above to the shuffled
        // letters below.
        p.drawLine(QPointF(56, 32), QPointF(56, 46));
        p.drawLine(QPointF(52, 42), QPointF(56, 46));
        p.drawLine(QPointF(60, 42), QPointF(56, 46));
        break;
    }
    case 3: {  // text maze: a path of letters through a grid
        const char* rows[] = {"THEXQ", "ZRCAT", "KOSAB", "PNTHE", "MYSOF"};
        const bool path[5][5] = {{1, 1, 1, 0, 0}, {0, 0, 1, 1, 1}, {0, 0, 0, 0, 1}, {0, 0, 1, 1, 1}, {0, 0, 1, 0, 0}};
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                const QRectF cell(21 + c * 14, 5 + r * 14, 14, 14);
                // A path cell is tinted before its outline and letter are drawn, so both appear on
                // top of the tint.
                if (path[r][c])
                    p.fillRect(cell, QColor(0xFF, 0xE0, 0xA0));
                p.drawRect(cell);
                p.drawText(cell, Qt::AlignCenter, QString(QChar(rows[r][c])));
            }
        }
        break;
    }
    case 4: {  // code breaker: a coded line over a key
        p.setPen(QColor(0x00, 0x00, 0xA0));
        font.setPixelSize(13);
        p.setFont(font);
        p.drawText(QRectF(0, 4, 112, 20), Qt::AlignCenter, QStringLiteral("KHOOR"));
        font.setPixelSize(9);
        p.setFont(font);
        const QString top = QStringLiteral("ABCDEFGH");
        const QString bottom = QStringLiteral("DEFGHIJK");
        for (int i = 0; i < 8; ++i) {
            // Eight cells 12 wide from x 8 form two rows, the plain letters at y 38 and the coded
            // ones at y 52. Each key letter is the plain one moved three places on, as the two
            // strings show.
            const QRectF a(8 + i * 12, 38, 12, 14);
            const QRectF b(8 + i * 12, 52, 12, 14);
            // The pen goes back to black for every cell, because the red set for the lower letter
            // would otherwise carry over to the next outline.
            p.setPen(Qt::black);
            p.drawRect(a);
            p.drawRect(b);
            p.drawText(a, Qt::AlignCenter, top.mid(i, 1));
            p.setPen(QColor(0xC0, 0, 0));
            p.drawText(b, Qt::AlignCenter, bottom.mid(i, 1));
        }
        break;
    }
    case 5: {  // text scrambler: lines of text with words out of order
        font.setPixelSize(10);
        font.setBold(false);
        p.setFont(font);
        p.drawText(QPointF(8, 18), QStringLiteral("the cat sat on"));
        p.drawText(QPointF(8, 32), QStringLiteral("the mat."));
        p.setPen(QColor(0xC0, 0, 0));
        p.drawText(QPointF(8, 54), QStringLiteral("mat on sat the"));
        p.drawText(QPointF(8, 68), QStringLiteral("cat the."));
        break;
    }
    default:
        break;
    }
    // A one-unit grey frame at 0,0 to 111,80, drawn without antialiasing, stays inside the 112 by
    // 81 area.
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawRect(0, 0, 111, 80);
    p.restore();
}

QImage splashPicture()
{
    // The splash is filled with the same grey as the button face.
    QImage image(89, 73, QImage::Format_RGB32);
    image.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // A sheet of paper with a small grid of letters and a pencil across it.
    p.fillRect(QRectF(14, 4, 52, 64), Qt::white);
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.drawRect(QRectF(14, 4, 52, 64));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    const char* rows[] = {"VANT", "OREL", "WORD", "SPOT"};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // The top row of the 4 by 4 letter grid is red and the other rows are near-black.
            p.setPen(r == 0 ? QColor(0xC0, 0, 0) : QColor(0x20, 0x20, 0x20));
            p.drawText(QRectF(18 + c * 11, 10 + r * 13, 11, 13), Qt::AlignCenter, QString(QChar(rows[r][c])));
        }
    QPainterPath pencil;
    pencil.moveTo(48, 66);
    // The pencil is a slanted band from the lower middle of the sheet up to the right; the dark
    // triangle then caps its lower end as the tip.
    pencil.lineTo(80, 34);
    pencil.lineTo(86, 40);
    pencil.lineTo(54, 72);
    pencil.closeSubpath();
    p.fillPath(pencil, QColor(0xF0, 0xC0, 0x20));
    QPainterPath tip;
    tip.moveTo(48, 66);
    tip.lineTo(54, 72);
    tip.lineTo(45, 75);
    tip.closeSubpath();
    p.fillPath(tip, QColor(0x40, 0x30, 0x20));
    return image;
}

QImage programIcon()
{
    // ARGB filled transparent, so the space outside the rounded square is see-through in the saved
    // PNG.
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    paintProgramIcon(p);
    return image;
}

void paintProgramIcon(QPainter& p)
{
    p.save();
    p.setBrush(QColor(0x00, 0x80, 0x80));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    // White at alpha 0x70 gives faint grid lines at 17, 32 and 47, which split the square into
    // four bands each way behind the letter.
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 0x70), 1));
    for (int i = 1; i < 4; ++i) {
        p.drawLine(QPointF(2 + 15 * i, 6), QPointF(2 + 15 * i, 58));
        p.drawLine(QPointF(6, 2 + 15 * i), QPointF(58, 2 + 15 * i));
    }
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(44);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    p.drawText(QRectF(2, 2, 60, 60), Qt::AlignCenter, QStringLiteral("V"));
    p.restore();
}

bool writeArtwork(const QString& folder)
{
    QDir dir(folder);
    // mkpath creates the folder and its Buttons subfolder as needed; if this fails, nothing is
    // written.
    if (!dir.mkpath(QStringLiteral("Buttons")))
        return false;
    bool ok = true;
    for (int n = 0; n < kToolbarButtons; ++n)
        for (int s = 1; s <= 4; ++s)
            ok = buttonImage(n, s).save(dir.filePath(QStringLiteral("Buttons/") + buttonFileName(n, s)), "BMP") && ok;
    ok = programIcon().save(dir.filePath(QStringLiteral("vantrel.png")), "PNG") && ok;
    return ok;
}

}  // namespace vantrel
