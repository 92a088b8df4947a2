#include <gtest/gtest.h>

#include <set>

#include "codebreaker/codebreaker_coding.h"
#include "core/unicode_text.h"

namespace vantrel {
namespace {

// The text of these characters, given by their code points.
std::string bytes(std::initializer_list<char32_t> codes)
{
    return encodeUtf8(std::u32string(codes));
}

struct FoldRow {
    const char* name;
    std::string text;
    CodeWhat codeWhat;
    bool yIsVowel;
    std::string folded;
};

class FoldAccents : public testing::TestWithParam<FoldRow> {};

TEST_P(FoldAccents, FoldsOnlyTheCodedClass)
{
    const FoldRow& row = GetParam();
    EXPECT_EQ(foldAccents(row.text, row.codeWhat, row.yIsVowel).text, row.folded);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FoldAccents,
    testing::Values(
        FoldRow{"SharpSBecomesTwoLetters", "Stra" + bytes({223}) + "e", CodeWhat::AllLetters, true, "Strasse"},
        FoldRow{"SharpSKeptWhenOnlyVowelsAreCoded", "Stra" + bytes({223}) + "e", CodeWhat::VowelsOnly, true,
                "Stra" + bytes({223}) + "e"},
        FoldRow{"AeLigatureBecomesTwoLetters", bytes({198, 230}), CodeWhat::AllLetters, true, "AEae"},
        FoldRow{"AeLigatureKeptUnderConsonants", bytes({198, 230}), CodeWhat::ConsonantsOnly, true, bytes({198, 230})},
        FoldRow{"TimesSignIsTheConsonantX", bytes({215}), CodeWhat::ConsonantsOnly, true, "X"},
        FoldRow{"TimesSignKeptUnderVowels", bytes({215}), CodeWhat::VowelsOnly, true, bytes({215})},
        FoldRow{"SmallEthIsTheVowelO", bytes({240}), CodeWhat::VowelsOnly, true, "o"},
        FoldRow{"SmallEthKeptUnderConsonants", bytes({240}), CodeWhat::ConsonantsOnly, true, bytes({240})},
        FoldRow{"CapitalEthIsTheConsonantD", bytes({208}), CodeWhat::ConsonantsOnly, true, "D"},
        FoldRow{"CapitalEthKeptUnderVowels", bytes({208}), CodeWhat::VowelsOnly, true, bytes({208})},
        FoldRow{"YDiaeresisKeptUnderConsonantsWhenYIsAVowel", bytes({255, 253, 221}), CodeWhat::ConsonantsOnly, true,
                bytes({255, 253, 221})},
        FoldRow{"YDiaeresisFoldedUnderConsonantsWhenYIsNot", bytes({255, 253, 221}), CodeWhat::ConsonantsOnly, false,
                "yyY"},
        FoldRow{"YAccentsFoldEvenUnderVowelsWhenYIsNotAVowel", bytes({255, 221}), CodeWhat::VowelsOnly, false, "yY"},
        FoldRow{"ThornAndDivisionNeverChange", bytes({222, 254, 247}), CodeWhat::AllLetters, true,
                bytes({222, 254, 247})},
        FoldRow{"PunctuationNeverChanges", "a1,\t" + bytes({161, 191}), CodeWhat::AllLetters, true,
                "a1,\t" + bytes({161, 191})},
        FoldRow{"AccentsBeyondTheOldRangeFoldToo", bytes({0x160, 0x17E, 0x142, 0x178}), CodeWhat::AllLetters, true,
                "SzlY"},
        FoldRow{"WindowsLettersBeyondTheOldRangeKeptInAWindowsText", bytes({0x160, 0x17E, 0x178, 0xE9}),
                CodeWhat::AllLetters, true, bytes({0x160, 0x17E, 0x178}) + "e"},
        FoldRow{"ALetterOfAnotherScriptStaysAsItIs", "a" + bytes({0x3B1}), CodeWhat::AllLetters, true,
                "a" + bytes({0x3B1})}),
    [](const testing::TestParamInfo<FoldRow>& info) { return info.param.name; });

TEST(FoldAccents, WholeTableUnderAllLetters)
{
    // Codes 192 to 255 in order, folded with every class coded.
    const std::vector<std::string> expected = {
        "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E",  "E", "E", "I", "I", "I", "I", "D",  "N", "O", "O", "O", "O",
        "O", "X", "O", "U", "U", "U", "U",  "Y", "Þ", "ss", "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e",
        "i", "i", "i", "i", "o", "n", "o",  "o", "o", "o",  "o", "÷", "o", "u", "u", "u", "u",  "y", "þ", "y"};
    for (char32_t c = 192; c <= 255; ++c) {
        const std::string one = bytes({c});
        EXPECT_EQ(foldAccents(one, CodeWhat::AllLetters, true).text, expected[c - 192])
            << "code " << static_cast<int>(c);
    }
}

TEST(FoldAccents, CarriageReturnIsReportedAndKept)
{
    const FoldedText folded = foldAccents("a\r\nb", CodeWhat::AllLetters, true);
    EXPECT_TRUE(folded.hadLineBreak);
    EXPECT_EQ(folded.text, "a\r\nb");
    EXPECT_FALSE(foldAccents("a\nb", CodeWhat::AllLetters, true).hadLineBreak);
}

TEST(ShiftKey, MovesEveryLetterForwardWithWrapping)
{
    const CodeKey three = makeShiftKey(3);
    EXPECT_EQ(three[1], 4);    // A is written D
    EXPECT_EQ(three[23], 26);  // W is written Z
    EXPECT_EQ(three[24], 1);   // X is written A
    EXPECT_EQ(three[26], 3);   // Z is written C

    const CodeKey back = makeShiftKey(25);
    EXPECT_EQ(back[1], 26);  // A is written Z
    EXPECT_EQ(back[2], 1);   // B is written A
    EXPECT_TRUE(back.isPermutation());
    for (int i = 1; i <= kLetterCount; ++i)
        EXPECT_NE(back[i], i) << "letter " << i << " left uncoded";
}

struct MixRow {
    const char* name;
    CodeWhat codeWhat;
    bool yIsVowel;
    int codedCount;
    AlphabetId alphabet = AlphabetId::BasicLatin;
};

class RandomMix : public testing::TestWithParam<MixRow> {};

TEST_P(RandomMix, PermutesTheClassAmongItselfWithoutFixedLetters)
{
    const MixRow& row = GetParam();
    const Alphabet& alphabet = alphabetOf(row.alphabet);
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        SeededRandom random(seed);
        const CodeKey key = makeRandomKey(row.codeWhat, row.yIsVowel, random, alphabet);
        ASSERT_EQ(key.alphabet, row.alphabet);
        ASSERT_EQ(key.size(), static_cast<int>(alphabet.size()));
        ASSERT_TRUE(key.isPermutation()) << "seed " << seed;
        int coded = 0;
        for (int i = 1; i <= key.size(); ++i) {
            if (isCodedClass(i, row.codeWhat, row.yIsVowel, alphabet)) {
                ++coded;
                ASSERT_NE(key[i], i) << "seed " << seed << " letter " << i;
                ASSERT_TRUE(isCodedClass(key[i], row.codeWhat, row.yIsVowel, alphabet))
                    << "seed " << seed << " letter " << i;
            } else {
                ASSERT_EQ(key[i], i) << "seed " << seed << " letter " << i;
            }
        }
        ASSERT_EQ(coded, row.codedCount);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Classes, RandomMix,
    testing::Values(MixRow{"AllLetters", CodeWhat::AllLetters, true, 26},
                    MixRow{"VowelsWithY", CodeWhat::VowelsOnly, true, 6},
                    MixRow{"VowelsWithoutY", CodeWhat::VowelsOnly, false, 5},
                    MixRow{"ConsonantsWithY", CodeWhat::ConsonantsOnly, false, 21},
                    MixRow{"ConsonantsWithoutY", CodeWhat::ConsonantsOnly, true, 20},
                    MixRow{"GreekAllLetters", CodeWhat::AllLetters, true, 24, AlphabetId::Greek},
                    MixRow{"GreekVowels", CodeWhat::VowelsOnly, true, 7, AlphabetId::Greek},
                    MixRow{"RussianAllLetters", CodeWhat::AllLetters, true, 33, AlphabetId::Russian},
                    // The hard and soft signs are neither, so never coded alone.
                    MixRow{"RussianConsonants", CodeWhat::ConsonantsOnly, true, 21, AlphabetId::Russian},
                    MixRow{"UkrainianVowels", CodeWhat::VowelsOnly, true, 10, AlphabetId::Ukrainian},
                    MixRow{"PolishConsonants", CodeWhat::ConsonantsOnly, true, 23, AlphabetId::Polish},
                    // Turkish y is a consonant whatever the choice of y.
                    MixRow{"TurkishVowels", CodeWhat::VowelsOnly, true, 8, AlphabetId::Turkish}),
    [](const testing::TestParamInfo<MixRow>& info) { return info.param.name; });

// The draw that gives letter r (1-26).
double draw(int r)
{
    return (r - 0.5) / 26.0;
}

TEST(RandomMix, RedrawsTakenAndOwnLettersAndRestartsWhenTheLastLetterIsLeftItself)
{
    // Vowels only, y a consonant: A, E, I, O, U in turn. The first key gives
    // A->E, E->A, I->(itself, taken A, then) O, O->I and leaves U only itself,
    // so the key is begun again with the draws that follow.
    ScriptedRandom random({draw(5), draw(1), draw(9), draw(1), draw(15), draw(9), draw(21),  // failed key
                           draw(9), draw(21), draw(1), draw(5), draw(15)});
    const CodeKey key = makeRandomKey(CodeWhat::VowelsOnly, false, random);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(key[1], 9);
    EXPECT_EQ(key[5], 21);
    EXPECT_EQ(key[9], 1);
    EXPECT_EQ(key[15], 5);
    EXPECT_EQ(key[21], 15);
    EXPECT_EQ(key[25], 25);
}

TEST(EncodeText, SharesOneKeyBetweenTheCasesAndPassesOtherCharactersThrough)
{
    CodeKey key = makeShiftKey(1);
    key[1] = 17;  // A is written Q
    key[16] = 2;  // and P, once written Q, as B
    const std::string text = "Aa Pp 1,2!\r\n" + bytes({198, 247});
    EXPECT_EQ(encodeText(text, key), "Qq Bb 1,2!\r\n" + bytes({198, 247}));
    EXPECT_EQ(encodeText("123 ... !", makeShiftKey(7)), "123 ... !");
}

struct CaseRow {
    const char* name;
    CaseMode mode;
    std::string text;
    std::string shown;
};

class ApplyCaseMode : public testing::TestWithParam<CaseRow> {};

TEST_P(ApplyCaseMode, ConvertsWholeCodeBlocks)
{
    const CaseRow& row = GetParam();
    EXPECT_EQ(applyCaseMode(row.text, static_cast<std::int16_t>(row.mode)), row.shown);
}

INSTANTIATE_TEST_SUITE_P(Table, ApplyCaseMode,
                         testing::Values(CaseRow{"UpperKeepsTheDivisionSign", CaseMode::UpperCase, "ab÷", "AB÷"},
                                         CaseRow{"UpperGivesYDiaeresisItsCapital", CaseMode::UpperCase, "ÿé", "ŸÉ"},
                                         CaseRow{"LowerKeepsTheTimesSign", CaseMode::LowerCase, "AB×", "ab×"},
                                         CaseRow{"LowerGivesThornItsSmallLetter", CaseMode::LowerCase, "ÞÀÝ", "þàý"},
                                         CaseRow{"AsTypedChangesNothing", CaseMode::AsTyped, "Abÿ×", "Abÿ×"},
                                         CaseRow{"PunctuationStays", CaseMode::UpperCase, "1, 2!\r\n¿", "1, 2!\r\n¿"},
                                         CaseRow{"SharpSKeepsItsCell", CaseMode::UpperCase, "Straße", "STRAßE"},
                                         CaseRow{"GreekFinalSigmaInLowerCase", CaseMode::LowerCase, "ΟΔΟΣ ΣΟΦΟΣ",
                                                 "οδος σοφος"}),
                         [](const testing::TestParamInfo<CaseRow>& info) { return info.param.name; });

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// Folding goes by the alphabet of each letter's script: an accented letter
// becomes its alphabet's letter when its class is coded, a letter the
// alphabet has is never folded, and a letter without an alphabet in the
// list stays as it is.
TEST(FoldAccentsInAlphabets, FoldsEachScriptWithinItsOwnAlphabet)
{
    struct Row {
        const char* name;
        std::string text;
        std::vector<AlphabetId> alphabets;
        CodeWhat codeWhat;
        std::string folded;
    };
    const Row rows[] = {
        {"GreekAccentsAndFinalSigma", "Καλημέρα σας", {AlphabetId::Greek}, CodeWhat::AllLetters, "Καλημερα σασ"},
        {"GreekAccentKeptWhenVowelsAreNotCoded", "έρως", {AlphabetId::Greek}, CodeWhat::ConsonantsOnly, "έρωσ"},
        {"PolishLettersAreLettersOfTheirOwn", "Łódź", {AlphabetId::Polish}, CodeWhat::AllLetters, "Łódź"},
        {"BasicLatinFoldsPolishLetters", "Łódź", {AlphabetId::BasicLatin}, CodeWhat::AllLetters, "Lodz"},
        {"UkrainianYoIsYe", "Її ё", {AlphabetId::Ukrainian}, CodeWhat::AllLetters, "Її е"},
        {"RussianYoIsItsOwnLetter", "ёж", {AlphabetId::Russian}, CodeWhat::AllLetters, "ёж"},
        {"GermanSharpSIsALetter", "Straße", {AlphabetId::German}, CodeWhat::AllLetters, "Straße"},
        {"MixedScriptsEachInItsAlphabet",
         "café καφές",
         {AlphabetId::BasicLatin, AlphabetId::Greek},
         CodeWhat::AllLetters,
         "cafe καφεσ"},
        {"NoAlphabetForTheScript", "café καφές", {AlphabetId::BasicLatin}, CodeWhat::AllLetters, "cafe καφές"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<const Alphabet*> alphabets;
        for (const AlphabetId id : row.alphabets)
            alphabets.push_back(&alphabetOf(id));
        EXPECT_EQ(foldAccents(row.text, row.codeWhat, true, alphabets).text, row.folded);
    }
}

// The alphabets a text is coded in: one per script, in the order met; a text
// written in A to Z alone (English, French) in basic Latin.
TEST(CodeAlphabets, OnePerScriptAndBasicLatinForAToZ)
{
    struct Row {
        const char* name;
        std::string text;
        std::vector<AlphabetId> alphabets;
    };
    const Row rows[] = {
        {"English", "The quick fox", {AlphabetId::BasicLatin}},
        {"French", "L'élève à l'école", {AlphabetId::BasicLatin}},
        {"German", "Straße und Käse", {AlphabetId::German}},
        {"GermanWithGreek", "Straße und Θ", {AlphabetId::German, AlphabetId::Greek}},
        {"NoLetters", "1, 2, 3!", {AlphabetId::BasicLatin}},
        {"Polish", "Zażółć gęślą jaźń", {AlphabetId::Polish}},
        {"GreekThenRussian", "Αθήνα и Москва", {AlphabetId::Greek, AlphabetId::Russian}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<AlphabetId> ids;
        for (const Alphabet* alphabet : codeAlphabetsOf(decodeUtf8(row.text), ""))
            ids.push_back(alphabet->id);
        EXPECT_EQ(ids, row.alphabets);
    }
}

// Encoding writes each letter as its code letter of the same alphabet and
// case: Turkish capital I is the capital of dotless ı and keeps being so.
TEST(EncodeText, KeepsTheCaseOfEachAlphabetsLetters)
{
    const Alphabet& turkish = alphabetOf(AlphabetId::Turkish);
    const CodeKey key = makeShiftKey(1, turkish);
    // ı (11th) is written i, I its capital İ; i (12th) is written j.
    EXPECT_EQ(encodeText("ıIiİ", key), "iİjJ");
    const CodeKey greek = makeShiftKey(2, alphabetOf(AlphabetId::Greek));
    EXPECT_EQ(encodeText("Ωψ a", greek), "Βα a");
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// A capital coded as ß's place in German stays ß, as the case rules keep ß
// among capitals, so a German puzzle's file stays Windows-1252.
TEST(EncodeText, GermanCapitalInSharpSsPlaceIsSharpS)
{
    const CodeKey key = makeShiftKey(29, alphabetOf(AlphabetId::German));
    // A (1st) moves to the 30th letter, ß; ä (27th) to the 26th, z.
    EXPECT_EQ(encodeText("Aaä", key), "ßßz");
    EXPECT_EQ(capitalOf(alphabetOf(AlphabetId::German), 30), U'ß');
}

}  // namespace
}  // namespace vantrel
