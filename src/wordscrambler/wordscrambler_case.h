#pragma once

#include <cstdint>
#include <string>

#include "core/unicode_text.h"

namespace vantrel {

// The Word Scrambler's reading of the program-wide `caseMode`: how scrambled
// words are shown, printed and copied. The stored scrambled forms never change
// case; only their display does.
enum class WordCase : std::int16_t { AsTyped = 0, LowerCase = 1, UpperCase = 2 };

inline constexpr std::int16_t kWordCaseFirst = 0;
inline constexpr std::int16_t kWordCaseLast = 2;

inline bool isWordCaseValue(std::int32_t value)
{
    return value >= kWordCaseFirst && value <= kWordCaseLast;
}

// A `caseMode` left by another tool may hold any number; whatever is not 1 or 2
// shows the words as typed.
inline WordCase wordCaseFrom(std::int32_t value)
{
    if (value == 1)
        return WordCase::LowerCase;
    if (value == 2)
        return WordCase::UpperCase;
    return WordCase::AsTyped;
}

// The text as shown in `wordCase`: unchanged, or every letter in the other
// case by the Unicode rules of `language` (the word list's), one letter in,
// one letter out, so a scrambled word keeps its letters' count: ß in capitals
// is ẞ, a Greek word ends in final sigma in lower case, and a Turkish list
// pairs i with İ and ı with I.
std::string shownInCase(std::string text, WordCase wordCase, CaseLanguage language = CaseLanguage::General);

}  // namespace vantrel
