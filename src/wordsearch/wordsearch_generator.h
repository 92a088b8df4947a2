#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <vector>

#include "core/fit_report.h"
#include "core/random.h"
#include "core/step_status.h"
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

// The code written for letter `c`: lower case moves 65..90 and 192..222 up by
// 32; upper case moves 97..122 and 224..253 down by 32 and writes 255 as 89
// (Y); every other code is written unchanged.
int wordsearchCaseCode(unsigned char c, bool lowerCase);

// True when a character `c` of a word may lie on a cell holding `g`: the cell
// is empty, or already holds the code `c` is written as in this case
// (wordsearchCaseCode), so the cell shows the same character to both words.
// Only letters have a partner in the other case: a digit or a punctuation
// mark never lies on the letter 32 codes away (7 on W, ' on G), and y with
// diaeresis never on sharp s.
bool letterFits(int g, int c, bool lowerCase);

// One placement attempt of `text` in `slot` (1 to 25 a word, 26 to 50 a
// distracter fragment, which gets no marks): draws the first cell, tests all
// cells along the direction and writes the word only when none conflicts.
// Returns true when the word was written.
bool placeAttempt(WordsearchPuzzle& puzzle, std::string_view text, int slot, int direction, int size, bool lowerCase,
                  Random& random);

// A direction drawn as Int(Rnd x 8) + 1, drawn again while it is not enabled
// (or, with `wholeLine`, while it is a diagonal). Returns 0 without drawing
// when no direction can be drawn, so the caller never loops for ever.
int drawDirection(const std::array<bool, 8>& enabled, bool wholeLine, Random& random);

// The finishing steps: distracter fragments (the beginnings of the words of 7
// or more letters: 5, 4 and 3 letters; of 6: 4 and 3; of 5: 3) in five passes
// of up to 100 attempts each, without marks; then a random letter (A to Z, or
// a to z in lower case) in every empty cell.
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
    std::string finishMessage_;
    std::vector<MissingWord> missing_;
};

}  // namespace vantrel
