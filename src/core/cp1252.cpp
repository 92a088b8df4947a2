/*
 * Converts text between Windows-1252 bytes and Unicode. A byte from 0x80 to 0x9F maps through the
 * 32-entry table, and every other byte maps to itself. The reverse direction takes the same ranges
 * as themselves and otherwise searches that table. utf8ToCp1252 walks its input with a strict
 * UTF-8 decoder and stops at the first sequence it cannot decode or character it cannot map,
 * reporting where that character sits.
 */
#include "core/cp1252.h"

#include <array>

#include "core/unicode_text.h"

namespace vantrel {

namespace {

// Unicode code points of bytes 0x80..0x9F.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Decodes one UTF-8 sequence at `pos`; returns 0xFFFD and advances one byte
// on a malformed, overlong or surrogate sequence.
char32_t decodeUtf8(std::string_view s, std::size_t& pos, bool& malformed)
{
    const auto b0 = static_cast<unsigned char>(s[pos]);
    malformed = false;
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
        minimum = 0x10000;
    } else {
        malformed = true;
        ++pos;
        return 0xFFFD;
    }
    // The sequence needs `extra` more bytes after the lead byte; if the last of them would fall at
    // or past the end, the sequence is cut short.
    if (pos + static_cast<std::size_t>(extra) >= s.size()) {
        malformed = true;
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) {
            malformed = true;
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Rejects overlong forms (a two-byte form of a value below 0x80 fails the minimum), values
    // past U+10FFFF and UTF-16 surrogates.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        malformed = true;
        ++pos;
        return 0xFFFD;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

}  // namespace

char32_t cp1252ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

std::optional<unsigned char> unicodeToCp1252(char32_t codePoint)
{
    // Code points below 0x80 and from 0xA0 to 0xFF are their own byte; any other code point, C1
    // controls included, is found only by the table search.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == codePoint)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

std::string cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char ch : bytes)
        appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(ch)));
    return out;
}

Cp1252Conversion utf8ToCp1252(std::string_view utf8)
{
    Cp1252Conversion result;
    result.text.reserve(utf8.size());
    std::size_t line = 1;
    std::size_t column = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        bool malformed = false;
        const char32_t cp = decodeUtf8(utf8, pos, malformed);
        ++column;
        const auto byte = malformed ? std::nullopt : unicodeToCp1252(cp);
        if (!byte) {
            result.ok = false;
            // On failure the partly converted text is dropped, so a caller never sees half a
            // conversion.
            result.text.clear();
            result.badLine = line;
            result.badColumn = column;
            result.badCharacter = malformed ? char32_t{0xFFFD} : cp;
            result.malformed = malformed;
            return result;
        }
        result.text += static_cast<char>(*byte);
        if (cp == '\n') {
            ++line;
            column = 0;
        }
    }
    return result;
}

}  // namespace vantrel
