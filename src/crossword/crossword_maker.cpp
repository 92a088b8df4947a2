/*
 * Builds a crossword in steps. Each step makes one full random attempt into the document's puzzle,
 * and best_ keeps the attempt that has laid the most words so far. After 100 attempts that all
 * fall short, a CrosswordSearch continues from the best one, one slice per step, and its best
 * layout becomes the puzzle. finishMaking then records the words left out and whether a crossword
 * exists, while cancelling restores the snapshot taken when the maker was built. The static
 * helpers make up one attempt: orderWords and toGridCase prepare the entries, the longest word is
 * laid across the middle, and layEntry hangs the rest on occupied cells through tryCross,
 * tryAcross and tryDown.
 */
#include "crossword/crossword_maker.h"

#include <algorithm>

#include "core/input_rules.h"

namespace vantrel {

namespace {

// Each call consumes exactly one draw, so every coin shifts the rest of the random sequence.
bool coin(Random& random)
{
    return random.next() < 0.5;
}

// Scans the occupied cells forwards or backwards and lays the entry through
// the first one that takes it.
bool layEntry(CrosswordPuzzle& puzzle, int index, Random& random)
{
    // word is the entry's working copy in grid case; emptying it on success marks the entry as
    // laid for makeAttempt's retry loop.
    CrosswordEntry& entry = puzzle.entries[static_cast<std::size_t>(index)];
    const CrosswordCodes word = crosswordCodes(entry.word);
    const bool forward = coin(random);
    for (int n = 0; n < kCrosswordCells; ++n) {
        // c runs from 0 to 399 or from 399 to 0; the first occupied cell that takes the word wins.
        const int c = forward ? n : kCrosswordCells - 1 - n;
        if (!puzzle.occupied(c))
            continue;
        // tryCross writes the letters itself on success, so only the entry's fields are set here.
        const auto laid = CrosswordMaker::tryCross(puzzle.grid, word, c, random);
        if (laid) {
            entry.startCell = static_cast<std::int16_t>(laid->startCell);
            entry.direction = laid->direction;
            entry.placed = true;
            entry.word.clear();
            ++puzzle.placedCount;
            return true;
        }
    }
    return false;
}

}  // namespace

// The snapshot is taken here, before any step changes the document, so cancel can put everything
// back.
CrosswordMaker::CrosswordMaker(CrosswordDocument& document, Random& random, bool puzzleOnShow)
    : doc_(document), random_(random), snapshot_(document.takeSnapshot()), puzzleOnShow_(puzzleOnShow)
{
}

std::string CrosswordMaker::attemptsLabel() const
{
    if (search_)
        return "Words laid: " + std::to_string(search_->bestPlaced());
    return "Attempts: " + std::to_string(attemptCount_);
}

StepStatus CrosswordMaker::step()
{
    // Once the run is Finished or Cancelled, further steps change nothing and keep returning that
    // status.
    if (status_ != StepStatus::Running)
        return status_;
    // A cancel request is handled at the start of a step, so a request made during a step takes
    // effect on the next one.
    if (cancelRequested_) {
        cancel();
        return status_;
    }
    if (search_) {
        // A false return keeps the run going; true means the search has ended, and its best layout
        // replaces the puzzle.
        if (!search_->step(random_))
            return status_;
        doc_.puzzle() = search_->best();
        search_.reset();
        finishMaking();
        return status_;
    }
    ++attemptCount_;
    CrosswordPuzzle& puzzle = doc_.puzzle();
    makeAttempt(puzzle, doc_.rows(), random_);
    // Because the comparison is >=, a later attempt that lays as many words as the best replaces
    // it.
    if (!best_ || puzzle.placedCount >= best_->placedCount)
        best_ = puzzle;
    // Example: an attempt that lays 9 of 10 words on attempt 40 keeps the run going; the same
    // result on attempt 100 falls through.
    if (puzzle.placedCount < puzzle.wordCount && attemptCount_ < kMaxAttempts)
        return status_;
    // Every attempt fell short: the one that laid the most words stays, and
    // the search goes on from it in the next steps.
    if (puzzle.placedCount < puzzle.wordCount) {
        puzzle = *best_;
        best_.reset();
        // The best attempt is put back into the document before the search starts, so it stands
        // even if the search is over at once.
        search_ = std::make_unique<CrosswordSearch>(puzzle, doc_.rows());
        if (!search_->over())
            return status_;
        // Every word that shares a letter with another already lies.
        search_.reset();
    }
    best_.reset();
    finishMaking();
    return status_;
}

StepStatus CrosswordMaker::run()
{
    while (step() == StepStatus::Running) {
    }
    return status_;
}

void CrosswordMaker::finishMaking()
{
    status_ = StepStatus::Finished;
    const CrosswordPuzzle& puzzle = doc_.puzzle();
    if (puzzle.wordCount == 0) {
        // Only words too long to lay: there is no crossword to show.
        nothingToLay_ = true;
        doc_.puzzle().placedCount = 0;
        doc_.setPuzzleExists(false);
        return;
    }
    // The document is marked modified only when a crossword results.
    doc_.settings().modified = true;
    // A non-empty list also produces the apology message, with one line per word left out.
    missing_ = missingWordsOf(puzzle, doc_.rows());
    if (!missing_.empty())
        message_ = "Sorry! I have only managed \n" + std::to_string(puzzle.placedCount) + " words." +
                   missingWordLines(missing_);
    doc_.setPuzzleExists(true);
}

// A non-empty row word is skipped if it lies in the grid or has no valid entry. Otherwise it is
// listed as longer than the grid, as lacking room when it shares a letter with another takeable
// word, or else as sharing no letter.
std::vector<MissingWord> CrosswordMaker::missingWordsOf(const CrosswordPuzzle& puzzle, const CrosswordRows& rows)
{
    std::vector<MissingWord> missing;
    const CaseLanguage language = caseLanguageOf(rows);
    for (int row = 0; row < kCrosswordRows; ++row) {
        const std::string& word = rows[static_cast<std::size_t>(row)].word;
        if (word.empty())
            continue;
        if (!crosswordTakesWord(word)) {
            missing.push_back({word, MissingReason::LongerThanGrid});
            continue;
        }
        const int e = puzzle.entryOfRow[static_cast<std::size_t>(row)];
        if (e < 0 || e >= puzzle.wordCount || puzzle.entries[static_cast<std::size_t>(e)].placed)
            continue;
        // Both words are compared in grid case under the list's own case rules, the same form the
        // grid holds.
        const CrosswordCodes mine = crosswordCodes(toGridCase(word, language));
        bool shares = false;
        // Stops at the first other word that shares any letter.
        for (int other = 0; other < kCrosswordRows && !shares; ++other) {
            const std::string& theirs = rows[static_cast<std::size_t>(other)].word;
            if (other == row || !crosswordTakesWord(theirs))
                continue;
            const CrosswordCodes letters = crosswordCodes(toGridCase(theirs, language));
            shares = std::find_first_of(letters.begin(), letters.end(), mine.begin(), mine.end()) != letters.end();
        }
        missing.push_back({word, shares ? MissingReason::NoRoom : MissingReason::SharesNoLetter});
    }
    return missing;
}

void CrosswordMaker::cancel()
{
    status_ = StepStatus::Cancelled;
    doc_.restore(snapshot_);
    // The run returns to the puzzle only when a crossword existed before it and it began from the
    // puzzle view.
    returnToPuzzle_ = snapshot_.puzzleExists && puzzleOnShow_;
}

// Length runs from 20 down to 1, and rows are scanned top-down when heads is true, else bottom-up.
// Example: rows of lengths 3, 5 and 3 give entries from row 1, row 0 and row 2 with heads, and
// from row 1, row 2 and row 0 without. Empty rows and rows over 20 letters get no entry.
void CrosswordMaker::orderWords(CrosswordPuzzle& puzzle, const CrosswordRows& rows, bool heads)
{
    int count = 0;
    // Rows without an entry keep 0, so entryOfRow alone cannot tell them from entry 0; entryOf
    // checks the row's word first.
    puzzle.entryOfRow.fill(0);
    std::array<std::size_t, kCrosswordRows> lengths{};
    for (int row = 0; row < kCrosswordRows; ++row)
        lengths[static_cast<std::size_t>(row)] = crosswordLength(rows[static_cast<std::size_t>(row)].word);
    // length is unsigned, so the loop must stop at 1 rather than test for values below zero.
    for (std::size_t length = kCrosswordWordLimit; length >= 1; --length) {
        for (int n = 0; n < kCrosswordRows; ++n) {
            const int row = heads ? n : kCrosswordRows - 1 - n;
            if (lengths[static_cast<std::size_t>(row)] != length)
                continue;
            CrosswordEntry& entry = puzzle.entries[static_cast<std::size_t>(count)];
            entry.word = rows[row].word;
            entry.clue = rows[row].clue;
            puzzle.entryOfRow[row] = static_cast<std::int16_t>(count);
            ++count;
        }
    }
    puzzle.wordCount = count;
}

std::string CrosswordMaker::toGridCase(std::string_view word, CaseLanguage language)
{
    const std::u32string cells = decodeUtf8(word);
    std::u32string capitals = upperCells(cells, language);
    // A character that is no letter of the engine's alphabets keeps its form
    // (the micro sign is no Greek mu).
    for (std::size_t i = 0; i < capitals.size() && i < cells.size(); ++i) {
        if (!isTextLetter(cells[i]))
            capitals[i] = cells[i];
    }
    return encodeUtf8(capitals);
}

CaseLanguage CrosswordMaker::caseLanguageOf(const CrosswordRows& rows)
{
    std::u32string letters;
    for (const CrosswordRow& row : rows) {
        letters += decodeUtf8(row.word);
        letters += U' ';
    }
    return vantrel::caseLanguageOf(letters, programLocale());
}

void CrosswordMaker::makeAttempt(CrosswordPuzzle& puzzle, const CrosswordRows& rows, Random& random)
{
    // Each attempt starts from an empty grid and unplaced entries, so no letters from an earlier
    // attempt survive.
    puzzle.grid.fill(0);
    for (CrosswordEntry& entry : puzzle.entries) {
        entry.word.clear();
        entry.clue.clear();
        entry.startCell = 0;
        entry.placed = false;
    }
    puzzle.placedCount = 0;

    // One coin sets the tie order; the words are then put in grid case so that crosswordCodes
    // matches them against the grid's codes.
    orderWords(puzzle, rows, coin(random));
    const CaseLanguage language = caseLanguageOf(rows);
    for (int e = 0; e < puzzle.wordCount; ++e)
        puzzle.entries[e].word = toGridCase(puzzle.entries[e].word, language);
    if (puzzle.wordCount == 0)
        return;

    CrosswordEntry& first = puzzle.entries[0];
    const CrosswordCodes letters = crosswordCodes(first.word);
    const int length = static_cast<int>(letters.size());
    // Example: a 7-letter word on row 9 starts at column (20 - 7) / 2 = 6, cell 186, and fills
    // cells 186 to 192.
    const int row = 8 + random.below(4);
    const int start = row * kCrosswordSide + (kCrosswordSide - length) / 2;
    for (int k = 0; k < length; ++k)
        puzzle.grid[static_cast<std::size_t>(start + k)] = letters[static_cast<std::size_t>(k)];
    first.startCell = static_cast<std::int16_t>(start);
    first.direction = kCrosswordAcross;
    first.placed = true;
    // An emptied word has no letters, so tryCross finds none in any cell and layEntry can never
    // lay entry 0 again.
    first.word.clear();
    puzzle.placedCount = 1;

    // After each success, the earlier entries that still hold a word are retried, because the new
    // word may give them a letter to cross.
    for (int i = 0; i < puzzle.wordCount; ++i) {
        if (!layEntry(puzzle, i, random))
            continue;
        for (int j = 0; j < i; ++j) {
            if (!puzzle.entries[j].word.empty())
                layEntry(puzzle, j, random);
        }
    }
}

// p must already hold one of the word's letters. Each position q where that letter occurs is
// tried, in an order set by a coin, and the first position that lays the word wins.
std::optional<CrosswordMaker::Laid> CrosswordMaker::tryCross(CrosswordGrid& grid, const CrosswordCodes& word, int p,
                                                             Random& random)
{
    const int length = static_cast<int>(word.size());
    const bool forwards = coin(random);
    const int col = p % kCrosswordSide;
    const auto empty = [&](int cell) { return grid[static_cast<std::size_t>(cell)] == 0; };
    const std::int32_t value = grid[static_cast<std::size_t>(p)];
    if (value < 1 || std::find(word.begin(), word.end(), value) == word.end())
        return std::nullopt;  // the common case: no letter of the word is in this cell
    for (int n = 0; n < length; ++n) {
        // q is 1-based: it runs from 1 to L forwards and from L to 1 backwards.
        const int q = forwards ? n + 1 : length - n;
        if (word[static_cast<std::size_t>(q - 1)] != value)
            continue;
        // Empty horizontal neighbours send the new word across, otherwise down. At column 0 only
        // the right neighbour is looked at, and when trying backwards only the left one.
        bool across;
        if (col == 0)
            across = empty(p + 1);
        else if (forwards && col == kCrosswordSide - 1)
            across = empty(p - 1);
        else if (forwards)
            across = empty(p - 1) && empty(p + 1);
        else
            across = empty(p - 1);
        const auto laid = across ? tryAcross(grid, word, p, q) : tryDown(grid, word, p, q);
        if (laid)
            return laid;
    }
    return std::nullopt;
}

// Lays the word so that its letter q sits on p, starting at s = p - q + 1. Example: p = 186 (row
// 9, column 6) and q = 3 give s = 184, so a 5-letter word covers columns 4 to 8.
std::optional<CrosswordMaker::Laid> CrosswordMaker::tryAcross(CrosswordGrid& grid, const CrosswordCodes& word, int p,
                                                              int q)
{
    const int length = static_cast<int>(word.size());
    const int r = p / kCrosswordSide;
    const int col = p % kCrosswordSide;
    const int first = col - (q - 1);
    if (length == 0 || first < 0 || first + length - 1 > kCrosswordSide - 1)
        return std::nullopt;
    const int s = p - q + 1;
    const auto at = [&](int cell) { return grid[static_cast<std::size_t>(cell)]; };
    // The cells just before and just after the word must be empty, or it would join another word
    // end to end.
    if (first > 0 && at(s - 1) != 0)
        return std::nullopt;
    if (first + length - 1 < kCrosswordSide - 1 && at(s + length) != 0)
        return std::nullopt;
    for (int k = 0; k < length; ++k) {
        const int t = s + k;
        const std::int32_t ch = word[static_cast<std::size_t>(k)];
        // A cell that already holds the same letter is a crossing and needs no side check.
        if (at(t) == ch)
            continue;
        if (at(t) != 0)
            return std::nullopt;
        // A new letter may not touch a letter above or below it, which would put the word side by
        // side with another.
        if (r > 0 && at(t - kCrosswordSide) != 0)
            return std::nullopt;
        if (r < kCrosswordSide - 1 && at(t + kCrosswordSide) != 0)
            return std::nullopt;
    }
    // Writing only after every check has passed leaves the grid unchanged on failure.
    for (int k = 0; k < length; ++k)
        grid[static_cast<std::size_t>(s + k)] = word[static_cast<std::size_t>(k)];
    return Laid{s, kCrosswordAcross};
}

// Mirrors tryAcross along a column, starting at s = p - (q - 1) * 20; p = 186 and q = 2 give s =
// 166, from row 8 downward. The side checks look left and right instead.
std::optional<CrosswordMaker::Laid> CrosswordMaker::tryDown(CrosswordGrid& grid, const CrosswordCodes& word, int p,
                                                            int q)
{
    const int length = static_cast<int>(word.size());
    const int r = p / kCrosswordSide;
    const int col = p % kCrosswordSide;
    const int first = r - (q - 1);
    if (length == 0 || first < 0 || first + length - 1 > kCrosswordSide - 1)
        return std::nullopt;
    const int s = p - (q - 1) * kCrosswordSide;
    const auto at = [&](int cell) { return grid[static_cast<std::size_t>(cell)]; };
    if (first > 0 && at(s - kCrosswordSide) != 0)
        return std::nullopt;
    if (first + length - 1 < kCrosswordSide - 1 && at(s + length * kCrosswordSide) != 0)
        return std::nullopt;
    for (int k = 0; k < length; ++k) {
        const int t = s + k * kCrosswordSide;
        const std::int32_t ch = word[static_cast<std::size_t>(k)];
        if (at(t) == ch)
            continue;
        if (at(t) != 0)
            return std::nullopt;
        if (col > 0 && at(t - 1) != 0)
            return std::nullopt;
        if (col < kCrosswordSide - 1 && at(t + 1) != 0)
            return std::nullopt;
    }
    for (int k = 0; k < length; ++k)
        grid[static_cast<std::size_t>(s + k * kCrosswordSide)] = word[static_cast<std::size_t>(k)];
    return Laid{s, kCrosswordDown};
}

}  // namespace vantrel
