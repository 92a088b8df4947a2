#pragma once

#include <string>

#include "core/print_surface.h"
#include "textscrambler/textscrambler_document.h"

namespace vantrel {

// What the Text Scrambler shows, prints and copies. The scrambled text goes
// through the document's case choice; the text as typed (the answers) never
// does, and its asterisks, which only mark section breaks, are never shown.
//
// Worksheet: heading block, then the scrambled text wrapped from X 800, or
// with numbers at X 800 and the text from X 1600.
// Answer sheet: answer heading, then from Y 2000 the text as typed wrapped
// from X 675, or with numbers at X 675 and the text from X 1300; a line break
// met at the start of a line does not add a new line (a wrap that fell on the
// end of a line leaves no empty line behind).
// Copy Puzzle: both texts as plain text, numbered and double spaced as the
// print choices say.

// The scrambled text as the puzzle view shows it.
std::string displayText(const TextScramblerDocument& document);

// The worksheet with its heading block, ready for endDocument.
void printTextScramblerWorksheet(PrintSurface& surface, const TextScramblerDocument& document);
// The worksheet's body alone, after a heading block printed by the caller.
void printTextScramblerWorksheetBody(PrintSurface& surface, const TextScramblerDocument& document);

// The answer sheet with its heading, ready for endDocument.
void printTextScramblerAnswers(PrintSurface& surface, const TextScramblerDocument& document);
// The answer sheet's body alone, after the answer heading printed by the caller.
void printTextScramblerAnswerBody(PrintSurface& surface, const TextScramblerDocument& document);

// The Copy Puzzle text (Windows-1252, the texts' own CR LF plus the line
// feeds added here).
std::string copyPuzzleText(const TextScramblerDocument& document);

}  // namespace vantrel
