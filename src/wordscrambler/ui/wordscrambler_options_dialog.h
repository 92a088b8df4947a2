#pragma once

#include "core/font_spec.h"
#include "core/ui/options_dialog.h"
#include "wordscrambler/wordscrambler_document.h"

class QGroupBox;
class QRadioButton;

namespace vantrel {

// The Word Scrambler's options dialog "Options": the case of the scrambled
// words ("&Set Case:") and their font. It is made once and shown again;
// prepare() takes the document's undo snapshot and fills the controls from
// it, OK hands the case choice and the font to the document. The font the
// "&Font" button changes is held here until OK, so Cancel drops it.
class WordScramblerOptionsDialog : public OptionsDialog {
    Q_OBJECT
public:
    WordScramblerOptionsDialog(QWidget* parent, Platform& platform, HelpCallback showHelp,
                               WordScramblerDocument& document);

    void prepare();

    QGroupBox* caseFrame() const { return caseFrame_; }
    QRadioButton* upperCase() const { return upperCase_; }
    QRadioButton* lowerCase() const { return lowerCase_; }
    QRadioButton* asTyped() const { return asTyped_; }
    QPushButton* fontButton() const { return fontButton_; }
    const FontSpec& chosenFont() const { return font_; }

protected:
    bool applyOk() override;

private:
    WordScramblerDocument& document_;
    QGroupBox* caseFrame_ = nullptr;
    QRadioButton* upperCase_ = nullptr;
    QRadioButton* lowerCase_ = nullptr;
    QRadioButton* asTyped_ = nullptr;
    QPushButton* fontButton_ = nullptr;
    FontSpec font_;
};

}  // namespace vantrel
