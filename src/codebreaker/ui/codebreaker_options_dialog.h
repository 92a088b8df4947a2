#pragma once

#include <QLabel>
#include <optional>

#include "codebreaker/codebreaker_options.h"
#include "core/ui/options_dialog.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace vantrel {

class CodeBreakerDocument;

// The Code Breaker's options dialog "Options": how the text is coded (moving
// every letter a number of places, or a random mix), which letters a random
// mix codes, whether y counts as a vowel, the letter case and the puzzle font.
//
// The controls show a CodeOptionsForm, which holds the rules that tie them
// together (the number box, the example, which options are enabled); every
// user action goes to the form and the controls are shown again from it.
// prepare() fills the form from the document as the dialog opens; OK stores
// the form in the document and keeps the change flags for the window.
//
// Keys: the number box takes digits and Backspace only, any other key beeps.
// Enter acts as OK only in the options of "Code what?" and in the check box;
// on a button it presses that button, elsewhere it does nothing.
class CodeBreakerOptionsDialog : public OptionsDialog {
    Q_OBJECT
public:
    CodeBreakerOptionsDialog(QWidget* parent, Platform& platform, HelpCallback showHelp, CodeBreakerDocument& document);

    void prepare();
    // The change flags after OK; nothing after Cancel.
    const std::optional<CodeOptionsChange>& change() const { return change_; }
    const CodeOptionsForm& form() const { return form_; }

    QRadioButton* moveLettersOption() const { return moveLetters_; }
    QRadioButton* randomMixOption() const { return randomMix_; }
    QLineEdit* moveLetterText() const { return moveLetterText_; }
    QLabel* exampleLabel() const { return example_; }
    QRadioButton* codeWhatOption(CodeWhat what) const;
    QCheckBox* yIsVowelBox() const { return yIsVowel_; }
    QRadioButton* caseOption(CaseMode mode) const;
    QPushButton* fontButton() const { return fontButton_; }

protected:
    bool applyOk() override;
    void cancelled() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showForm();
    void moveTextEdited(const QString& text);

    CodeBreakerDocument& document_;
    CodeOptionsForm form_;
    std::optional<CodeOptionsChange> change_;
    FontSpec font_;
    bool showing_ = false;

    QRadioButton* moveLetters_ = nullptr;
    QLineEdit* moveLetterText_ = nullptr;
    QRadioButton* randomMix_ = nullptr;
    QLabel* example_ = nullptr;
    QRadioButton* vowelsOnly_ = nullptr;
    QRadioButton* consonantsOnly_ = nullptr;
    QRadioButton* allLetters_ = nullptr;
    QCheckBox* yIsVowel_ = nullptr;
    QRadioButton* upperCase_ = nullptr;
    QRadioButton* lowerCase_ = nullptr;
    QRadioButton* asTyped_ = nullptr;
    QPushButton* fontButton_ = nullptr;
};

}  // namespace vantrel
