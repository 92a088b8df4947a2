#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// Which characters the word list boxes and the text boxes take, shared by the
// windows and by the CLI (which takes its input as if typed into the boxes).
// Texts are UTF-8 (NFC) and characters code points; limits count code points,
// one letter being one code point (a line break still counts two).

inline constexpr std::size_t kWordBoxLimit = 20;
inline constexpr std::size_t kClueBoxLimit = 20;

// The longest text the text tools take, in characters as a text box counts
// them (a line break is two): the typing limit of the Code Breaker's and the
// Text Scrambler's boxes, and the most the command line takes. About ten
// printed pages, far more than a classroom passage, while a worksheet file
// that holds the text two or three times stays well under the size every
// reader accepts (kMaxWorksheetFileSize) and a sheet prints in well under a
// second.
inline constexpr std::size_t kTextBoxLimit = 32000;

// The Text Maze's box takes fewer: a maze of at most 20 x 20 cells holds 400.
inline constexpr std::size_t kMazeTextLimit = 400;

// `text` cut to at most `limit` characters (code points), never between the
// CR and the LF of a line break: a break the cut would halve is left out
// whole.
std::string cutTextToLimit(std::string text, std::size_t limit);

// A letter: below 256 the codes 65..90, 97..122 and 192..255 as always (so
// × and ÷ count with the accented letters they sit among); above, every
// letter of the Latin, Greek and Cyrillic alphabets (Š, ł, ğ, α, ж ...).
bool isTextLetter(char32_t c);

// A character that shows as itself on screen, on paper and in a terminal: not
// a control character. The controls are 0..31, 127, the C1 controls (the
// five codes Windows-1252 leaves undefined stand for them), and above 255 the
// invisible format characters and line and paragraph separators. No box
// takes a control character, and no fill character is one.
bool isPrintableCharacter(char32_t c);

// A character the engine can hold at all (checkText would take it alone): no
// right-to-left or joined script, no letter of another script, no accent
// standing alone.
bool engineHolds(char32_t c);

// A character of a text box other than a line break: every printable
// character the engine holds but the double quote, and the tab.
bool textBoxAccepts(char32_t c);

// True when the text holds nothing but spaces, tabs and line breaks: a tool
// refuses it as it refuses an empty text.
bool holdsOnlyBlanks(std::string_view text);

// A typed character in a word box: letters always; space, digits and most
// punctuation only with extra characters allowed; never the double quote.
bool wordBoxAccepts(char32_t c, bool extraCharsAllowed);

// A typed character in a clue box: every printable character the engine
// holds but the double quote.
bool clueBoxAccepts(char32_t c);

// The text a box holds after `text` was typed into it, character by
// character: refused characters are dropped, typing stops at the limit
// (0 for none). Line breaks are refused in word and clue boxes.
std::string typeIntoWordBox(std::string_view text, bool extraCharsAllowed, std::size_t limit = kWordBoxLimit);
std::string typeIntoClueBox(std::string_view text, std::size_t limit = kClueBoxLimit);

// One line of pasted text for a word or clue box: letters are kept; the
// double quote, CR and what the engine cannot hold are dropped; any other
// character is kept in a clue box and dropped in a word box.
std::string pasteFilter(std::string_view line, bool wordBox);

// A text box (the text tools): the double quote and control characters
// other than the tab are refused (textBoxAccepts), everything else kept,
// typing stops at the limit (0 for none). Line breaks are CR LF; a lone
// LF or CR becomes CR LF and the pair counts as two characters.
std::string typeIntoTextBox(std::string_view text, std::size_t limit = 0);

// A text as a worksheet file stores it, taken as if typed into a text box
// without a limit; nullopt when it is then longer than `limit` (a line break
// counting as two). No text tool writes a text longer than its box takes
// (kTextBoxLimit, the Text Maze's 400), so a reader refuses such a file as
// damaged rather than open, show and print a text no box could hold.
std::optional<std::string> textFromFile(std::string_view stored, std::size_t limit);

}  // namespace vantrel
