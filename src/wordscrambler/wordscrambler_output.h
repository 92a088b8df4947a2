#pragma once

#include <string>

#include "core/print_surface.h"
#include "wordscrambler/wordscrambler_document.h"

namespace vantrel {

// The Word Scrambler's sheets and plain-text copies. Every row whose label is
// not empty takes part, numbered by its row (row + 1), so an empty row leaves
// a gap in the numbers. Labels are the scrambled forms in the WordCase; the
// answers are the words as typed.

// Worksheet: the heading block, then per row the number (when numbering) at
// X 800, the label from X 1600 (800 without numbers) and a dotted answer line
// from X 6000 to X 10000. Where a column would run into the next, the next
// starts a space after it; a label that leaves less than half the answer line
// beside it has the line on the row below, and a label wider than the page is
// printed smaller.
void printScramblerWorksheet(PrintSurface& surface, const WordScramblerDocument& document);
// The worksheet below its heading block (the window's print job prints that).
void printScramblerWorksheetBody(PrintSurface& surface, const WordScramblerDocument& document);

// Answer sheet: the answer heading at (675, 900), then from Y 2800 per row the
// number at X 1130 (rows 0 to 8) or 1000, the label at X 2000 and the word at
// X 6000. A column that would run into the next moves that one right; a word
// that would then run off the page goes on the row below, under its label.
void printScramblerAnswers(PrintSurface& surface, const WordScramblerDocument& document);
// The answer sheet below its heading.
void printScramblerAnswerBody(PrintSurface& surface, const WordScramblerDocument& document);

// Copy Puzzle: heading, the labels in a 30-character column followed by 30
// full stops, the answer heading, then the labels beside the words. Lines end
// in a line feed alone. A label that fills the column keeps one space before
// what follows it.
std::string scramblerCopyPuzzleText(const WordScramblerDocument& document);

// Copy List: the 25 words joined by line feeds, empty rows included.
std::string scramblerCopyListText(const WordScramblerDocument& document);

inline constexpr std::size_t kCopyColumnWidth = 30;

}  // namespace vantrel
