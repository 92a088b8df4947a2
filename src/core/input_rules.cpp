#include "core/input_rules.h"

namespace vantrel {

bool isAnsiLetter(unsigned char c)
{
    return (c >= 65 && c <= 90) || (c >= 97 && c <= 122) || c >= 192;
}

bool isPrintableCharacter(unsigned char c)
{
    return c >= 32 && c != 127 && c != 129 && c != 141 && c != 143 && c != 144 && c != 157;
}

bool textBoxAccepts(unsigned char c)
{
    return c == '\t' || (isPrintableCharacter(c) && c != '"');
}

bool holdsOnlyBlanks(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

bool wordBoxAccepts(unsigned char c, bool extraCharsAllowed)
{
    if (isAnsiLetter(c))
        return true;
    if (!extraCharsAllowed)
        return false;
    return c == 32 || c == 33 || (c >= 35 && c <= 64) || (c >= 91 && c <= 96) || (c >= 123 && c <= 126) || c == 163;
}

bool clueBoxAccepts(unsigned char c)
{
    return c != '"' && isPrintableCharacter(c);
}

std::string typeIntoWordBox(std::string_view text, bool extraCharsAllowed, std::size_t limit)
{
    std::string out;
    for (char ch : text) {
        if (limit != 0 && out.size() >= limit)
            break;
        if (wordBoxAccepts(static_cast<unsigned char>(ch), extraCharsAllowed))
            out += ch;
    }
    return out;
}

std::string typeIntoClueBox(std::string_view text, std::size_t limit)
{
    std::string out;
    for (char ch : text) {
        if (limit != 0 && out.size() >= limit)
            break;
        if (clueBoxAccepts(static_cast<unsigned char>(ch)))
            out += ch;
    }
    return out;
}

std::string pasteFilter(std::string_view line, bool wordBox)
{
    std::string out;
    for (char ch : line) {
        const auto c = static_cast<unsigned char>(ch);
        if (isAnsiLetter(c))
            out += ch;
        else if (c == '"' || c == '\r' || c == '\n')
            continue;
        else if (!wordBox)
            out += ch;
    }
    return out;
}

std::string typeIntoTextBox(std::string_view text, std::size_t limit)
{
    std::string out;
    auto room = [&](std::size_t n) { return limit == 0 || out.size() + n <= limit; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            if (!room(2))
                break;
            out += "\r\n";
            continue;
        }
        if (!textBoxAccepts(static_cast<unsigned char>(ch)))
            continue;
        if (!room(1))
            break;
        out += ch;
    }
    return out;
}

std::optional<std::string> textFromFile(std::string_view stored, std::size_t limit)
{
    std::string text = typeIntoTextBox(stored);
    if (text.size() > limit)
        return std::nullopt;
    return text;
}

std::string cutTextToLimit(std::string text, std::size_t limit)
{
    if (text.size() <= limit)
        return text;
    text.resize(limit);
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    return text;
}

}  // namespace vantrel
