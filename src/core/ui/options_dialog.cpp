/*
 * Gives each tool's options dialog its OK, Cancel and Help buttons and routes keys through one
 * event filter. The dialog filters its own events, and watch() extends the filter to every
 * non-window widget added under it, so each key press reaches eventFilter before the control does.
 * Enter, Escape and F1 become clicks on those buttons, so keys and mouse share the same slots: OK
 * closes only when applyOk() returns true, and Cancel calls cancelled() before reject().
 */
#include "core/ui/options_dialog.h"

#include <QChildEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include "core/ui/platform.h"

namespace vantrel {

bool isEnterKey(const QKeyEvent& key)
{
    // Masking out KeypadModifier lets keypad Enter count; any other modifier fails the test, so
    // Shift+Return is not Enter.
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// CustomizeWindowHint with only WindowTitleHint asks for a title bar without the default system
// buttons.
OptionsDialog::OptionsDialog(QWidget* parent, Platform& platform, HelpCallback showHelp)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), platform_(platform),
      showHelp_(std::move(showHelp))
{
    setWindowTitle(QStringLiteral("Options"));
    setModal(true);
    // Filtering its own events is what brings the ChildAdded of each direct child to watch().
    installEventFilter(this);

    okButton_ = new QPushButton(QStringLiteral("&OK"), this);
    cancelButton_ = new QPushButton(QStringLiteral("&Cancel"), this);
    helpButton_ = new QPushButton(QStringLiteral("&Help"), this);
    // With autoDefault off, no button becomes a default that QDialog would press on Enter itself,
    // so eventFilter alone decides.
    for (QPushButton* b : {okButton_, cancelButton_, helpButton_})
        b->setAutoDefault(false);
    connect(okButton_, &QPushButton::clicked, this, [this] {
        if (applyOk())
            accept();
    });
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        cancelled();
        reject();
    });
    connect(helpButton_, &QPushButton::clicked, this, [this] {
        if (showHelp_)
            showHelp_(this);
    });
}

bool OptionsDialog::chooseFont(FontSpec& font)
{
    const std::optional<FontSpec> chosen = platform_.fontDialog(this, font);
    if (!chosen)
        return false;
    font = *chosen;
    return true;
}

QPushButton* OptionsDialog::addFontButton(const QString& caption, FontSpec& font, std::function<void()> chosen)
{
    auto* button = new QPushButton(caption, this);
    button->setAutoDefault(false);
    // `font` is captured by reference and written when a font is chosen.
    connect(button, &QPushButton::clicked, this, [this, &font, chosen = std::move(chosen)] {
        if (chooseFont(font) && chosen)
            chosen();
    });
    return button;
}

void OptionsDialog::centreOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // For example, an available area of 1920 by 1040 at (0, 0) and a 400 by 300 dialog give
        // move(760, 370).
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void OptionsDialog::watch(QObject* object)
{
    // A message box or help page opened above the dialog is a window of its
    // own, even as the dialog's child: its keys are its own.
    if (!object->isWidgetType() || static_cast<QWidget*>(object)->isWindow())
        return;
    // The filter on the widget itself brings its later ChildAdded events here too, so
    // grandchildren get watched; the loop covers children it already has.
    object->installEventFilter(this);
    for (QObject* child : object->children())
        watch(child);
}

bool OptionsDialog::isOwnKey(QObject* watched) const
{
    // window() walks up to the top-level widget, so a control inside a message box above the
    // dialog has that box as its window.
    return watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this;
}

bool OptionsDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded)
        watch(static_cast<QChildEvent*>(event)->child());
    if (event->type() == QEvent::KeyPress && isOwnKey(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isEnterKey(*key)) {
            // On a button, Enter presses that button (unless the dialog
            // takes it as OK everywhere); anywhere else it is OK.
            if (auto* button = qobject_cast<QPushButton*>(watched); button && !enterOkEverywhere_)
                button->click();
            else
                okButton_->click();
            // Returning true consumes the key, so the control never sees it.
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            cancelButton_->click();
            return true;
        }
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            helpButton_->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace vantrel
