#pragma once

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QString>
#include <QTest>

#include "core/ui/heading_dialogs.h"

namespace vantrel {

// Key presses carrying each character, as a keyboard sends them (any
// character, not only those on a US keyboard); a line feed is the Enter key.
inline void typeChars(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        const bool enter = c == QChar('\n');
        const int key = enter ? Qt::Key_Return : 0;
        const QString sent = enter ? QStringLiteral("\r") : QString(c);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, sent);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, sent);
        QApplication::sendEvent(w, &release);
    }
}

// Key presses carrying each character as their text alone, with no key
// code, a line feed too (typeChars sends that as the Enter key).
inline void sendChars(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// Clicks into a box at the right of its line, which starts a new edit burst
// there, and types as a teacher would.
inline void clickAndType(QWidget* box, const QString& text)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 2, box->height() / 2));
    QApplication::processEvents();
    typeChars(box, text);
}

// Answers GetPrint or GetTitle with OK as the dialog stands.
inline int clickOk(QDialog& dialog)
{
    static_cast<HeadingDialogBase&>(dialog).okButton()->click();
    return dialog.result();
}

}  // namespace vantrel
