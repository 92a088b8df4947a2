/*
 * Qt widgets for the Code Breaker's key panel. `CluesBox` makes two `KeyLetterBox` labels for each
 * key column, the code letter above its solution, placed in twips from the panel layout constants.
 * It turns presses on them into column-numbered signals. `showColumns` rebuilds the boxes only
 * when the key sizes change, emitting `resized`, and then repaints every column from the document.
 * `highlightShown` and `codeLetterGrey` read the shown state back from the box palettes.
 */
#include "codebreaker/ui/codebreaker_clues_box.h"

#include <QMouseEvent>

#include <algorithm>

#include "core/ui/draw_list_view.h"
#include "core/ui/twips.h"

namespace vantrel {

namespace {

const QColor kPanelGrey(0xA0, 0xA0, 0xA0);

// Skipping an unchanged palette avoids a needless `setPalette` and repaint on every refresh; the
// colours stored here are also what the state queries read back.
void paintBox(QLabel* box, const QColor& text, const QColor& ground)
{
    QPalette p = box->palette();
    if (p.color(QPalette::WindowText) == text && p.color(QPalette::Window) == ground)
        return;
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Window, ground);
    box->setPalette(p);
}

}  // namespace

KeyLetterBox::KeyLetterBox(const QString& name, QWidget* parent) : QLabel(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    // Without auto fill, the Window colour that `paintBox` sets would not fill the box's
    // background.
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    QFont f = font();
    f.setPointSizeF(9.75);
    f.setBold(true);
    setFont(f);
}

// Only the left button counts. A press on either box of a column reports that column; a
// double-click is wired only on the solution box.
void KeyLetterBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed();
}

void KeyLetterBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

CluesBox::CluesBox(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("CluesBox"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kPanelGrey);
    setPalette(p);
    // The panel starts laid out for one key of `kLetterCount` letters, so a document with a single
    // key of that size causes no relayout.
    layOut({kLetterCount});
    // Until a key is made the panel shows basic Latin's letters.
    const Alphabet& basic = alphabetOf(AlphabetId::BasicLatin);
    for (int letter = 1; letter <= kLetterCount; ++letter) {
        const char32_t capital = capitalOf(basic, letter);
        codeLetters_[static_cast<std::size_t>(letter - 1)]->setText(QString::fromUcs4(&capital, 1));
    }
}

// Every box is deleted and made again. Columns run on from 1 across the keys, while object names
// count from 0. Each key advances the row count by two. For example, with 13 columns to a row,
// letter 14 goes to the key's second row at the first column position.
void CluesBox::layOut(const std::vector<int>& sizes)
{
    for (KeyLetterBox* box : codeLetters_)
        delete box;
    for (KeyLetterBox* box : realLetters_)
        delete box;
    codeLetters_.clear();
    realLetters_.clear();
    sizes_ = sizes;

    int column = 1;
    int rows = 0;
    int widest = 0;
    for (const int size : sizes) {
        const int perRow = keyPanelColumnsPerRow(size);
        widest = std::max(widest, perRow);
        for (int letter = 1; letter <= size; ++letter, ++column) {
            const int row = rows + (letter - 1) / perRow;
            const double x = keyPanelColumnX((letter - 1) % perRow + 1);
            const double y = row * kKeyRowHeight;
            auto* top = new KeyLetterBox(QStringLiteral("CodeLetterBox(%1)").arg(column - 1), this);
            top->setGeometry(twipsRect(x, y + kCodeLetterBoxY, kKeyBoxWidth, kKeyBoxHeight));
            auto* bottom = new KeyLetterBox(QStringLiteral("RealLetter(%1)").arg(column - 1), this);
            bottom->setGeometry(twipsRect(x, y + kSolutionBoxY, kKeyBoxWidth, kKeyBoxHeight));
            bottom->setToolTip(QStringLiteral("Click letters to highlight them"));
            // The column is captured by value, so each box reports its own number.
            connect(top, &KeyLetterBox::pressed, this, [this, column] { emit columnClicked(column); });
            connect(bottom, &KeyLetterBox::pressed, this, [this, column] { emit columnClicked(column); });
            connect(bottom, &KeyLetterBox::doubleClicked, this, [this, column] { emit solutionDoubleClicked(column); });
            codeLetters_.push_back(top);
            realLetters_.push_back(bottom);
            paintBox(top, Qt::black, Qt::white);
            paintBox(bottom, Qt::black, Qt::white);
            top->show();
            bottom->show();
        }
        rows += 2;
    }
    // The width is the widest key's last column position plus one box and a 30-twip margin; `max`
    // with 1 keeps the position valid when there are no keys.
    const double width = keyPanelColumnX(std::max(widest, 1)) + kKeyBoxWidth + 30;
    setFixedSize(twipsSize(width, rows * kKeyRowHeight + 15));
}

void CluesBox::showColumn(int column, const KeyColumnView& view)
{
    // Column numbers outside 1..`columnCount()` are ignored.
    if (column < 1 || column > columnCount())
        return;
    KeyLetterBox* top = codeLetters_[column - 1];
    KeyLetterBox* bottom = realLetters_[column - 1];
    paintBox(top, colourOf(view.codeLetterColor), Qt::white);
    const QString code = QString::fromUcs4(&view.codeLetter, 1);
    if (top->text() != code)
        top->setText(code);
    // A space solution shows as an empty box.
    const QString solution = view.solution == U' ' ? QString() : QString::fromUcs4(&view.solution, 1);
    if (bottom->text() != solution)
        bottom->setText(solution);
    // The highlight uses the panel's active Highlight colour with white text; `highlightShown`
    // tests for that white text.
    const QPalette system = palette();
    if (view.highlighted)
        paintBox(bottom, Qt::white, system.color(QPalette::Active, QPalette::Highlight));
    else
        paintBox(bottom, Qt::black, Qt::white);
}

void CluesBox::showColumns(const CodeBreakerDocument& document)
{
    std::vector<int> sizes;
    for (const CodeKey& key : document.keys())
        sizes.push_back(key.size());
    // Comparing the sizes avoids recreating every widget on each refresh.
    if (sizes != sizes_) {
        layOut(sizes);
        emit resized();
    }
    for (int column = 1; column <= columnCount(); ++column)
        showColumn(column, document.keyColumn(column));
}

bool CluesBox::highlightShown(int column) const
{
    return realLetter(column)->palette().color(QPalette::WindowText) == QColor(Qt::white);
}

bool CluesBox::codeLetterGrey(int column) const
{
    // True when `showColumn` last painted the code letter in the colour of `kUncodedLetterGrey`.
    return codeLetterBox(column)->palette().color(QPalette::WindowText) == colourOf(kUncodedLetterGrey);
}

}  // namespace vantrel
