/*
 * Builds two columns of 25 line boxes, words and clues, and sends each key press, focus change and
 * mouse press in a box through the editor before the box's own editing. Typed and pasted text is
 * filtered by the column's rules and typing limit. Each text change is stored in the WordListOwner
 * unless programmaticFill_ is set, and clue changes recompute the clueMode setting. One-level Undo
 * rests on newEditBurst_: the first change of a burst takes a snapshot through the owner, and
 * focusReturning_ lets Paste and inserted characters hand the focus back without starting a new
 * burst. The Edit menu commands act on focusedBox_, the last box that had the focus, not on
 * whatever holds the focus now.
 */
#include "core/ui/word_list_editor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <QLabel>

#include "core/input_rules.h"
#include "core/unicode_text.h"
#include "core/draw_list.h"
#include "core/input_rules.h"
#include "core/ui/edit_keys.h"
#include "core/ui/qt_text.h"
#include "core/app_settings.h"
#include "core/ui/editor_host.h"
#include "core/ui/platform.h"
#include "core/ui/twips.h"

namespace vantrel {

// ---- ListBox

ListBox::ListBox(WordListEditor& editor, int index, QWidget* parent) : QLineEdit(parent), editor_(editor), index_(index)
{
    // A context menu, drag and drop, and input method composition could each put text into the box
    // without passing keyPress's character checks.
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // The editor's constructor resets this to the column's limit right after creating the box.
    setMaxLength(static_cast<int>(kWordBoxLimit));
}

bool ListBox::event(QEvent* e)
{
    // The clipboard keys and Undo belong to the window's commands, not to the
    // box's own editing.
    if (e->type() == QEvent::ShortcutOverride) {
        // Ignoring the override lets the key reach the window's shortcut, and returning true keeps
        // QLineEdit from claiming the key for itself.
        auto* key = static_cast<QKeyEvent*>(e);
        if (isClipboardEditKey(*key)) {
            e->ignore();
            return true;
        }
    }
    return QLineEdit::event(e);
}

void ListBox::keyPressEvent(QKeyEvent* e)
{
    // keyPress returns false for keys the box should edit itself, such as cursor keys and Delete;
    // keyPassed then reports whether a keyboard selection now exists.
    if (!editor_.keyPress(*this, *e)) {
        QLineEdit::keyPressEvent(e);
        editor_.keyPassed(*this);
    }
}

void ListBox::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // Closing a menu or coming back to the window gives the focus back
    // without the user moving it.
    const Qt::FocusReason reason = e->reason();
    // Popup, menu bar and window activation are the reasons counted as the focus coming back
    // rather than the user moving it.
    editor_.boxFocused(*this, reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason &&
                                  reason != Qt::ActiveWindowFocusReason);
}

void ListBox::mousePressEvent(QMouseEvent* e)
{
    // The middle button would paste the X selection past the box's rules.
    if (e->button() == Qt::MiddleButton)
        return;
    // The selection state is cleared before the base class starts a new mouse selection.
    editor_.mousePressed(*this);
    QLineEdit::mousePressEvent(e);
}

void ListBox::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::MiddleButton)
        return;
    QLineEdit::mouseReleaseEvent(e);
    // This runs after the base class, so the selection is final when it is reported.
    editor_.mouseReleased(*this);
}

// ---- WordListEditor

WordListEditor::WordListEditor(EditorHost& host, WordListOwner& owner, QWidget* content, WordListShape shape)
    : QObject(content), host_(host), owner_(owner), shape_(std::move(shape))
{
    QFont font(QString::fromLatin1(kWindowFontFace));
    font.setPixelSize(11);
    // Indexes below kRows form the word column and the rest the clue column, so box 28 is the clue
    // box of row 3.
    for (int i = 0; i < 2 * kRows; ++i) {
        auto* box = new ListBox(*this, i, content);
        // Box 3 is named "FrenchBox(3)" and box 28 "EnglishBox(3)".
        box->setObjectName(QStringLiteral("%1(%2)")
                               .arg(i < kRows ? QStringLiteral("FrenchBox") : QStringLiteral("EnglishBox"))
                               .arg(i % kRows));
        box->setFont(font);
        box->setTextMargins(0, 0, 0, 0);
        box->setStyleSheet(QStringLiteral("QLineEdit { padding: 0px; }"));
        const double x = i < kRows ? shape_.wordLeft : 5400;
        // Rows are 240 twips apart: with the default rowTop of 240, row 3 starts at 240 + 720 =
        // 960 twips, which is 64 pixels at 96 DPI.
        box->setGeometry(
            twipsRect(x, shape_.rowTop + 240 * (i % kRows), i < kRows ? shape_.wordWidth : shape_.clueWidth, 240));
        // The limit differs by column and comes from the shape; putText and the change handlers
        // may later raise it above this.
        box->setMaxLength(limitOf(i));
        // The lambdas capture the box index: clue box 30 reports clue row 5.
        if (i < kRows)
            connect(box, &QLineEdit::textChanged, this, [this, i] { wordChanged(i); });
        else
            connect(box, &QLineEdit::textChanged, this, [this, i] { clueChanged(i - kRows); });
        boxes_[i] = box;
    }
    wordsLabel_ = new QLabel(QStringLiteral("Words:"), content);
    const QRectF& at = shape_.wordsLabelAt;
    wordsLabel_->setGeometry(twipsRect(at.x(), at.y(), at.width(), at.height()));
    wordsLabel_->setToolTip(QStringLiteral("Enter the words you wish to appear in the puzzle."));
    cluesLabel_ = new QLabel(shape_.cluesLabel, content);
    cluesLabel_->setGeometry(twipsRect(3960, 240, 1400, 240));
    cluesLabel_->setToolTip(
        QStringLiteral("Do not retype your list of words here. Use these only if you want to have separate clues."));
    for (QLabel* l : {wordsLabel_, cluesLabel_})
        l->setFont(font);
    // Without a clue column, the clue boxes still exist and keep their texts, but they are hidden.
    if (!shape_.clueColumn) {
        cluesLabel_->hide();
        for (int i = kRows; i < 2 * kRows; ++i)
            boxes_[i]->hide();
    }
}

std::string WordListEditor::wordText(int row) const
{
    return fromQString(boxes_[row]->text());
}

// Leading empty rows add nothing. After the first non-empty row, each further row adds a space, so
// rows "A", "" and "B" give "A  B" with two spaces, and trailing empty rows add trailing spaces.
std::string WordListEditor::inputText() const
{
    std::string words;
    for (int row = 0; row < kRows; ++row) {
        if (!words.empty())
            words += ' ';
        words += wordText(row);
    }
    return words;
}

std::string WordListEditor::clueText(int row) const
{
    return fromQString(boxes_[kRows + row]->text());
}

bool WordListEditor::anyWord() const
{
    for (int i = 0; i < kRows; ++i)
        if (!boxes_[i]->text().isEmpty())
            return true;
    return false;
}

// Hidden clue boxes are counted too.
bool WordListEditor::anyClue() const
{
    for (int i = kRows; i < 2 * kRows; ++i)
        if (!boxes_[i]->text().isEmpty())
            return true;
    return false;
}

void WordListEditor::setBoxesVisible(bool visible)
{
    for (int i = 0; i < 2 * kRows; ++i)
        boxes_[i]->setVisible(visible && (isWordBox(i) || shape_.clueColumn));
}

void WordListEditor::setLabelsVisible(bool visible)
{
    wordsLabel_->setVisible(visible);
    cluesLabel_->setVisible(visible && shape_.clueColumn);
}

bool WordListEditor::boxesVisible() const
{
    // Only the first word box's own hidden flag is read; a hidden parent does not count.
    return !boxes_[0]->isHidden();
}

namespace {

// A text put in by the program (a file's clue may be longer than the typing
// limit) is kept whole; the box then takes no more than it holds.
void putText(ListBox* box, const QString& text, int limit)
{
    // The limit must be raised before setText, which would otherwise cut the text: a 30-character
    // clue with a limit of 20 gets a maximum length of 30.
    box->setMaxLength(std::max<int>(limit, static_cast<int>(text.size())));
    box->setText(text);
}

}  // namespace

void WordListEditor::fillProgrammatically(const std::array<std::string, kRows>& words,
                                          const std::array<std::string, kRows>& clues)
{
    // The boxes show the document's own list: no clue of the user's changed,
    // so the stored clue choice stays.
    const std::int16_t clueMode = host_.settings().clueMode;
    fillFromDocument(words, clues);
    host_.settings().clueMode = clueMode;
    host_.updateCommands();
}

void WordListEditor::fillFromDocument(const std::array<std::string, kRows>& words,
                                      const std::array<std::string, kRows>& clues)
{
    // setText emits textChanged at once, so the change handlers see this flag and skip storing
    // texts the owner already holds.
    programmaticFill_ = true;
    for (int i = 0; i < kRows; ++i) {
        putText(boxes_[i], toQString(words[i]), limitOf(i));
        putText(boxes_[kRows + i], toQString(clues[i]), limitOf(kRows + i));
    }
    programmaticFill_ = false;
}

// Unlike fillFromDocument, the flag stays clear, so every changed box is stored in the owner and
// clue changes update clueMode.
void WordListEditor::setTexts(const std::array<std::string, kRows>& words, const std::array<std::string, kRows>& clues)
{
    for (int i = 0; i < kRows; ++i) {
        putText(boxes_[i], toQString(words[i]), limitOf(i));
        putText(boxes_[kRows + i], toQString(clues[i]), limitOf(kRows + i));
    }
}

void WordListEditor::clearAll()
{
    // Each clear that changes a text emits textChanged, so the empty texts are stored in the owner
    // as well.
    for (ListBox* b : boxes_)
        b->clear();
}

void WordListEditor::focusBox(int index)
{
    ListBox* b = boxes_[index];
    b->setFocus(Qt::OtherFocusReason);
    b->deselect();
    b->setCursorPosition(static_cast<int>(b->text().size()));
}

void WordListEditor::restorePlace(const Place& place)
{
    // focusBox makes boxFocused run, which may set its own burst state; the fields set next
    // override that.
    focusBox(place.focusedBox);
    focusedBox_ = place.focusedBox;
    focusReturning_ = false;
    newEditBurst_ = place.newEditBurst;
}

void WordListEditor::wordChanged(int row)
{
    ListBox* b = boxes_[row];
    // The length cap follows an over-long text down as it shrinks. With a limit of 20, a
    // 30-character text allows 30; after 5 deletions it allows 25; once the text is at 20 or fewer
    // characters, the cap is 20 again.
    b->setMaxLength(std::max<int>(limitOf(row), static_cast<int>(b->text().size())));
    // A word typed drops the puzzle (the document does that); one put in by
    // the program from the document's own data does not.
    if (!programmaticFill_)
        owner_.storeWord(row, wordText(row));
    host_.updateCommands();
}

void WordListEditor::clueChanged(int row)
{
    ListBox* b = boxes_[kRows + row];
    b->setMaxLength(std::max<int>(limitOf(kRows + row), static_cast<int>(b->text().size())));
    if (!programmaticFill_)
        owner_.storeClue(row, clueText(row));
    updateClueState();
}

void WordListEditor::updateClueState()
{
    // clueMode becomes 2 when any clue box holds text, otherwise 1.
    host_.settings().clueMode = anyClue() ? 2 : 1;
    host_.updateCommands();
}

void WordListEditor::takeEditSnapshot()
{
    owner_.takeEditSnapshot(focusedBox_);
    host_.updateCommands();
}

bool WordListEditor::keyPress(ListBox& box, QKeyEvent& e)
{
    const int index = box.index();
    const bool word = isWordBox(index);
    const int row = index % kRows;

    // Navigation keys clear the selection state here, because they return before the end of the
    // method, where typed characters clear it.
    if (e.key() == Qt::Key_Up || e.key() == Qt::Key_Down || e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) {
        // Every key press ends the mouse selection, also one that moves on.
        host_.setSelectionState(false);
    }
    if (e.key() == Qt::Key_Up || e.key() == Qt::Key_Down) {
        // Up in row 0 or Down in row 24 moves nowhere, but the key is still consumed.
        const int next = row + (e.key() == Qt::Key_Up ? -1 : 1);
        if (next >= 0 && next < kRows)
            boxes_[(word ? 0 : kRows) + next]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // With a clue column, Return in a word box goes across to its own row's clue box. Return in
    // the last row's clue box moves nowhere.
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) {
        // Down to the next row's word box from a clue box, or from a word
        // box when there is no clue column.
        if (word && shape_.clueColumn)
            boxes_[kRows + row]->setFocus(Qt::OtherFocusReason);
        else if (row + 1 < kRows)
            boxes_[row + 1]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (takeClipboardKey(host_, e))
        return true;

    if (e.key() == Qt::Key_Delete) {
        // The snapshot is taken before the box deletes anything, so it holds the text as it was;
        // the key then passes on to QLineEdit.
        if (newEditBurst_) {
            takeEditSnapshot();
            newEditBurst_ = false;
        }
        return false;
    }

    const int code = typedCode(e);
    // A negative code means the key has no character the engine can hold. Code 8, Backspace, is
    // the one control code handled here.
    if (code < 0 || (code < 32 && code != 8)) {
        // Keys that move the cursor or select pass through.
        if (movesOrSelects(e))
            return false;
        return true;  // a character the engine cannot hold, or a control code
    }

    const auto c = static_cast<char32_t>(code);
    // Backspace is always accepted. Word boxes ask the shape, with the current extraCharsAllowed
    // setting, and clue boxes ask clueBoxAccepts.
    const bool accepted =
        code == 8 || (word ? shape_.wordAccepts(c, host_.settings().extraCharsAllowed) : clueBoxAccepts(c));
    if (accepted) {
        if (newEditBurst_)
            takeEditSnapshot();
        newEditBurst_ = false;
        if (code == 8) {
            // With a selection, Backspace removes the selected text through del.
            if (box.hasSelectedText())
                box.del();
            else
                box.backspace();
        } else {
            // insert keeps to the box's maximum length, so a full box takes nothing more.
            box.insert(characterString(c));
        }
    } else if (host_.undoOffered()) {
        newEditBurst_ = false;
    }
    host_.setSelectionState(false);
    return true;
}

void WordListEditor::keyPassed(ListBox& box)
{
    // A selection made with the keyboard can be cut and copied too.
    host_.setSelectionState(box.hasSelectedText());
}

void WordListEditor::boxFocused(ListBox& box, bool userMoved)
{
    const int index = box.index();
    const bool sameBox = index == focusedBox_;
    // A new burst starts unless the same box gets the focus back, either with focusReturning_ set
    // or without the user moving the focus. Clicking from box 7 into box 3 starts a burst; Paste
    // returning the focus to box 3 does not.
    if (!(sameBox && (focusReturning_ || !userMoved)))
        newEditBurst_ = true;
    focusedBox_ = index;
    // focusReturning_ applies to one focus arrival only.
    focusReturning_ = false;
    if (isWordBox(index))
        host_.updateCommands();
    else if (boxesVisible())
        updateClueState();
}

void WordListEditor::mousePressed(ListBox&)
{
    host_.setSelectionState(false);
}

void WordListEditor::mouseReleased(ListBox& box)
{
    host_.setSelectionState(box.hasSelectedText());
}

void WordListEditor::copyText()
{
    // focusedBox_ is used because a menu may hold the focus when the command runs; the focus is
    // then given back to that box.
    ListBox* b = boxes_[focusedBox_];
    const QString selected = b->selectedText();
    b->setFocus(Qt::OtherFocusReason);
    // An empty selection never wipes what the clipboard holds.
    if (selected.isEmpty()) {
        host_.setSelectionState(false);
        return;
    }
    host_.platform().setClipboardText(selected);
    host_.setClipboardState(true);
}

void WordListEditor::cutText()
{
    ListBox* b = boxes_[focusedBox_];
    const QString selected = b->selectedText();
    b->setFocus(Qt::OtherFocusReason);
    // A cut always takes a snapshot, even within a burst, so Undo brings back the cut text.
    host_.setSelectionState(false);
    if (selected.isEmpty())
        return;
    takeEditSnapshot();
    host_.platform().setClipboardText(selected);
    b->del();
    host_.setClipboardState(true);
}

void WordListEditor::pasteText(const QString& clipboard)
{
    if (newEditBurst_) {
        takeEditSnapshot();
        newEditBurst_ = false;
    }
    focusReturning_ = true;
    // The box where the paste starts is the box the snapshot returns to.
    owner_.setUndoBox(focusedBox_);

    // Characters the engine cannot hold never reach a box.
    const std::string text = fromQString(clipboard);
    int index = focusedBox_;
    // A paste stays in its column: it stops at box 24 for words and box 49 for clues.
    const int columnEnd = isWordBox(index) ? kRows - 1 : 2 * kRows - 1;
    std::size_t pos = 0;
    int lastFilled = index;
    std::vector<std::string> cuts;
    for (;;) {
        std::string line;
        bool endedByBreak = false;
        // Lines split only at '\n'. A Windows line end leaves a '\r' in the line, which the
        // control-character filter below removes.
        while (pos < text.size()) {
            const char ch = text[pos++];
            if (ch == '\n') {
                endedByBreak = true;
                break;
            }
            line += ch;
        }
        // A shape's wordPasteLine, when set, replaces pasteFilter for word boxes.
        std::string kept =
            isWordBox(index) && shape_.wordPasteLine ? shape_.wordPasteLine(line) : pasteFilter(line, isWordBox(index));
        // Control characters (a tab, for example) cannot be typed either.
        std::erase_if(kept, [](char c) { return static_cast<unsigned char>(c) < 32; });
        // wanted is measured before the cut to the limit, so the check below catches both that cut
        // and anything the box's length cap refused.
        const qsizetype wanted = toQString(kept).size();
        kept = cutTextToLimit(std::move(kept), static_cast<std::size_t>(limitOf(index)));
        focusedBox_ = index;
        ListBox* box = boxes_[index];
        // insert replaces the selected text, so the growth is measured from the text without the
        // selection.
        const qsizetype before = box->text().size() - box->selectedText().size();
        box->insert(toQString(kept));  // the box's limit cuts what does not fit
        // For example, 26 letters pasted into an empty row-4 word box with a limit of 20: the box
        // grows by only 20, so "the word of row 4 to 20 characters" is reported.
        if (box->text().size() - before < wanted)
            cuts.push_back(std::string(isWordBox(index) ? "the word" : "the clue") + " of row " +
                           std::to_string(index % kRows + 1) + " to " + std::to_string(limitOf(index)) + " characters");
        lastFilled = index;
        // The paste moves on only after a line break with more text left and a further box in the
        // column. A trailing newline therefore blanks no box, and lines beyond the column's last
        // box are dropped. "CAT\nDOG\n" pasted at box 23 fills boxes 23 and 24.
        if (!(endedByBreak && pos < text.size() && index < columnEnd))
            break;
        // Each further line takes the place of the next box's text.
        ++index;
        // Selecting all makes the next line replace this box's text instead of adding to it.
        boxes_[index]->selectAll();
    }
    focusReturning_ = true;
    // focusedBox_ is set before setFocus, so boxFocused sees the same box with focusReturning_ set
    // and starts no new burst.
    focusedBox_ = lastFilled;
    boxes_[lastFilled]->setFocus(Qt::OtherFocusReason);
    host_.setSelectionState(false);
    host_.tellCuts(cuts);
    // tellRefused is given the clipboard text as it came, not the filtered lines.
    tellRefused(host_.platform(), boxes_[lastFilled]->window(), clipboard);
}

void WordListEditor::insertChar(char32_t code)
{
    if (!boxesVisible())
        return;
    // The snapshot is taken even when the character is then refused.
    if (newEditBurst_) {
        takeEditSnapshot();
        newEditBurst_ = false;
    }
    focusReturning_ = true;
    ListBox* b = boxes_[focusedBox_];
    // Only word boxes are checked here; clue boxes take the character as it is.
    if (isWordBox(focusedBox_) && !shape_.wordAccepts(code, host_.settings().extraCharsAllowed)) {
        host_.platform().beep();
    } else {
        b->insert(characterString(code));
    }
    b->setFocus(Qt::OtherFocusReason);
}

void WordListEditor::undoEdit()
{
    const int box = owner_.undoEdit();
    std::array<std::string, kRows> words;
    std::array<std::string, kRows> clues;
    for (int i = 0; i < kRows; ++i) {
        words[i] = owner_.storedWord(i);
        clues[i] = owner_.storedClue(i);
    }
    // The restored texts are the user's own: the clue rule follows them.
    std::array<std::string, kRows> cluesShown;
    for (int i = 0; i < kRows; ++i)
        cluesShown[i] = clueText(i);
    // fillFromDocument keeps the restored texts from being stored back into the owner, which
    // already holds them.
    fillFromDocument(words, clues);
    if (cluesShown != clues)
        updateClueState();
    focusReturning_ = false;
    focusBox(box);
    focusedBox_ = box;
    // The next change after an Undo takes a new snapshot.
    newEditBurst_ = true;
    host_.updateCommands();
}

bool WordListEditor::hasSelection() const
{
    // The box that last had the focus is asked, even when the focus is elsewhere.
    return boxes_[focusedBox_]->hasSelectedText();
}

}  // namespace vantrel
