#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel {

// Which characters the word list boxes and the text boxes take, shared by the
// windows and by the CLI (which takes its input as if typed into the boxes).
// Texts are Windows-1252.

inline constexpr std::size_t kWordBoxLimit = 20;
inline constexpr std::size_t kClueBoxLimit = 20;

// The longest text the text tools take, in characters as a text box counts
// them (a line break is two): the typing limit of the Code Breaker's and the
// Text Scrambler's boxes, and the most the command line takes. About ten
// printed pages, far more than a classroom passage, while a worksheet file
// that holds the text two or three times stays well under the size every
// reader accepts (kMaxWorksheetFileSize) and a sheet prints in well under a
// second. The Text Maze's box takes 400 of them.
inline constexpr std::size_t kTextBoxLimit = 32000;

// `text` cut to at most `limit` characters, never between the CR and the LF
// of a line break: a break the cut would halve is left out whole.
std::string cutTextToLimit(std::string text, std::size_t limit);

bool isAnsiLetter(unsigned char c);  // 65..90, 97..122, 192..255

// A typed character in a word box: letters always; space, digits and most
// punctuation only with extra characters allowed; never the double quote.
bool wordBoxAccepts(unsigned char c, bool extraCharsAllowed);

// A typed character in a clue box: everything but the double quote.
bool clueBoxAccepts(unsigned char c);

// The text a box holds after `text` was typed into it, character by
// character: refused characters are dropped, typing stops at the limit
// (0 for none). Line breaks are refused in word and clue boxes.
std::string typeIntoWordBox(std::string_view text, bool extraCharsAllowed, std::size_t limit = kWordBoxLimit);
std::string typeIntoClueBox(std::string_view text, std::size_t limit = kClueBoxLimit);

// One line of pasted text for a word or clue box: letters are kept; the
// double quote and CR are dropped; any other character is kept in a clue box
// and dropped in a word box.
std::string pasteFilter(std::string_view line, bool wordBox);

// A text box (the text tools): the double quote is refused, everything else
// kept, typing stops at the limit (0 for none). Line breaks are CR LF; a lone
// LF or CR becomes CR LF and the pair counts as two characters.
std::string typeIntoTextBox(std::string_view text, std::size_t limit = 0);

}  // namespace vantrel
