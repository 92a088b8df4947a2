#include "core/ui/char_panel.h"

#include "core/cp1252.h"
#include "core/draw_list.h"
#include "core/ui/twips.h"

namespace vantrel {

unsigned char CharPanel::codeOf(int button)
{
    if (button < 64)
        return static_cast<unsigned char>(192 + button);
    return button == 64 ? 191 : 161;
}

QString CharPanel::tagOf(int button)
{
    return QStringLiteral("%1").arg(codeOf(button), 4, 10, QLatin1Char('0'));
}

CharPanel::CharPanel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    setFixedSize(twipsSize(1830, 3495));
    QFont font(QString::fromLatin1(kWindowFontFace));
    font.setPointSizeF(8.25);
    for (int k = 0; k < kCount; ++k) {
        auto* b = new QToolButton(this);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(font);
        b->setText(QString(QChar(static_cast<char16_t>(cp1252ToUnicode(codeOf(k))))));
        b->setProperty("tag", tagOf(k));
        b->setGeometry(QRect(twipsPoint(7 + (k % 6) * 300, 15 + (k / 6) * 300), twipsSize(315, 315)));
        connect(b, &QToolButton::clicked, this, [this, k] { emit chosen(k, codeOf(k)); });
        buttons_[k] = b;
    }
}

}  // namespace vantrel
