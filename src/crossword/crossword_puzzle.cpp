/*
 * Converts grid-case words into the per-cell codes the grid stores and counts a word's letters by
 * its UTF-8 code points. It also derives clue numbers and a word-list row's entry from a
 * CrosswordPuzzle.
 */
#include "crossword/crossword_puzzle.h"

#include "core/unicode_text.h"

namespace vantrel {

CrosswordCodes crosswordCodes(std::string_view gridCaseWord)
{
    CrosswordCodes codes;
    for (const char32_t letter : decodeUtf8(gridCaseWord))
        codes.push_back(cellCode(letter));
    return codes;
}

std::size_t crosswordLength(std::string_view word)
{
    // Every byte but a UTF-8 continuation byte starts a code point.
    std::size_t length = 0;
    // Example: "né" is three bytes, and the second byte of é is a continuation byte, so the length
    // is 2.
    for (const char c : word)
        length += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return length;
}

CrosswordNumbers CrosswordPuzzle::numberEntries() const
{
    CrosswordNumbers numbers{};
    int counter = 0;
    for (int cell = 0; cell < kCrosswordCells; ++cell) {
        if (!occupied(cell))
            continue;
        bool starts = false;
        // counter rises once per start cell, so across and down words starting in one cell share a
        // number; placed starts at cells 3, 3 and 50 get 1, 1 and 2.
        for (int e = 0; e < kCrosswordRows; ++e) {
            if (entries[e].placed && entries[e].startCell == cell) {
                if (!starts)
                    ++counter;
                starts = true;
                numbers[e] = counter;
            }
        }
    }
    return numbers;
}

std::array<int, kCrosswordCells> CrosswordPuzzle::cellNumbers() const
{
    std::array<int, kCrosswordCells> cells{};
    const CrosswordNumbers numbers = numberEntries();
    for (int e = 0; e < kCrosswordRows; ++e) {
        const int start = entries[e].startCell;
        // The start is range-checked before it indexes cells.
        if (numbers[e] != 0 && start >= 0 && start < kCrosswordCells)
            cells[static_cast<std::size_t>(start)] = numbers[e];
    }
    return cells;
}

int CrosswordPuzzle::entryOf(const CrosswordRows& rows, int row) const
{
    if (row < 0 || row >= kCrosswordRows || !crosswordTakesWord(rows[row].word))
        return -1;
    // An entry index outside 0 to wordCount - 1 also gives -1.
    const int e = entryOfRow[row];
    return e >= 0 && e < wordCount ? e : -1;
}

}  // namespace vantrel
