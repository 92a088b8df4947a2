/*
 * Keeps the Crossword Maker's typed rows, the crossword made from them and a flag saying whether
 * that crossword still fits the rows, while headings, fonts, clueMode and the modified flag live
 * in the shared AppSettings. recordSaved() copies the stored values into saved_ after set-up, New,
 * a successful save and every open, and compareWithSaved() measures the current values against
 * that copy. Typed word edits clear the crossword unless the program is filling the boxes, and
 * undo replays one snapshot of rows through setWord and setClue. Opening empties the rows and
 * crossword first, then lets CrosswordFile::read fill them; Word Scrambler and Wordsearch files
 * come in as word lists only.
 */
#include "crossword/crossword_document.h"

#include <cmath>

#include "core/document_file.h"
#include "core/page_layout.h"
#include "core/doc_paths.h"
#include "core/file_error.h"
#include "core/file_io.h"
#include "core/tool_files.h"
#include "crossword/crossword_file.h"

namespace vantrel {

bool CrosswordDocument::hasWords() const
{
    for (const CrosswordRow& row : rows_) {
        if (!row.word.empty())
            return true;
    }
    return false;
}

bool CrosswordDocument::hasClues() const
{
    for (const CrosswordRow& row : rows_) {
        if (!row.clue.empty())
            return true;
    }
    return false;
}

// Copies only the document's own members; s_ refers to the same AppSettings in both objects, so
// nothing there is put back.
void CrosswordDocument::restore(const CrosswordDocument& copy)
{
    rows_ = copy.rows_;
    puzzle_ = copy.puzzle_;
    puzzleExists_ = copy.puzzleExists_;
    saved_ = copy.saved_;
    edit_ = copy.edit_;
    savableAfterOpen_ = copy.savableAfterOpen_;
}

void CrosswordDocument::setUp(const CrosswordRows& handed)
{
    rows_ = handed;
    // The outgoing font goes to puzzleFontUndo before the fixed set-up font replaces it.
    s_.puzzleFontUndo = s_.puzzleFont;
    s_.puzzleFont = FontSpec{"Times New Roman", 14, true, false};
    // Only the first handed row decides here: 2 when its clue is set, else 1.
    s_.clueMode = rows_[0].clue.empty() ? 1 : 2;
    s_.documentName.clear();
    s_.documentPath.clear();
    s_.worksheetHeading.clear();
    s_.answerHeading.clear();
    puzzle_.clear();
    puzzleExists_ = false;
    edit_.reset();
    savableAfterOpen_ = false;
    s_.modified = false;
    // Recorded last, so the fresh set-up counts as the saved state.
    recordSaved();
}

void CrosswordDocument::newDocument()
{
    s_.documentName.clear();
    rows_ = CrosswordRows{};
    puzzle_.clear();
    s_.worksheetHeading.clear();
    s_.answerHeading.clear();
    s_.clueMode = 0;
    puzzleExists_ = false;
    edit_.reset();
    savableAfterOpen_ = false;
    s_.modified = false;
    recordSaved();
}

void CrosswordDocument::recordSaved()
{
    saved_.worksheetHeading = s_.worksheetHeading;
    saved_.answerHeading = s_.answerHeading;
    saved_.puzzleFont = s_.puzzleFont;
    saved_.headingFont = s_.headingFont;
    saved_.placedCount = puzzle_.placedCount;
    saved_.clueMode = s_.clueMode;
    saved_.rows = rows_;
}

bool CrosswordDocument::compareWithSaved()
{
    // This only ever sets modified, so once set it stays set even if every value later matches
    // saved_ again.
    if (s_.worksheetHeading != saved_.worksheetHeading || s_.answerHeading != saved_.answerHeading ||
        s_.puzzleFont != saved_.puzzleFont || s_.headingFont != saved_.headingFont ||
        puzzle_.placedCount != saved_.placedCount || s_.clueMode != saved_.clueMode || rows_ != saved_.rows)
        s_.modified = true;
    return s_.modified;
}

void CrosswordDocument::setWord(int row, std::string text, bool programmaticFill)
{
    // Rows outside 0 to kCrosswordRows - 1 are ignored.
    if (row < 0 || row >= kCrosswordRows)
        return;
    rows_[row].word = std::move(text);
    if (!programmaticFill) {
        puzzleExists_ = false;
        puzzle_.placedCount = 0;
    }
}

void CrosswordDocument::editWord(int row, std::string text)
{
    setWord(row, std::move(text));
    savableAfterOpen_ = false;
}

void CrosswordDocument::setClue(int row, std::string text)
{
    if (row < 0 || row >= kCrosswordRows)
        return;
    rows_[row].clue = std::move(text);
    updateClueMode();
    // A crossword counts as laid while placedCount is above 0; entryOf gives a negative index for
    // a row with no entry, and then no entry changes.
    if (puzzle_.placedCount > 0) {
        const int e = puzzle_.entryOf(rows_, row);
        if (e >= 0)
            puzzle_.entries[e].clue = rows_[row].clue;
    }
}

void CrosswordDocument::updateClueMode()
{
    s_.clueMode = hasClues() ? 2 : 1;
}

void CrosswordDocument::recordUndo()
{
    edit_ = EditSnapshot{rows_, puzzleExists_};
}

CrosswordUndoResult CrosswordDocument::undo()
{
    if (!edit_)
        return {};
    // Copied out before reset(), which would destroy the optional's value.
    const EditSnapshot snapshot = *edit_;
    edit_.reset();
    s_.puzzleFont = s_.puzzleFontUndo;
    // Giving placedCount the saved count before the loop lets setClue pass clues into the entries,
    // and the true flag to setWord keeps that count from being zeroed.
    puzzle_.placedCount = saved_.placedCount;
    for (int row = 0; row < kCrosswordRows; ++row) {
        setWord(row, snapshot.rows[row].word, true);
        setClue(row, snapshot.rows[row].clue);
    }
    // The crossword comes back only for the word list last saved or opened.
    // It is then counted afresh: the saved count may belong to an older
    // crossword, and a count of 0 would drop this one from the next save.
    const bool back = snapshot.puzzleExists && rows_ == saved_.rows;
    puzzleExists_ = back;
    if (back) {
        // Counts the entries flagged placed among the first wordCount.
        int placed = 0;
        for (int e = 0; e < puzzle_.wordCount; ++e)
            placed += puzzle_.entries[e].placed ? 1 : 0;
        puzzle_.placedCount = placed;
    }
    return {true, back};
}

CrosswordDocument::OptionsResult CrosswordDocument::applyFontDialog(const FontDialogValues& chosen, bool puzzleOnShow)
{
    bool changed = false;
    FontSpec& font = s_.puzzleFont;
    // An empty name keeps the current font name.
    if (!chosen.name.empty() && chosen.name != font.name) {
        font.name = chosen.name;
        changed = true;
    }
    if (chosen.size != font.size) {
        // Rounded and clamped to 1..32767: 12.5 becomes 13, 0.3 becomes 1, 40000 becomes 32767.
        const double rounded = std::round(chosen.size);
        font.size = static_cast<std::int16_t>(rounded < 1 ? 1 : (rounded > 32767 ? 32767 : rounded));
        changed = true;
    }
    if (chosen.bold != font.bold) {
        font.bold = chosen.bold;
        changed = true;
    }
    if (chosen.italic != font.italic) {
        font.italic = chosen.italic;
        changed = true;
    }
    return {changed, changed && puzzleOnShow};
}

CrosswordSnapshot CrosswordDocument::takeSnapshot()
{
    // Keeping the font here lets restore(snapshot) return the font as well.
    keepFontForUndo();
    CrosswordSnapshot snapshot;
    snapshot.puzzleExists = puzzleExists_;
    snapshot.placedCount = puzzle_.placedCount;
    // The grid is copied only when one exists; otherwise restore just zeroes placedCount and
    // leaves the grid in memory.
    if (puzzleExists_)
        snapshot.puzzle = puzzle_;
    return snapshot;
}

void CrosswordDocument::restore(const CrosswordSnapshot& snapshot)
{
    puzzleExists_ = snapshot.puzzleExists;
    s_.puzzleFont = s_.puzzleFontUndo;
    if (snapshot.puzzleExists && snapshot.puzzle)
        puzzle_ = *snapshot.puzzle;
    else
        puzzle_.placedCount = 0;
}

std::string CrosswordDocument::fileBytes()
{
    // Also zeroes the in-memory count, so a crossword that no longer fits the rows is written as
    // none.
    if (!puzzleExists_)
        puzzle_.placedCount = 0;
    return CrosswordFile::write(rows_, puzzle_, s_);
}

FileResult CrosswordDocument::saveTo(const std::string& path)
{
    const FileResult result = writeDocumentFile(s_, path, fileBytes());
    // The saved state moves only on success, so a failed save leaves the document modified.
    if (result.ok())
        recordSaved();
    return result;
}

FileResult CrosswordDocument::open(const std::string& path)
{
    const FileBytes file = readWholeFile(path);
    if (!file.ok()) {
        // Running openBytes with no bytes still empties the document; the read error then replaces
        // its error and message, falling back to the generic message.
        FileResult result = openBytes(path, {});
        result.error = file.error;
        result.message = readErrorMessage(file.error).value_or(CrosswordFile::kReadErrorMessage);
        return result;
    }
    return openBytes(path, file.bytes);
}

FileResult CrosswordDocument::openBytes(const std::string& path, std::string_view bytes)
{
    // Before reading: an empty document.
    rows_ = CrosswordRows{};
    puzzle_.clear();
    s_.worksheetHeading.clear();
    s_.answerHeading.clear();
    edit_.reset();

    // Any path not ending in the other two tools' types counts as a crossword file; those two get
    // the Sibling layout and never a crossword.
    const bool own = !endsWithType(path, fileTypeOf(ToolKind::WordScrambler)) &&
                     !endsWithType(path, fileTypeOf(ToolKind::Wordsearch));
    FileResult result;
    if (!own)
        result.layout = FileLayout::Sibling;
    const std::optional<FileErrorKind> error = CrosswordFile::read(path, bytes, rows_, puzzle_, s_);
    if (error) {
        result.error = *error;
        result.message = readErrorMessage(*error).value_or(CrosswordFile::kReadErrorMessage);
        // Whatever was read stays, but a half-read crossword is never shown,
        // printed or saved.
        puzzle_.placedCount = 0;
    }
    if (!own)
        updateClueMode();
    // A crossword is shown only from a crossword file that names at least one placed word, and
    // never after a read error, which zeroed the count.
    puzzleExists_ = own && puzzle_.placedCount >= 1;

    takeOpenedPlace(s_, path, own && result.ok());
    recordSaved();
    // Set even after a read error, so whatever was read can still be saved.
    savableAfterOpen_ = true;
    return result;
}

std::string CrosswordDocument::suggestedWorksheetHeading() const
{
    // An empty heading falls back to the title made from the document name.
    return s_.worksheetHeading.empty() ? documentTitle(s_.documentName) : s_.worksheetHeading;
}

std::string CrosswordDocument::suggestedAnswerHeading() const
{
    if (!s_.answerHeading.empty())
        return s_.answerHeading;
    return vantrel::suggestedAnswerHeading(s_.documentName);
}

}  // namespace vantrel
