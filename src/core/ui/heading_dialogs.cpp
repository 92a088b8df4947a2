/*
 * Implements the three modal heading dialogs built on HeadingDialogBase: Headings edits both
 * headings, GetPrint edits the worksheet heading with the print choices, and GetTitle edits the
 * answer sheet heading with its print choices. The base builds the Font, OK and Cancel buttons, an
 * optional Preview button and an F1 help shortcut. It calls methods that each dialog defines:
 * store writes the boxes into AppSettings, clearBoxes empties them, applyFont sets the font on
 * them, and headingBox names the box that takes focus back. A caller runs prepare to fill the
 * boxes from AppSettings before showing the dialog. AppSettings changes only on OK or Preview.
 * HeadingFontBox keeps the heading font at its screen size while the dialog is shown and converts
 * it back to the stored size.
 */
#include "core/ui/heading_dialogs.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <vector>

#include "core/page_layout.h"
#include "core/ui/help_window.h"
#include "core/ui/qt_text.h"
#include "core/ui/twips.h"

namespace vantrel {

namespace {

void centreOnScreen(QWidget& w)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        w.move(area.x() + (area.width() - w.width()) / 2, area.y() + (area.height() - w.height()) / 2);
    }
}

// Places a one-line label 255 twips high. With a buddy, the label's & mnemonic moves focus to that
// box.
QLabel* label(QWidget* parent, const QString& text, double x, double y, double w, QWidget* buddy = nullptr)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(twipsRect(x, y, w, 255));
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

}  // namespace

// shown_ holds the font at its screen size for the boxes; stored() converts the size back with
// storedFontSize.
void HeadingFontBox::takeStored(const FontSpec& stored)
{
    shown_ = stored;
    shown_.size = static_cast<std::int16_t>(screenFontSize(stored.size));
}

FontSpec HeadingFontBox::stored() const
{
    FontSpec s = shown_;
    s.size = static_cast<std::int16_t>(storedFontSize(shown_.size));
    return s;
}

// The font dialog starts from the stored size, and its answer is treated as a stored size and
// converted as in takeStored. An empty name keeps the current one. A cancelled dialog returns
// false and leaves shown_ as it was.
bool HeadingFontBox::choose(Platform& platform, QWidget* parent)
{
    const std::optional<FontSpec> chosen = platform.fontDialog(parent, stored());
    if (!chosen)
        return false;
    FontSpec f = *chosen;
    if (f.name.empty())
        f.name = shown_.name;
    f.size = static_cast<std::int16_t>(screenFontSize(f.size));
    shown_ = f;
    return true;
}

// The window hints give a title bar without a close button, so the dialog is left through its
// buttons.
HeadingDialogBase::HeadingDialogBase(AppSettings& settings, Platform& platform, QWidget* parent, const QString& caption,
                                     double widthTwips, double heightTwips)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), settings_(settings),
      platform_(platform)
{
    setWindowTitle(caption);
    setModal(true);
    setFixedSize(twipsSize(widthTwips, heightTwips));
    centreOnScreen(*this);
    fontButton_ = new QPushButton(QStringLiteral("&Font"), this);
    okButton_ = new QPushButton(QStringLiteral("&OK"), this);
    cancelButton_ = new QPushButton(QStringLiteral("&Cancel"), this);
    // No button is auto-default. Each single-line box wires its own returnPressed to OK, and the
    // multi-line box keeps Enter for new lines.
    okButton_->setAutoDefault(false);
    cancelButton_->setAutoDefault(false);
    fontButton_->setAutoDefault(false);
    connect(fontButton_, &QPushButton::clicked, this, [this] {
        if (font_.choose(platform_, this))
            applyFont();
        // Back in the box, Enter is OK again (on the Font button it would
        // open the font dialog once more).
        headingBox()->setFocus(Qt::OtherFocusReason);
    });
    // store must run before clearBoxes, or it would save empty headings.
    connect(okButton_, &QPushButton::clicked, this, [this] {
        store();
        clearBoxes();
        accept();
    });
    // Cancel clears without storing, so the next prepare refills the boxes from the unchanged
    // AppSettings.
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        clearBoxes();
        reject();
    });
    // F1 shows the page on printing and headings above the dialog, which
    // stays open under it with what was typed.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [this] {
        // The help window is a local object run through platform_.runDialog, so it is destroyed
        // when that returns. setParent keeps its own window flags, so it stays a separate window
        // above this dialog.
        HelpWindow help(HelpPage::Printing);
        help.setParent(this, help.windowFlags());
        help.showFirstPage();
        platform_.runDialog(help);
    });
}

// Must be called before placeButtons, which adds previewButton_ to the row only once it is set.
// Preview stores and clears like OK, but ends with kPreviewResult, which the caller can tell apart
// from an accepted result.
void HeadingDialogBase::addPreviewButton()
{
    previewButton_ = new QPushButton(QStringLiteral("Pre&view"), this);
    previewButton_->setAutoDefault(false);
    // After the font button in the tab order, before OK.
    setTabOrder(fontButton_, previewButton_);
    setTabOrder(previewButton_, okButton_);
    connect(previewButton_, &QPushButton::clicked, this, [this] {
        store();
        clearBoxes();
        done(kPreviewResult);
    });
}

// Centres the row at height y in the order Font, Preview, OK, Cancel, with each button 1215 twips
// wide and 240 between. With four buttons, total = 4 × 1215 + 3 × 240 = 5580, and in a dialog
// about 7995 twips wide x starts near (7995 − 5580) / 2 = 1207.5. It reads width(), so the
// dialog's size must already be set.
void HeadingDialogBase::placeButtons(double y)
{
    std::vector<QPushButton*> row{fontButton_};
    if (previewButton_)
        row.push_back(previewButton_);
    row.push_back(okButton_);
    row.push_back(cancelButton_);
    const double w = 1215;
    const double gap = 240;
    const double total = static_cast<double>(row.size()) * w + static_cast<double>(row.size() - 1) * gap;
    double x = (pixelsToTwips(width()) - total) / 2;
    for (QPushButton* button : row) {
        button->setGeometry(twipsRect(x, y, w, 375));
        x += w + gap;
    }
}

// ---- Headings

HeadingsDialog::HeadingsDialog(AppSettings& settings, Platform& platform, QWidget* parent)
    : HeadingDialogBase(settings, platform, parent, QStringLiteral("Headings"), 8070, 4545)
{
    instText_ = new QPlainTextEdit(this);
    instText_->setObjectName(QStringLiteral("InstText"));
    instText_->setGeometry(twipsRect(240, 420, 7470, 1900));
    label(this, QStringLiteral("Worksheet heading / instructions:"), 240, 150, 5000, instText_);
    answerText_ = new QLineEdit(this);
    answerText_->setObjectName(QStringLiteral("AnswerText"));
    // The answer heading is held to 90 characters; the multi-line worksheet box has no limit set
    // here.
    answerText_->setMaxLength(90);
    answerText_->setGeometry(twipsRect(240, 2760, 7470, 400));
    label(this, QStringLiteral("Answer sheet heading:"), 240, 2490, 5000, answerText_);
    connect(answerText_, &QLineEdit::returnPressed, okButton_, &QPushButton::click);
    // Headings adds no Preview button, so its row holds three buttons.
    placeButtons(3480);
}

// The stored font is taken in first, so the boxes show the text in it as they fill.
void HeadingsDialog::prepare()
{
    font_.takeStored(settings_.headingFont);
    applyFont();
    instText_->setPlainText(toQString(settings_.worksheetHeading, true));
    answerText_->setText(toQString(settings_.answerHeading));
    // Focus goes to OK when a worksheet heading already exists, and otherwise to the empty
    // worksheet box.
    if (!settings_.worksheetHeading.empty())
        okButton_->setFocus();
    else
        instText_->setFocus();
}

void HeadingsDialog::applyFont()
{
    instText_->setFont(toQFont(font_.shown()));
    answerText_->setFont(toQFont(font_.shown()));
}

void HeadingsDialog::store()
{
    // The multi-line box is converted with the same true flag as in prepare, so the two
    // conversions match.
    settings_.worksheetHeading = fromQString(instText_->toPlainText(), true);
    settings_.answerHeading = fromQString(answerText_->text());
    settings_.headingFont = font_.stored();
}

QWidget* HeadingsDialog::headingBox() const
{
    return instText_;
}

void HeadingsDialog::clearBoxes()
{
    instText_->clear();
    answerText_->clear();
}

// ---- GetPrint

GetPrintDialog::GetPrintDialog(AppSettings& settings, Platform& platform, QWidget* parent)
    : HeadingDialogBase(settings, platform, parent, QStringLiteral("Print"), 7995, 3585)
{
    instText_ = new QPlainTextEdit(this);
    instText_->setObjectName(QStringLiteral("InstText"));
    instText_->setGeometry(twipsRect(240, 420, 4800, 2280));
    label(this, QStringLiteral("&Heading / Instructions:"), 240, 150, 4000, instText_);
    wordsOption_ = new QRadioButton(QStringLiteral("Print hidden words"), this);
    cluesOption_ = new QRadioButton(QStringLiteral("Print own clues"), this);
    noneOption_ = new QRadioButton(QStringLiteral("No clues"), this);
    wordsOption_->setGeometry(twipsRect(5280, 480, 2500, 300));
    cluesOption_->setGeometry(twipsRect(5280, 840, 2500, 300));
    noneOption_->setGeometry(twipsRect(5280, 1200, 2500, 300));
    check1_ = new QCheckBox(QStringLiteral("&Number lines of text"), this);
    check1_->setGeometry(twipsRect(5280, 1560, 2600, 300));
    singleOption_ = new QRadioButton(QStringLiteral("&Single line space"), this);
    doubleOption_ = new QRadioButton(QStringLiteral("&Double line space"), this);
    singleOption_->setGeometry(twipsRect(5280, 1920, 2600, 300));
    doubleOption_->setGeometry(twipsRect(5280, 2280, 2600, 300));
    // The clue choice and the spacing choice are separate groups.
    for (QRadioButton* b : {singleOption_, doubleOption_})
        b->setAutoExclusive(false);
    // With auto-exclusion off, these handlers keep the spacing pair exclusive themselves: turning
    // one on turns the other off, and the clue buttons stay out of it.
    connect(singleOption_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            doubleOption_->setChecked(false);
    });
    connect(doubleOption_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            singleOption_->setChecked(false);
    });
    // Below the other choices, where a grid tool shows it under its clue
    // choice and a text tool's choices never stand; the dialog grows for it
    // (prepare).
    fillPage_ = new QCheckBox(QStringLiteral("Fill the page"), this);
    fillPage_->setGeometry(twipsRect(5280, 2640, 2600, 300));
    addPreviewButton();
    placeButtons(2940);
}

// Clue mode 1 maps to hidden words, 2 to own clues, and any other value to no clues; choices()
// maps them back the same way.
QRadioButton* GetPrintDialog::clueOption(int mode) const
{
    return mode == 1 ? wordsOption_ : mode == 2 ? cluesOption_ : noneOption_;
}

void GetPrintDialog::prepare(const PrintChoices& choices)
{
    // setup_ keeps the caller's choices, so choices() and store() read back only the controls
    // shown now.
    setup_ = choices;
    for (QRadioButton* b : {wordsOption_, cluesOption_, noneOption_})
        b->setVisible(choices.showClueChoice);
    check1_->setVisible(choices.showNumbering);
    singleOption_->setVisible(choices.showSpacing);
    doubleOption_->setVisible(choices.showSpacing);
    cluesOption_->setEnabled(choices.ownCluesEnabled);
    clueOption(choices.clueMode == 1 || choices.clueMode == 2 ? choices.clueMode : 0)->setChecked(true);
    check1_->setEnabled(choices.numberingEnabled);
    // The numbering box is ticked only when it is enabled, so a disabled box never shows ticked.
    check1_->setChecked(choices.numberingEnabled && choices.numberLines);
    (choices.doubleSpace ? doubleOption_ : singleOption_)->setChecked(true);
    fillPage_->setVisible(choices.showFillPage);
    fillPage_->setChecked(choices.fillPage);
    // The dialog grows by 360 twips (3585 to 3945) and the buttons move down by the same 360 (2940
    // to 3300) to make room for Fill the page. It is then centred again for its new size.
    if (choices.showFillPage) {
        setFixedSize(twipsSize(7995, 3945));
        placeButtons(3300);
        centreOnScreen(*this);
    }

    font_.takeStored(settings_.headingFont);
    applyFont();
    // With no heading yet, the document's name is the suggestion.
    if (!settings_.worksheetHeading.empty())
        instText_->setPlainText(toQString(settings_.worksheetHeading, true));
    else
        instText_->setPlainText(QString::fromStdString(settings_.documentName));
    instText_->setFocus();
}

PrintChoices GetPrintDialog::choices() const
{
    // Starting from setup_, a hidden control never overrides the caller's value. For example, with
    // showSpacing false, doubleSpace stays what prepare was given.
    PrintChoices c = setup_;
    if (setup_.showClueChoice)
        c.clueMode = wordsOption_->isChecked() ? 1 : cluesOption_->isChecked() ? 2 : 0;
    if (setup_.showNumbering)
        c.numberLines = check1_->isChecked();
    if (setup_.showSpacing)
        c.doubleSpace = doubleOption_->isChecked();
    if (setup_.showFillPage)
        c.fillPage = fillPage_->isChecked();
    return c;
}

void GetPrintDialog::applyFont()
{
    instText_->setFont(toQFont(font_.shown()));
}

// Only the heading, the font, and the clue mode and fill choice when shown go to AppSettings;
// numbering and spacing reach the caller only through choices().
void GetPrintDialog::store()
{
    settings_.worksheetHeading = fromQString(instText_->toPlainText(), true);
    settings_.headingFont = font_.stored();
    if (setup_.showClueChoice)
        settings_.clueMode = choices().clueMode;
    if (setup_.showFillPage)
        settings_.fillPage = fillPage_->isChecked();
}

QWidget* GetPrintDialog::headingBox() const
{
    return instText_;
}

void GetPrintDialog::clearBoxes()
{
    instText_->clear();
}

// ---- GetTitle

GetTitleDialog::GetTitleDialog(AppSettings& settings, Platform& platform, QWidget* parent)
    : HeadingDialogBase(settings, platform, parent, QStringLiteral("Print Answer Sheet"), 7650, 2310)
{
    answerText_ = new QLineEdit(this);
    answerText_->setObjectName(QStringLiteral("AnswerText"));
    answerText_->setGeometry(twipsRect(240, 420, 7080, 400));
    label(this, QStringLiteral("Heading for Answer Sheet:"), 240, 150, 4000, answerText_);
    connect(answerText_, &QLineEdit::returnPressed, okButton_, &QPushButton::click);
    check1_ = new QCheckBox(QStringLiteral("&Number lines of text"), this);
    check1_->setGeometry(twipsRect(240, 960, 2600, 300));
    singleOption_ = new QRadioButton(QStringLiteral("&Single line space"), this);
    doubleOption_ = new QRadioButton(QStringLiteral("&Double line space"), this);
    singleOption_->setGeometry(twipsRect(3000, 960, 2200, 300));
    doubleOption_->setGeometry(twipsRect(5200, 960, 2200, 300));
    // On a line of its own below the numbering and spacing choices; the
    // dialog grows for it (prepare).
    fillPage_ = new QCheckBox(QStringLiteral("Fill the page"), this);
    fillPage_->setGeometry(twipsRect(240, 1320, 2600, 300));
    addPreviewButton();
    // Four buttons with Preview, centred below the numbering and spacing line.
    placeButtons(1500);
}

void GetTitleDialog::prepare(const PrintChoices& choices)
{
    setup_ = choices;
    check1_->setVisible(choices.showNumbering);
    singleOption_->setVisible(choices.showSpacing);
    doubleOption_->setVisible(choices.showSpacing);
    check1_->setEnabled(choices.numberingEnabled);
    check1_->setChecked(choices.numberingEnabled && choices.numberLines);
    (choices.doubleSpace ? doubleOption_ : singleOption_)->setChecked(true);
    fillPage_->setVisible(choices.showFillPage);
    fillPage_->setChecked(choices.fillPage);
    // As in GetPrint, the dialog grows by 360 twips (2310 to 2670) and the buttons move down from
    // 1500 to 1860 to fit Fill the page.
    if (choices.showFillPage) {
        setFixedSize(twipsSize(7650, 2670));
        placeButtons(1860);
        centreOnScreen(*this);
    }
    font_.takeStored(settings_.headingFont);
    applyFont();
    // The suggested heading comes from the stored answer heading, then the document name followed
    // by " - Answer sheet", then plain "Answer sheet".
    if (!settings_.answerHeading.empty()) {
        answerText_->setText(toQString(settings_.answerHeading));
    } else if (!settings_.documentName.empty()) {
        answerText_->setText(QString::fromStdString(settings_.documentName) + QStringLiteral(" - Answer sheet"));
    } else {
        answerText_->setText(QStringLiteral("Answer sheet"));
    }
    answerText_->setFocus();
}

PrintChoices GetTitleDialog::choices() const
{
    // There is no clue choice here, so clueMode always stays as the caller set it.
    PrintChoices c = setup_;
    if (setup_.showNumbering)
        c.numberLines = check1_->isChecked();
    if (setup_.showSpacing)
        c.doubleSpace = doubleOption_->isChecked();
    if (setup_.showFillPage)
        c.fillPage = fillPage_->isChecked();
    return c;
}

void GetTitleDialog::applyFont()
{
    answerText_->setFont(toQFont(font_.shown()));
}

// Numbering and spacing are not stored here; the caller reads them through choices().
void GetTitleDialog::store()
{
    settings_.answerHeading = fromQString(answerText_->text());
    settings_.headingFont = font_.stored();
    if (setup_.showFillPage)
        settings_.fillPage = fillPage_->isChecked();
}

QWidget* GetTitleDialog::headingBox() const
{
    return answerText_;
}

void GetTitleDialog::clearBoxes()
{
    answerText_->clear();
}

}  // namespace vantrel
