/*
 * Builds the Code Breaker's options dialog at fixed twips positions and keeps its controls a
 * mirror of form_. Each click or edit goes to the form first, then showForm writes every control
 * back from it, with showing_ set so the text box's own change signal doesn't loop back. prepare()
 * must run before each showing: it clears the last change and reloads the form and font from the
 * document. OK turns the form into change_ through applyCodeOptions, Cancel clears it, and
 * eventFilter limits which keys reach the number box and what Enter does.
 */
#include "codebreaker/ui/codebreaker_options_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "codebreaker/codebreaker_document.h"
#include "core/ui/platform.h"
#include "core/ui/twips.h"

namespace vantrel {

namespace {

// Every radio button is 270 twips high; only its position and width vary.
QRadioButton* optionAt(const QString& caption, QWidget* parent, double x, double y, double w)
{
    auto* option = new QRadioButton(caption, parent);
    option->setGeometry(twipsRect(x, y, w, 270));
    return option;
}

}  // namespace

CodeBreakerOptionsDialog::CodeBreakerOptionsDialog(QWidget* parent, Platform& platform, HelpCallback showHelp,
                                                   CodeBreakerDocument& document)
    : OptionsDialog(parent, platform, std::move(showHelp)), document_(document)
{
    setObjectName(QStringLiteral("CodeBreakerOptionsDialog"));
    setFixedSize(twipsSize(5535, 3660));

    auto* how = new QGroupBox(QStringLiteral("Co&de how?"), this);
    how->setGeometry(twipsRect(120, 60, 2640, 2940));
    moveLetters_ = optionAt(QStringLiteral("Move letters"), how, 180, 300, 2300);
    moveLetterText_ = new QLineEdit(how);
    moveLetterText_->setObjectName(QStringLiteral("MoveLetterText"));
    // Two characters at most, and eventFilter lets only digits and Backspace through from the
    // keyboard.
    moveLetterText_->setMaxLength(2);
    moveLetterText_->setAlignment(Qt::AlignCenter);
    moveLetterText_->setContextMenuPolicy(Qt::NoContextMenu);
    moveLetterText_->setGeometry(twipsRect(420, 640, 420, 315));
    auto* places = new QLabel(QStringLiteral("place(s) forward"), how);
    places->setGeometry(twipsRect(930, 670, 1600, 255));
    randomMix_ = optionAt(QStringLiteral("Random Mix"), how, 180, 1140, 2300);
    example_ = new QLabel(QStringLiteral("example"), how);
    example_->setObjectName(QStringLiteral("Example"));
    example_->setAlignment(Qt::AlignCenter);
    example_->setFrameShape(QFrame::Box);
    example_->setAutoFillBackground(true);
    // Auto-fill with a white window colour makes the example a white box with black letters,
    // whatever the dialog's palette.
    QPalette white = example_->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    example_->setPalette(white);
    QFont bold = example_->font();
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    example_->setFont(bold);
    example_->setGeometry(twipsRect(420, 1740, 1800, 420));
    auto* exampleCaption = new QLabel(QStringLiteral("(example)"), how);
    exampleCaption->setAlignment(Qt::AlignCenter);
    exampleCaption->setGeometry(twipsRect(420, 2220, 1800, 255));

    auto* what = new QGroupBox(QStringLiteral("Code &what?"), this);
    what->setGeometry(twipsRect(2880, 60, 2535, 1740));
    vowelsOnly_ = optionAt(QStringLiteral("Mix vowels only"), what, 180, 300, 2250);
    consonantsOnly_ = optionAt(QStringLiteral("Mix consonants only"), what, 180, 630, 2250);
    allLetters_ = optionAt(QStringLiteral("Mix all letters"), what, 180, 960, 2250);
    yIsVowel_ = new QCheckBox(QStringLiteral("y is a vowel"), what);
    yIsVowel_->setGeometry(twipsRect(180, 1340, 2250, 270));

    auto* letterCase = new QGroupBox(QStringLiteral("C&ase?"), this);
    letterCase->setGeometry(twipsRect(2880, 1860, 2535, 1140));
    upperCase_ = optionAt(QStringLiteral("Upper case"), letterCase, 180, 270, 2250);
    lowerCase_ = optionAt(QStringLiteral("Lower case"), letterCase, 180, 540, 2250);
    asTyped_ = optionAt(QStringLiteral("As typed"), letterCase, 180, 810, 2250);

    // The button opens the form's font choice from font_, which prepare() loads from the app's
    // puzzle font; the size is cast to double for the call.
    fontButton_ = addFontButton(QStringLiteral("&Font"), font_, [this] {
        form_.chooseFont({font_.name, static_cast<double>(font_.size), font_.bold, font_.italic});
    });
    const double y = 3150;
    fontButton_->setGeometry(twipsRect(120, y, 1215, 375));
    helpButton()->setGeometry(twipsRect(1500, y, 1215, 375));
    okButton()->setGeometry(twipsRect(2880, y, 1215, 375));
    cancelButton()->setGeometry(twipsRect(4200, y, 1215, 375));

    // After each choice, showForm redraws every control from the form, so whatever the form ties
    // to that choice, such as the number box's enabled state or the example, shows at once.
    connect(moveLetters_, &QRadioButton::clicked, this, [this] {
        form_.chooseMoveLetters();
        showForm();
    });
    connect(randomMix_, &QRadioButton::clicked, this, [this] {
        form_.chooseRandomMix();
        showForm();
    });
    // Each lambda captures its value by copy, so each connection keeps its own option's value.
    const std::pair<QRadioButton*, CodeWhat> whats[] = {{vowelsOnly_, CodeWhat::VowelsOnly},
                                                        {consonantsOnly_, CodeWhat::ConsonantsOnly},
                                                        {allLetters_, CodeWhat::AllLetters}};
    for (const auto& [option, value] : whats) {
        connect(option, &QRadioButton::clicked, this, [this, value] {
            form_.chooseCodeWhat(value);
            showForm();
        });
    }
    // The check box and the case options only update the form; no controls are redrawn here.
    connect(yIsVowel_, &QCheckBox::clicked, this, [this](bool checked) { form_.setYIsVowel(checked); });
    const std::pair<QRadioButton*, CaseMode> cases[] = {
        {upperCase_, CaseMode::UpperCase}, {lowerCase_, CaseMode::LowerCase}, {asTyped_, CaseMode::AsTyped}};
    for (const auto& [option, value] : cases)
        connect(option, &QRadioButton::clicked, this, [this, value] { form_.chooseCase(value); });
    // textChanged fires for showForm's setText as well as for typing; moveTextEdited ignores the
    // former through showing_.
    connect(moveLetterText_, &QLineEdit::textChanged, this, &CodeBreakerOptionsDialog::moveTextEdited);

    centreOnScreen();
}

// AllLetters, and any value outside the three named ones, falls through to the all-letters option.
QRadioButton* CodeBreakerOptionsDialog::codeWhatOption(CodeWhat what) const
{
    switch (what) {
    case CodeWhat::VowelsOnly:
        return vowelsOnly_;
    case CodeWhat::ConsonantsOnly:
        return consonantsOnly_;
    case CodeWhat::AllLetters:
        break;
    }
    return allLetters_;
}

QRadioButton* CodeBreakerOptionsDialog::caseOption(CaseMode mode) const
{
    switch (mode) {
    case CaseMode::UpperCase:
        return upperCase_;
    case CaseMode::LowerCase:
        return lowerCase_;
    case CaseMode::AsTyped:
        break;
    }
    return asTyped_;
}

// Clearing change_ first means a close without OK reports nothing rather than an earlier OK's
// change. Because the form is reloaded from the document each time, anything left from a cancelled
// showing is dropped.
void CodeBreakerOptionsDialog::prepare()
{
    change_.reset();
    form_ = document_.beginOptions();
    font_ = document_.app().puzzleFont;
    showForm();
    okButton()->setFocus();
}

void CodeBreakerOptionsDialog::showForm()
{
    // Set for the whole redraw, so the setText below is not taken for a user edit.
    showing_ = true;
    (form_.moveLetters() ? moveLetters_ : randomMix_)->setChecked(true);
    const QString moveText = QString::fromStdString(form_.moveText());
    // setText moves the cursor to the end, so the box is only rewritten when its text differs from
    // the form's, which leaves the cursor alone while the user types.
    if (moveLetterText_->text() != moveText)
        moveLetterText_->setText(moveText);
    moveLetterText_->setEnabled(form_.numberBoxEnabled());
    codeWhatOption(form_.codeWhat())->setChecked(true);
    for (QRadioButton* option : {vowelsOnly_, consonantsOnly_, allLetters_})
        option->setEnabled(form_.codeWhatEnabled());
    yIsVowel_->setChecked(form_.yIsVowel());
    caseOption(form_.caseChoice())->setChecked(true);
    example_->setText(QString::fromStdString(form_.example()));
    showing_ = false;
}

void CodeBreakerOptionsDialog::moveTextEdited(const QString& text)
{
    if (showing_)
        return;
    // The form decides whether the typed text is allowed. On refusal there is a beep, and showForm
    // then writes back whatever text the form holds and refreshes the example.
    if (!form_.setMoveText(text.toStdString()))
        platform().beep();
    showForm();
}

// The dialog always closes on OK; change_ holds what applyCodeOptions returns for the form, the
// document's settings and the app.
bool CodeBreakerOptionsDialog::applyOk()
{
    change_ = applyCodeOptions(form_, document_.settings(), document_.app());
    return true;
}

void CodeBreakerOptionsDialog::cancelled()
{
    change_.reset();
}

// Only key presses on the dialog's own widgets are handled here. Returning false passes a key on
// to its widget and true swallows it; everything else goes to OptionsDialog.
bool CodeBreakerOptionsDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && isOwnKey(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys that type nothing (cursor keys, Delete, Tab) move about the box as usual.
        const bool types = !key->text().isEmpty() && key->key() != Qt::Key_Escape && key->key() != Qt::Key_Tab &&
                           key->key() != Qt::Key_Backtab && key->key() != Qt::Key_Delete;
        // In the number box this test runs first, so a key that types is accepted only as a digit
        // or Backspace and never reaches the Enter handling below.
        if (watched == moveLetterText_ && types) {
            const QChar c = key->text().front();
            // Key text longer than one character is refused, even when it starts with a digit.
            if (key->key() == Qt::Key_Backspace || (key->text().size() == 1 && c >= u'0' && c <= u'9'))
                return false;
            platform().beep();
            return true;
        }
        // Enter clicks OK from the code-what options and the check box, clicks a push button that
        // has focus, and is swallowed anywhere else.
        if (isEnterKey(*key)) {
            if (watched == vowelsOnly_ || watched == consonantsOnly_ || watched == allLetters_ || watched == yIsVowel_)
                okButton()->click();
            else if (auto* button = qobject_cast<QPushButton*>(watched))
                button->click();
            return true;
        }
    }
    return OptionsDialog::eventFilter(watched, event);
}

}  // namespace vantrel
