/*
 * Builds the Word Scrambler options dialog: a case group of three radio buttons and a column of
 * four buttons, laid out in twips. prepare() takes the starting case and font from the document's
 * beginOptions() and gives the focus to the checked case. applyOk() reads the case and the
 * dialog's font copy into a ScramblerOptionsChoice, passes it to applyOptions() and always
 * accepts.
 */
#include "wordscrambler/ui/wordscrambler_options_dialog.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "core/ui/twips.h"

namespace vantrel {

namespace {

// The four buttons stack in one column at this left edge, 450 twips apart: Font at 150, OK at 600,
// Cancel at 1050 and Help at 1500.
constexpr double kButtonLeft = 2760;
constexpr double kButtonWidth = 1095;
constexpr double kButtonHeight = 375;

}  // namespace

WordScramblerOptionsDialog::WordScramblerOptionsDialog(QWidget* parent, Platform& platform, HelpCallback showHelp,
                                                       WordScramblerDocument& document)
    : OptionsDialog(parent, platform, std::move(showHelp)), document_(document)
{
    setObjectName(QStringLiteral("WordScramblerOptionsDialog"));
    // Enter anywhere in this dialog is OK, on its buttons too.
    setEnterOkEverywhere();
    setFixedSize(twipsSize(4080, 2100));

    caseFrame_ = new QGroupBox(QStringLiteral("&Set Case:"), this);
    caseFrame_->setGeometry(twipsRect(120, 60, 2400, 1860));
    upperCase_ = new QRadioButton(QStringLiteral("Upper case"), caseFrame_);
    upperCase_->setObjectName(QStringLiteral("Option1"));
    upperCase_->setGeometry(twipsRect(240, 360, 2000, 300));
    lowerCase_ = new QRadioButton(QStringLiteral("Lower case"), caseFrame_);
    lowerCase_->setObjectName(QStringLiteral("Option2"));
    lowerCase_->setGeometry(twipsRect(240, 840, 2000, 300));
    asTyped_ = new QRadioButton(QStringLiteral("As typed"), caseFrame_);
    asTyped_->setObjectName(QStringLiteral("Option3"));
    asTyped_->setGeometry(twipsRect(240, 1320, 2000, 300));

    fontButton_ = addFontButton(QStringLiteral("&Font"), font_);
    fontButton_->setObjectName(QStringLiteral("ComFont"));
    okButton()->setObjectName(QStringLiteral("Command1"));
    cancelButton()->setObjectName(QStringLiteral("Command2"));
    helpButton()->setObjectName(QStringLiteral("CommandHelp"));
    // The order of this array sets the top-to-bottom order of the column.
    QPushButton* order[] = {fontButton_, okButton(), cancelButton(), helpButton()};
    for (int i = 0; i < 4; ++i)
        order[i]->setGeometry(twipsRect(kButtonLeft, 150 + i * 450, kButtonWidth, kButtonHeight));
    centreOnScreen();
}

void WordScramblerOptionsDialog::prepare()
{
    const ScramblerOptionsChoice start = document_.beginOptions();
    font_.name = start.fontName;
    // The starting size is cast to the std::int16_t size that FontSpec keeps.
    font_.size = static_cast<std::int16_t>(start.fontSize);
    font_.bold = start.bold;
    font_.italic = start.italic;
    // Any case other than Upper or Lower selects As typed, so exactly one button is always
    // checked.
    QRadioButton* selected = start.wordCase == WordCase::UpperCase   ? upperCase_
                             : start.wordCase == WordCase::LowerCase ? lowerCase_
                                                                     : asTyped_;
    selected->setChecked(true);
    // The focus goes to the checked case button rather than to OK.
    selected->setFocus();
}

bool WordScramblerOptionsDialog::applyOk()
{
    ScramblerOptionsChoice choice;
    // With neither Upper nor Lower checked, the choice is AsTyped, matching the fall-back in
    // prepare().
    choice.wordCase = upperCase_->isChecked()   ? WordCase::UpperCase
                      : lowerCase_->isChecked() ? WordCase::LowerCase
                                                : WordCase::AsTyped;
    choice.fontName = font_.name;
    choice.fontSize = font_.size;
    choice.bold = font_.bold;
    choice.italic = font_.italic;
    document_.applyOptions(choice);
    return true;
}

}  // namespace vantrel
