/*
 * Decides which code points each kind of input box accepts and filters typed, pasted or stored
 * text down to those, counting the limit in code points. Letters are accepted for Latin, Greek and
 * Cyrillic only. Other characters must be printable, must not be a double quote, and must pass
 * checkText. Text boxes store line ends as CR LF, and each line end counts as two characters.
 */
#include "core/input_rules.h"

#include <unicode/uchar.h>

#include "core/unicode_text.h"

namespace vantrel {

namespace {

// The code points of `text` that `take` accepts, up to `limit` of them (0 for
// no limit).
template <typename Take>
std::string filterCodePoints(std::string_view text, std::size_t limit, Take take)
{
    std::string out;
    std::size_t count = 0;
    for (char32_t c : decodeUtf8(text)) {
        // The limit is checked before `take`, so only accepted code points count, and the scan
        // stops once the output is full.
        if (limit != 0 && count >= limit)
            break;
        if (take(c)) {
            appendUtf8(out, c);
            ++count;
        }
    }
    return out;
}

}  // namespace

bool isTextLetter(char32_t c)
{
    // Below 256, the ASCII letters count, as does every code point from 192 up. Above 256, a code
    // point must both be a letter and belong to one of the three scripts.
    if (c < 256)
        return (c >= 65 && c <= 90) || (c >= 97 && c <= 122) || c >= 192;
    if (!isLetter(c))
        return false;
    const Script script = scriptOf(c);
    return script == Script::Latin || script == Script::Greek || script == Script::Cyrillic;
}

bool isPrintableCharacter(char32_t c)
{
    // C0 controls, DEL and C1 controls are refused here, before any lookup.
    if (c < 32 || c == 127 || (c >= 0x80 && c <= 0x9F))
        return false;
    if (c < 256)
        return true;
    // Values beyond the Unicode range are refused before they reach the character-type lookup.
    if (c > 0x10FFFF)
        return false;
    switch (u_charType(static_cast<UChar32>(c))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_SURROGATE:
    case U_UNASSIGNED:
        return false;
    default:
        return true;
    }
}

bool engineHolds(char32_t c)
{
    // Higher code points are encoded alone and passed to checkText, which decides per character.
    if (c < 0x300)
        return true;  // Latin-1 and the Latin and spacing letters before the first accents
    std::string one;
    appendUtf8(one, c);
    return checkText(one).ok();
}

bool textBoxAccepts(char32_t c)
{
    // Tab is accepted before the other tests.
    return c == '\t' || (c != '"' && isPrintableCharacter(c) && engineHolds(c));
}

bool holdsOnlyBlanks(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

bool wordBoxAccepts(char32_t c, bool extraCharsAllowed)
{
    if (isTextLetter(c))
        return true;
    if (!extraCharsAllowed)
        return false;
    return c == 32 || c == 33 || (c >= 35 && c <= 64) || (c >= 91 && c <= 96) || (c >= 123 && c <= 126) || c == 163;
}

bool clueBoxAccepts(char32_t c)
{
    return c != '"' && isPrintableCharacter(c) && engineHolds(c);
}

std::string typeIntoWordBox(std::string_view text, bool extraCharsAllowed, std::size_t limit)
{
    return filterCodePoints(text, limit,
                            [extraCharsAllowed](char32_t c) { return wordBoxAccepts(c, extraCharsAllowed); });
}

std::string typeIntoClueBox(std::string_view text, std::size_t limit)
{
    return filterCodePoints(text, limit, [](char32_t c) { return clueBoxAccepts(c); });
}

// Letters are always kept. Quotes, line ends and characters checkText refuses are dropped.
// Anything else is kept only outside word boxes, and no limit applies.
std::string pasteFilter(std::string_view line, bool wordBox)
{
    return filterCodePoints(line, 0, [wordBox](char32_t c) {
        if (isTextLetter(c))
            return true;
        if (c == '"' || c == '\r' || c == '\n' || !engineHolds(c))
            return false;
        return !wordBox;
    });
}

std::string typeIntoTextBox(std::string_view text, std::size_t limit)
{
    std::string out;
    std::size_t count = 0;
    auto room = [&](std::size_t n) { return limit == 0 || count + n <= limit; };
    const std::u32string cells = decodeUtf8(text);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const char32_t c = cells[i];
        // CR, LF and CR LF each become one CR LF worth two toward the limit. With limit 3,
        // "ab\ncd" stops after "ab", because 2 plus 2 exceeds 3, so a line end is never split.
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < cells.size() && cells[i + 1] == '\n')
                ++i;
            if (!room(2))
                break;
            out += "\r\n";
            count += 2;
            continue;
        }
        if (!textBoxAccepts(c))
            continue;
        if (!room(1))
            break;
        appendUtf8(out, c);
        ++count;
    }
    return out;
}

std::optional<std::string> textFromFile(std::string_view stored, std::size_t limit)
{
    // Stored text is filtered as if typed, and text over the limit is refused rather than cut.
    std::string text = typeIntoTextBox(stored);
    if (codePointCount(text) > limit)
        return std::nullopt;
    return text;
}

std::string cutTextToLimit(std::string text, std::size_t limit)
{
    // A string's byte count is never below its code point count.
    if (text.size() <= limit)
        return text;  // fewer bytes than the limit: fewer code points too
    std::u32string cells = decodeUtf8(text);
    if (cells.size() <= limit)
        return text;
    cells.resize(limit);
    // A trailing CR is dropped so that a CR LF cut at the limit leaves no lone CR. For example,
    // "ab\r\n" with limit 3 becomes "ab".
    if (!cells.empty() && cells.back() == '\r')
        cells.pop_back();
    return encodeUtf8(cells);
}

}  // namespace vantrel
