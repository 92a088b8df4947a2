#pragma once

#include <QDialog>
#include <cstdint>

#include "core/class_set.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace vantrel {

// File > Print Class Set...: how many versions (kMinVersions to kMaxVersions),
// which sheets (worksheets, answer sheets or both), for the grid and word
// tools whether the answer sheets go four to a page, and the set number that
// makes the same set again, with New Number for another one.
//
// The caller sets it up with prepare() and runs it (Platform::runDialog, so
// that tests can fill and click it); after OK, choice() reads it back.
class ClassSetDialog : public QDialog {
    Q_OBJECT
public:
    struct Choice {
        int count = kDefaultVersions;
        ClassSetSheets sheets = ClassSetSheets::Both;
        bool compactKey = false;
        std::uint64_t setNumber = kFirstSetNumber;
    };

    // `random` gives New Number its numbers; it outlives the dialog.
    ClassSetDialog(Random& random, QWidget* parent);
    // Shows `start`; the compact key box only when `compactKeyOffered`.
    void prepare(const Choice& start, bool compactKeyOffered);
    Choice choice() const;

    QSpinBox* countBox() const { return count_; }
    QRadioButton* sheetsButton(ClassSetSheets sheets) const;
    QCheckBox* compactKeyBox() const { return compactKey_; }
    QLabel* setNumberLabel() const { return setNumberText_; }
    QPushButton* newNumberButton() const { return newNumber_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void showSetNumber();
    void updateCompactKey();

    Random& random_;
    bool compactOffered_ = false;
    std::uint64_t setNumber_ = kFirstSetNumber;
    QSpinBox* count_ = nullptr;
    QRadioButton* worksheets_ = nullptr;
    QRadioButton* answers_ = nullptr;
    QRadioButton* both_ = nullptr;
    QCheckBox* compactKey_ = nullptr;
    QLabel* setNumberText_ = nullptr;
    QPushButton* newNumber_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace vantrel
