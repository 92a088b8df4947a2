#pragma once

#include "core/font_spec.h"
#include "core/ui/options_dialog.h"

class QLabel;

namespace vantrel {

class CrosswordDocument;

// The Crossword options dialog "Options": the font "for clues and answer
// sheet" and nothing else. It is made once with its window; prepare() keeps
// the font for Undo and primes the font values with puzzleFont.
//
// "Set &Font" opens the font dialog and closes this one at once: a chosen
// font runs OK, a cancelled font dialog runs Cancel. OK hands the primed (or
// chosen) values to the document, which takes those that differ from
// puzzleFont; changed() then says whether anything was taken, so that the
// window draws the crossword again when it is on show.
class CrosswordOptionsDialog : public OptionsDialog {
    Q_OBJECT
public:
    CrosswordOptionsDialog(QWidget* parent, Platform& platform, HelpCallback showHelp, CrosswordDocument& document);

    void prepare();
    bool changed() const { return changed_; }

    QPushButton* fontButton() const { return fontButton_; }
    QLabel* fontLabel() const { return fontLabel_; }

protected:
    bool applyOk() override;

private:
    CrosswordDocument& document_;
    FontSpec fontValues_;
    bool changed_ = false;
    QPushButton* fontButton_ = nullptr;
    QLabel* fontLabel_ = nullptr;
};

}  // namespace vantrel
