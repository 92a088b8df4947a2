/*
 * Runs the Crossword tool window: a word-and-clue list editor, a picture box that shows the laid
 * crossword, and the commands around them. Edits go straight into doc_, which holds the rows,
 * puzzle, undo and saved state; the editor's boxes are refilled from it when the view changes.
 * Making drives a CrosswordMaker step by step through the shared runner, and makingEnded then
 * shows the puzzle or goes back to the words. Every output (drawing, printing, Copy Puzzle,
 * pictures) builds a fresh CrosswordSheets over the document's current rows, puzzle and settings.
 */
#include "crossword/ui/crossword_window.h"

#include <QLabel>

#include "core/ui/char_panel.h"
#include "core/ui/heading_dialogs.h"
#include "core/ui/puzzle_box.h"
#include "core/ui/making_runner.h"
#include "core/ui/print/picture_export.h"
#include "core/ui/print/print_job.h"
#include "core/ui/print/sheet_printer.h"
#include "core/ui/qt_text.h"
#include "core/ui/twips.h"
#include "crossword/crossword_sheets.h"
#include "crossword/ui/crossword_options_dialog.h"
#include "crossword/crossword_versions.h"

namespace vantrel {

namespace {

WordListShape crosswordShape()
{
    WordListShape shape;
    shape.wordLimit = kCrosswordWordLimit;
    shape.clueLimit = kCrosswordClueLimit;
    shape.cluesLabel = QStringLiteral("Clues:");
    shape.clueWidth = 4080;
    return shape;
}

// Twips of the picture `Box` in the content area, and its size in the puzzle
// view (it is 6930 x 6090 when the window loads).
constexpr double kBoxLeft = 2040;
constexpr double kBoxTop = 240;
// Making and leaving the puzzle view resize the box to this size, and the cancel box of a running
// make is centred on it.
constexpr double kBoxWidth = 6935;
constexpr double kBoxHeight = 6085;

}  // namespace

CrosswordWindow::CrosswordWindow(AppContext& context)
    : ToolWindow(context, ToolKind::Crossword), doc_(context.settings())
{
    setObjectName(QStringLiteral("Crossword"));
    editor_ = new WordListEditor(*this, *this, content(), crosswordShape());

    box_ = new PuzzleBox(content());
    box_->setGeometry(twipsRect(kBoxLeft, kBoxTop, 6930, 6090));
    box_->hide();

    // Single-shot, so each start in printWorksheet gives exactly one tick. The job waits in
    // printJob_ between the two.
    printTimer_.setSingleShot(true);
    printTimer_.setInterval(20);
    connect(&printTimer_, &QTimer::timeout, this, &CrosswordWindow::printWorksheetTick);

    options_ = new CrosswordOptionsDialog(
        this, context.platform(), [this](QWidget* over) { showToolHelp(over); }, doc_);
    context.addToolWindow(ToolKind::Crossword, this);
}

CrosswordWindow::~CrosswordWindow() = default;

// Copies each row's word into a 25-slot array; any slot at or past kCrosswordRows stays an empty
// string.
std::array<std::string, 25> CrosswordWindow::words() const
{
    std::array<std::string, 25> out;
    for (int i = 0; i < kCrosswordRows; ++i)
        out[i] = doc_.rows()[i].word;
    return out;
}

std::array<std::string, 25> CrosswordWindow::clues() const
{
    std::array<std::string, 25> out;
    for (int i = 0; i < kCrosswordRows; ++i)
        out[i] = doc_.rows()[i].clue;
    return out;
}

void CrosswordWindow::refillBoxes()
{
    // The refill is no clue change of the user's: clueMode stays.
    const std::int16_t clueMode = settings().clueMode;
    editor_->fillProgrammatically(words(), clues());
    // Written back after the fill, so whatever the fill did to clueMode is undone.
    settings().clueMode = clueMode;
}

// ---- The word list

void CrosswordWindow::storeWord(int row, const std::string& text)
{
    doc_.editWord(row, text);
}

void CrosswordWindow::storeClue(int row, const std::string& text)
{
    doc_.setClue(row, text);
}

// Records the document's undo point together with the box the edit was in. undoEdit reverses the
// document and returns that box to its caller.
void CrosswordWindow::takeEditSnapshot(int undoBox)
{
    doc_.recordUndo();
    undoBox_ = undoBox;
}

int CrosswordWindow::undoEdit()
{
    doc_.undo();
    return undoBox_;
}

InputEditor* CrosswordWindow::inputEditor()
{
    return editor_;
}

// Without an editor, every flag keeps its default. Save is allowed when any box holds a word, or
// when the document is savable after an open. Copy List follows the column holding the focus and
// asks for any clue or any word in it.
CommandState CrosswordWindow::commandState() const
{
    CommandState state;
    if (!editor_)
        return state;
    state.hasInput = editor_->anyWord();
    state.canSave = state.hasInput || doc_.savableAfterOpen();
    state.puzzleExists = doc_.puzzleExists();
    state.making = runner().running();
    state.undoAvailable = doc_.undoAvailable();
    state.listToCopy = editor_->focusInClueColumn() ? editor_->anyClue() : editor_->anyWord();
    return state;
}

// ---- Set-up and hand-over

void CrosswordWindow::setUpWindow()
{
    // The boxes hold what was handed over; everything else starts afresh.
    CrosswordRows handed{};
    for (int i = 0; i < kCrosswordRows; ++i)
        handed[i] = {editor_->wordText(i), editor_->clueText(i)};
    doc_.setUp(handed);

    box_->hide();
    box_->clear();
    setPuzzleViewShown(false);
    editor_->setLabelsVisible(true);
    editor_->setBoxesVisible(true);
    editor_->focusBox(0);
    setCaptionFromName();
    editor_->startEditBurst();
    applySharedSetUp();
}

// Hands the words and clues over as a list, then clears everything here: boxes, puzzle,
// puzzleExists and the picture. The window shows no crossword afterwards. The target tool kind is
// not used.
ToolInput CrosswordWindow::giveUpInput(std::optional<ToolKind>)
{
    ToolInput given;
    WordListRows list;
    list.words = words();
    list.clues = clues();
    given.list = list;
    editor_->clearAll();
    doc_.puzzle().clear();
    doc_.setPuzzleExists(false);
    box_->clear();
    box_->hide();
    setPuzzleViewShown(false);
    return given;
}

// Input without a list is ignored. The clues are read before setTexts, which overwrites them; with
// wordsOnly each row keeps its own clue and takes the handed word.
void CrosswordWindow::takeInput(const HandedInput& input)
{
    if (!input.list)
        return;
    std::array<std::string, 25> keptClues;
    for (int i = 0; i < kCrosswordRows; ++i)
        keptClues[i] = editor_->clueText(i);
    editor_->setTexts(input.list->words, input.wordsOnly ? keptClues : input.list->clues);
}

void CrosswordWindow::compareWithSaved()
{
    doc_.compareWithSaved();
}

// ---- Making

void CrosswordWindow::startMaking()
{
    // Does nothing while a make runs or when no box holds a word.
    if (making() || !editor_->anyWord())
        return;
    hiddenFocus()->setFocus();
    editor_->setLabelsVisible(false);
    showCharPanelForView(false);
    editor_->setBoxesVisible(false);
    // The maker is told whether the puzzle is on show. On a cancel, its returnToPuzzle picks the
    // view that comes back.
    run_ = std::make_unique<CrosswordMaker>(doc_, randomSource(), puzzleViewShown());
    box_->clear();
    box_->resize(twipsSize(kBoxWidth, kBoxHeight));
    box_->show();

    MakingSteps steps;
    CrosswordMaker& maker = *run_;
    // The steps hold the maker by reference. run_ owns it until makingEnded or finishMaking resets
    // it.
    steps.step = [&maker] { return maker.step(); };
    steps.requestCancel = [&maker] { maker.requestCancel(); };
    steps.progressText = [&maker] { return maker.attemptsLabel(); };
    MakingPlan plan;
    plan.progress = QStringLiteral("Attempts: 0");
    // Centres the cancel box on the box's making size: X = 2040 + (6935 - MakingRunner::kBoxWidth)
    // / 2, and Y likewise from 240 and 6085.
    plan.cancelBoxAt = QPointF(kBoxLeft + (kBoxWidth - MakingRunner::kBoxWidth) / 2,
                               kBoxTop + (kBoxHeight - MakingRunner::kBoxHeight) / 2);
    runner().start(std::move(steps), plan);
}

void CrosswordWindow::makingEnded(StepStatus status)
{
    // A second end, with the maker already gone, does nothing.
    if (!run_)
        return;
    if (status == StepStatus::Cancelled) {
        const bool backToPuzzle = run_->returnToPuzzle();
        run_.reset();
        if (backToPuzzle)
            showPuzzle();
        else
            showWords();
        return;
    }
    finishMaking();
}

void CrosswordWindow::finishMaking()
{
    // message and nothingToLay are read from the maker before run_ destroys it.
    const std::optional<std::string> message = run_->message();
    const bool nothingLaid = run_->nothingToLay();
    run_.reset();
    if (nothingLaid) {
        // Only words too long to lay: there is no crossword to show.
        showWords();
        return;
    }
    showPuzzle();
    // The maker's message, if any, comes only after the crossword is shown.
    if (message)
        platform().message(this, toQString(*message), MessageButtons::Ok, MessageIcon::Exclamation);
}

// ---- Views

void CrosswordWindow::drawCrossword()
{
    // measure_ gives the text widths used to centre the letters. The draw list is rebuilt from the
    // document on each call.
    box_->setDrawList(sheets().drawCrossword(measure_));
    updateCommands();
}

void CrosswordWindow::showPuzzle()
{
    showPictureView(
        *editor_, *box_,
        [this] {
            box_->hide();
            box_->resize(twipsSize(kBoxWidth, kBoxHeight));
        },
        [this] { drawCrossword(); });
}

// Leaves the crossword for the word list with the busy cursor on. The picture is cleared and
// hidden, undo is dropped, and the boxes are refilled from the document with clueMode kept. A new
// edit burst starts only once the cursor is off.
void CrosswordWindow::showWords()
{
    doc_.keepFontForUndo();
    platform().setBusy(true);
    box_->clear();
    box_->hide();
    setPuzzleViewShown(false);
    doc_.dropUndo();
    editor_->setLabelsVisible(true);
    refillBoxes();
    editor_->setBoxesVisible(true);
    editor_->focusBox(0);
    enterInputView();
    setClipboardState(platform().clipboardHasText());
    updateCommands();
    platform().setBusy(false);
    editor_->startEditBurst();
}

// ---- File

void CrosswordWindow::newDocument()
{
    // Nothing changes when askSaveChanges returns false. Otherwise the boxes are emptied before
    // the document starts anew.
    if (!askSaveChanges())
        return;
    box_->clear();
    box_->hide();
    setPuzzleViewShown(false);
    editor_->setLabelsVisible(true);
    editor_->fillProgrammatically({}, {});
    doc_.newDocument();
    setCaptionFromName();
    editor_->setBoxesVisible(true);
    editor_->focusBox(0);
    editor_->startEditBurst();
    enterInputView();
}

FileResult CrosswordWindow::writeFile(const std::string& path)
{
    const FileResult result = doc_.saveTo(path);
    return result;
}

void CrosswordWindow::beforeOpenDialog()
{
    box_->hide();
    editor_->setLabelsVisible(false);
}

// Undoes beforeOpenDialog: the crossword comes back if it was on show, else the labels return with
// focus on the first box. An unmodified document records itself as saved again.
void CrosswordWindow::openCancelled()
{
    if (puzzleViewShown()) {
        showPuzzle();
    } else {
        editor_->setLabelsVisible(true);
        editor_->focusBox(0);
    }
    if (!settings().modified)
        doc_.recordSaved();
}

FileResult CrosswordWindow::readFile(const std::string& path)
{
    // The boxes stay hidden while the file loads. A file with a puzzle refills them behind the
    // crossword; one without goes through showWords. Undo is dropped after either view.
    editor_->setBoxesVisible(false);
    const FileResult result = doc_.open(path);
    if (doc_.puzzleExists()) {
        // The boxes wait behind the crossword with the file's rows.
        refillBoxes();
        showPuzzle();
    } else {
        showWords();
    }
    doc_.dropUndo();
    editor_->startEditBurst();
    updateCommands();
    return result;
}

// Captures the undo box, the view and the editor's place now, before a read changes them. The
// callback handed with the document to keepDocument restores them: it refills the boxes and brings
// back the crossword, or the word list at the kept place.
std::function<void()> CrosswordWindow::keepForFailedRead()
{
    const int undoBox = undoBox_;
    const bool puzzleShown = puzzleViewShown();
    const WordListEditor::Place place = editor_->place();
    return keepDocument(doc_, [this, undoBox, puzzleShown, place] {
        undoBox_ = undoBox;
        refillBoxes();
        if (puzzleShown) {
            showPuzzle();
            return;
        }
        box_->clear();
        box_->hide();
        setPuzzleViewShown(false);
        editor_->setLabelsVisible(true);
        editor_->setBoxesVisible(true);
        editor_->restorePlace(place);
    });
}

// ---- Output

void CrosswordWindow::printWorksheet()
{
    // No print without a puzzle, or while a worksheet job is waiting for its tick.
    if (!doc_.puzzleExists() || printJob_)
        return;
    doc_.dropUndo();
    updateCommands();
    PrintChoices choices = printer().fillPageChoices();
    choices.showClueChoice = true;
    // The own-clues choice is enabled only when the document has clues; the clue choice starts
    // from the current clueMode.
    choices.ownCluesEnabled = doc_.hasClues();
    choices.clueMode = settings().clueMode;
    PrintStart start = printer().start(SheetKind::Worksheet, choices,
                                       [this](PrintSurface& surface) { sheets().printWorksheet(surface); });
    if (!start.job)
        return;
    // The page itself is printed on the next tick, with the hourglass on.
    printJob_ = std::move(start.job);
    printTimer_.start();
}

void CrosswordWindow::printWorksheetTick()
{
    printTimer_.stop();
    if (!printJob_)
        return;
    const CrosswordPrintResult result = sheets().printWorksheet(printJob_->surface());
    // The job is moved out of printJob_ before finish, which lets a new worksheet start. A
    // clue-list failure message is shown after the job has ended.
    const std::unique_ptr<PrintJob> job = std::move(printJob_);
    printer().finish(*job);
    if (!result.message.empty())
        platform().message(this, toQString(result.message), MessageButtons::Ok, MessageIcon::Exclamation);
}

void CrosswordWindow::printAnswers()
{
    if (!doc_.puzzleExists())
        return;
    doc_.dropUndo();
    updateCommands();
    PrintStart start = printer().start(SheetKind::Answers, printer().fillPageChoices(),
                                       [this](PrintSurface& surface) { sheets().printAnswers(surface); });
    if (!start.job)
        return;
    // Unlike the worksheet, the answer sheet prints at once with no timer tick, and printJob_ does
    // not block it.
    sheets().printAnswers(start.job->surface());
    printer().finish(*start.job);
}

CrosswordSheets CrosswordWindow::sheets()
{
    // The sheets hold references to the document's rows and puzzle and to the settings, so they
    // must not outlive them.
    return CrosswordSheets(doc_.rows(), doc_.puzzle(), settings());
}

std::optional<std::string> CrosswordWindow::copiedPuzzleText()
{
    return sheets().copyPuzzleText();
}

void CrosswordWindow::puzzleCopied()
{
    // Paste stays off while the crossword is on show.
    if (!puzzleViewShown())
        setClipboardState(true);
}

PictureSheets CrosswordWindow::pictureSheets()
{
    return {[this](PrintSurface& surface) { sheets().printWorksheet(surface); },
            [this](PrintSurface& surface) { sheets().printAnswers(surface); }};
}

void CrosswordWindow::copyList()
{
    if (puzzleViewShown())
        return;
    const bool clues = editor_->focusInClueColumn();
    QString text;
    // Joins every row of the focused column with LF, one line per row. Empty boxes give empty
    // lines.
    for (int i = 0; i < kCrosswordRows; ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        text += clues ? editor_->clueBox(i)->text() : editor_->wordBox(i)->text();
    }
    platform().setClipboardText(text);
    setClipboardState(true);
}

void CrosswordWindow::showOptions()
{
    options_->prepare();
    runOwnDialog(*options_);
    // Redraws only when the dialog took a font and the crossword is on show.
    if (options_->changed() && puzzleViewShown())
        drawCrossword();
}

std::unique_ptr<VersionSource> CrosswordWindow::classSetVersions()
{
    // No versions without a made puzzle. The source copies the document and goes on using these
    // settings.
    if (!doc_.puzzleExists())
        return nullptr;
    return crosswordVersions(doc_, settings());
}

}  // namespace vantrel
