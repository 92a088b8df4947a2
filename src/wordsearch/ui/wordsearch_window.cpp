/*
 * Ties a WordsearchDocument to a word list editor and a PuzzleBox picture, and switches between
 * the input view and the puzzle view. Edits reach the document through storeWord and storeClue.
 * startMaking keeps a WordsearchGenerator in run_, hands its steps to the runner, and makingEnded
 * decides what a finished or stopped run shows. The file, print, copy and options commands all
 * read doc_ and draw with measure_. Several view changes call dropUndo, so a one-step edit undo
 * does not survive a switch between the word list and the puzzle.
 */
#include "wordsearch/ui/wordsearch_window.h"

#include <QLabel>

#include "core/ui/char_panel.h"
#include "core/ui/print/picture_export.h"
#include "core/ui/print/print_job.h"
#include "core/ui/print/sheet_printer.h"
#include "core/ui/qt_text.h"
#include "core/ui/twips.h"
#include "wordsearch/ui/wordsearch_options_dialog.h"
#include "wordsearch/wordsearch_output.h"
#include "wordsearch/wordsearch_versions.h"

namespace vantrel {

namespace {

// Twips of the puzzle picture's top-left corner in the content area.
constexpr double kBoxLeft = 2040;
constexpr double kBoxTop = 240;

}  // namespace

// doc_ is built over the application's settings before the body runs. The editor and the puzzle
// box are children of the content area, and the box starts hidden. The window registers itself
// with the context only after every member exists.
WordsearchWindow::WordsearchWindow(AppContext& context)
    : ToolWindow(context, ToolKind::Wordsearch), doc_(context.settings())
{
    setObjectName(QStringLiteral("WordSearch"));
    editor_ = new WordListEditor(*this, *this, content());

    puzzleBox_ = new PuzzleBox(content());
    puzzleBox_->move(twipsPoint(kBoxLeft, kBoxTop));
    puzzleBox_->hide();

    // The options dialog is made once here and reused by showOptions. Its help callback shows this
    // tool's help over whichever widget it is given.
    options_ = new WordsearchOptionsDialog(
        this, platform(), [this](QWidget* over) { showToolHelp(over); }, doc_);
    context.addToolWindow(ToolKind::Wordsearch, this);
}

WordsearchWindow::~WordsearchWindow() = default;

// Copies each of the 25 rows out of the document, because the editor's fill and set calls take
// whole arrays.
std::array<std::string, 25> WordsearchWindow::words() const
{
    std::array<std::string, 25> out;
    for (int i = 0; i < 25; ++i)
        out[i] = doc_.word(i);
    return out;
}

std::array<std::string, 25> WordsearchWindow::clues() const
{
    std::array<std::string, 25> out;
    for (int i = 0; i < 25; ++i)
        out[i] = doc_.clue(i);
    return out;
}

void WordsearchWindow::storeWord(int row, const std::string& text)
{
    doc_.editWord(row, text);
}

void WordsearchWindow::storeClue(int row, const std::string& text)
{
    doc_.setClue(row, text);
}

CommandState WordsearchWindow::commandState() const
{
    CommandState state;
    state.hasInput = doc_.hasWords();
    // Saving is offered when any word exists. It is also offered for a document with no words
    // while savableAfterOpen() holds; editWord, setUp and newDocument clear that flag.
    state.canSave = state.hasInput || doc_.savableAfterOpen();
    state.puzzleExists = doc_.puzzleExists();
    state.undoAvailable = doc_.undoAvailable();
    // The copy command follows the focused column: with focus in the clue column it needs a clue,
    // otherwise a word. copyList makes the same choice.
    state.listToCopy = editor_->focusInClueColumn() ? doc_.hasClues() : doc_.hasWords();
    return state;
}

void WordsearchWindow::setUpWindow()
{
    // The words in the boxes are what was handed over; everything else starts afresh.
    doc_.setUp();
    // Drops the undo after setUp, so an undo cannot bring back rows from before the hand-over.
    doc_.dropUndo();
    hidePuzzle();
    editor_->setLabelsVisible(true);
    editor_->setBoxesVisible(true);
    editor_->focusBox(0);
    setCaptionFromName();
    editor_->startEditBurst();
    applySharedSetUp();
}

void WordsearchWindow::compareWithSaved()
{
    doc_.compareWithSaved();
}

// ---- Making

void WordsearchWindow::sizeBox()
{
    // The box size comes from the current grid size, n cells a side. It is recomputed before each
    // show because the options can change the size.
    const int n = doc_.settings().size;
    puzzleBox_->setFixedSize(twipsSize(puzzleBoxWidth(n), puzzleBoxHeight(n)));
}

void WordsearchWindow::startMaking()
{
    // A second start while a run is going, or a start with no words, does nothing.
    if (making() || !doc_.hasWords())
        return;
    puzzleBox_->clear();
    puzzleBox_->hide();
    // Keyboard focus moves to the hidden focus widget while the edit boxes are hidden.
    hiddenFocus()->setFocus();
    editor_->setLabelsVisible(false);
    showCharPanelForView(false);
    run_ = doc_.startMaking(randomSource());
    // With no generator the method returns here. The edit boxes stay visible, but the labels have
    // already been hidden.
    if (!run_)
        return;
    editor_->setBoxesVisible(false);
    sizeBox();
    puzzleBox_->show();
    const double boxW = puzzleBoxWidth(doc_.settings().size);
    const double boxH = puzzleBoxHeight(doc_.settings().size);
    MakingPlan plan;
    plan.progress = QStringLiteral("Words fitted: 0");
    // The cancel box is centred across the puzzle box, then moved 1800 twips right, and its top is
    // set 660 twips above the box's vertical middle.
    plan.cancelBoxAt = QPointF((boxW - MakingRunner::kBoxWidth) / 2 + 1800, boxH / 2 - 660);
    runner().start(stepsOf(*run_), plan);
}

void WordsearchWindow::makingEnded(StepStatus status)
{
    // With no run_ the run is not this window's, so the call is ignored.
    if (!run_)
        return;
    // For a stopped or failed run, an earlier puzzle that still exists is shown again; otherwise
    // the word list comes back.
    if (status != StepStatus::Finished) {
        run_.reset();
        if (doc_.puzzleExists())
            showPuzzle();
        else
            showWords();
        return;
    }
    // The message must be read before run_.reset() destroys the generator that holds it.
    const std::string message = run_->finishMessage();
    run_.reset();
    doc_.skipSnapshot = false;
    // A finished run counts as a change to the document.
    settings().modified = true;
    doc_.setPuzzleExists(true);
    showPuzzle();
    // An empty finish message means no message box.
    if (!message.empty())
        platform().message(this, toQString(message), MessageButtons::Ok, MessageIcon::Exclamation);
}

// ---- Views

void WordsearchWindow::hidePuzzle()
{
    puzzleBox_->clear();
    puzzleBox_->hide();
    setPuzzleViewShown(false);
}

void WordsearchWindow::drawPuzzle()
{
    // The vantrel:: qualifier is needed because the member drawPuzzle hides the free function of
    // the same name.
    puzzleBox_->setDrawList(vantrel::drawPuzzle(doc_, measure_));
    updateCommands();
}

void WordsearchWindow::showPuzzle()
{
    // Showing the puzzle ends any pending edit undo.
    doc_.dropUndo();
    showPictureView(
        *editor_, *puzzleBox_, [this] { sizeBox(); }, [this] { drawPuzzle(); });
}

void WordsearchWindow::showWords()
{
    platform().setBusy(true);
    // Records the current puzzle, settings and font in the document's snapshot before the puzzle
    // box is cleared.
    doc_.takeSnapshot();
    hidePuzzle();
    doc_.dropUndo();
    editor_->setLabelsVisible(true);
    // The editor is refilled from the document, so it shows the rows as the document holds them
    // now.
    editor_->fillProgrammatically(words(), clues());
    editor_->setBoxesVisible(true);
    editor_->focusBox(0);
    enterInputView();
    updateCommands();
    platform().setBusy(false);
    editor_->startEditBurst();
}

// ---- File

void WordsearchWindow::newDocument()
{
    // When askSaveChanges returns false, nothing changes.
    if (!askSaveChanges())
        return;
    platform().setBusy(true);
    hidePuzzle();
    editor_->setLabelsVisible(true);
    doc_.newDocument();
    doc_.dropUndo();
    setCaptionFromName();
    editor_->fillProgrammatically({}, {});
    editor_->setBoxesVisible(true);
    editor_->focusBox(0);
    // The emptied document becomes the saved baseline, and modified is cleared, so it counts as
    // unchanged.
    doc_.recordSaved();
    settings().modified = false;
    doc_.setPuzzleExists(false);
    editor_->startEditBurst();
    setSelectionState(false);
    enterInputView();
    platform().setBusy(false);
}

FileResult WordsearchWindow::writeFile(const std::string& path)
{
    const FileResult result = doc_.saveTo(path);
    return result;
}

void WordsearchWindow::beforeOpenDialog()
{
    puzzleBox_->hide();
    // While the dialog is up neither view is on show; the panel's command is
    // open as in the word list.
    enableButton(ButtonCharPanel, true);
    editor_->setLabelsVisible(false);
}

void WordsearchWindow::openCancelled()
{
    // Brings back whichever view puzzleViewShown reports, since beforeOpenDialog hid the box and
    // the labels.
    if (puzzleViewShown()) {
        showPuzzle();
    } else {
        editor_->focusBox(0);
        editor_->setLabelsVisible(true);
    }
    editor_->takeEditSnapshot();
}

FileResult WordsearchWindow::readFile(const std::string& path)
{
    // The boxes are hidden while the file loads. They are filled from whatever doc_ holds
    // afterwards, and that happens even when the result reports a failure.
    editor_->setBoxesVisible(false);
    const FileResult result = doc_.open(path);
    editor_->fillProgrammatically(words(), clues());
    if (!doc_.puzzleExists()) {
        showWords();
        editor_->focusBox(0);
    } else {
        showPuzzle();
    }
    doc_.dropUndo();
    editor_->startEditBurst();
    // The saved state is what the boxes now show.
    doc_.recordSaved();
    updateCommands();
    return result;
}

std::function<void()> WordsearchWindow::keepForFailedRead()
{
    // The view and the editor's place are captured now. The returned callback rebuilds them later
    // from doc_ as it stands then.
    const bool puzzleShown = puzzleViewShown();
    const WordListEditor::Place place = editor_->place();
    return keepDocument(doc_, [this, puzzleShown, place] {
        editor_->fillProgrammatically(words(), clues());
        if (puzzleShown) {
            editor_->setLabelsVisible(false);
            editor_->setBoxesVisible(false);
            sizeBox();
            puzzleBox_->show();
            // The puzzle branch calls enterPuzzleView and drawPuzzle directly rather than
            // showPuzzle, so it does not drop the undo.
            enterPuzzleView();
            drawPuzzle();
        } else {
            hidePuzzle();
            editor_->setLabelsVisible(true);
            editor_->setBoxesVisible(true);
            editor_->restorePlace(place);
        }
    });
}

ToolInput WordsearchWindow::giveUpInput(std::optional<ToolKind>)
{
    ToolInput input;
    // The rows are copied out before clearAll empties the editor. The target tool argument is not
    // used.
    input.list = WordListRows{words(), clues()};
    editor_->clearAll();
    hidePuzzle();
    return input;
}

void WordsearchWindow::takeInput(const HandedInput& input)
{
    // A hand-over without a list leaves this window as it is.
    if (!input.list)
        return;
    // The boxes take a handed word as typed: the Crossword Maker may hold a
    // longer one read from a Word Scrambler file.
    std::array<std::string, 25> handedWords = input.list->words;
    // Each word is cut to kWordsearchMaxWord code points. When the handed input is words only, the
    // window keeps its own clues.
    for (std::string& word : handedWords)
        word = wordsearchCut(word);
    editor_->setTexts(handedWords, input.wordsOnly ? clues() : input.list->clues);
}

// ---- Output

void WordsearchWindow::printWorksheet()
{
    if (!doc_.puzzleExists())
        return;
    doc_.dropUndo();
    updateCommands();
    PrintChoices choices = printer().fillPageChoices();
    // The clue choice is offered, but the puzzle's own clues can only be picked when at least one
    // clue exists. The current clueMode is preselected.
    choices.showClueChoice = true;
    choices.ownCluesEnabled = doc_.hasClues();
    choices.clueMode = settings().clueMode;
    printer().run(SheetKind::Worksheet, choices,
                  [this](PrintSurface& surface) { printWorksheetBody(surface, doc_, measure_); });
}

void WordsearchWindow::printAnswers()
{
    if (!doc_.puzzleExists())
        return;
    doc_.dropUndo();
    updateCommands();
    printer().run(SheetKind::Answers, printer().fillPageChoices(),
                  [this](PrintSurface& surface) { printAnswerBody(surface, doc_, measure_); });
}

std::optional<std::string> WordsearchWindow::copiedPuzzleText()
{
    return copyPuzzleText(doc_);
}

PictureSheets WordsearchWindow::pictureSheets()
{
    // The vantrel:: qualifiers reach the free print functions, which the member printWorksheet and
    // printAnswers hide.
    return {[this](PrintSurface& surface) { vantrel::printWorksheet(surface, doc_, measure_); },
            [this](PrintSurface& surface) { vantrel::printAnswers(surface, doc_, measure_); }};
}

void WordsearchWindow::copyList()
{
    platform().setClipboardText(toQString(copyListText(doc_, editor_->focusInClueColumn())));
}

void WordsearchWindow::showOptions()
{
    options_->prepare();
    runOwnDialog(*options_);
    // The flags are read whether the dialog ended with OK or Cancel. applyOptionFlags then picks
    // one of four follow-ups from them.
    const WordsearchChangeFlags flags = options_->flags();
    switch (applyOptionFlags(doc_, flags, puzzleViewShown(), randomSource())) {
    case WordsearchAfterOptions::Redraw:
        // A redraw only matters when the puzzle view is on show.
        if (puzzleViewShown())
            showPuzzle();
        break;
    case WordsearchAfterOptions::MakeNewPuzzle:
        startMaking();
        break;
    case WordsearchAfterOptions::PuzzleDropped:
        doc_.setPuzzleExists(false);
        break;
    case WordsearchAfterOptions::Nothing:
        break;
    }
}

std::unique_ptr<VersionSource> WordsearchWindow::classSetVersions()
{
    // Class-set versions need a made puzzle; without one this returns null.
    if (!doc_.puzzleExists())
        return nullptr;
    return wordsearchVersions(doc_, settings(), measure_);
}

}  // namespace vantrel
