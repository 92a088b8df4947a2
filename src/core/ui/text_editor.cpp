/*
 * Puts the text tools' multi-line box to work. TextBox, a QPlainTextEdit, hands its keys, focus
 * changes, mouse presses and drops to TextEditor, which decides what reaches the text and passes
 * every change on to the owner and to the host's command state. Typed, panel and pasted characters
 * pass through the same room check in insertLimited, where a line break counts two. Undo points
 * are taken lazily: undoPending_ makes the next edit record the owner's point first, and
 * returningFocus_ stops a focus the editor gave back itself from starting a new run.
 * programmaticFill_ is set only inside putText, so changed() does not store text the program put
 * in.
 */
#include "core/ui/text_editor.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextCursor>

#include "core/draw_list.h"
#include "core/input_rules.h"
#include "core/ui/edit_keys.h"
#include "core/ui/qt_text.h"
#include "core/app_settings.h"
#include "core/ui/editor_host.h"
#include "core/ui/platform.h"
#include "core/ui/twips.h"

namespace vantrel {

namespace {

// Compared with the typed code in keyPress, where a typed quote beeps and is dropped.
constexpr int kDoubleQuote = 34;

// A selection as plain text: Qt marks line breaks in a selection with the
// paragraph separator.
QString plainSelection(const QTextCursor& cursor)
{
    // Both separators are mapped, so a selection over three lines gives two '\n', and storedLength
    // then counts each of them as two.
    QString s = cursor.selectedText();
    s.replace(QChar(0x2029), QChar('\n'));
    s.replace(QChar(0x2028), QChar('\n'));
    return s;
}

// Pasted text as the box may hold it: line breaks of any kind become one
// break; double quotes, characters the engine cannot hold and control
// characters other than the tab are left out. Accents that follow their
// letters are joined to them first (NFC), so they are kept.
QString pasteable(const QString& given)
{
    // NFC comes first so that a letter followed by a combining accent becomes one precomposed
    // character that typedCodeOf can map, rather than a lone accent that the test below might
    // drop.
    const QString clipboard = given.normalized(QString::NormalizationForm_C);
    QString out;
    out.reserve(clipboard.size());
    for (qsizetype i = 0; i < clipboard.size(); ++i) {
        const QChar c = clipboard[i];
        // CR LF counts as one break: the LF after a CR is skipped, so "a\r\nb" gives "a\nb", and a
        // lone CR also becomes '\n'.
        if (c == QChar('\r')) {
            if (i + 1 < clipboard.size() && clipboard[i + 1] == QChar('\n'))
                ++i;
            out += QChar('\n');
            continue;
        }
        // LF and the two Unicode separators each give one '\n'.
        if (c == QChar('\n') || c == QChar(0x2029) || c == QChar(0x2028)) {
            out += QChar('\n');
            continue;
        }
        // A negative code means typedCodeOf has no code for the character. Characters refused here
        // are skipped without a note; pasteText reports on the unfiltered text afterwards.
        const int code = typedCodeOf(c);
        if (code < 0 || !textBoxAccepts(static_cast<char32_t>(code)))
            continue;
        out += c;
    }
    return out;
}

}  // namespace

// ---- TextBox

TextBox::TextBox(TextEditor& editor, QWidget* parent) : QPlainTextEdit(parent), editor_(editor)
{
    // Qt's own ways of changing the text are turned off: no context menu, no drops, no Qt undo
    // stack (the tool keeps its one level through the owner), and no input method, so characters
    // arrive as key events for keyPress. Tab moves the focus instead of typing.
    setObjectName(QStringLiteral("TextBox"));
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setUndoRedoEnabled(false);
    setTabChangesFocus(true);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Ignoring ShortcutOverride for these keys lets the window's shortcuts fire instead of the editor
// consuming them; returning true keeps the base class from accepting the override.
bool TextBox::event(QEvent* e)
{
    // The clipboard keys and Undo belong to the window's commands.
    if (e->type() == QEvent::ShortcutOverride && isClipboardEditKey(*static_cast<QKeyEvent*>(e))) {
        e->ignore();
        return true;
    }
    return QPlainTextEdit::event(e);
}

// false means the editor left the key to Qt (caret movement, selection, Delete). After Qt has
// handled it, keyPassed sets Cut and Copy from the new selection.
void TextBox::keyPressEvent(QKeyEvent* e)
{
    if (!editor_.keyPress(*e)) {
        QPlainTextEdit::keyPressEvent(e);
        editor_.keyPassed();
    }
}

// The base class runs first so the box is focused when boxFocused runs. A focus given back by a
// closing popup or a reactivated window does not count as moved by the user, so it starts no new
// undo run.
void TextBox::focusInEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusInEvent(e);
    // Closing a menu or coming back from another program gives the focus
    // back without the user moving it.
    editor_.boxFocused(e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason);
}

void TextBox::mousePressEvent(QMouseEvent* e)
{
    // The middle button would paste the X selection past the box's rules.
    if (e->button() == Qt::MiddleButton)
        return;
    // The editor hears of the press before Qt moves the caret: Cut and Copy go off and the next
    // edit begins a new undo run.
    editor_.mousePressed();
    QPlainTextEdit::mousePressEvent(e);
}

void TextBox::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::MiddleButton)
        return;
    QPlainTextEdit::mouseReleaseEvent(e);
    // The release is reported after Qt has finished a drag, so mouseReleased sees the final
    // selection.
    editor_.mouseReleased();
}

bool TextBox::canInsertFromMimeData(const QMimeData* source) const
{
    // Any data with text is accepted; the filtering happens in pasteText.
    return source->hasText();
}

// Every insertion Qt makes from MIME data goes through pasteText, so it gets the same filter,
// limit and undo point as Edit > Paste.
void TextBox::insertFromMimeData(const QMimeData* source)
{
    // Whatever way text arrives, it follows the rules of Paste.
    editor_.pasteText(source->text());
}

// ---- TextEditor

TextEditor::TextEditor(EditorHost& host, TextEditorOwner& owner, QWidget* content, const TextBoxLayout& layout)
    : QObject(content), host_(host), owner_(owner), layout_(layout)
{
    QFont font(QString::fromLatin1(kWindowFontFace));
    font.setPixelSize(11);

    // box_, label_ and the editor itself (QObject(content)) all have content as parent, so Qt
    // deletes all three with the content widget.
    box_ = new TextBox(*this, content);
    box_->setFont(font);
    box_->setGeometry(twipsRect(layout.box.x(), layout.box.y(), layout.box.width(), layout.box.height()));
    box_->setVerticalScrollBarPolicy(layout.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Every change of the document reaches changed(), whether typed, pasted or put in by putText.
    connect(box_, &QPlainTextEdit::textChanged, this, &TextEditor::changed);

    label_ = new QLabel(layout.label, content);
    if (!layout.labelName.isEmpty())
        label_->setObjectName(layout.labelName);
    label_->setFont(font);
    label_->setToolTip(layout.labelTip);
    // Only the label's position comes from the layout; its size is a fixed 600 x 240 twips.
    label_->setGeometry(twipsRect(layout.labelAt.x(), layout.labelAt.y(), 600, 240));
}

std::string TextEditor::text() const
{
    // The same flag is passed to toQString in putText, so text() and putText convert in matching
    // directions.
    return fromQString(box_->toPlainText(), true);
}

void TextEditor::putText(const std::string& text)
{
    // setPlainText emits textChanged before it returns, and changed() reads this flag to skip
    // storing. The flag is cleared straight after so that later user edits are stored again.
    programmaticFill_ = true;
    box_->setPlainText(toQString(text, true));
    programmaticFill_ = false;
}

void TextEditor::setShown(bool shown)
{
    box_->setVisible(shown);
    label_->setVisible(shown);
}

void TextEditor::focusAtEnd()
{
    // QTextCursor is a value, so the moved copy affects the box only once it is handed back
    // through setTextCursor.
    QTextCursor c = box_->textCursor();
    c.movePosition(QTextCursor::End);
    box_->setTextCursor(c);
    box_->setFocus(Qt::OtherFocusReason);
}

TextEditor::Place TextEditor::place() const
{
    const QTextCursor c = box_->textCursor();
    // anchor is where the selection started and position is where the caret is, so the direction
    // of the selection is kept.
    return {c.anchor(), c.position(), undoPending_};
}

void TextEditor::restorePlace(const Place& place)
{
    // Setting the anchor and then the position with KeepAnchor rebuilds the selection in its old
    // direction. OtherFocusReason counts as user-moved in boxFocused, so both flags are written
    // after setFocus to override whatever it may have set.
    QTextCursor c = box_->textCursor();
    c.setPosition(place.anchor);
    c.setPosition(place.position, QTextCursor::KeepAnchor);
    box_->setTextCursor(c);
    box_->setFocus(Qt::OtherFocusReason);
    returningFocus_ = false;
    undoPending_ = place.undoPending;
}

bool TextEditor::hasSelection() const
{
    return box_->textCursor().hasSelection();
}

bool TextEditor::inputShown() const
{
    return !box_->isHidden();
}

bool TextEditor::hasInput() const
{
    // isEmpty is true only when there are no characters, so a box holding just a line break has
    // input.
    return !box_->document()->isEmpty();
}

// Example: "ab\ncd" has 5 characters and one '\n', so it is 6 characters as stored.
std::size_t TextEditor::storedLength(const QString& text) const
{
    // A line break is stored as CR LF.
    return static_cast<std::size_t>(text.size() + text.count(QChar('\n')));
}

// updateCommands runs for every change, putText included, so Undo, Cut and Copy follow the new
// text.
void TextEditor::changed()
{
    // The program's own fill leaves the document's text and puzzle alone.
    if (!programmaticFill_)
        owner_.storeText(text(), true);
    host_.updateCommands();
}

void TextEditor::recordUndoPoint()
{
    // Each caller calls this before it changes the box, so the owner takes its snapshot of the
    // text before the edit.
    owner_.recordUndoPoint();
    host_.updateCommands();
}

void TextEditor::enableCutCopy(bool enabled)
{
    // Only the host's command state changes; the selection in the box stays as it is.
    host_.setSelectionState(enabled);
}

void TextEditor::seeClipboard()
{
    // The platform is asked each time, so a clipboard changed by another program is seen.
    host_.setClipboardState(host_.platform().clipboardHasText());
}

bool TextEditor::insertLimited(const QString& text)
{
    QString kept = text;
    // A limit of 0 means no limit, and the text goes in whole.
    if (layout_.limit != 0) {
        QTextCursor c = box_->textCursor();
        // Room is counted against the text as it will be once the selection is replaced. Example:
        // limit 10, box "abc\nde" (7 stored) with "de" selected (2): now is 5 and room is 5.
        const std::size_t now = storedLength(box_->toPlainText()) - storedLength(plainSelection(c));
        // A box that putText left over the limit gets room 0 rather than an unsigned wrap-around.
        std::size_t room = layout_.limit > now ? layout_.limit - now : 0;
        qsizetype n = 0;
        // Characters are taken in order while they fit, a '\n' needing 2. With room 3 and text
        // "a\nbc": 'a' takes 1 and '\n' takes 2, 'b' no longer fits, so "a\n" is kept.
        for (; n < kept.size(); ++n) {
            const std::size_t need = kept[n] == QChar('\n') ? 2 : 1;
            if (need > room)
                break;
            room -= need;
        }
        kept.truncate(n);
    }
    // Any cut, down to nothing, gives false; an empty text given gives true.
    const bool whole = kept.size() == text.size();
    // Nothing is inserted then, because insertText with an empty string would still delete the
    // selection.
    if (kept.isEmpty())
        return whole;
    QTextCursor c = box_->textCursor();
    // insertText replaces the selection, whose stored length was already counted as freed above.
    c.insertText(kept);
    box_->setTextCursor(c);
    // Keeps the caret in view when an insertion ends below the visible part of the box.
    box_->ensureCursorVisible();
    return whole;
}

void TextEditor::typeLimited(const QString& text)
{
    // A key the box has no room for beeps.
    if (!insertLimited(text))
        host_.platform().beep();
}

bool TextEditor::keyPress(QKeyEvent& e)
{
    // When takeClipboardKey reports that it took the key, the box never sees it.
    if (takeClipboardKey(host_, e))
        return true;

    // Delete is left to Qt but still starts an undo run, recording the point before Qt deletes
    // anything.
    if (e.key() == Qt::Key_Delete) {
        if (undoPending_) {
            recordUndoPoint();
            undoPending_ = false;
        }
        return false;
    }

    // Codes 32 and above, 8 (Backspace) and 13 (Enter) are handled here. Any other key passes to
    // Qt if it moves the caret or selects, and is swallowed otherwise.
    const int code = typedCode(e);
    if (code < 0 || (code < 32 && code != 8 && code != 13)) {
        // Keys that move the caret or select pass through; a character
        // the engine cannot hold, or a control code, is dropped.
        return !movesOrSelects(e);
    }

    // The point is recorded before the edit. The run then goes on without new points until a
    // click, a focus from elsewhere or Undo sets undoPending_ again.
    if (undoPending_)
        recordUndoPoint();
    undoPending_ = false;
    // A typed character replaces or clears the selection, so Cut and Copy go off.
    enableCutCopy(false);
    if (code == kDoubleQuote) {
        host_.platform().beep();
        return true;
    }
    // Backspace needs no room check because it only shortens the text. With a selection,
    // deletePreviousChar removes the selection.
    if (code == 8) {
        QTextCursor c = box_->textCursor();
        c.deletePreviousChar();
        box_->setTextCursor(c);
    } else if (code == 13) {
        // Enter inserts one '\n', which needs 2 characters of room.
        typeLimited(QStringLiteral("\n"));
    } else {
        typeLimited(characterString(static_cast<char32_t>(code)));
    }
    // Returning true keeps QPlainTextEdit from inserting the key a second time.
    return true;
}

void TextEditor::keyPassed()
{
    // A selection made with the keyboard can be cut and copied too.
    enableCutCopy(hasSelection());
}

void TextEditor::boxFocused(bool userMoved)
{
    // A focus the editor gave back itself after Copy, Cut, Paste or a panel character starts no
    // new undo run. The flag is then cleared so that the next real focus change does.
    if (userMoved && !returningFocus_)
        undoPending_ = true;
    returningFocus_ = false;
    // Each focus-in checks the clipboard again, so Paste reflects changes made while the box had
    // no focus.
    seeClipboard();
}

void TextEditor::mousePressed()
{
    enableCutCopy(false);
    // A click may put the caret elsewhere, so the next edit starts a new undo step.
    undoPending_ = true;
}

void TextEditor::mouseReleased()
{
    enableCutCopy(hasSelection());
}

void TextEditor::copyText()
{
    const QString selected = plainSelection(box_->textCursor());
    // The flag is set only when the box did not have the focus. setFocus on a widget that already
    // has it sends no focus-in, so a true flag would stay set and swallow the next real focus
    // change.
    returningFocus_ = !box_->hasFocus();
    box_->setFocus(Qt::OtherFocusReason);
    // An empty selection leaves the clipboard as it was.
    if (!selected.isEmpty())
        host_.platform().setClipboardText(selected);
    seeClipboard();
}

void TextEditor::cutText()
{
    // The point is taken before anything is removed, so Undo after a Cut brings back the text from
    // before it.
    recordUndoPoint();
    QTextCursor c = box_->textCursor();
    const QString selected = plainSelection(c);
    returningFocus_ = !box_->hasFocus();
    box_->setFocus(Qt::OtherFocusReason);
    if (!selected.isEmpty()) {
        host_.platform().setClipboardText(selected);
        // The removal goes through c, which is then set back, so the caret stays where the
        // selection was.
        c.removeSelectedText();
        box_->setTextCursor(c);
    }
    enableCutCopy(false);
    seeClipboard();
}

void TextEditor::pasteText(const QString& clipboard)
{
    // Nothing happens while the box is hidden; not even an undo point is recorded.
    if (!inputShown())
        return;
    if (undoPending_) {
        recordUndoPoint();
        undoPending_ = false;
    }
    returningFocus_ = !box_->hasFocus();
    // whole is false only when the limit cut the text, not when pasteable left characters out.
    const bool whole = insertLimited(pasteable(clipboard));
    box_->setFocus(Qt::OtherFocusReason);
    enableCutCopy(false);
    // With limit 500 the note reads "the text to 500 characters".
    if (!whole)
        host_.tellCuts({"the text to " + std::to_string(layout_.limit) + " characters"});
    // tellRefused gets the unfiltered clipboard text rather than what pasteable kept.
    tellRefused(host_.platform(), box_->window(), clipboard);
}

// Works like pasteText but for one character from the panel, and a text with no room beeps instead
// of showing a message.
void TextEditor::insertChar(char32_t code)
{
    if (!inputShown())
        return;
    if (undoPending_) {
        recordUndoPoint();
        undoPending_ = false;
    }
    returningFocus_ = !box_->hasFocus();
    typeLimited(characterString(code));
    box_->setFocus(Qt::OtherFocusReason);
}

void TextEditor::undoEdit()
{
    // Set before the owner restores its point so that the first edit after Undo records a new one.
    // The restored text comes back through putText, so changed() does not store it again.
    undoPending_ = true;
    owner_.undoTextEdit();
    host_.updateCommands();
}

}  // namespace vantrel
