#pragma once

#include <QLineEdit>
#include <QRectF>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "core/input_rules.h"
#include "core/ui/input_editor.h"

class QLabel;

namespace vantrel {

class EditorHost;
class WordListEditor;

// What differs between the word tools' editors: the typing limits of the two
// columns, the caption over the clues and the width of a clue box (twips).
struct WordListShape {
    std::size_t wordLimit = kWordBoxLimit;
    std::size_t clueLimit = kClueBoxLimit;
    QString cluesLabel = QStringLiteral("Clues (optional):");
    double clueWidth = 1815;
    // The word column's place and heading (twips), and its typing rules: the
    // characters a word box takes and what Paste keeps of a clipboard line
    // (empty: letters only).
    double wordLeft = 1320;
    double wordWidth = 1815;
    double rowTop = 240;
    QRectF wordsLabelAt{600, 240, 700, 240};
    std::function<bool(char32_t, bool extraCharsAllowed)> wordAccepts = wordBoxAccepts;
    std::function<std::string(std::string_view line)> wordPasteLine;
    // Without a clue column the clue boxes never show, and Enter in a word
    // box moves down the column.
    bool clueColumn = true;
};

// What the editor needs from the tool whose word list it edits: the
// document's word list and its one-level undo. An EditSnapshot (the words,
// the clues, whether a puzzle existed, and the box to return to) is the
// document's; the editor says when to take it and puts the restored list back
// into the boxes after an Undo.
class WordListOwner {
public:
    virtual ~WordListOwner() = default;
    virtual void storeWord(int row, const std::string& text) = 0;
    virtual void storeClue(int row, const std::string& text) = 0;
    virtual const std::string& storedWord(int row) const = 0;
    virtual const std::string& storedClue(int row) const = 0;
    virtual void takeEditSnapshot(int undoBox) = 0;
    virtual void setUndoBox(int undoBox) = 0;
    // Puts the snapshot back into the document (the puzzle comes back only
    // when the restored list equals the one last saved or opened); returns
    // the box to give the focus to.
    virtual int undoEdit() = 0;
};

// A word or clue box: a line box whose keys, focus and mouse go through the
// editor first. Box index 0 to 24 is a word box, 25 to 49 a clue box.
class ListBox : public QLineEdit {
    Q_OBJECT
public:
    ListBox(WordListEditor& editor, int index, QWidget* parent);
    int index() const { return index_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    WordListEditor& editor_;
    int index_;
};

// The word list editor of the word tools: 25 word boxes and 25 clue boxes in
// the content area, with the labels "Words:" and "Clues (optional):".
//
// Boxes hold only what Windows-1252 can hold. A word box takes letters
// (and, while extraCharsAllowed is set, spaces, digits and most punctuation),
// a clue box everything but the double quote; each takes at most its
// column's limit of typed characters (20 unless the tool's WordListShape
// says more). One level of Undo: an EditSnapshot (the 50 texts, whether a
// puzzle existed, and the box to return to) is taken at the first change of
// an edit burst; a burst starts when a box gets the focus from elsewhere, and
// at set-up, New, Open, Undo and View > Words. Paste and the character panel
// give the focus back to the box they changed without starting a new burst.
class WordListEditor : public QObject, public InputEditor {
    Q_OBJECT
public:
    static constexpr int kRows = 25;

    WordListEditor(EditorHost& host, WordListOwner& owner, QWidget* content, WordListShape shape = {});

    ListBox* wordBox(int row) const { return boxes_[row]; }
    ListBox* clueBox(int row) const { return boxes_[kRows + row]; }
    ListBox* box(int index) const { return boxes_[index]; }
    QLabel* wordsLabel() const { return wordsLabel_; }
    QLabel* cluesLabel() const { return cluesLabel_; }

    std::string wordText(int row) const;
    std::string clueText(int row) const;
    bool anyWord() const;
    bool anyClue() const;

    void setBoxesVisible(bool visible);
    void setLabelsVisible(bool visible);
    bool boxesVisible() const;

    // Fills the boxes from the tool's own data without dropping its puzzle
    // and without changing the stored clue choice (clueMode).
    void fillProgrammatically(const std::array<std::string, kRows>& words, const std::array<std::string, kRows>& clues);
    // Sets the texts as if typed (a hand-over or Undo): every change is handled.
    void setTexts(const std::array<std::string, kRows>& words, const std::array<std::string, kRows>& clues);
    void clearAll();

    // Puts the cursor at the end of a box and gives it the focus.
    void focusBox(int index);

    // Where the editing stands (the focused box and whether the next change
    // starts a new edit burst), kept by a failed Open and put back.
    struct Place {
        int focusedBox = 0;
        bool newEditBurst = true;
    };
    Place place() const { return {focusedBox_, newEditBurst_}; }
    void restorePlace(const Place& place);

    int focusedBox() const { return focusedBox_; }
    bool focusInClueColumn() const { return focusedBox_ >= kRows; }
    void startEditBurst() { newEditBurst_ = true; }
    bool editBurstPending() const { return newEditBurst_; }

    // InputEditor: the commands of the Edit menu and the character panel.
    void cutText() override;
    void copyText() override;
    void pasteText(const QString& clipboard) override;
    void insertChar(char32_t code) override;
    void undoEdit() override;
    bool hasSelection() const override;
    bool inputShown() const override { return boxesVisible(); }
    bool hasInput() const override { return anyWord(); }
    std::string inputText() const override;

    void takeEditSnapshot();

    // The box events, called by the boxes. keyPress returns true when it
    // dealt with the key; otherwise the box edits as usual (cursor keys,
    // Delete) and keyPassed follows.
    bool keyPress(ListBox& box, QKeyEvent& event);
    void keyPassed(ListBox& box);
    // `userMoved` is false when a closing menu or the window coming back to
    // the front returned the focus: that is no new edit burst.
    void boxFocused(ListBox& box, bool userMoved);
    void mousePressed(ListBox& box);
    void mouseReleased(ListBox& box);

private:
    // The boxes take the texts without storing them back and without the
    // clue rule.
    void fillFromDocument(const std::array<std::string, kRows>& words, const std::array<std::string, kRows>& clues);
    void wordChanged(int row);
    void clueChanged(int row);
    void updateClueState();
    bool isWordBox(int index) const { return index < kRows; }
    int limitOf(int index) const { return static_cast<int>(isWordBox(index) ? shape_.wordLimit : shape_.clueLimit); }

    EditorHost& host_;
    WordListOwner& owner_;
    WordListShape shape_;
    std::array<ListBox*, 2 * kRows> boxes_{};
    QLabel* wordsLabel_ = nullptr;
    QLabel* cluesLabel_ = nullptr;
    int focusedBox_ = 0;
    bool newEditBurst_ = true;
    bool focusReturning_ = false;
    bool programmaticFill_ = false;
};

}  // namespace vantrel
