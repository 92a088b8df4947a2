#pragma once

#include <QLabel>
#include <array>

#include "core/ui/options_dialog.h"
#include "wordsearch/wordsearch_options.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace vantrel {

class WordsearchDocument;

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
class WordsearchOptionsDialog : public OptionsDialog {
    Q_OBJECT
public:
    WordsearchOptionsDialog(QWidget* parent, Platform& platform, HelpCallback showHelp, WordsearchDocument& document);

    void prepare();
    const WordsearchChangeFlags& flags() const { return flags_; }
    WordsearchOptionsChoice choice() const;

    QCheckBox* directionBox(int k) const { return directions_[k]; }
    ArrowPicture* arrow(int k) const { return arrows_[k]; }
    QRadioButton* upperCase() const { return upperCase_; }
    QRadioButton* lowerCase() const { return lowerCase_; }
    QCheckBox* distracters() const { return distracters_; }
    QRadioButton* wordsOnly() const { return wordsOnly_; }
    QRadioButton* allLetters() const { return allLetters_; }
    QComboBox* sizeList() const { return sizeList_; }
    QPushButton* fontButton() const { return fontButton_; }

protected:
    bool applyOk() override;
    void cancelled() override;

private:
    WordsearchDocument& document_;
    WordsearchChangeFlags flags_;
    std::array<QCheckBox*, 8> directions_{};
    std::array<ArrowPicture*, 8> arrows_{};
    QRadioButton* upperCase_ = nullptr;
    QRadioButton* lowerCase_ = nullptr;
    QCheckBox* distracters_ = nullptr;
    QRadioButton* wordsOnly_ = nullptr;
    QRadioButton* allLetters_ = nullptr;
    QComboBox* sizeList_ = nullptr;
    QPushButton* fontButton_ = nullptr;
    // The font the dialog will hand over; the font dialog changes it. The
    // size as it came from the settings is kept (it may be fractional) until
    // a font is chosen.
    FontSpec font_;
    double fontSize_ = 12;
};

}  // namespace vantrel
