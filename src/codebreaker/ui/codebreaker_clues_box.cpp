#include "codebreaker/ui/codebreaker_clues_box.h"

#include <QMouseEvent>

#include "core/ui/draw_list_view.h"
#include "core/ui/twips.h"

namespace vantrel {

namespace {

const QColor kPanelGrey(0xA0, 0xA0, 0xA0);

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
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    QFont f = font();
    f.setPointSizeF(9.75);
    f.setBold(true);
    setFont(f);
}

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
    setFixedSize(twipsSize(7110, 615));

    for (int column = 1; column <= kLetterCount; ++column) {
        const double x = keyPanelColumnX(column);
        auto* top = new KeyLetterBox(QStringLiteral("CodeLetterBox(%1)").arg(column - 1), this);
        top->setGeometry(twipsRect(x, kCodeLetterBoxY, kKeyBoxWidth, kKeyBoxHeight));
        top->setText(QString(QChar('A' + column - 1)));
        auto* bottom = new KeyLetterBox(QStringLiteral("RealLetter(%1)").arg(column - 1), this);
        bottom->setGeometry(twipsRect(x, kSolutionBoxY, kKeyBoxWidth, kKeyBoxHeight));
        bottom->setToolTip(QStringLiteral("Click letters to highlight them"));
        connect(top, &KeyLetterBox::pressed, this, [this, column] { emit columnClicked(column); });
        connect(bottom, &KeyLetterBox::pressed, this, [this, column] { emit columnClicked(column); });
        connect(bottom, &KeyLetterBox::doubleClicked, this, [this, column] { emit solutionDoubleClicked(column); });
        codeLetters_[column - 1] = top;
        realLetters_[column - 1] = bottom;
        paintBox(top, Qt::black, Qt::white);
        paintBox(bottom, Qt::black, Qt::white);
    }
}

void CluesBox::showColumn(int column, const KeyColumnView& view)
{
    if (column < 1 || column > kLetterCount)
        return;
    KeyLetterBox* top = codeLetters_[column - 1];
    KeyLetterBox* bottom = realLetters_[column - 1];
    paintBox(top, colourOf(view.codeLetterColor), Qt::white);
    const QString solution = view.solution == ' ' ? QString() : QString(QChar(view.solution));
    if (bottom->text() != solution)
        bottom->setText(solution);
    const QPalette system = palette();
    if (view.highlighted)
        paintBox(bottom, Qt::white, system.color(QPalette::Active, QPalette::Highlight));
    else
        paintBox(bottom, Qt::black, Qt::white);
}

void CluesBox::showColumns(const CodeBreakerDocument& document)
{
    for (int column = 1; column <= kLetterCount; ++column)
        showColumn(column, document.keyColumn(column));
}

bool CluesBox::highlightShown(int column) const
{
    return realLetter(column)->palette().color(QPalette::WindowText) == QColor(Qt::white);
}

bool CluesBox::codeLetterGrey(int column) const
{
    return codeLetterBox(column)->palette().color(QPalette::WindowText) == colourOf(kUncodedLetterGrey);
}

}  // namespace vantrel
