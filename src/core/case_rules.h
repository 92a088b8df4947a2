#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

// The letter-case choice of the text tools, applied for display, printing and
// copying only; the stored text keeps the case it was typed in.
enum class CaseMode : std::int16_t { AsTyped = 0, UpperCase = 1, LowerCase = 2 };

bool isCaseMode(std::int32_t value);

// Case changes of the engine's texts (UTF-8, NFC) and cells (code points),
// one letter in and one letter out, so a word keeps its cells in a grid and a
// letter its place in a passage: by the Unicode rules (upperCells and
// lowerCells in core/unicode_text.h), with Turkish dotted and dotless i when
// the text's letters or the program's locale say Turkish, Greek final sigma
// in lower case and accentless Greek capitals. ß stays ß among capitals, as
// it always did (Windows-1252 has no capital sharp s, so a German worksheet
// in capitals keeps its file as it was); a typed ẞ lowers to ß. Non-letters
// never change.
std::u32string upperCase(std::u32string_view cells);
std::u32string lowerCase(std::u32string_view cells);
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);

// UpperCase and LowerCase as upperCase and lowerCase above; AsTyped (and any
// unknown value) keeps the text.
std::u32string applyCaseMode(std::u32string_view cells, std::int16_t caseMode);
std::string applyCaseMode(std::string_view text, std::int16_t caseMode);

}  // namespace vantrel
