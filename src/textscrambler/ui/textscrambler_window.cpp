/*
 * Drives the Text Scrambler window, swapping between the text editor and a locked puzzle view
 * placed in the same rectangle over a TextScramblerDocument. Make, options, file, hand-over and
 * print commands each call the document first and then pick the view. displayPuzzle() fills the
 * puzzle view from the document, and enterTextView() brings the editor back. Several commands call
 * dropUndo() before showing or printing a puzzle. updateCommands() refreshes the command states
 * from commandState() after each change.
 */
#include "textscrambler/ui/textscrambler_window.h"

#include "core/input_rules.h"
#include "core/tool_kind.h"
#include "core/ui/locked_text_box.h"
#include "core/ui/print/picture_export.h"
#include "core/ui/print/print_job.h"
#include "core/ui/print/sheet_printer.h"
#include "core/ui/qt_text.h"
#include "core/ui/twips.h"
#include "textscrambler/textscrambler_output.h"
#include "textscrambler/ui/textscrambler_options_dialog.h"
#include "textscrambler/textscrambler_versions.h"

namespace vantrel {

namespace {

// The text box and the puzzle view stand in the same place.
constexpr double kBoxLeft = 480;
constexpr double kBoxTop = 180;
constexpr double kBoxWidth = 7065;
constexpr double kBoxHeight = 6145;

// The editor's box is the same rectangle as the puzzle view, holds at most kTextBoxLimit
// characters, has a scroll bar and carries the "Text:" label.
TextBoxLayout textBoxLayout()
{
    TextBoxLayout layout;
    layout.box = QRectF(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight);
    layout.limit = kTextBoxLimit;
    layout.scrollBar = true;
    layout.label = QStringLiteral("Text:");
    layout.labelAt = QPointF(0, 180);
    layout.labelTip = QStringLiteral("Enter the text you wish to scramble.");
    return layout;
}

}  // namespace

TextScramblerWindow::TextScramblerWindow(AppContext& context)
    : ToolWindow(context, ToolKind::TextScrambler), doc_(context.settings())
{
    setObjectName(QStringLiteral("TextScrambler"));
    editor_ = new TextEditor(*this, *this, content(), textBoxLayout());

    view_ = new LockedTextBox(hiddenFocus(), content());
    view_->setGeometry(twipsRect(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight));
    // The view is created hidden and appears only once displayPuzzle() fills it.
    view_->hide();

    // The dialog is made once here and shown again for each Options command.
    options_ = new TextScramblerOptionsDialog(
        this, platform(), [this](QWidget* over) { showToolHelp(over); }, doc_);
    context.addToolWindow(ToolKind::TextScrambler, this);
}

TextScramblerWindow::~TextScramblerWindow() = default;

// ---- Set-up and the text editor

void TextScramblerWindow::setUpWindow()
{
    // The text in the box is what the previous tool handed over.
    doc_.setUp(editor_->text());
    // Any puzzle from earlier is hidden and cleared, so set-up always opens in the text view.
    view_->hide();
    view_->clearText();
    setPuzzleViewShown(false);
    setCaptionFromName();
    enterTextView();
    applySharedSetUp();
}

void TextScramblerWindow::compareWithSaved()
{
    doc_.compareWithSaved();
}

InputEditor* TextScramblerWindow::inputEditor()
{
    return editor_;
}

CommandState TextScramblerWindow::commandState() const
{
    CommandState state;
    state.hasInput = doc_.hasText();
    // Saving is offered exactly when there is text.
    state.canSave = state.hasInput;
    state.puzzleExists = doc_.puzzleExists();
    state.undoAvailable = doc_.undoAvailable();
    // A change of options made in the puzzle view can be taken back there.
    state.undoInPuzzleView = true;
    return state;
}

void TextScramblerWindow::storeText(const std::string& text, bool discardPuzzle)
{
    // Only an edit that discards the puzzle reaches the document. Otherwise just the command
    // states are refreshed.
    if (discardPuzzle)
        doc_.editText(text);
    updateCommands();
}

void TextScramblerWindow::recordUndoPoint()
{
    doc_.recordUndo();
}

void TextScramblerWindow::undoTextEdit()
{
    // The view is read before undo(), because the path taken afterwards depends on the view the
    // user was in.
    const bool wasShowing = puzzleViewShown();
    const bool exists = doc_.undo();
    setCaptionFromName();
    // The window returns to the puzzle view only when it was showing and the undone state still
    // has a puzzle. Otherwise the restored text goes into the editor, leaving the puzzle view if
    // it was up.
    if (wasShowing && exists) {
        displayPuzzle();
        return;
    }
    editor_->putText(doc_.text());
    if (wasShowing)
        enterTextView();
    else
        editor_->focusAtEnd();
    editor_->setUndoPending();
    updateCommands();
}

// ---- Views

void TextScramblerWindow::enterTextView()
{
    view_->hide();
    enterInputView();
    editor_->setShown(true);
    editor_->focusAtEnd();
    editor_->setUndoPending();
}

void TextScramblerWindow::displayPuzzle()
{
    platform().setBusy(true);
    // The view is hidden while it is refilled and shown only once both its text and its font are
    // set.
    view_->hide();
    editor_->setShown(false);
    // displayText gives the scramble as the document's case choice shows it.
    view_->showText(displayText(doc_), settings().puzzleFont);
    view_->show();
    enterPuzzleView();
    updateCommands();
    platform().setBusy(false);
}

void TextScramblerWindow::showPuzzle()
{
    // With no puzzle made there is nothing to show, and the Undo offer stays as it was.
    if (!doc_.puzzleExists())
        return;
    doc_.dropUndo();
    displayPuzzle();
}

void TextScramblerWindow::showText()
{
    doc_.dropUndo();
    enterTextView();
}

// ---- Making

void TextScramblerWindow::scrambleText()
{
    // With no text, Make does nothing and the editor stays shown.
    if (!doc_.hasText())
        return;
    editor_->setShown(false);
    showCharPanelForView(false);
    platform().setBusy(true);
    // The scramble runs to its end between the busy calls. Its result, made or refused, always
    // goes to scrambleFinished.
    const ScrambleResult result = doc_.makePuzzle(randomSource());
    platform().setBusy(false);
    scrambleFinished(result);
}

void TextScramblerWindow::scrambleFinished(const ScrambleResult& result)
{
    if (result.ok) {
        doc_.dropUndo();
        displayPuzzle();
        return;
    }
    // Nothing half made is shown: the text comes back, and the puzzle a
    // style change replaced is gone (Undo brings it back after an options
    // change).
    view_->hide();
    view_->clearText();
    setPuzzleViewShown(false);
    updateCommands();
    // The message appears only after the view is emptied and the commands are updated, so the
    // window behind it is already back in step.
    platform().message(this, toQString(result.message), MessageButtons::Ok, MessageIcon::Exclamation);
    enterTextView();
}

// ---- Options

void TextScramblerWindow::showOptions()
{
    doc_.beginOptions();
    options_->prepare();
    runOwnDialog(*options_);
    std::string refusal;
    // finishOptions is told whether the puzzle view is up and may scramble again with the random
    // source. A refusal's text comes back in `refusal`.
    switch (doc_.finishOptions(puzzleViewShown(), randomSource(), &refusal)) {
    case AfterOptions::MadeAgain:
    case AfterOptions::Redisplay:
        displayPuzzle();
        break;
    case AfterOptions::Refused:
        // A refusal takes the same path as a failed Make: the text view comes back along with the
        // message.
        scrambleFinished(ScrambleResult{false, {}, false, refusal});
        break;
    case AfterOptions::Discarded:
    case AfterOptions::Nothing:
        break;
    }
}

// ---- File

void TextScramblerWindow::newDocument()
{
    // Nothing changes if the user cancels the save question.
    if (!askSaveChanges())
        return;
    platform().setBusy(true);
    doc_.newDocument();
    editor_->clear();
    view_->clearText();
    setCaptionFromName();
    enterTextView();
    platform().setBusy(false);
}

FileResult TextScramblerWindow::writeFile(const std::string& path)
{
    const FileResult result = doc_.saveTo(path);
    // A failed save returns its result at once, leaving the undo point as it was.
    if (!result.ok())
        return result;
    // Saving records the undo point, which offers Undo in the text view only.
    if (puzzleViewShown())
        doc_.dropUndo();
    return result;
}

void TextScramblerWindow::openCancelled()
{
    // A cancelled Open returns to the view that was up. In the puzzle view, the Undo offer is
    // taken back first.
    if (puzzleViewShown()) {
        doc_.dropUndo();
        displayPuzzle();
    } else {
        editor_->focusAtEnd();
    }
}

FileResult TextScramblerWindow::readFile(const std::string& path)
{
    // The editor and the view are refilled from the document even when the open fails. The result
    // is returned for the caller to report.
    const FileResult result = doc_.open(path);
    editor_->putText(doc_.text());
    view_->clearText();
    // A file holding a puzzle opens in the puzzle view, and any other file opens in the text view.
    if (doc_.puzzleExists())
        displayPuzzle();
    else
        enterTextView();
    editor_->setUndoPending();
    updateCommands();
    return result;
}

// The view and the caret place are captured now. The callback given to keepDocument later puts the
// text back and returns to that view, or to that caret place in the text view.
std::function<void()> TextScramblerWindow::keepForFailedRead()
{
    const bool puzzleShown = puzzleViewShown();
    const TextEditor::Place place = editor_->place();
    return keepDocument(doc_, [this, puzzleShown, place] {
        editor_->putText(doc_.text());
        if (puzzleShown) {
            displayPuzzle();
        } else {
            enterTextView();
            editor_->restorePlace(place);
        }
    });
}

// ---- Hand-over

ToolInput TextScramblerWindow::giveUpInput(std::optional<ToolKind>)
{
    ToolInput input;
    // The document gives up its text for the next tool. The editor and the puzzle view are then
    // emptied, and the window is marked as out of the puzzle view.
    input.text = doc_.handOverText();
    editor_->clear();
    view_->hide();
    view_->clearText();
    setPuzzleViewShown(false);
    return input;
}

void TextScramblerWindow::takeInput(const HandedInput& input)
{
    // With no text handed over, the editor keeps what it has.
    if (input.text)
        editor_->putText(*input.text);
}

// ---- Output

// Both sheets offer the numbering box and the spacing choice, and share what
// the user chose in them.
PrintChoices TextScramblerWindow::printChoicesOf(const TextScramblerPrintOffer& offer)
{
    // The numbering and spacing controls are always shown. Whether numbering can be used, and its
    // tick, come from the document's offer.
    PrintChoices choices;
    choices.showNumbering = true;
    choices.numberingEnabled = offer.numberingEnabled;
    choices.numberLines = offer.numberingTicked;
    choices.showSpacing = true;
    choices.doubleSpace = offer.doubleSpace;
    return choices;
}

PrintConfirmed TextScramblerWindow::takePrintChoices()
{
    // The returned callback stores the confirmed numbering and spacing in the document, so both
    // sheets share them afterwards.
    return [this](const PrintChoices& confirmed) {
        doc_.setNumberLines(confirmed.numberLines);
        doc_.setDoubleSpace(confirmed.doubleSpace);
    };
}

void TextScramblerWindow::printWorksheet()
{
    if (!doc_.puzzleExists())
        return;
    // Printing takes back the Undo offer before the job starts, and the commands are refreshed to
    // match.
    doc_.dropUndo();
    updateCommands();
    printer().run(
        SheetKind::Worksheet, printChoicesOf(doc_.worksheetPrintOffer()),
        [this](PrintSurface& surface) { printTextScramblerWorksheetBody(surface, doc_); }, takePrintChoices());
}

void TextScramblerWindow::printAnswers()
{
    if (!doc_.puzzleExists())
        return;
    doc_.dropUndo();
    updateCommands();
    printer().run(
        SheetKind::Answers, printChoicesOf(doc_.answerPrintOffer()),
        [this](PrintSurface& surface) { printTextScramblerAnswerBody(surface, doc_); }, takePrintChoices());
}

std::optional<std::string> TextScramblerWindow::copiedPuzzleText()
{
    return copyPuzzleText(doc_);
}

std::unique_ptr<VersionSource> TextScramblerWindow::classSetVersions()
{
    // With no puzzle there is no version source, and the caller gets null.
    if (!doc_.puzzleExists())
        return nullptr;
    return textscramblerVersions(doc_, settings());
}

PictureSheets TextScramblerWindow::pictureSheets()
{
    // Picture export uses printTextScramblerWorksheet and printTextScramblerAnswers, not the Body
    // variants that the print commands hand to the printer.
    return {[this](PrintSurface& surface) { printTextScramblerWorksheet(surface, doc_); },
            [this](PrintSurface& surface) { printTextScramblerAnswers(surface, doc_); }};
}

}  // namespace vantrel
