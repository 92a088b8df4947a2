/*
 * Lays out the crossword Options dialog in twips and moves the font between it and the document.
 * The font button writes the chosen font into fontValues_ and then presses OK, so a chosen font
 * goes straight through applyOk. prepare must run before each showing: it keeps the font for Undo,
 * starts fontValues_ from puzzleFont, clears changed_ and sets the result to Rejected, which the
 * font button's clicked handler relies on.
 */
#include "crossword/ui/crossword_options_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "core/ui/twips.h"
#include "crossword/crossword_document.h"

namespace vantrel {

namespace {

constexpr double kWidth = 3480;
constexpr double kHeight = 1680;
constexpr double kButtonWidth = 1215;
constexpr double kButtonHeight = 375;

}  // namespace

CrosswordOptionsDialog::CrosswordOptionsDialog(QWidget* parent, Platform& platform, HelpCallback showHelp,
                                               CrosswordDocument& document)
    : OptionsDialog(parent, platform, std::move(showHelp)), document_(document)
{
    setObjectName(QStringLiteral("CrosswordOptionsDialog"));
    setFixedSize(twipsSize(kWidth, kHeight));

    fontButton_ = addFontButton(QStringLiteral("Set &Font"), fontValues_, [this] { okButton()->click(); });
    fontButton_->setObjectName(QStringLiteral("ComFont"));
    fontButton_->setGeometry(twipsRect(240, 240, kButtonWidth, kButtonHeight));
    // A cancelled font dialog closes the options as Cancel does.
    connect(fontButton_, &QPushButton::pressed, this, [this] { changed_ = false; });
    // result() stays Rejected, as prepare left it, unless OK has accepted the dialog. So Rejected
    // here means the font dialog was not confirmed.
    connect(fontButton_, &QPushButton::clicked, this, [this] {
        if (result() != QDialog::Accepted)
            cancelButton()->click();
    });

    fontLabel_ = new QLabel(QStringLiteral("(for clues and answer sheet)"), this);
    // The label starts at 1560 and is 3480 - 1680 = 1800 twips wide, so it ends at 3360, 120 twips
    // short of the right edge.
    fontLabel_->setGeometry(twipsRect(1560, 240, kWidth - 1680, kButtonHeight));
    fontLabel_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    fontLabel_->setWordWrap(true);

    okButton()->setObjectName(QStringLiteral("ComOK"));
    cancelButton()->setObjectName(QStringLiteral("ComCancel"));
    helpButton()->setObjectName(QStringLiteral("CommandHelp"));
    // The buttons stand 480 twips above the bottom: y = 1680 - 375 - 480 = 825. Three 960-twip
    // buttons leave four equal gaps of (3480 - 2880) / 4 = 150 twips.
    const double y = kHeight - kButtonHeight - 480;
    const double gap = (kWidth - 3 * 960) / 4;
    okButton()->setGeometry(twipsRect(gap, y, 960, kButtonHeight));
    cancelButton()->setGeometry(twipsRect(2 * gap + 960, y, 960, kButtonHeight));
    helpButton()->setGeometry(twipsRect(3 * gap + 2 * 960, y, 960, kButtonHeight));
    centreOnScreen();
}

void CrosswordOptionsDialog::prepare()
{
    document_.keepFontForUndo();
    fontValues_ = document_.settings().puzzleFont;
    changed_ = false;
    setResult(QDialog::Rejected);
}

// Copies the four values into the document's font-dialog form. changed_ records whether the
// document reports a change. OK is never refused, since the function returns true whatever was
// taken.
bool CrosswordOptionsDialog::applyOk()
{
    CrosswordDocument::FontDialogValues chosen;
    chosen.name = fontValues_.name;
    chosen.size = fontValues_.size;
    chosen.bold = fontValues_.bold;
    chosen.italic = fontValues_.italic;
    changed_ = document_.applyFontDialog(chosen, false).changed;
    return true;
}

}  // namespace vantrel
