#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

inline constexpr int kCrosswordSide = 20;
inline constexpr int kCrosswordCells = kCrosswordSide * kCrosswordSide;
inline constexpr int kCrosswordRows = 25;               // rows of the word list
inline constexpr std::size_t kCrosswordWordLimit = 20;  // letters of the longest word that makes an entry
inline constexpr std::size_t kCrosswordClueLimit = 80;  // typing limit of a clue box

// 400 cells in reading order, index = row * 20 + column. 0 is an empty cell;
// any other value is the cellCode() of the letter in the cell, in grid case
// (see CrosswordMaker::toGridCase): its Windows-1252 code when Windows-1252
// holds it, else its Unicode code point (core/unicode_text.h).
using CrosswordGrid = std::array<std::int32_t, kCrosswordCells>;

// A word as the grid holds it: one cellCode() per letter.
using CrosswordCodes = std::vector<std::int32_t>;

// The codes of a word (UTF-8) already in grid case.
CrosswordCodes crosswordCodes(std::string_view gridCaseWord);

// The number of letters of a word: its code points, one per cell.
std::size_t crosswordLength(std::string_view word);

enum CrosswordDirection : std::int16_t { kCrosswordAcross = 0, kCrosswordDown = 1 };

// One word to lay. `word` is a working copy in grid case that is emptied as
// soon as the entry is laid, so an empty word means nothing (more) to lay.
struct CrosswordEntry {
    std::string word;
    std::string clue;
    std::int16_t startCell = 0;
    std::int16_t direction = kCrosswordAcross;
    bool placed = false;

    bool operator==(const CrosswordEntry&) const = default;
};

// A row of the word list as typed.
struct CrosswordRow {
    std::string word;
    std::string clue;

    bool operator==(const CrosswordRow&) const = default;
};
using CrosswordRows = std::array<CrosswordRow, kCrosswordRows>;

// Clue numbers by entry index; 0 for an entry that has none.
using CrosswordNumbers = std::array<int, kCrosswordRows>;

// The crossword as the generator leaves it: the grid, the entries in laying
// order (longest word first), and for every row whose word has 1 to 20
// characters the index of its entry. Entries from `wordCount` on are unused.
struct CrosswordPuzzle {
    CrosswordGrid grid{};
    std::array<CrosswordEntry, kCrosswordRows> entries{};
    std::array<std::int16_t, kCrosswordRows> entryOfRow{};
    int wordCount = 0;
    int placedCount = 0;

    void clear() { *this = CrosswordPuzzle{}; }
    bool occupied(int cell) const { return grid[static_cast<std::size_t>(cell)] != 0; }

    // Numbers go to start cells, not to words: the occupied cells are walked
    // in reading order, and each one where a placed entry starts takes the
    // next number, shared by every placed entry starting there (an across and
    // a down word may). Unplaced entries get 0.
    CrosswordNumbers numberEntries() const;

    // The number printed in a cell (0 for none), from numberEntries().
    std::array<int, kCrosswordCells> cellNumbers() const;

    // The entry of a row when the row's word makes one, else -1.
    int entryOf(const CrosswordRows& rows, int row) const;

    bool operator==(const CrosswordPuzzle&) const = default;
};

// True when a word has the 1 to 20 letters that make it an entry.
inline bool crosswordTakesWord(const std::string& word)
{
    return !word.empty() && crosswordLength(word) <= kCrosswordWordLimit;
}

}  // namespace vantrel
