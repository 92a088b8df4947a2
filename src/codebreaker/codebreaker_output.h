#pragma once

#include <string>

#include "core/print_surface.h"

namespace vantrel {

class CodeBreakerDocument;

// The Code Breaker's three outputs. The print jobs put the heading block (or
// the answer-sheet heading) first and end the document after the body.
//
// The key grid, on both sheets: 14-point bold letters in boxes 750 x 600 twips,
// 13 to a row from X 800; the code letters A-M over their solutions, an empty
// row, then N-Z over theirs. The worksheet fills a solution box only for a
// revealed letter or a "-"; the answer sheet fills them all. The key comes
// 1500 twips below the text's last line; when the text runs over more than
// one page, every page that holds some of it holds the key at its foot
// instead, and no text line comes closer to that key than 1500 twips.

// Worksheet body: the coded text in the document's case, then the key grid.
void printCodeWorksheetBody(PrintSurface& surface, const CodeBreakerDocument& document);

// Answer-sheet body: the text as typed without its asterisks, then the full key.
void printCodeAnswerBody(PrintSurface& surface, const CodeBreakerDocument& document);

// The Copy Puzzle text: the worksheet heading, the coded text and its key
// grid, then the answer heading, the text and the full key, as plain text
// with LF separators (the texts keep their own CR LF breaks).
std::string copyPuzzleText(const CodeBreakerDocument& document);

}  // namespace vantrel
