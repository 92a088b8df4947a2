#pragma once

#include <QDialog>
#include <QLabel>
#include <array>

#include "wordsearch/wordsearch_options.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace vantrel {

class WordsearchWindow;

// A picture of an arrow; a click on it toggles its direction box.
class ArrowPicture : public QLabel {
    Q_OBJECT
public:
    ArrowPicture(int direction, QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The Wordsearch options dialog "Options". It is made once and shown again
// each time; prepare() fills every control from the document, and OK hands
// the controls' values to the engine, which sets the three change flags.
// With no direction checked OK shows "No direction choices made!" and the
// dialog stays open. Enter anywhere in it is OK.
class WordsqOptions : public QDialog {
    Q_OBJECT
public:
    explicit WordsqOptions(WordsearchWindow& window);

    void prepare();
    const WordsearchChangeFlags& flags() const { return flags_; }
    WordsearchOptionsChoice choice() const;

    QCheckBox* directionBox(int k) const { return directions_[k]; }
    ArrowPicture* arrow(int k) const { return arrows_[k]; }
    QRadioButton* upperCase() const { return option1_; }
    QRadioButton* lowerCase() const { return option2_; }
    QCheckBox* distracters() const { return check1_; }
    QRadioButton* wordsOnly() const { return option3_; }
    QRadioButton* allLetters() const { return option4_; }
    QComboBox* sizeList() const { return getSize_; }
    QPushButton* fontButton() const { return comFont_; }
    QPushButton* okButton() const { return command1_; }
    QPushButton* cancelButton() const { return command2_; }
    QPushButton* helpButton() const { return commandHelp_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ok();

    WordsearchWindow& window_;
    WordsearchChangeFlags flags_;
    std::array<QCheckBox*, 8> directions_{};
    std::array<ArrowPicture*, 8> arrows_{};
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QRadioButton* option3_ = nullptr;
    QRadioButton* option4_ = nullptr;
    QComboBox* getSize_ = nullptr;
    QPushButton* comFont_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* commandHelp_ = nullptr;
    // The font the dialog will hand over; the font dialog changes it.
    std::string fontName_;
    double fontSize_ = 12;
    bool fontBold_ = false;
    bool fontItalic_ = false;
};

}  // namespace vantrel
