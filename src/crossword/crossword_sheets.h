#pragma once

#include <string>
#include <vector>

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
    // With Fill the page (the settings' fillPage) the grid is cropped to the
    // rows and columns that hold letters and scaled, numbers with it, to the
    // largest size that leaves room below for the lists, centred on the
    // printable width. The lists grow with it up to kFillListMaxSize points,
    // the clues no further than keeps a clue's overrun past its column's
    // limit clear of the next column and within the page; the words stand in
    // equal columns.
    CrosswordPrintResult printWorksheet(PrintSurface& surface) const;

    // The answer sheet: heading, then the grid with letters and numbers; a
    // number that would run into its cell's letter starts further left.
    // With Fill the page the grid is cropped and scaled to the page below
    // the heading, as on the worksheet.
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
    // Where the grid's cells go: the sheet position of the first used row and
    // column, and the scale of the cells and everything in them (1 on an
    // ordinary sheet, which places the whole 20 x 20 field).
    struct GridPlace {
        double left = 0;
        double top = 0;
        int firstRow = 0;
        int firstColumn = 0;
        double scale = 1;

        double cellX(int cell) const;
        double cellY(int cell) const;
        double cellWidth() const;
        double cellHeight() const;
    };
    static GridPlace ordinaryPlace(double left, double top);
    // The used rows and columns from `top`, as large as fits the printable
    // width and `roomHeight`.
    GridPlace filledPlace(double top, double roomHeight) const;

    // The columns of the clue lists: where the clues start and the limits
    // past which printClue breaks them.
    static constexpr double kAcrossClueX = 1228;
    static constexpr double kAcrossFirstLimit = 5600;
    static constexpr double kAcrossSecondLimit = 4600;
    static constexpr double kDownNumberX = 5900;
    static constexpr double kDownClueX = 6450;
    static constexpr double kDownFirstLimit = 10600;
    static constexpr double kDownSecondLimit = 10200;
    // How much lower than the Across title the Down title stands.
    static constexpr double kDownTitleDrop = 250;
    // The word list of a filled sheet: its room below the grid and its left.
    static constexpr double kFilledWordsGap = 1000;
    static constexpr double kFilledWordsLeft = 800;

    // The lines printClue breaks `clue` into in the surface's font, and the
    // X its widest line ends at.
    struct ClueExtent {
        int lines;
        double right;
    };
    static ClueExtent clueExtent(const PrintSurface& surface, const std::string& clue, double left, double firstLimit,
                                 double secondLimit);
    // The X the widest line of the clues of `direction` ends at.
    double cluesRight(const PrintSurface& surface, std::int16_t direction) const;
    // The words laid in the grid, in the list's order.
    std::vector<std::string> laidWords() const;
    // The height the worksheet's list (clueMode 1 on a filled sheet) or
    // clue lists (2) take below the grid in `font`; leaves `font` set.
    double listHeight(PrintSurface& surface, const FontSpec& font) const;
    // The font of the lists beside a grid filled by `scale`.
    FontSpec filledListFont(PrintSurface& surface, double scale) const;

    void printClueList(PrintSurface& surface, std::int16_t direction, double numberX, double clueX, double firstLimit,
                       double secondLimit) const;

    const CrosswordRows& rows_;
    const CrosswordPuzzle& puzzle_;
    const AppSettings& s_;
};

}  // namespace vantrel
