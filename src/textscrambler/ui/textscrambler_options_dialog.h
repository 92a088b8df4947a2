#pragma once

#include "core/font_spec.h"
#include "core/ui/options_dialog.h"
#include "textscrambler/textscrambler_document.h"

class QRadioButton;

namespace vantrel {

// The Text Scrambler's options dialog "Options": the scramble style, the
// letter case of what is shown, printed and copied, and the puzzle font.
//
// The dialog is made once and shown again each time; prepare() selects the
// style and case of the document and takes its puzzle font, which the Font
// button then changes in the dialog's own copy. OK hands the controls'
// values to the document, which notes whether the layout (the style) or only
// the appearance (case, font) changed; Cancel changes nothing. There is
// nothing to validate.
class TextScramblerOptionsDialog : public OptionsDialog {
    Q_OBJECT
public:
    TextScramblerOptionsDialog(QWidget* parent, Platform& platform, HelpCallback showHelp,
                               TextScramblerDocument& document);

    void prepare();
    TextScramblerOptionChoices choices() const;

    // Option4, Option5, Option6: letters, words, sentences.
    QRadioButton* styleOption(ScrambleStyle style) const;
    QRadioButton* caseOption(CaseMode mode) const;
    QPushButton* fontButton() const { return fontButton_; }
    const FontSpec& chosenFont() const { return font_; }

protected:
    bool applyOk() override;

private:
    TextScramblerDocument& document_;
    QRadioButton* option4_ = nullptr;
    QRadioButton* option5_ = nullptr;
    QRadioButton* option6_ = nullptr;
    QRadioButton* upperOption_ = nullptr;
    QRadioButton* lowerOption_ = nullptr;
    QRadioButton* typedOption_ = nullptr;
    QPushButton* fontButton_ = nullptr;
    FontSpec font_;
};

}  // namespace vantrel
