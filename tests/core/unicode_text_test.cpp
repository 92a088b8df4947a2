/*
 * Tests the text checks and Unicode helpers that the puzzle tools share. checkText takes UTF-8
 * input and normalises it to NFC, so that it holds one code point per letter. It then either
 * returns that text with its main script, or refuses it and names the reason and the line, column
 * and character of the first refused code point. Further tables cover each code point's script and
 * letter class, the main script of a run, the choice of case rules from the letters or the locale,
 * case mapping of free text and of fixed-length cell runs, and UTF-8 encoding and validation.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/unicode_text.h"
#include "support/named_rows.h"

namespace vantrel {
namespace {

using testing_support::rowName;

// Texts are compared as UTF-8, so that a failure shows the letters.
std::string utf8(std::u32string_view codePoints)
{
    // Both sides of each comparison pass through encodeUtf8, so an encoding fault could hide on
    // both sides at once; the Utf8 round-trip test checks encodeUtf8 against fixed bytes.
    return encodeUtf8(codePoints);
}

// --- Checked texts: one passage per language -------------------------------

struct PassageRow {
    const char* name;
    std::string input;        // as typed or read, UTF-8
    std::u32string expected;  // its letters after NFC, one per cell
    // What mainScript reports for the normalised code points; Script::None where the passage has
    // no letters at all.
    Script script;
};

class Passages : public testing::TestWithParam<PassageRow> {};

TEST_P(Passages, AreTakenAsOneCellPerLetter)
{
    const PassageRow& row = GetParam();
    const CheckedText checked = checkText(row.input);
    // ASSERT rather than EXPECT: after a refusal the code points are empty, and the checks below
    // would only add noise.
    ASSERT_TRUE(checked.ok()) << refusalMessage(checked.refusal) << " at column " << checked.badColumn;
    EXPECT_EQ(utf8(checked.codePoints), utf8(row.expected));
    EXPECT_EQ(checked.codePoints.size(), row.expected.size());
    // The kept text is the normalised UTF-8, not the input bytes: for the decomposed rows it
    // differs from row.input.
    EXPECT_EQ(checked.text, utf8(row.expected));
    EXPECT_EQ(mainScript(checked.codePoints), row.script);
}

// The German row shows that CR LF passes through as two ordinary code points. The Greek row with
// two marks folds ι, diaeresis and acute into the single ΐ.
INSTANTIATE_TEST_SUITE_P(
    Languages, Passages,
    testing::Values(
        PassageRow{"Polish", "Zażółć gęślą jaźń", U"Zażółć gęślą jaźń", Script::Latin},
        PassageRow{"Czech", "Příliš žluťoučký kůň", U"Příliš žluťoučký kůň", Script::Latin},
        PassageRow{"Turkish", "Işık ağacın altında İzmir", U"Işık ağacın altında İzmir", Script::Latin},
        PassageRow{"Romanian", "Știința și țara", U"Știința și țara", Script::Latin},
        PassageRow{"Greek", "Η γλώσσα μας, ΐ και ΰ", U"Η γλώσσα μας, ΐ και ΰ", Script::Greek},
        PassageRow{"Russian", "Съешь же ещё этих мягких булок", U"Съешь же ещё этих мягких булок", Script::Cyrillic},
        PassageRow{"Ukrainian", "Їжак і ґава, є", U"Їжак і ґава, є", Script::Cyrillic},
        PassageRow{"German", "Die Straße ist groß.\r\nÄrger", U"Die Straße ist groß.\r\nÄrger", Script::Latin},
        PassageRow{"French", "L'élève naïf à Noël", U"L'élève naïf à Noël", Script::Latin},
        // Decomposed input, as some keyboards and files give it: the accents
        // join their letters, so each letter is still one cell.
        PassageRow{"DecomposedPolish", "z\u0307o\u0301\u0142w", U"żółw", Script::Latin},
        PassageRow{"DecomposedCzech", "r\u030Ce\u030Cu\u030A", U"řěů", Script::Latin},
        PassageRow{"DecomposedGreekWithTwoMarks", "\u03B9\u0308\u0301\u03B1\u0301", U"ΐά", Script::Greek},
        PassageRow{"DecomposedCyrillicShortI", "\u0438\u0306\u0435\u0308", U"йё", Script::Cyrillic},
        // Two marks in the wrong order still compose: NFC sorts them first.
        PassageRow{"MarksInAnyOrder", "e\u0323\u0302", U"ệ", Script::Latin},
        PassageRow{"NoLetters", "12 + 3 = 15 €", U"12 + 3 = 15 €", Script::None},
        PassageRow{"Empty", "", U"", Script::None}),
    rowName<PassageRow>);

// --- Refusals ---------------------------------------------------------------

struct RefusalRow {
    const char* name;
    std::string input;
    TextRefusal refusal;
    std::size_t line;
    // 1-based, counted in code points of the normalised text, not in bytes: in "ok שלום" the ש is
    // column 4, and in "caf\xE9" the bad byte is column 4.
    std::size_t column;
    // The refused code point itself. For every NotUtf8 row it is U+FFFD, as no code point could be
    // read there.
    char32_t character;
};

class Refusals : public testing::TestWithParam<RefusalRow> {};

TEST_P(Refusals, NameTheFirstCharacterRefusedAndKeepNothing)
{
    const RefusalRow& row = GetParam();
    const CheckedText checked = checkText(row.input);
    EXPECT_FALSE(checked.ok());
    EXPECT_EQ(checked.refusal, row.refusal);
    // A refusal keeps no part of the input: both the text and the code points are emptied, so a
    // caller cannot go on with half a text.
    EXPECT_TRUE(checked.text.empty());
    EXPECT_TRUE(checked.codePoints.empty());
    EXPECT_EQ(checked.badLine, row.line);
    EXPECT_EQ(checked.badColumn, row.column);
    // Compared as plain numbers so that a failure prints both values as integers.
    EXPECT_EQ(static_cast<std::uint32_t>(checked.badCharacter), static_cast<std::uint32_t>(row.character));
}

// RightToLeftOrJoined covers right-to-left text, including Arabic-Indic digits and a lone
// right-to-left mark, and scripts whose letters join or stack (Devanagari, Tamil, Thai,
// Mongolian). OtherScript covers any script beyond Latin, Greek and Cyrillic, and private-use code
// points. UncombinedMark is a combining mark that NFC leaves on its own. NotUtf8 covers bytes that
// do not decode.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    testing::Values(RefusalRow{"Hebrew", "ok שלום", TextRefusal::RightToLeftOrJoined, 1, 4, U'ש'},
                    RefusalRow{"ArabicOnSecondLine", "cat\r\nسلام", TextRefusal::RightToLeftOrJoined, 2, 1, U'س'},
                    RefusalRow{"ArabicDigits", "\u0661\u0662", TextRefusal::RightToLeftOrJoined, 1, 1, U'\u0661'},
                    RefusalRow{"RightToLeftMark", "ab\u200F", TextRefusal::RightToLeftOrJoined, 1, 3, U'\u200F'},
                    RefusalRow{"Devanagari", "नमस्ते", TextRefusal::RightToLeftOrJoined, 1, 1, U'न'},
                    RefusalRow{"Tamil", "தமிழ்", TextRefusal::RightToLeftOrJoined, 1, 1, U'த'},
                    RefusalRow{"Thai", "สวัสดี", TextRefusal::RightToLeftOrJoined, 1, 1, U'ส'},
                    RefusalRow{"Mongolian", "ᠮᠣᠩᠭᠣᠯ", TextRefusal::RightToLeftOrJoined, 1, 1, U'ᠮ'},
                    RefusalRow{"Chinese", "Hi 中文", TextRefusal::OtherScript, 1, 4, U'中'},
                    RefusalRow{"Armenian", "բարև", TextRefusal::OtherScript, 1, 1, U'բ'},
                    RefusalRow{"PrivateUse", "a\uE000", TextRefusal::OtherScript, 1, 2, U'\uE000'},
                    // e with an ogonek and an acute: NFC makes ę and leaves the acute on
                    // its own, so the letter would take two cells.
                    RefusalRow{"TwoStackedMarksWithNoPrecomposedForm", "kę\u0301s", TextRefusal::UncombinedMark, 1, 3,
                               U'\u0301'},
                    RefusalRow{"LetterWithNoAccentedForm", "q\u0303", TextRefusal::UncombinedMark, 1, 2, U'\u0303'},
                    RefusalRow{"AccentWithNoLetter", "\u0301a", TextRefusal::UncombinedMark, 1, 1, U'\u0301'},
                    RefusalRow{"CyrillicMarkOnItsOwn", "слово\u0483", TextRefusal::UncombinedMark, 1, 6, U'\u0483'},
                    // A column of the normalised text: the decomposed ż before it is one,
                    // and x with a diaeresis is one (ẍ); the macron on it is left over.
                    RefusalRow{"ColumnsCountNormalisedLetters", "z\u0307x\u0308\u0304\u0301",
                               TextRefusal::UncombinedMark, 1, 3, U'\u0304'},
                    RefusalRow{"CutSequence", "ab\xC5", TextRefusal::NotUtf8, 1, 3, 0xFFFD},
                    RefusalRow{"Overlong", "x\n\xC0\xAF", TextRefusal::NotUtf8, 2, 1, 0xFFFD},
                    RefusalRow{"Surrogate", "\xED\xA0\x80", TextRefusal::NotUtf8, 1, 1, 0xFFFD},
                    RefusalRow{"Windows1252Byte", "caf\xE9", TextRefusal::NotUtf8, 1, 4, 0xFFFD}),
    rowName<RefusalRow>);

TEST(RefusalMessages, EachRefusalSaysWhatIsWrong)
{
    // No refusal maps to an empty message, not to a null pointer, so it can be streamed as the
    // Passages test does.
    EXPECT_STREQ(refusalMessage(TextRefusal::None), "");
    EXPECT_STREQ(refusalMessage(TextRefusal::RightToLeftOrJoined),
                 "Vantrel cannot hold right-to-left text (Hebrew, Arabic) or joined scripts.");
    // Compared with the exported constants, so only the right-to-left wording is pinned here; the
    // other texts can change without breaking this test.
    EXPECT_STREQ(refusalMessage(TextRefusal::OtherScript), kOtherScriptMessage);
    EXPECT_STREQ(refusalMessage(TextRefusal::UncombinedMark), kUncombinedMarkMessage);
    EXPECT_STREQ(refusalMessage(TextRefusal::NotUtf8), kNotUtf8Message);
}

// --- Scripts and letter classes ---------------------------------------------

struct CodePointRow {
    const char* name;
    char32_t codePoint;
    Script script;
    // isLetter's answer. Digits, punctuation, symbols and a lone combining mark are not letters,
    // while 中 is a letter of Script::Other.
    bool letter;
};

class CodePoints : public testing::TestWithParam<CodePointRow> {};

TEST_P(CodePoints, HaveTheirScriptAndClass)
{
    const CodePointRow& row = GetParam();
    EXPECT_EQ(scriptOf(row.codePoint), row.script);
    EXPECT_EQ(isLetter(row.codePoint), row.letter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CodePoints,
    testing::Values(
        CodePointRow{"PlainLatin", U'q', Script::Latin, true}, CodePointRow{"LatinExtended", U'ł', Script::Latin, true},
        CodePointRow{"RomanianComma", U'Ț', Script::Latin, true}, CodePointRow{"SharpS", U'ß', Script::Latin, true},
        CodePointRow{"CapitalSharpS", U'ẞ', Script::Latin, true}, CodePointRow{"GreekTonos", U'ώ', Script::Greek, true},
        CodePointRow{"GreekFinalSigma", U'ς', Script::Greek, true},
        CodePointRow{"CyrillicShortI", U'й', Script::Cyrillic, true},
        CodePointRow{"UkrainianGhe", U'Ґ', Script::Cyrillic, true}, CodePointRow{"Digit", U'7', Script::None, false},
        CodePointRow{"Hyphen", U'-', Script::None, false}, CodePointRow{"Space", U' ', Script::None, false},
        CodePointRow{"Euro", U'€', Script::None, false}, CodePointRow{"LoneAcute", U'\u0301', Script::None, false},
        CodePointRow{"Chinese", U'中', Script::Other, true}),
    rowName<CodePointRow>);

struct MainScriptRow {
    const char* name;
    std::u32string text;
    Script script;
};

class MainScripts : public testing::TestWithParam<MainScriptRow> {};

// mainScript counts only letters, per script. In "Ab, αβγ!" three Greek letters beat two Latin
// ones. In a tie the script met first wins: Москва and Moscow are six letters each, so the order
// decides.
TEST_P(MainScripts, AreTheScriptOfMostLetters)
{
    EXPECT_EQ(mainScript(GetParam().text), GetParam().script);
}

INSTANTIATE_TEST_SUITE_P(Cases, MainScripts,
                         testing::Values(MainScriptRow{"GreekOutnumbersLatin", U"Ab, αβγ!", Script::Greek},
                                         MainScriptRow{"TieGoesToTheFirstMet", U"Москва Moscow", Script::Cyrillic},
                                         MainScriptRow{"TieTheOtherWay", U"Moscow Москва", Script::Latin},
                                         MainScriptRow{"DigitsDoNotCount", U"Οδός 1234567", Script::Greek},
                                         MainScriptRow{"NoLetters", U"12 - 3", Script::None}),
                         rowName<MainScriptRow>);

// --- Case -------------------------------------------------------------------

struct CaseLanguageRow {
    const char* name;
    std::u32string text;
    const char* locale;
    CaseLanguage language;
};

class CaseLanguages : public testing::TestWithParam<CaseLanguageRow> {};

// The letters decide first: ı, İ or ğ anywhere means Turkish whatever the locale. Only then does
// the locale count, by its language part in any case and before any _, -, . or @: tr and az give
// Turkish. C, empty and every other language give General. A plain I, as in Istanbul under en_US,
// decides nothing.
TEST_P(CaseLanguages, ComeFromTheLettersElseTheLocale)
{
    const CaseLanguageRow& row = GetParam();
    EXPECT_EQ(caseLanguageOf(row.text, row.locale), row.language);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CaseLanguages,
    testing::Values(CaseLanguageRow{"DotlessIMeansTurkish", U"ılık", "en_GB.UTF-8", CaseLanguage::Turkish},
                    CaseLanguageRow{"DottedCapitalMeansTurkish", U"İzmir", "de_DE", CaseLanguage::Turkish},
                    CaseLanguageRow{"BreveGMeansTurkish", U"DAĞ", "", CaseLanguage::Turkish},
                    // Romanian writes ş with a cedilla too: it decides nothing.
                    CaseLanguageRow{"CedillaDecidesNothing", U"şi", "ro_RO", CaseLanguage::General},
                    CaseLanguageRow{"TurkishLocale", U"kitap", "tr_TR.UTF-8", CaseLanguage::Turkish},
                    CaseLanguageRow{"TurkishLocaleTag", U"kitap", "tr-TR", CaseLanguage::Turkish},
                    CaseLanguageRow{"AzerbaijaniLocale", U"kitab", "az_AZ", CaseLanguage::Turkish},
                    CaseLanguageRow{"LocaleInCapitals", U"kitap", "TR", CaseLanguage::Turkish},
                    CaseLanguageRow{"LocaleWithModifier", U"kitap", "tr@euro", CaseLanguage::Turkish},
                    CaseLanguageRow{"CLocale", U"kitap", "C.UTF-8", CaseLanguage::General},
                    CaseLanguageRow{"LocaleNamesNotTurkish", U"Istanbul", "en_US", CaseLanguage::General},
                    CaseLanguageRow{"LithuanianIsGeneral", U"lietus", "lt_LT", CaseLanguage::General},
                    CaseLanguageRow{"NoLocale", U"kitap", "", CaseLanguage::General}),
    rowName<CaseLanguageRow>);

struct TextCaseRow {
    const char* name;
    std::string text;
    CaseLanguage language;
    std::string upper;
    std::string lower;
};

class TextCase : public testing::TestWithParam<TextCaseRow> {};

// upperText and lowerText work on UTF-8 and may change the length: "Straße" upper-cases to
// "STRASSE".
TEST_P(TextCase, FollowsTheLanguage)
{
    const TextCaseRow& row = GetParam();
    EXPECT_EQ(upperText(row.text, row.language), row.upper);
    EXPECT_EQ(lowerText(row.text, row.language), row.lower);
}

// Greek capitals drop the accent, and an ι after a vowel whose accent was dropped takes a
// diaeresis instead (Μάιος to ΜΑΪΟΣ). Under Turkish rules, i and İ pair up, and so do ı and I.
INSTANTIATE_TEST_SUITE_P(
    Languages, TextCase,
    testing::Values(
        TextCaseRow{"Turkish", "İstanbul ılık Işık", CaseLanguage::Turkish, "İSTANBUL ILIK IŞIK", "istanbul ılık ışık"},
        TextCaseRow{"TurkishCapitals", "DİYARBAKIR", CaseLanguage::Turkish, "DİYARBAKIR", "diyarbakır"},
        TextCaseRow{"EnglishIs", "Isle iris", CaseLanguage::General, "ISLE IRIS", "isle iris"},
        TextCaseRow{"GermanSharpSGrowsInAText", "Die Straße", CaseLanguage::General, "DIE STRASSE", "die straße"},
        TextCaseRow{"GreekDropsAccentsInCapitals", "Μάιος ώρα", CaseLanguage::General, "ΜΑΪΟΣ ΩΡΑ", "μάιος ώρα"},
        TextCaseRow{"GreekFinalSigma", "ΟΔΟΣ ΣΟΦΙΑΣ.", CaseLanguage::General, "ΟΔΟΣ ΣΟΦΙΑΣ.", "οδος σοφιας."},
        // Greek rules for the Greek letters, Turkish for the Latin ones.
        TextCaseRow{"TurkishAndGreek", "işık Μάιος", CaseLanguage::Turkish, "İŞIK ΜΑΪΟΣ", "işık μάιος"},
        TextCaseRow{"Russian", "Ёжик в тумане", CaseLanguage::General, "ЁЖИК В ТУМАНЕ", "ёжик в тумане"},
        TextCaseRow{"Ukrainian", "Їжак і Ґава", CaseLanguage::General, "ЇЖАК І ҐАВА", "їжак і ґава"},
        TextCaseRow{"Polish", "Zażółć GĘŚLĄ", CaseLanguage::General, "ZAŻÓŁĆ GĘŚLĄ", "zażółć gęślą"},
        TextCaseRow{"Romanian", "Știință", CaseLanguage::General, "ȘTIINȚĂ", "știință"},
        TextCaseRow{"French", "Élève à Noël", CaseLanguage::General, "ÉLÈVE À NOËL", "élève à noël"}),
    rowName<TextCaseRow>);

struct CellCaseRow {
    const char* name;
    std::u32string cells;
    CaseLanguage language;
    std::u32string upper;
    std::u32string lower;
};

class CellCase : public testing::TestWithParam<CellCaseRow> {};

TEST_P(CellCase, KeepsOneLetterPerCell)
{
    const CellCaseRow& row = GetParam();
    const std::u32string upper = upperCells(row.cells, row.language);
    const std::u32string lower = lowerCells(row.cells, row.language);
    // Both sizes are asserted before the loop: upper.substr(i, 1) would throw std::out_of_range
    // for an i past the end of a shorter result.
    ASSERT_EQ(upper.size(), row.cells.size()) << utf8(upper);
    ASSERT_EQ(lower.size(), row.cells.size()) << utf8(lower);
    // Letter by letter, so that a failure names the cell.
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        EXPECT_EQ(utf8(upper.substr(i, 1)), utf8(row.upper.substr(i, 1))) << "upper, cell " << i;
        EXPECT_EQ(utf8(lower.substr(i, 1)), utf8(row.lower.substr(i, 1))) << "lower, cell " << i;
    }
}

// Cell mapping keeps the run's length, so a letter whose counterpart is not a single code point
// stays as it is: ß among capitals, İ lowered under General rules, ǰ. ẞ still lowers to ß, because
// that is one code point.
INSTANTIATE_TEST_SUITE_P(
    Languages, CellCase,
    testing::Values(
        CellCaseRow{"TurkishDottedAndDotless", U"ıiIİ", CaseLanguage::Turkish, U"IİIİ", U"ıiıi"},
        CellCaseRow{"GeneralDottedAndDotless", U"ıiI", CaseLanguage::General, U"III", U"ıii"},
        // Outside Turkish rules İ has no one-letter small form: it stays.
        CellCaseRow{"DottedCapitalOutsideTurkish", U"İa", CaseLanguage::General, U"İA", U"İa"},
        CellCaseRow{"TurkishWord", U"Işıklı", CaseLanguage::Turkish, U"IŞIKLI", U"ışıklı"},
        CellCaseRow{"GermanSharpSStaysAmongCapitals", U"Straße", CaseLanguage::General, U"STRAßE", U"straße"},
        CellCaseRow{"GermanCapitalSharpS", U"GROẞ", CaseLanguage::General, U"GROẞ", U"groß"},
        CellCaseRow{"GreekFinalSigmaEndsAWordOnly", U"ΣΟΦΙΑΣ", CaseLanguage::General, U"ΣΟΦΙΑΣ", U"σοφιας"},
        // Except the word ή ("or"), which keeps its accent, as Greek spelling
        // has it.
        CellCaseRow{"GreekAccentsGoInCapitals", U"ά έ ή ί ό ύ ώ", CaseLanguage::General, U"Α Ε Ή Ι Ο Υ Ω",
                    U"ά έ ή ί ό ύ ώ"},
        CellCaseRow{"GreekDiaeresisWithAccent", U"ΐΰ", CaseLanguage::General, U"ΪΫ", U"ΐΰ"},
        CellCaseRow{"GreekDiaeresisMadeByTheDroppedAccent", U"Μάιος", CaseLanguage::General, U"ΜΑΪΟΣ", U"μάιος"},
        // ǰ has no capital of one code point (J and a caron): it stays, and
        // its neighbours still change.
        CellCaseRow{"LetterWithNoOneLetterCapital", U"ǰab", CaseLanguage::General, U"ǰAB", U"ǰab"},
        // The other words of the run are still mapped as words: Μάιος gets
        // the diaeresis its dropped accent calls for.
        CellCaseRow{"OtherWordsKeepTheirContext", U"ǰa Μάιος", CaseLanguage::General, U"ǰA ΜΑΪΟΣ", U"ǰa μάιος"},
        CellCaseRow{"RussianShortIAndYo", U"йёЙЁ", CaseLanguage::General, U"ЙЁЙЁ", U"йёйё"},
        CellCaseRow{"NonLettersKept", U"a-1 b", CaseLanguage::General, U"A-1 B", U"a-1 b"}),
    rowName<CellCaseRow>);

// --- UTF-8 ------------------------------------------------------------------

TEST(Utf8, CodePointsRoundTripAtEveryLength)
{
    // One code point for each UTF-8 length: a is one byte, é and ł two, € three, and the emoji
    // four.
    const std::u32string codePoints = U"a\u00E9\u0142\u20AC\U0001F600";
    const std::string bytes = encodeUtf8(codePoints);
    EXPECT_EQ(bytes, "a\xC3\xA9\xC5\x82\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_TRUE(isValidUtf8(bytes));
    // decodeUtf8 must give back exactly the code points that were encoded.
    EXPECT_EQ(decodeUtf8(bytes), codePoints);
}

struct BadUtf8Row {
    const char* name;
    std::string bytes;
    std::size_t offset;  // npos for valid UTF-8
};

class Utf8Offsets : public testing::TestWithParam<BadUtf8Row> {};

// firstBadUtf8 gives the byte offset of the lead byte of the first sequence that does not decode,
// or npos. isValidUtf8 must agree with it row by row.
TEST_P(Utf8Offsets, NameTheFirstBadByte)
{
    EXPECT_EQ(firstBadUtf8(GetParam().bytes), GetParam().offset);
    EXPECT_EQ(isValidUtf8(GetParam().bytes), GetParam().offset == std::string::npos);
}

// A sequence cut short by a non-continuation byte is bad at its lead byte: "\xE2\x82z" gives 0,
// not 2. In "\xC5\x82\xC5" the first ł decodes and the dangling lead byte is at 2. Overlong forms,
// surrogates and values beyond U+10FFFF are bad at their lead byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Offsets,
    testing::Values(BadUtf8Row{"Valid", "Zażółć", std::string::npos}, BadUtf8Row{"Empty", "", std::string::npos},
                    BadUtf8Row{"LoneContinuation", "ab\x80", 2}, BadUtf8Row{"CutAtTheEnd", "\xC5\x82\xC5", 2},
                    BadUtf8Row{"CutBeforeALetter", "\xE2\x82z", 0}, BadUtf8Row{"Overlong", "a\xE0\x80\xAF", 1},
                    BadUtf8Row{"Surrogate", "\xED\xB0\x80", 0}, BadUtf8Row{"BeyondUnicode", "\xF4\x90\x80\x80", 0},
                    BadUtf8Row{"InvalidLeadByte", "ok\xFF", 2}),
    rowName<BadUtf8Row>);

}  // namespace
}  // namespace vantrel
