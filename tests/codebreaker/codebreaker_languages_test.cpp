#include <gtest/gtest.h>

#include "codebreaker/codebreaker_document.h"
#include "codebreaker/codebreaker_file.h"
#include "codebreaker/codebreaker_output.h"
#include "core/recording_surface.h"
#include "core/text_codec.h"
#include "core/unicode_text.h"
#include "textmaze/language_passages.h"

namespace vantrel {
namespace {

using testing_support::LanguagePassage;

// The coded text as the copy text shows it, in the document's case: the
// text between the two empty lines at the top (no worksheet heading) and the
// key.
std::u32string shownCodedText(const CodeBreakerDocument& document)
{
    const std::string copy = copyPuzzleText(document);
    const std::size_t from = copy.find_first_not_of('\n');
    return decodeUtf8(copy.substr(from, copy.find('\n', from) - from));
}

// The alphabet a passage's letters are coded in: basic Latin for one whose
// alphabet is A to Z (French), as such a text has always been coded.
const Alphabet& codingAlphabet(const LanguagePassage& passage)
{
    const Alphabet& alphabet = alphabetOf(passage.alphabet);
    const Alphabet& basic = alphabetOf(AlphabetId::BasicLatin);
    return alphabet.lower == basic.lower ? basic : alphabet;
}

class CodeOfPassage : public testing::TestWithParam<LanguagePassage> {};

// A passage in any of the languages is coded within its own alphabet: one key
// of that alphabet, every coded letter a letter of it (accented letters folded
// to their letter first), the copy text holding the key's letters and the
// passage, and the file bringing back the same puzzle. A passage Windows-1252
// holds (French, German) keeps a Windows-1252 file.
TEST_P(CodeOfPassage, CodesWithinItsAlphabetCopiesSavesAndReopens)
{
    const LanguagePassage& passage = GetParam();
    const Alphabet& alphabet = codingAlphabet(passage);
    AppSettings app;
    CodeBreakerDocument document(app);
    document.setUp(passage.text);
    SeededRandom random(21);
    ASSERT_TRUE(document.makePuzzle(random));

    ASSERT_EQ(document.keys().size(), 1u);
    EXPECT_EQ(document.key().alphabet, alphabet.id);
    EXPECT_EQ(document.key().size(), static_cast<int>(alphabet.size()));
    EXPECT_TRUE(document.key().isPermutation());
    EXPECT_EQ(document.keyColumnCount(), static_cast<int>(alphabet.size()));

    const std::u32string plain = decodeUtf8(foldAccents(passage.text, CodeWhat::AllLetters, true, {&alphabet}).text);
    const std::u32string coded = decodeUtf8(document.codedText());
    ASSERT_EQ(coded.size(), plain.size());
    for (std::size_t i = 0; i < coded.size(); ++i) {
        if (!isLetter(plain[i])) {
            EXPECT_EQ(coded[i], plain[i]) << i;
            continue;
        }
        EXPECT_TRUE(alphabet.contains(coded[i])) << "cell " << i << " of " << document.codedText();
        EXPECT_EQ(isUpperCase(coded[i]), isUpperCase(plain[i])) << i;
    }

    const std::string copy = copyPuzzleText(document);
    EXPECT_NE(copy.find(passage.text), std::string::npos);
    // The key in two rows of code letters, the first half of the alphabet
    // over the second.
    const std::u32string capitals(alphabet.upper);
    const std::size_t half = (capitals.size() + 1) / 2;
    EXPECT_NE(copy.find(encodeUtf8(capitals.substr(0, 1)) + "    " + encodeUtf8(capitals.substr(1, 1)) + "    "),
              std::string::npos);
    EXPECT_NE(copy.find(encodeUtf8(capitals.substr(half, 1)) + "    " + encodeUtf8(capitals.substr(half + 1, 1))),
              std::string::npos);

    document.clickColumn(2);
    const std::string bytes = document.fileBytes();
    EXPECT_EQ(bytes.starts_with(kUtf8Mark), passage.marked);
    AppSettings app2;
    CodeBreakerDocument reopened(app2);
    ASSERT_TRUE(reopened.openBytes("/tmp/passage.txc", bytes).ok());
    EXPECT_EQ(reopened.plainText(), passage.text);
    EXPECT_EQ(reopened.codedText(), document.codedText());
    EXPECT_EQ(reopened.keys(), document.keys());
    EXPECT_EQ(reopened.currentState(), document.currentState());
    EXPECT_TRUE(reopened.isRevealed(2));
    EXPECT_EQ(reopened.fileBytes(), bytes);
}

INSTANTIATE_TEST_SUITE_P(Languages, CodeOfPassage, testing::ValuesIn(testing_support::languagePassages()),
                         [](const auto& info) { return testing_support::passageName(info.param); });

const LanguagePassage& passageOf(std::string_view name)
{
    for (const LanguagePassage& passage : testing_support::languagePassages()) {
        if (passage.name == name)
            return passage;
    }
    throw std::logic_error("no such passage");
}

// Upper and lower case of the coded text go letter by letter by the rules of
// the text's language: in Turkish i is İ and ı is I; in Greek a σ that ends
// a word is ς in small letters.
TEST(CodeCase, TurkishAndGreekLetterByLetter)
{
    struct Row {
        const char* language;
        std::int16_t caseMode;
    };
    for (const Row row : {Row{"Turkish", 1}, Row{"Turkish", 2}, Row{"Greek", 1}, Row{"Greek", 2}}) {
        SCOPED_TRACE(std::string(row.language) + (row.caseMode == 1 ? " upper" : " lower"));
        const Alphabet& alphabet = alphabetOf(passageOf(row.language).alphabet);
        AppSettings app;
        CodeBreakerDocument document(app);
        document.setUp(passageOf(row.language).text);
        SeededRandom random(4);
        ASSERT_TRUE(document.makePuzzle(random));
        app.caseMode = row.caseMode;
        const std::u32string coded = decodeUtf8(document.codedText());
        const std::u32string shown = shownCodedText(document);
        ASSERT_EQ(shown.size(), coded.size());
        for (std::size_t i = 0; i < coded.size(); ++i) {
            const int index = alphabet.indexOf(coded[i]);
            if (index < 0) {
                EXPECT_EQ(shown[i], coded[i]) << i;
                continue;
            }
            // The alphabet's capitals stand position for position with its
            // small letters: Turkish İ with i, I with ı.
            char32_t expected = (row.caseMode == 1 ? alphabet.upper : alphabet.lower)[static_cast<std::size_t>(index)];
            const bool endsWord = i + 1 == coded.size() || !isLetter(coded[i + 1]);
            if (row.caseMode == 2 && expected == U'σ' && endsWord && i > 0 && isLetter(coded[i - 1]))
                expected = U'ς';
            EXPECT_EQ(encodeUtf8(std::u32string(1, shown[i])), encodeUtf8(std::u32string(1, expected)))
                << "cell " << i << " of " << encodeUtf8(shown);
        }
    }
}

// Moving letters wraps at the end of the text's own alphabet.
TEST(CodeShift, WrapsAtTheEndOfTheAlphabet)
{
    struct Row {
        const char* name;
        std::string text;
        std::int16_t moveBy;
        std::string coded;
    };
    const Row rows[] = {
        {"RussianYaToA", "Яблоко я", 1, "Авмплп а"}, {"RussianByThree", "юяа", 3, "бвг"},
        {"GreekOmegaToAlpha", "Ωμέγα", 1, "Ανζδβ"},  {"PolishSkipsTheLettersItLacks", "żaba", 1, "aącą"},
        {"EnglishAsEver", "Zebra", 3, "Cheud"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AppSettings app;
        CodeBreakerDocument document(app);
        document.setUp(row.text);
        document.settings().moveBy = row.moveBy;
        SeededRandom random(1);
        ASSERT_TRUE(document.makePuzzle(random));
        EXPECT_EQ(document.codedText(), row.coded);
    }
}

// A text mixing scripts codes each script's letters within its own alphabet,
// with a key for each; the key panel's columns are the keys' letters in
// turn, and the file keeps them all.
TEST(CodeMixedScripts, EachScriptHasItsOwnKey)
{
    AppSettings app;
    CodeBreakerDocument document(app);
    document.setUp("Hello, κόσμε! Привет, мир.");
    SeededRandom random(8);
    ASSERT_TRUE(document.makePuzzle(random));
    ASSERT_EQ(document.keys().size(), 3u);
    EXPECT_EQ(document.keys()[0].alphabet, AlphabetId::BasicLatin);
    EXPECT_EQ(document.keys()[1].alphabet, AlphabetId::Greek);
    EXPECT_EQ(document.keys()[2].alphabet, AlphabetId::Russian);
    EXPECT_EQ(document.keyColumnCount(), 26 + 24 + 33);
    EXPECT_EQ(document.keyColumn(1).codeLetter, U'A');
    EXPECT_EQ(document.keyColumn(27).codeLetter, U'Α');
    EXPECT_EQ(document.keyColumn(51).codeLetter, U'А');
    EXPECT_EQ(document.keyColumn(83).codeLetter, U'Я');

    const std::u32string plain = decodeUtf8(document.plainText());
    const std::u32string coded = decodeUtf8(document.codedText());
    ASSERT_EQ(coded.size(), plain.size());
    for (std::size_t i = 0; i < coded.size(); ++i) {
        if (isLetter(plain[i]))
            EXPECT_EQ(scriptOf(coded[i]), scriptOf(plain[i])) << i;
    }

    // A Greek column's solution is a Greek capital; revealing it survives
    // the file.
    const char32_t solution = document.solutionLetter(30);
    EXPECT_TRUE(solution == U'-' || scriptOf(solution) == Script::Greek);
    document.clickColumn(30);
    document.clickColumn(60);
    const std::string bytes = document.fileBytes();
    EXPECT_TRUE(bytes.starts_with(kUtf8Mark));
    AppSettings app2;
    CodeBreakerDocument reopened(app2);
    ASSERT_TRUE(reopened.openBytes("/tmp/mixed.txc", bytes).ok());
    EXPECT_EQ(reopened.keys(), document.keys());
    EXPECT_EQ(reopened.revealed(), document.revealed());
    EXPECT_EQ(reopened.codedText(), document.codedText());
    EXPECT_EQ(reopened.fileBytes(), bytes);

    // The copy text gives each alphabet's key in turn.
    const std::string copy = copyPuzzleText(document);
    const std::size_t latin = copy.find("A    B    C");
    const std::size_t greek = copy.find("Α    Β    Γ");
    const std::size_t russian = copy.find("А    Б    В");
    ASSERT_NE(latin, std::string::npos);
    ASSERT_NE(greek, std::string::npos);
    ASSERT_NE(russian, std::string::npos);
    EXPECT_LT(latin, greek);
    EXPECT_LT(greek, russian);
}

// A file's keys are checked as its basic Latin key always was: a key of an
// unknown alphabet, two keys of one script, or a key that is no permutation
// of its alphabet make the file unreadable.
TEST(CodeFileKeys, DamagedKeysAreRefused)
{
    AppSettings app;
    CodeBreakerDocument document(app);
    document.setUp("Καλημέρα σας");
    SeededRandom random(2);
    ASSERT_TRUE(document.makePuzzle(random));
    const std::string good = document.fileBytes();
    const std::size_t name = good.find("\"Greek\"");
    ASSERT_NE(name, std::string::npos);

    struct Row {
        const char* name;
        std::string bytes;
    };
    const std::size_t count = good.rfind(" 1 \r\n", name);
    ASSERT_NE(count, std::string::npos);
    std::string twoKeys = good;
    twoKeys.replace(count, 5, " 2 \r\n");
    std::string klingon = good;
    klingon.replace(name, 7, "\"Klingon\"");
    std::string repeated = good;
    const std::size_t firstEntry = name + 9;
    const std::size_t secondEntry = good.find("\r\n", good.find("\r\n", firstEntry) + 2) + 2;
    repeated.replace(secondEntry, good.find("\r\n", secondEntry) - secondEntry,
                     good.substr(firstEntry, good.find("\r\n", firstEntry) - firstEntry));
    for (const Row& row :
         {Row{"SecondKeyMissing", twoKeys}, Row{"UnknownAlphabet", klingon}, Row{"EntryRepeated", repeated}}) {
        SCOPED_TRACE(row.name);
        AppSettings other;
        CodeBreakerDocument reopened(other);
        EXPECT_FALSE(reopened.openBytes("/tmp/damaged.txc", row.bytes).ok());
        EXPECT_FALSE(reopened.puzzleExists());
    }
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// Only the asterisk is left off the answer sheet: a letter whose code point
// ends in the asterisk's byte (Ъ is U+042A) is printed like any other, and
// the key prints the Russian letters.
TEST(CodeAnswerSheet, LeavesOffAsterisksOnly)
{
    AppSettings app;
    CodeBreakerDocument document(app);
    document.setUp("Объявление: ЪЕЗД*");
    SeededRandom random(3);
    ASSERT_TRUE(document.makePuzzle(random));
    RecordingSurface surface;
    printCodeAnswerBody(surface, document);
    std::string printed;
    for (const auto& text : surface.texts())
        printed += text.text;
    EXPECT_NE(printed.find("Объявление: ЪЕЗД"), std::string::npos) << printed;
    EXPECT_EQ(printed.find('*'), std::string::npos);
    EXPECT_NE(printed.find("Я"), std::string::npos);
}

}  // namespace
}  // namespace vantrel
