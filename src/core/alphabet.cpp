/*
 * Holds the fixed table of language alphabets and the functions that pick one for a text, sort its
 * letters into vowels and consonants, and fold other letters into it. chooseAlphabet gathers a
 * text's deciding letters through decidingLetters, scores each alphabet of the script with writes
 * and keeps the best; alphabetsOf runs that choice once per script met. foldToAlphabet tries, in
 * order, membership, the variant pairs, then NFD accent removal followed by the stroke table. Case
 * is taken by position in the lower and upper strings, and strokes by position in the two stroke
 * strings, so each pair must stay aligned cell for cell.
 */
#include "core/alphabet.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <string>

namespace vantrel {

namespace {

// Shared by the basic Latin and French rows, and the set of letters decidingLetters leaves out of
// a Latin text's score.
constexpr std::u32string_view kAtoZ = U"abcdefghijklmnopqrstuvwxyz";

// clang-format off
constexpr std::array<Alphabet, 12> kAlphabets = {{
    {AlphabetId::BasicLatin, "Basic Latin", "en", Script::Latin,
     kAtoZ, U"ABCDEFGHIJKLMNOPQRSTUVWXYZ",
     U"aeiou", U"y", U"", U"", U""},
    {AlphabetId::German, "German", "de", Script::Latin,
     U"abcdefghijklmnopqrstuvwxyzäöüß", U"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜẞ",
     U"aeiouäöü", U"y", U"", U"", U""},
    {AlphabetId::French, "French", "fr", Script::Latin,
     kAtoZ, U"ABCDEFGHIJKLMNOPQRSTUVWXYZ",
     U"aeiou", U"y", U"", U"àâæçéèêëîïôœùûüÿ", U""},
    {AlphabetId::Spanish, "Spanish", "es", Script::Latin,
     U"abcdefghijklmnñopqrstuvwxyz", U"ABCDEFGHIJKLMNÑOPQRSTUVWXYZ",
     U"aeiou", U"y", U"", U"áéíóúü", U""},
    {AlphabetId::Polish, "Polish", "pl", Script::Latin,
     U"aąbcćdeęfghijklłmnńoóprsśtuwyzźż", U"AĄBCĆDEĘFGHIJKLŁMNŃOÓPRSŚTUWYZŹŻ",
     U"aąeęioóuy", U"", U"", U"", U""},
    {AlphabetId::Czech, "Czech", "cs", Script::Latin,
     U"aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž", U"AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ",
     U"aáeéěiíoóuúůyý", U"", U"", U"", U""},
    {AlphabetId::Slovak, "Slovak", "sk", Script::Latin,
     U"aáäbcčdďeéfghiíjklĺľmnňoóôpqrŕsštťuúvwxyýzž", U"AÁÄBCČDĎEÉFGHIÍJKLĹĽMNŇOÓÔPQRŔSŠTŤUÚVWXYÝZŽ",
     U"aáäeéiíoóôuúyý", U"", U"", U"", U""},
    {AlphabetId::Turkish, "Turkish", "tr", Script::Latin,
     U"abcçdefgğhıijklmnoöprsştuüvyz", U"ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ",
     U"aeıioöuü", U"", U"", U"âîû", U""},
    {AlphabetId::Romanian, "Romanian", "ro", Script::Latin,
     U"aăâbcdefghiîjklmnopqrsștțuvwxyz", U"AĂÂBCDEFGHIÎJKLMNOPQRSȘTȚUVWXYZ",
     U"aăâeiîou", U"y", U"", U"", U"şșţț"},
    {AlphabetId::Greek, "Greek", "el", Script::Greek,
     U"αβγδεζηθικλμνξοπρστυφχψω", U"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ",
     U"αεηιουω", U"", U"", U"άέήίόύώϊϋΐΰς", U"ςσ"},
    {AlphabetId::Russian, "Russian", "ru", Script::Cyrillic,
     U"абвгдеёжзийклмнопрстуфхцчшщъыьэюя", U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
     U"аеёиоуыэюя", U"", U"ъь", U"", U""},
    {AlphabetId::Ukrainian, "Ukrainian", "uk", Script::Cyrillic,
     U"абвгґдеєжзиіїйклмнопрстуфхцчшщьюя", U"АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ",
     U"аеєиіїоуюя", U"", U"ь", U"", U""},
}};
// clang-format on

// Letters with a stroke or bar through them, which Unicode does not decompose
// into a letter and an accent, with the letter they are written on.
constexpr std::u32string_view kStroked = U"łŁøØđĐħĦŧŦƀɨıƗ";
// Position for position with kStroked: withoutStroke maps the letter at index i there to the
// letter at index i here, so ø at index 2 gives o; both strings must keep the same length and
// order.
constexpr std::u32string_view kUnstroked = U"lLoOdDhHtTbiiI";

bool holds(std::u32string_view letters, char32_t c)
{
    return letters.find(c) != std::u32string_view::npos;
}

char32_t simpleLower(char32_t c)
{
    // u_tolower is ICU's simple one-to-one mapping, so the result is always a single code point,
    // and a code point without a small form comes back unchanged.
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

char32_t simpleUpper(char32_t c)
{
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
}

// The letter with its accents taken off: the first code point of its
// canonical decomposition (ś is s and an acute; ΐ is ι, a diaeresis and an
// accent); the letter itself when it has none.
char32_t withoutAccents(char32_t c)
{
    // If ICU's NFD data cannot be loaded, the letter is left as it is instead of failing the fold.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status) || nfd == nullptr)
        return c;
    icu::UnicodeString decomposition;
    // getDecomposition returns false for a letter that has no decomposition, such as ł, which
    // withoutStroke then handles.
    if (!nfd->getDecomposition(static_cast<UChar32>(c), decomposition) || decomposition.isEmpty())
        return c;
    // Only the base is kept: ś decomposes to s followed by a combining acute, giving s; case
    // survives, so Ś gives S.
    return static_cast<char32_t>(decomposition.char32At(0));
}

char32_t withoutStroke(char32_t c)
{
    const std::size_t at = kStroked.find(c);
    return at == std::u32string_view::npos ? c : kUnstroked[at];
}

// The letters of the text that decide between the alphabets of `script`:
// its letters of that script, small, each once; for Latin without a to z.
std::u32string decidingLetters(std::u32string_view codePoints, Script script)
{
    std::u32string letters;
    for (char32_t c : codePoints) {
        // Letters of other scripts are skipped, so in a mixed text each script is decided by its
        // own letters only.
        if (!isLetter(c) || scriptOf(c) != script)
            continue;
        // İ stays itself: its small letter is the plain i, but only Turkish
        // writes it.
        const char32_t small = c == U'İ' ? c : simpleLower(c);
        // Example: for Latin, Straße keeps only ß, since S, t, r, a and e lower into a to z;
        // German is then the only alphabet that scores.
        if (script == Script::Latin && holds(kAtoZ, small))
            continue;
        // Each letter counts once however often the text uses it, so a score is a count of
        // distinct letters.
        if (!holds(letters, small))
            letters += small;
    }
    return letters;
}

bool writes(const Alphabet& alphabet, char32_t small)
{
    // A written letter such as French é counts as much as a letter of the alphabet itself.
    if (alphabet.contains(small) || holds(alphabet.written, small))
        return true;
    // Only the even positions of variants hold variant spellings, and a letter found there is one
    // the language writes, so Romanian ş scores for Romanian.
    for (std::size_t i = 0; i + 1 < alphabet.variants.size(); i += 2) {
        if (alphabet.variants[i] == small)
            return true;
    }
    return false;
}

}  // namespace

int Alphabet::indexOf(char32_t letter) const
{
    // The position found in upper is the same index as in lower, because the capitals run position
    // for position with the small letters.
    std::size_t at = lower.find(letter);
    if (at == std::u32string_view::npos)
        at = upper.find(letter);
    return at == std::u32string_view::npos ? -1 : static_cast<int>(at);
}

bool Alphabet::isVowel(char32_t letter, bool yIsVowel) const
{
    const int at = indexOf(letter);
    if (at < 0)
        return false;
    // A capital becomes its small form by position, not by a case mapping, so Turkish İ finds i
    // and the vowel lists need only small letters.
    const char32_t small = lower[static_cast<std::size_t>(at)];
    return holds(vowels, small) || (yIsVowel && holds(yVowel, small));
}

bool Alphabet::isConsonant(char32_t letter, bool yIsVowel) const
{
    const int at = indexOf(letter);
    // A letter outside the alphabet is neither vowel nor consonant, nor is one in neither, such as
    // the Russian hard and soft signs; in basic Latin with yIsVowel false, y counts as a
    // consonant.
    return at >= 0 && !isVowel(letter, yIsVowel) && !holds(neither, lower[static_cast<std::size_t>(at)]);
}

std::span<const Alphabet> allAlphabets()
{
    return kAlphabets;
}

const Alphabet& alphabetOf(AlphabetId id)
{
    // Indexes the table by the enum's value, so the rows of kAlphabets must stay in AlphabetId
    // order.
    return kAlphabets[static_cast<std::size_t>(id)];
}

const Alphabet& chooseAlphabet(std::u32string_view codePoints, std::string_view locale)
{
    return chooseAlphabet(codePoints, mainScript(codePoints), locale);
}

const Alphabet& chooseAlphabet(std::u32string_view codePoints, Script script, std::string_view locale)
{
    // Any other script, None included, falls back to basic Latin without looking at the text.
    if (script != Script::Latin && script != Script::Greek && script != Script::Cyrillic)
        return alphabetOf(AlphabetId::BasicLatin);
    const std::u32string letters = decidingLetters(codePoints, script);
    const std::string language = localeLanguage(locale);

    const Alphabet* best = nullptr;
    std::size_t bestScore = 0;
    bool bestIsLocales = false;
    for (const Alphabet& alphabet : kAlphabets) {
        if (alphabet.script != script)
            continue;
        const auto score = static_cast<std::size_t>(
            std::count_if(letters.begin(), letters.end(), [&alphabet](char32_t c) { return writes(alphabet, c); }));
        const bool isLocales = !language.empty() && alphabet.language == language;
        // The script's first row is always taken, and a later row replaces it only with a higher
        // score, or with an equal score above zero when it is the locale's and the current best is
        // not; so a text whose letters score zero everywhere keeps basic Latin or Russian.
        // Example: ü alone scores 1 for German, French, Spanish and Turkish; German wins unless
        // the locale's language is fr, es or tr.
        if (best == nullptr || score > bestScore || (score == bestScore && score > 0 && isLocales && !bestIsLocales)) {
            best = &alphabet;
            bestScore = score;
            bestIsLocales = isLocales;
        }
    }
    // best is never null: each of the three scripts let through above has at least one row in the
    // table.
    return *best;
}

std::vector<const Alphabet*> alphabetsOf(std::u32string_view codePoints, std::string_view locale)
{
    // scripts keeps the order in which they are first met and lists each once, so a text in one
    // script gives one alphabet.
    std::vector<Script> scripts;
    for (char32_t c : codePoints) {
        if (!isLetter(c))
            continue;
        const Script script = scriptOf(c);
        if ((script == Script::Latin || script == Script::Greek || script == Script::Cyrillic) &&
            std::find(scripts.begin(), scripts.end(), script) == scripts.end())
            scripts.push_back(script);
    }
    std::vector<const Alphabet*> alphabets;
    // Each choice rescans the whole text, and decidingLetters keeps only the letters of that
    // script.
    for (Script script : scripts)
        alphabets.push_back(&chooseAlphabet(codePoints, script, locale));
    return alphabets;
}

char32_t foldToAlphabet(char32_t letter, const Alphabet& alphabet)
{
    // A letter already in the alphabet, in either case, is returned untouched, so Turkish ı is
    // never folded to i.
    if (alphabet.contains(letter))
        return letter;
    const bool capital = isUpperCase(letter);
    auto inCaseOfLetter = [&](char32_t small) {
        const int at = alphabet.indexOf(small);
        // The target's capital is taken by position: Romanian Ş lowers to ş, finds ș, and returns
        // Ș.
        return capital ? alphabet.upper[static_cast<std::size_t>(at)] : small;
    };
    const char32_t small = simpleLower(letter);
    // The small form is compared, so one pair serves both cases.
    for (std::size_t i = 0; i + 1 < alphabet.variants.size(); i += 2) {
        if (alphabet.variants[i] == small && alphabet.contains(alphabet.variants[i + 1]))
            return inCaseOfLetter(alphabet.variants[i + 1]);
    }
    // Accents come off before strokes, so a letter that decomposes to a stroked base still reaches
    // the plain letter; both steps keep the case, so Ø gives O and ά gives α.
    const char32_t base = withoutStroke(withoutAccents(letter));
    // A base the alphabet lacks is rejected, so ß and æ, which have neither a decomposition nor a
    // stroke, come back unchanged.
    if (base != letter && alphabet.contains(base))
        return base;
    return letter;
}

std::u32string panelLetters(const Alphabet& alphabet)
{
    std::u32string letters;
    // add keeps each letter once, in the order first met.
    auto add = [&letters](char32_t c) {
        if (!holds(letters, c))
            letters += c;
    };
    for (char32_t c : alphabet.lower) {
        // ASCII letters are left out; Greek and Cyrillic letters are all at or above 0x80, so
        // every one of them is added.
        if (c >= 0x80)
            add(c);
    }
    for (char32_t c : alphabet.written)
        add(c);
    for (char32_t c : alphabet.upper) {
        if (c >= 0x80)
            add(c);
    }
    for (char32_t c : alphabet.written) {
        const char32_t capital = simpleUpper(c);
        // A written letter's capital is added only when it differs and the alphabet lacks it:
        // Greek final ς uppercases to Σ, already in the alphabet, so it is not added twice.
        if (capital != c && !alphabet.contains(capital))
            add(capital);
    }
    return letters;
}

}  // namespace vantrel
