#include "core/ui/word_list_editor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <QLabel>

#include "core/cp1252.h"
#include "core/draw_list.h"
#include "core/input_rules.h"
#include "core/ui/qt_text.h"
#include "core/ui/tool_window.h"
#include "core/ui/twips.h"

namespace vantrel {

namespace {

bool isStandardEdit(const QKeyEvent& e)
{
    return e.matches(QKeySequence::Cut) || e.matches(QKeySequence::Copy) || e.matches(QKeySequence::Paste) ||
           e.matches(QKeySequence::Undo) || e.matches(QKeySequence::Redo);
}

// The Windows-1252 code of a typed character, or -1 when it has none.
int codeOf(QChar c)
{
    const auto code = unicodeToCp1252(c.unicode());
    return code ? *code : -1;
}

QString charOf(unsigned char code)
{
    return QString(QChar(static_cast<char16_t>(cp1252ToUnicode(code))));
}

}  // namespace

// ---- ListBox

ListBox::ListBox(WordListEditor& editor, int index, QWidget* parent) : QLineEdit(parent), editor_(editor), index_(index)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setMaxLength(static_cast<int>(kWordBoxLimit));
}

bool ListBox::event(QEvent* e)
{
    // The clipboard keys and Undo belong to the window's commands, not to the
    // box's own editing.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (isStandardEdit(*key)) {
            e->ignore();
            return true;
        }
    }
    return QLineEdit::event(e);
}

void ListBox::keyPressEvent(QKeyEvent* e)
{
    if (!editor_.keyPress(*this, *e)) {
        QLineEdit::keyPressEvent(e);
        editor_.keyPassed(*this);
    }
}

void ListBox::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    editor_.boxFocused(*this);
}

void ListBox::mousePressEvent(QMouseEvent* e)
{
    // The middle button would paste the X selection past the box's rules.
    if (e->button() == Qt::MiddleButton)
        return;
    editor_.mousePressed(*this);
    QLineEdit::mousePressEvent(e);
}

void ListBox::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::MiddleButton)
        return;
    QLineEdit::mouseReleaseEvent(e);
    editor_.mouseReleased(*this);
}

// ---- WordListEditor

WordListEditor::WordListEditor(ToolWindow& window, WordListOwner& owner, QWidget* content)
    : QObject(content), window_(window), owner_(owner)
{
    QFont font(QString::fromLatin1(kWindowFontFace));
    font.setPixelSize(11);
    for (int i = 0; i < 2 * kRows; ++i) {
        auto* box = new ListBox(*this, i, content);
        box->setObjectName(QStringLiteral("%1(%2)").arg(i < kRows ? QStringLiteral("FrenchBox") : QStringLiteral("EnglishBox")).arg(i % kRows));
        box->setFont(font);
        box->setTextMargins(0, 0, 0, 0);
        box->setStyleSheet(QStringLiteral("QLineEdit { padding: 0px; }"));
        const double x = i < kRows ? 1320 : 5400;
        box->setGeometry(twipsRect(x, 240 + 240 * (i % kRows), 1815, 240));
        if (i < kRows)
            connect(box, &QLineEdit::textChanged, this, [this, i] { wordChanged(i); });
        else
            connect(box, &QLineEdit::textChanged, this, [this, i] { clueChanged(i - kRows); });
        boxes_[i] = box;
    }
    wordsLabel_ = new QLabel(QStringLiteral("Words:"), content);
    wordsLabel_->setGeometry(twipsRect(600, 240, 700, 240));
    wordsLabel_->setToolTip(QStringLiteral("Enter the words you wish to appear in the puzzle."));
    cluesLabel_ = new QLabel(QStringLiteral("Clues (optional):"), content);
    cluesLabel_->setGeometry(twipsRect(3960, 240, 1400, 240));
    cluesLabel_->setToolTip(QStringLiteral(
        "Do not retype your list of words here. Use these only if you want to have separate clues."));
    for (QLabel* l : {wordsLabel_, cluesLabel_})
        l->setFont(font);
}

std::string WordListEditor::wordText(int row) const
{
    return fromQString(boxes_[row]->text());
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

bool WordListEditor::anyClue() const
{
    for (int i = kRows; i < 2 * kRows; ++i)
        if (!boxes_[i]->text().isEmpty())
            return true;
    return false;
}

void WordListEditor::setBoxesVisible(bool visible)
{
    for (ListBox* b : boxes_)
        b->setVisible(visible);
}

void WordListEditor::setLabelsVisible(bool visible)
{
    wordsLabel_->setVisible(visible);
    cluesLabel_->setVisible(visible);
}

bool WordListEditor::boxesVisible() const
{
    return !boxes_[0]->isHidden();
}

namespace {

// A text put in by the program (a file's clue may be longer than the typing
// limit) is kept whole; the box then takes no more than it holds.
void putText(ListBox* box, const QString& text)
{
    box->setMaxLength(std::max<int>(static_cast<int>(kWordBoxLimit), static_cast<int>(text.size())));
    box->setText(text);
}

}  // namespace

void WordListEditor::fillProgrammatically(const std::array<std::string, kRows>& words,
                                          const std::array<std::string, kRows>& clues)
{
    programmaticFill_ = true;
    for (int i = 0; i < kRows; ++i) {
        putText(boxes_[i], toQString(words[i]));
        putText(boxes_[kRows + i], toQString(clues[i]));
    }
    programmaticFill_ = false;
}

void WordListEditor::setTexts(const std::array<std::string, kRows>& words, const std::array<std::string, kRows>& clues)
{
    for (int i = 0; i < kRows; ++i) {
        putText(boxes_[i], toQString(words[i]));
        putText(boxes_[kRows + i], toQString(clues[i]));
    }
}

void WordListEditor::clearAll()
{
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

void WordListEditor::enableCutCopy(bool enabled)
{
    window_.enableButton(ToolWindow::ButtonCut, enabled);
    window_.enableButton(ToolWindow::ButtonCopy, enabled);
}

void WordListEditor::wordChanged(int row)
{
    ListBox* b = boxes_[row];
    b->setMaxLength(std::max<int>(static_cast<int>(kWordBoxLimit), static_cast<int>(b->text().size())));
    const bool any = anyWord();
    window_.enableButton(ToolWindow::ButtonMake, any);
    window_.enableCommand(ToolWindow::CmdCopyList, any);
    window_.enableButton(ToolWindow::ButtonSave, any);
    if (programmaticFill_)
        return;
    window_.enableButton(ToolWindow::ButtonShowPuzzle, false);
    window_.enableButton(ToolWindow::ButtonPrint, false);
    window_.enableCommand(ToolWindow::CmdCopyPuzzle, false);
    window_.enableCommand(ToolWindow::CmdPrintAnswers, false);
    owner_.storeWord(row, wordText(row));
    owner_.setPuzzleExists(false);
}

void WordListEditor::clueChanged(int row)
{
    ListBox* b = boxes_[kRows + row];
    b->setMaxLength(std::max<int>(static_cast<int>(kClueBoxLimit), static_cast<int>(b->text().size())));
    if (!programmaticFill_)
        owner_.storeClue(row, clueText(row));
    updateClueState();
}

void WordListEditor::updateClueState()
{
    const bool any = anyClue();
    window_.settings().clueMode = any ? 2 : 1;
    window_.enableCommand(ToolWindow::CmdCopyList, any);
}

void WordListEditor::takeEditSnapshot()
{
    for (int i = 0; i < 2 * kRows; ++i)
        snapshot_.texts[i] = boxes_[i]->text();
    snapshot_.puzzleExists = owner_.puzzleExists();
    snapshot_.undoBox = focusedBox_;
    window_.enableButton(ToolWindow::ButtonUndo, true);
}

bool WordListEditor::keyPress(ListBox& box, QKeyEvent& e)
{
    const int index = box.index();
    const bool word = isWordBox(index);
    const int row = index % kRows;

    if (e.key() == Qt::Key_Up || e.key() == Qt::Key_Down) {
        const int next = row + (e.key() == Qt::Key_Up ? -1 : 1);
        if (next >= 0 && next < kRows)
            boxes_[(word ? 0 : kRows) + next]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) {
        if (word)
            boxes_[kRows + row]->setFocus(Qt::OtherFocusReason);
        else if (row + 1 < kRows)
            boxes_[row + 1]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (isStandardEdit(e)) {
        // The window's commands handle these while enabled. Text copied in
        // another program since the Edit menu last opened still pastes.
        if (e.matches(QKeySequence::Paste) && window_.platform().clipboardHasText()) {
            window_.enableButton(ToolWindow::ButtonPaste, true);
            window_.trigger(ToolWindow::CmdPaste);
        }
        return true;
    }

    if (e.key() == Qt::Key_Delete) {
        if (newEditBurst_) {
            takeEditSnapshot();
            newEditBurst_ = false;
        }
        return false;
    }

    int code = -1;
    if (e.key() == Qt::Key_Backspace)
        code = 8;
    else if (!e.text().isEmpty() && !(e.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        code = codeOf(e.text().front());

    if (code < 0 || (code < 32 && code != 8)) {
        // Keys that move the cursor or select pass through.
        if (e.text().isEmpty() || e.matches(QKeySequence::SelectAll))
            return false;
        return true;  // a character Windows-1252 cannot hold, or a control code
    }

    const auto c = static_cast<unsigned char>(code);
    const bool accepted = code == 8 || (word ? wordBoxAccepts(c, window_.settings().extraCharsAllowed) : clueBoxAccepts(c));
    if (accepted) {
        if (newEditBurst_)
            takeEditSnapshot();
        newEditBurst_ = false;
        if (code == 8) {
            if (box.hasSelectedText())
                box.del();
            else
                box.backspace();
        } else {
            box.insert(charOf(c));
        }
    } else if (window_.commandEnabled(ToolWindow::CmdUndo)) {
        newEditBurst_ = false;
    }
    enableCutCopy(false);
    return true;
}

void WordListEditor::keyPassed(ListBox& box)
{
    // A selection made with the keyboard can be cut and copied too.
    enableCutCopy(box.hasSelectedText());
}

void WordListEditor::boxFocused(ListBox& box)
{
    const int index = box.index();
    if (!(index == focusedBox_ && focusReturning_))
        newEditBurst_ = true;
    focusedBox_ = index;
    focusReturning_ = false;
    if (isWordBox(index))
        window_.enableCommand(ToolWindow::CmdCopyList, anyWord());
    else if (boxesVisible())
        updateClueState();
}

void WordListEditor::mousePressed(ListBox&)
{
    enableCutCopy(false);
}

void WordListEditor::mouseReleased(ListBox& box)
{
    enableCutCopy(box.hasSelectedText());
}

void WordListEditor::copyText()
{
    ListBox* b = boxes_[focusedBox_];
    const QString selected = b->selectedText();
    b->setFocus(Qt::OtherFocusReason);
    window_.platform().setClipboardText(selected);
    window_.enableButton(ToolWindow::ButtonPaste, true);
}

void WordListEditor::cutText()
{
    takeEditSnapshot();
    ListBox* b = boxes_[focusedBox_];
    const QString selected = b->selectedText();
    b->setFocus(Qt::OtherFocusReason);
    window_.platform().setClipboardText(selected);
    b->del();
    enableCutCopy(false);
    window_.enableButton(ToolWindow::ButtonPaste, true);
}

void WordListEditor::pasteText(const QString& clipboard)
{
    if (newEditBurst_) {
        takeEditSnapshot();
        newEditBurst_ = false;
    }
    focusReturning_ = true;
    snapshot_.undoBox = focusedBox_;

    // Characters Windows-1252 cannot hold never reach a box.
    const std::string text = fromQString(clipboard);
    int index = focusedBox_;
    const int columnEnd = isWordBox(index) ? kRows - 1 : 2 * kRows - 1;
    std::size_t pos = 0;
    int lastFilled = index;
    for (;;) {
        std::string line;
        bool endedByBreak = false;
        while (pos < text.size()) {
            const char ch = text[pos++];
            if (ch == '\n') {
                endedByBreak = true;
                break;
            }
            line += ch;
        }
        std::string kept = pasteFilter(line, isWordBox(index));
        // Control characters (a tab, for example) cannot be typed either.
        std::erase_if(kept, [](char c) { return static_cast<unsigned char>(c) < 32; });
        if (kept.size() > kWordBoxLimit)
            kept.resize(kWordBoxLimit);
        focusedBox_ = index;
        boxes_[index]->insert(toQString(kept));  // the box's limit cuts what does not fit
        lastFilled = index;
        if (!(endedByBreak && pos < text.size() && index < columnEnd))
            break;
        ++index;
        boxes_[index]->setCursorPosition(0);
        boxes_[index]->deselect();
    }
    focusReturning_ = true;
    focusedBox_ = lastFilled;
    boxes_[lastFilled]->setFocus(Qt::OtherFocusReason);
    enableCutCopy(false);
}

void WordListEditor::insertChar(unsigned char code)
{
    if (!boxesVisible())
        return;
    if (newEditBurst_) {
        takeEditSnapshot();
        snapshot_.undoBox = focusedBox_;
        newEditBurst_ = false;
    }
    focusReturning_ = true;
    ListBox* b = boxes_[focusedBox_];
    if (isWordBox(focusedBox_) && (code == 191 || code == 161)) {
        window_.platform().beep();
    } else {
        b->insert(charOf(code));
    }
    b->setFocus(Qt::OtherFocusReason);
}

void WordListEditor::undoEdit()
{
    window_.enableButton(ToolWindow::ButtonUndo, false);
    AppSettings& s = window_.settings();
    s.puzzleFont = s.puzzleFontUndo;
    for (int i = 0; i < 2 * kRows; ++i)
        putText(boxes_[i], snapshot_.texts[i]);
    focusReturning_ = false;
    focusBox(snapshot_.undoBox);
    focusedBox_ = snapshot_.undoBox;
    newEditBurst_ = true;
    owner_.setPuzzleExists(snapshot_.puzzleExists);
    if (snapshot_.puzzleExists) {
        std::array<std::string, kRows> words;
        std::array<std::string, kRows> clues;
        for (int i = 0; i < kRows; ++i) {
            words[i] = wordText(i);
            clues[i] = clueText(i);
        }
        if (owner_.listMatchesSaved(words, clues)) {
            window_.enableButton(ToolWindow::ButtonShowPuzzle, true);
            window_.enableButton(ToolWindow::ButtonPrint, true);
            window_.enableCommand(ToolWindow::CmdCopyPuzzle, true);
            window_.enableCommand(ToolWindow::CmdPrintAnswers, true);
        } else {
            owner_.setPuzzleExists(false);
        }
    }
}

}  // namespace vantrel
