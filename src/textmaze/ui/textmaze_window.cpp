/*
 * Runs the Text Maze tool window, keeping the text editor, the puzzle box and the options dialog
 * in step with a TextMazeDocument. Make Puzzle starts the document's maker and passes it to the
 * frame's runner one attempt per step, and makingEnded draws the result or goes back to the text
 * view. The file, print, copy and class-set commands act on the document, then show the view that
 * matches its state.
 */
#include "textmaze/ui/textmaze_window.h"

#include <QLabel>

#include "core/input_rules.h"
#include "core/ui/char_panel.h"
#include "core/ui/puzzle_box.h"
#include "core/ui/making_runner.h"
#include "core/ui/print/picture_export.h"
#include "core/ui/print/print_job.h"
#include "core/ui/print/sheet_printer.h"
#include "core/ui/qt_text.h"
#include "core/ui/twips.h"
#include "textmaze/textmaze_file.h"
#include "textmaze/textmaze_output.h"
#include "textmaze/ui/textmaze_options_dialog.h"
#include "textmaze/textmaze_versions.h"

namespace vantrel {

namespace {

TextBoxLayout mazeTextBox()
{
    TextBoxLayout layout;
    layout.box = QRectF(1665, 600, 6255, 2355);
    layout.limit = kMazeTextLimit;
    layout.scrollBar = false;
    layout.label = QStringLiteral("Text:");
    layout.labelAt = QPointF(1080, 600);
    layout.labelTip = QStringLiteral("Enter the text you wish to appear in the maze.");
    return layout;
}

// The picture box of a maze of `across` x `down` cells, centred in an area of
// 9600 twips by `areaHeight`.
QRect mazeBoxRect(int across, int down, double areaHeight)
{
    // A cell is 340 by 300 twips, plus margins of 135 and 85: a 20 x 20 maze is 6935 by 6085
    // twips, so its left is (9600 - 6935) / 2 = 1332.5 and in a 6300 area its top is 107.5.
    const double w = across * 340 + 135;
    const double h = down * 300 + 85;
    return twipsRect((9600 - w) / 2, (areaHeight - h) / 2, w, h);
}

}  // namespace

TextMazeWindow::TextMazeWindow(AppContext& context) : ToolWindow(context, ToolKind::TextMaze), doc_(context.settings())
{
    setObjectName(QStringLiteral("Maze"));
    editor_ = new TextEditor(*this, *this, content(), mazeTextBox());

    box_ = new PuzzleBox(content());
    box_->setObjectName(QStringLiteral("PuzzleBox"));
    box_->hide();

    options_ = new TextMazeOptionsDialog(
        this, platform(), [this](QWidget* over) { showToolHelp(over); }, doc_);
    context.addToolWindow(ToolKind::TextMaze, this);
}

TextMazeWindow::~TextMazeWindow() = default;

CommandState TextMazeWindow::commandState() const
{
    CommandState state;
    // Saving is offered whenever there is text, even with no maze.
    state.hasInput = doc_.hasText();
    state.canSave = state.hasInput;
    state.puzzleExists = doc_.puzzleExists();
    // A making under way counts as the puzzle view.
    state.puzzleShown = doc_.making();
    state.undoAvailable = doc_.undoAvailable();
    return state;
}

// ---- TextEditorOwner

void TextMazeWindow::storeText(const std::string& text, bool)
{
    // Every edit of the text discards the maze.
    doc_.editText(text);
}

void TextMazeWindow::recordUndoPoint()
{
    doc_.recordUndo();
}

void TextMazeWindow::undoTextEdit()
{
    // The caption is set again from the document after the undo.
    doc_.undo();
    // Undo is offered in the text view only: the text goes back into the box.
    editor_->putText(doc_.text());
    setCaptionFromName();
    enterTextView();
}

// ---- Set-up and hand-over

void TextMazeWindow::setUpWindow()
{
    // The text in the box is what was handed over; everything else starts afresh.
    doc_.setUp(editor_->text());
    editor_->putText(doc_.text());
    clearPuzzleView();
    setCaptionFromName();
    editor_->setShown(true);
    editor_->focusAtEnd();
    editor_->setUndoPending();
    applySharedSetUp();
}

ToolInput TextMazeWindow::giveUpInput(std::optional<ToolKind>)
{
    ToolInput given;
    // The editor and the puzzle are cleared once the text has been handed over, so nothing is left
    // behind in this window.
    given.text = doc_.leave();
    editor_->clear();
    clearPuzzleView();
    updateCommands();
    return given;
}

void TextMazeWindow::takeInput(const HandedInput& input)
{
    // Text over kMazeTextLimit is cut before the editor and the document see it, so both hold the
    // same string.
    if (!input.text)
        return;
    const std::string text = cutTextToLimit(*input.text, kMazeTextLimit);
    editor_->putText(text);
    doc_.editText(text);
}

void TextMazeWindow::compareWithSaved()
{
    doc_.compareWithSaved();
}

// ---- Views

void TextMazeWindow::clearPuzzleView()
{
    box_->clear();
    box_->hide();
    setPuzzleViewShown(false);
}

void TextMazeWindow::enterTextView()
{
    box_->hide();
    enterInputView();
    editor_->setShown(true);
    editor_->focusAtEnd();
    editor_->setUndoPending();
    updateCommands();
}

void TextMazeWindow::drawMaze()
{
    platform().setBusy(true);
    // The document gives the picture's place and size, measured with measure_; the box stays
    // hidden while its geometry and draw list change.
    const MazePicture picture = doc_.drawMaze(measure_);
    box_->hide();
    box_->setGeometry(twipsRect(picture.left, picture.top, picture.width, picture.height));
    box_->setDrawList(picture.list);
    editor_->setShown(false);
    box_->show();
    enterPuzzleView();
    updateCommands();
    platform().setBusy(false);
}

void TextMazeWindow::showPuzzle()
{
    if (doc_.puzzleExists())
        drawMaze();
}

void TextMazeWindow::showText()
{
    doc_.dropUndo();
    enterTextView();
}

// ---- Making

void TextMazeWindow::startMaking()
{
    if (making())
        return;
    MakeStart start = doc_.startMaking(randomSource());
    // The document asks for options first; after the dialog the start is tried once more, and a
    // second refusal ends here with its message, if any.
    if (start.status == MakeStartStatus::NeedsOptions) {
        showOptions();
        start = doc_.startMaking(randomSource());
    }
    if (start.status != MakeStartStatus::Started) {
        if (!start.message.empty())
            platform().message(this, toQString(start.message), MessageButtons::Ok, MessageIcon::Exclamation);
        // A remake the options asked for that cannot start leaves the old
        // maze with the settings it was made with.
        if (remaking_ && doc_.restoreSnapshot())
            drawMaze();
        return;
    }

    const MazeSettings s = doc_.settings();
    editor_->setShown(false);
    // Sized from the new settings and centred in a 6300-twip area before the run starts, so the
    // cancel box can be centred on it.
    box_->setGeometry(mazeBoxRect(s.across, s.down, 6300));
    box_->clear();
    box_->show();
    enterPuzzleView();

    MakingSteps steps;
    steps.step = [this] {
        // progress_ keeps each attempt's report for makingEnded, which reads its message and
        // whether the old maze came back.
        progress_ = doc_.makeAttempt();
        return progress_.state;
    };
    steps.requestCancel = [this] { doc_.requestCancel(); };
    steps.progressText = [this] { return "Attempts: " + std::to_string(progress_.attemptCount); };
    MakingPlan plan;
    plan.progress = QStringLiteral("Attempts: 0");
    const QRect box = box_->geometry();
    plan.cancelBoxAt = QPointF(pixelsToTwips(box.center().x()) - MakingRunner::kBoxWidth / 2,
                               pixelsToTwips(box.center().y()) - MakingRunner::kBoxHeight / 2);
    plan.startDelayMs = 1;
    plan.finishDelayMs = 1;
    // Reset so that an earlier run's report cannot reach this run's end.
    progress_ = MakeProgress{};
    runner().start(std::move(steps), plan);
}

void TextMazeWindow::makingEnded(StepStatus status)
{
    if (status == StepStatus::Finished) {
        drawMaze();
        return;
    }
    // A message is shown only for Failed with text; after any ending but Finished, the choice
    // between old maze and text view rests on mazeRestored.
    if (status == StepStatus::Failed && !progress_.message.empty())
        platform().message(this, toQString(progress_.message), MessageButtons::Ok, MessageIcon::Exclamation);
    // The document is back as its snapshot had it.
    if (progress_.mazeRestored) {
        drawMaze();
    } else {
        box_->clear();
        enterTextView();
    }
}

// ---- File

void TextMazeWindow::newDocument()
{
    if (!askSaveChanges())
        return;
    doc_.newDocument();
    editor_->clear();
    clearPuzzleView();
    setCaptionFromName();
    enterTextView();
}

FileResult TextMazeWindow::writeFile(const std::string& path)
{
    // With no text in the document, the editor's text is stored first so the save has it.
    if (!doc_.hasText())
        doc_.editText(editor_->text());
    const FileResult result = doc_.saveTo(path);
    return result;
}

void TextMazeWindow::openCancelled()
{
    if (puzzleViewShown())
        drawMaze();
    else
        editor_->focusAtEnd();
}

FileResult TextMazeWindow::readFile(const std::string& path)
{
    // The editor and the view are refreshed whether or not the open succeeded; the notice about
    // cut text comes only after success.
    const FileResult result = doc_.open(path);
    editor_->putText(doc_.text());
    if (doc_.puzzleExists()) {
        drawMaze();
    } else {
        clearPuzzleView();
        enterTextView();
    }
    if (!result.ok())
        return result;
    if (doc_.textCutOnOpen())
        tellCuts({"the text to " + std::to_string(kMazeTextLimit) + " characters"});
    return result;
}

std::function<void()> TextMazeWindow::keepForFailedRead()
{
    // The view and the caret place are taken now, so the returned restore can redraw the maze or
    // put the text view back as it was.
    const bool puzzleShown = puzzleViewShown();
    const TextEditor::Place place = editor_->place();
    return keepDocument(doc_, [this, puzzleShown, place] {
        editor_->putText(doc_.text());
        if (puzzleShown) {
            drawMaze();
            return;
        }
        clearPuzzleView();
        enterTextView();
        editor_->restorePlace(place);
    });
}

// ---- Output

void TextMazeWindow::printWorksheet()
{
    if (!doc_.puzzleExists())
        return;
    doc_.dropUndo();
    updateCommands();
    AppSettings& s = settings();
    // With no heading yet, GetPrint offers the name and the instructions.
    const bool suggested = s.worksheetHeading.empty();
    if (suggested)
        s.worksheetHeading = doc_.suggestedWorksheetHeading();
    const PrintJobOutcome outcome =
        printer().run(SheetKind::Worksheet, printer().fillPageChoices(), [this](PrintSurface& surface) {
            printMazeBody(surface, doc_.grid(), doc_.settings(), settings().puzzleFont, settings().fillPage);
        });
    // A heading suggested here is cleared again when printing is not confirmed.
    if (!outcome.confirmed && suggested)
        s.worksheetHeading.clear();
}

void TextMazeWindow::printAnswers()
{
    if (!doc_.puzzleExists())
        return;
    doc_.dropUndo();
    updateCommands();
    // Answers add the spacing choice, preset from the document; the last callback writes the
    // confirmed double-space choice back to it.
    PrintChoices choices = printer().fillPageChoices();
    choices.showSpacing = true;
    choices.doubleSpace = doc_.doubleSpace();
    printer().run(
        SheetKind::Answers, choices,
        [this](PrintSurface& surface) {
            printMazeAnswerBody(surface, doc_.text(), doc_.grid(), doc_.settings(), settings().puzzleFont,
                                doc_.doubleSpace(), settings().fillPage);
        },
        [this](const PrintChoices& confirmed) { doc_.setDoubleSpace(confirmed.doubleSpace); });
}

std::optional<std::string> TextMazeWindow::copiedPuzzleText()
{
    return doc_.copyPuzzleText();
}

PictureSheets TextMazeWindow::pictureSheets()
{
    return {[this](PrintSurface& surface) { doc_.printWorksheet(surface); },
            [this](PrintSurface& surface) { doc_.printAnswers(surface); }};
}

void TextMazeWindow::showOptions()
{
    options_->prepare();
    if (runOwnDialog(*options_) != QDialog::Accepted)
        return;
    switch (doc_.afterOptions(puzzleViewShown())) {
    case OptionsAction::MakeAgain:
        // remaking_ is set only around this call, so only a refused remake asked for by the
        // options brings back the old maze.
        remaking_ = true;
        startMaking();
        remaking_ = false;
        break;
    case OptionsAction::Redraw:
        drawMaze();
        break;
    case OptionsAction::DiscardMaze:
    case OptionsAction::Nothing:
        break;
    }
}

std::unique_ptr<VersionSource> TextMazeWindow::classSetVersions()
{
    if (!doc_.puzzleExists())
        return nullptr;
    return textmazeVersions(doc_, settings());
}

}  // namespace vantrel
