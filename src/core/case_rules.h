#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

// Whole-string case changes by fixed Windows-1252 code ranges.
// Lower: 65..90 and 192..221 move up by 32 (so 215 becomes 247); 222 is kept.
// Upper: 97..122 and 224..255 move down by 32 (so 247 becomes 215, 254 becomes
// 222 and 255 becomes 223).
void toLowerAnsi(std::string& text);
void toUpperAnsi(std::string& text);

std::string lowerAnsi(std::string text);
std::string upperAnsi(std::string text);

char lowerAnsi(char c);
char upperAnsi(char c);

// The letter-case choice of the text tools, applied for display, printing and
// copying only; the stored text keeps the case it was typed in.
enum class CaseMode : std::int16_t { AsTyped = 0, UpperCase = 1, LowerCase = 2 };

bool isCaseMode(std::int32_t value);

// UpperCase and LowerCase follow the whole-string rules above; AsTyped (and
// any unknown value) keeps the character.
char applyCaseMode(char c, std::int16_t caseMode);
std::string applyCaseMode(std::string_view text, std::int16_t caseMode);

}  // namespace vantrel
