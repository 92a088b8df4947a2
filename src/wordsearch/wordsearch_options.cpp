/*
 * Backs the word-search options dialog. optionsValues fills the dialog from the document, and
 * applyOptionsOk writes the chosen values back and records in WordsearchChangeFlags what kind of
 * change was made. applyOptionFlags later acts on those flags for an existing puzzle: it redraws
 * the fill, remakes the puzzle or drops it. beginOptions takes a snapshot when the dialog opens,
 * and setting skipSnapshot afterwards keeps that snapshot as the restore point for the run that
 * follows. A case change converts the grid in place, cell by cell and then word by word, rather
 * than remaking the puzzle.
 */
#include "wordsearch/wordsearch_options.h"

#include <algorithm>
#include <cmath>

#include "core/unicode_text.h"
#include "wordsearch/wordsearch_generator.h"

namespace vantrel {

namespace {

// Number of sizes in the dialog's list, one entry per size from kWordsearchMinSize up.
constexpr int kSizeEntries = kWordsearchMaxSize - kWordsearchMinSize + 1;

// Every place where `from` lies in the grid on hidden-word cells, along any
// of the eight directions, is written as `to` (of the same length).
void rewriteHiddenWord(WordsearchPuzzle& puzzle, int size, const std::vector<std::int32_t>& from,
                       const std::vector<std::int32_t>& to)
{
    // Index d steps the same way as generator direction d + 1: right, left, down, up, down-right,
    // down-left, up-right, up-left.
    static constexpr int kRowStep[8] = {0, 0, 1, -1, 1, 1, -1, -1};
    static constexpr int kColStep[8] = {1, -1, 0, 0, 1, -1, 1, -1};
    const int length = static_cast<int>(from.size());
    const auto at = [&](int r, int c) { return static_cast<std::size_t>(r * size + c); };
    for (int d = 0; d < 8; ++d) {
        for (int row = 0; row < size; ++row) {
            for (int col = 0; col < size; ++col) {
                // Starts whose last cell falls outside the grid are skipped, which keeps every
                // index below in range.
                const int lastRow = row + (length - 1) * kRowStep[d];
                const int lastCol = col + (length - 1) * kColStep[d];
                if (length == 0 || lastRow < 0 || lastRow >= size || lastCol < 0 || lastCol >= size)
                    continue;
                int p = 0;
                while (p < length) {
                    const std::size_t i = at(row + p * kRowStep[d], col + p * kColStep[d]);
                    // Only cells with a positive mark belong to hidden words, so fill letters and
                    // distracter fragments that spell the same codes are left alone.
                    if (puzzle.marks[i] <= 0 || puzzle.grid[i] != from[static_cast<std::size_t>(p)])
                        break;
                    ++p;
                }
                if (p < length)
                    continue;
                // Every matching run in every direction is rewritten, so a word found twice is
                // changed in both places.
                for (p = 0; p < length; ++p)
                    puzzle.grid[at(row + p * kRowStep[d], col + p * kColStep[d])] = to[static_cast<std::size_t>(p)];
            }
        }
    }
}

}  // namespace

std::string sizeEntryText(int entry)
{
    // Entry 0 shows kWordsearchMinSize; an entry out of range shows the nearest end of the list.
    const std::string n = std::to_string(std::clamp(entry, 0, kSizeEntries - 1) + kWordsearchMinSize);
    return " " + n + " X " + n;
}

void beginOptions(WordsearchDocument& document, WordsearchChangeFlags& flags)
{
    flags = {};
    // This snapshot stays the restore point while skipSnapshot keeps the next generator run from
    // taking its own.
    document.takeSnapshot();
}

WordsearchOptionsChoice optionsValues(const WordsearchDocument& document)
{
    WordsearchOptionsChoice c;
    const AppSettings& app = document.app();
    c.upperCase = !document.lowerCase();
    c.allLetters = document.allLetters;
    c.distracters = app.distracters;
    c.fontName = app.puzzleFont.name;
    c.fontSize = app.puzzleFont.size;
    c.fontBold = app.puzzleFont.bold;
    c.fontItalic = app.puzzleFont.italic;
    c.directionBoxes = decodeDirections(document.settings().directions);
    // The list index is the size minus the smallest size, clamped to the list.
    c.sizeEntry = std::clamp(document.settings().size - kWordsearchMinSize, 0, kSizeEntries - 1);
    return c;
}

namespace {

// The letters already in the grid in the other case, cell by cell; then each
// hidden word is written as a word made in the new case is, where a word's
// letters depend on each other (a Greek word's final sigma in small letters,
// the diaeresis its capitals keep), so that switching back and forth brings
// back the same grid.
void convertGridCase(WordsearchDocument& document, bool lowerCase)
{
    WordsearchPuzzle& puzzle = document.puzzle();
    const CaseLanguage language = wordsearchCaseLanguage(puzzle);
    const int size = std::clamp<int>(document.settings().size, 0, kWordsearchMaxSize);
    for (int cell = 0; cell < size * size; ++cell) {
        std::int32_t& g = puzzle.grid[static_cast<std::size_t>(cell)];
        // Cells for which cellFromCode gives 0 keep their code.
        if (const char32_t letter = cellFromCode(g); letter != 0)
            g = wordsearchCaseCode(letter, lowerCase, language);
    }
    const int count = std::clamp<int>(puzzle.wordCount, 0, kWordsearchSlots);
    for (int slot = 0; slot < count; ++slot) {
        if (!puzzle.fitted[static_cast<std::size_t>(slot)])
            continue;
        // The word as the grid held it, converted cell by cell, and as a
        // word made in the new case writes it.
        const std::string& word = puzzle.sortedWords[static_cast<std::size_t>(slot)];
        // !lowerCase is the case the grid had, so `converted` is what the first loop left in this
        // word's cells.
        std::vector<std::int32_t> converted = wordsearchGridCodes(word, !lowerCase, language);
        for (std::int32_t& code : converted)
            code = wordsearchCaseCode(cellFromCode(code), lowerCase, language);
        const std::vector<std::int32_t> made = wordsearchGridCodes(word, lowerCase, language);
        // Only words whose cell-by-cell result differs from a fresh casing are searched for, and
        // only when both have the same length, because rewriteHiddenWord replaces letter for
        // letter.
        if (converted != made && converted.size() == made.size())
            rewriteHiddenWord(puzzle, size, converted, made);
    }
}
}  // namespace

WordsearchOptionsOkResult applyOptionsOk(WordsearchDocument& document, const WordsearchOptionsChoice& choice,
                                         WordsearchChangeFlags& flags)
{
    WordsearchOptionsOkResult result;
    AppSettings& app = document.app();
    WordsearchSettings& settings = document.settings();

    // A distracter change sets both flags: applyOptionFlags redraws the fill, and the grid is
    // redrawn.
    if (choice.distracters != app.distracters) {
        app.distracters = choice.distracters;
        flags.distractersChanged = true;
        flags.appearanceChanged = true;
    }

    if (choice.allLetters != document.allLetters) {
        document.allLetters = choice.allLetters;
        flags.appearanceChanged = true;
    }

    // Example: an entry meaning 10 with a 12-letter word gives size 12, and shownSizeEntry gives
    // the dialog the entry that stands for 12.
    int size = std::clamp(choice.sizeEntry, 0, kSizeEntries - 1) + kWordsearchMinSize;
    size = std::max(size, static_cast<int>(document.longestWordLength()));
    result.shownSizeEntry = size - kWordsearchMinSize;
    if (size != settings.size) {
        settings.size = static_cast<std::int16_t>(size);
        flags.layoutChanged = true;
    }

    // Only a change from the stored caseMode converts the grid; choosing the case already in use
    // converts nothing.
    if (choice.upperCase && app.caseMode != kWordsearchUpperCase) {
        app.caseMode = kWordsearchUpperCase;
        convertGridCase(document, false);
        flags.appearanceChanged = true;
    } else if (!choice.upperCase && app.caseMode != kWordsearchLowerCase) {
        app.caseMode = kWordsearchLowerCase;
        convertGridCase(document, true);
        flags.appearanceChanged = true;
    }

    const std::int32_t directions = encodeDirections(choice.directionBoxes);
    // The distracter, letter, size and case changes above are already applied and flagged when the
    // dialog is kept open here.
    if (directions == 0) {
        result.closed = false;
        result.message = "No direction choices made!";
        return result;
    }
    if (directions != settings.directions) {
        settings.directions = directions;
        flags.layoutChanged = true;
    }

    FontSpec& font = app.puzzleFont;
    if (!choice.fontName.empty() && choice.fontName != font.name) {
        font.name = choice.fontName;
        flags.appearanceChanged = true;
    }
    // A non-finite size is ignored; otherwise it is rounded to the nearest whole number and held
    // between 1 and 1638, so 11.5 becomes 12.
    if (std::isfinite(choice.fontSize)) {
        const long rounded = std::clamp(std::lround(choice.fontSize), 1L, 1638L);
        if (rounded != font.size) {
            font.size = static_cast<std::int16_t>(rounded);
            flags.appearanceChanged = true;
        }
    }
    if (choice.fontBold != font.bold) {
        font.bold = choice.fontBold;
        flags.appearanceChanged = true;
    }
    if (choice.fontItalic != font.italic) {
        font.italic = choice.fontItalic;
        flags.appearanceChanged = true;
    }

    result.closed = true;
    return result;
}

void cancelOptions(WordsearchChangeFlags& flags)
{
    // Only the recorded flags are dropped; the snapshot taken by beginOptions is not restored
    // here.
    flags = {};
}

WordsearchAfterOptions applyOptionFlags(WordsearchDocument& document, const WordsearchChangeFlags& flags,
                                        bool puzzleShowing, Random& random)
{
    WordsearchPuzzle& puzzle = document.puzzle();
    // Without a puzzle there is nothing to redraw or remake.
    if (!puzzle.puzzleExists)
        return WordsearchAfterOptions::Nothing;

    // Cells with mark 0 hold fill letters or fragments. Clearing them and redrawing both keeps the
    // hidden words while giving new fragments and fill.
    if (flags.distractersChanged) {
        const int size = std::clamp<int>(document.settings().size, 0, kWordsearchMaxSize);
        for (int cell = 0; cell < size * size; ++cell) {
            if (puzzle.marks[static_cast<std::size_t>(cell)] == 0)
                puzzle.grid[static_cast<std::size_t>(cell)] = 0;
        }
        if (document.app().distracters)
            addDistracters(document, random);
        fillEmptyCells(document, random);
    }

    if (flags.layoutChanged) {
        // skipSnapshot keeps the beginOptions snapshot as the remake's restore point; when no
        // puzzle is showing, the grid is dropped instead of remade.
        document.skipSnapshot = true;
        if (!puzzleShowing) {
            puzzle.puzzleExists = false;
            return WordsearchAfterOptions::PuzzleDropped;
        }
        return WordsearchAfterOptions::MakeNewPuzzle;
    }
    if (flags.appearanceChanged) {
        // A change of look alone keeps the grid and needs only a redraw.
        document.skipSnapshot = true;
        return puzzleShowing ? WordsearchAfterOptions::Redraw : WordsearchAfterOptions::Nothing;
    }
    return WordsearchAfterOptions::Nothing;
}

}  // namespace vantrel
