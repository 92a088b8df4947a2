#include "core/case_rules.h"

namespace vantrel {

char lowerAnsi(char ch)
{
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 65 && c <= 90) || (c >= 192 && c <= 221))
        return static_cast<char>(c + 32);
    return ch;
}

char upperAnsi(char ch)
{
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 97 && c <= 122) || c >= 224)
        return static_cast<char>(c - 32);
    return ch;
}

void toLowerAnsi(std::string& text)
{
    for (char& ch : text)
        ch = lowerAnsi(ch);
}

void toUpperAnsi(std::string& text)
{
    for (char& ch : text)
        ch = upperAnsi(ch);
}

bool isCaseMode(std::int32_t value)
{
    return value >= 0 && value <= 2;
}

char applyCaseMode(char c, std::int16_t caseMode)
{
    if (caseMode == static_cast<std::int16_t>(CaseMode::UpperCase))
        return upperAnsi(c);
    if (caseMode == static_cast<std::int16_t>(CaseMode::LowerCase))
        return lowerAnsi(c);
    return c;
}

std::string applyCaseMode(std::string_view text, std::int16_t caseMode)
{
    std::string out(text);
    for (char& c : out)
        c = applyCaseMode(c, caseMode);
    return out;
}

std::string lowerAnsi(std::string text)
{
    toLowerAnsi(text);
    return text;
}

std::string upperAnsi(std::string text)
{
    toUpperAnsi(text);
    return text;
}

}  // namespace vantrel
