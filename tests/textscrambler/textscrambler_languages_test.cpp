#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/recording_surface.h"
#include "core/text_codec.h"
#include "core/unicode_text.h"
#include "textmaze/language_passages.h"
#include "textscrambler/textscrambler_document.h"
#include "textscrambler/textscrambler_output.h"
#include "textscrambler/textscrambler_scramble.h"

namespace vantrel {
namespace {

using testing_support::LanguagePassage;

// The words of a text, each with its characters in code point order and
// without the marks that close a section: what scrambling the letters within
// each word keeps.
std::vector<std::u32string> sortedWords(std::string_view text)
{
    std::vector<std::u32string> words;
    std::u32string word;
    for (const char32_t c : decodeUtf8(text)) {
        if (std::u32string_view(U".,?!;:*").find(c) != std::u32string_view::npos)
            continue;
        if (c != U' ') {
            word += c;
            continue;
        }
        if (!word.empty()) {
            std::sort(word.begin(), word.end());
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) {
        std::sort(word.begin(), word.end());
        words.push_back(word);
    }
    return words;
}

class ScrambleOfPassage : public testing::TestWithParam<LanguagePassage> {};

// A passage in any of the languages scrambles as an English one does: each
// word keeps its letters (whole letters, never bytes of one), the copy text
// holds the scrambled words and the passage, and the file brings it back.
TEST_P(ScrambleOfPassage, ScramblesCopiesSavesAndReopens)
{
    const LanguagePassage& passage = GetParam();
    AppSettings app;
    TextScramblerDocument document(app);
    document.setUp(passage.text);
    document.setScrambleStyle(ScrambleStyle::ScrambleLetters);
    SeededRandom random(11);
    ASSERT_TRUE(document.makePuzzle(random).ok);

    const std::string& scrambled = document.scrambledText();
    ASSERT_TRUE(isValidUtf8(scrambled)) << scrambled;
    EXPECT_NE(scrambled, passage.text);
    EXPECT_EQ(sortedWords(scrambled), sortedWords(passage.text));

    const std::string copy = copyPuzzleText(document);
    EXPECT_NE(copy.find(scrambled), std::string::npos) << copy;
    EXPECT_NE(copy.find(passage.text), std::string::npos) << copy;

    const std::string bytes = document.fileBytes();
    EXPECT_EQ(bytes.starts_with(kUtf8Mark), passage.marked);
    AppSettings app2;
    TextScramblerDocument reopened(app2);
    ASSERT_TRUE(reopened.openBytes("/tmp/passage.txs", bytes).ok());
    EXPECT_EQ(reopened.text(), passage.text);
    EXPECT_EQ(reopened.scrambledText(), scrambled);
    EXPECT_TRUE(reopened.puzzleExists());
    EXPECT_EQ(reopened.fileBytes(), bytes);
}

INSTANTIATE_TEST_SUITE_P(Languages, ScrambleOfPassage, testing::ValuesIn(testing_support::languagePassages()),
                         [](const auto& info) { return testing_support::passageName(info.param); });

// A word of two letters written with two bytes each has one other order;
// a byte-wise shuffle would break the letters apart.
TEST(ScrambleWord, MovesWholeLetters)
{
    SeededRandom random(1);
    TextScrambler scrambler(random);
    EXPECT_EQ(scrambler.scrambleWord("ая"), "яа");
    EXPECT_EQ(scrambler.scrambleWord("ßß"), "ßß");
    EXPECT_EQ(scrambler.scrambleWord("ł"), "ł");
    const std::string word = scrambler.scrambleWord("źdź-bło");
    EXPECT_EQ(decodeUtf8(word).size(), 7u);
    EXPECT_EQ(decodeUtf8(word)[3], U'-');
}

// Upper case in the sheet and the copy text follows the text's language,
// letter for letter: Turkish dotted and dotless i, German ß kept in its one cell.
TEST(ScrambleCase, FollowsTheLanguageOfTheText)
{
    struct Row {
        const char* name;
        std::string text;
        std::int16_t caseMode;
        std::string shown;
    };
    const Row rows[] = {
        {"TurkishUpper", "ılık iş.", 1, "ILIK İŞ."},
        {"GermanUpper", "Straße.", 1, "STRAßE."},
        {"GreekLowerFinalSigma", "ΟΔΟΣ.", 2, "οδο\u03c2."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AppSettings app;
        TextScramblerDocument document(app);
        document.setUp(row.text);
        app.caseMode = row.caseMode;
        document.setScrambleStyle(ScrambleStyle::ScrambleSentences);
        SeededRandom random(2);
        ASSERT_TRUE(document.makePuzzle(random).ok);
        EXPECT_EQ(displayText(document), row.shown);
        EXPECT_NE(copyPuzzleText(document).find(row.shown), std::string::npos);
    }
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// Only the asterisk is left off the answer sheet: a letter whose code point
// ends in the asterisk's byte (Ъ is U+042A) is printed like any other.
TEST(ScrambleAnswerSheet, LeavesOffAsterisksOnly)
{
    AppSettings app;
    TextScramblerDocument document(app);
    document.setUp("ЪЕЗД* подъезд.");
    SeededRandom random(3);
    ASSERT_TRUE(document.makePuzzle(random).ok);
    RecordingSurface surface;
    printTextScramblerAnswerBody(surface, document);
    std::string printed;
    for (const auto& text : surface.texts())
        printed += text.text;
    EXPECT_NE(printed.find("ЪЕЗД подъезд."), std::string::npos) << printed;
    EXPECT_EQ(printed.find('*'), std::string::npos);
}

}  // namespace
}  // namespace vantrel
