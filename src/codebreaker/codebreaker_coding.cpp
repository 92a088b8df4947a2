/*
 * Supplies the Code Breaker's letter coding. codeAlphabetsOf picks the alphabets a text is coded
 * in, and foldAccents writes accented letters as letters of those alphabets where their class is
 * coded. makeShiftKey and makeRandomKey fill a CodeKey over one alphabet, and encodeText writes
 * each character through the first key whose alphabet holds it. Letters are numbered from 1
 * throughout. The class tests in isCodedClass and foldsTo decide both which letters a random key
 * mixes and which accented letters are folded.
 */
#include "codebreaker/codebreaker_coding.h"

#include <algorithm>

#include "core/cp1252.h"
#include "core/unicode_text.h"

namespace vantrel {

std::vector<const Alphabet*> codeAlphabetsOf(std::u32string_view cells, std::string_view locale)
{
    const Alphabet& basic = alphabetOf(AlphabetId::BasicLatin);
    std::vector<const Alphabet*> alphabets = alphabetsOf(cells, locale);
    for (const Alphabet*& alphabet : alphabets) {
        // An alphabet whose lower-case letters compare equal to basic Latin's is swapped for the
        // basic Latin alphabet itself, so keys made for it carry BasicLatin's id.
        if (alphabet->lower == basic.lower)
            alphabet = &basic;
    }
    if (alphabets.empty())
        alphabets.push_back(&basic);
    return alphabets;
}

bool CodeKey::isEmpty() const
{
    // A key with no entries counts as empty.
    for (std::int16_t e : entries) {
        if (e != 0)
            return false;
    }
    return true;
}

bool CodeKey::isPermutation() const
{
    // Entries outside 1 to size(), or seen before, fail at once: {2,1,3} passes and {2,2,3} fails
    // at the second 2. A key with no entries fails.
    std::vector<bool> seen(entries.size());
    for (std::int16_t e : entries) {
        if (e < 1 || e > size() || seen[static_cast<std::size_t>(e - 1)])
            return false;
        seen[static_cast<std::size_t>(e - 1)] = true;
    }
    return !entries.empty();
}

int CodeKey::plainLetterOf(int code) const
{
    // A linear search that returns the first plain letter whose entry is `code`.
    for (int i = 1; i <= size(); ++i) {
        if ((*this)[i] == code)
            return i;
    }
    return 0;
}

int letterNumber(char32_t c)
{
    // Only ASCII letters count; an accented letter gives 0.
    if (c >= U'A' && c <= U'Z')
        return static_cast<int>(c - U'A') + 1;
    if (c >= U'a' && c <= U'z')
        return static_cast<int>(c - U'a') + 1;
    return 0;
}

bool isVowel(int letter, bool yIsVowel, const Alphabet& alphabet)
{
    if (letter < 1 || letter > static_cast<int>(alphabet.size()))
        return false;
    return alphabet.isVowel(alphabet.lower[static_cast<std::size_t>(letter - 1)], yIsVowel);
}

bool isCodedClass(int letter, CodeWhat codeWhat, bool yIsVowel, const Alphabet& alphabet)
{
    if (letter < 1 || letter > static_cast<int>(alphabet.size()))
        return false;
    const char32_t small = alphabet.lower[static_cast<std::size_t>(letter - 1)];
    switch (codeWhat) {
    case CodeWhat::VowelsOnly:
        return alphabet.isVowel(small, yIsVowel);
    case CodeWhat::ConsonantsOnly:
        return alphabet.isConsonant(small, yIsVowel);
    case CodeWhat::AllLetters:
        break;
    }
    return true;
}

char32_t capitalOf(const Alphabet& alphabet, int letter)
{
    // A letter number outside the alphabet gives a space.
    if (letter < 1 || letter > static_cast<int>(alphabet.size()))
        return U' ';
    // ß stays ß among capitals, as the case rules keep it.
    const char32_t capital = alphabet.upper[static_cast<std::size_t>(letter - 1)];
    return capital == U'ẞ' ? U'ß' : capital;
}

namespace {

// The alphabet of the list that codes `letter`: the one of its script.
const Alphabet* alphabetFor(char32_t letter, const std::vector<const Alphabet*>& alphabets)
{
    // The first alphabet of the list in the character's script wins. When none matches, the result
    // is nullptr and the character is left to the old Latin folds.
    const Script script = scriptOf(letter);
    for (const Alphabet* alphabet : alphabets) {
        if (alphabet->script == script)
            return alphabet;
    }
    return nullptr;
}

const Alphabet* latinAlphabetOf(const std::vector<const Alphabet*>& alphabets)
{
    for (const Alphabet* alphabet : alphabets) {
        if (alphabet->script == Script::Latin)
            return alphabet;
    }
    return nullptr;
}

// The letters the coding has always written in plain Latin letters although
// no alphabet folds them: the ligature, sharp s, eth and the times sign.
std::u32string_view oldLatinFold(char32_t c)
{
    switch (c) {
    case U'Æ':
        return U"AE";
    case U'æ':
        return U"ae";
    case U'ß':
        return U"ss";
    case U'ð':
        return U"o";
    case U'Ð':
        return U"D";
    case U'×':
        return U"X";
    default:
        return {};
    }
}

// Whether an accented letter standing for `letter` is written as it. An
// accented y keeps its accent only where y is a vowel and only consonants are
// coded, as the coding has always had it.
bool foldsTo(const Alphabet& alphabet, char32_t letter, CodeWhat codeWhat, bool yIsVowel)
{
    const int index = alphabet.indexOf(letter);
    if (index < 0)
        return false;
    // A letter listed in the alphabet's yVowel is decided here, before the class test. Only
    // ConsonantsOnly with yIsVowel keeps its accent, whatever isCodedClass would say.
    if (alphabet.yVowel.find(alphabet.lower[static_cast<std::size_t>(index)]) != std::u32string_view::npos)
        return !(codeWhat == CodeWhat::ConsonantsOnly && yIsVowel);
    return isCodedClass(index + 1, codeWhat, yIsVowel, alphabet);
}

}  // namespace

FoldedText foldAccents(std::string_view text, CodeWhat codeWhat, bool yIsVowel)
{
    return foldAccents(text, codeWhat, yIsVowel, {&alphabetOf(AlphabetId::BasicLatin)});
}

FoldedText foldAccents(std::string_view text, CodeWhat codeWhat, bool yIsVowel,
                       const std::vector<const Alphabet*>& alphabets)
{
    const Alphabet* latin = latinAlphabetOf(alphabets);
    const std::u32string cells = decodeUtf8(text);
    // In a text Windows-1252 holds, its letters outside the accented range
    // 192 to 255 (Š, ž, Ÿ) have never been folded, and are not now.
    const bool windowsText =
        std::all_of(cells.begin(), cells.end(), [](char32_t c) { return unicodeToCp1252(c).has_value(); });
    std::u32string folded;
    FoldedText result;
    for (const char32_t c : cells) {
        if (c == U'\r')
            result.hadLineBreak = true;
        if (windowsText && c > 0xFF) {
            folded += c;
            continue;
        }
        // A letter of a listed script that its alphabet lacks is a fold candidate. The fold counts
        // only when it turns the letter into one the alphabet holds, and foldsTo then picks the
        // base or the accented letter.
        if (const Alphabet* alphabet = alphabetFor(c, alphabets); alphabet && !alphabet->contains(c)) {
            const char32_t base = foldToAlphabet(c, *alphabet);
            if (base != c && alphabet->contains(base)) {
                folded += foldsTo(*alphabet, base, codeWhat, yIsVowel) ? base : c;
                continue;
            }
        }
        const std::u32string_view old = oldLatinFold(c);
        // The old folds apply only when the list has a Latin alphabet without c, and they are
        // tested by their first letter: ß becomes ss only where s is in the coded class.
        if (!old.empty() && latin && !latin->contains(c) && foldsTo(*latin, old.front(), codeWhat, yIsVowel)) {
            folded += old;
            continue;
        }
        folded += c;
    }
    result.text = encodeUtf8(folded);
    return result;
}

CodeKey makeShiftKey(int moveBy, const Alphabet& alphabet)
{
    CodeKey key(alphabet);
    const int n = key.size();
    for (int i = 1; i <= n; ++i)
        key[i] = static_cast<std::int16_t>((i - 1 + moveBy) % n + 1);
    return key;
}

CodeKey makeRandomKey(CodeWhat codeWhat, bool yIsVowel, Random& random, const Alphabet& alphabet)
{
    const int n = static_cast<int>(alphabet.size());
    int last = 0;
    int codedCount = 0;
    // `last` ends as the highest-numbered coded letter, the one whose self-draw forces a restart.
    for (int i = 1; i <= n; ++i) {
        if (isCodedClass(i, codeWhat, yIsVowel, alphabet)) {
            last = i;
            ++codedCount;
        }
    }

    for (;;) {
        CodeKey key(alphabet);
        std::vector<bool> taken(static_cast<std::size_t>(n) + 1);
        for (int i = 1; i <= n; ++i) {
            // Uncoded letters are fixed to themselves and marked taken, and so is every letter
            // when fewer than two are coded. Only coded letters stay free to draw, and a
            // one-letter class returns at once as an identity key.
            if (codedCount < 2 || !isCodedClass(i, codeWhat, yIsVowel, alphabet)) {
                key[i] = static_cast<std::int16_t>(i);
                taken[static_cast<std::size_t>(i)] = true;
            }
        }
        bool restart = false;
        for (int i = 1; i <= n && !restart; ++i) {
            if (key[i] != 0)
                continue;
            for (;;) {
                const int r = random.below(n) + 1;
                // Draws that are already taken, which include every uncoded letter, are drawn
                // again.
                if (r < 1 || r > n || taken[static_cast<std::size_t>(r)])
                    continue;
                if (r != i) {
                    key[i] = static_cast<std::int16_t>(r);
                    taken[static_cast<std::size_t>(r)] = true;
                    break;
                }
                // Example: under VowelsOnly with yIsVowel false, suppose a, e, i and o take e, a,
                // o and i. The only free code letter for u (21, the last) is then u, so the key is
                // begun again.
                if (i == last) {
                    restart = true;
                    break;
                }
            }
        }
        if (!restart)
            return key;
    }
}

std::string encodeText(std::string_view folded, const CodeKey& key)
{
    return encodeText(folded, std::vector<CodeKey>{key});
}

std::string encodeText(std::string_view folded, const std::vector<CodeKey>& keys)
{
    std::u32string cells = decodeUtf8(folded);
    for (char32_t& c : cells) {
        for (const CodeKey& key : keys) {
            const Alphabet& alphabet = key.letters();
            // indexOf gives -1 for a character the alphabet lacks, which makes `letter` 0, and the
            // next key is tried.
            const int letter = alphabet.indexOf(c) + 1;
            if (letter == 0 || letter > key.size())
                continue;
            const int code = key[letter];
            if (code >= 1 && code <= key.size()) {
                // The case is read by comparing the character with the alphabet's capital of that
                // letter. A capital becomes capitalOf(code), so a coded capital is never ẞ.
                const bool capital = alphabet.upper[static_cast<std::size_t>(letter - 1)] == c;
                c = capital ? capitalOf(alphabet, code) : alphabet.lower[static_cast<std::size_t>(code - 1)];
            }
            // The first key whose alphabet holds the character ends the search even when its entry
            // is 0, so an unmade key leaves its letters unchanged.
            break;
        }
    }
    return encodeUtf8(cells);
}

}  // namespace vantrel
