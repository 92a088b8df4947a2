#pragma once

// An independent check of a crossword layout against the placement rules,
// written from the rules rather than from the maker's code, for the tests and
// the benchmarks:
//   - every row whose word has 1 to 20 characters has its own entry;
//   - every laid entry lies wholly inside the 20 x 20 grid and its cells hold
//     its word in capitals (by the Unicode rules of the list's language, one
//     letter per cell, each as its cellCode), so crossing words agree on
//     their shared letters;
//   - every letter in the grid belongs to a laid entry;
//   - every run of two or more letters along a row (a column) is exactly the
//     extent of a laid across (down) entry: two words never touch side by
//     side or end to end (a word may lie inside a longer word of its own
//     direction, as the maker allows);
//   - the laid entries hang together through shared cells.
// crosswordLayoutFault returns an empty string for a sound layout, else the
// first fault found.
#include <algorithm>
#include <string>
#include <vector>

#include "core/unicode_text.h"
#include "crossword/crossword_puzzle.h"

namespace vantrel::testing_support {

// The case rules of the whole list: its letters decide, then the locale.
inline CaseLanguage listCaseLanguage(const CrosswordRows& rows)
{
    std::u32string letters;
    for (const CrosswordRow& row : rows)
        letters += decodeUtf8(row.word) + U" ";
    return caseLanguageOf(letters, programLocale());
}

// A word's letters in capitals, one code point per cell.
inline std::u32string capitals(const std::string& word, CaseLanguage language)
{
    return upperCells(decodeUtf8(word), language);
}

inline std::string crosswordLayoutFault(const CrosswordPuzzle& puzzle, const CrosswordRows& rows)
{
    constexpr int side = 20;
    const CaseLanguage language = listCaseLanguage(rows);
    std::vector<int> entryRow(static_cast<std::size_t>(puzzle.wordCount), -1);
    int words = 0;
    for (int row = 0; row < 25; ++row) {
        const std::string& word = rows[static_cast<std::size_t>(row)].word;
        if (word.empty() || decodeUtf8(word).size() > 20)
            continue;
        ++words;
        const int e = puzzle.entryOfRow[static_cast<std::size_t>(row)];
        if (e < 0 || e >= puzzle.wordCount || entryRow[static_cast<std::size_t>(e)] != -1)
            return "row " + std::to_string(row) + " has no entry of its own";
        entryRow[static_cast<std::size_t>(e)] = row;
    }
    if (words != puzzle.wordCount)
        return "wordCount " + std::to_string(puzzle.wordCount) + " for " + std::to_string(words) + " words";

    // Per cell: which directions cover it, and which entry (for the joins).
    std::vector<int> coverAcross(side * side, 0);
    std::vector<int> coverDown(side * side, 0);
    std::vector<std::vector<int>> through(side * side);
    int placed = 0;
    for (int e = 0; e < puzzle.wordCount; ++e) {
        const CrosswordEntry& entry = puzzle.entries[static_cast<std::size_t>(e)];
        if (!entry.placed)
            continue;
        ++placed;
        const std::string& typed = rows[static_cast<std::size_t>(entryRow[static_cast<std::size_t>(e)])].word;
        const std::u32string letters = capitals(typed, language);
        const std::string word = encodeUtf8(letters);
        const int length = static_cast<int>(letters.size());
        const int r0 = entry.startCell / side;
        const int c0 = entry.startCell % side;
        const bool across = entry.direction == 0;
        if (entry.startCell < 0 || entry.startCell >= side * side || (entry.direction != 0 && entry.direction != 1))
            return "entry " + std::to_string(e) + " starts outside the grid";
        if ((across ? c0 : r0) + length > side)
            return "\"" + word + "\" runs off the grid";
        for (int k = 0; k < length; ++k) {
            const int r = across ? r0 : r0 + k;
            const int c = across ? c0 + k : c0;
            const int cell = r * side + c;
            const std::int32_t letter = cellCode(letters[static_cast<std::size_t>(k)]);
            if (puzzle.grid[static_cast<std::size_t>(cell)] != letter)
                return "\"" + word + "\" disagrees with the grid at row " + std::to_string(r) + " column " +
                       std::to_string(c);
            (across ? coverAcross : coverDown)[static_cast<std::size_t>(cell)] += 1;
            through[static_cast<std::size_t>(cell)].push_back(e);
        }
    }
    if (placed != puzzle.placedCount)
        return "placedCount " + std::to_string(puzzle.placedCount) + " for " + std::to_string(placed) + " laid";
    for (int cell = 0; cell < side * side; ++cell) {
        if (puzzle.grid[static_cast<std::size_t>(cell)] != 0 && through[static_cast<std::size_t>(cell)].empty())
            return "a letter at row " + std::to_string(cell / side) + " column " + std::to_string(cell % side) +
                   " belongs to no word";
    }

    // Runs of letters against the laid words.
    for (int line = 0; line < side; ++line) {
        for (const bool across : {true, false}) {
            const auto cellAt = [&](int i) { return across ? line * side + i : i * side + line; };
            int i = 0;
            while (i < side) {
                if (puzzle.grid[static_cast<std::size_t>(cellAt(i))] == 0) {
                    ++i;
                    continue;
                }
                int end = i;
                while (end < side && puzzle.grid[static_cast<std::size_t>(cellAt(end))] != 0)
                    ++end;
                if (end - i >= 2) {
                    bool matched = false;
                    for (int e = 0; e < puzzle.wordCount && !matched; ++e) {
                        const CrosswordEntry& entry = puzzle.entries[static_cast<std::size_t>(e)];
                        const int row = entryRow[static_cast<std::size_t>(e)];
                        const int length =
                            static_cast<int>(decodeUtf8(rows[static_cast<std::size_t>(row)].word).size());
                        matched = entry.placed && (entry.direction == 0) == across && entry.startCell == cellAt(i) &&
                                  length == end - i;
                    }
                    if (!matched)
                        return std::string(across ? "row " : "column ") + std::to_string(line) + ": letters " +
                               std::to_string(i) + " to " + std::to_string(end - 1) + " touch without a word";
                }
                i = end;
            }
        }
    }

    // The laid words hang together.
    if (placed > 1) {
        std::vector<bool> reached(static_cast<std::size_t>(puzzle.wordCount), false);
        std::vector<int> queue;
        for (int e = 0; e < puzzle.wordCount && queue.empty(); ++e) {
            if (puzzle.entries[static_cast<std::size_t>(e)].placed) {
                reached[static_cast<std::size_t>(e)] = true;
                queue.push_back(e);
            }
        }
        for (std::size_t n = 0; n < queue.size(); ++n) {
            for (const auto& cellWords : through) {
                bool has = false;
                for (const int w : cellWords)
                    has = has || w == queue[n];
                if (!has)
                    continue;
                for (const int w : cellWords) {
                    if (!reached[static_cast<std::size_t>(w)]) {
                        reached[static_cast<std::size_t>(w)] = true;
                        queue.push_back(w);
                    }
                }
            }
        }
        if (static_cast<int>(queue.size()) != placed)
            return "the laid words fall apart into separate groups";
    }
    return {};
}

// Cells where an across word and a down word meet.
inline int crosswordCrossings(const CrosswordPuzzle& puzzle, const CrosswordRows& rows)
{
    std::vector<int> by(400, 0);
    for (int row = 0; row < 25; ++row) {
        const std::u32string word = decodeUtf8(rows[static_cast<std::size_t>(row)].word);
        if (word.empty() || word.size() > 20)
            continue;
        const int e = puzzle.entryOfRow[static_cast<std::size_t>(row)];
        const CrosswordEntry& entry = puzzle.entries[static_cast<std::size_t>(e)];
        if (!entry.placed)
            continue;
        for (std::size_t k = 0; k < word.size(); ++k)
            by[static_cast<std::size_t>(entry.startCell + static_cast<int>(k) * (entry.direction == 0 ? 1 : 20))] |=
                entry.direction == 0 ? 1 : 2;
    }
    int crossings = 0;
    for (int v : by)
        crossings += v == 3 ? 1 : 0;
    return crossings;
}

// Filled cells per cell of the bounding box of the letters.
inline double crosswordDensity(const CrosswordPuzzle& puzzle)
{
    int top = 20, left = 20, bottom = -1, right = -1, filled = 0;
    for (int cell = 0; cell < 400; ++cell) {
        if (puzzle.grid[static_cast<std::size_t>(cell)] == 0)
            continue;
        ++filled;
        top = std::min(top, cell / 20);
        bottom = std::max(bottom, cell / 20);
        left = std::min(left, cell % 20);
        right = std::max(right, cell % 20);
    }
    return filled == 0 ? 0.0 : static_cast<double>(filled) / ((bottom - top + 1) * (right - left + 1));
}

}  // namespace vantrel::testing_support
