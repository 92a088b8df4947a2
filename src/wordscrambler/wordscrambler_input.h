#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel {

// The word boxes of the Word Scrambler, shared by its window and the CLI.
// They take longer words than the other word tools and keep the characters
// that the scrambler leaves in place (space, hyphen, full stop) at all times.
//
// Characters are code points and texts UTF-8. Always taken: every letter of
// the Latin, Greek and Cyrillic alphabets (isTextLetter), space, apostrophe,
// hyphen, full stop, ¡, ¿, × and ÷. Taken only with extra characters allowed:
// "!", # to @ (codes 35 to 64), [ to ` (91 to 96), { to ~ (123 to 126) and
// £. Never: the double quote, line breaks and every other character.

inline constexpr std::size_t kScramblerWordLimit = 30;  // letters (code points)

bool scramblerBoxAccepts(char32_t c, bool extraCharsAllowed);

// Keys the box lets through besides characters: backspace and the clipboard
// keys Ctrl+C, Ctrl+V and Ctrl+X.
bool scramblerBoxControlKey(int code);

// The text a box holds after `text` was typed into an empty box: refused
// characters are dropped and typing stops at 30 characters. `taken` (when
// given) counts every character the box would take without the limit.
std::string typeIntoScramblerBox(std::string_view text, bool extraCharsAllowed, std::size_t* taken = nullptr);

// True for the characters Paste keeps from a clipboard line, whatever
// `extraCharsAllowed` says: letters (isTextLetter), space, apostrophe, hyphen
// and full stop.
bool scramblerPasteKeeps(char32_t c);

// One clipboard line as Paste inserts it: the kept characters, at most 30.
std::string scramblerPasteLine(std::string_view line);

}  // namespace vantrel
