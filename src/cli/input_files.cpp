#include "cli/input_files.h"

#include <cstdio>

#include "core/cp1252.h"

namespace vantrel::cli {

namespace {

std::string describe(const Cp1252Conversion& c)
{
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c.badCharacter));
    if (c.badCharacter == 0xFFFD)
        return "line " + std::to_string(c.badLine) + ": the text is not valid UTF-8";
    return "line " + std::to_string(c.badLine) + ": the character " + code +
           " cannot be used in a worksheet (it is not in the Windows-1252 character set)";
}

// Splits on LF, dropping a CR before it; a final line end adds no line.
std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = next;
    }
    return lines;
}

}  // namespace

WordsFile parseWordsFile(std::string_view utf8)
{
    WordsFile result;
    const Cp1252Conversion converted = utf8ToCp1252(utf8);
    if (!converted.ok) {
        result.error = describe(converted);
        return result;
    }
    const std::vector<std::string_view> lines = splitLines(converted.text);
    if (lines.size() > kMaxWordRows) {
        result.error = "line " + std::to_string(kMaxWordRows + 1) + ": a word list holds at most 25 rows";
        return result;
    }
    for (std::string_view line : lines) {
        WordRow row;
        const auto tab = line.find('\t');
        if (tab == std::string_view::npos) {
            row.word = std::string(line);
        } else {
            row.word = std::string(line.substr(0, tab));
            row.clue = std::string(line.substr(tab + 1));
        }
        result.rows.push_back(std::move(row));
    }
    return result;
}

TextFile parseTextFile(std::string_view utf8)
{
    TextFile result;
    const Cp1252Conversion converted = utf8ToCp1252(utf8);
    if (!converted.ok) {
        result.error = describe(converted);
        return result;
    }
    const std::string& t = converted.text;
    result.text.reserve(t.size() + t.size() / 16);
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n')
            continue;  // the LF that follows writes the pair
        if (t[i] == '\n' || t[i] == '\r')
            result.text += "\r\n";
        else
            result.text += t[i];
    }
    return result;
}

TextFile parseHeadingText(std::string_view utf8)
{
    return parseTextFile(utf8);
}

}  // namespace vantrel::cli
