#include "wordscrambler/wordscrambler_input.h"

#include "core/input_rules.h"

namespace vantrel {

namespace {

bool alwaysAccepted(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' || c == '\'' || c == '-' || c == '.' ||
           c == 161 || c >= 191;
}

bool extraAccepted(unsigned char c)
{
    return c == '!' || (c >= 35 && c <= 64) || (c >= 91 && c <= 96) || (c >= 123 && c <= 126) || c == 163;
}

}  // namespace

bool scramblerBoxAccepts(unsigned char c, bool extraCharsAllowed)
{
    return alwaysAccepted(c) || (extraCharsAllowed && extraAccepted(c));
}

bool scramblerBoxControlKey(int code)
{
    return code == 3 || code == 8 || code == 22 || code == 24;
}

std::string typeIntoScramblerBox(std::string_view text, bool extraCharsAllowed)
{
    std::string box;
    for (char c : text) {
        if (box.size() >= kScramblerWordLimit)
            break;
        if (scramblerBoxAccepts(static_cast<unsigned char>(c), extraCharsAllowed))
            box += c;
    }
    return box;
}

bool scramblerPasteKeeps(unsigned char c)
{
    return isAnsiLetter(c) || c == ' ' || c == '\'' || c == '-' || c == '.';
}

std::string scramblerPasteLine(std::string_view line)
{
    std::string kept;
    for (char c : line) {
        if (kept.size() >= kScramblerWordLimit)
            break;
        if (scramblerPasteKeeps(static_cast<unsigned char>(c)))
            kept += c;
    }
    return kept;
}

}  // namespace vantrel
