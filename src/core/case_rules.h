#pragma once

#include <string>

namespace vantrel {

// Whole-string case changes by fixed Windows-1252 code ranges.
// Lower: 65..90 and 192..221 move up by 32 (so 215 becomes 247); 222 is kept.
// Upper: 97..122 and 224..255 move down by 32 (so 247 becomes 215, 254 becomes
// 222 and 255 becomes 223).
void toLowerAnsi(std::string& text);
void toUpperAnsi(std::string& text);

std::string lowerAnsi(std::string text);
std::string upperAnsi(std::string text);

}  // namespace vantrel
