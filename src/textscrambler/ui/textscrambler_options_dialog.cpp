/*
 * Lays out the Text Scrambler options dialog in twips and maps between its radio buttons and the
 * document's choices. prepare() checks the document's starting style and case and takes a copy of
 * its puzzle font. choices() reads the buttons and that copy back. applyOk() hands them to the
 * document and always accepts.
 */
#include "textscrambler/ui/textscrambler_options_dialog.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "core/ui/twips.h"

namespace vantrel {

namespace {

// The shared size of the four buttons in the bottom row, and the height of every radio button.
constexpr double kButtonWidth = 1095;
constexpr double kButtonHeight = 375;
constexpr double kOptionHeight = 285;

}  // namespace

TextScramblerOptionsDialog::TextScramblerOptionsDialog(QWidget* parent, Platform& platform, HelpCallback showHelp,
                                                       TextScramblerDocument& document)
    : OptionsDialog(parent, platform, std::move(showHelp)), document_(document)
{
    setObjectName(QStringLiteral("TextScramblerOptionsDialog"));
    setFixedSize(twipsSize(6120, 2520));

    // The three style buttons share this group box as their parent, so checking one unchecks the
    // other two.
    auto* styleFrame = new QGroupBox(QStringLiteral("&Style?"), this);
    styleFrame->setGeometry(twipsRect(120, 60, 3960, 1500));
    option4_ = new QRadioButton(QStringLiteral("Scramble letters within each word"), styleFrame);
    option5_ = new QRadioButton(QStringLiteral("Scramble order of words"), styleFrame);
    option6_ = new QRadioButton(QStringLiteral("Scramble sentences"), styleFrame);
    option4_->setObjectName(QStringLiteral("Option4"));
    option5_->setObjectName(QStringLiteral("Option5"));
    option6_->setObjectName(QStringLiteral("Option6"));
    option4_->setGeometry(twipsRect(150, 330, 3720, kOptionHeight));
    option5_->setGeometry(twipsRect(150, 690, 3720, kOptionHeight));
    option6_->setGeometry(twipsRect(150, 1050, 3720, kOptionHeight));

    auto* caseFrame = new QGroupBox(QStringLiteral("C&ase?"), this);
    caseFrame->setGeometry(twipsRect(4200, 60, 1800, 1500));
    upperOption_ = new QRadioButton(QStringLiteral("Upper case"), caseFrame);
    lowerOption_ = new QRadioButton(QStringLiteral("Lower case"), caseFrame);
    typedOption_ = new QRadioButton(QStringLiteral("As typed"), caseFrame);
    upperOption_->setGeometry(twipsRect(150, 330, 1560, kOptionHeight));
    lowerOption_->setGeometry(twipsRect(150, 690, 1560, kOptionHeight));
    typedOption_->setGeometry(twipsRect(150, 1050, 1560, kOptionHeight));

    // The Font button works on font_, the dialog's own copy, so the document's font is untouched
    // until OK.
    fontButton_ = addFontButton(QStringLiteral("&Font"), font_);
    // The four buttons sit in one row, each starting 1515 twips after the last: 1095 wide plus a
    // 420 gap, at 240, 1755, 3270 and 4785.
    const double y = 1860;
    fontButton_->setGeometry(twipsRect(240, y, kButtonWidth, kButtonHeight));
    helpButton()->setGeometry(twipsRect(1755, y, kButtonWidth, kButtonHeight));
    okButton()->setGeometry(twipsRect(3270, y, kButtonWidth, kButtonHeight));
    cancelButton()->setGeometry(twipsRect(4785, y, kButtonWidth, kButtonHeight));
    centreOnScreen();
}

// ScrambleWords, and any value outside the enum, falls through to Option5, so a button is always
// returned.
QRadioButton* TextScramblerOptionsDialog::styleOption(ScrambleStyle style) const
{
    switch (style) {
    case ScrambleStyle::ScrambleLetters:
        return option4_;
    case ScrambleStyle::ScrambleSentences:
        return option6_;
    case ScrambleStyle::ScrambleWords:
        break;
    }
    return option5_;
}

// AsTyped, and any other value, gives the As typed button, so the caller never gets null.
QRadioButton* TextScramblerOptionsDialog::caseOption(CaseMode mode) const
{
    switch (mode) {
    case CaseMode::UpperCase:
        return upperOption_;
    case CaseMode::LowerCase:
        return lowerOption_;
    case CaseMode::AsTyped:
        break;
    }
    return typedOption_;
}

void TextScramblerOptionsDialog::prepare()
{
    const TextScramblerOptionChoices start = document_.optionsDialogStart();
    // Checking one button of each group clears the rest, so marks left from an earlier showing
    // need no reset.
    styleOption(start.scrambleStyle)->setChecked(true);
    caseOption(start.caseMode)->setChecked(true);
    // The font copy is reset on every showing, so a font picked before a Cancel is not carried
    // into the next showing.
    font_ = document_.settings().puzzleFont;
    okButton()->setFocus();
}

TextScramblerOptionChoices TextScramblerOptionsDialog::choices() const
{
    TextScramblerOptionChoices c;
    // If neither Upper nor Lower is checked, the case reads as AsTyped. Likewise, when neither
    // letters nor sentences is checked, the style reads as ScrambleWords, matching the fall-backs
    // above.
    c.caseMode = upperOption_->isChecked()   ? CaseMode::UpperCase
                 : lowerOption_->isChecked() ? CaseMode::LowerCase
                                             : CaseMode::AsTyped;
    c.scrambleStyle = option4_->isChecked()   ? ScrambleStyle::ScrambleLetters
                      : option6_->isChecked() ? ScrambleStyle::ScrambleSentences
                                              : ScrambleStyle::ScrambleWords;
    // The font fields always come from the dialog's copy, whether or not the Font button was used.
    c.fontName = font_.name;
    c.fontSize = font_.size;
    c.bold = font_.bold;
    c.italic = font_.italic;
    return c;
}

bool TextScramblerOptionsDialog::applyOk()
{
    // There is nothing to validate, so OK always succeeds. The document decides what the new
    // choices mean for an existing puzzle.
    document_.applyOptionChoices(choices());
    return true;
}

}  // namespace vantrel
