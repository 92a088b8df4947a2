/*
 * Shows 17 PictureButton widgets placed by buttonLeft, with PictureToolbar::show() as the one
 * place that sets a button's state and picture. The buttons only forward the mouse; mouseOver,
 * mousePressed and mouseReleased apply the state rules and emit clicked. Pictures come from a
 * process-wide cache of BMP files, and buttonImage draws one when the file gives nothing; sources_
 * records which was used.
 */
#include "core/ui/picture_toolbar.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>

#include "core/ui/artwork.h"
#include "core/ui/twips.h"

namespace vantrel {

namespace {

// Pictures are loaded once per file; a failed load is remembered too.
QPixmap loadPicture(const QString& path, bool* fromFile)
{
    // One cache is shared by every toolbar and keyed by full path. A null pixmap is kept for a
    // missing or failed file, so that path is not read again.
    static QHash<QString, QPixmap> cache;
    auto it = cache.find(path);
    if (it == cache.end()) {
        QPixmap picture;
        if (QFileInfo::exists(path))
            picture.load(path, "BMP");
        it = cache.insert(path, picture);
    }
    *fromFile = !it->isNull();
    return *it;
}

// Where the buttons stand, in twips: grouped as file, edit, view and help.
double buttonLeft(int n)
{
    // gaps[n] counts the group gaps before button n; button 6 stands at 60 + 6 * 375 + 2 * 150 =
    // 2610 twips.
    static const int gaps[PictureToolbar::kCount] = {0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4};
    return 60 + n * 375 + gaps[n] * 150;
}

}  // namespace

PictureButton::PictureButton(PictureToolbar& bar, int index) : QWidget(&bar), bar_(bar), index_(index)
{
    // Tracking sends moves without a pressed button, which the hover highlight needs.
    setMouseTracking(true);
    setFixedSize(twipsSize(360, 330));
    move(twipsPoint(buttonLeft(index), 45));
}

void PictureButton::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(rect(), picture_);
}

void PictureButton::mouseMoveEvent(QMouseEvent*)
{
    bar_.mouseOver(index_);
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        bar_.mousePressed(index_);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        bar_.mouseReleased(index_, rect().contains(event->position().toPoint()));
}

PictureToolbar::PictureToolbar(const QString& bitmapFolder, QWidget* parent) : QWidget(parent), folder_(bitmapFolder)
{
    setMouseTracking(true);
    setFixedHeight(twipsToPixels(420));
    // The last button starts at 60 + 16 * 375 + 4 * 150 = 6660 twips, so the minimum width is 7080
    // twips.
    setMinimumWidth(twipsToPixels(buttonLeft(kCount - 1) + 420));
    for (int n = 0; n < kCount; ++n) {
        buttons_[n] = new PictureButton(*this, n);
        show(n, 1);
    }
}

void PictureToolbar::show(int button, int state)
{
    // The state is recorded before the load, so it holds even when the picture is drawn in code.
    state_[button] = state;
    bool fromFile = false;
    const QString path = QDir(folder_).filePath(buttonFileName(button, state));
    QPixmap picture = loadPicture(path, &fromFile);
    if (!fromFile) {
        picture = QPixmap::fromImage(buttonImage(button, state));
        sources_[button].clear();
    } else {
        sources_[button] = path;
    }
    buttons_[button]->setPicture(picture);
}

void PictureToolbar::enableButton(int button, bool enabled)
{
    // Only state 4 counts as disabled, so enabling a highlighted or pressed button changes
    // nothing.
    if (isButtonEnabled(button) == enabled)
        return;
    show(button, enabled ? 1 : 4);
}

void PictureToolbar::refresh()
{
    for (int n = 0; n < kCount; ++n) {
        // A button outside this set, even a disabled one, comes back in state 1; one already in
        // state 1 is not reloaded.
        const bool reloaded = (n >= 4 && n <= 12) || n == 15;
        if (reloaded)
            show(n, isButtonEnabled(n) ? 1 : 4);
        else if (state_[n] != 1)
            show(n, 1);
    }
}

void PictureToolbar::clearHighlight()
{
    for (int n = 1; n < kCount; ++n)
        if (state_[n] == 2)
            show(n, 1);
}

void PictureToolbar::setTip(int button, const QString& tip)
{
    buttons_[button]->setToolTip(tip);
}

void PictureToolbar::mouseOver(int button)
{
    // Only a normal button gets the highlight; disabled, pressed and already highlighted ones are
    // left as they are.
    if (button == 0 || state_[button] != 1)
        return;
    // The loop clears any other highlight first, so only one button can be highlighted at a time.
    for (int n = 1; n < kCount; ++n)
        if (n != button && state_[n] == 2)
            show(n, 1);
    show(button, 2);
}

void PictureToolbar::mousePressed(int button)
{
    if (!isButtonEnabled(button))
        return;
    show(button, 3);
}

void PictureToolbar::mouseReleased(int button, bool over)
{
    if (!isButtonEnabled(button))
        return;
    // The normal picture is drawn, but the state is recorded as 2. Further moves over the button
    // do not redraw it, and clearHighlight or hovering another button later sets it back to 1.
    show(button, 1);
    state_[button] = 2;
    if (over)
        emit clicked(button);
}

void PictureToolbar::mouseMoveEvent(QMouseEvent*)
{
    // Moving over the gaps between buttons drops any highlight; the bar's mouse tracking makes
    // this work without a pressed button.
    clearHighlight();
}

void PictureToolbar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(0, height() - 1, width(), height() - 1);
}

}  // namespace vantrel
