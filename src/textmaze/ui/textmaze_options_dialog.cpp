/*
 * Builds the Text Maze options dialog from widgets placed in twips, fills it from the document and
 * gives the values back to the document on OK. The constructor only lays out controls. prepare()
 * loads them before each showing, input() reads them, and applyOk() leaves acceptance to the
 * document. The layout buttons keep the boxed-letters check box in line through layoutChosen(),
 * and an event filter on the three text boxes handles Enter and selection on focus.
 */
#include "textmaze/ui/textmaze_options_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "core/ui/platform.h"
#include "core/ui/qt_text.h"
#include "core/ui/twips.h"
#include "textmaze/textmaze_document.h"

namespace vantrel {

namespace {

// The label has a fixed height of 285 twips; a buddy makes the label's mnemonic move the focus to
// that control.
QLabel* addLabel(const QString& text, QWidget* parent, double x, double y, double w, QWidget* buddy = nullptr)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(twipsRect(x, y, w, 285));
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

// Every box is 615 by 315 twips; maxLength caps typing at two characters for a side and one for
// the fill.
QLineEdit* addBox(const QString& name, int maxLength, QWidget* parent, double x, double y)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setGeometry(twipsRect(x, y, 615, 315));
    return box;
}

}  // namespace

TextMazeOptionsDialog::TextMazeOptionsDialog(QWidget* parent, Platform& platform, HelpCallback showHelp,
                                             TextMazeDocument& document)
    : OptionsDialog(parent, platform, std::move(showHelp)), document_(document)
{
    setObjectName(QStringLiteral("TextMazeOptionsDialog"));
    setFixedSize(twipsSize(5760, 3600));

    auto* size = new QGroupBox(QStringLiteral("&Size of Square?"), this);
    size->setGeometry(twipsRect(120, 60, 2760, 1560));
    addLabel(QStringLiteral("(Maximum 20 X 20)"), size, 180, 300, 2400);
    // Each box is made before its label so that the label can take it as its buddy.
    acrossBox_ = addBox(QStringLiteral("Text1"), 2, size, 1800, 660);
    addLabel(QStringLiteral("Spaces across:"), size, 180, 675, 1560, acrossBox_);
    downBox_ = addBox(QStringLiteral("Text2"), 2, size, 1800, 1080);
    addLabel(QStringLiteral("Spaces Down:"), size, 180, 1095, 1560, downBox_);

    auto* fill = new QGroupBox(QStringLiteral("Fill &unused spaces?"), this);
    fill->setGeometry(twipsRect(120, 1740, 2760, 1080));
    fillBox_ = addBox(QStringLiteral("Text3"), 1, fill, 1800, 300);
    addLabel(QStringLiteral("Fill with:"), fill, 180, 315, 1560, fillBox_);
    addLabel(QStringLiteral("(Blank = no fill)"), fill, 180, 690, 2400);

    auto* caseFrame = new QGroupBox(QStringLiteral("C&ase?"), this);
    caseFrame->setGeometry(twipsRect(3000, 60, 2640, 1260));
    upperCase_ = new QRadioButton(QStringLiteral("Upper case"), caseFrame);
    lowerCase_ = new QRadioButton(QStringLiteral("Lower case"), caseFrame);
    asTyped_ = new QRadioButton(QStringLiteral("As typed"), caseFrame);
    upperCase_->setGeometry(twipsRect(180, 300, 2300, 285));
    lowerCase_->setGeometry(twipsRect(180, 600, 2300, 285));
    asTyped_->setGeometry(twipsRect(180, 900, 2300, 285));

    auto* spread = new QGroupBox(QStringLiteral("S&pread?"), this);
    spread->setGeometry(twipsRect(3000, 1440, 2640, 1380));
    compact_ = new QRadioButton(QStringLiteral("Compact"), spread);
    spaced_ = new QRadioButton(QStringLiteral("Spaced"), spread);
    boxedLetters_ = new QCheckBox(QStringLiteral("Boxed-in letters?"), spread);
    boxedLetters_->setObjectName(QStringLiteral("Check1"));
    compact_->setGeometry(twipsRect(180, 300, 2300, 285));
    spaced_->setGeometry(twipsRect(180, 600, 2300, 285));
    boxedLetters_->setGeometry(twipsRect(180, 960, 2400, 285));
    // Both buttons are connected because the button that is left also fires toggled; either way
    // the check box follows the current choice.
    connect(compact_, &QRadioButton::toggled, this, [this] { layoutChosen(); });
    connect(spaced_, &QRadioButton::toggled, this, [this] { layoutChosen(); });

    fontButton_ = addFontButton(QStringLiteral("&Font"), font_);
    const double y = 3000;
    fontButton_->setGeometry(twipsRect(120, y, 1260, 375));
    helpButton()->setGeometry(twipsRect(1560, y, 1260, 375));
    okButton()->setGeometry(twipsRect(3000, y, 1260, 375));
    cancelButton()->setGeometry(twipsRect(4380, y, 1260, 375));

    // The filter lets eventFilter see key and focus events on these boxes first.
    for (QLineEdit* box : {acrossBox_, downBox_, fillBox_})
        box->installEventFilter(this);
    centreOnScreen();
}

void TextMazeOptionsDialog::prepare()
{
    const MazeOptionsInput values = document_.optionsInput();
    acrossBox_->setText(toQString(values.acrossText));
    downBox_->setText(toQString(values.downText));
    fillBox_->setText(toQString(values.fillText));
    switch (values.caseMode) {
    case CaseMode::UpperCase:
        upperCase_->setChecked(true);
        break;
    case CaseMode::LowerCase:
        lowerCase_->setChecked(true);
        break;
    default:
        asTyped_->setChecked(true);
        break;
    }
    (values.spaced ? spaced_ : compact_)->setChecked(true);
    boxedLetters_->setChecked(values.boxed);
    layoutChosen();
    // Reloaded on each showing, so a font picked in a cancelled showing does not carry over.
    font_ = values.puzzleFont;
    okButton()->setFocus();
}

void TextMazeOptionsDialog::layoutChosen()
{
    // Boxed letters go with the Spaced layout only.
    if (compact_->isChecked())
        boxedLetters_->setChecked(false);
    boxedLetters_->setEnabled(spaced_->isChecked());
}

MazeOptionsInput TextMazeOptionsDialog::input() const
{
    MazeOptionsInput in;
    in.acrossText = fromQString(acrossBox_->text());
    in.downText = fromQString(downBox_->text());
    in.fillText = fromQString(fillBox_->text());
    // The buttons are read in order; if none is checked, the result is As typed.
    in.caseMode = upperCase_->isChecked()   ? CaseMode::UpperCase
                  : lowerCase_->isChecked() ? CaseMode::LowerCase
                                            : CaseMode::AsTyped;
    in.spaced = spaced_->isChecked();
    in.boxed = boxedLetters_->isChecked();
    in.puzzleFont = font_;
    return in;
}

bool TextMazeOptionsDialog::applyOk()
{
    // On a refusal, an outcome with no message gives a beep and puts the focus on the box it
    // names, with any field but Down going to the across box; otherwise the message is shown.
    // Either way the dialog stays open.
    const MazeOptionsOutcome outcome = document_.applyOptions(input());
    if (outcome.accepted)
        return true;
    if (outcome.message.empty()) {
        platform().beep();
        (outcome.focus == OptionsField::Down ? downBox_ : acrossBox_)->setFocus(Qt::OtherFocusReason);
    } else {
        platform().message(this, toQString(outcome.message), MessageButtons::Ok, MessageIcon::Exclamation);
    }
    return false;
}

bool TextMazeOptionsDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes Enter here, so it never reaches the base dialog.
    if (watched == acrossBox_ && event->type() == QEvent::KeyPress && isEnterKey(*static_cast<QKeyEvent*>(event))) {
        downBox_->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        // The timer is given the box as its context, so the call is dropped if the box is
        // destroyed first.
        if (auto* box = qobject_cast<QLineEdit*>(watched); box == acrossBox_ || box == downBox_ || box == fillBox_) {
            // After the click that brought the focus has placed the cursor.
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        }
    }
    // Every event except Enter in the across box still goes on to OptionsDialog's filter.
    return OptionsDialog::eventFilter(watched, event);
}

}  // namespace vantrel
