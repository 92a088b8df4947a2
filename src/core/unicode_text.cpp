#include "core/unicode_text.h"

#include <cstdlib>

#include "core/cp1252.h"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/normalizer2.h>
#include <unicode/stringpiece.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <array>
#include <stdexcept>

namespace vantrel {

namespace {

constexpr char32_t kSharpS = 0x00DF;
constexpr char32_t kCapitalSharpS = 0x1E9E;

const icu::Normalizer2& nfc()
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* instance = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || instance == nullptr)
        throw std::runtime_error("The Unicode data could not be loaded.");
    return *instance;
}

// Decodes the code point at `pos` and moves past it; a negative value for a
// malformed sequence (then `pos` moves past the bytes that belong to it).
UChar32 nextCodePoint(std::string_view s, std::size_t& pos)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(s.data());
    int32_t i = static_cast<int32_t>(pos);
    UChar32 c = 0;
    U8_NEXT(bytes, i, static_cast<int32_t>(s.size()), c);
    pos = static_cast<std::size_t>(i);
    return c;
}

bool isMark(char32_t c)
{
    const int8_t type = u_charType(static_cast<UChar32>(c));
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_COMBINING_SPACING_MARK;
}

bool isRightToLeft(char32_t c)
{
    switch (u_charDirection(static_cast<UChar32>(c))) {
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
    case U_ARABIC_NUMBER:
    case U_RIGHT_TO_LEFT_EMBEDDING:
    case U_RIGHT_TO_LEFT_OVERRIDE:
    case U_RIGHT_TO_LEFT_ISOLATE:
        return true;
    default:
        return false;
    }
}

// The scripts whose letters join into clusters: every Brahmic script (the
// Indic scripts, Thai, Lao, Tibetan, Myanmar, Khmer ...), which Unicode marks
// with an Indic syllabic category, and Mongolian, written joined like Arabic.
bool isJoinedScript(char32_t c, UScriptCode script)
{
    if (script == USCRIPT_MONGOLIAN || script == USCRIPT_PHAGS_PA)
        return true;
    return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_INDIC_SYLLABIC_CATEGORY) != U_INSC_OTHER;
}

UScriptCode icuScript(char32_t c)
{
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
    return U_FAILURE(status) ? USCRIPT_UNKNOWN : script;
}

// Why one code point of an NFC text is refused, or None.
TextRefusal refusalOf(char32_t c)
{
    if (isRightToLeft(c))
        return TextRefusal::RightToLeftOrJoined;
    const UScriptCode script = icuScript(c);
    switch (script) {
    case USCRIPT_LATIN:
    case USCRIPT_GREEK:
    case USCRIPT_CYRILLIC:
    case USCRIPT_COMMON:
    case USCRIPT_INHERITED:
        // After NFC an accent still apart from its letter has no precomposed
        // form with it: the letter would take two cells.
        return isMark(c) ? TextRefusal::UncombinedMark : TextRefusal::None;
    case USCRIPT_UNKNOWN:
        // Unassigned and private-use code points: nothing anybody can read.
        return TextRefusal::OtherScript;
    default:
        return isJoinedScript(c, script) ? TextRefusal::RightToLeftOrJoined : TextRefusal::OtherScript;
    }
}

bool isTurkishLanguage(std::string_view language)
{
    return language == "tr" || language == "az";
}

const char* icuLocale(CaseLanguage language)
{
    return language == CaseLanguage::Turkish ? "tr" : "";
}

enum class CaseDirection { Upper, Lower };

// Maps `text` (UTF-8) by ICU's full case rules and brings the result back to
// NFC. Greek letters always get the Greek rules: the runs of Greek letters
// (with the marks and non-letters between them) are mapped with the Greek
// locale, the rest with `language`.
std::string mapCase(std::string_view text, CaseLanguage language, CaseDirection direction)
{
    auto mapRun = [direction](std::string_view run, const char* locale, std::string& out) {
        UErrorCode status = U_ZERO_ERROR;
        icu::StringByteSink<std::string> sink(&out);
        const icu::StringPiece piece(run.data(), static_cast<int32_t>(run.size()));
        if (direction == CaseDirection::Upper)
            icu::CaseMap::utf8ToUpper(locale, 0, piece, sink, nullptr, status);
        else
            icu::CaseMap::utf8ToLower(locale, 0, piece, sink, nullptr, status);
        if (U_FAILURE(status))
            throw std::runtime_error("The case of a text could not be changed.");
    };

    std::string mapped;
    mapped.reserve(text.size() + text.size() / 8);
    // Lower case needs no Greek locale (final sigma is a rule of every
    // language), so only upper case is cut into runs.
    if (direction == CaseDirection::Lower) {
        mapRun(text, icuLocale(language), mapped);
    } else {
        std::size_t runStart = 0;
        bool runGreek = false;
        std::size_t pos = 0;
        while (pos < text.size()) {
            const std::size_t at = pos;
            const UChar32 c = nextCodePoint(text, pos);
            const Script script = c < 0 ? Script::None : scriptOf(static_cast<char32_t>(c));
            if (script == Script::None || script == Script::Other)
                continue;
            const bool greek = script == Script::Greek;
            if (greek != runGreek) {
                mapRun(text.substr(runStart, at - runStart), runGreek ? "el" : icuLocale(language), mapped);
                runStart = at;
                runGreek = greek;
            }
        }
        mapRun(text.substr(runStart), runGreek ? "el" : icuLocale(language), mapped);
    }
    return toNfc(mapped);
}

std::u32string mapWord(std::u32string_view word, CaseLanguage language, CaseDirection direction)
{
    return decodeUtf8(mapCase(encodeUtf8(word), language, direction));
}

std::u32string mapCells(std::u32string_view cells, CaseLanguage language, CaseDirection direction)
{
    std::u32string source(cells);
    if (direction == CaseDirection::Upper) {
        for (char32_t& c : source) {
            if (c == kSharpS)
                c = kCapitalSharpS;
        }
    }
    std::u32string whole = mapWord(source, language, direction);
    if (whole.size() == source.size())
        return whole;
    // Some letter has no one-letter form in the other case (ǰ, ŉ, a Greek
    // letter with a subscript iota ...). Each word (a run of letters) is
    // mapped on its own, so the others keep their context; in a word whose
    // length changes each cell is mapped on its own, and a cell whose mapping
    // is not one letter keeps its letter. Non-letters are kept.
    std::u32string out;
    out.reserve(source.size());
    std::size_t pos = 0;
    while (pos < source.size()) {
        if (!isLetter(source[pos])) {
            out += source[pos++];
            continue;
        }
        std::size_t end = pos;
        while (end < source.size() && isLetter(source[end]))
            ++end;
        const std::u32string_view word = std::u32string_view(source).substr(pos, end - pos);
        if (const std::u32string mapped = mapWord(word, language, direction); mapped.size() == word.size()) {
            out += mapped;
        } else {
            for (char32_t c : word) {
                const std::u32string one = mapWord(std::u32string_view(&c, 1), language, direction);
                out += one.size() == 1 ? one[0] : c;
            }
        }
        pos = end;
    }
    return out;
}

}  // namespace

const char* refusalMessage(TextRefusal refusal)
{
    switch (refusal) {
    case TextRefusal::None:
        return "";
    case TextRefusal::NotUtf8:
        return kNotUtf8Message;
    case TextRefusal::RightToLeftOrJoined:
        return kRightToLeftMessage;
    case TextRefusal::OtherScript:
        return kOtherScriptMessage;
    case TextRefusal::UncombinedMark:
        return kUncombinedMarkMessage;
    }
    return "";
}

std::size_t firstBadUtf8(std::string_view bytes)
{
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t at = pos;
        if (nextCodePoint(bytes, pos) < 0)
            return at;
    }
    return std::string_view::npos;
}

bool isValidUtf8(std::string_view bytes)
{
    return firstBadUtf8(bytes) == std::string_view::npos;
}

std::u32string decodeUtf8(std::string_view utf8)
{
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const UChar32 c = nextCodePoint(utf8, pos);
        out += c < 0 ? char32_t{0xFFFD} : static_cast<char32_t>(c);
    }
    return out;
}

std::size_t codePointCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string encodeUtf8(std::u32string_view codePoints)
{
    std::string out;
    out.reserve(codePoints.size() * 2);
    for (char32_t c : codePoints)
        appendUtf8(out, c);
    return out;
}

std::string toNfc(std::string_view utf8)
{
    const icu::Normalizer2& normalizer = nfc();
    const icu::StringPiece piece(utf8.data(), static_cast<int32_t>(utf8.size()));
    UErrorCode status = U_ZERO_ERROR;
    if (normalizer.isNormalizedUTF8(piece, status) && U_SUCCESS(status))
        return std::string(utf8);
    status = U_ZERO_ERROR;
    std::string out;
    icu::StringByteSink<std::string> sink(&out, static_cast<int32_t>(utf8.size()));
    normalizer.normalizeUTF8(0, piece, sink, nullptr, status);
    if (U_FAILURE(status))
        throw std::runtime_error("A text could not be normalised.");
    return out;
}

CheckedText checkText(std::string_view utf8)
{
    CheckedText result;
    auto refuse = [&result](TextRefusal refusal, std::size_t line, std::size_t column, char32_t c) {
        result = CheckedText{};
        result.refusal = refusal;
        result.badLine = line;
        result.badColumn = column;
        result.badCharacter = c;
        return result;
    };

    std::size_t line = 1;
    std::size_t column = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const UChar32 c = nextCodePoint(utf8, pos);
        ++column;
        if (c < 0)
            return refuse(TextRefusal::NotUtf8, line, column, 0xFFFD);
        if (c == '\n') {
            ++line;
            column = 0;
        }
    }

    result.text = toNfc(utf8);
    result.codePoints = decodeUtf8(result.text);
    line = 1;
    column = 0;
    for (char32_t c : result.codePoints) {
        ++column;
        if (const TextRefusal refusal = refusalOf(c); refusal != TextRefusal::None)
            return refuse(refusal, line, column, c);
        if (c == '\n') {
            ++line;
            column = 0;
        }
    }
    return result;
}

Script scriptOf(char32_t codePoint)
{
    switch (icuScript(codePoint)) {
    case USCRIPT_LATIN:
        return Script::Latin;
    case USCRIPT_GREEK:
        return Script::Greek;
    case USCRIPT_CYRILLIC:
        return Script::Cyrillic;
    case USCRIPT_COMMON:
    case USCRIPT_INHERITED:
    case USCRIPT_UNKNOWN:
        return Script::None;
    default:
        return Script::Other;
    }
}

Script mainScript(std::u32string_view codePoints)
{
    // Counts by script, and the order in which the scripts were first met.
    std::array<std::size_t, 5> counts{};
    std::array<int, 5> firstMet{};
    int met = 0;
    for (char32_t c : codePoints) {
        if (!isLetter(c))
            continue;
        const auto index = static_cast<std::size_t>(scriptOf(c));
        if (index == static_cast<std::size_t>(Script::None))
            continue;
        if (counts[index]++ == 0)
            firstMet[index] = ++met;
    }
    Script best = Script::None;
    for (std::size_t i = 1; i < counts.size(); ++i) {
        const auto b = static_cast<std::size_t>(best);
        if (counts[i] > counts[b] || (counts[i] > 0 && counts[i] == counts[b] && firstMet[i] < firstMet[b]))
            best = static_cast<Script>(i);
    }
    return best;
}

bool isLetter(char32_t codePoint)
{
    return u_isalpha(static_cast<UChar32>(codePoint));
}

bool isUpperCase(char32_t codePoint)
{
    return u_isUUppercase(static_cast<UChar32>(codePoint));
}

bool isLowerCase(char32_t codePoint)
{
    return u_isULowercase(static_cast<UChar32>(codePoint));
}

std::string localeLanguage(std::string_view locale)
{
    std::string language(locale.substr(0, locale.find_first_of("_-.@")));
    for (char& ch : language) {
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    }
    return language;
}

CaseLanguage caseLanguageOfLocale(std::string_view locale)
{
    return isTurkishLanguage(localeLanguage(locale)) ? CaseLanguage::Turkish : CaseLanguage::General;
}

CaseLanguage caseLanguageOf(std::u32string_view codePoints, std::string_view locale)
{
    for (char32_t c : codePoints) {
        if (c == U'ı' || c == U'İ' || c == U'ğ' || c == U'Ğ')
            return CaseLanguage::Turkish;
    }
    return caseLanguageOfLocale(locale);
}

std::string upperText(std::string_view text, CaseLanguage language)
{
    return mapCase(text, language, CaseDirection::Upper);
}

std::string lowerText(std::string_view text, CaseLanguage language)
{
    return mapCase(text, language, CaseDirection::Lower);
}

std::u32string upperCells(std::u32string_view cells, CaseLanguage language)
{
    std::u32string upper = mapCells(cells, language, CaseDirection::Upper);
    // Mapped as ẞ so that its word keeps its length, ß is written back: it
    // stays ß among capitals (see the header).
    for (std::size_t i = 0; i < cells.size() && i < upper.size(); ++i) {
        if (cells[i] == kSharpS)
            upper[i] = kSharpS;
    }
    return upper;
}

std::u32string lowerCells(std::u32string_view cells, CaseLanguage language)
{
    return mapCells(cells, language, CaseDirection::Lower);
}

std::int32_t cellCode(char32_t cell)
{
    if (const auto code = unicodeToCp1252(cell))
        return *code;
    return static_cast<std::int32_t>(cell);
}

char32_t cellFromCode(std::int32_t code)
{
    if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    if (code <= 0xFF)
        return cp1252ToUnicode(static_cast<unsigned char>(code));
    // A code Windows-1252 holds is always written as its byte's code.
    if (unicodeToCp1252(static_cast<char32_t>(code)))
        return 0;
    return static_cast<char32_t>(code);
}

std::string programLocale()
{
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return {};
}

}  // namespace vantrel
