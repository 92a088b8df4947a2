#pragma once

#include <functional>
#include <string_view>

#include "core/print_surface.h"

namespace vantrel::codebreaker {

// How the Code Breaker's sheets break their running text. The worksheet adds
// a line after each soft break when letters were moved, but not after the
// text's own line breaks; the answer sheet lets empty lines take no room.
struct CodeTextLayout {
    double lineStart = 800;     // X of each new line: the text column
    double numberX = 800;       // X of the line numbers
    bool numberLines = false;
    int softExtraLines = 0;     // new lines added after a soft break
    int hardExtraLines = 0;     // new lines added after a hard break
    // A hard break on a line where nothing has been printed (no number, no
    // character) adds no new lines: an empty line takes no room.
    bool emptyLinesTakeNoRoom = false;
    std::function<char(char)> convert;        // applied before each test and print
    std::function<bool(char)> neverPrinted;   // still counts as a position
};

// Prints `text` (Windows-1252, CR LF breaks) from the pen's position with the
// wrapping rules of the shared wrapped-text printer (page_layout.h): past X
// 10500 a word is finished or split with "-", past 10200 a space breaks, past
// 9800 a space breaks before a word of four or more letters; a CR is a hard
// break, an LF prints nothing and no printed line begins with a space. With
// numbering, the first line and every following non-empty line get their
// number at `numberX`.
void printCodeText(PrintSurface& surface, std::string_view text, const CodeTextLayout& layout);

}  // namespace vantrel::codebreaker
