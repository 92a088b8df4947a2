/*
 * Builds the Print Class Set dialog, loads a starting choice into it with prepare() and reads the
 * teacher's settings back with choice(). The set number is kept in setNumber_ rather than in a
 * widget. prepare() stores it, New Number replaces it, and showSetNumber() redraws the label from
 * it each time. The compact key box is enabled only while Worksheets is not the chosen sheet.
 * choice() reports the box only when prepare() offered it.
 */
#include "core/ui/class_set_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vantrel {

ClassSetDialog::ClassSetDialog(Random& random, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), random_(random)
{
    setWindowTitle(QStringLiteral("Print Class Set"));
    setModal(true);

    count_ = new QSpinBox(this);
    // A count that prepare() passes outside this range is clamped by the spin box.
    count_->setRange(kMinVersions, kMaxVersions);
    auto* countLabel = new QLabel(QStringLiteral("&Versions:"), this);
    countLabel->setBuddy(count_);

    worksheets_ = new QRadioButton(QStringLiteral("&Worksheets"), this);
    answers_ = new QRadioButton(QStringLiteral("&Answer sheets"), this);
    both_ = new QRadioButton(QStringLiteral("&Both"), this);
    compactKey_ = new QCheckBox(QStringLiteral("Answer sheets four to a &page"), this);

    setNumberText_ = new QLabel(this);
    newNumber_ = new QPushButton(QStringLiteral("&New Number"), this);
    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    ok_->setDefault(true);

    auto* grid = new QGridLayout;
    grid->addWidget(countLabel, 0, 0);
    grid->addWidget(count_, 0, 1);
    auto* sheets = new QVBoxLayout;
    sheets->addWidget(worksheets_);
    sheets->addWidget(answers_);
    sheets->addWidget(both_);
    sheets->addWidget(compactKey_);
    auto* number = new QHBoxLayout;
    number->addWidget(setNumberText_, 1);
    number->addWidget(newNumber_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addLayout(sheets);
    all->addLayout(number);
    all->addLayout(buttons);
    // A fixed size follows the layout's size hint, so hiding the compact key box in prepare()
    // shrinks the dialog.
    all->setSizeConstraint(QLayout::SetFixedSize);

    connect(newNumber_, &QPushButton::clicked, this, [this] {
        // The loop keeps drawing until the number differs from the one on show, so New Number
        // always changes the label.
        const std::uint64_t old = setNumber_;
        while (setNumber_ == old)
            setNumber_ = newSetNumber(random_);
        showSetNumber();
    });
    for (QRadioButton* b : {worksheets_, answers_, both_})
        connect(b, &QRadioButton::toggled, this, [this] { updateCompactKey(); });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void ClassSetDialog::prepare(const Choice& start, bool compactKeyOffered)
{
    count_->setValue(start.count);
    sheetsButton(start.sheets)->setChecked(true);
    compactOffered_ = compactKeyOffered;
    compactKey_->setVisible(compactKeyOffered);
    // A box that is not offered is never left checked, so a start value cannot slip through.
    compactKey_->setChecked(compactKeyOffered && start.compactKey);
    setNumber_ = start.setNumber;
    showSetNumber();
    // This call is needed because checking a radio button that is already checked emits no toggled
    // signal.
    updateCompactKey();
    count_->setFocus();
    count_->selectAll();
}

ClassSetDialog::Choice ClassSetDialog::choice() const
{
    Choice c;
    c.count = count_->value();
    // When neither Worksheets nor Answers is checked, the answer falls through to Both.
    c.sheets = worksheets_->isChecked() ? ClassSetSheets::Worksheets
               : answers_->isChecked()  ? ClassSetSheets::Answers
                                        : ClassSetSheets::Both;
    // A box left checked but disabled by picking Worksheets reads as false. For example,
    // Worksheets chosen with the box checked gives compactKey false.
    c.compactKey = compactOffered_ && compactKey_->isEnabled() && compactKey_->isChecked();
    c.setNumber = setNumber_;
    return c;
}

QRadioButton* ClassSetDialog::sheetsButton(ClassSetSheets sheets) const
{
    // Both, and any value outside the enum, end at both_.
    switch (sheets) {
    case ClassSetSheets::Worksheets:
        return worksheets_;
    case ClassSetSheets::Answers:
        return answers_;
    case ClassSetSheets::Both:
        break;
    }
    return both_;
}

void ClassSetDialog::showSetNumber()
{
    setNumberText_->setText(QStringLiteral("Class set number: %1").arg(setNumber_));
}

void ClassSetDialog::updateCompactKey()
{
    compactKey_->setEnabled(!worksheets_->isChecked());
}

}  // namespace vantrel
