#include "core/case_rules.h"

namespace vantrel {

void toLowerAnsi(std::string& text)
{
    for (char& ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 65 && c <= 90) || (c >= 192 && c <= 221))
            ch = static_cast<char>(c + 32);
    }
}

void toUpperAnsi(std::string& text)
{
    for (char& ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 97 && c <= 122) || c >= 224)
            ch = static_cast<char>(c - 32);
    }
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
