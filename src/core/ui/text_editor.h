#pragma once

#include <QPlainTextEdit>
#include <QPointF>
#include <QRectF>
#include <cstddef>
#include <string>

#include "core/ui/input_editor.h"

class QLabel;

namespace vantrel {

class EditorHost;
class TextEditor;

// What the text editor needs from the tool whose text it edits.
class TextEditorOwner {
public:
    virtual ~TextEditorOwner() = default;
    // The box changed: its content (Windows-1252, line breaks CR LF) becomes
    // the document's text. `discardPuzzle` is set for every change the user
    // makes: the made puzzle no longer belongs to the text. Never called while
    // the program puts a text into the box itself.
    virtual void storeText(const std::string& text, bool discardPuzzle) = 0;
    // Takes the tool's undo point: the document as it is before the coming
    // edit. Undo follows the window's command state (its undoAvailable).
    virtual void recordUndoPoint() = 0;
    // Edit > Undo: brings the undo point back (putting the text back with
    // putText). The next edit already records a new point when this is called.
    virtual void undoTextEdit() = 0;
};

// The box of one text tool: where it stands and how big it is (twips in the
// content area), how many characters it takes, and its label.
struct TextBoxLayout {
    QRectF box;
    // Characters as the document stores them, a line break counting two;
    // 0 for no limit.
    std::size_t limit = 0;
    bool scrollBar = false;
    QString label;
    QPointF labelAt;
    QString labelTip;
    QString labelName;
};

// The multi-line text box: its keys, focus, mouse and drops go through the
// editor first.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    TextBox(TextEditor& editor, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    TextEditor& editor_;
};

// The text editor of the three text tools: one multi-line box with its label.
//
// The box shows the text with Qt's line breaks; the document keeps it in
// Windows-1252 with CR LF, and every change of the box is stored there through
// the owner. The box holds only what Windows-1252 can hold and never a double
// quote (the worksheet files quote the text): a typed double quote beeps and
// is dropped, a pasted one is left out. The limit counts the text as stored:
// a key or a panel character it leaves no room for beeps, and a paste that
// does not fit whole is cut to the room left and a message says so. A text
// the program puts in (handed over, opened) is kept whole even when it is
// longer; the box then takes nothing more until it is shorter.
//
// One level of Undo, kept by the tool: `undoPending_` says that the next edit
// records the tool's undo point first. It is set when the box gets the focus
// from elsewhere, by a click in the box and whenever the text view is entered;
// the first edit of a run then records the point and clears it, so that a run
// of typing is one undo step. Paste and the character panel give the focus
// back to the box without setting it again (`returningFocus_`).
class TextEditor : public QObject, public InputEditor {
    Q_OBJECT
public:
    TextEditor(EditorHost& host, TextEditorOwner& owner, QWidget* content, const TextBoxLayout& layout);

    TextBox* box() const { return box_; }
    QLabel* label() const { return label_; }
    const TextBoxLayout& layout() const { return layout_; }

    // The box's content as the document stores it.
    std::string text() const;
    // The program puts a text into the box: the puzzle is kept, nothing is
    // stored back, and a text longer than the limit stays whole.
    void putText(const std::string& text);
    void clear() { putText({}); }

    // Shows or hides the box with its label.
    void setShown(bool shown);
    // The caret at the end of the text and the focus in the box.
    void focusAtEnd();

    void setUndoPending() { undoPending_ = true; }
    bool undoPending() const { return undoPending_; }

    // Where the editing stands (the caret, the selection and whether the
    // next edit records the undo point), kept by a failed Open and put back
    // with the focus in the box.
    struct Place {
        int anchor = 0;
        int position = 0;
        bool undoPending = true;
    };
    Place place() const;
    void restorePlace(const Place& place);

    // InputEditor
    void cutText() override;
    void copyText() override;
    void pasteText(const QString& clipboard) override;
    void insertChar(char32_t code) override;
    void undoEdit() override;
    bool hasSelection() const override;
    bool inputShown() const override;
    bool hasInput() const override;
    std::string inputText() const override { return text(); }

    // The box events, called by the box. keyPress returns true when it dealt
    // with the key; otherwise the box handles it (cursor keys, selection,
    // Delete) and keyPassed follows.
    bool keyPress(QKeyEvent& event);
    void keyPassed();
    // `userMoved` is false when a closing menu or the window coming back to
    // the front returned the focus.
    void boxFocused(bool userMoved);
    void mousePressed();
    void mouseReleased();

private:
    void changed();
    void recordUndoPoint();
    void enableCutCopy(bool enabled);
    // Paste follows whether the clipboard holds text.
    void seeClipboard();
    // Inserts `text` (Qt form) in place of the selection, cut to the room the
    // limit leaves; false when not all of it fitted.
    bool insertLimited(const QString& text);
    // A typed key or a character of the panel: beeps when it does not fit.
    void typeLimited(const QString& text);
    std::size_t storedLength(const QString& text) const;

    EditorHost& host_;
    TextEditorOwner& owner_;
    TextBoxLayout layout_;
    TextBox* box_ = nullptr;
    QLabel* label_ = nullptr;
    bool undoPending_ = true;
    bool returningFocus_ = false;
    bool programmaticFill_ = false;
};

}  // namespace vantrel
