#pragma once

#include <QDialog>
#include <functional>

#include "core/font_spec.h"

class QPushButton;

namespace vantrel {

class Platform;

// The base of every tool's options dialog. The dialog is made once with its
// window and shown again each time; the tool's dialog adds its own controls,
// places the OK, Cancel and Help buttons this base makes, and says what OK
// does in applyOk().
//
// Keys: the dialog sees every key of every control first (an event filter is
// put on each child as it is added, but not on a message box or help page
// opened above it, which keep their keys). Enter, on the main keyboard or the
// keypad, presses the button that has the focus and is OK anywhere else (a
// dialog whose Enter is OK even on its buttons says so with
// setEnterOkEverywhere); Escape is Cancel; F1 is Help. The Help button shows the window's help page
// through the callback it was given.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    using HelpCallback = std::function<void(QWidget* over)>;

    OptionsDialog(QWidget* parent, Platform& platform, HelpCallback showHelp);

    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* helpButton() const { return helpButton_; }
    Platform& platform() { return platform_; }

protected:
    // OK was pressed: apply the controls' values; return false to keep the
    // dialog open (after showing why).
    virtual bool applyOk() = 0;
    // Cancel was pressed, before the dialog closes.
    virtual void cancelled() {}

    // Opens the font dialog primed with `font` (face, size, bold, italic) and
    // stores the choice in it; false when the user cancelled.
    bool chooseFont(FontSpec& font);
    // A button that runs chooseFont on `font` (which must outlive the
    // dialog), then `chosen` when a font was chosen.
    QPushButton* addFontButton(const QString& caption, FontSpec& font, std::function<void()> chosen = {});

    // Enter is OK on the buttons too, not only on the other controls.
    void setEnterOkEverywhere() { enterOkEverywhere_ = true; }

    // Centres the dialog on the screen (after the subclass fixed its size).
    void centreOnScreen();

    bool eventFilter(QObject* watched, QEvent* event) override;
    // True when a key sent to `watched` is meant for this dialog, not for a
    // window opened above it.
    bool isOwnKey(QObject* watched) const;

private:
    void watch(QObject* object);

    Platform& platform_;
    HelpCallback showHelp_;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    bool enterOkEverywhere_ = false;
};

// True for Enter on the main keyboard or on the keypad, with no other
// modifier held.
bool isEnterKey(const QKeyEvent& key);

}  // namespace vantrel
