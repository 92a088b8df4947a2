#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/unicode_text.h"

namespace vantrel {

// The standard alphabets of the languages the engine knows, and which of them
// a word list or a text is written in. A tool takes from its alphabet what it
// makes letters of: the Wordsearch's filler letters, the Code Breaker's code
// letters with their vowels and consonants, the character panel's letters.
//
// Storage: a fixed table, one Alphabet per language. Letters are code points
// (one letter, one cell) in alphabet order, the capitals position for
// position with the small letters, so a letter's case is taken by its
// position and never needs a case mapping (Turkish i and İ, German ß and ẞ).
// A digraph that some languages count as a letter (Czech and Slovak ch) is two
// cells, so it is not in the table.
//
// Choosing (chooseAlphabet): the text's main script decides Greek, Cyrillic or
// Latin; Greek has one alphabet. For Latin and Cyrillic the letters decide:
// each alphabet scores the distinct letters of the text (of that script, case
// ignored) that it writes, leaving out the letters every alphabet of the
// script has (a to z for Latin); the highest score wins, a tie going to the
// alphabet of `locale`'s language when it is among the best, else to the one
// listed first. A Latin text with no letter beyond a to z has the basic Latin
// alphabet (A to Z); a Cyrillic one with no deciding letter, Russian.
//
// Folding (foldToAlphabet), for a tool that works on an alphabet's letters
// only: a letter of the alphabet stays itself (Russian й, Polish ą, Turkish
// ı); a variant spelling becomes its letter (Greek final ς is σ, Romanian ş
// with a cedilla is ș with a comma); any other letter loses its accents when
// that leaves a letter of the alphabet (ą is a in basic Latin, ά is α, ё is е
// in Ukrainian); a letter with a stroke counts as its letter without (ł is l,
// ø is o, đ is d). A letter that still is not in the alphabet (ß in basic
// Latin, æ, a letter of another script) stays as it is, and the tool leaves it
// uncoded.
enum class AlphabetId : std::uint8_t {
    BasicLatin,  // English and every Latin text without letters of its own: A to Z
    German,
    French,  // A to Z; é, è, ç ... are written but fold
    Spanish,
    Polish,
    Czech,
    Slovak,
    Turkish,
    Romanian,
    Greek,
    Russian,
    Ukrainian,
};

struct Alphabet {
    AlphabetId id;
    std::string_view name;      // "Polish"
    std::string_view language;  // the language subtag of a locale: "pl"
    Script script;
    std::u32string_view lower;     // the standard letters, small, in alphabet order
    std::u32string_view upper;     // the same letters as capitals, position for position
    std::u32string_view vowels;    // small letters; y where the vowels depend on the choice of y is not here
    std::u32string_view yVowel;    // the letter that counts as a vowel only when the tool is told so (y)
    std::u32string_view neither;   // neither vowel nor consonant: the Cyrillic hard and soft signs
    std::u32string_view written;   // small letters the language writes beyond its alphabet (French é)
    std::u32string_view variants;  // pairs: a variant spelling, then the letter it stands for

    std::size_t size() const { return lower.size(); }
    // The letter's place in alphabet order (0-based), in either case; -1 when
    // it is not a letter of this alphabet.
    int indexOf(char32_t letter) const;
    bool contains(char32_t letter) const { return indexOf(letter) >= 0; }
    bool isVowel(char32_t letter, bool yIsVowel) const;
    bool isConsonant(char32_t letter, bool yIsVowel) const;
};

std::span<const Alphabet> allAlphabets();
const Alphabet& alphabetOf(AlphabetId id);

// The alphabet a text's letters are written in, by its main script (see
// above). `codePoints` are a checked text's; `locale` is normally the
// program's locale and only breaks ties.
const Alphabet& chooseAlphabet(std::u32string_view codePoints, std::string_view locale = {});

// The alphabet of the letters of `script` within the text: a text that mixes
// scripts has one alphabet for each. Script None or Other gives basic Latin.
const Alphabet& chooseAlphabet(std::u32string_view codePoints, Script script, std::string_view locale = {});

// The alphabet of each script the text's letters are in (Latin, Greek,
// Cyrillic), in the order the scripts are first met: a tool that codes a
// text mixing scripts codes each script's letters within its own alphabet.
// Empty for a text without such letters.
std::vector<const Alphabet*> alphabetsOf(std::u32string_view codePoints, std::string_view locale = {});

// The letter a tool works with in place of `letter` (see above); the case is
// kept.
char32_t foldToAlphabet(char32_t letter, const Alphabet& alphabet);

// The letters for the character panel: those of the alphabet a keyboard may
// lack, small then capitals. For a Latin alphabet its letters beyond A to Z
// and the letters it writes beyond its alphabet; for Greek and Cyrillic every
// letter, then the written ones (Greek ά, έ ... and final ς).
std::u32string panelLetters(const Alphabet& alphabet);

}  // namespace vantrel
