/*
 * Tests the alphabet tables and the functions built on them: each alphabet's letter, vowel and
 * consonant counts and case pairs, the table order, letter classes, choosing an alphabet for a
 * text, folding letters into an alphabet, and the letters a character panel offers. Most cases are
 * parameterized rows, each named by its own name field through rowName. Text cases first pass
 * through checkText, and only its code points go on to chooseAlphabet or alphabetsOf. The locale
 * argument is tried as a tie-breaker between alphabets that fit the letters equally well.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <set>
#include <string>
#include <vector>

#include "core/alphabet.h"
#include "core/unicode_text.h"
#include "support/named_rows.h"

namespace vantrel {
namespace {

using testing_support::rowName;

// Comparisons go through UTF-8 std::string so that gtest prints a failing value as readable text.
std::string utf8(std::u32string_view codePoints)
{
    return encodeUtf8(codePoints);
}

// Wraps the single code point as a one-element view, for letters streamed into failure messages
// and compared one by one.
std::string utf8(char32_t codePoint)
{
    return encodeUtf8(std::u32string_view(&codePoint, 1));
}

// --- The alphabets ----------------------------------------------------------

struct AlphabetRow {
    const char* name;
    AlphabetId id;
    std::size_t letters;
    std::size_t vowels;      // with y (where the choice is the tool's) not a vowel
    std::size_t consonants;  // likewise
    // Letters that are neither vowel nor consonant; the test derives this as letters minus vowels
    // minus consonants, so for Russian 33 − 10 − 21 = 2.
    std::size_t neither;
};

class Alphabets : public testing::TestWithParam<AlphabetRow> {};

TEST_P(Alphabets, HaveTheirStandardLettersVowelsAndConsonants)
{
    const AlphabetRow& row = GetParam();
    const Alphabet& alphabet = alphabetOf(row.id);
    EXPECT_EQ(alphabet.id, row.id);
    EXPECT_EQ(alphabet.size(), row.letters);
    // Each bool added to these counters counts 1 when true, so after the loop they hold how many
    // small letters fall in each class.
    std::size_t vowels = 0;
    std::size_t consonants = 0;
    std::size_t vowelsWithY = 0;
    for (char32_t c : alphabet.lower) {
        vowels += alphabet.isVowel(c, false);
        consonants += alphabet.isConsonant(c, false);
        vowelsWithY += alphabet.isVowel(c, true);
        // A letter is a vowel or a consonant, never both, whatever y is.
        EXPECT_FALSE(alphabet.isVowel(c, true) && alphabet.isConsonant(c, true)) << utf8(c);
    }
    // The counts are taken with y not a vowel (false), matching the row's columns.
    EXPECT_EQ(vowels, row.vowels);
    EXPECT_EQ(consonants, row.consonants);
    EXPECT_EQ(row.letters - vowels - consonants, row.neither);
    // Choosing y as a vowel must add exactly the yVowel letters, so each of them is a non-vowel of
    // the small letters without the choice.
    EXPECT_EQ(vowelsWithY, vowels + alphabet.yVowel.size());
}

TEST_P(Alphabets, CapitalsStandPositionForPositionWithTheSmallLetters)
{
    const Alphabet& alphabet = alphabetOf(GetParam().id);
    // ASSERT stops the test here, since the loop below indexes upper by positions of lower.
    ASSERT_EQ(alphabet.upper.size(), alphabet.lower.size());
    // Case mapping follows the alphabet's own language, so an alphabet such as Turkish can pair i
    // with İ and ı with I, which a mapping without the language would not.
    const CaseLanguage language = caseLanguageOfLocale(alphabet.language);
    // ß stays ß among capitals in a cell (upperCells); the table's capital ẞ is what a typed ẞ is.
    std::u32string capitals(alphabet.upper);
    std::replace(capitals.begin(), capitals.end(), U'\u1E9E', U'\u00DF');
    // Both directions are checked: capitals must lower to exactly the small letters, so the
    // table's ẞ has to lower to ß.
    EXPECT_EQ(utf8(upperCells(alphabet.lower, language)), utf8(capitals));
    EXPECT_EQ(utf8(lowerCells(alphabet.upper, language)), utf8(alphabet.lower));
    // Only small letters are checked for duplicates; together with the case round trip above this
    // keeps positions distinct for capitals too.
    const std::set<char32_t> distinct(alphabet.lower.begin(), alphabet.lower.end());
    EXPECT_EQ(distinct.size(), alphabet.size());
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        // Every letter must belong to the alphabet's script, which the per-script choice below
        // relies on.
        EXPECT_EQ(scriptOf(alphabet.lower[i]), alphabet.script) << utf8(alphabet.lower[i]);
        EXPECT_TRUE(isLowerCase(alphabet.lower[i])) << utf8(alphabet.lower[i]);
        EXPECT_TRUE(isUpperCase(alphabet.upper[i])) << utf8(alphabet.upper[i]);
        // indexOf gives one position for a letter in either case, and that position is its place
        // in both strings.
        EXPECT_EQ(alphabet.indexOf(alphabet.lower[i]), static_cast<int>(i));
        EXPECT_EQ(alphabet.indexOf(alphabet.upper[i]), static_cast<int>(i));
    }
}

// In every row letters equals vowels + consonants + neither, such as 33 = 10 + 22 + 1 for
// Ukrainian; the rows cover the same twelve ids the table test expects.
INSTANTIATE_TEST_SUITE_P(Languages, Alphabets,
                         testing::Values(AlphabetRow{"BasicLatin", AlphabetId::BasicLatin, 26, 5, 21, 0},
                                         AlphabetRow{"German", AlphabetId::German, 30, 8, 22, 0},
                                         AlphabetRow{"French", AlphabetId::French, 26, 5, 21, 0},
                                         AlphabetRow{"Spanish", AlphabetId::Spanish, 27, 5, 22, 0},
                                         AlphabetRow{"Polish", AlphabetId::Polish, 32, 9, 23, 0},
                                         AlphabetRow{"Czech", AlphabetId::Czech, 41, 14, 27, 0},
                                         AlphabetRow{"Slovak", AlphabetId::Slovak, 43, 14, 29, 0},
                                         AlphabetRow{"Turkish", AlphabetId::Turkish, 29, 8, 21, 0},
                                         AlphabetRow{"Romanian", AlphabetId::Romanian, 31, 8, 23, 0},
                                         AlphabetRow{"Greek", AlphabetId::Greek, 24, 7, 17, 0},
                                         AlphabetRow{"Russian", AlphabetId::Russian, 33, 10, 21, 2},
                                         AlphabetRow{"Ukrainian", AlphabetId::Ukrainian, 33, 10, 22, 1}),
                         rowName<AlphabetRow>);

// The id's numeric value must equal the alphabet's position in allAlphabets, so an id can index
// the table directly.
TEST(AlphabetTable, ListsEveryAlphabetOnceInTheOrderOfItsIds)
{
    const auto all = allAlphabets();
    ASSERT_EQ(all.size(), 12u);
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(all[i].id), i) << all[i].name;
}

// A letter, the y choice passed to both class calls, and the expected result of each call.
struct LetterClassRow {
    const char* name;
    AlphabetId id;
    char32_t letter;
    bool yIsVowel;
    bool vowel;
    bool consonant;
};

class LetterClasses : public testing::TestWithParam<LetterClassRow> {};

// The rows show the y choice acting only where the alphabet leaves it open: Polish y is a vowel
// even with the choice off, and Turkish y is a consonant even with it on.
TEST_P(LetterClasses, FollowTheAlphabet)
{
    const LetterClassRow& row = GetParam();
    const Alphabet& alphabet = alphabetOf(row.id);
    EXPECT_EQ(alphabet.isVowel(row.letter, row.yIsVowel), row.vowel);
    EXPECT_EQ(alphabet.isConsonant(row.letter, row.yIsVowel), row.consonant);
}

// Letters outside the alphabet, such as é for BasicLatin or Latin a for Russian, are neither vowel
// nor consonant; capitals are classed like their small letters.
INSTANTIATE_TEST_SUITE_P(
    Cases, LetterClasses,
    testing::Values(LetterClassRow{"EnglishYChosenVowel", AlphabetId::BasicLatin, U'Y', true, true, false},
                    LetterClassRow{"EnglishYChosenConsonant", AlphabetId::BasicLatin, U'y', false, false, true},
                    LetterClassRow{"PolishYAlwaysVowel", AlphabetId::Polish, U'y', false, true, false},
                    LetterClassRow{"PolishCapitalOgonekVowel", AlphabetId::Polish, U'Ą', false, true, false},
                    LetterClassRow{"TurkishDotlessVowel", AlphabetId::Turkish, U'ı', false, true, false},
                    LetterClassRow{"TurkishDottedCapitalVowel", AlphabetId::Turkish, U'İ', false, true, false},
                    LetterClassRow{"TurkishYConsonant", AlphabetId::Turkish, U'y', true, false, true},
                    LetterClassRow{"GreekCapitalOmegaVowel", AlphabetId::Greek, U'Ω', false, true, false},
                    LetterClassRow{"RussianHardSignNeither", AlphabetId::Russian, U'ъ', true, false, false},
                    LetterClassRow{"RussianShortIConsonant", AlphabetId::Russian, U'Й', false, false, true},
                    LetterClassRow{"UkrainianYiVowel", AlphabetId::Ukrainian, U'ї', false, true, false},
                    LetterClassRow{"AccentedLetterOutsideTheAlphabet", AlphabetId::BasicLatin, U'é', true, false,
                                   false},
                    LetterClassRow{"OtherScript", AlphabetId::Russian, U'a', true, false, false}),
    rowName<LetterClassRow>);

// --- Choosing the alphabet of a text ----------------------------------------

struct ChoiceRow {
    const char* name;
    // Any UTF-8 text; it must pass checkText before an alphabet is chosen.
    std::string text;
    // Locale string; empty means none, and both underscore and hyphen forms with any
    // capitalization are given.
    const char* locale;
    AlphabetId expected;
};

class Choices : public testing::TestWithParam<ChoiceRow> {};

TEST_P(Choices, FollowTheLetters)
{
    const ChoiceRow& row = GetParam();
    const CheckedText checked = checkText(row.text);
    // The code points are only used when the check succeeded, so a failure stops here.
    ASSERT_TRUE(checked.ok());
    EXPECT_EQ(chooseAlphabet(checked.codePoints, row.locale).name, alphabetOf(row.expected).name);
}

// čaj fits both Czech and Slovak: without a locale Czech wins, a Slovak locale picks Slovak, and a
// German locale is ignored because German is not in the tie; text with no letters gets BasicLatin.
INSTANTIATE_TEST_SUITE_P(
    Languages, Choices,
    testing::Values(ChoiceRow{"Polish", "Zażółć gęślą jaźń", "", AlphabetId::Polish},
                    ChoiceRow{"Czech", "Příliš žluťoučký kůň úpěl ďábelské ódy", "", AlphabetId::Czech},
                    ChoiceRow{"Slovak", "Ďateľ na potôčiku", "", AlphabetId::Slovak},
                    ChoiceRow{"Turkish", "Işık ağacın altında", "", AlphabetId::Turkish},
                    ChoiceRow{"TurkishWithOnlyACedilla", "şeker", "", AlphabetId::Turkish},
                    ChoiceRow{"TurkishDottedCapital", "İzmir", "", AlphabetId::Turkish},
                    ChoiceRow{"Romanian", "Știința și țara", "", AlphabetId::Romanian},
                    // The cedilla spellings of older Romanian keyboards still say Romanian
                    // when ă is there too.
                    ChoiceRow{"RomanianWithCedillas", "ştiinţă şi ţară", "", AlphabetId::Romanian},
                    ChoiceRow{"German", "Die Straße über den Fluss", "", AlphabetId::German},
                    ChoiceRow{"French", "L'élève naïf à Noël", "", AlphabetId::French},
                    ChoiceRow{"Spanish", "El niño pequeño", "", AlphabetId::Spanish},
                    ChoiceRow{"EnglishIsAToZ", "The quick brown fox", "", AlphabetId::BasicLatin},
                    // The locale breaks ties; it never makes a plain text German.
                    ChoiceRow{"PlainTextInAGermanLocale", "The quick brown fox", "de_DE.UTF-8", AlphabetId::BasicLatin},
                    ChoiceRow{"TieWithoutLocale", "čaj", "", AlphabetId::Czech},
                    ChoiceRow{"TieGoesToTheLocale", "čaj", "sk_SK.UTF-8", AlphabetId::Slovak},
                    ChoiceRow{"LocaleTagInCapitals", "čaj", "SK-SK", AlphabetId::Slovak},
                    ChoiceRow{"LocaleOutsideTheTie", "čaj", "de_DE", AlphabetId::Czech},
                    ChoiceRow{"Greek", "Η γλώσσα μας", "", AlphabetId::Greek},
                    ChoiceRow{"Russian", "Съешь же ещё этих мягких булок", "", AlphabetId::Russian},
                    ChoiceRow{"Ukrainian", "Їжак і ґава", "", AlphabetId::Ukrainian},
                    ChoiceRow{"CyrillicCommonLetters", "мама", "", AlphabetId::Russian},
                    ChoiceRow{"CyrillicCommonLettersUkrainianLocale", "мама", "uk_UA", AlphabetId::Ukrainian},
                    ChoiceRow{"MainScriptDecides", "Москва city", "", AlphabetId::Russian},
                    ChoiceRow{"NoLetters", "123 456", "", AlphabetId::BasicLatin}),
    rowName<ChoiceRow>);

struct MixedRow {
    const char* name;
    std::string text;
    const char* locale;
    std::vector<AlphabetId> expected;  // in the order the scripts are first met
};

class MixedScripts : public testing::TestWithParam<MixedRow> {};

// alphabetsOf yields one alphabet pointer per script present, each chosen from that script's
// letters alone.
TEST_P(MixedScripts, EachScriptHasItsOwnAlphabet)
{
    const MixedRow& row = GetParam();
    const CheckedText checked = checkText(row.text);
    ASSERT_TRUE(checked.ok());
    std::vector<AlphabetId> ids;
    for (const Alphabet* alphabet : alphabetsOf(checked.codePoints, row.locale))
        ids.push_back(alphabet->id);
    EXPECT_EQ(ids, row.expected);
}

// Unlike chooseAlphabet, a text with no letters yields an empty list; the Slovak locale breaks
// only the Latin tie, leaving мама Russian.
INSTANTIATE_TEST_SUITE_P(
    Cases, MixedScripts,
    testing::Values(
        // The Polish letters decide the Latin alphabet though i and the Greek
        // and Cyrillic words are no Polish.
        MixedRow{
            "ThreeScripts", "Ωμέγα, zażółć i Москва", "", {AlphabetId::Greek, AlphabetId::Polish, AlphabetId::Russian}},
        MixedRow{"UkrainianWithEnglish", "ґава means crow", "", {AlphabetId::Ukrainian, AlphabetId::BasicLatin}},
        MixedRow{"LocaleBreaksATieInEachScript", "мама, čaj", "sk_SK", {AlphabetId::Russian, AlphabetId::Slovak}},
        MixedRow{"OneScript", "Işık", "", {AlphabetId::Turkish}}, MixedRow{"NoLetters", "1, 2, 3", "", {}}),
    rowName<MixedRow>);

// This overload takes a script instead of a locale and weighs only letters of that script;
// Script::None falls back to BasicLatin as a letterless text does.
TEST(ChooseForAScript, TakesOnlyThatScriptsLetters)
{
    const CheckedText checked = checkText("Ωμέγα, zażółć i Москва");
    ASSERT_TRUE(checked.ok());
    EXPECT_EQ(chooseAlphabet(checked.codePoints, Script::Greek).id, AlphabetId::Greek);
    EXPECT_EQ(chooseAlphabet(checked.codePoints, Script::Latin).id, AlphabetId::Polish);
    EXPECT_EQ(chooseAlphabet(checked.codePoints, Script::Cyrillic).id, AlphabetId::Russian);
    EXPECT_EQ(chooseAlphabet(checked.codePoints, Script::None).id, AlphabetId::BasicLatin);
}

// --- Folding ----------------------------------------------------------------

struct FoldRow {
    const char* name;
    // A letter to fold, in either case.
    char32_t letter;
    AlphabetId alphabet;
    // The letter expected back, keeping the case of the input.
    char32_t expected;
};

class Folds : public testing::TestWithParam<FoldRow> {};

// Rows show the rules: a letter of the alphabet stays, a marked letter whose base is in the
// alphabet becomes that base, and a letter with no single base there (œ, ß, ї in Russian), another
// script, or a non-letter comes back unchanged.
TEST_P(Folds, GiveTheLetterOfTheAlphabet)
{
    const FoldRow& row = GetParam();
    EXPECT_EQ(utf8(foldToAlphabet(row.letter, alphabetOf(row.alphabet))), utf8(row.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, Folds,
                         testing::Values(FoldRow{"PolishOgonekInBasicLatin", U'ą', AlphabetId::BasicLatin, U'a'},
                                         FoldRow{"PolishAcuteCapitalInBasicLatin", U'Ś', AlphabetId::BasicLatin, U'S'},
                                         FoldRow{"PolishStrokeInBasicLatin", U'Ł', AlphabetId::BasicLatin, U'L'},
                                         FoldRow{"PolishLettersStayInPolish", U'ą', AlphabetId::Polish, U'ą'},
                                         FoldRow{"PolishStrokeStaysInPolish", U'ł', AlphabetId::Polish, U'ł'},
                                         FoldRow{"FrenchAcuteInFrench", U'é', AlphabetId::French, U'e'},
                                         FoldRow{"FrenchCedillaCapital", U'Ç', AlphabetId::French, U'C'},
                                         FoldRow{"LigatureHasNoOneLetter", U'œ', AlphabetId::French, U'œ'},
                                         FoldRow{"SharpSInBasicLatinStays", U'ß', AlphabetId::BasicLatin, U'ß'},
                                         FoldRow{"UmlautStaysInGerman", U'Ä', AlphabetId::German, U'Ä'},
                                         FoldRow{"UmlautInBasicLatin", U'ä', AlphabetId::BasicLatin, U'a'},
                                         FoldRow{"CzechRingStaysInCzech", U'ů', AlphabetId::Czech, U'ů'},
                                         FoldRow{"CzechRingInPolish", U'ů', AlphabetId::Polish, U'u'},
                                         FoldRow{"TurkishDotlessStaysInTurkish", U'ı', AlphabetId::Turkish, U'ı'},
                                         FoldRow{"TurkishDotlessInBasicLatin", U'ı', AlphabetId::BasicLatin, U'i'},
                                         FoldRow{"TurkishDottedCapitalInBasicLatin", U'İ', AlphabetId::BasicLatin,
                                                 U'I'},
                                         FoldRow{"RomanianCedillaIsComma", U'ş', AlphabetId::Romanian, U'ș'},
                                         FoldRow{"RomanianCedillaCapitalIsComma", U'Ţ', AlphabetId::Romanian, U'Ț'},
                                         FoldRow{"RomanianCommaInBasicLatin", U'ș', AlphabetId::BasicLatin, U's'},
                                         FoldRow{"GreekTonos", U'ά', AlphabetId::Greek, U'α'},
                                         FoldRow{"GreekCapitalTonos", U'Ώ', AlphabetId::Greek, U'Ω'},
                                         FoldRow{"GreekDiaeresisAndTonos", U'ΐ', AlphabetId::Greek, U'ι'},
                                         FoldRow{"GreekFinalSigma", U'ς', AlphabetId::Greek, U'σ'},
                                         FoldRow{"RussianShortIStays", U'й', AlphabetId::Russian, U'й'},
                                         FoldRow{"RussianYoStays", U'Ё', AlphabetId::Russian, U'Ё'},
                                         FoldRow{"YoInUkrainian", U'ё', AlphabetId::Ukrainian, U'е'},
                                         FoldRow{"UkrainianYiInRussianHasNoBase", U'ї', AlphabetId::Russian, U'ї'},
                                         FoldRow{"TwoMarks", U'ệ', AlphabetId::BasicLatin, U'e'},
                                         FoldRow{"NordicStroke", U'ø', AlphabetId::BasicLatin, U'o'},
                                         FoldRow{"OtherScriptStays", U'α', AlphabetId::BasicLatin, U'α'},
                                         FoldRow{"NonLetterStays", U'7', AlphabetId::Greek, U'7'}),
                         rowName<FoldRow>);

// --- The character panel ----------------------------------------------------

struct PanelRow {
    const char* name;
    AlphabetId id;
    // The expected panel string, small letters first and then their capitals in the same order.
    std::u32string letters;
};

class Panels : public testing::TestWithParam<PanelRow> {};

// The panel holds letters a keyboard may lack: for Latin alphabets the ones beyond A to Z, for
// Greek and Cyrillic every letter, and it may go beyond the alphabet itself, as with Turkish â, î
// and û or the accented Greek forms.
TEST_P(Panels, OfferTheLettersAKeyboardMayLack)
{
    EXPECT_EQ(utf8(panelLetters(alphabetOf(GetParam().id))), utf8(GetParam().letters));
}

INSTANTIATE_TEST_SUITE_P(Languages, Panels,
                         testing::Values(PanelRow{"BasicLatin", AlphabetId::BasicLatin, U""},
                                         PanelRow{"Polish", AlphabetId::Polish, U"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"},
                                         // İ is a capital a keyboard lacks, though i is not.
                                         PanelRow{"Turkish", AlphabetId::Turkish, U"çğıöşüâîûÇĞİÖŞÜÂÎÛ"},
                                         PanelRow{"German", AlphabetId::German, U"äöüßÄÖÜẞ"},
                                         PanelRow{"French", AlphabetId::French, U"àâæçéèêëîïôœùûüÿÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ"},
                                         PanelRow{"Greek", AlphabetId::Greek,
                                                  U"αβγδεζηθικλμνξοπρστυφχψωάέήίόύώϊϋΐΰς"
                                                  U"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΆΈΉΊΌΎΏΪΫ"},
                                         PanelRow{
                                             "Ukrainian", AlphabetId::Ukrainian,
                                             U"абвгґдеєжзиіїйклмнопрстуфхцчшщьюяАБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ"}),
                         rowName<PanelRow>);

}  // namespace
}  // namespace vantrel
