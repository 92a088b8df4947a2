#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/app_settings.h"
#include "core/edit_snapshot.h"
#include "core/file_result.h"
#include "core/font_spec.h"
#include "core/random.h"

// The Wordsearch Maker's document model. The window is a thin view over a
// WordsearchDocument; it owns one for its whole life and calls, in order:
//
//   set-up       setUp() each time the window is brought up (after any words
//                handed over were put in with setWord / setClue).
//   editing      setWord(row, text) / setClue(row, text) for every change in a
//                word or clue box (setWord drops a made puzzle).
//   Make Puzzle  auto run = startMaking(random); then call run->step() from a
//                1 ms one-shot timer until it returns Finished or Cancelled
//                (progressText() for the "Words fitted: " label). Cancel (or
//                opening a menu) calls run->requestCancel(); the next step()
//                restores the previous puzzle and returns Cancelled. After
//                Finished: show finishMessage() when it is not empty, then
//                drawPuzzle (wordsearch_output.h).
//   Options      (wordsearch_options.h) beginOptions(doc) when the dialog
//                opens, optionsValues(doc) to fill it, applyOptionsOk(doc,
//                choice, flags) on OK (the dialog stays open when it returns a
//                message), and applyOptionFlags(doc, flags, puzzleShowing,
//                random) once it has closed; its answer tells the window to
//                redraw, to make a new puzzle (startMaking) or that the puzzle
//                no longer fits (show the word list, disable printing).
//   New          newDocument() after the save prompt.
//   Open         open(path); show its message on failure, then the puzzle
//                when puzzleExists(), else the word list.
//   Save         saveTo(path) with the path the frame worked out.
//   Save prompt  compareWithSaved() before New, Open, Main Menu, Exit, ...
//   Output       drawPuzzle, printWorksheet, printAnswers, copyPuzzleText,
//                copyListText (wordsearch_output.h).
//
// The model never shows anything: it returns results and messages.
namespace vantrel {

inline constexpr int kWordsearchRows = 25;    // rows of the word list
inline constexpr int kWordsearchSlots = 25;   // sorted word slots
inline constexpr int kWordsearchCells = 400;  // 20 x 20, the largest grid
inline constexpr int kWordsearchMinSize = 8;
inline constexpr int kWordsearchMaxSize = 20;
inline constexpr int kWordsearchMaxWord = 20;  // letters (code points) in a word
inline constexpr std::int32_t kDefaultDirections = 1111;

// The letter case as the Wordsearch reads AppSettings::caseMode: 1 is lower
// case, anything else upper case (set-up stores 2).
inline constexpr std::int16_t kWordsearchLowerCase = 1;
inline constexpr std::int16_t kWordsearchUpperCase = 2;

// `word` cut to the 20 letters a word holds (letters are code points).
std::string wordsearchCut(std::string_view word);

// The tool's own settings. `directions` is an eight-digit decimal number of 0s
// and 1s: the digit worth 10^(k-1) enables direction k (1 left to right, 2
// right to left, 3 downwards, 4 upwards, 5 down-right, 6 down-left, 7 up-right,
// 8 up-left). The letter case is AppSettings::caseMode; `distracters` lives in
// AppSettings too.
struct WordsearchSettings {
    std::int16_t size = 20;
    std::int32_t directions = kDefaultDirections;

    bool operator==(const WordsearchSettings&) const = default;
};

// The eight direction flags of a `directions` value, decoded from the top
// digit down (flag k - 1 enables direction k). Any value decodes; digits other
// than 0 and 1 are not expected.
std::array<bool, 8> decodeDirections(std::int32_t directions);
std::int32_t encodeDirections(const std::array<bool, 8>& enabled);

// The puzzle and its input. Rows and slots are stored 0-based: row i of the
// word list (1 to 25) is index i - 1, sorted slot s is index s - 1.
//   sortedWords   slots 1 to `wordCount` hold the words, longest first and in
//                 row order within one length; slots 26 to 50 (indexes 25 to
//                 49) hold distracter fragments while they are placed.
//   sortPosition  per row, the sorted slot (1 to 25) of its word; 0 for an
//                 empty row.
//   grid          one letter per cell as its cellCode() (core/unicode_text.h):
//                 the Windows-1252 code for a letter Windows-1252 holds, else
//                 the Unicode code point; cell (row, col) is row x size + col;
//                 0 is an empty cell and occurs only while making.
//   marks         0 for a cell outside every hidden word, otherwise the slot
//                 of the last word written through it, plus 10 on the first
//                 letter of that word. Only "greater than 0" counts for output.
struct WordsearchPuzzle {
    std::array<std::string, kWordsearchRows> words;
    std::array<std::string, kWordsearchRows> clues;
    std::int16_t wordCount = 0;
    std::int16_t longestLength = 0;
    std::array<std::string, 2 * kWordsearchSlots> sortedWords;
    std::array<std::string, kWordsearchSlots> sortedClues;
    std::array<std::int16_t, kWordsearchRows> sortPosition{};
    std::array<bool, kWordsearchSlots> fitted{};
    std::array<std::int32_t, kWordsearchCells> grid{};
    std::array<std::int16_t, kWordsearchCells> marks{};
    bool puzzleExists = false;

    void clearCells();
};

// The values a .vnw file stores, as they were when the document was last set
// up, opened or saved.
struct WordsearchSavedState {
    std::string worksheetHeading;
    std::string answerHeading;
    FontSpec puzzleFont;
    FontSpec headingFont;
    std::int32_t directions = 0;
    std::int16_t letterCase = 0;
    std::int16_t size = 0;
    std::int16_t wordCount = 0;
    std::int16_t clueMode = 0;
    std::array<std::string, kWordsearchRows> words;
    std::array<std::string, kWordsearchRows> clues;

    bool operator==(const WordsearchSavedState&) const = default;
};

// The restore point of a cancelled run (and of the options dialog). The grid
// and marks are kept only when a puzzle existed. The sorted words and the
// longest length are kept too, so that a restore brings back exactly the
// puzzle that was there.
struct WordsearchSnapshot {
    bool puzzleExists = false;
    std::int32_t directions = kDefaultDirections;
    std::int16_t letterCase = kWordsearchUpperCase;
    std::int16_t size = 20;
    std::int16_t wordCount = 0;
    std::int16_t longestLength = 0;
    FontSpec puzzleFontUndo;
    std::array<std::int16_t, kWordsearchRows> sortPosition{};
    std::array<bool, kWordsearchSlots> fitted{};
    std::array<std::string, kWordsearchSlots> sortedClues;
    std::array<std::string, 2 * kWordsearchSlots> sortedWords;
    std::array<std::int32_t, kWordsearchCells> grid{};
    std::array<std::int16_t, kWordsearchCells> marks{};
};

class WordsearchGenerator;

// The document of the Wordsearch window: word list, settings, puzzle, saved
// state and restore point, over the program's AppSettings (fonts, headings,
// clueMode, caseMode, distracters and the document state).
class WordsearchDocument {
public:
    explicit WordsearchDocument(AppSettings& app);
    // A copy shares the AppSettings; restore() puts a copy's own data (word
    // list, settings, puzzle, saved state, restore point, undo record, Save
    // after Open and display mode) back, as a failed Open does.
    WordsearchDocument(const WordsearchDocument&) = default;
    void restore(const WordsearchDocument& copy);

    AppSettings& app() { return app_; }
    const AppSettings& app() const { return app_; }

    WordsearchSettings& settings() { return settings_; }
    const WordsearchSettings& settings() const { return settings_; }
    WordsearchPuzzle& puzzle() { return puzzle_; }
    const WordsearchPuzzle& puzzle() const { return puzzle_; }
    bool puzzleExists() const { return puzzle_.puzzleExists; }
    void setPuzzleExists(bool exists) { puzzle_.puzzleExists = exists; }

    // caseMode read the Wordsearch way: 1 lower case, anything else upper.
    std::int16_t letterCase() const { return app_.caseMode; }
    bool lowerCase() const { return app_.caseMode == kWordsearchLowerCase; }

    // Display mode: false "Words Only", true "All Letters". Not saved; starts
    // false and survives set-ups.
    bool allLetters = false;

    // Set by the options dialog when its snapshot is the restore point of the
    // next run; cleared when a run finishes.
    bool skipSnapshot = false;

    // Word list (rows 0 to 24 as on screen). setWord drops a made puzzle; a
    // clue change also replaces the clue of the word's sorted slot.
    void setWord(int row, std::string_view text);
    // A word the user typed: setWord, and Save follows the words again.
    void editWord(int row, std::string_view text);
    void setClue(int row, std::string_view text);
    const std::string& word(int row) const;
    const std::string& clue(int row) const;
    bool hasWords() const;  // Make Puzzle, Save and Copy List enabled
    bool hasClues() const;  // "Print own clues" enabled
    std::size_t longestWordLength() const;
    // Save after Open: an opened file may be saved again even without
    // words, until a word is typed (editWord); set-up and New end it.
    bool savableAfterOpen() const { return savableAfterOpen_; }

    // Window set-up: settings back to their defaults (directions 1111, upper
    // case, size 20), no puzzle, both headings empty, untitled and unmodified,
    // clueMode 2 when the first clue holds text else 1. The words stay.
    void setUp();

    // File > New after the save prompt: empty word list, no puzzle, untitled,
    // unmodified; settings, fonts and distracters are kept.
    void newDocument();

    // Undo of the word list editor: one level. recordUndo records the
    // list and whether a puzzle exists and makes Undo available; undo
    // puts them back (with puzzleFont from puzzleFontUndo), keeps the puzzle
    // only when the restored list equals the saved one, makes Undo
    // unavailable and returns the box to give the focus to.
    void recordUndo(int undoBox);
    void setUndoBox(int undoBox) { editSnapshot_.undoBox = undoBox; }
    bool undoAvailable() const { return undoAvailable_; }
    void dropUndo() { undoAvailable_ = false; }
    int undo();

    // Saved state.
    WordsearchSavedState currentState() const;
    void recordSaved();
    // Sets `modified` when the document differs from the saved state; returns
    // the resulting `modified`.
    bool compareWithSaved();
    const WordsearchSavedState& savedState() const { return saved_; }

    // Restore point of a run.
    void takeSnapshot();
    void restoreSnapshot();
    const WordsearchSnapshot& snapshot() const { return snapshot_; }

    // Make Puzzle. Null when no word box holds text (the command is disabled
    // then). The run works on this document, which must outlive it.
    std::unique_ptr<WordsearchGenerator> startMaking(Random& random);

    // Files (wordsearch_file.h has the layouts).
    // The bytes of the .vnw file as the document stands. Without a made
    // puzzle the word count is set to 0 first, so the puzzle part is left out.
    std::string fileBytes();
    // File > Open once the path is chosen: clears the document data, reads
    // the file (its path's last three characters choose the layout), sets the
    // puzzle as existing when one was read, then the document name (own type
    // only), `currentFolder`, `documentPath`, clears `modified` and records
    // the saved state. On failure what was read stays, but no puzzle.
    FileResult open(const std::string& path);
    // The same over bytes already in memory.
    FileResult openBytes(const std::string& path, std::string_view bytes);
    // Save to `path` (already folder + name + ".vnw"): writes safely; on
    // success sets `documentPath`, `documentName`, clears `modified` and
    // records the saved state; on failure sets `saveCancelled` and leaves the
    // rest as it was.
    FileResult saveTo(const std::string& path);

private:
    AppSettings& app_;
    WordsearchSettings settings_;
    WordsearchPuzzle puzzle_;
    WordsearchSavedState saved_;
    WordsearchSnapshot snapshot_;
    EditSnapshot editSnapshot_;
    bool undoAvailable_ = false;
    bool savableAfterOpen_ = false;
};

}  // namespace vantrel
