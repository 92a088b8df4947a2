#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/draw_list.h"
#include "core/font_spec.h"
#include "core/print_surface.h"
#include "textmaze/textmaze_grid.h"
#include "textmaze/textmaze_settings.h"

namespace vantrel {

// The characters the grid's cells show, cell 1 first: the fill character for
// an empty cell (a space without fill), else the cell's letter in the chosen
// case. Case goes letter by letter (one letter in, one letter out: ß stays ß in
// capitals), by the rules of the language the grid's letters are in
// (Turkish dotted and dotless i) or else of the program's locale.
std::u32string shownCells(const MazeGrid& grid, const MazeSettings& settings);

// The maze as the window shows it. Each cell is 340 x 300 twips; the picture
// box is W x 340 + 135 by H x 300 + 85 twips, placed at (left, top) in the
// window's central panel. The characters are drawn in the puzzle font (smaller
// where its letters would run into each other, see gridFont), each centred by
// its width in the window's own font.
struct MazePicture {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    FontSpec font;
    DrawList list;
};

// The window's own font, in which the cells' characters are measured for
// centring (the nearest whole size to the window's 9.75 points).
FontSpec mazeMeasureFont();

MazePicture drawMazePicture(const MazeGrid& grid, const MazeSettings& settings, const FontSpec& puzzleFont,
                            const TextMeasure& measure);

// The instructions suggested for the worksheet heading when it is empty: the
// document's name on a line of its own when it has one, then the layout's
// instructions. Lines are separated by CR LF.
std::string suggestedMazeInstructions(std::string_view documentName, bool spaced);

// The worksheet body, from the pen's Y after the heading block: 450 x 380 twip
// cells with the grid centred on a 12000 twip line, a box around the whole
// grid when there is a fill character, and a box around each path cell when
// letters are boxed. Letters too big for the cells are printed smaller
// (useGridFont). With `fillPage` the grid, its letters with it, is scaled to
// the largest size that fits the page below the pen (fillScale), centred on
// the printable width.
void printMazeBody(PrintSurface& surface, const MazeGrid& grid, const MazeSettings& settings,
                   const FontSpec& puzzleFont, bool fillPage = false);

// The width of the line that marks the path on the answer sheet's maze
// (see PrintSurface::setLineWidth), thinner than the grid's boxes so that
// the letters it runs through stay readable.
inline constexpr int kPathLineWidth = 2;

// The answer sheet's text: exactly as typed, wrapped from X 675 at Y 2000. A
// line break starts a new line only when the current line holds something,
// so empty lines of the text take no room in single spacing; double spacing
// adds one empty line at every break.
void printMazeAnswerText(PrintSurface& surface, std::string_view text, const FontSpec& puzzleFont, bool doubleSpace);

// The cells of the path in the order the text reads along it, from cell 1:
// the cells of the letters `text` gives (with or without the extra
// characters, whichever fills the grid), each next one beside the one before.
// Empty when the grid does not spell the text that way (or the search for a
// compact maze's many like letters takes too long).
std::vector<int> mazePath(const MazeGrid& grid, const MazeSettings& settings, std::string_view text);

// The solved maze below the answer text: one empty line below the pen's
// line, the worksheet's grid (on the next page when it does not fit), and
// over it the path as a black line joining its letters in order through
// their middles, `kPathLineWidth` wide. When the order cannot be found the path's
// cells are outlined with thick boxes instead. `fillPage` scales the grid to
// the room left below the text, as printMazeBody does.
void printSolvedMaze(PrintSurface& surface, const MazeGrid& grid, const MazeSettings& settings,
                     const FontSpec& puzzleFont, std::string_view text, bool fillPage = false);

// The answer sheet's body: the text, then the solved maze.
void printMazeAnswerBody(PrintSurface& surface, std::string_view text, const MazeGrid& grid,
                         const MazeSettings& settings, const FontSpec& puzzleFont, bool doubleSpace,
                         bool fillPage = false);

// The Copy Puzzle text: the worksheet heading, the grid a row to a line with
// two spaces after each character and an empty line after each row, the
// answer heading and the text. Line feeds separate these parts; the headings
// and the text keep their own CR LF line breaks.
std::string mazeCopyText(std::string_view worksheetHeading, const MazeGrid& grid, const MazeSettings& settings,
                         std::string_view answerHeading, std::string_view text);

}  // namespace vantrel
