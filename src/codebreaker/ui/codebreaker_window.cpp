/*
 * Builds the Code Breaker window over its document doc_: the text editor for the text view and,
 * for the puzzle view, a locked puzzle box, the key panel and its two captions, all placed in
 * twips. Commands, key-panel clicks and editor callbacks go to doc_ first; the window then redraws
 * the views and updates the commands from what it holds. setPuzzleWidgetsShown switches the puzzle
 * widgets together with the window's puzzle-view flag, which the click handlers and undo check.
 * Printing and the options dialog turn Undo off before they start.
 */
#include "codebreaker/ui/codebreaker_window.h"

#include <QLabel>

#include "codebreaker/codebreaker_output.h"
#include "codebreaker/ui/codebreaker_clues_box.h"
#include "codebreaker/ui/codebreaker_options_dialog.h"
#include "codebreaker/codebreaker_versions.h"
#include "core/input_rules.h"
#include "core/page_layout.h"
#include "core/ui/char_panel.h"
#include "core/ui/input_editor.h"
#include "core/ui/locked_text_box.h"
#include "core/ui/print/picture_export.h"
#include "core/ui/print/print_job.h"
#include "core/ui/print/sheet_printer.h"
#include "core/ui/qt_text.h"
#include "core/ui/twips.h"

namespace vantrel {

namespace {

// The text box and its "Text:" label in twips, with the label at the left edge, level with the
// box's top.
TextBoxLayout codeTextLayout()
{
    TextBoxLayout layout;
    layout.box = QRectF(480, 180, 7065, 6145);
    layout.limit = kTextBoxLimit;
    layout.scrollBar = true;
    layout.label = QStringLiteral("Text:");
    layout.labelAt = QPointF(0, 180);
    layout.labelTip = QStringLiteral("Enter the text to be coded");
    layout.labelName = QStringLiteral("Label3");
    return layout;
}

// The key-panel captions start hidden and only show with the rest of the puzzle view.
QLabel* keyPanelLabel(const QString& caption, QWidget* parent, double y, double width)
{
    auto* label = new QLabel(caption, parent);
    label->setGeometry(twipsRect(0, y, width, 255));
    label->setToolTip(QStringLiteral("Highlighted letters will be printed on the worksheet"));
    label->hide();
    return label;
}

}  // namespace

// The puzzle widgets are made hidden and placed once before the resized connection exists, so
// their first layout comes from this direct call. The character panel is raised so that the
// widgets made here do not cover it, and the window registers itself only after everything is
// built.
CodeBreakerWindow::CodeBreakerWindow(AppContext& context)
    : ToolWindow(context, ToolKind::CodeBreaker), doc_(context.settings())
{
    setObjectName(QStringLiteral("Code"));
    editor_ = new TextEditor(*this, *this, content(), codeTextLayout());

    puzzleBox_ = new LockedTextBox(hiddenFocus(), content());
    puzzleBox_->setGeometry(twipsRect(1305, 180, 7065, 5550));
    puzzleBox_->hide();
    codedLettersLabel_ = keyPanelLabel(QStringLiteral("Coded letters:"), content(), 5760, 1335);
    solutionLabel_ = keyPanelLabel(QStringLiteral("Solution:"), content(), 6060, 1095);
    cluesBox_ = new CluesBox(content());
    cluesBox_->hide();
    placeKeyPanel();
    connect(cluesBox_, &CluesBox::resized, this, &CodeBreakerWindow::placeKeyPanel);
    connect(cluesBox_, &CluesBox::columnClicked, this, &CodeBreakerWindow::clickColumn);
    connect(cluesBox_, &CluesBox::solutionDoubleClicked, this, &CodeBreakerWindow::doubleClickSolution);
    charPanel()->raise();

    options_ = new CodeBreakerOptionsDialog(
        this, platform(), [this](QWidget* over) { showToolHelp(over); }, doc_);
    context.addToolWindow(ToolKind::CodeBreaker, this);
}

CodeBreakerWindow::~CodeBreakerWindow() = default;

void CodeBreakerWindow::placeKeyPanel()
{
    // The foot of the window's content, below the text box.
    constexpr double kPanelFoot = 6345;
    // Pixels are turned back into twips. If twipsToPixels(1440) were 96, a 60-pixel panel would be
    // 60 × 1440 / 96 = 900 twips high, so its top would be 6345 − 900 = 5445 and the puzzle box,
    // which starts at 180, would get 5265 twips. The captions sit 30 and 330 twips below the
    // panel's top.
    const double height = static_cast<double>(cluesBox_->height()) * 1440.0 / twipsToPixels(1440);
    const double top = kPanelFoot - height;
    cluesBox_->move(twipsPoint(1290, top));
    puzzleBox_->setGeometry(twipsRect(1305, 180, 7065, top - 180));
    codedLettersLabel_->move(twipsPoint(0, top + 30));
    solutionLabel_->move(twipsPoint(0, top + 330));
}

// ---- Set-up, state and commands

void CodeBreakerWindow::setUpWindow()
{
    // The text in the box is what was handed over; everything else starts afresh.
    doc_.setUp(editor_->text());
    // The puzzle widgets are hidden before the text view takes focus, so set-up always ends in the
    // text view.
    setPuzzleWidgetsShown(false);
    enterTextView();
    setCaptionFromName();
    applySharedSetUp();
}

void CodeBreakerWindow::compareWithSaved()
{
    doc_.compareWithSaved();
}

InputEditor* CodeBreakerWindow::inputEditor()
{
    return editor_;
}

CommandState CodeBreakerWindow::commandState() const
{
    CommandState state;
    state.hasInput = doc_.hasText();
    state.canSave = state.hasInput;
    state.puzzleExists = doc_.puzzleExists();
    state.undoAvailable = doc_.undoAvailable();
    // An options change made in the puzzle view can be taken back there.
    state.undoInPuzzleView = true;
    return state;
}

// ---- Making and the two views

void CodeBreakerWindow::makePuzzle()
{
    // If the document makes no puzzle, the view stays as it is.
    if (!doc_.makePuzzle(randomSource()))
        return;
    showPuzzleView();
}

void CodeBreakerWindow::setPuzzleWidgetsShown(bool shown)
{
    puzzleBox_->setVisible(shown);
    cluesBox_->setVisible(shown);
    codedLettersLabel_->setVisible(shown);
    solutionLabel_->setVisible(shown);
    // The window's puzzle-view flag changes along with the widgets, so the click handlers and undo
    // see the same state.
    setPuzzleViewShown(shown);
}

void CodeBreakerWindow::drawCodedText()
{
    puzzleBox_->showText(doc_.shownCodedText(), settings().puzzleFont);
    // showColumns may lay the panel out again; its resized signal then runs placeKeyPanel, which
    // fits the puzzle box above the panel.
    cluesBox_->showColumns(doc_);
}

void CodeBreakerWindow::showPuzzleView()
{
    // The document decides whether the puzzle view may open; if it refuses, nothing changes.
    if (doc_.showPuzzleView())
        showCodedText();
}

void CodeBreakerWindow::showCodedText()
{
    editor_->setShown(false);
    drawCodedText();
    setPuzzleWidgetsShown(true);
    enterPuzzleView();
}

void CodeBreakerWindow::enterTextView()
{
    editor_->setShown(true);
    editor_->focusAtEnd();
    editor_->setUndoPending();
}

void CodeBreakerWindow::showTextView()
{
    setPuzzleWidgetsShown(false);
    doc_.showTextView();
    enterTextView();
    enterInputView();
}

// ---- Key panel

void CodeBreakerWindow::clickColumn(int column)
{
    // Clicks reach the document only while the puzzle view is shown.
    if (!puzzleViewShown())
        return;
    doc_.clickColumn(column);
    // A single click redraws only its own column, while a double click below redraws every column.
    cluesBox_->showColumn(column, doc_.keyColumn(column));
}

void CodeBreakerWindow::doubleClickSolution(int column)
{
    if (!puzzleViewShown())
        return;
    doc_.doubleClickSolution(column);
    cluesBox_->showColumns(doc_);
}

// ---- Text editor

void CodeBreakerWindow::storeText(const std::string& text, bool discardPuzzle)
{
    if (discardPuzzle)
        doc_.editText(text);
    else
        doc_.setPlainText(text);
}

void CodeBreakerWindow::recordUndoPoint()
{
    doc_.recordUndo();
}

void CodeBreakerWindow::undoTextEdit()
{
    // After the undo there are three outcomes: the puzzle view stays, with the puzzle redrawn and
    // the focus on the hidden focus widget; the puzzle view closes because no puzzle is left; or
    // the text view just shows the restored text. In the last two cases the editor gets the
    // document's text.
    doc_.undo();
    setCaptionFromName();
    if (puzzleViewShown() && doc_.puzzleExists()) {
        drawCodedText();
        hiddenFocus()->setFocus();
        updateCommands();
        return;
    }
    if (puzzleViewShown()) {
        setPuzzleWidgetsShown(false);
        enterInputView();
    }
    editor_->putText(doc_.plainText());
    enterTextView();
    updateCommands();
}

// ---- Options

void CodeBreakerWindow::showOptions()
{
    // Undo goes off before the dialog opens. After Cancel, finishOptions gets no change; its
    // action says whether the whole puzzle view is shown again, only the coded text and columns
    // are redrawn, or the screen stays as it is.
    doc_.dropUndo();
    updateCommands();
    options_->prepare();
    runOwnDialog(*options_);
    const CodeOptionsOutcome outcome = doc_.finishOptions(options_->change(), randomSource());
    switch (outcome.action) {
    case CodeOptionsAction::MakeAgain:
        // The document made the puzzle again in the puzzle view and offers
        // to take the change back there.
        showCodedText();
        break;
    case CodeOptionsAction::Redraw:
        drawCodedText();
        break;
    case CodeOptionsAction::Discard:
    case CodeOptionsAction::Nothing:
        break;
    }
}

// ---- Hand-over and files

ToolInput CodeBreakerWindow::giveUpInput(std::optional<ToolKind>)
{
    // The text is taken before the editor and document are cleared, so the hand-over carries what
    // was typed.
    ToolInput input;
    input.text = doc_.plainText();
    editor_->clear();
    doc_.newDocument();
    setPuzzleWidgetsShown(false);
    return input;
}

void CodeBreakerWindow::takeInput(const HandedInput& input)
{
    if (input.text)
        editor_->putText(*input.text);
}

void CodeBreakerWindow::newDocument()
{
    if (!askSaveChanges())
        return;
    doc_.newDocument();
    setPuzzleWidgetsShown(false);
    editor_->clear();
    setSelectionState(false);
    setCaptionFromName();
    enterInputView();
    enterTextView();
}

FileResult CodeBreakerWindow::writeFile(const std::string& path)
{
    const FileResult result = doc_.saveTo(path);
    return result;
}

FileResult CodeBreakerWindow::readFile(const std::string& path)
{
    // Whatever the result, the editor and views are refreshed from what the document holds after
    // the open.
    const FileResult result = doc_.open(path);
    editor_->putText(doc_.plainText());
    if (doc_.puzzleExists()) {
        showPuzzleView();
    } else {
        setPuzzleWidgetsShown(false);
        enterTextView();
        enterInputView();
    }
    // A file named when the program starts is opened outside any command.
    updateCommands();
    return result;
}

std::function<void()> CodeBreakerWindow::keepForFailedRead()
{
    // The view and the editor's place are captured now. The restore function given to keepDocument
    // puts the text back and returns to that view, restoring the place only in the text view.
    const bool puzzleShown = puzzleViewShown();
    const TextEditor::Place place = editor_->place();
    return keepDocument(doc_, [this, puzzleShown, place] {
        editor_->putText(doc_.plainText());
        if (puzzleShown) {
            showPuzzleView();
        } else {
            setPuzzleWidgetsShown(false);
            enterTextView();
            editor_->restorePlace(place);
        }
    });
}

// ---- Output

PrintChoices CodeBreakerWindow::printChoices() const
{
    // Numbering and spacing are always offered; whether numbering can be changed, and both values,
    // come from the document.
    const CodePrintChoices shown = doc_.printDialogChoices();
    PrintChoices choices;
    choices.showNumbering = true;
    choices.numberingEnabled = shown.numberLinesEnabled;
    choices.numberLines = shown.numberLines;
    choices.showSpacing = true;
    choices.doubleSpace = shown.doubleSpace;
    return choices;
}

void CodeBreakerWindow::keepPrintChoices(const PrintChoices& confirmed)
{
    doc_.acceptPrintChoices(confirmed.numberLines, confirmed.doubleSpace);
}

void CodeBreakerWindow::dropUndoForPrinting()
{
    // Printing ends the undo step: Undo goes off, and the next edit takes a
    // new snapshot of the document as it was printed.
    doc_.dropUndo();
    editor_->setUndoPending();
    updateCommands();
}

void CodeBreakerWindow::printWorksheet()
{
    // With no puzzle, nothing prints and Undo stays as it was.
    if (!doc_.puzzleExists())
        return;
    dropUndoForPrinting();
    // The job gets the sheet kind, the choices to offer, a body painter that draws from doc_, and
    // a callback that keeps the confirmed choices.
    printer().run(
        SheetKind::Worksheet, printChoices(), [this](PrintSurface& surface) { printCodeWorksheetBody(surface, doc_); },
        [this](const PrintChoices& confirmed) { keepPrintChoices(confirmed); });
}

void CodeBreakerWindow::printAnswers()
{
    if (!doc_.puzzleExists())
        return;
    dropUndoForPrinting();
    printer().run(
        SheetKind::Answers, printChoices(), [this](PrintSurface& surface) { printCodeAnswerBody(surface, doc_); },
        [this](const PrintChoices& confirmed) { keepPrintChoices(confirmed); });
}

std::optional<std::string> CodeBreakerWindow::copiedPuzzleText()
{
    return copyPuzzleText(doc_);
}

std::unique_ptr<VersionSource> CodeBreakerWindow::classSetVersions()
{
    if (!doc_.puzzleExists())
        return nullptr;
    return codebreakerVersions(doc_, settings());
}

PictureSheets CodeBreakerWindow::pictureSheets()
{
    // Two picture sheets: the worksheet under the common heading block, then the answers under the
    // answer heading.
    return {[this](PrintSurface& surface) {
                printHeadingBlock(surface, settings(), ToolKind::CodeBreaker);
                printCodeWorksheetBody(surface, doc_);
            },
            [this](PrintSurface& surface) {
                printAnswerHeading(surface, settings(), ToolKind::CodeBreaker);
                printCodeAnswerBody(surface, doc_);
            }};
}

}  // namespace vantrel
