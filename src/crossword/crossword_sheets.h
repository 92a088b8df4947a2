#pragma once

#include <string>

#include "core/app_settings.h"
#include "core/draw_list.h"
#include "core/print_surface.h"
#include "crossword/crossword_puzzle.h"

namespace vantrel {

// Outcome of a print job: whether it was sent, and the message to show when
// it went wrong (empty when nothing is to be said).
struct CrosswordPrintResult {
    bool done = true;
    std::string message;
};

// What the crossword looks like: the solved grid on screen, the worksheet
// (empty numbered grid with the words or the clues), the answer sheet and the
// Copy Puzzle text. All positions are twips. The cells are read in reading
// order; a cell value of 0 is an empty cell, which gets no box.
class CrosswordSheets {
public:
    CrosswordSheets(const CrosswordRows& rows, const CrosswordPuzzle& puzzle, const AppSettings& settings)
        : rows_(rows), puzzle_(puzzle), s_(settings)
    {
    }

    // The window font the letters are centred by.
    static FontSpec windowFont() { return FontSpec{kWindowFontFace, 10, false, false}; }

    // drawCrossword: each cell's letter (a space for an empty cell) in
    // puzzleFont (smaller where its letters would run into each other, see
    // gridFont), centred in its 350-twip column by its width in the window
    // font, and a box around each occupied cell. No numbers.
    DrawList drawCrossword(const TextMeasure& measure) const;

    // The worksheet body after the heading block, by clueMode: the empty grid
    // alone (0), with the laid words listed below (1), or numbered with the
    // Across and Down clue lists side by side (2). Ends the document; a
    // failure while printing the lists aborts it with a message.
    CrosswordPrintResult printWorksheet(PrintSurface& surface) const;

    // The answer sheet: heading, then the grid with letters and numbers; a
    // number that would run into its cell's letter starts further left.
    CrosswordPrintResult printAnswers(PrintSurface& surface) const;

    // Copy Puzzle: the heading, the 20 grid lines of 40 characters, and
    // unless clueMode is 0 the numbered Across and Down clues; LF line ends.
    std::string copyPuzzleText() const;

    // A clue printed from X = `left`, broken at a space past `firstLimit`
    // when one is within three characters (else split with a hyphen), and
    // at any space past `secondLimit`.
    static void printClue(PrintSurface& surface, const std::string& clue, double left, double firstLimit,
                          double secondLimit);

    static constexpr const char* kCluesProblem = "There is a problem printing the clues.\nTry a smaller font.";

private:
    void printClueList(PrintSurface& surface, std::int16_t direction, double numberX, double clueX,
                       double firstLimit, double secondLimit) const;

    const CrosswordRows& rows_;
    const CrosswordPuzzle& puzzle_;
    const AppSettings& s_;
};

}  // namespace vantrel
