#include "codebreaker/codebreaker_coding.h"

namespace vantrel {

bool CodeKey::isEmpty() const
{
    for (std::int16_t e : entries) {
        if (e != 0)
            return false;
    }
    return true;
}

bool CodeKey::isPermutation() const
{
    std::array<bool, kLetterCount> seen{};
    for (std::int16_t e : entries) {
        if (e < 1 || e > kLetterCount || seen[e - 1])
            return false;
        seen[e - 1] = true;
    }
    return true;
}

int CodeKey::plainLetterOf(int code) const
{
    for (int i = 1; i <= kLetterCount; ++i) {
        if ((*this)[i] == code)
            return i;
    }
    return 0;
}

int letterNumber(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 1;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 1;
    return 0;
}

bool isVowel(int letter, bool yIsVowel)
{
    switch (letter) {
    case 1:
    case 5:
    case 9:
    case 15:
    case 21:
        return true;
    case 25:
        return yIsVowel;
    default:
        return false;
    }
}

bool isCodedClass(int letter, CodeWhat codeWhat, bool yIsVowel)
{
    switch (codeWhat) {
    case CodeWhat::VowelsOnly:
        return isVowel(letter, yIsVowel);
    case CodeWhat::ConsonantsOnly:
        return !isVowel(letter, yIsVowel);
    case CodeWhat::AllLetters:
        break;
    }
    return true;
}

namespace {

// One row of the folding table: the plain letters an accented character
// becomes, and whether it then belongs to the vowels (kept as typed when only
// consonants are coded) or the consonants (kept when only vowels are coded).
// Ý, ý and ÿ follow y: kept under ConsonantsOnly only when y is a vowel.
enum class FoldClass { Vowel, Consonant, LetterY };

struct Fold {
    const char* plain;  // nullptr: not folded
    FoldClass cls;
};

Fold foldOf(unsigned char c)
{
    if (c >= 192 && c <= 197)
        return {"A", FoldClass::Vowel};
    if (c >= 224 && c <= 229)
        return {"a", FoldClass::Vowel};
    if ((c >= 200 && c <= 203))
        return {"E", FoldClass::Vowel};
    if ((c >= 232 && c <= 235))
        return {"e", FoldClass::Vowel};
    if (c >= 204 && c <= 207)
        return {"I", FoldClass::Vowel};
    if (c >= 236 && c <= 239)
        return {"i", FoldClass::Vowel};
    if ((c >= 210 && c <= 214) || c == 216)
        return {"O", FoldClass::Vowel};
    if ((c >= 242 && c <= 246) || c == 248 || c == 240)
        return {"o", FoldClass::Vowel};
    if (c >= 217 && c <= 220)
        return {"U", FoldClass::Vowel};
    if (c >= 249 && c <= 252)
        return {"u", FoldClass::Vowel};
    switch (c) {
    case 198:
        return {"AE", FoldClass::Vowel};
    case 230:
        return {"ae", FoldClass::Vowel};
    case 199:
        return {"C", FoldClass::Consonant};
    case 231:
        return {"c", FoldClass::Consonant};
    case 208:
        return {"D", FoldClass::Consonant};
    case 209:
        return {"N", FoldClass::Consonant};
    case 241:
        return {"n", FoldClass::Consonant};
    case 215:
        return {"X", FoldClass::Consonant};
    case 223:
        return {"ss", FoldClass::Consonant};
    case 221:
        return {"Y", FoldClass::LetterY};
    case 253:
    case 255:
        return {"y", FoldClass::LetterY};
    default:
        return {nullptr, FoldClass::Vowel};
    }
}

bool keepsAccent(FoldClass cls, CodeWhat codeWhat, bool yIsVowel)
{
    switch (cls) {
    case FoldClass::Vowel:
        return codeWhat == CodeWhat::ConsonantsOnly;
    case FoldClass::Consonant:
        return codeWhat == CodeWhat::VowelsOnly;
    case FoldClass::LetterY:
        return codeWhat == CodeWhat::ConsonantsOnly && yIsVowel;
    }
    return false;
}

}  // namespace

FoldedText foldAccents(std::string_view text, CodeWhat codeWhat, bool yIsVowel)
{
    FoldedText result;
    result.text.reserve(text.size() + text.size() / 8);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\r')
            result.hadLineBreak = true;
        const Fold fold = foldOf(c);
        if (fold.plain && !keepsAccent(fold.cls, codeWhat, yIsVowel))
            result.text += fold.plain;
        else
            result.text += ch;
    }
    return result;
}

CodeKey makeShiftKey(int moveBy)
{
    CodeKey key;
    for (int i = 1; i <= kLetterCount; ++i) {
        int code = i + moveBy;
        if (code > kLetterCount)
            code -= kLetterCount;
        key[i] = static_cast<std::int16_t>(code);
    }
    return key;
}

CodeKey makeRandomKey(CodeWhat codeWhat, bool yIsVowel, Random& random)
{
    int last = kLetterCount;
    if (codeWhat == CodeWhat::VowelsOnly)
        last = yIsVowel ? 25 : 21;

    for (;;) {
        CodeKey key;
        std::array<bool, kLetterCount + 1> taken{};
        for (int i = 1; i <= kLetterCount; ++i) {
            if (!isCodedClass(i, codeWhat, yIsVowel)) {
                key[i] = static_cast<std::int16_t>(i);
                taken[i] = true;
            }
        }
        bool restart = false;
        for (int i = 1; i <= kLetterCount && !restart; ++i) {
            if (key[i] != 0)
                continue;
            for (;;) {
                const int r = random.below(kLetterCount) + 1;
                if (taken[r])
                    continue;
                if (r != i) {
                    key[i] = static_cast<std::int16_t>(r);
                    taken[r] = true;
                    break;
                }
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
    std::string coded(folded);
    for (char& ch : coded) {
        const auto c = static_cast<unsigned char>(ch);
        const int letter = letterNumber(c);
        if (letter == 0 || key[letter] < 1 || key[letter] > kLetterCount)
            continue;
        const int base = c <= 'Z' ? 64 : 96;
        ch = static_cast<char>(base + key[letter]);
    }
    return coded;
}

}  // namespace vantrel
