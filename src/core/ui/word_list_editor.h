#pragma once

#include <QLineEdit>
#include <QWidget>
#include <array>
#include <string>

class QLabel;

namespace vantrel {

class ToolWindow;
class WordListEditor;

// What the editor needs from the tool whose word list it edits.
class WordListOwner {
public:
    virtual ~WordListOwner() = default;
    virtual void storeWord(int row, const std::string& text) = 0;
    virtual void storeClue(int row, const std::string& text) = 0;
    virtual bool puzzleExists() const = 0;
    virtual void setPuzzleExists(bool exists) = 0;
    // True when the words and clues equal those last saved or opened.
    virtual bool listMatchesSaved(const std::array<std::string, 25>& words,
                                  const std::array<std::string, 25>& clues) const = 0;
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
// a clue box everything but the double quote; each takes at most 20 typed
// characters. One level of Undo: an EditSnapshot (the 50 texts, whether a
// puzzle existed, and the box to return to) is taken at the first change of
// an edit burst; a burst starts when a box gets the focus from elsewhere, and
// at set-up, New, Open, Undo and View > Words. Paste and the character panel
// give the focus back to the box they changed without starting a new burst.
class WordListEditor : public QObject {
    Q_OBJECT
public:
    static constexpr int kRows = 25;

    WordListEditor(ToolWindow& window, WordListOwner& owner, QWidget* content);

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

    // Fills the boxes from the tool's own data without dropping its puzzle.
    void fillProgrammatically(const std::array<std::string, kRows>& words, const std::array<std::string, kRows>& clues);
    // Sets the texts as if typed (a hand-over or Undo): every change is handled.
    void setTexts(const std::array<std::string, kRows>& words, const std::array<std::string, kRows>& clues);
    void clearAll();

    // Puts the cursor at the end of a box and gives it the focus.
    void focusBox(int index);

    int focusedBox() const { return focusedBox_; }
    bool focusInClueColumn() const { return focusedBox_ >= kRows; }
    void startEditBurst() { newEditBurst_ = true; }
    bool editBurstPending() const { return newEditBurst_; }

    // The commands of the Edit menu and the character panel.
    void cutText();
    void copyText();
    void pasteText(const QString& clipboard);
    void insertChar(unsigned char code);
    void undoEdit();
    void takeEditSnapshot();

    // The box events, called by the boxes. keyPress returns true when it
    // dealt with the key; otherwise the box edits as usual (cursor keys,
    // Delete) and keyPassed follows.
    bool keyPress(ListBox& box, QKeyEvent& event);
    void keyPassed(ListBox& box);
    void boxFocused(ListBox& box);
    void mousePressed(ListBox& box);
    void mouseReleased(ListBox& box);

private:
    struct EditSnapshot {
        std::array<QString, 2 * kRows> texts;
        bool puzzleExists = false;
        int undoBox = 0;
    };

    void wordChanged(int row);
    void clueChanged(int row);
    void updateClueState();
    void enableCutCopy(bool enabled);
    bool isWordBox(int index) const { return index < kRows; }

    ToolWindow& window_;
    WordListOwner& owner_;
    std::array<ListBox*, 2 * kRows> boxes_{};
    QLabel* wordsLabel_ = nullptr;
    QLabel* cluesLabel_ = nullptr;
    int focusedBox_ = 0;
    bool newEditBurst_ = true;
    bool focusReturning_ = false;
    bool programmaticFill_ = false;
    EditSnapshot snapshot_;
};

}  // namespace vantrel
