/*
 * Converts letter case one byte at a time by fixed code ranges; the string overload maps each byte
 * through the one-character version.
 */
#include "textscrambler/text_case.h"

namespace vantrel::textscrambler {

bool isCaseMode(std::int32_t value)
{
    // Only the three enum values 0, 1 and 2 pass.
    return value >= 0 && value <= 2;
}

char applyCaseMode(char c, std::int16_t caseMode)
{
    // Bytes are read as unsigned so that codes above 127 compare as 128 to 255.
    const auto u = static_cast<unsigned char>(c);
    if (caseMode == static_cast<std::int16_t>(CaseMode::UpperCase)) {
        if ((u >= 97 && u <= 122) || u >= 224)
            return static_cast<char>(u - 32);
    } else if (caseMode == static_cast<std::int16_t>(CaseMode::LowerCase)) {
        if ((u >= 65 && u <= 90) || (u >= 192 && u <= 221))
            return static_cast<char>(u + 32);
    }
    return c;
}

std::string applyCaseMode(std::string_view text, std::int16_t caseMode)
{
    std::string out(text);
    for (char& c : out)
        c = applyCaseMode(c, caseMode);
    return out;
}

}  // namespace vantrel::textscrambler
