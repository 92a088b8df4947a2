#include "cli/input_files.h"

#include <cstdio>

#include "core/input_rules.h"
#include "core/unicode_text.h"

namespace vantrel::cli {

namespace {

std::string describe(const CheckedText& c)
{
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c.badCharacter));
    const std::string line = "line " + std::to_string(c.badLine) + ": ";
    switch (c.refusal) {
    case TextRefusal::NotUtf8:
        return line + "the text is not valid UTF-8";
    case TextRefusal::RightToLeftOrJoined:
        return line + "the character " + code + " cannot be used in a worksheet. " + kRightToLeftMessage;
    case TextRefusal::OtherScript:
        if (scriptOf(c.badCharacter) != Script::Other)
            return line + "the character " + code + " cannot be used in a worksheet";
        return line + "the character " + code + " cannot be used in a worksheet. " + kOtherScriptMessage;
    case TextRefusal::UncombinedMark:
        return line + "the accent " + code + " cannot be used in a worksheet. " + kUncombinedMarkMessage;
    case TextRefusal::None:
        break;
    }
    return {};
}

// The checked text, or a refusal for a character the check lets through but
// no box would show: the replacement character (the sign of a text already
// damaged on its way here) and invisible format characters such as a
// byte-order mark inside the text.
CheckedText checkedInput(std::string_view utf8)
{
    CheckedText checked = checkText(utf8);
    if (!checked.ok())
        return checked;
    std::size_t line = 1;
    std::size_t column = 0;
    for (char32_t c : checked.codePoints) {
        ++column;
        if (c == '\n') {
            ++line;
            column = 0;
        } else if (c == 0xFFFD || (c >= 0x100 && !isPrintableCharacter(c))) {
            CheckedText refused;
            refused.refusal = TextRefusal::OtherScript;
            refused.badLine = line;
            refused.badColumn = column;
            refused.badCharacter = c;
            return refused;
        }
    }
    return checked;
}

// Splits on LF, CR LF or a lone CR; a final line end adds no line.
std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

// A UTF-8 byte-order mark at the start is no part of the text.
std::string_view withoutByteOrderMark(std::string_view utf8)
{
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (utf8.substr(0, kMark.size()) == kMark)
        utf8.remove_prefix(kMark.size());
    return utf8;
}

bool holdsNothing(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

WordsFile parseWordsFile(std::string_view utf8)
{
    WordsFile result;
    const CheckedText converted = checkedInput(withoutByteOrderMark(utf8));
    if (!converted.ok()) {
        result.error = describe(converted);
        return result;
    }
    std::vector<std::string_view> lines = splitLines(converted.text);
    // Empty lines after the last row (as scripts often end a list) are no rows.
    for (std::size_t i = kMaxWordRows; i < lines.size(); ++i) {
        if (!holdsNothing(lines[i])) {
            result.error = "line " + std::to_string(i + 1) + ": a word list holds at most 25 rows";
            return result;
        }
    }
    if (lines.size() > kMaxWordRows)
        lines.resize(kMaxWordRows);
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
    const CheckedText converted = checkedInput(withoutByteOrderMark(utf8));
    if (!converted.ok()) {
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
