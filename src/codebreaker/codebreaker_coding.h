#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/alphabet.h"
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

// The letters of the basic Latin alphabet, A to Z.
inline constexpr int kLetterCount = 26;

// The alphabets a text is coded in: the alphabet of each script its letters
// are in (Latin, Greek, Cyrillic: a Polish text in Polish's 32 letters, a
// German one in its 30), in the order the scripts are first met. An alphabet
// of the letters A to Z alone (English, French) is the basic Latin one, so
// such a text is coded as it always was. A text without such letters is
// coded in basic Latin.
std::vector<const Alphabet*> codeAlphabetsOf(std::u32string_view cells, std::string_view locale);

// A substitution key over the letters of one alphabet, numbered from 1 in
// alphabet order (A = 1 ... Z = 26 in basic Latin). Entry i (1-based through
// operator[]) is the number of the letter written in place of plain letter i;
// an entry equal to its own index marks a letter that is not coded. Every
// entry is 0 while no key has been made. A default key is basic Latin's.
struct CodeKey {
    AlphabetId alphabet = AlphabetId::BasicLatin;
    std::vector<std::int16_t> entries = std::vector<std::int16_t>(kLetterCount);

    CodeKey() = default;
    explicit CodeKey(const Alphabet& alphabetOfKey) : alphabet(alphabetOfKey.id), entries(alphabetOfKey.size()) {}

    const Alphabet& letters() const { return alphabetOf(alphabet); }
    int size() const { return static_cast<int>(entries.size()); }
    std::int16_t operator[](int letter) const { return entries[static_cast<std::size_t>(letter - 1)]; }
    std::int16_t& operator[](int letter) { return entries[static_cast<std::size_t>(letter - 1)]; }

    bool isEmpty() const;
    // Every number 1 to size() appears exactly once.
    bool isPermutation() const;
    // The plain letter written as code letter `code`, or 0 when none is.
    int plainLetterOf(int code) const;

    bool operator==(const CodeKey&) const = default;
};

// Letter numbers in basic Latin: A = 1 ... Z = 26; 0 for a character that is
// not a plain letter A to Z or a to z.
int letterNumber(char32_t c);
// Whether letter `letter` (numbered from 1) of `alphabet` is a vowel, and
// whether it belongs to the class that `codeWhat` codes. Under
// ConsonantsOnly the letters that are neither (the Cyrillic hard and soft
// signs) are not coded. Without an alphabet the letter is basic Latin's.
bool isVowel(int letter, bool yIsVowel, const Alphabet& alphabet = alphabetOf(AlphabetId::BasicLatin));
bool isCodedClass(int letter, CodeWhat codeWhat, bool yIsVowel,
                  const Alphabet& alphabet = alphabetOf(AlphabetId::BasicLatin));

struct FoldedText {
    std::string text;
    bool hadLineBreak = false;  // a carriage return was met
};

// Writes each accented letter of the coded class as the letter of its
// script's alphabet it stands for (foldToAlphabet: é is e, ά is α, final ς is
// σ); letters of a class that is not coded keep their accents, and so does a
// letter no alphabet of the list holds. Where the list has a Latin alphabet
// that lacks them, the ligature æ, ß and the old Windows letters ð, Ð and ×
// are written as basic Latin letters (ae, ss, o, D, X) as they always were;
// in a text Windows-1252 holds, its letters beyond the accented range 192 to
// 255 (Š, ž, Ÿ) are kept, as they always were.
// A carriage return sets `hadLineBreak`. Without a list the text is taken as
// basic Latin.
FoldedText foldAccents(std::string_view text, CodeWhat codeWhat, bool yIsVowel);
FoldedText foldAccents(std::string_view text, CodeWhat codeWhat, bool yIsVowel,
                       const std::vector<const Alphabet*>& alphabets);

// Every letter moves `moveBy` places forward, the alphabet's last letter
// wrapping round to its first (Z to A, я to а). A move by the alphabet's
// whole length (24 or 25 in Greek) comes back to where it started.
CodeKey makeShiftKey(int moveBy, const Alphabet& alphabet = alphabetOf(AlphabetId::BasicLatin));

// A random mix of the coded class: every coded letter is written as another
// letter of its class, every other letter as itself. Letters are given their
// code letters in alphabet order, each drawn uniformly from the code letters
// still free; a draw of the letter itself is drawn again, except for the last
// coded letter, where it means the only free code letter is the letter itself
// and the whole key is begun again (continuing the same random sequence, so a
// failed sequence is never repeated). Draws are over the alphabet's letters,
// 26 for basic Latin. A class of fewer than two letters cannot be mixed and
// stays uncoded.
CodeKey makeRandomKey(CodeWhat codeWhat, bool yIsVowel, Random& random,
                      const Alphabet& alphabet = alphabetOf(AlphabetId::BasicLatin));

// Writes each letter of a key's alphabet as its code letter in the same case;
// every other character is copied unchanged. `folded` is UTF-8.
std::string encodeText(std::string_view folded, const CodeKey& key);
std::string encodeText(std::string_view folded, const std::vector<CodeKey>& keys);

// The capital of letter `letter` (numbered from 1) of `alphabet`; ß stays ß,
// as the case rules keep it among capitals (so a German text's coded capitals
// stay in Windows-1252).
char32_t capitalOf(const Alphabet& alphabet, int letter);

}  // namespace vantrel
