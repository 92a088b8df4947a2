/*
 * Holds the 25 word and clue rows, the made puzzle and the tool settings, and reads and writes
 * shared values such as fonts, headings, case mode and the modified flag in the application
 * settings. It keeps three copies of state: saved_ is the baseline for change detection, snapshot_
 * holds the puzzle and settings, and editSnapshot_ holds a one-step undo of the rows. Word edits
 * are cut to the maximum length, and any real change to a word drops the puzzle. Directions are
 * stored as a number whose decimal digits are the eight on or off choices.
 */
#include "wordsearch/wordsearch_document.h"

#include <algorithm>

#include "core/unicode_text.h"
#include "wordsearch/wordsearch_generator.h"

namespace vantrel {

// Reads the eight directions from the highest place, 10^7, down to 10^0. For 10100: 10000 is
// taken, so enabled[4] is set and 100 remains; then 100 is taken, so enabled[2] is set.
std::array<bool, 8> decodeDirections(std::int32_t directions)
{
    std::array<bool, 8> enabled{};
    std::int64_t rest = directions;
    std::int64_t power = 10000000;
    for (int k = 7; k >= 0; --k) {
        if (rest >= power) {
            enabled[static_cast<std::size_t>(k)] = true;
            rest -= power;
        }
        power /= 10;
    }
    return enabled;
}

// enabled[k] adds 10^k. For example, only k = 0 and k = 2 on gives 101. All eight on gives
// 11111111, which fits in int32.
std::int32_t encodeDirections(const std::array<bool, 8>& enabled)
{
    std::int32_t value = 0;
    std::int32_t power = 1;
    for (bool on : enabled) {
        if (on)
            value += power;
        power *= 10;
    }
    return value;
}

// Length is counted in code points, not bytes. Input that is short enough comes back unchanged;
// longer input keeps its first kWordsearchMaxWord code points.
std::string wordsearchCut(std::string_view word)
{
    std::u32string cells = decodeUtf8(word);
    if (cells.size() <= kWordsearchMaxWord)
        return std::string(word);
    cells.resize(kWordsearchMaxWord);
    return encodeUtf8(cells);
}

void WordsearchPuzzle::clearCells()
{
    grid.fill(0);
    marks.fill(0);
}

WordsearchDocument::WordsearchDocument(AppSettings& app) : app_(app)
{
    // The baseline is taken at construction, so a fresh document compares as unchanged.
    saved_ = currentState();
}

namespace {

// A row outside the range gets a reference to a static empty string, so the returned reference is
// valid in every case.
const std::string& rowOrEmpty(const std::array<std::string, kWordsearchRows>& rows, int row)
{
    static const std::string empty;
    if (row < 0 || row >= kWordsearchRows)
        return empty;
    return rows[static_cast<std::size_t>(row)];
}

}  // namespace

// This is the editing path. It also clears savableAfterOpen_, which setWord on its own, as used by
// undo, does not.
void WordsearchDocument::editWord(int row, std::string_view text)
{
    setWord(row, text);
    savableAfterOpen_ = false;
}

void WordsearchDocument::setWord(int row, std::string_view text)
{
    if (row < 0 || row >= kWordsearchRows)
        return;
    std::string& word = puzzle_.words[static_cast<std::size_t>(row)];
    const std::string cut = wordsearchCut(text);
    // The comparison is made after cutting, so text that cuts to the stored word changes nothing
    // and keeps the puzzle.
    if (word == cut)
        return;
    word = cut;
    // Any changed word drops the puzzle.
    puzzle_.puzzleExists = false;
    // A restore point taken before the edit would bring back a puzzle of the
    // old words.
    skipSnapshot = false;
}

// There is only one level of undo; each call replaces the previous snapshot.
void WordsearchDocument::recordUndo(int undoBox)
{
    editSnapshot_.words = puzzle_.words;
    editSnapshot_.clues = puzzle_.clues;
    editSnapshot_.puzzleExists = puzzle_.puzzleExists;
    editSnapshot_.undoBox = undoBox;
    undoAvailable_ = true;
}

int WordsearchDocument::undo()
{
    undoAvailable_ = false;
    app_.puzzleFont = app_.puzzleFontUndo;
    for (int row = 0; row < kWordsearchRows; ++row) {
        // setWord drops puzzleExists for any row that changes. The next line then restores it only
        // if the snapshot had a puzzle and the rows match the saved baseline again.
        setWord(row, editSnapshot_.words[static_cast<std::size_t>(row)]);
        setClue(row, editSnapshot_.clues[static_cast<std::size_t>(row)]);
    }
    puzzle_.puzzleExists = editSnapshot_.puzzleExists && puzzle_.words == saved_.words && puzzle_.clues == saved_.clues;
    return editSnapshot_.undoBox;
}

void WordsearchDocument::setClue(int row, std::string_view text)
{
    if (row < 0 || row >= kWordsearchRows)
        return;
    std::string& clue = puzzle_.clues[static_cast<std::size_t>(row)];
    if (clue == text)
        return;
    clue.assign(text);
    // sortPosition is a 1-based slot, and 0 means the row has none. The sorted clue is updated in
    // step, and the puzzle is kept.
    const int slot = puzzle_.sortPosition[static_cast<std::size_t>(row)];
    if (slot >= 1 && slot <= kWordsearchSlots)
        puzzle_.sortedClues[static_cast<std::size_t>(slot - 1)] = clue;
    skipSnapshot = false;
}

const std::string& WordsearchDocument::word(int row) const
{
    return rowOrEmpty(puzzle_.words, row);
}

const std::string& WordsearchDocument::clue(int row) const
{
    return rowOrEmpty(puzzle_.clues, row);
}

bool WordsearchDocument::hasWords() const
{
    return std::any_of(puzzle_.words.begin(), puzzle_.words.end(), [](const auto& w) { return !w.empty(); });
}

bool WordsearchDocument::hasClues() const
{
    return std::any_of(puzzle_.clues.begin(), puzzle_.clues.end(), [](const auto& c) { return !c.empty(); });
}

std::size_t WordsearchDocument::longestWordLength() const
{
    std::size_t longest = 0;
    // Each word counts in code points, capped at kWordsearchMaxWord.
    for (const auto& w : puzzle_.words)
        longest = std::max(longest, std::min<std::size_t>(decodeUtf8(w).size(), kWordsearchMaxWord));
    return longest;
}

namespace {

// Empties the made puzzle but leaves the word and clue rows alone.
void clearPuzzleData(WordsearchPuzzle& p)
{
    p.wordCount = 0;
    p.longestLength = 0;
    for (auto& s : p.sortedWords)
        s.clear();
    for (auto& s : p.sortedClues)
        s.clear();
    p.sortPosition.fill(0);
    p.fitted.fill(false);
    p.clearCells();
    p.puzzleExists = false;
}

}  // namespace

void WordsearchDocument::restore(const WordsearchDocument& copy)
{
    // Copies every member except app_, a reference that cannot be rebound, so the shared
    // application settings are not brought back.
    settings_ = copy.settings_;
    puzzle_ = copy.puzzle_;
    saved_ = copy.saved_;
    snapshot_ = copy.snapshot_;
    editSnapshot_ = copy.editSnapshot_;
    undoAvailable_ = copy.undoAvailable_;
    savableAfterOpen_ = copy.savableAfterOpen_;
    allLetters = copy.allLetters;
    skipSnapshot = copy.skipSnapshot;
}

void WordsearchDocument::setUp()
{
    // The clue mode is decided from the first clue, before the puzzle data is cleared: 1 when that
    // clue is empty, 2 otherwise.
    app_.clueMode = puzzle_.clues[0].empty() ? 1 : 2;
    settings_ = WordsearchSettings{};
    app_.caseMode = kWordsearchUpperCase;
    clearPuzzleData(puzzle_);
    app_.worksheetHeading.clear();
    app_.answerHeading.clear();
    app_.documentPath.clear();
    app_.documentName.clear();
    // The font undo starts equal to the current font, so an undo at this point changes nothing.
    app_.puzzleFontUndo = app_.puzzleFont;
    skipSnapshot = false;
    savableAfterOpen_ = false;
    app_.modified = false;
    // Runs last, so the state after set-up is the baseline.
    recordSaved();
}

// Unlike setUp, this leaves settings_, the case mode and the document path as they were.
void WordsearchDocument::newDocument()
{
    app_.documentName.clear();
    clearPuzzleData(puzzle_);
    app_.clueMode = 1;
    for (auto& w : puzzle_.words)
        w.clear();
    for (auto& c : puzzle_.clues)
        c.clear();
    app_.worksheetHeading.clear();
    app_.answerHeading.clear();
    skipSnapshot = false;
    savableAfterOpen_ = false;
    recordSaved();
    app_.modified = false;
}

// The compared state mixes shared application values with the document's own fields.
WordsearchSavedState WordsearchDocument::currentState() const
{
    WordsearchSavedState s;
    s.worksheetHeading = app_.worksheetHeading;
    s.answerHeading = app_.answerHeading;
    s.puzzleFont = app_.puzzleFont;
    s.headingFont = app_.headingFont;
    s.directions = settings_.directions;
    s.letterCase = app_.caseMode;
    s.size = settings_.size;
    s.wordCount = puzzle_.wordCount;
    s.clueMode = app_.clueMode;
    s.words = puzzle_.words;
    s.clues = puzzle_.clues;
    return s;
}

void WordsearchDocument::recordSaved()
{
    saved_ = currentState();
}

bool WordsearchDocument::compareWithSaved()
{
    // This only ever sets modified and never clears it; recordSaved does not reset it either.
    if (!(currentState() == saved_))
        app_.modified = true;
    return app_.modified;
}

void WordsearchDocument::takeSnapshot()
{
    WordsearchSnapshot& s = snapshot_;
    s.puzzleExists = puzzle_.puzzleExists;
    s.directions = settings_.directions;
    s.letterCase = app_.caseMode;
    s.size = settings_.size;
    s.wordCount = puzzle_.wordCount;
    s.longestLength = puzzle_.longestLength;
    app_.puzzleFontUndo = app_.puzzleFont;
    s.puzzleFontUndo = app_.puzzleFont;
    s.sortPosition = puzzle_.sortPosition;
    s.fitted = puzzle_.fitted;
    s.sortedClues = puzzle_.sortedClues;
    s.sortedWords = puzzle_.sortedWords;
    // grid and marks are copied only when a puzzle exists. Otherwise the snapshot keeps whatever
    // grid it held before.
    if (s.puzzleExists) {
        s.grid = puzzle_.grid;
        s.marks = puzzle_.marks;
    }
}

void WordsearchDocument::restoreSnapshot()
{
    const WordsearchSnapshot& s = snapshot_;
    puzzle_.puzzleExists = s.puzzleExists;
    settings_.directions = s.directions;
    app_.caseMode = s.letterCase;
    settings_.size = s.size;
    puzzle_.wordCount = s.wordCount;
    puzzle_.longestLength = s.longestLength;
    app_.puzzleFont = s.puzzleFontUndo;
    app_.puzzleFontUndo = s.puzzleFontUndo;
    puzzle_.sortPosition = s.sortPosition;
    puzzle_.fitted = s.fitted;
    puzzle_.sortedClues = s.sortedClues;
    puzzle_.sortedWords = s.sortedWords;
    // As in takeSnapshot, the grid and marks come back only when the snapshot had a puzzle.
    if (s.puzzleExists) {
        puzzle_.grid = s.grid;
        puzzle_.marks = s.marks;
    }
}

std::unique_ptr<WordsearchGenerator> WordsearchDocument::startMaking(Random& random)
{
    // Without words, no generator is made and the caller gets null.
    if (!hasWords())
        return nullptr;
    return std::make_unique<WordsearchGenerator>(*this, random);
}

}  // namespace vantrel
