#pragma once

#include <QFrame>
#include <QLabel>
#include <vector>

#include "codebreaker/codebreaker_document.h"

namespace vantrel {

// One box of the key panel: a bordered label with its letter centred. A press
// is a click; a double click is reported on its own, never as a second click.
class KeyLetterBox : public QLabel {
    Q_OBJECT
public:
    KeyLetterBox(const QString& name, QWidget* parent);

signals:
    void pressed();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// The key panel of the Code Breaker's puzzle view, on a grey ground: each key
// of the document in turn, in two rows of columns (the first half of its
// alphabet over the second: 13 columns for 26 letters, 17 for 33). Column j
// (1 to the document's keyColumnCount()) belongs to code letter j: its top
// box (`CodeLetterBox` j - 1) holds the fixed letter, its bottom box
// (`RealLetter` j - 1) the solution letter or "-". The boxes are made again
// whenever the document's keys need other columns (showColumns), and the
// panel's size follows them. The panel only shows the KeyColumnView the
// document gives for each column and reports the user's clicks; the window
// asks the document what they change and shows the columns again.
class CluesBox : public QFrame {
    Q_OBJECT
public:
    explicit CluesBox(QWidget* parent);

    // Shows one column or all of them, first laying the panel out again for
    // the document's keys when they need other columns.
    void showColumn(int column, const KeyColumnView& view);
    void showColumns(const CodeBreakerDocument& document);

    int columnCount() const { return static_cast<int>(codeLetters_.size()); }

    KeyLetterBox* codeLetterBox(int column) const { return codeLetters_[column - 1]; }
    KeyLetterBox* realLetter(int column) const { return realLetters_[column - 1]; }
    // The solution box's letter and whether it is highlighted, as shown.
    QString solutionShown(int column) const { return realLetter(column)->text(); }
    bool highlightShown(int column) const;
    bool codeLetterGrey(int column) const;

signals:
    // A click on either box of the column.
    void columnClicked(int column);
    // The second click of a double click on the solution box.
    void solutionDoubleClicked(int column);
    // The panel was laid out again for keys that need other columns.
    void resized();

private:
    // Makes the boxes for keys of `sizes` letters each.
    void layOut(const std::vector<int>& sizes);

    std::vector<int> sizes_;
    std::vector<KeyLetterBox*> codeLetters_;
    std::vector<KeyLetterBox*> realLetters_;
};

}  // namespace vantrel
