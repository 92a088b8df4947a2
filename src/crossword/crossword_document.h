#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/app_settings.h"
#include "core/file_result.h"
#include "core/font_spec.h"
#include "crossword/crossword_puzzle.h"

namespace vantrel {

// The values a crossword file stores that decide whether there are unsaved
// changes. The grid is not part of it.
struct CrosswordSavedState {
    std::string worksheetHeading;
    std::string answerHeading;
    FontSpec puzzleFont;
    FontSpec headingFont;
    int placedCount = 0;
    std::int16_t clueMode = 0;
    CrosswordRows rows{};
};

// Restore point of a Make Puzzle run: the whole crossword is kept only when
// one existed.
struct CrosswordSnapshot {
    bool puzzleExists = false;
    int placedCount = 0;
    std::optional<CrosswordPuzzle> puzzle;
};

// Outcome of Undo.
struct CrosswordUndoResult {
    bool done = false;          // there was something to undo
    bool printingBack = false;  // the crossword is usable again
};

// The Crossword Maker's document: the 25 rows of words and clues as typed,
// the crossword made from them (CrosswordPuzzle), whether that crossword
// still belongs to the rows (`puzzleExists`), the saved state and the undo
// record. Process-wide values (fonts, headings, clueMode, document name and
// the modified flag) live in the AppSettings the document is given.
//
// Editing a word discards the crossword (the grid stays in memory, unseen);
// editing a clue while a crossword is laid passes the new clue to the row's
// entry. Nothing here shows anything: the window reads the results.
class CrosswordDocument {
public:
    // The word list as it was before the current edit burst, for the one
    // level of Undo.
    struct EditSnapshot {
        CrosswordRows rows{};
        bool puzzleExists = false;
    };

    // What the font dialog reports: sizes may be fractional there.
    struct FontDialogValues {
        std::string name;
        double size = 12;
        bool bold = false;
        bool italic = false;
    };

    explicit CrosswordDocument(AppSettings& settings) : s_(settings) {}
    // A copy shares the AppSettings; restore() puts a copy's own data (rows,
    // crossword, saved state, undo record and Save after Open) back, as a
    // failed Open does.
    CrosswordDocument(const CrosswordDocument&) = default;
    void restore(const CrosswordDocument& copy);

    AppSettings& settings() { return s_; }
    const AppSettings& settings() const { return s_; }
    const CrosswordRows& rows() const { return rows_; }
    const CrosswordPuzzle& puzzle() const { return puzzle_; }
    CrosswordPuzzle& puzzle() { return puzzle_; }
    bool puzzleExists() const { return puzzleExists_; }
    void setPuzzleExists(bool exists) { puzzleExists_ = exists; }

    bool hasWords() const;
    bool hasClues() const;
    // Save after Open: an opened file may be saved again even without
    // words, until a word is typed (editWord); set-up and New end it.
    bool savableAfterOpen() const { return savableAfterOpen_; }

    // The window's set-up, with the rows handed over by another tool.
    void setUp(const CrosswordRows& handed = {});
    // File > New (puzzleFont is kept).
    void newDocument();

    void recordSaved();
    const CrosswordSavedState& savedState() const { return saved_; }
    // Sets `modified` when anything stored differs from the saved state;
    // returns `modified`.
    bool compareWithSaved();

    // A word box changed. Unless the boxes are being filled by the program,
    // the crossword no longer belongs to the words.
    void setWord(int row, std::string text, bool programmaticFill = false);
    // A word the user typed: setWord, and Save follows the words again.
    void editWord(int row, std::string text);
    // A clue box changed: clueMode follows, and a laid crossword takes the
    // clue into the row's entry.
    void setClue(int row, std::string text);
    // A visible clue box got the focus.
    void clueBoxFocused() { updateClueMode(); }

    // Undo of the word list editor: one level of the rows and whether a
    // crossword existed.
    void recordUndo();
    bool undoAvailable() const { return edit_.has_value(); }
    void dropUndo() { edit_.reset(); }
    CrosswordUndoResult undo();

    // View > Words and the options dialog keep the font to go back to.
    void keepFontForUndo() { s_.puzzleFontUndo = s_.puzzleFont; }
    // OK in the options dialog: takes the font dialog's values that differ,
    // one by one, at their own size (no screen reduction here). The
    // crossword is drawn again when something changed while it is on show.
    struct OptionsResult {
        bool changed = false;
        bool redraw = false;
    };
    OptionsResult applyFontDialog(const FontDialogValues& chosen, bool puzzleOnShow);

    CrosswordSnapshot takeSnapshot();
    void restore(const CrosswordSnapshot& snapshot);

    // writeFile: the bytes of the .vnx file (a document without a crossword
    // is saved with placedCount 0).
    std::string fileBytes();
    // Save / Save As to a path that already carries the own extension. On
    // success the document takes the path's name and is unmodified; on
    // failure the message says why and nothing else changes.
    FileResult saveTo(const std::string& path);
    // Open: reads .vnx, .vnw or .vns (by the path's last three characters).
    // The crossword is shown afterwards when puzzleExists().
    FileResult open(const std::string& path);
    // The reading part of Open over bytes already in memory.
    FileResult openBytes(const std::string& path, std::string_view bytes);

    // The heading GetPrint and GetTitle suggest when none is set.
    std::string suggestedWorksheetHeading() const;
    std::string suggestedAnswerHeading() const;

private:
    void updateClueMode();

    AppSettings& s_;
    CrosswordRows rows_{};
    CrosswordPuzzle puzzle_;
    bool puzzleExists_ = false;
    CrosswordSavedState saved_;
    std::optional<EditSnapshot> edit_;
    bool savableAfterOpen_ = false;
};

}  // namespace vantrel
