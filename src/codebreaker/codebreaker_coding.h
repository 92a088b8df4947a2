#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/case_rules.h"
#include "core/random.h"

namespace vantrel {

// Which letters a code changes.
enum class CodeWhat : std::int16_t { AllLetters = 0, VowelsOnly = 1, ConsonantsOnly = 2 };

// The coding options of the Code Breaker. Whenever `moveBy` is not 0 the code
// moves every letter, so `codeWhat` is then `AllLetters`.
struct CodeSettings {
    CodeWhat codeWhat = CodeWhat::AllLetters;
    std::int16_t moveBy = 0;  // 0 to 25; 0 means Random Mix
    bool yIsVowel = true;

    bool operator==(const CodeSettings&) const = default;
};

inline constexpr int kLetterCount = 26;

// A substitution key over the letters numbered A = 1 to Z = 26. Entry i
// (1-based through operator[]) is the number of the letter written in place
// of plain letter i; an entry equal to its own index marks a letter that is
// not coded. Every entry is 0 while no key has been made.
struct CodeKey {
    std::array<std::int16_t, kLetterCount> entries{};

    std::int16_t operator[](int letter) const { return entries[letter - 1]; }
    std::int16_t& operator[](int letter) { return entries[letter - 1]; }

    bool isEmpty() const;
    // Every number 1 to 26 appears exactly once.
    bool isPermutation() const;
    // The plain letter written as code letter `code`, or 0 when none is.
    int plainLetterOf(int code) const;

    bool operator==(const CodeKey&) const = default;
};

// Letter numbers: A = 1 ... Z = 26; 0 for a character that is not a plain
// letter A to Z or a to z.
int letterNumber(unsigned char c);
bool isVowel(int letter, bool yIsVowel);
// Whether plain letter `letter` belongs to the class that `codeWhat` codes.
bool isCodedClass(int letter, CodeWhat codeWhat, bool yIsVowel);

struct FoldedText {
    std::string text;
    bool hadLineBreak = false;  // a carriage return was met
};

// Replaces the accented letters of the coded class by plain letters (the
// table below in the source); letters of a class that is not coded keep
// their accents. A carriage return sets `hadLineBreak`.
FoldedText foldAccents(std::string_view text, CodeWhat codeWhat, bool yIsVowel);

// Every letter moves `moveBy` places forward, Z wrapping round to A.
CodeKey makeShiftKey(int moveBy);

// A random mix of the coded class: every coded letter is written as another
// letter of its class, every other letter as itself. Letters are given their
// code letters in alphabet order, each drawn uniformly from the code letters
// still free; a draw of the letter itself is drawn again, except for the last
// coded letter, where it means the only free code letter is the letter itself
// and the whole key is begun again (continuing the same random sequence, so a
// failed sequence is never repeated).
CodeKey makeRandomKey(CodeWhat codeWhat, bool yIsVowel, Random& random);

// Writes each letter A-Z / a-z as its code letter in the same case; every
// other character is copied unchanged.
std::string encodeText(std::string_view folded, const CodeKey& key);

}  // namespace vantrel
