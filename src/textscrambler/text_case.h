#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The letter case of the text tools. The names live in their own namespace so
// that they cannot clash with a sibling tool's copy until they move to core.
namespace vantrel::textscrambler {

enum class CaseMode : std::int16_t {
    AsTyped = 0,
    UpperCase = 1,
    LowerCase = 2,
};

bool isCaseMode(std::int32_t value);

// One character converted for display, printing or copying: UpperCase lowers
// 97..122 and 224..255 by 32, LowerCase raises 65..90 and 192..221 by 32,
// AsTyped (and any unknown value) keeps it.
char applyCaseMode(char c, std::int16_t caseMode);
std::string applyCaseMode(std::string_view text, std::int16_t caseMode);

}  // namespace vantrel::textscrambler
