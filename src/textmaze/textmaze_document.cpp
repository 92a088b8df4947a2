/*
 * Holds the Text Maze's typed text, its settings, the grid and the restore points, and carries
 * them between the window, the maze maker, the file format and the print and copy outputs. Fonts,
 * headings, case mode, document name and the modified flag live in the shared AppSettings, which
 * settings(), setSettings(), Open and Undo read and write. A run is startMaking followed by
 * makeAttempt calls until maker_ is reset; a failed or cancelled run falls back through
 * restoreSnapshot. The snapshot is refreshed by drawMaze, by a save with a maze and by a clean
 * open, and it gives its maze back only while its text matches text_.
 */
#include "textmaze/textmaze_document.h"

#include "core/document_file.h"
#include "core/doc_paths.h"
#include "core/file_io.h"
#include "core/page_layout.h"
#include "core/tool_files.h"
#include "textmaze/textmaze_file.h"

namespace vantrel {

namespace {

// Used when readErrorMessage has no message for the error kind.
const char* const kReadFailedMessage = "Error!";

// The Code Breaker's and the Text Scrambler's files give only their text.
bool isSiblingPath(std::string_view path)
{
    // Such a path sets FileLayout::Sibling and makes openBytes read only its text.
    return endsWithType(path, fileTypeOf(ToolKind::CodeBreaker)) ||
           endsWithType(path, fileTypeOf(ToolKind::TextScrambler));
}

}  // namespace

MazeSettings TextMazeDocument::settings() const
{
    MazeSettings s = settings_;
    // The case mode always comes from AppSettings, so a case set there overrides whatever
    // settings_ holds.
    s.caseMode = static_cast<CaseMode>(app_.caseMode);
    return s;
}

void TextMazeDocument::setSettings(const MazeSettings& settings)
{
    settings_ = settings;
    // Mirrors the case mode into AppSettings, which settings() reads it back from.
    app_.caseMode = static_cast<std::int16_t>(settings.caseMode);
}

void TextMazeDocument::editText(std::string text)
{
    text_ = std::move(text);
    // Any edit drops the maze flag, even one that leaves the text as it was; the grid keeps its
    // cells but is no longer shown as a maze.
    puzzleExists_ = false;
}

void TextMazeDocument::recordUndo()
{
    // Only the name and text are kept; the maze that Undo may bring back comes from the snapshot.
    undoPoint_ = {app_.documentName, text_};
    undoAvailable_ = true;
}

bool TextMazeDocument::undo()
{
    // Undo is one level deep: it is used up whether or not a maze comes back.
    undoAvailable_ = false;
    app_.documentName = undoPoint_.documentName;
    text_ = undoPoint_.text;
    if (!snapshot_) {
        puzzleExists_ = false;
        return false;
    }
    app_.puzzleFont = snapshot_->puzzleFont;
    // Unlike restoreSnapshot, the font and settings come back even when the maze does not.
    // Example: made and drawn from "CAT", edited to "CATS", undone to "CAT", which matches the
    // snapshot's text, so the maze returns.
    setSettings(snapshot_->settings);
    puzzleExists_ = snapshot_->puzzleExists && snapshot_->text == text_;
    if (puzzleExists_)
        grid_ = snapshot_->grid;
    return puzzleExists_;
}

void TextMazeDocument::clearDocument()
{
    grid_.clear();
    puzzleExists_ = false;
    // Stops a later restore or Undo from bringing back the previous document's maze.
    if (snapshot_)
        snapshot_->puzzleExists = false;
    setSettings(MazeSettings{});
    text_.clear();
    app_.worksheetHeading.clear();
    app_.answerHeading.clear();
    undoAvailable_ = false;
}

TextMazeDocument::TextMazeDocument(const TextMazeDocument& copy) : app_(copy.app_)
{
    // The copy shares the original's AppSettings; maker_, textCutOnOpen_, mazeExistedBeforeRun_
    // and runSpaced_ are not carried over.
    restore(copy);
}

void TextMazeDocument::restore(const TextMazeDocument& copy)
{
    text_ = copy.text_;
    settings_ = copy.settings_;
    grid_ = copy.grid_;
    puzzleExists_ = copy.puzzleExists_;
    doubleSpace_ = copy.doubleSpace_;
    snapshot_ = copy.snapshot_;
    saved_ = copy.saved_;
    undoPoint_ = copy.undoPoint_;
    undoAvailable_ = copy.undoAvailable_;
    layoutChanged_ = copy.layoutChanged_;
    appearanceChanged_ = copy.appearanceChanged_;
}

void TextMazeDocument::setUp(std::string_view handedText)
{
    clearDocument();
    // The handed text is cut to kMazeTextLimit characters.
    text_ = cutTextToLimit(std::string(handedText), kMazeTextLimit);
    // The answer sheet's spacing starts single on every visit; New keeps it.
    doubleSpace_ = false;
    app_.documentName.clear();
    app_.documentPath.clear();
    app_.modified = false;
    // Makes the fresh state the baseline, so compareWithSaved does not report it as changed.
    recordSaved();
}

void TextMazeDocument::newDocument()
{
    // Unlike setUp, doubleSpace_ is left as it was.
    clearDocument();
    app_.documentName.clear();
    app_.documentPath.clear();
    app_.modified = false;
    recordSaved();
}

std::string TextMazeDocument::leave()
{
    std::string handed = std::move(text_);
    // A moved-from string is valid but unspecified, so it is cleared explicitly.
    text_.clear();
    grid_.clear();
    puzzleExists_ = false;
    return handed;
}

MazeOptionsInput TextMazeDocument::optionsInput()
{
    // Reset when the dialog opens, so afterOptions sees only this dialog's changes.
    layoutChanged_ = false;
    appearanceChanged_ = false;
    return mazeOptionsInput(settings(), app_.puzzleFont);
}

MazeOptionsOutcome TextMazeDocument::applyOptions(const MazeOptionsInput& input)
{
    MazeOptionsOutcome outcome = checkMazeOptions(input, settings(), app_.puzzleFont);
    if (!outcome.accepted)
        return outcome;
    setSettings(outcome.settings);
    app_.puzzleFont = outcome.puzzleFont;
    layoutChanged_ = outcome.layoutChanged;
    appearanceChanged_ = outcome.appearanceChanged;
    return outcome;
}

OptionsAction TextMazeDocument::afterOptions(bool puzzleViewShown)
{
    const OptionsAction action = actionAfterOptions(puzzleExists_, puzzleViewShown, layoutChanged_, appearanceChanged_);
    // DiscardMaze is the only action that alters the document here.
    if (action == OptionsAction::DiscardMaze)
        puzzleExists_ = false;
    return action;
}

MakeStart TextMazeDocument::startMaking(Random& random)
{
    MakeStart start;
    // A zero across or down means no box size has been chosen yet.
    if (settings_.across == 0 || settings_.down == 0) {
        start.status = MakeStartStatus::NeedsOptions;
        return start;
    }
    std::u32string letters = prepareLetters(text_, app_.extraCharsAllowed);
    if (auto refusal = lettersRefusal(static_cast<int>(letters.size()), settings_.across, settings_.down)) {
        // The status stays at its default, Refused, with the refusal as the message.
        start.message = *refusal;
        return start;
    }
    // Kept from the start of the run to shape the failure message.
    mazeExistedBeforeRun_ = puzzleExists_;
    runSpaced_ = settings_.spaced;
    // The grid is worked on from here: it holds no finished maze until the run
    // succeeds or the snapshot brings the old one back.
    puzzleExists_ = false;
    // The maker fills grid_ in place, which is why puzzleExists_ was dropped first.
    maker_.emplace(grid_, std::move(letters), settings_.across, settings_.down, settings_.spaced, random);
    start.status = MakeStartStatus::Started;
    return start;
}

MakeProgress TextMazeDocument::makeAttempt()
{
    MakeProgress progress;
    if (!maker_)
        return progress;
    // Each call advances the run by one step.
    progress.state = maker_->step();
    progress.attemptCount = maker_->attemptCount();
    switch (progress.state) {
    case StepStatus::Running:
        return progress;
    case StepStatus::Finished:
        puzzleExists_ = true;
        // The new maze reflects the current options, so the options dialog's change flags are
        // cleared.
        app_.modified = true;
        layoutChanged_ = false;
        appearanceChanged_ = false;
        break;
    case StepStatus::Failed:
        progress.message = "Sorry, I haven't managed it!";
        // The hints are added only when no earlier maze existed; a spaced run with none gives
        // three lines.
        if (!mazeExistedBeforeRun_) {
            progress.message += "\nTry a larger box or shorten the text.";
            if (runSpaced_)
                progress.message += "\nOr change to Compact.";
        }
        progress.mazeRestored = restoreSnapshot();
        break;
    case StepStatus::Cancelled:
        progress.mazeRestored = restoreSnapshot();
        break;
    }
    // Reached only for a run that has ended; a Running step returned earlier and keeps the maker.
    maker_.reset();
    return progress;
}

void TextMazeDocument::requestCancel()
{
    if (maker_)
        maker_->requestCancel();
}

MakeProgress TextMazeDocument::makeToEnd()
{
    MakeProgress progress;
    // Steps until makeAttempt resets maker_ and returns that last progress; with no run it returns
    // a default progress.
    while (maker_)
        progress = makeAttempt();
    return progress;
}

void TextMazeDocument::takeSnapshot()
{
    // Copies the grid and the text so that a later restore can check the maze still spells the
    // text.
    snapshot_ = MazeSnapshot{app_.puzzleFont, settings(), puzzleExists_, grid_, text_};
}

bool TextMazeDocument::restoreSnapshot()
{
    if (!snapshot_) {
        // Without a snapshot there is nothing to return to: the worked-on grid is cleared.
        puzzleExists_ = false;
        grid_.clear();
        return false;
    }
    app_.puzzleFont = snapshot_->puzzleFont;
    // A maze made from another text than the one now typed stays discarded.
    puzzleExists_ = snapshot_->puzzleExists && snapshot_->text == text_;
    if (puzzleExists_) {
        // Settings come back only together with the maze, unlike in undo.
        setSettings(snapshot_->settings);
        grid_ = snapshot_->grid;
    } else {
        grid_.clear();
    }
    return puzzleExists_;
}

std::string TextMazeDocument::fileBytes() const
{
    MazeFileData data;
    data.text = text_;
    data.puzzleFont = app_.puzzleFont;
    data.headingFont = app_.headingFont;
    // When false, writeMazeFile writes neither the cells nor the spacing.
    data.puzzleExists = puzzleExists_;
    data.answerHeading = app_.answerHeading;
    data.worksheetHeading = app_.worksheetHeading;
    data.settings = settings();
    data.grid = grid_;
    data.doubleSpace = doubleSpace_;
    return writeMazeFile(data);
}

FileResult TextMazeDocument::saveTo(const std::string& path)
{
    const FileResult result = writeDocumentFile(app_, path, fileBytes());
    // A failed write returns before recordSaved, so the saved baseline stays as it was.
    if (!result.ok())
        return result;
    recordSaved();
    // The snapshot is refreshed only when a maze is present.
    if (puzzleExists_)
        takeSnapshot();
    return result;
}

FileResult TextMazeDocument::open(const std::string& path)
{
    clearDocument();
    const FileBytes file = readWholeFile(path);
    if (!file.ok()) {
        FileResult result = FileResult::failure(file.error, readErrorMessage(file.error).value_or(kReadFailedMessage));
        if (isSiblingPath(path))
            result.layout = FileLayout::Sibling;
        // A failed read still records the path, passing false as openBytes does for sibling or
        // damaged reads.
        takeOpenedPlace(app_, path, false);
        recordSaved();
        return result;
    }
    return openBytes(path, file.bytes);
}

FileResult TextMazeDocument::openBytes(const std::string& path, std::string_view bytes)
{
    clearDocument();

    FileResult result;
    const bool sibling = isSiblingPath(path);
    if (sibling)
        result.layout = FileLayout::Sibling;
    FileErrorKind error = FileErrorKind::None;
    // Reset on each open; only a sibling read can set it.
    textCutOnOpen_ = false;
    if (sibling) {
        error = readSiblingText(bytes, text_, &textCutOnOpen_);
    } else {
        MazeFileData data;
        // Current values are passed in, so fields the file ends before keep them.
        data.puzzleFont = app_.puzzleFont;
        data.headingFont = app_.headingFont;
        data.settings = settings();
        data.doubleSpace = doubleSpace_;
        error = readMazeFile(bytes, data);
        // Fields are copied even after an error, keeping what was read before the break.
        text_ = data.text;
        app_.puzzleFont = data.puzzleFont;
        app_.headingFont = data.headingFont;
        app_.answerHeading = data.answerHeading;
        app_.worksheetHeading = data.worksheetHeading;
        setSettings(data.settings);
        doubleSpace_ = data.doubleSpace;
        // A maze whose reading broke off is never shown, printed or saved.
        puzzleExists_ = error == FileErrorKind::None && data.puzzleExists;
        if (puzzleExists_)
            grid_ = data.grid;
    }

    undoAvailable_ = false;
    // Only a clean .txm read passes true; sibling text and damaged reads pass false.
    takeOpenedPlace(app_, path, error == FileErrorKind::None && !sibling);
    if (error != FileErrorKind::None) {
        // The document keeps what was read but stays untitled, so that a save
        // never writes over the damaged file without asking for a name.
        result.error = error;
        result.message = readErrorMessage(error).value_or(kReadFailedMessage);
        recordSaved();
        return result;
    }
    recordSaved();
    if (puzzleExists_)
        takeSnapshot();
    return result;
}

MazeSavedState TextMazeDocument::currentState() const
{
    return {
        app_.worksheetHeading, app_.answerHeading, app_.puzzleFont, app_.headingFont, puzzleExists_, text_, settings()};
}

void TextMazeDocument::recordSaved()
{
    saved_ = currentState();
}

bool TextMazeDocument::compareWithSaved()
{
    // This only ever sets modified; it never clears it.
    if (!(currentState() == saved_))
        app_.modified = true;
    return app_.modified;
}

MazePicture TextMazeDocument::drawMaze(const TextMeasure& measure)
{
    MazePicture picture = drawMazePicture(grid_, settings(), app_.puzzleFont, measure);
    // Every draw refreshes the restore point that failed runs and Undo go back to.
    takeSnapshot();
    return picture;
}

std::string TextMazeDocument::suggestedWorksheetHeading() const
{
    // The spacing is read from settings_ directly; the case mode plays no part here.
    return suggestedMazeInstructions(documentTitle(app_.documentName), settings_.spaced);
}

std::string TextMazeDocument::suggestedAnswerHeading() const
{
    return vantrel::suggestedAnswerHeading(app_.documentName);
}

void TextMazeDocument::printWorksheet(PrintSurface& surface) const
{
    printHeadingBlock(surface, app_, ToolKind::TextMaze);
    printMazeBody(surface, grid_, settings(), app_.puzzleFont, app_.fillPage);
}

void TextMazeDocument::printAnswers(PrintSurface& surface) const
{
    printAnswerHeading(surface, app_, ToolKind::TextMaze);
    printMazeAnswerBody(surface, text_, grid_, settings(), app_.puzzleFont, doubleSpace_, app_.fillPage);
}

std::string TextMazeDocument::copyPuzzleText() const
{
    return mazeCopyText(app_.worksheetHeading, grid_, settings(), app_.answerHeading, text_);
}

}  // namespace vantrel
