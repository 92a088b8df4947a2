/*
 * Builds a word-search grid: the words are sorted longest first, then each word's grid codes are
 * placed at a random start and direction, tick by tick, before distracter fragments are added and
 * every empty cell gets a random letter of the list's alphabet. WordsearchGenerator keeps the
 * run's state between calls to step(). The first step clears the grid and casts each slot's word,
 * later steps call attemptsTick for the current slot, and the step that ends the last slot runs
 * addDistracters, fillEmptyCells and finish. placeCodes writes each word and fragment into
 * puzzle.grid and puzzle.marks, using drawStart for the first cell and directionStep for the index
 * stride.
 */
#include "wordsearch/wordsearch_generator.h"

#include <algorithm>

#include "core/input_rules.h"

namespace vantrel {

// Flat-index stride per direction on a row-major grid `size` cells wide: 1 and 2 run right and
// left, 3 and 4 down and up, 5 down-right, 6 down-left, 7 up-right, 8 up-left. On a 10-wide grid,
// direction 7 gives -9, one row up and one column right. Any other value gives 0.
int directionStep(int direction, int size)
{
    switch (direction) {
    case 1:
        return 1;
    case 2:
        return -1;
    case 3:
        return size;
    case 4:
        return -size;
    case 5:
        return size + 1;
    case 6:
        return size - 1;
    case 7:
        return -(size - 1);
    case 8:
        return -(size + 1);
    default:
        return 0;
    }
}

namespace {

// `room` is the number of start positions along the word's axis that leave space for the word.
// Each random.below call uses one draw in the order written, so the order of row and column draws
// decides the grid a given seed makes. Example: size 10, length 4, direction 1 gives room 6, a row
// from below(10) and a column from below(6).
[[gnu::always_inline]] inline WordStart drawStart(int direction, int length, int size, Random& random)
{
    const int n = size;
    const int room = n - length;
    WordStart s;
    if (room <= 0) {
        // A word as long as the grid: one draw for the row or column it runs
        // along, and it starts at the edge it leaves from.
        switch (direction) {
        case 1:
            s.row = random.below(n);
            s.col = 0;
            break;
        case 2:
            s.row = random.below(n);
            s.col = n - 1;
            break;
        case 3:
            s.col = random.below(n);
            s.row = 0;
            break;
        case 4:
            s.col = random.below(n);
            s.row = n - 1;
            break;
        // A diagonal with no room leaves the start at row 0, column 0; placeCodes turns such a
        // word away before it draws.
        default:
            break;
        }
        return s;
    }
    switch (direction) {
    case 1:
        s.row = random.below(n);
        s.col = random.below(room);
        break;
    case 2:
        s.row = random.below(n);
        s.col = n - 1 - random.below(room);
        break;
    case 3:
        s.col = random.below(n);
        s.row = random.below(room);
        break;
    case 4:
        s.col = random.below(n);
        s.row = n - 1 - random.below(room);
        break;
    case 5:
        s.col = random.below(room);
        s.row = random.below(room);
        break;
    case 6:
        s.col = n - 1 - random.below(room);
        s.row = random.below(room);
        break;
    case 7:
        s.row = n - 1 - (random.below(room) + 1);
        s.col = random.below(room) + 1;
        break;
    case 8:
        s.col = n - 1 - random.below(room);
        s.row = n - 1 - random.below(room);
        break;
    default:
        break;
    }
    return s;
}

}  // namespace

// Gives other code the same draws and starts that placeCodes uses.
WordStart drawWordStart(int direction, int length, int size, Random& random)
{
    return drawStart(direction, length, size, random);
}

namespace {

// The words of the list, one after the other, for deciding its language and
// alphabet; a space keeps two words from reading as one.
std::u32string listLetters(const WordsearchPuzzle& puzzle)
{
    std::u32string letters;
    for (const std::string& word : puzzle.words) {
        letters += decodeUtf8(word);
        letters += U' ';
    }
    return letters;
}

// A word's cells in the grid's case, ÿ becoming Y in capitals. A word of
// ASCII characters outside Turkish needs no case tables.
std::u32string gridCase(std::u32string_view cells, bool lowerCase, CaseLanguage language)
{
    // The fast path shifts ASCII letters by 32, the gap between 'A' and 'a', so 'Q' (81) becomes
    // 'q' (113) in lower case; other ASCII characters stay as they are.
    if (language == CaseLanguage::General &&
        std::all_of(cells.begin(), cells.end(), [](char32_t c) { return c < 128; })) {
        std::u32string ascii(cells);
        for (char32_t& c : ascii) {
            if (lowerCase && c >= U'A' && c <= U'Z')
                c += 32;
            else if (!lowerCase && c >= U'a' && c <= U'z')
                c -= 32;
        }
        return ascii;
    }
    // The whole word goes through the case tables at once, so letters that depend on their
    // neighbours come out as they would in the word. The loop below stops at the shorter of the
    // two strings.
    std::u32string cased = lowerCase ? lowerCells(cells, language) : upperCells(cells, language);
    for (std::size_t i = 0; i < cased.size() && i < cells.size(); ++i) {
        // A character that is no letter of the engine's alphabets keeps its
        // form (the micro sign is no Greek mu).
        if (!isTextLetter(cells[i]))
            cased[i] = cells[i];
        else if (!lowerCase && cells[i] == U'ÿ')
            cased[i] = U'Y';
    }
    return cased;
}

}  // namespace

CaseLanguage wordsearchCaseLanguage(const WordsearchPuzzle& puzzle)
{
    // Rebuilds the letter string from every word on each call and leaves the decision to
    // caseLanguageOf.
    return caseLanguageOf(listLetters(puzzle), programLocale());
}

const Alphabet& wordsearchAlphabet(const WordsearchPuzzle& puzzle)
{
    return chooseAlphabet(listLetters(puzzle), programLocale());
}

std::int32_t wordsearchCaseCode(char32_t c, bool lowerCase, CaseLanguage language)
{
    // A character whose cased form is not exactly one character keeps its own code.
    const std::u32string cased = gridCase(std::u32string_view(&c, 1), lowerCase, language);
    return cellCode(cased.size() == 1 ? cased[0] : c);
}

std::vector<std::int32_t> wordsearchGridCodes(std::string_view word, bool lowerCase, CaseLanguage language)
{
    // Casing the whole word before splitting it into codes is what lets a letter's code depend on
    // the letters around it.
    const std::u32string cased = gridCase(decodeUtf8(word), lowerCase, language);
    std::vector<std::int32_t> codes;
    codes.reserve(cased.size());
    for (const char32_t cell : cased)
        codes.push_back(cellCode(cell));
    return codes;
}

bool letterFits(std::int32_t g, char32_t c, bool lowerCase, CaseLanguage language)
{
    // A cell code of 0 or below counts as empty and fits any letter.
    return g <= 0 || g == wordsearchCaseCode(c, lowerCase, language);
}

bool placeCodes(WordsearchPuzzle& puzzle, std::span<const std::int32_t> codes, int slot, int direction, int size,
                Random& random)
{
    const int length = static_cast<int>(codes.size());
    // Bad arguments are rejected before anything is drawn, so a rejected call uses no random
    // numbers. A word as long as the grid may only run straight, since drawStart has no room for a
    // diagonal of that length.
    if (length < 1 || size < 1 || size > kWordsearchMaxSize || length > size || direction < 1 || direction > 8 ||
        (length == size && direction > 4))
        return false;
    const WordStart start = drawStart(direction, length, size, random);
    const int first = start.row * size + start.col;
    const int step = directionStep(direction, size);
    const int last = first + step * (length - 1);
    // A straight run lies inside the grid when both its ends do.
    if (first < 0 || first >= size * size || last < 0 || last >= size * size)
        return false;

    // The first pass only reads, so a conflict at any letter leaves the grid unchanged. A cell
    // already holding the same code is shared, which lets words cross.
    int cell = first;
    for (int p = 0; p < length; ++p, cell += step) {
        const std::int32_t g = puzzle.grid[static_cast<std::size_t>(cell)];
        if (g > 0 && g != codes[static_cast<std::size_t>(p)])
            return false;
    }
    // Slots above kWordsearchSlots are distracter fragments: their letters are written, but the
    // marks are left alone.
    const bool marked = slot >= 1 && slot <= kWordsearchSlots;
    cell = first;
    for (int p = 0; p < length; ++p, cell += step) {
        const auto i = static_cast<std::size_t>(cell);
        puzzle.grid[i] = codes[static_cast<std::size_t>(p)];
        // The first letter's mark is the slot plus 10. Example: slot 3 written at cells 12 to 15
        // with step 1 leaves marks 13, 3, 3, 3, which tells a word's start from its other cells.
        if (marked)
            puzzle.marks[i] = static_cast<std::int16_t>(slot + (p == 0 ? 10 : 0));
    }
    return true;
}

bool placeAttempt(WordsearchPuzzle& puzzle, std::string_view text, int slot, int direction, int size, bool lowerCase,
                  Random& random, CaseLanguage language)
{
    // Casts the text on every call; the generator casts each word once in beginRun and calls
    // placeCodes instead.
    return placeCodes(puzzle, wordsearchGridCodes(text, lowerCase, language), slot, direction, size, random);
}

namespace {

// The directions a draw may return, one bit per direction (bit k for
// direction k + 1); a word as long as the grid keeps only the straight ones.
unsigned admissibleDirections(const std::array<bool, 8>& enabled, bool wholeLine)
{
    unsigned mask = 0;
    for (unsigned k = 0; k < 8; ++k) {
        if (enabled[k])
            mask |= 1u << k;
    }
    // 0x0F keeps bits 0 to 3, the directions 1 to 4. With directions 1 and 5 on, the mask is 0x11;
    // for a word that fills a whole line it drops to 0x01.
    return wholeLine ? mask & 0x0Fu : mask;
}

// Rejection sampling: draws stay uniform over the enabled directions, and each rejected draw still
// uses a random number. An empty mask returns 0 without drawing.
int drawAdmissible(unsigned mask, Random& random)
{
    if (mask == 0)
        return 0;
    for (;;) {
        const int direction = random.below(8) + 1;
        if (direction >= 1 && direction <= 8 && (mask >> (direction - 1) & 1u) != 0)
            return direction;
    }
}

}  // namespace

int drawDirection(const std::array<bool, 8>& enabled, bool wholeLine, Random& random)
{
    return drawAdmissible(admissibleDirections(enabled, wholeLine), random);
}

void addDistracters(WordsearchDocument& document, Random& random)
{
    // Works on the first wordCount sorted slots, longest words first, and keeps each fragment's
    // text in the slot kWordsearchSlots further on.
    WordsearchPuzzle& p = document.puzzle();
    const std::array<bool, 8> enabled = decodeDirections(document.settings().directions);
    const int size = document.settings().size;
    const bool lower = document.lowerCase();
    const CaseLanguage language = wordsearchCaseLanguage(p);
    const int count = std::clamp<int>(p.wordCount, 0, kWordsearchSlots);

    // A fragment is the word's first letters as the word writes them, so a
    // Greek fragment keeps the word's inner sigma; its letters (and the
    // fragment text in its slot) shrink by one per pass.
    std::array<std::u32string, kWordsearchSlots> fragments;
    std::array<std::vector<std::int32_t>, kWordsearchSlots> codes;
    for (int i = 1; i <= count; ++i) {
        const auto slot = static_cast<std::size_t>(i - 1);
        const std::string& word = p.sortedWords[slot];
        std::u32string& fragment = fragments[slot];
        fragment = decodeUtf8(word);
        // Starting lengths: a 9-letter word gives 5 letters, a 6-letter word 4, and a 5-letter
        // word 3; a shorter word gives no fragment.
        if (fragment.size() >= 7)
            fragment.resize(5);
        else if (fragment.size() >= 5)
            fragment.resize(fragment.size() - 2);
        else
            fragment.clear();
        // The codes are those of the whole word, and only the first fragment.size() of them are
        // used.
        codes[slot] = wordsearchGridCodes(word, lower, language);
        p.sortedWords[kWordsearchSlots + slot] = encodeUtf8(fragment);
    }
    const unsigned mask = admissibleDirections(enabled, false);
    // Each pass tries every fragment once at its current length, then shortens it by one letter.
    // Below 3 letters a fragment is dropped, so a 5-letter start is tried at 5, 4 and 3 letters in
    // the first three passes and skipped in the last two.
    for (int pass = 0; pass < kDistracterPasses; ++pass) {
        for (int s = kWordsearchSlots + 1; s <= kWordsearchSlots + count; ++s) {
            const auto slot = static_cast<std::size_t>(s - 1 - kWordsearchSlots);
            std::u32string& fragment = fragments[slot];
            if (fragment.empty())
                continue;
            const auto letters =
                std::span<const std::int32_t>(codes[slot]).first(std::min(fragment.size(), codes[slot].size()));
            for (int attempt = 0; attempt < kDistracterAttempts; ++attempt) {
                // A fragment that finds no free run after kDistracterAttempts tries is left out
                // for this pass only; it is still shortened and tried again.
                const int direction = drawAdmissible(mask, random);
                if (direction == 0)
                    break;
                if (placeCodes(p, letters, s, direction, size, random))
                    break;
            }
            fragment.pop_back();
            if (fragment.size() < 3)
                fragment.clear();
            // The slot's text follows the fragment after every pass and ends empty once the
            // fragment is dropped.
            p.sortedWords[static_cast<std::size_t>(s - 1)] = encodeUtf8(fragment);
        }
    }
}

void fillEmptyCells(WordsearchDocument& document, Random& random)
{
    // Each cell holding 0 takes one random.below(count) draw, in cell order, so the fill depends
    // on how many cells were still empty. Cells holding words or fragments keep their codes.
    WordsearchPuzzle& p = document.puzzle();
    const int size = std::clamp<int>(document.settings().size, 0, kWordsearchMaxSize);
    const Alphabet& alphabet = wordsearchAlphabet(p);
    std::vector<std::int32_t> letters;
    // Capitals as the grid's words have them: ß stays ß (see upperCells).
    for (const char32_t letter : document.lowerCase() ? alphabet.lower : alphabet.upper)
        letters.push_back(cellCode(letter == U'\u1E9E' ? U'\u00DF' : letter));
    const int count = static_cast<int>(letters.size());
    for (int cell = 0; cell < size * size; ++cell) {
        auto& g = p.grid[static_cast<std::size_t>(cell)];
        if (g == 0)
            g = letters[static_cast<std::size_t>(std::clamp(random.below(count), 0, count - 1))];
    }
}

WordsearchGenerator::WordsearchGenerator(WordsearchDocument& document, Random& random) : doc_(document), random_(random)
{
    WordsearchPuzzle& p = doc_.puzzle();
    // applyOptionFlags sets skipSnapshot so that the run keeps the restore point taken when the
    // options dialog opened.
    if (!doc_.skipSnapshot)
        doc_.takeSnapshot();
    // Words longer than a row can never lie in the grid; the boxes take 20
    // letters.
    std::array<std::size_t, kWordsearchRows> lengths{};
    for (std::size_t row = 0; row < kWordsearchRows; ++row) {
        std::u32string cells = decodeUtf8(p.words[row]);
        // A longer word is cut to kWordsearchMaxWord characters in its row itself, so the list
        // shows what the grid can hold.
        if (cells.size() > kWordsearchMaxWord) {
            cells.resize(kWordsearchMaxWord);
            p.words[row] = encodeUtf8(cells);
        }
        lengths[row] = cells.size();
    }
    // Everything left from an earlier run is cleared before the slots are filled again.
    p.fitted.fill(false);
    p.wordCount = static_cast<std::int16_t>(
        std::count_if(p.words.begin(), p.words.end(), [](const auto& w) { return !w.empty(); }));
    for (auto& s : p.sortedWords)
        s.clear();
    for (auto& s : p.sortedClues)
        s.clear();
    p.sortPosition.fill(0);
    std::size_t slot = 0;
    // Walking down through the lengths keeps rows of equal length in row order; empty rows get no
    // slot and a sortPosition of 0. Example: rows CAT, HORSE, empty, DOG give slots HORSE 1, CAT
    // 2, DOG 3 and sortPosition 2, 1, 0, 3.
    for (std::size_t length = kWordsearchMaxWord; length >= 1; --length) {
        for (std::size_t row = 0; row < kWordsearchRows; ++row) {
            if (lengths[row] != length)
                continue;
            p.sortedWords[slot] = p.words[row];
            p.sortedClues[slot] = p.clues[row];
            p.sortPosition[row] = static_cast<std::int16_t>(slot + 1);
            ++slot;
        }
    }
    // With no words, slot 1 is empty and the longest length is 0.
    p.longestLength = static_cast<std::int16_t>(decodeUtf8(p.sortedWords[0]).size());
    // The size is raised to fit the longest word before the range clamp.
    if (doc_.settings().size < p.longestLength)
        doc_.settings().size = p.longestLength;
    // A size from outside the dialog's range is brought back into it.
    doc_.settings().size = std::clamp<std::int16_t>(doc_.settings().size, kWordsearchMinSize, kWordsearchMaxSize);
    // A half-made grid is never a puzzle.
    p.puzzleExists = false;
}

void WordsearchGenerator::beginRun()
{
    WordsearchPuzzle& p = doc_.puzzle();
    const int size = doc_.settings().size;
    // Only the size by size cells in use are cleared.
    for (int cell = 0; cell < size * size; ++cell) {
        p.grid[static_cast<std::size_t>(cell)] = 0;
        p.marks[static_cast<std::size_t>(cell)] = 0;
    }
    enabled_ = decodeDirections(doc_.settings().directions);
    const bool lower = doc_.lowerCase();
    const CaseLanguage language = wordsearchCaseLanguage(p);
    // Each slot's word is cast once here so that ticks do not cast it again; empty slots give
    // empty code lists.
    for (std::size_t slot = 0; slot < kWordsearchSlots; ++slot)
        codes_[slot] = wordsearchGridCodes(p.sortedWords[slot], lower, language);
    currentSlot_ = 0;
    cancelRequested_ = false;
    fittedCount_ = 0;
    started_ = true;
}

void WordsearchGenerator::nextWord()
{
    // Called from step only when no word is in progress; it moves to the next sorted slot and
    // resets the per-word tick count and the give-up flag.
    ++currentSlot_;
    giveUp_ = false;
    ticksThisWord_ = 0;
    wordStarted_ = true;
}

void WordsearchGenerator::attemptsTick()
{
    WordsearchPuzzle& p = doc_.puzzle();
    const int size = doc_.settings().size;
    // Called once per step. wordStarted_ stays true while the word is still being tried, which
    // makes the next step continue it rather than move on.
    const std::vector<std::int32_t>& word = codes_[static_cast<std::size_t>(currentSlot_ - 1)];
    const bool wholeLine = static_cast<int>(word.size()) == size;

    ++ticksThisWord_;
    // On the kTicksPerWord-th tick, giveUp_ stops the loop after one attempt, whether it is placed
    // or not.
    if (ticksThisWord_ >= kTicksPerWord)
        giveUp_ = true;

    const unsigned mask = admissibleDirections(enabled_, wholeLine);
    bool placed = false;
    int attempts = 0;
    for (;;) {
        ++attempts;
        const int direction = drawAdmissible(mask, random_);
        // With an empty list, slot 1 has no codes and the run finishes on its first tick.
        if (direction == 0 || word.empty())
            break;  // no direction can take this word: it stays unfitted
        placed = placeCodes(p, word, currentSlot_, direction, size, random_);
        if (placed || giveUp_)
            break;
        if (attempts >= kAttemptsPerTick)
            return;  // the next tick goes on with the same word
    }
    if (placed) {
        p.fitted[static_cast<std::size_t>(currentSlot_ - 1)] = true;
        ++fittedCount_;
    }
    // Placed or abandoned, the word is done; clearing wordStarted_ makes the next step start the
    // next slot.
    wordStarted_ = false;
    // Slots run from 1 to wordCount, and the tick that ends the last slot also ends the run.
    if (currentSlot_ < p.wordCount)
        return;
    if (doc_.app().distracters)
        addDistracters(doc_, random_);
    fillEmptyCells(doc_, random_);
    finish();
}

void WordsearchGenerator::finish()
{
    doc_.app().modified = true;
    doc_.skipSnapshot = false;
    doc_.puzzle().puzzleExists = true;
    finishMessage_.clear();
    missing_.clear();
    const WordsearchPuzzle& p = doc_.puzzle();
    const int size = doc_.settings().size;
    const std::array<bool, 8> enabled = decodeDirections(doc_.settings().directions);
    const bool straight = enabled[0] || enabled[1] || enabled[2] || enabled[3];
    // Unfitted words are listed in row order through sortPosition.
    for (std::size_t row = 0; row < kWordsearchRows; ++row) {
        const int slot = p.sortPosition[row];
        if (slot < 1 || slot > p.wordCount || p.fitted[static_cast<std::size_t>(slot - 1)])
            continue;
        const std::string& word = p.sortedWords[static_cast<std::size_t>(slot - 1)];
        const bool wholeLine = static_cast<int>(decodeUtf8(word).size()) >= size;
        // The diagonals are blamed only when the word fills a whole line and no straight direction
        // is on; any other unfitted word counts as having no room.
        missing_.push_back({word, wholeLine && !straight ? MissingReason::DiagonalsOnly : MissingReason::NoRoom});
    }
    if (fittedCount_ < p.wordCount) {
        finishMessage_ = "Sorry! I have only managed \n" + std::to_string(fittedCount_) + " words.";
        if (size < kWordsearchMaxSize)
            finishMessage_ += "\nTry a larger square!";
        finishMessage_ += missingWordLines(missing_, roomAdvice(size, doc_.settings().directions));
    }
    status_ = StepStatus::Finished;
}

void WordsearchGenerator::cancel()
{
    doc_.restoreSnapshot();
    // The restore point is used up: the next run takes its own.
    doc_.skipSnapshot = false;
    status_ = StepStatus::Cancelled;
}

StepStatus WordsearchGenerator::step()
{
    // Once the run has ended, the final status comes back unchanged, so extra timer calls do
    // nothing.
    if (status_ != StepStatus::Running)
        return status_;
    if (!started_) {
        // Cancel asked for before the first tick still counts.
        const bool cancelled = cancelRequested_;
        // beginRun resets cancelRequested_, which is why the value read before it is put back.
        beginRun();
        cancelRequested_ = cancelled;
    }
    if (cancelRequested_) {
        cancel();
        return status_;
    }
    if (!wordStarted_)
        nextWord();
    attemptsTick();
    return status_;
}

StepStatus WordsearchGenerator::runToEnd()
{
    while (step() == StepStatus::Running) {
    }
    return status_;
}

std::string WordsearchGenerator::roomAdvice(int size, std::int32_t directions)
{
    const std::array<bool, 8> enabled = decodeDirections(directions);
    const bool allDirections = std::all_of(enabled.begin(), enabled.end(), [](bool on) { return on; });
    // Example: at kWordsearchMaxSize with all eight directions on, there is nothing left to
    // suggest and the text is empty.
    if (size < kWordsearchMaxSize)
        return allDirections ? "try a larger size" : "try a larger size or more directions";
    return allDirections ? std::string() : "try more directions";
}

std::string WordsearchGenerator::progressText() const
{
    return "Words fitted: " + std::to_string(fittedCount_);
}

}  // namespace vantrel
