#include <gtest/gtest.h>

#include <algorithm>

#include "core/alphabet.h"
#include "core/text_codec.h"
#include "core/unicode_text.h"
#include "support/language_lists.h"
#include "wordsearch/wordsearch_generator.h"
#include "wordsearch/wordsearch_output.h"
#include "wordsearch_test_support.h"

namespace vantrel {
namespace {

using test::WordsearchFixture;
using testing_support::LanguageList;
using testing_support::languageLists;
using testing_support::replaced;
using testing_support::UnholdableCase;
using testing_support::unholdableTexts;

std::vector<std::string> wordsOf(const LanguageList& list)
{
    std::vector<std::string> words;
    for (const auto& row : list.rows)
        words.push_back(row.first);
    return words;
}

class WordsearchLanguages : public ::testing::TestWithParam<LanguageList> {
protected:
    WordsearchFixture f{wordsOf(GetParam())};

    void SetUp() override
    {
        for (std::size_t row = 0; row < GetParam().rows.size(); ++row)
            f.doc.setClue(static_cast<int>(row), GetParam().rows[row].second);
    }
};

// Every word is hidden in capitals (or small letters) of its own language,
// and every other cell holds a letter of the list's alphabet in that case.
TEST_P(WordsearchLanguages, HidesEveryWordAndFillsFromTheListsAlphabet)
{
    const LanguageList& list = GetParam();
    for (const bool lower : {false, true}) {
        SCOPED_TRACE(lower ? "lower case" : "upper case");
        f.app.caseMode = lower ? kWordsearchLowerCase : kWordsearchUpperCase;
        SeededRandom random(17);
        ASSERT_EQ(f.make(random), StepStatus::Finished);
        const WordsearchPuzzle& p = f.doc.puzzle();
        ASSERT_EQ(p.wordCount, static_cast<int>(list.rows.size()));
        const CaseLanguage language = wordsearchCaseLanguage(p);
        for (int slot = 0; slot < p.wordCount; ++slot) {
            const std::string& word = p.sortedWords[static_cast<std::size_t>(slot)];
            EXPECT_TRUE(p.fitted[static_cast<std::size_t>(slot)]) << word;
            EXPECT_GE(f.findHidden(wordsearchGridCodes(word, lower, language)), 0) << word;
        }
        const Alphabet& alphabet = alphabetOf(list.alphabet);
        ASSERT_EQ(&wordsearchAlphabet(p), &alphabet);
        // Capitals as the words have them: ß stays ß.
        std::u32string letters(lower ? alphabet.lower : alphabet.upper);
        std::replace(letters.begin(), letters.end(), U'\u1E9E', U'\u00DF');
        int filled = 0;
        for (int cell = 0; cell < f.cells(); ++cell) {
            if (p.marks[static_cast<std::size_t>(cell)] > 0)
                continue;
            ++filled;
            const char32_t letter = cellFromCode(p.grid[static_cast<std::size_t>(cell)]);
            EXPECT_NE(letters.find(letter), std::u32string::npos) << "cell " << cell;
        }
        EXPECT_GT(filled, 200);
    }
}

// The copied puzzle shows the grid's letters cell by cell, the words as
// typed in the list and the answers.
TEST_P(WordsearchLanguages, CopyPuzzleHoldsTheWordsLetters)
{
    SeededRandom random(5);
    ASSERT_EQ(f.make(random), StepStatus::Finished);
    f.app.clueMode = 1;
    const std::string text = copyPuzzleText(f.doc);
    ASSERT_TRUE(isValidUtf8(text));
    for (const auto& row : GetParam().rows)
        EXPECT_NE(text.find(row.first), std::string::npos) << row.first;
    // The first row of letters: each cell's letter and two spaces.
    std::string firstRow;
    for (int col = 0; col < f.doc.settings().size; ++col) {
        appendUtf8(firstRow, cellFromCode(f.code(0, col)));
        firstRow += "  ";
    }
    EXPECT_EQ(text.substr(1, firstRow.size()), firstRow);
}

TEST_P(WordsearchLanguages, SavedAndReopenedIsTheSameDocument)
{
    SeededRandom random(9);
    ASSERT_EQ(f.make(random), StepStatus::Finished);
    f.app.worksheetHeading = GetParam().rows[0].first + "\r\n";
    const std::string bytes = f.doc.fileBytes();
    EXPECT_EQ(bytes.starts_with(kUtf8Mark), GetParam().utf8File);

    AppSettings app;
    WordsearchDocument doc(app);
    const FileResult result = doc.openBytes("list.vnw", bytes);
    ASSERT_TRUE(result.ok()) << result.message;
    const WordsearchPuzzle& a = f.doc.puzzle();
    const WordsearchPuzzle& b = doc.puzzle();
    EXPECT_TRUE(b.puzzleExists);
    EXPECT_EQ(b.words, a.words);
    EXPECT_EQ(b.clues, a.clues);
    EXPECT_EQ(b.sortedWords, a.sortedWords);
    EXPECT_EQ(b.grid, a.grid);
    EXPECT_EQ(b.marks, a.marks);
    EXPECT_EQ(app.worksheetHeading, f.app.worksheetHeading);
    EXPECT_EQ(doc.fileBytes(), bytes);
}

// A marked file whose word is not UTF-8 or holds what the engine cannot hold
// is damaged: "Cannot read file." and no puzzle, as any other damage.
TEST(WordsearchUnholdableText, MakesTheFileUnreadable)
{
    WordsearchFixture f({"γάτα", "σκύλος"});
    SeededRandom random(2);
    ASSERT_EQ(f.make(random), StepStatus::Finished);
    const std::string bytes = f.doc.fileBytes();
    for (const UnholdableCase& c : unholdableTexts()) {
        SCOPED_TRACE(c.name);
        AppSettings app;
        WordsearchDocument doc(app);
        const FileResult result = doc.openBytes("bad.vnw", replaced(bytes, "γάτα", c.text));
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.message, "Cannot read file.");
        EXPECT_FALSE(doc.puzzleExists());
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, WordsearchLanguages, ::testing::ValuesIn(languageLists()),
                         [](const auto& info) { return std::string(info.param.name); });

struct GridCaseCase {
    const char* name;
    std::vector<std::string> words;
    bool lower;
    std::vector<std::string> shown;  // each word as the grid shows it
};

class WordsearchGridCase : public ::testing::TestWithParam<GridCaseCase> {};

// Letter by letter in a made grid: the Turkish list pairs i with İ and ı with
// I (also in a word, şiir, that says nothing Turkish on its own), a Greek word
// ends in final sigma in small letters, and ß stays ß among capitals.
TEST_P(WordsearchGridCase, EachWordLiesInTheGridInItsLanguagesCase)
{
    const GridCaseCase& c = GetParam();
    WordsearchFixture f(c.words, 12);
    f.app.caseMode = c.lower ? kWordsearchLowerCase : kWordsearchUpperCase;
    SeededRandom random(3);
    ASSERT_EQ(f.make(random), StepStatus::Finished);
    for (const std::string& shown : c.shown)
        EXPECT_GE(f.findHidden(shown), 0) << shown;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, WordsearchGridCase,
    ::testing::Values(GridCaseCase{"TurkishCapitals", {"kırmızı", "şiir"}, false, {"KIRMIZI", "ŞİİR"}},
                      GridCaseCase{"TurkishSmall", {"KIRMIZI", "ŞİİR"}, true, {"kırmızı", "şiir"}},
                      GridCaseCase{"EnglishI", {"kiwi", "iris"}, false, {"KIWI", "IRIS"}},
                      GridCaseCase{"GreekFinalSigma", {"ΣΚΥΛΟΣ", "ΟΔΟΣ"}, true, {"σκυλος", "οδος"}},
                      GridCaseCase{"GreekCapitalsWithoutAccents", {"σκύλος", "Μάιος"}, false, {"ΣΚΥΛΟΣ", "ΜΑΪΟΣ"}},
                      GridCaseCase{"GermanSharpS", {"Straße", "Fuß"}, false, {"STRAßE", "FUß"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantrel
