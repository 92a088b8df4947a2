#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel {

// The word boxes of the Word Scrambler, shared by its window and the CLI.
// They take longer words than the other word tools and keep the characters
// that the scrambler leaves in place (space, hyphen, full stop) at all times.
//
// Always taken: A-Z, a-z, space, apostrophe, hyphen, full stop, codes 161 and
// 191 to 255. Taken only with extra characters allowed: "!", codes 35 to 64,
// 91 to 96, 123 to 126 and 163. Never: the double quote, line breaks and every
// other code.

inline constexpr std::size_t kScramblerWordLimit = 30;

bool scramblerBoxAccepts(unsigned char c, bool extraCharsAllowed);

// Keys the box lets through besides characters: backspace and the clipboard
// keys Ctrl+C, Ctrl+V and Ctrl+X.
bool scramblerBoxControlKey(int code);

// The text a box holds after `text` was typed into an empty box: refused
// characters are dropped and typing stops at 30 characters.
std::string typeIntoScramblerBox(std::string_view text, bool extraCharsAllowed);

// True for the characters Paste keeps from a clipboard line, whatever
// `extraCharsAllowed` says: letters (65-90, 97-122, 192-255), space,
// apostrophe, hyphen and full stop.
bool scramblerPasteKeeps(unsigned char c);

// One clipboard line as Paste inserts it: the kept characters, at most 30.
std::string scramblerPasteLine(std::string_view line);

}  // namespace vantrel
