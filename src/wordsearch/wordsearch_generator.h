#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/alphabet.h"
#include "core/fit_report.h"
#include "core/random.h"
#include "core/step_status.h"
#include "core/unicode_text.h"
#include "wordsearch/wordsearch_document.h"

namespace vantrel {

// Attempts and ticks of one word: 26 attempts in each of the first 25 ticks
// and one last attempt in a 26th tick, 651 in all.
inline constexpr int kAttemptsPerTick = 26;
inline constexpr int kTicksPerWord = 26;
inline constexpr int kDistracterAttempts = 100;
inline constexpr int kDistracterPasses = 5;

// The first cell of a word of `length` letters in `direction` (1 to 8) on a
// grid of `size`, drawn from `random` in the documented order, and the step
// added to the cell index for each next letter.
struct WordStart {
    int row = 0;
    int col = 0;
};
WordStart drawWordStart(int direction, int length, int size, Random& random);
int directionStep(int direction, int size);

// The case rules and the alphabet of the puzzle's word list (the rows'
// words), decided by its letters and then by the program's locale
// (core/unicode_text.h, core/alphabet.h): a Turkish list pairs i with İ and ı
// with I, a Greek one writes final sigma in lower case, and the fill comes
// from the list's alphabet.
CaseLanguage wordsearchCaseLanguage(const WordsearchPuzzle& puzzle);
const Alphabet& wordsearchAlphabet(const WordsearchPuzzle& puzzle);

// The code (cellCode) a word's letter `c` is written as in the grid's case,
// one letter in, one letter out, by the Unicode rules of `language`: ß in
// capitals is ẞ, and ÿ in capitals is Y, as the grid has always had it.
// Non-letters are written unchanged, so a digit never pairs with a letter and
// × never with ÷.
std::int32_t wordsearchCaseCode(char32_t c, bool lowerCase, CaseLanguage language = CaseLanguage::General);

// A whole word's codes in the grid's case, the word's letters mapped together
// (so a Greek word ends in final sigma in lower case) and otherwise as
// wordsearchCaseCode maps each one.
std::vector<std::int32_t> wordsearchGridCodes(std::string_view word, bool lowerCase,
                                              CaseLanguage language = CaseLanguage::General);

// True when a letter `c` of a word may lie on a cell holding `g`: the cell
// is empty, or already holds the code `c` is written as in this case
// (wordsearchCaseCode), so the cell shows the same character to both words.
// Only letters have a partner in the other case: a digit or a punctuation
// mark never lies on a letter (7 on W, ' on G), and y with diaeresis never on
// sharp s.
bool letterFits(std::int32_t g, char32_t c, bool lowerCase, CaseLanguage language = CaseLanguage::General);

// One placement attempt of a word (or fragment) whose letters are `codes`,
// already in the grid's case, in `slot` (1 to 25 a word, 26 to 50 a
// distracter fragment, which gets no marks): draws the first cell, tests all
// cells along the direction and writes the word only when none conflicts.
// Returns true when the word was written.
bool placeCodes(WordsearchPuzzle& puzzle, std::span<const std::int32_t> codes, int slot, int direction, int size,
                Random& random);
// The same for a word as typed (UTF-8), put in the grid's case first.
bool placeAttempt(WordsearchPuzzle& puzzle, std::string_view text, int slot, int direction, int size, bool lowerCase,
                  Random& random, CaseLanguage language = CaseLanguage::General);

// A direction drawn as Int(Rnd x 8) + 1, drawn again while it is not enabled
// (or, with `wholeLine`, while it is a diagonal). Returns 0 without drawing
// when no direction can be drawn, so the caller never loops for ever.
int drawDirection(const std::array<bool, 8>& enabled, bool wholeLine, Random& random);

// The finishing steps: distracter fragments (the beginnings of the words of 7
// or more letters: 5, 4 and 3 letters; of 6: 4 and 3; of 5: 3), each written
// as the word's first letters are, in five passes of up to 100 attempts each,
// without marks; then a random letter of the list's alphabet in the grid's
// case in every empty cell (A to Z, or a to z, for an English list, with the
// same draws as ever: one Int(Rnd x 26) per cell).
void addDistracters(WordsearchDocument& document, Random& random);
void fillEmptyCells(WordsearchDocument& document, Random& random);

// One run of Make Puzzle, cut into ticks. The window calls step() from a
// one-shot 1 ms timer; each step is one tick: the set-up of the run on the
// first step, then per tick up to 26 placement attempts of the current word
// (a new word starts a new tick). The step that ends the last word adds the
// distracters and the fill and finishes the run: `modified` and
// `puzzleExists` are set and finishMessage() says whether words were left
// out. requestCancel() makes the next step restore the snapshot taken when
// the run started (or by the options dialog) and return Cancelled.
//
// A word as long as the grid with only diagonal directions enabled has no
// direction it could take: it stays unfitted at once and the run goes on.
class WordsearchGenerator {
public:
    // Sorts the words and raises the size; use WordsearchDocument::startMaking.
    WordsearchGenerator(WordsearchDocument& document, Random& random);

    StepStatus step();
    void requestCancel() { cancelRequested_ = true; }
    // Runs steps until the run ends (CLI, tests, benchmarks).
    StepStatus runToEnd();

    StepStatus status() const { return status_; }
    bool making() const { return status_ == StepStatus::Running; }
    int fittedCount() const { return fittedCount_; }
    int currentSlot() const { return currentSlot_; }
    std::string progressText() const;  // "Words fitted: " and the count
    // "Sorry! I have only managed " ... when words were left out, else empty;
    // after the count, one line per word left out saying why.
    const std::string& finishMessage() const { return finishMessage_; }
    // The words left out, in row order: as long as the grid with only the
    // diagonals on, or no room left.
    const std::vector<MissingWord>& missingWords() const { return missing_; }
    // What the teacher can change for a word that found no room: a larger
    // size (below 20) and more directions (not all eight on); empty when
    // neither is left.
    static std::string roomAdvice(int size, std::int32_t directions);

private:
    void beginRun();
    void nextWord();
    void attemptsTick();
    void finish();
    void cancel();

    WordsearchDocument& doc_;
    Random& random_;
    StepStatus status_ = StepStatus::Running;
    bool started_ = false;
    bool cancelRequested_ = false;
    bool wordStarted_ = false;
    bool giveUp_ = false;
    int currentSlot_ = 0;
    int fittedCount_ = 0;
    int ticksThisWord_ = 0;
    std::array<bool, 8> enabled_{};
    // Per sorted slot, the word's codes in the grid's case, set when the run
    // begins.
    std::array<std::vector<std::int32_t>, kWordsearchSlots> codes_;
    std::string finishMessage_;
    std::vector<MissingWord> missing_;
};

}  // namespace vantrel
