#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

// The engine's text: the letters of the Latin alphabets (Latin Extended
// included), Greek and Cyrillic, with digits, punctuation and symbols.
//
// Storage: a text is a UTF-8 `std::string` in Unicode normal form C (NFC,
// precomposed letters). One letter is one code point after NFC, and one code
// point is one cell of a word grid or a maze, so a grid is a `std::u32string`
// (or an array of `char32_t`) and a text's cells are its code points. ICU
// does the Unicode work (normalisation, letter classes, scripts, case
// mapping); nothing here touches Qt. Every tool, box and file reader holds
// its texts this way (the boxes' rules: core/input_rules.h; case choices:
// core/case_rules.h); a worksheet file keeps Windows-1252 whenever that holds
// its texts (core/text_codec.h, core/cp1252.h).
//
// Call protocol: a text from outside (a box, a file, the command line) goes
// through checkText() once. It refuses malformed UTF-8, right-to-left and
// joined scripts, letters of other scripts, and a letter that stays more than
// one code point after NFC (an accent with no precomposed form); what it
// accepts is NFC and split into code points. Every other function here takes
// such a checked text (valid UTF-8, NFC) or its code points.

// The scripts whose letters the engine holds. `None` is a character that
// belongs to no script of its own: digits, punctuation, spaces, symbols.
enum class Script : std::uint8_t { None, Latin, Greek, Cyrillic, Other };

// Why checkText() refused a text.
enum class TextRefusal : std::uint8_t {
    None,
    NotUtf8,              // malformed UTF-8 (an overlong form, a surrogate, a cut sequence)
    RightToLeftOrJoined,  // Hebrew, Arabic and the other right-to-left scripts; Devanagari and
                          // the other scripts whose letters join (Indic, Thai, Mongolian ...)
    OtherScript,          // a letter of any other script (Chinese, Armenian, Georgian ...)
    UncombinedMark,       // an accent that does not combine with its letter into one code point
};

inline constexpr const char* kNotUtf8Message = "The text is not valid UTF-8.";
inline constexpr const char* kRightToLeftMessage =
    "Vantrel cannot hold right-to-left text (Hebrew, Arabic) or joined scripts.";
inline constexpr const char* kOtherScriptMessage =
    "Vantrel holds the letters of the Latin, Greek and Cyrillic alphabets only.";
inline constexpr const char* kUncombinedMarkMessage =
    "This letter has no one-character form, so it cannot fill one box.";

// The message of a refusal; empty for None.
const char* refusalMessage(TextRefusal refusal);

// The result of checkText(). On refusal `text` and `codePoints` are empty,
// and `badLine` / `badColumn` (1-based, in code points of the normalised text;
// of the text as given for NotUtf8) name the first character refused, which
// is `badCharacter` (0xFFFD for malformed UTF-8; for UncombinedMark the
// accent left over).
struct CheckedText {
    TextRefusal refusal = TextRefusal::None;
    std::string text;           // NFC, UTF-8
    std::u32string codePoints;  // `text` split into code points: one letter, one cell
    std::size_t badLine = 0;
    std::size_t badColumn = 0;
    char32_t badCharacter = 0;

    bool ok() const { return refusal == TextRefusal::None; }
};

CheckedText checkText(std::string_view utf8);

// Plain UTF-8 handling. decodeUtf8 and toNfc take valid UTF-8 only (what
// isValidUtf8 accepts: no overlong forms, surrogates or cut sequences).
bool isValidUtf8(std::string_view bytes);
// The offset of the first byte of the first malformed sequence; npos when
// the bytes are valid UTF-8.
std::size_t firstBadUtf8(std::string_view bytes);
std::u32string decodeUtf8(std::string_view utf8);
std::string encodeUtf8(std::u32string_view codePoints);
void appendUtf8(std::string& out, char32_t codePoint);
std::string toNfc(std::string_view utf8);
// The number of code points of valid UTF-8: a text's cells.
std::size_t codePointCount(std::string_view utf8);

// The script of one code point. Letters and the accents of Latin, Greek and
// Cyrillic letters have theirs; digits, punctuation, symbols, spaces and a
// combining mark on its own are None; a letter of any other script is Other.
Script scriptOf(char32_t codePoint);

// The script most of the text's letters are in; None when it has no letter.
// A tie goes to the script met first.
Script mainScript(std::u32string_view codePoints);

// A letter of any script (Unicode general category L: upper, lower, title
// case, modifier and other letters). Digits, marks and punctuation are not.
bool isLetter(char32_t codePoint);
bool isUpperCase(char32_t codePoint);
bool isLowerCase(char32_t codePoint);

// The language whose case rules a text follows. Turkish (and Azerbaijani)
// pair dotted i with dotted İ and dotless ı with dotless I; everywhere else i
// pairs with I. Greek letters always follow the Greek rules whatever the
// language: upper case drops the accents (ά becomes Α) and keeps a diaeresis
// the dropped accent makes necessary (Μάιος becomes ΜΑΪΟΣ), and lower case
// writes final sigma (ς) at the end of a word. German needs nothing of its
// own: ß becomes SS in a text (and stays ß in a cell, see upperCells).
enum class CaseLanguage : std::uint8_t { General, Turkish };

// The language of a locale name, in small letters: "tr" for "tr_TR.UTF-8",
// "tr-TR" or "TR"; "c" for "C.UTF-8"; empty for an empty name.
std::string localeLanguage(std::string_view locale);

// The case rules of `locale` (a locale name such as "tr_TR.UTF-8", "tr-TR",
// "de"): Turkish for Turkish and Azerbaijani, General for every other.
// Lithuanian's own rules are not followed: they add a combining dot to i
// before an accent, which would make one letter two cells.
CaseLanguage caseLanguageOfLocale(std::string_view locale);

// The case rules of a text: the letters decide where they can. A text
// holding ı, İ or ğ is Turkish (ğ belongs to the Turkic alphabets only; ş
// and ç do not decide, as Romanian and French write them too); otherwise the
// rules of `locale`, normally the program's locale.
CaseLanguage caseLanguageOf(std::u32string_view codePoints, std::string_view locale);

// The case of a whole text (NFC UTF-8 in, NFC UTF-8 out), by the full Unicode
// rules of `language`: a letter may become several (ß to SS, ŉ to ʼN), so
// the text may grow. For running text, such as a passage on a sheet.
std::string upperText(std::string_view text, CaseLanguage language);
std::string lowerText(std::string_view text, CaseLanguage language);

// The case of a run of cells, one letter in, one letter out, so a word keeps
// its length in a grid. The whole run is mapped as a text (so final sigma and
// the Greek diaeresis see their neighbours); when that changes the number of
// code points, each word is mapped on its own, and in a word that still
// changes length each cell, a letter that has no one-letter form in the
// other case (ǰ, whose capital is J and a caron) staying as it is.
// ß stays ß in upper case: the two cells of SS would lengthen the word, and
// Windows-1252 has no capital sharp s (ẞ, U+1E9E), so a German list or text
// in capitals is written to its file exactly as it always was. A typed ẞ
// stays ẞ in upper case and is ß in lower case.
// Non-letters are kept.
std::u32string upperCells(std::u32string_view cells, CaseLanguage language);
std::u32string lowerCells(std::u32string_view cells, CaseLanguage language);

// A cell kept as a number (a grid cell in a worksheet file): the
// Windows-1252 code of the character when Windows-1252 holds it, so that a
// grid of such letters is stored as it always was, and the Unicode code
// point otherwise. The two never meet: every character Windows-1252 lacks is
// above 255 or a C1 control, whose codes Windows-1252 gives to its own
// characters (0x80 is the euro sign, U+0080 is no cell).
std::int32_t cellCode(char32_t cell);

// The cell a code stands for; 0 for a code that is no character (negative,
// beyond Unicode, a surrogate) or the code of a C1 control above 255.
char32_t cellFromCode(std::int32_t code);

// The program's locale name as the C library takes it: LC_ALL, else
// LC_CTYPE, else LANG, the first that is set and not empty; empty when none
// is. Only the language matters (case rules, ties between alphabets).
std::string programLocale();

}  // namespace vantrel
