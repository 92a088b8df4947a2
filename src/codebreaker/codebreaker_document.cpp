/*
 * Holds the Code Breaker's editable state and moves it between text, puzzle, undo snapshot, saved
 * state and file. Making a puzzle folds the passage, builds one key per alphabet found in it, and
 * writes the coded text through those keys. The key panel numbers the columns of all keys in one
 * 1-based run, and every panel lookup turns a run column into a key and a letter with
 * keyColumnPlace. Undo holds one snapshot, taken at the first change after an armed checkpoint.
 * Set-up, New, Open and Save each re-record the saved state and re-take the snapshot, so a fresh
 * document starts unmodified and offers no Undo.
 */
#include "codebreaker/codebreaker_document.h"

#include "codebreaker/codebreaker_file.h"
#include "core/document_file.h"
#include "core/page_layout.h"
#include "core/doc_paths.h"
#include "core/file_io.h"
#include "core/tool_files.h"
#include "core/unicode_text.h"

namespace vantrel {

// Copies only the document's own members; the shared AppSettings reference keeps pointing at the
// same object.
void CodeBreakerDocument::restore(const CodeBreakerDocument& copy)
{
    plainText_ = copy.plainText_;
    settings_ = copy.settings_;
    keys_ = copy.keys_;
    revealed_ = copy.revealed_;
    codedText_ = copy.codedText_;
    hasLineBreaks_ = copy.hasLineBreaks_;
    puzzleExists_ = copy.puzzleExists_;
    numberLines_ = copy.numberLines_;
    doubleSpace_ = copy.doubleSpace_;
    view_ = copy.view_;
    checkpointArmed_ = copy.checkpointArmed_;
    undo_ = copy.undo_;
    undoAvailable_ = copy.undoAvailable_;
    saved_ = copy.saved_;
}

// Unlike newDocument, this also resets the coding settings and both print choices to their
// defaults. The saved state and the snapshot are taken after everything is cleared, so the save
// prompt and Undo both compare against the empty start.
void CodeBreakerDocument::setUp(std::string handedText)
{
    plainText_ = std::move(handedText);
    app_.worksheetHeading.clear();
    app_.answerHeading.clear();
    app_.documentPath.clear();
    app_.documentName.clear();
    settings_ = CodeSettings{};
    clearPuzzle();
    puzzleExists_ = false;
    numberLines_ = false;
    doubleSpace_ = false;
    view_ = CodeView::Text;
    recordSaved();
    app_.modified = false;
    takeUndoSnapshot();
    undoAvailable_ = false;
    armCheckpoint();
}

// Keeps the coding settings and print choices of the previous document and resets only the text,
// the puzzle and the headings.
void CodeBreakerDocument::newDocument()
{
    plainText_.clear();
    clearPuzzle();
    app_.worksheetHeading.clear();
    app_.answerHeading.clear();
    app_.documentPath.clear();
    app_.documentName.clear();
    puzzleExists_ = false;
    view_ = CodeView::Text;
    app_.modified = false;
    recordSaved();
    takeUndoSnapshot();
    undoAvailable_ = false;
    armCheckpoint();
}

void CodeBreakerDocument::editText(std::string text)
{
    plainText_ = std::move(text);
    puzzleExists_ = false;
}

// With a nonzero moveBy every alphabet gets a shift key; otherwise each key is drawn from
// `random`. There is one revealed flag per column of all keys, so keys of 26 and 33 letters give
// 59 flags, all hidden.
bool CodeBreakerDocument::makePuzzle(Random& random)
{
    if (!hasText())
        return false;
    clearPuzzle();
    const std::vector<const Alphabet*> alphabets = codeAlphabetsOf(decodeUtf8(plainText_), programLocale());
    const FoldedText folded = foldAccents(plainText_, settings_.codeWhat, settings_.yIsVowel, alphabets);
    hasLineBreaks_ = folded.hadLineBreak;
    keys_.clear();
    for (const Alphabet* alphabet : alphabets) {
        if (settings_.moveBy != 0)
            keys_.push_back(makeShiftKey(settings_.moveBy, *alphabet));
        else
            keys_.push_back(makeRandomKey(settings_.codeWhat, settings_.yIsVowel, random, *alphabet));
    }
    revealed_.assign(static_cast<std::size_t>(keyColumnCount()), false);
    codedText_ = encodeText(folded.text, keys_);
    puzzleExists_ = true;
    app_.modified = true;
    armCheckpoint();
    view_ = CodeView::Puzzle;
    return true;
}

// The case language comes from the plain passage, not from the coded text. AsTyped, and any
// caseMode value that matches no case, returns the stored text unchanged.
std::string CodeBreakerDocument::shownCodedText() const
{
    const std::u32string cells = decodeUtf8(codedText_);
    const CaseLanguage language = caseLanguageOf(decodeUtf8(plainText_), programLocale());
    switch (static_cast<CaseMode>(app_.caseMode)) {
    case CaseMode::UpperCase:
        return encodeUtf8(upperCells(cells, language));
    case CaseMode::LowerCase:
        return encodeUtf8(lowerCells(cells, language));
    case CaseMode::AsTyped:
        break;
    }
    return codedText_;
}

// Only the text view re-arms the checkpoint; switching to the puzzle view leaves it as it is.
void CodeBreakerDocument::showTextView()
{
    view_ = CodeView::Text;
    undoAvailable_ = false;
    armCheckpoint();
}

bool CodeBreakerDocument::showPuzzleView()
{
    if (!puzzleExists_)
        return false;
    view_ = CodeView::Puzzle;
    undoAvailable_ = false;
    return true;
}

void CodeBreakerDocument::setPrintChoices(bool numberLines, bool doubleSpace)
{
    numberLines_ = numberLines;
    doubleSpace_ = doubleSpace;
}

// An empty key list gets one default key, so key() always has a front element. The flags are
// padded with false, or cut, to the columns of the given keys.
void CodeBreakerDocument::setPuzzle(std::string codedText, std::vector<CodeKey> keys, RevealedFlags revealed)
{
    codedText_ = std::move(codedText);
    keys_ = std::move(keys);
    if (keys_.empty())
        keys_.emplace_back();
    revealed_ = std::move(revealed);
    revealed_.resize(static_cast<std::size_t>(keyColumnCount()));
}

// Puts back the same single default key and the kLetterCount hidden flags that a new document
// starts with.
void CodeBreakerDocument::clearPuzzle()
{
    codedText_.clear();
    keys_ = {CodeKey{}};
    revealed_.assign(kLetterCount, false);
    hasLineBreaks_ = false;
}

void CodeBreakerDocument::updateLineBreaksFromCodedText()
{
    // Either a CR or an LF counts as a line break.
    hasLineBreaks_ = codedText_.find_first_of("\r\n") != std::string::npos;
}

bool acceptsCodeOpenPath(const std::string& path)
{
    return toolOpens(ToolKind::CodeBreaker, path);
}

std::string codeBreakerCaption(const std::string& documentName)
{
    return "Vantrel - Code Breaker - " + (documentName.empty() ? std::string("Untitled") : documentName);
}

// Index 1 gives 30 and index 4 gives 840; from index 5 the run restarts at 1080, so index 6 gives
// 1350.
double keyPanelColumnX(int index)
{
    if (index <= 4)
        return 30 + 270 * (index - 1);
    return 1080 + 270 * (index - 5);
}

// Rounds up: 26 letters give 13 columns and 33 give 17.
int keyPanelColumnsPerRow(int letters)
{
    return (letters + 1) / 2;
}

int CodeBreakerDocument::keyColumnCount() const
{
    int count = 0;
    for (const CodeKey& key : keys_)
        count += key.size();
    return count;
}

// Subtracts each key's size until the column fits. With keys of 26 and 33 letters, column 30
// becomes key 1, letter 4. A column past the end gives {0, 0}.
KeyColumnPlace CodeBreakerDocument::keyColumnPlace(int column) const
{
    for (std::size_t k = 0; k < keys_.size(); ++k) {
        if (column <= keys_[k].size())
            return {k, column};
        column -= keys_[k].size();
    }
    return {};
}

// Adds the sizes of the earlier keys to the position indexOf reports, plus one. An index that
// falls outside the key's size is skipped as if the letter were absent.
int CodeBreakerDocument::columnOfCodeLetter(char32_t letter) const
{
    int first = 0;
    for (const CodeKey& key : keys_) {
        if (const int index = key.letters().indexOf(letter); index >= 0 && index < key.size())
            return first + index + 1;
        first += key.size();
    }
    return 0;
}

// keys_[key][plain] is the code letter that the plain letter becomes. Its column is that number
// plus the sizes of the earlier keys, or 0 when any index is out of range.
int CodeBreakerDocument::columnOfPlainLetter(std::size_t key, int plain) const
{
    if (key >= keys_.size() || plain < 1 || plain > keys_[key].size())
        return 0;
    int first = 0;
    for (std::size_t k = 0; k < key; ++k)
        first += keys_[k].size();
    const int code = keys_[key][plain];
    return code >= 1 && code <= keys_[key].size() ? first + code : 0;
}

// A key that is not a permutation has no inverse and shows a blank. A code letter whose plain
// letter is itself is hidden as "-" until it is revealed.
char32_t CodeBreakerDocument::solutionLetter(int column) const
{
    if (column < 1 || column > keyColumnCount())
        return U' ';
    const KeyColumnPlace place = keyColumnPlace(column);
    const CodeKey& key = keys_[place.key];
    const int plain = key.isPermutation() ? key.plainLetterOf(place.letter) : 0;
    if (plain == 0)
        return U' ';
    if (plain == place.letter && !isRevealed(column))
        return U'-';
    return capitalOf(key.letters(), plain);
}

KeyColumnView CodeBreakerDocument::keyColumn(int column) const
{
    KeyColumnView view;
    if (column < 1 || column > keyColumnCount())
        return view;
    const KeyColumnPlace place = keyColumnPlace(column);
    const CodeKey& key = keys_[place.key];
    view.codeLetter = capitalOf(key.letters(), place.letter);
    // A letter that maps to itself is greyed only while hidden; once revealed it is drawn black
    // like the coded letters.
    const bool uncoded = key[place.letter] == place.letter;
    view.codeLetterColor = uncoded && !isRevealed(column) ? kUncodedLetterGrey : kBlack;
    view.solution = solutionLetter(column);
    view.highlighted = isRevealed(column);
    return view;
}

// Passing the checkpoint first lets the snapshot hold the flags as they were before the first
// click after it. The click itself does not offer Undo.
void CodeBreakerDocument::clickColumn(int column)
{
    if (!puzzleExists_ || column < 1 || column > keyColumnCount())
        return;
    passCheckpoint();
    revealed_[static_cast<std::size_t>(column - 1)] = !revealed_[static_cast<std::size_t>(column - 1)];
}

// Calls clickColumn on every other column whose solution is not "-". Each call toggles its flag,
// so a column that was already revealed gets hidden again.
void CodeBreakerDocument::doubleClickSolution(int column)
{
    if (!puzzleExists_)
        return;
    for (int k = 1; k <= keyColumnCount(); ++k) {
        if (k != column && solutionLetter(k) != '-')
            clickColumn(k);
    }
}

void CodeBreakerDocument::doubleClickCodeLetter(int) {}

// Also captures the shared values that Undo brings back: the document name, the puzzle font and
// caseMode.
void CodeBreakerDocument::takeUndoSnapshot()
{
    undo_ = {app_.documentName, plainText_, app_.puzzleFont, keys_,        revealed_,
             codedText_,        settings_,  app_.caseMode,   puzzleExists_};
}

// When the checkpoint was armed, passCheckpoint has already taken the snapshot; otherwise a new
// one is taken here. Either way the snapshot is taken now.
void CodeBreakerDocument::recordUndo()
{
    if (!passCheckpoint())
        takeUndoSnapshot();
    undoAvailable_ = true;
}

bool CodeBreakerDocument::passCheckpoint()
{
    if (!checkpointArmed_)
        return false;
    takeUndoSnapshot();
    checkpointArmed_ = false;
    return true;
}

// The shared name, font and caseMode are written back into AppSettings as well. The print choices
// stay as they are; only the line-break flag is recomputed. Without a puzzle the puzzle view
// cannot stay, so the text view is forced.
void CodeBreakerDocument::undo()
{
    app_.documentName = undo_.documentName;
    plainText_ = undo_.plainText;
    app_.puzzleFont = undo_.puzzleFont;
    keys_ = undo_.keys;
    revealed_ = undo_.revealed;
    codedText_ = undo_.codedText;
    settings_ = undo_.settings;
    app_.caseMode = undo_.caseMode;
    puzzleExists_ = undo_.puzzleExists;
    // The numbering choice follows the restored text.
    updateLineBreaksFromCodedText();
    if (!puzzleExists_)
        view_ = CodeView::Text;
    undoAvailable_ = false;
    armCheckpoint();
}

CodeSavedState CodeBreakerDocument::currentState() const
{
    return {app_.worksheetHeading, app_.answerHeading, app_.puzzleFont, app_.headingFont,
            puzzleExists_,         plainText_,         settings_,       app_.caseMode,
            numberLines_,          doubleSpace_,       revealed_};
}

// Only ever sets `modified`; an equal state leaves the flag as it was.
bool CodeBreakerDocument::compareWithSaved()
{
    const bool differs = !(currentState() == saved_);
    if (differs)
        app_.modified = true;
    return differs;
}

// Taking the snapshot before the dialog opens lets Undo after it go back to the settings as they
// were before the dialog.
CodeOptionsForm CodeBreakerDocument::beginOptions()
{
    takeUndoSnapshot();
    return CodeOptionsForm::fill(settings_, app_.caseMode, app_.puzzleFont);
}

CodeOptionsOutcome CodeBreakerDocument::finishOptions(const std::optional<CodeOptionsChange>& change, Random& random)
{
    const CodeOptionsOutcome outcome = optionsOutcome(change, random);
    undoAvailable_ = outcome.enableUndo;
    return outcome;
}

// Cancel, or a change while there is no puzzle, gives Nothing and no Undo. A layout change in the
// puzzle view makes a new puzzle, with new random keys unless moveBy is set. In the text view a
// layout change only drops the puzzle. An appearance change offers Undo in either view, but asks
// for a redraw only in the puzzle view.
CodeOptionsOutcome CodeBreakerDocument::optionsOutcome(const std::optional<CodeOptionsChange>& change, Random& random)
{
    CodeOptionsOutcome outcome;
    if (!change || !puzzleExists_)
        return outcome;
    outcome.enableUndo = change->layoutChanged || change->appearanceChanged;
    if (change->layoutChanged) {
        if (view_ == CodeView::Puzzle) {
            makePuzzle(random);
            outcome.action = CodeOptionsAction::MakeAgain;
        } else {
            puzzleExists_ = false;
            outcome.action = CodeOptionsAction::Discard;
        }
    } else if (change->appearanceChanged && view_ == CodeView::Puzzle) {
        outcome.action = CodeOptionsAction::Redraw;
    }
    return outcome;
}

CodePrintChoices CodeBreakerDocument::printDialogChoices() const
{
    // Numbering can only be chosen, and only shows as checked, when the coded text has line
    // breaks.
    return {hasLineBreaks_, hasLineBreaks_ && numberLines_, doubleSpace_};
}

void CodeBreakerDocument::acceptPrintChoices(bool numberLines, bool doubleSpace)
{
    numberLines_ = hasLineBreaks_ && numberLines;
    doubleSpace_ = doubleSpace;
}

std::string CodeBreakerDocument::suggestedWorksheetHeading() const
{
    if (!app_.worksheetHeading.empty())
        return app_.worksheetHeading;
    return documentTitle(app_.documentName);
}

std::string CodeBreakerDocument::suggestedAnswerHeading() const
{
    if (!app_.answerHeading.empty())
        return app_.answerHeading;
    return vantrel::suggestedAnswerHeading(app_.documentName);
}

FileResult CodeBreakerDocument::open(const std::string& path)
{
    const FileBytes file = readWholeFile(path);
    return openRead(path, file.error, file.bytes);
}

FileResult CodeBreakerDocument::openBytes(const std::string& path, std::string_view bytes)
{
    return openRead(path, FileErrorKind::None, bytes);
}

// Everything a read fills is cleared first, so a failed or partial read starts from an empty
// puzzle. A .txm or .txs file gives only its text, and its caseMode is set to AsTyped.
FileResult CodeBreakerDocument::openRead(const std::string& path, FileErrorKind readError, std::string_view bytes)
{
    plainText_.clear();
    app_.worksheetHeading.clear();
    app_.answerHeading.clear();
    clearPuzzle();
    puzzleExists_ = false;

    const bool sibling =
        endsWithType(path, fileTypeOf(ToolKind::TextMaze)) || endsWithType(path, fileTypeOf(ToolKind::TextScrambler));
    FileErrorKind error = readError;
    if (error != FileErrorKind::None) {
        // The file could not be read at all.
    } else if (sibling) {
        SiblingText text = readCodeSiblingText(bytes);
        error = text.error;
        if (error == FileErrorKind::None) {
            plainText_ = std::move(text.text);
            app_.caseMode = static_cast<std::int16_t>(CaseMode::AsTyped);
        }
    } else {
        error = readCodeFile(bytes, *this);
    }

    // Recomputed after the read, because the coded text may have come from the file.
    updateLineBreaksFromCodedText();
    const bool ok = error == FileErrorKind::None;
    // A read error, or a file of another tool, always leaves the text view with no puzzle.
    if (!ok || sibling)
        puzzleExists_ = false;
    view_ = puzzleExists_ ? CodeView::Puzzle : CodeView::Text;
    recordSaved();
    takeUndoSnapshot();
    undoAvailable_ = false;
    armCheckpoint();
    takeOpenedPlace(app_, path, ok && !sibling);
    FileResult result;
    if (!ok)
        result = FileResult::failure(error, readErrorMessage(error).value_or("Error!"));
    if (sibling)
        result.layout = FileLayout::Sibling;
    return result;
}

std::string CodeBreakerDocument::fileBytes() const
{
    return writeCodeFile(*this);
}

// On a failed write the saved state is not recorded, so the document still counts as changed.
FileResult CodeBreakerDocument::saveTo(const std::string& path)
{
    const FileResult result = writeDocumentFile(app_, path, fileBytes());
    if (!result.ok())
        return result;
    recordSaved();
    takeUndoSnapshot();
    undoAvailable_ = false;
    return result;
}

}  // namespace vantrel
