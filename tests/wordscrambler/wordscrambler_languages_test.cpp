/*
 * Checks the scrambler over word lists in several languages. Each scrambled form must rearrange
 * its word's code points. The copied puzzle text must pad every label to a fixed column before the
 * word. Save then reopen must give back the same rows and heading and the same bytes, including
 * the UTF-8 mark. Unholdable text must make a file unreadable. Labels must follow the case rules
 * the whole list implies, such as Turkish dotted and dotless i.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/random.h"
#include "core/text_codec.h"
#include "core/unicode_text.h"
#include "support/language_lists.h"
#include "wordscrambler/wordscrambler_document.h"
#include "wordscrambler/wordscrambler_output.h"

namespace vantrel {
namespace {

using testing_support::LanguageList;
using testing_support::languageLists;
using testing_support::replaced;
using testing_support::UnholdableCase;
using testing_support::unholdableTexts;

// Sorted code points compare letters regardless of order: "tac" and "cat" both give "act".
std::u32string sortedLetters(std::string_view word)
{
    std::u32string letters = decodeUtf8(word);
    std::sort(letters.begin(), letters.end());
    return letters;
}

class ScramblerLanguages : public testing::TestWithParam<LanguageList> {
protected:
    AppSettings settings;
    WordScramblerDocument document{settings};

    void SetUp() override
    {
        document.setUp();
        // Only the first of each pair in the list is typed in; seed 21 makes the scramble
        // repeatable.
        for (std::size_t row = 0; row < GetParam().rows.size(); ++row)
            document.editWord(static_cast<int>(row), GetParam().rows[row].first);
        SeededRandom random(21);
        document.scrambleAllWords(random);
    }
};

// Each scrambled form holds its word's letters, whole, in another order.
TEST_P(ScramblerLanguages, ScramblesTheLettersOfEachWord)
{
    ASSERT_TRUE(document.puzzleExists());
    for (std::size_t row = 0; row < GetParam().rows.size(); ++row) {
        const std::string& word = GetParam().rows[row].first;
        const std::string& scrambled = document.row(static_cast<int>(row)).scrambled;
        ASSERT_TRUE(isValidUtf8(scrambled)) << word;
        EXPECT_EQ(sortedLetters(scrambled), sortedLetters(word)) << word;
        // A scramble that returns the word unchanged does not count.
        EXPECT_NE(scrambled, word);
    }
}

// The copied puzzle shows every label in the chosen case, one column per
// letter, and the answers as typed.
TEST_P(ScramblerLanguages, CopyPuzzleHoldsTheLabelsAndTheWords)
{
    // WordCase values are used directly as caseMode numbers.
    for (const WordCase shown : {WordCase::AsTyped, WordCase::UpperCase, WordCase::LowerCase}) {
        SCOPED_TRACE(static_cast<int>(shown));
        settings.caseMode = static_cast<std::int16_t>(shown);
        const std::string text = scramblerCopyPuzzleText(document);
        ASSERT_TRUE(isValidUtf8(text));
        for (std::size_t row = 0; row < GetParam().rows.size(); ++row) {
            const std::string label = document.label(static_cast<int>(row));
            // Case changes keep one label letter per word letter.
            EXPECT_EQ(decodeUtf8(label).size(), decodeUtf8(GetParam().rows[row].first).size());
            // The label padded to its column, then the word: both as one run.
            const std::size_t padding = kCopyColumnWidth - decodeUtf8(label).size();
            EXPECT_NE(text.find(label + std::string(padding, ' ') + GetParam().rows[row].first + "\n"),
                      std::string::npos)
                << label;
        }
    }
}

TEST_P(ScramblerLanguages, SavedAndReopenedIsTheSameDocument)
{
    // The heading is taken from the third row's word, so each list needs at least three rows.
    settings.worksheetHeading = GetParam().rows[2].first + "\r\n";
    const std::string bytes = document.fileBytes();
    // The file starts with the UTF-8 mark exactly when the list says it needs one.
    EXPECT_EQ(bytes.starts_with(kUtf8Mark), GetParam().utf8File);

    AppSettings other;
    WordScramblerDocument reopened(other);
    reopened.setUp();
    const FileResult result = reopened.openBytes("list.vns", bytes);
    ASSERT_TRUE(result.ok()) << result.message;
    for (int row = 0; row < kScramblerRowCount; ++row) {
        EXPECT_EQ(reopened.row(row).word, document.row(row).word);
        EXPECT_EQ(reopened.row(row).scrambled, document.row(row).scrambled);
    }
    EXPECT_EQ(other.worksheetHeading, settings.worksheetHeading);
    // Writing the reopened document gives exactly the same bytes.
    EXPECT_EQ(reopened.fileBytes(), bytes);
}

// A marked file whose word is not UTF-8 or holds what the engine cannot hold
// is damaged: "Cannot read file." and no scrambled forms are kept.
TEST(ScramblerUnholdableText, MakesTheFileUnreadable)
{
    AppSettings settings;
    WordScramblerDocument document(settings);
    document.setUp();
    document.editWord(0, "γάτα");
    document.editWord(1, "τάξη");
    SeededRandom random(2);
    document.scrambleAllWords(random);
    const std::string bytes = document.fileBytes();
    for (const UnholdableCase& c : unholdableTexts()) {
        SCOPED_TRACE(c.name);
        AppSettings other;
        WordScramblerDocument reopened(other);
        reopened.setUp();
        // Puts each unholdable text in place of the first word in the saved bytes.
        const FileResult result = reopened.openBytes("bad.vns", replaced(bytes, "γάτα", c.text));
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.message, kScramblerReadError);
        EXPECT_FALSE(reopened.puzzleExists());
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ScramblerLanguages, testing::ValuesIn(languageLists()),
                         [](const auto& info) { return std::string(info.param.name); });

struct LabelCaseCase {
    const char* name;
    std::vector<std::string> words;
    // Decided from the whole list, not from one word.
    CaseLanguage language;  // the rules the whole list says
    WordCase shown;
    std::string scrambled;
    std::string label;
};

class ScramblerLabelCase : public testing::TestWithParam<LabelCaseCase> {};

// Letter by letter: the list's language decides (şiir is Turkish beside
// kırmızı), a Greek label ends in final sigma, and ß stays ß among capitals.
TEST_P(ScramblerLabelCase, LabelsFollowTheListsCaseRules)
{
    const LabelCaseCase& c = GetParam();
    AppSettings settings;
    WordScramblerDocument document(settings);
    document.setUp();
    for (std::size_t row = 0; row < c.words.size(); ++row)
        document.editWord(static_cast<int>(row), c.words[row]);
    // caseLanguage is derived from all the edited words together.
    EXPECT_EQ(document.caseLanguage(), c.language);
    EXPECT_EQ(shownInCase(c.scrambled, c.shown, c.language), c.label);

    // Only the last row is scrambled, then its label must equal shownInCase applied to the form
    // the scramble produced.
    const int last = static_cast<int>(c.words.size()) - 1;
    SeededRandom random(1);
    document.scrambleRow(last, random);
    settings.caseMode = static_cast<std::int16_t>(c.shown);
    EXPECT_EQ(document.label(last), shownInCase(document.row(last).scrambled, c.shown, c.language));
}

INSTANTIATE_TEST_SUITE_P(
    Words, ScramblerLabelCase,
    testing::Values(
        LabelCaseCase{
            "TurkishCapitals", {"kırmızı", "şiir"}, CaseLanguage::Turkish, WordCase::UpperCase, "irşi", "İRŞİ"},
        LabelCaseCase{"TurkishSmall", {"KIRMIZI", "ŞİİR"}, CaseLanguage::Turkish, WordCase::LowerCase, "RİŞİ", "rişi"},
        LabelCaseCase{"TurkishDotless", {"ılık"}, CaseLanguage::Turkish, WordCase::UpperCase, "kılı", "KILI"},
        LabelCaseCase{"EnglishI", {"kiwi", "şiir"}, CaseLanguage::General, WordCase::UpperCase, "irşi", "IRŞI"},
        LabelCaseCase{"GreekFinalSigma", {"ΣΚΥΛΟΣ"}, CaseLanguage::General, WordCase::LowerCase, "ΚΥΣΛΟΣ", "κυσλος"},
        LabelCaseCase{
            "GreekCapitalsWithoutAccents", {"σκύλος"}, CaseLanguage::General, WordCase::UpperCase, "ύλσκος", "ΥΛΣΚΟΣ"},
        LabelCaseCase{"GermanSharpS", {"Fuß"}, CaseLanguage::General, WordCase::UpperCase, "ßuF", "ßUF"},
        LabelCaseCase{"RussianSmall", {"ЁЖИК"}, CaseLanguage::General, WordCase::LowerCase, "КЖЁИ", "кжёи"},
        LabelCaseCase{"MicroSignIsNoGreekMu", {"mug"}, CaseLanguage::General, WordCase::UpperCase, "gµ", "Gµ"}),
    [](const testing::TestParamInfo<LabelCaseCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vantrel
