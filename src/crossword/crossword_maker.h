#pragma once

#include <optional>
#include <string>

#include <memory>
#include <vector>

#include "core/fit_report.h"
#include "core/random.h"
#include "core/step_status.h"
#include "core/unicode_text.h"
#include "crossword/crossword_document.h"
#include "crossword/crossword_search.h"

namespace vantrel {

// Make Puzzle as a stepper: each step() is one tick of the window's timer and
// makes one whole attempt, each from an empty grid with fresh random draws,
// until an attempt lays every word or 100 attempts have been made. When no
// attempt lays every word, the attempt that laid the most is kept (the latest
// of those that laid equally many), so a run never ends on a worse crossword
// than one it already made.
//
// An attempt: the words are ordered longest first (a coin decides whether
// words of equal length keep or reverse their row order) and put in grid case;
// the longest is laid across in column (20 - L) div 2 of a row drawn from 8 to
// 11; then each further entry, and after every success each earlier entry
// still waiting, is hung across or down through an occupied cell that holds
// one of its letters. The cells are scanned forwards or backwards by a coin,
// and a coin decides whether the word's letters are tried forwards or
// backwards; the horizontal neighbours of the crossing cell choose between
// across and down. A position is refused when the word would run into another
// word end to end or touch one side by side.
//
// When all 100 attempts end short, the run goes on from the best of them with
// a further search (CrosswordSearch), one slice of it per step, that lays
// words only where an attempt could lay them; it ends when every word that
// shares a letter with another lies, or when its budget is spent, and keeps
// the best layout it saw. A run in which an attempt lays every word never
// reaches it, so its crossword is the attempt's, draw for draw.
//
// Every coin is one draw of the Random: below 0.5 is heads.
class CrosswordMaker {
public:
    static constexpr int kMaxAttempts = 100;

    // startMaking: takes the snapshot (and keeps the font for Undo).
    // `puzzleOnShow` says whether the run starts from the puzzle view, which
    // decides where a cancelled run returns to.
    CrosswordMaker(CrosswordDocument& document, Random& random, bool puzzleOnShow);

    // makeAttempt: one tick.
    StepStatus step();
    // Runs the steps to the end (the CLI, the tests).
    StepStatus run();

    // Cancel: the next step restores the snapshot instead of making.
    void requestCancel() { cancelRequested_ = true; }

    int attemptCount() const { return attemptCount_; }
    // "Attempts: N" while attempting, "Words laid: N" (the best so far)
    // while searching further.
    std::string attemptsLabel() const;
    bool searching() const { return search_ != nullptr; }
    StepStatus status() const { return status_; }

    // After Finished: "Sorry! ..." with the count of the kept crossword when
    // not every word was laid, then one line per word left out, with why.
    const std::optional<std::string>& message() const { return message_; }
    // After Finished: the words left out (row order), with the likeliest
    // reason each: no letter shared with another word, longer than the grid,
    // or no room left.
    const std::vector<MissingWord>& missingWords() const { return missing_; }
    static std::vector<MissingWord> missingWordsOf(const CrosswordPuzzle& puzzle, const CrosswordRows& rows);
    // After Finished: no row had a word of 1 to 20 characters, so nothing was
    // laid and no crossword exists.
    bool nothingToLay() const { return nothingToLay_; }
    // After Cancelled: show the restored crossword again (else the words).
    bool returnToPuzzle() const { return returnToPuzzle_; }

    // The steps of one attempt, public for the tests.
    static void orderWords(CrosswordPuzzle& puzzle, const CrosswordRows& rows, bool heads);
    // The grid holds capitals: each letter's capital by the Unicode rules of
    // `language`, one letter in, one letter out (ß becomes ẞ, a Greek accent
    // is dropped, i becomes İ in Turkish); other characters stay.
    static std::string toGridCase(std::string_view word, CaseLanguage language = CaseLanguage::General);
    // The case rules of the word list: its letters decide (a list holding ı,
    // İ or ğ is Turkish), else the program's locale.
    static CaseLanguage caseLanguageOf(const CrosswordRows& rows);
    static void makeAttempt(CrosswordPuzzle& puzzle, const CrosswordRows& rows, Random& random);

    struct Laid {
        int startCell;
        std::int16_t direction;
    };
    // Lays `word` (its codes in grid case) through occupied cell p; nothing is
    // written on failure.
    static std::optional<Laid> tryCross(CrosswordGrid& grid, const CrosswordCodes& word, int p, Random& random);
    // Lay `word` across (down) so that its letter q (1-based) falls on cell p.
    static std::optional<Laid> tryAcross(CrosswordGrid& grid, const CrosswordCodes& word, int p, int q);
    static std::optional<Laid> tryDown(CrosswordGrid& grid, const CrosswordCodes& word, int p, int q);

private:
    void finishMaking();
    void cancel();

    CrosswordDocument& doc_;
    Random& random_;
    CrosswordSnapshot snapshot_;
    bool puzzleOnShow_;
    bool cancelRequested_ = false;
    int attemptCount_ = 0;
    // The attempt that laid the most words so far in this run.
    std::optional<CrosswordPuzzle> best_;
    // The search after the attempts, while it runs.
    std::unique_ptr<CrosswordSearch> search_;
    std::vector<MissingWord> missing_;
    StepStatus status_ = StepStatus::Running;
    std::optional<std::string> message_;
    bool nothingToLay_ = false;
    bool returnToPuzzle_ = false;
};

}  // namespace vantrel
