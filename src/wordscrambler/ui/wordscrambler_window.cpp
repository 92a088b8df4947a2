/*
 * Runs the Word Scrambler window: a word list editor for the word boxes on the left, a column of
 * labels for the scrambled forms on the right, and the menu and command wiring around them. Typed
 * words go through storeWord into the document, which empties that row's scrambled form, and
 * showRow redraws its label. Scramble, Undo, Options and the file commands change the document
 * first and then redraw the labels from it, and refill the boxes where the words changed. Both
 * scramble commands wrap their work in setBusy(true) and setBusy(false), and the print commands
 * drop the undo snapshot before printing.
 */
#include "wordscrambler/ui/wordscrambler_window.h"

#include <QAction>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>

#include "core/ui/char_panel.h"
#include "core/ui/print/picture_export.h"
#include "core/ui/print/print_job.h"
#include "core/ui/print/sheet_printer.h"
#include "core/ui/qt_text.h"
#include "core/ui/twips.h"
#include "core/unicode_text.h"
#include "wordscrambler/ui/wordscrambler_options_dialog.h"
#include "wordscrambler/wordscrambler_input.h"
#include "wordscrambler/wordscrambler_output.h"
#include "wordscrambler/wordscrambler_versions.h"

namespace vantrel {

namespace {

// The two columns, in twips of the content area: the word boxes left of the
// character panel, the scrambled forms right of it, each under its heading.
constexpr double kHeadingTop = 120;
// Each row's top is kRowTop + kRowHeight * row, so row 2 starts at 420 + 480 = 900 twips, level
// with its word box.
constexpr double kRowTop = 420;
constexpr double kRowHeight = 240;
constexpr double kWordLeft = 1560;
constexpr double kWordWidth = 2640;
constexpr double kScrambledLeft = 6300;
constexpr double kScrambledWidth = 3000;

// The editor's layout: a word column with no clue column, at most kScramblerWordLimit words, each
// box filtered by scramblerBoxAccepts.
WordListShape scramblerShape()
{
    WordListShape shape;
    shape.wordLimit = kScramblerWordLimit;
    shape.clueColumn = false;
    shape.wordAccepts = scramblerBoxAccepts;
    // What a pasted line keeps; the editor cuts it to the box's 30 and says so.
    shape.wordPasteLine = [](std::string_view line) {
        // The line is decoded to code points so the filter judges whole characters rather than
        // UTF-8 bytes, then encoded again.
        std::u32string kept;
        for (const char32_t c : decodeUtf8(line))
            if (scramblerPasteKeeps(c))
                kept += c;
        return encodeUtf8(kept);
    };
    shape.wordLeft = kWordLeft;
    shape.wordWidth = kWordWidth;
    shape.rowTop = kRowTop;
    shape.wordsLabelAt = QRectF(kWordLeft, kHeadingTop, kWordWidth, kRowHeight);
    return shape;
}

}  // namespace

WordScramblerWindow::WordScramblerWindow(AppContext& context)
    : ToolWindow(context, ToolKind::WordScrambler), doc_(context.settings())
{
    setObjectName(QStringLiteral("WordScrambler"));
    // The editor reads and writes the words through this window's WordListOwner overrides, so the
    // document stays the only store of the words.
    editor_ = new WordListEditor(*this, *this, content(), scramblerShape());
    for (int row = 0; row < kScramblerRowCount; ++row) {
        editor_->wordBox(row)->setObjectName(QStringLiteral("Input1(%1)").arg(row));
        // The filter lets eventFilter catch Ctrl+A in each word box.
        editor_->wordBox(row)->installEventFilter(this);
    }

    scrambledHeading_ = new QLabel(QStringLiteral("Scrambled words:"), content());
    // The scrambled heading uses the words heading's font so the two headings match.
    scrambledHeading_->setFont(editor_->wordsLabel()->font());
    scrambledHeading_->setGeometry(twipsRect(kScrambledLeft, kHeadingTop, kScrambledWidth, kRowHeight));
    for (int row = 0; row < kScramblerRowCount; ++row) {
        auto* label = new QLabel(content());
        label->setObjectName(QStringLiteral("Output1(%1)").arg(row));
        label->setGeometry(twipsRect(kScrambledLeft, kRowTop + kRowHeight * row, kScrambledWidth, kRowHeight));
        // Plain text, so a scrambled form that holds markup characters is shown as it is.
        label->setTextFormat(Qt::PlainText);
        scrambledLabels_[row] = label;
    }
    // The character panel is raised after the labels are made so they do not cover it.
    charPanel()->raise();

    adaptMenus();
    // The dialog is built once and shown again by showOptions. Its help callback shows the tool's
    // help over the widget it is given.
    options_ = new WordScramblerOptionsDialog(
        this, context.platform(), [this](QWidget* over) { showToolHelp(over); }, doc_);
    context.addToolWindow(ToolKind::WordScrambler, this);
}

WordScramblerWindow::~WordScramblerWindow() = default;

void WordScramblerWindow::adaptMenus()
{
    // Edit > Scramble Current Word stands before Scramble All Words (Make
    // Puzzle) and is enabled with it.
    QAction* all = action(CmdMake);
    scrambleCurrent_ = new QAction(QStringLiteral("&Scramble Current Word"), this);
    scrambleCurrent_->setObjectName(QStringLiteral("mnuPresent"));
    // Ctrl+A would be Select All in a word box; eventFilter stops the box from taking it.
    scrambleCurrent_->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    scrambleCurrent_->setEnabled(all->isEnabled());
    menu(1)->insertAction(all, scrambleCurrent_);
    connect(scrambleCurrent_, &QAction::triggered, this, &WordScramblerWindow::scrambleCurrentWord);
    // The new item follows Make Puzzle's enabled state whenever that action reports a change.
    connect(all, &QAction::changed, scrambleCurrent_, [this, all] { scrambleCurrent_->setEnabled(all->isEnabled()); });

    // View has no Words and Puzzle items (nor their separator), and their
    // buttons never come on.
    const QList<QAction*> viewItems = menu(2)->actions();
    // indexOf gives -1 when Show Puzzle is missing, so the separator is hidden only when it is
    // there and directly follows that item.
    const qsizetype puzzleAt = viewItems.indexOf(action(CmdShowPuzzle));
    if (puzzleAt >= 0 && puzzleAt + 1 < viewItems.size() && viewItems[puzzleAt + 1]->isSeparator())
        viewItems[puzzleAt + 1]->setVisible(false);
    enableButton(ButtonShowInput, false);
    enableButton(ButtonShowPuzzle, false);
}

std::array<std::string, kScramblerRowCount> WordScramblerWindow::words() const
{
    std::array<std::string, kScramblerRowCount> out;
    for (int row = 0; row < kScramblerRowCount; ++row)
        out[row] = doc_.row(row).word;
    return out;
}

bool WordScramblerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl+A in a word box is Scramble Current Word, not the box's Select All.
    if (event->type() == QEvent::ShortcutOverride) {
        // During ShortcutOverride, ignoring the event means the box does not claim the key, and
        // returning true keeps it from the box, so the window's Ctrl+A action fires.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::SelectAll)) {
            event->ignore();
            return true;
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

CommandState WordScramblerWindow::commandState() const
{
    // Save and Copy List need only one word; the print and copy-puzzle commands wait for
    // puzzleExists.
    CommandState state;
    state.hasInput = doc_.hasWords();
    state.canSave = state.hasInput;
    state.listToCopy = state.hasInput;
    state.puzzleExists = doc_.puzzleExists();
    state.undoAvailable = doc_.undoAvailable();
    return state;
}

// ---- Rows

void WordScramblerWindow::showRow(int row)
{
    QLabel* label = scrambledLabels_[row];
    const QString text = toQString(doc_.label(row));
    // A form wider than its place is shown smaller rather than cut off.
    QFont font = toQFont(doc_.labelFont());
    // The font shrinks one point at a time, down to 1 point at the least. With a 14-point puzzle
    // font, the label starts at 12 points (14 less 14/5) and tries 11, 10 and so on until the text
    // fits the label width.
    while (font.pointSize() > 1 && QFontMetricsF(font).horizontalAdvance(text) > label->width())
        font.setPointSize(font.pointSize() - 1);
    label->setFont(font);
    label->setText(text);
}

void WordScramblerWindow::showAllRows()
{
    for (int row = 0; row < kScramblerRowCount; ++row)
        showRow(row);
}

void WordScramblerWindow::fillBoxesFromDocument()
{
    // There is no clue column, so the clue list is empty.
    editor_->fillProgrammatically(words(), {});
}

void WordScramblerWindow::storeWord(int row, const std::string& text)
{
    // editWord empties the row's scrambled form, so the redrawn label goes blank.
    doc_.editWord(row, text);
    showRow(row);
}

int WordScramblerWindow::undoEdit()
{
    // Undo can bring back the case and the font as well as the rows, so every label is redrawn.
    // The row returned is the document's last edited row.
    doc_.undo();
    showAllRows();
    return doc_.lastEditedRow();
}

// ---- Set-up and commands

void WordScramblerWindow::setUpWindow()
{
    // The words in the boxes are what was handed over; everything else starts afresh.
    doc_.setUp();
    // setUp emptied every scrambled form, so the labels are cleared.
    showAllRows();
    editor_->setLabelsVisible(true);
    editor_->setBoxesVisible(true);
    editor_->focusBox(0);
    setCaptionFromName();
    editor_->startEditBurst();
    applySharedSetUp();
}

void WordScramblerWindow::compareWithSaved()
{
    // The result is not used here; the call only sets `modified` when the document differs from
    // what was last saved.
    doc_.compareWithSaved();
}

// ---- Scrambling

void WordScramblerWindow::scrambleCurrentWord()
{
    // With no words, nothing happens and the busy state is never entered.
    if (!doc_.hasWords())
        return;
    platform().setBusy(true);
    // The focused box index is taken modulo the row count: 27 would give row 2.
    doc_.setCurrentRow(editor_->focusedBox() % kScramblerRowCount);
    // The document takes the undo snapshot before it scrambles.
    doc_.scrambleCurrentWord(randomSource());
    scrambled();
}

void WordScramblerWindow::scrambleAllWords()
{
    if (!doc_.hasWords())
        return;
    platform().setBusy(true);
    doc_.scrambleAllWords(randomSource());
    scrambled();
}

void WordScramblerWindow::scrambled()
{
    showAllRows();
    updateCommands();
    editor_->startEditBurst();
    // This ends the busy state that both scramble commands begin.
    platform().setBusy(false);
}

void WordScramblerWindow::showOptions()
{
    // prepare takes the undo snapshot and fills the controls. The labels are redrawn after OK or
    // Cancel alike, and Cancel leaves the case and font unchanged.
    options_->prepare();
    runOwnDialog(*options_);
    showAllRows();
}

// ---- File

void WordScramblerWindow::newDocument()
{
    // If the user cancels the save question, nothing changes.
    if (!askSaveChanges())
        return;
    platform().setBusy(true);
    doc_.newDocument();
    fillBoxesFromDocument();
    showAllRows();
    editor_->setBoxesVisible(true);
    editor_->focusBox(0);
    setCaptionFromName();
    editor_->startEditBurst();
    setSelectionState(false);
    platform().setBusy(false);
}

FileResult WordScramblerWindow::writeFile(const std::string& path)
{
    // On success the document records its saved state; on failure it still counts as changed.
    const FileResult result = doc_.saveTo(path);
    return result;
}

void WordScramblerWindow::beforeOpenDialog()
{
    // The words go while the dialog stands; the scrambled forms stay until a
    // file is read.
    doc_.beginOpen();
    // The boxes now show the emptied words, but the labels are not redrawn, so they keep the old
    // scrambled forms.
    fillBoxesFromDocument();
}

void WordScramblerWindow::openCancelled()
{
    // cancelOpen restores the words from the snapshot and takes a new one, so Undo stays
    // available.
    doc_.cancelOpen();
    fillBoxesFromDocument();
    showAllRows();
    editor_->focusBox(editor_->focusedBox() % kScramblerRowCount);
}

FileResult WordScramblerWindow::readFile(const std::string& path)
{
    // The result is returned even on failure, after the boxes and labels have been redrawn from
    // whatever the document holds, which is an emptied list if the file could not be read.
    const FileResult result = doc_.open(path);
    fillBoxesFromDocument();
    editor_->setBoxesVisible(true);
    showAllRows();
    updateCommands();
    editor_->focusBox(0);
    editor_->startEditBurst();
    return result;
}

std::function<void()> WordScramblerWindow::keepForFailedRead()
{
    // The editor's place is captured before the read so that the returned function can restore the
    // boxes, the labels and the place after a failed read.
    const WordListEditor::Place place = editor_->place();
    return keepDocument(doc_, [this, place] {
        fillBoxesFromDocument();
        showAllRows();
        editor_->setBoxesVisible(true);
        editor_->restorePlace(place);
    });
}

// ---- Hand-over

ToolInput WordScramblerWindow::giveUpInput(std::optional<ToolKind>)
{
    WordListRows list;
    // The words are copied out before the rows are emptied below.
    list.words = words();
    for (int row = 0; row < kScramblerRowCount; ++row)
        doc_.editWord(row, {});
    fillBoxesFromDocument();
    showAllRows();
    return {list, std::nullopt};
}

void WordScramblerWindow::takeInput(const HandedInput& input)
{
    // Only a handed-over word list is taken, without clues.
    if (input.list)
        editor_->setTexts(input.list->words, {});
}

// ---- Output

PrintChoices WordScramblerWindow::printChoices() const
{
    PrintChoices choices;
    choices.showNumbering = true;
    choices.numberLines = doc_.numberLines();
    choices.showSpacing = true;
    choices.doubleSpace = doc_.doubleSpace();
    return choices;
}

void WordScramblerWindow::printWorksheet()
{
    if (!doc_.puzzleExists())
        return;
    // Printing discards the undo snapshot, and updateCommands then disables Undo.
    doc_.dropUndo();
    updateCommands();
    // The first callback draws the sheet body. The second stores the number and spacing choices
    // confirmed in the print dialog, so the next print starts from them.
    printer().run(
        SheetKind::Worksheet, printChoices(),
        [this](PrintSurface& surface) { printScramblerWorksheetBody(surface, doc_); },
        [this](const PrintChoices& confirmed) { doc_.setPrintChoices(confirmed.numberLines, confirmed.doubleSpace); });
}

void WordScramblerWindow::printAnswers()
{
    if (!doc_.puzzleExists())
        return;
    doc_.dropUndo();
    updateCommands();
    printer().run(
        SheetKind::Answers, printChoices(), [this](PrintSurface& surface) { printScramblerAnswerBody(surface, doc_); },
        [this](const PrintChoices& confirmed) { doc_.setPrintChoices(confirmed.numberLines, confirmed.doubleSpace); });
}

std::optional<std::string> WordScramblerWindow::copiedPuzzleText()
{
    return scramblerCopyPuzzleText(doc_);
}

PictureSheets WordScramblerWindow::pictureSheets()
{
    // These are the worksheet and answer painters, in that order.
    return {[this](PrintSurface& surface) { printScramblerWorksheet(surface, doc_); },
            [this](PrintSurface& surface) { printScramblerAnswers(surface, doc_); }};
}

void WordScramblerWindow::copyList()
{
    platform().setClipboardText(toQString(scramblerCopyListText(doc_)));
    // Records that the clipboard now holds the list.
    setClipboardState(true);
}

std::unique_ptr<VersionSource> WordScramblerWindow::classSetVersions()
{
    // Without a finished puzzle there are no class-set versions.
    if (!doc_.puzzleExists())
        return nullptr;
    return wordscramblerVersions(doc_, settings());
}

}  // namespace vantrel
