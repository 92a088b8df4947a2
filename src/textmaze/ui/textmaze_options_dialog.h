#pragma once

#include "core/ui/options_dialog.h"
#include "textmaze/textmaze_options.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vantrel {

class TextMazeDocument;

// The Text Maze options dialog "Options": the size of the square, the fill
// character, the case, Compact or Spaced with boxed letters, and the font.
// It is made once and shown again each time; prepare() fills the controls
// from the document (which clears its change flags), and OK hands them to the
// document, which checks the size ("Box too small!", "Box too big!"), stores
// what changed and sets layoutChanged or appearanceChanged. An empty size box
// refuses OK with a beep and takes the focus. Enter in the across box moves to
// the down box; on a button it presses that button; anywhere else it is OK.
// Entering a box selects its content.
class TextMazeOptionsDialog : public OptionsDialog {
    Q_OBJECT
public:
    TextMazeOptionsDialog(QWidget* parent, Platform& platform, HelpCallback showHelp, TextMazeDocument& document);

    void prepare();
    MazeOptionsInput input() const;

    QLineEdit* acrossBox() const { return acrossBox_; }
    QLineEdit* downBox() const { return downBox_; }
    QLineEdit* fillBox() const { return fillBox_; }
    QRadioButton* upperCase() const { return upperCase_; }
    QRadioButton* lowerCase() const { return lowerCase_; }
    QRadioButton* asTyped() const { return asTyped_; }
    QRadioButton* compact() const { return compact_; }
    QRadioButton* spaced() const { return spaced_; }
    QCheckBox* boxedLetters() const { return boxedLetters_; }
    QPushButton* fontButton() const { return fontButton_; }

protected:
    bool applyOk() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutChosen();

    TextMazeDocument& document_;
    QLineEdit* acrossBox_ = nullptr;
    QLineEdit* downBox_ = nullptr;
    QLineEdit* fillBox_ = nullptr;
    QRadioButton* upperCase_ = nullptr;
    QRadioButton* lowerCase_ = nullptr;
    QRadioButton* asTyped_ = nullptr;
    QRadioButton* compact_ = nullptr;
    QRadioButton* spaced_ = nullptr;
    QCheckBox* boxedLetters_ = nullptr;
    QPushButton* fontButton_ = nullptr;
    // The font the dialog will hand over; the font dialog changes it.
    FontSpec font_;
};

}  // namespace vantrel
