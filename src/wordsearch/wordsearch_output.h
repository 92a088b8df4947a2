#pragma once

#include <string>

#include "core/draw_list.h"
#include "core/print_surface.h"
#include "wordsearch/wordsearch_document.h"

namespace vantrel {

// The window's own font, in which the letters are measured to centre them.
FontSpec wordsearchWindowFont();

// The puzzle picture: size x 340 + 90 wide, size x 300 + 90 high (twips).
double puzzleBoxWidth(int size);
double puzzleBoxHeight(int size);

// The puzzle as the window shows it: one text per cell at (340 c + (340 - w)
// / 2, 30 + 300 r) in `puzzleFont` (smaller where its letters would run into
// each other, see gridFont), w the text's width in the window font.
// Hidden-word letters are red; with All Letters the other letters are teal;
// otherwise a "-" in the picture's default text colour, black.
DrawList drawPuzzle(const WordsearchDocument& document, const TextMeasure& measure);

// x0 of the printed grid: (12000 - size x 440) / 2.
double gridLeft(int size);

// Worksheet body below the heading block: box outline, every letter, then the
// list of fitted words or clues (clueMode 1 or 2) in columns 10, 35, 60 ...
// Where that would not fit: letters too big for their cells are printed
// smaller, the list starts below the grid however tall the heading, an entry
// that runs past its column pushes the next one a space further, and one that
// would run off the page starts the next row.
// With Fill the page (the settings' fillPage) the grid and its letters are
// scaled to the largest size that leaves room below for the list, centred on
// the printable width; the list, in the heading font grown with the grid (up
// to kFillListMaxSize points), stands in equal columns as wide as its widest
// entry.
void printWorksheetBody(PrintSurface& surface, const WordsearchDocument& document, const TextMeasure& measure);

// Answer sheet body below the answer heading: box outline and the hidden
// words' letters, "-" elsewhere; with Fill the page as large as the page
// holds.
void printAnswerBody(PrintSurface& surface, const WordsearchDocument& document, const TextMeasure& measure);

// The whole jobs: heading block (or answer heading), body, end of document.
void printWorksheet(PrintSurface& surface, const WordsearchDocument& document, const TextMeasure& measure);
void printAnswers(PrintSurface& surface, const WordsearchDocument& document, const TextMeasure& measure);

// Copy Puzzle: heading, letter rows, and (unless clueMode is 0) the list,
// answer heading and answer rows; line feeds only. The answer heading always
// starts a line of its own.
std::string copyPuzzleText(const WordsearchDocument& document);

// Copy List: the 25 words (or clues), joined by line feeds.
std::string copyListText(const WordsearchDocument& document, bool clues);

}  // namespace vantrel
