/*
 * Shows a panel of character buttons with two pages, chosen by two checkable buttons in a strip at
 * the bottom. The first page is a fixed grid whose button index maps to a Windows-1252 code
 * through codeOf. The alphabet page is rebuilt from the letters of an alphabet. That alphabet is
 * the one picked in the menu, or else one chosen from the current input and the program locale.
 * Either page emits chosen with the character as Unicode; alphabet letters send index -1.
 * Positions and sizes are in twips and converted to pixels through the twips helpers.
 */
#include "core/ui/char_panel.h"

#include <QMenu>

#include "core/cp1252.h"
#include "core/draw_list.h"
#include "core/ui/qt_text.h"
#include "core/ui/twips.h"
#include "core/unicode_text.h"

namespace vantrel {

namespace {

// kButton is 15 twips larger than kPitch, so neighbouring buttons overlap by 15 twips and leave no
// gap between them.
constexpr int kPitch = 300;  // twips between the first page's buttons
constexpr int kButton = 315;
constexpr int kRows = 11;
constexpr int kColumns = 6;
// The grid area and the 330-twip strip below it add up to the panel's 3825-twip height; the page
// buttons sit 15 twips into the strip.
constexpr int kGridHeight = 3495;
constexpr int kStripHeight = 330;

QFont panelFont()
{
    QFont font(QString::fromLatin1(kWindowFontFace));
    font.setPointSizeF(8.25);
    return font;
}

}  // namespace

unsigned char CharPanel::codeOf(int button)
{
    // Buttons 0 to 63 map to codes 192 to 255, so button 5 gives 197. Button 64 gives 191 and
    // every higher index gives 161.
    if (button < 64)
        return static_cast<unsigned char>(192 + button);
    return button == 64 ? 191 : 161;
}

QString CharPanel::tagOf(int button)
{
    // The code is padded to four decimal digits, so button 5 is tagged "0197".
    return QStringLiteral("%1").arg(codeOf(button), 4, 10, QLatin1Char('0'));
}

CharPanel::CharPanel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    setFixedSize(twipsSize(1830, kGridHeight + kStripHeight));
    const QFont font = panelFont();
    for (int k = 0; k < kCount; ++k) {
        auto* b = new QToolButton(this);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(font);
        b->setText(characterString(cp1252ToUnicode(codeOf(k))));
        b->setProperty("tag", tagOf(k));
        // Six columns: button k sits in column k % 6 and row k / 6, 300 twips apart. For example,
        // k = 13 is placed at 307,615 twips.
        b->setGeometry(
            QRect(twipsPoint(7 + (k % kColumns) * kPitch, 15 + (k / kColumns) * kPitch), twipsSize(kButton, kButton)));
        connect(b, &QToolButton::clicked, this, [this, k] { emit chosen(k, cp1252ToUnicode(codeOf(k))); });
        buttons_[k] = b;
    }

    firstPage_ = new QToolButton(this);
    firstPage_->setObjectName(QStringLiteral("FirstPage"));
    firstPage_->setFocusPolicy(Qt::NoFocus);
    firstPage_->setFont(font);
    firstPage_->setCheckable(true);
    firstPage_->setText(QStringLiteral("\u00C0 - \u00FF"));
    firstPage_->setToolTip(QStringLiteral("Accented letters"));
    firstPage_->setGeometry(QRect(twipsPoint(7, kGridHeight + 15), twipsSize(600, kButton)));
    connect(firstPage_, &QToolButton::clicked, this, [this] { showFirstPage(); });

    alphabetPage_ = new QToolButton(this);
    alphabetPage_->setObjectName(QStringLiteral("AlphabetPage"));
    alphabetPage_->setFocusPolicy(Qt::NoFocus);
    alphabetPage_->setFont(font);
    alphabetPage_->setCheckable(true);
    alphabetPage_->setPopupMode(QToolButton::MenuButtonPopup);
    alphabetPage_->setToolTip(QStringLiteral("Letters of an alphabet"));
    alphabetPage_->setGeometry(QRect(twipsPoint(620, kGridHeight + 15), twipsSize(1203, kButton)));
    auto* menu = new QMenu(alphabetPage_);
    QAction* follow = menu->addAction(QStringLiteral("The Input's Alphabet"));
    connect(follow, &QAction::triggered, this, [this] { pickAlphabet(std::nullopt); });
    menu->addSeparator();
    for (const Alphabet& a : allAlphabets()) {
        if (panelLetters(a).empty())
            continue;
        QAction* act = menu->addAction(QString::fromUtf8(a.name.data(), static_cast<qsizetype>(a.name.size())));
        const AlphabetId id = a.id;
        connect(act, &QAction::triggered, this, [this, id] { pickAlphabet(id); });
    }
    alphabetPage_->setMenu(menu);
    // The page button's own click toggles its checked state, so that state is put back when the
    // menu is shown instead of a page.
    connect(alphabetPage_, &QToolButton::clicked, this, [this] {
        // With no alphabet to offer yet (an English input), the click offers the list.
        if (panelLetters(alphabetToShow()).empty()) {
            alphabetPage_->setChecked(alphabetShown_);
            alphabetPage_->menu()->popup(alphabetPage_->mapToGlobal(QPoint(0, alphabetPage_->height())));
            return;
        }
        showAlphabetPage();
    });

    // The alphabet is resolved once here so that setPage(false) can label the alphabet button.
    alphabet_ = &alphabetToShow();
    setPage(false);
}

const Alphabet& CharPanel::alphabetToShow() const
{
    // An alphabet picked from the menu wins over any choice made from the input. Picking "The
    // Input's Alphabet" resets this to nullopt.
    if (picked_)
        return alphabetOf(*picked_);
    const std::string locale = programLocale();
    const std::string input = inputSource_ ? inputSource_() : std::string();
    const Alphabet& ofInput = chooseAlphabet(decodeUtf8(input), locale);
    // An alphabet with no panel letters is skipped. The fallback is the first alphabet in
    // allAlphabets of the locale's language that has letters; if none has any, the input's choice
    // is kept, and the button then reads "Alphabet".
    if (!panelLetters(ofInput).empty())
        return ofInput;
    const std::string language = localeLanguage(locale);
    for (const Alphabet& a : allAlphabets()) {
        if (a.language == language && !panelLetters(a).empty())
            return a;
    }
    return ofInput;
}

void CharPanel::showAlphabetName()
{
    if (panelLetters(*alphabet_).empty())
        alphabetPage_->setText(QStringLiteral("Alphabet"));
    else
        alphabetPage_->setText(
            QString::fromUtf8(alphabet_->name.data(), static_cast<qsizetype>(alphabet_->name.size())));
}

void CharPanel::rebuildLetters()
{
    alphabet_ = &alphabetToShow();
    const std::u32string letters = panelLetters(*alphabet_);
    showAlphabetName();
    // When the letters are the same codes in the same order as the current buttons, they are not
    // rebuilt; this lets showEvent and setPage both call this without creating the buttons twice.
    if (letters_.size() == letters.size()) {
        bool same = true;
        for (std::size_t i = 0; i < letters.size() && same; ++i)
            same = letters_[i]->property("code").toUInt() == letters[i];
        if (same)
            return;
    }
    for (QToolButton* b : letters_)
        delete b;
    letters_.clear();
    const int count = static_cast<int>(letters.size());
    // Rows are capped at 11, and columns grow beyond six when needed. For 80 letters, ceil(80/11)
    // gives 8 columns, a pitch of 1816/8 = 227 twips and buttons 242 wide. Rows keep the fixed
    // 300-twip pitch.
    const int columns = std::max(kColumns, (count + kRows - 1) / kRows);
    const int pitch = (1830 - 14) / columns;
    const int size = pitch + kButton - kPitch;
    const QFont font = panelFont();
    for (int i = 0; i < count; ++i) {
        const char32_t c = letters[static_cast<std::size_t>(i)];
        auto* b = new QToolButton(this);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(font);
        b->setText(characterString(c));
        b->setProperty("code", static_cast<unsigned>(c));
        b->setProperty("tag", QStringLiteral("U+%1").arg(static_cast<unsigned>(c), 4, 16, QLatin1Char('0')).toUpper());
        b->setGeometry(
            QRect(twipsPoint(7 + (i % columns) * pitch, 15 + (i / columns) * kPitch), twipsSize(size, kButton)));
        // Alphabet letters report index -1, which tells them apart from first-page buttons. The
        // character is emitted as it is, without any code page conversion.
        connect(b, &QToolButton::clicked, this, [this, c] { emit chosen(-1, c); });
        // New buttons take the current page's visibility, so a rebuild made while the first page
        // is shown does not show them over that grid.
        b->setVisible(alphabetShown_);
        letters_.push_back(b);
    }
}

void CharPanel::setPage(bool alphabet)
{
    alphabetShown_ = alphabet;
    if (alphabet)
        rebuildLetters();
    else
        showAlphabetName();
    for (QToolButton* b : buttons_)
        b->setVisible(!alphabet);
    for (QToolButton* b : letters_)
        b->setVisible(alphabet);
    firstPage_->setChecked(!alphabet);
    alphabetPage_->setChecked(alphabet);
}

void CharPanel::showAlphabetPage()
{
    setPage(true);
}

void CharPanel::showFirstPage()
{
    setPage(false);
}

void CharPanel::pickAlphabet(std::optional<AlphabetId> id)
{
    picked_ = id;
    setPage(true);
}

void CharPanel::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // The input or the locale may have changed while the panel was hidden, so the alphabet is
    // worked out again every time it is shown. setPage then applies button visibility and checked
    // states for the current page.
    if (alphabetShown_)
        rebuildLetters();
    else
        alphabet_ = &alphabetToShow();
    setPage(alphabetShown_);
}

}  // namespace vantrel
