/*
 * Builds the Wordsearch options dialog at fixed twips positions. It holds eight direction check
 * boxes, each paired with a clickable arrow, two radio pairs, a distracters box, a size list, and
 * font, OK, Cancel and Help buttons. prepare loads the document's values through optionsValues,
 * and choice reads the controls back into a WordsearchOptionsChoice. applyOk hands that choice to
 * applyOptionsOk and keeps the dialog open when the result is not closed. beginOptions in prepare
 * and cancelOptions in cancelled work on the same flags_.
 */
#include "wordsearch/ui/wordsearch_options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "core/ui/platform.h"
#include "core/ui/twips.h"

namespace vantrel {

namespace {

// The way each direction's letters run, as a unit step (x right, y down).
const QPointF kDirectionStep[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

QPixmap arrowPixmap(int direction)
{
    const QSize size = twipsSize(420, 300);
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPointF d = kDirectionStep[direction];
    const double len = std::hypot(d.x(), d.y());
    // Dividing by the step's length makes the diagonal arrows (length √2) as long as the straight
    // ones, so every arrow spans the same diameter.
    d /= len;
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    // The radius is half the shorter side less 1.5, keeping the line ends inside the pixmap.
    const double r = std::min(size.width(), size.height()) / 2.0 - 1.5;
    const QPointF from = c - d * r;
    const QPointF to = c + d * r;
    p.setPen(QPen(QColor(0x00, 0x00, 0x80), 2));
    // The shaft stops 3 short of the tip so its end stays under the filled head.
    p.drawLine(from, to - d * 3);
    // n is d turned a quarter turn. The head's tip is at `to`, and its base lies 6 back along d,
    // reaching 4 to either side.
    const QPointF n(-d.y(), d.x());
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - d * 6 + n * 4);
    head.lineTo(to - d * 6 - n * 4);
    head.closeSubpath();
    p.fillPath(head, QColor(0x00, 0x00, 0x80));
    return pm;
}

}  // namespace

ArrowPicture::ArrowPicture(int direction, QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("Arrow(%1)").arg(direction));
    setPixmap(arrowPixmap(direction));
}

void ArrowPicture::mousePressEvent(QMouseEvent*)
{
    // Any press emits clicked. The constructor connects that to toggling the matching direction
    // box.
    emit clicked();
}

WordsearchOptionsDialog::WordsearchOptionsDialog(QWidget* parent, Platform& platform, HelpCallback showHelp,
                                                 WordsearchDocument& document)
    : OptionsDialog(parent, platform, std::move(showHelp)), document_(document)
{
    setObjectName(QStringLiteral("WordsearchOptionsDialog"));
    // Enter anywhere in this dialog is OK, on its buttons too.
    setEnterOkEverywhere();
    setFixedSize(twipsSize(5490, 3825));

    auto* difficulty = new QGroupBox(QStringLiteral("Set &Difficulty:"), this);
    difficulty->setGeometry(twipsRect(120, 60, 3300, 1860));
    for (int k = 0; k < 8; ++k) {
        // Even k go in the left column and odd k in the right. Each row k / 2 sits 360 lower, from
        // 330 to 1410, so each row pairs two steps of kDirectionStep, and each arrow sits 480 left
        // of its box.
        const double x = (k % 2 == 0) ? 720 : 2280;
        const double y = 330 + (k / 2) * 360;
        directions_[k] = new QCheckBox(difficulty);
        directions_[k]->setObjectName(QStringLiteral("DirectionChoice(%1)").arg(k));
        directions_[k]->setGeometry(twipsRect(x, y, 420, 300));
        arrows_[k] = new ArrowPicture(k, difficulty);
        arrows_[k]->setGeometry(twipsRect(x - 480, y, 420, 300));
        connect(arrows_[k], &ArrowPicture::clicked, this, [this, k] { directions_[k]->toggle(); });
    }

    auto* caseFrame = new QGroupBox(QStringLiteral("S&et Case:"), this);
    caseFrame->setGeometry(twipsRect(3540, 60, 1830, 900));
    upperCase_ = new QRadioButton(QStringLiteral("Upper case"), caseFrame);
    lowerCase_ = new QRadioButton(QStringLiteral("Lower case"), caseFrame);
    upperCase_->setGeometry(twipsRect(120, 270, 1650, 270));
    lowerCase_->setGeometry(twipsRect(120, 570, 1650, 270));

    distracters_ = new QCheckBox(QStringLiteral("Dis&tracters"), this);
    distracters_->setGeometry(twipsRect(3660, 1020, 1700, 300));

    auto* display = new QGroupBox(QStringLiteral("Set Sc&reen Display"), this);
    display->setGeometry(twipsRect(3540, 1380, 1830, 900));
    wordsOnly_ = new QRadioButton(QStringLiteral("Words Only"), display);
    allLetters_ = new QRadioButton(QStringLiteral("All Letters"), display);
    wordsOnly_->setGeometry(twipsRect(120, 270, 1650, 270));
    allLetters_->setGeometry(twipsRect(120, 570, 1650, 270));

    sizeList_ = new QComboBox(this);
    sizeList_->setObjectName(QStringLiteral("GetSize"));
    sizeList_->setEditable(false);
    for (int entry = 0; entry <= kWordsearchMaxSize - kWordsearchMinSize; ++entry)
        sizeList_->addItem(QString::fromStdString(sizeEntryText(entry)));
    sizeList_->setGeometry(twipsRect(1320, 2100, 1500, 330));
    auto* sizeLabel = new QLabel(QStringLiteral("Set &Size:"), this);
    sizeLabel->setBuddy(sizeList_);
    sizeLabel->setGeometry(twipsRect(240, 2130, 1000, 300));

    // The callback copies font_.size into fontSize_, so a size picked with the button replaces the
    // unrounded size prepare loaded.
    fontButton_ = addFontButton(QStringLiteral("&Font"), font_, [this] { fontSize_ = font_.size; });
    const double y = 2880;
    fontButton_->setGeometry(twipsRect(240, y, 1095, 375));
    okButton()->setGeometry(twipsRect(1560, y, 1095, 375));
    cancelButton()->setGeometry(twipsRect(2880, y, 1095, 375));
    helpButton()->setGeometry(twipsRect(4200, y, 1095, 375));
    centreOnScreen();
}

void WordsearchOptionsDialog::prepare()
{
    beginOptions(document_, flags_);
    const WordsearchOptionsChoice values = optionsValues(document_);
    (values.upperCase ? upperCase_ : lowerCase_)->setChecked(true);
    (values.allLetters ? allLetters_ : wordsOnly_)->setChecked(true);
    distracters_->setChecked(values.distracters);
    for (int k = 0; k < 8; ++k)
        directions_[k]->setChecked(values.directionBoxes[k]);
    sizeList_->setCurrentIndex(values.sizeEntry);
    // font_ holds the size rounded to a whole number, while fontSize_ keeps the exact value that
    // choice reports. For example, 10.5 gives font_.size 11 and fontSize_ 10.5.
    font_ = FontSpec{values.fontName, static_cast<std::int16_t>(std::lround(values.fontSize)), values.fontBold,
                     values.fontItalic};
    fontSize_ = values.fontSize;
    okButton()->setFocus();
}

WordsearchOptionsChoice WordsearchOptionsDialog::choice() const
{
    WordsearchOptionsChoice c;
    c.upperCase = upperCase_->isChecked();
    c.distracters = distracters_->isChecked();
    c.allLetters = allLetters_->isChecked();
    c.sizeEntry = sizeList_->currentIndex();
    for (int k = 0; k < 8; ++k)
        c.directionBoxes[k] = directions_[k]->isChecked();
    c.fontName = font_.name;
    c.fontSize = fontSize_;
    c.fontBold = font_.bold;
    c.fontItalic = font_.italic;
    return c;
}

bool WordsearchOptionsDialog::applyOk()
{
    const WordsearchOptionsOkResult result = applyOptionsOk(document_, choice(), flags_);
    // The size list shows result.shownSizeEntry even when the dialog stays open.
    sizeList_->setCurrentIndex(result.shownSizeEntry);
    if (!result.closed) {
        platform().message(this, QString::fromStdString(result.message), MessageButtons::Ok, MessageIcon::Exclamation);
        return false;
    }
    return true;
}

void WordsearchOptionsDialog::cancelled()
{
    cancelOptions(flags_);
}

}  // namespace vantrel
