/*
 * Builds the Wordsearch Options dialog by hand, with every control placed in twips. It has eight
 * direction check boxes, each paired with an arrow picture that toggles it, plus case, distracter,
 * display and size controls, a font button and OK, Cancel and Help. prepare() loads the controls
 * from the window's document through beginOptions and optionsValues. OK hands choice() to
 * applyOptionsOk, which may refuse and keep the dialog open, and Cancel calls cancelOptions before
 * closing. An event filter on the dialog and its children turns Enter into OK and Escape into
 * Cancel.
 */
#include "wordsearch/ui/wordsq_options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <cmath>

#include "core/ui/twips.h"
#include "wordsearch/ui/wordsearch_window.h"

namespace vantrel {

namespace {

// The way each direction's letters run, as a unit step (x right, y down).
const QPointF kDirectionStep[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

// The direction index 0 to 7 selects a step from kDirectionStep. The step is scaled to unit
// length, so a diagonal arrow is as long as a straight one: (1, 1), of length about 1.414, becomes
// about (0.707, 0.707).
QPixmap arrowPixmap(int direction)
{
    const QSize size = twipsSize(420, 300);
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPointF d = kDirectionStep[direction];
    const double len = std::hypot(d.x(), d.y());
    d /= len;
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    // The half-length is half the smaller side less 1.5 pixels, so the 2-pixel pen stays inside
    // the pixmap. For example, a 28 by 20 pixel pixmap gives r = 10 - 1.5 = 8.5.
    const double r = std::min(size.width(), size.height()) / 2.0 - 1.5;
    const QPointF from = c - d * r;
    const QPointF to = c + d * r;
    p.setPen(QPen(QColor(0x00, 0x00, 0x80), 2));
    // The shaft stops 3 pixels short of the tip so that its end lies under the filled head.
    p.drawLine(from, to - d * 3);
    // n is d turned a quarter turn. The head's base corners sit 6 pixels back from the tip and 4
    // pixels to either side along n.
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

// Any mouse button press emits clicked, and the press is not passed on to QLabel.
void ArrowPicture::mousePressEvent(QMouseEvent*)
{
    emit clicked();
}

WordsqOptions::WordsqOptions(WordsearchWindow& window)
    : QDialog(&window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), window_(window)
{
    setObjectName(QStringLiteral("WordsqOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setModal(true);
    setFixedSize(twipsSize(5490, 3825));

    auto* difficulty = new QGroupBox(QStringLiteral("Set &Difficulty:"), this);
    difficulty->setGeometry(twipsRect(120, 60, 3300, 1860));
    for (int k = 0; k < 8; ++k) {
        // Even k goes in the left column and odd k in the right, two boxes per 360-twip row. For
        // example, k = 5 gives x = 2280 and y = 330 + 2 * 360 = 1050. Each arrow sits 480 twips to
        // the left of its box.
        const double x = (k % 2 == 0) ? 720 : 2280;
        const double y = 330 + (k / 2) * 360;
        directions_[k] = new QCheckBox(difficulty);
        directions_[k]->setObjectName(QStringLiteral("DirectionChoice(%1)").arg(k));
        directions_[k]->setGeometry(twipsRect(x, y, 420, 300));
        arrows_[k] = new ArrowPicture(k, difficulty);
        arrows_[k]->setGeometry(twipsRect(x - 480, y, 420, 300));
        // k is captured by value, so each arrow toggles only its own box.
        connect(arrows_[k], &ArrowPicture::clicked, this, [this, k] { directions_[k]->toggle(); });
    }

    auto* caseFrame = new QGroupBox(QStringLiteral("S&et Case:"), this);
    caseFrame->setGeometry(twipsRect(3540, 60, 1830, 900));
    option1_ = new QRadioButton(QStringLiteral("Upper case"), caseFrame);
    option2_ = new QRadioButton(QStringLiteral("Lower case"), caseFrame);
    option1_->setGeometry(twipsRect(120, 270, 1650, 270));
    option2_->setGeometry(twipsRect(120, 570, 1650, 270));

    check1_ = new QCheckBox(QStringLiteral("Dis&tracters"), this);
    check1_->setGeometry(twipsRect(3660, 1020, 1700, 300));

    auto* display = new QGroupBox(QStringLiteral("Set Sc&reen Display"), this);
    display->setGeometry(twipsRect(3540, 1380, 1830, 900));
    option3_ = new QRadioButton(QStringLiteral("Words Only"), display);
    option4_ = new QRadioButton(QStringLiteral("All Letters"), display);
    option3_->setGeometry(twipsRect(120, 270, 1650, 270));
    option4_->setGeometry(twipsRect(120, 570, 1650, 270));

    getSize_ = new QComboBox(this);
    getSize_->setObjectName(QStringLiteral("GetSize"));
    getSize_->setEditable(false);
    // There is one entry per grid size from kWordsearchMinSize to kWordsearchMaxSize inclusive, so
    // the entry index is the size minus the minimum.
    for (int entry = 0; entry <= kWordsearchMaxSize - kWordsearchMinSize; ++entry)
        getSize_->addItem(QString::fromStdString(sizeEntryText(entry)));
    getSize_->setGeometry(twipsRect(1320, 2100, 1500, 330));
    auto* sizeLabel = new QLabel(QStringLiteral("Set &Size:"), this);
    sizeLabel->setBuddy(getSize_);
    sizeLabel->setGeometry(twipsRect(240, 2130, 1000, 300));

    comFont_ = new QPushButton(QStringLiteral("&Font"), this);
    command1_ = new QPushButton(QStringLiteral("&OK"), this);
    command2_ = new QPushButton(QStringLiteral("&Cancel"), this);
    commandHelp_ = new QPushButton(QStringLiteral("&Help"), this);
    const double y = 2880;
    comFont_->setGeometry(twipsRect(240, y, 1095, 375));
    command1_->setGeometry(twipsRect(1560, y, 1095, 375));
    command2_->setGeometry(twipsRect(2880, y, 1095, 375));
    commandHelp_->setGeometry(twipsRect(4200, y, 1095, 375));
    // With auto-default off, no button becomes the default when it takes focus; Enter is handled
    // by the event filter instead.
    for (QPushButton* b : {comFont_, command1_, command2_, commandHelp_})
        b->setAutoDefault(false);

    connect(comFont_, &QPushButton::clicked, this, [this] {
        // The font dialog gets the size rounded to a whole number, so 12.5 becomes 13. The fields
        // change only when the font dialog returns a choice.
        FontSpec preset{fontName_, static_cast<std::int16_t>(std::lround(fontSize_)), fontBold_, fontItalic_};
        if (auto chosen = window_.platform().fontDialog(this, preset)) {
            fontName_ = chosen->name;
            fontSize_ = chosen->size;
            fontBold_ = chosen->bold;
            fontItalic_ = chosen->italic;
        }
    });
    connect(command1_, &QPushButton::clicked, this, &WordsqOptions::ok);
    connect(command2_, &QPushButton::clicked, this, [this] {
        // The engine is told of the cancel before the dialog closes.
        cancelOptions(flags_);
        reject();
    });
    connect(commandHelp_, &QPushButton::clicked, this,
            [this] { window_.context().showHelp(HelpPage::Wordsearch, this); });

    // The dialog sees every key first: Enter anywhere is OK.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    installEventFilter(this);

    // The dialog is centred on the primary screen's available area. With no screen it keeps its
    // default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void WordsqOptions::prepare()
{
    // The document and the flags go to beginOptions before any control is read back.
    beginOptions(window_.document(), flags_);
    const WordsearchOptionsChoice values = optionsValues(window_.document());
    (values.upperCase ? option1_ : option2_)->setChecked(true);
    (values.allLetters ? option4_ : option3_)->setChecked(true);
    check1_->setChecked(values.distracters);
    for (int k = 0; k < 8; ++k)
        directions_[k]->setChecked(values.directionBoxes[k]);
    getSize_->setCurrentIndex(values.sizeEntry);
    fontName_ = values.fontName;
    fontSize_ = values.fontSize;
    fontBold_ = values.fontBold;
    fontItalic_ = values.fontItalic;
    // Focus starts on OK.
    command1_->setFocus();
}

WordsearchOptionsChoice WordsqOptions::choice() const
{
    WordsearchOptionsChoice c;
    // Only one button of each radio pair is read, because the other is always its complement
    // within the group box.
    c.upperCase = option1_->isChecked();
    c.distracters = check1_->isChecked();
    c.allLetters = option4_->isChecked();
    c.sizeEntry = getSize_->currentIndex();
    for (int k = 0; k < 8; ++k)
        c.directionBoxes[k] = directions_[k]->isChecked();
    c.fontName = fontName_;
    c.fontSize = fontSize_;
    c.fontBold = fontBold_;
    c.fontItalic = fontItalic_;
    return c;
}

void WordsqOptions::ok()
{
    const WordsearchOptionsOkResult result = applyOptionsOk(window_.document(), choice(), flags_);
    // The size list shows the engine's entry even when the dialog stays open.
    getSize_->setCurrentIndex(result.shownSizeEntry);
    if (!result.closed) {
        window_.platform().message(this, QString::fromStdString(result.message), MessageButtons::Ok,
                                   MessageIcon::Exclamation);
        return;
    }
    accept();
}

bool WordsqOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Return and Enter count only without modifiers, while Escape counts with any modifiers.
        // Returning true keeps the key from reaching the focused control.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            command1_->click();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            command2_->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace vantrel
