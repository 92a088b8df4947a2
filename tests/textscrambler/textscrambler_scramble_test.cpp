/*
 * Tests the scrambling rules behind TextScrambler: how prepareScrambleText trims a text and closes
 * its last sentence, how the word and letter styles cut a text into sections and space the result,
 * the 50-item limits, sentence style shuffling whole lines, shuffleItems giving an order where no
 * item keeps its place, and scrambleWord mixing letters within hyphen-split pieces. SeededRandom
 * runs give repeatable draws over many seeds, while ScriptedRandom feeds exact draws so a test can
 * trace each choice, and its remaining count shows how many draws were used. The helpers build
 * word and line texts of a given length for the limit rows.
 */
#include "textscrambler/textscrambler_scramble.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/file_lines.h"

namespace vantrel {
namespace {

// A fresh SeededRandom for each call, so the same text, style and seed always give the same
// result.
ScrambleResult scramble(std::string_view text, ScrambleStyle style, std::uint64_t seed = 1)
{
    SeededRandom random(seed);
    return TextScrambler(random).scrambleText(text, style);
}

// Builds "w1 w2 ... wN" with single spaces and no closing mark; 0 or fewer gives an empty string.
std::string words(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            text += ' ';
        text += "w" + std::to_string(i);
    }
    return text;
}

std::string lines(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            text += "\r\n";
        text += "Line " + std::to_string(i) + ".";
    }
    return text;
}

// ---- preparing the text ----

struct PrepareCase {
    const char* name;
    std::string text;
    std::string prepared;
};

class PrepareTextTest : public ::testing::TestWithParam<PrepareCase> {};

// Trailing spaces and CRLFs are cut, and a "." is added unless the text already ends in one of
// .?!,;:*; a text that trims to nothing stays empty.
TEST_P(PrepareTextTest, CutsTheEndAndClosesTheLastSentence)
{
    EXPECT_EQ(prepareScrambleText(GetParam().text), GetParam().prepared);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PrepareTextTest,
    ::testing::Values(PrepareCase{"NoMark", "The cat sat", "The cat sat."},
                      PrepareCase{"TrailingSpacesAndBreaks", "Done  \r\n\r\n  ", "Done."},
                      PrepareCase{"QuestionKept", "Why?", "Why?"}, PrepareCase{"CommaKept", "and,", "and,"},
                      PrepareCase{"SemicolonKept", "so;", "so;"}, PrepareCase{"ColonKept", "as:", "as:"},
                      PrepareCase{"AsteriskKept", "end*", "end*"}, PrepareCase{"BangKept", "Go!", "Go!"},
                      PrepareCase{"OtherMarkGetsStop", "(aside)", "(aside)."},
                      PrepareCase{"OnlySpacesAndBreaks", "  \r\n \r\n", ""}, PrepareCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- word and letter styles: sections, spacing, limits ----

struct ExactCase {
    const char* name;
    std::string text;
    ScrambleStyle style;
    std::string expected;
    bool hasLineBreaks;
};

class ExactScrambleTest : public ::testing::TestWithParam<ExactCase> {};

// Texts whose result has only one possible order show every rule of cutting
// and spacing without depending on the draws.
TEST_P(ExactScrambleTest, GivesTheOnlyPossibleResult)
{
    const ExactCase& c = GetParam();
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        const ScrambleResult result = scramble(c.text, c.style, seed);
        ASSERT_TRUE(result.ok) << result.message;
        EXPECT_EQ(result.scrambledText, c.expected);
        EXPECT_EQ(result.hasLineBreaks, c.hasLineBreaks);
    }
}

// The rows show the spacing: two spaces after . ! ?, one after other marks, asterisks splitting
// sections without being shown, and no spaces before a line break. Sentence style reports line
// breaks even for a single line, while an empty result reports none.
INSTANTIATE_TEST_SUITE_P(
    Rows, ExactScrambleTest,
    ::testing::Values(
        ExactCase{"OneWordSections", "Hello, world! Bye", ScrambleStyle::ScrambleWords, "Hello, world!  Bye.", false},
        ExactCase{"AsteriskSplitsSections", "red green * blue yellow", ScrambleStyle::ScrambleWords,
                  "green red yellow blue.", false},
        ExactCase{"AsteriskAtEndNotShown", "one two*", ScrambleStyle::ScrambleWords, "two one", false},
        ExactCase{"OtherMarksOneSpace", "a,b;c:d", ScrambleStyle::ScrambleWords, "a, b; c: d.", false},
        ExactCase{"SpacingNormalised", "  Stop.     Go   now!  Why ", ScrambleStyle::ScrambleWords,
                  "Stop.  now Go!  Why.", false},
        ExactCase{"NoSpacesBeforeLineBreak", "Hi.  \r\nYo", ScrambleStyle::ScrambleWords, "Hi.\r\nYo.", true},
        ExactCase{"LineBreaksKeptInPlace", "one two\r\nthree four\r\n\r\nfive six", ScrambleStyle::ScrambleWords,
                  "two one\r\nfour three\r\n\r\nsix five.", true},
        ExactCase{"EmptySectionsGiveNothing", "a, , ,b", ScrambleStyle::ScrambleWords, "a, , , b.", false},
        ExactCase{"LetterStyleOneLetterWords", "I a", ScrambleStyle::ScrambleLetters, "I a.", false},
        ExactCase{"LetterStyleUnchangeableRuns", "ll x-y zzz, e-mm", ScrambleStyle::ScrambleLetters,
                  "ll x-y zzz, e-mm.", false},
        ExactCase{"SentenceOneLine", "A single line", ScrambleStyle::ScrambleSentences, "A single line.", true},
        ExactCase{"SentenceOneLineKeepsMark", "Is it?", ScrambleStyle::ScrambleSentences, "Is it?", true},
        ExactCase{"SentenceSpacesAndAsterisks", "  alpha * one   \r\n beta", ScrambleStyle::ScrambleSentences,
                  "beta.\r\nalpha  one", true},
        ExactCase{"OnlySpacesAndBreaksWords", " \r\n  \r\n", ScrambleStyle::ScrambleWords, "", false},
        ExactCase{"OnlySpacesAndBreaksLetters", "   ", ScrambleStyle::ScrambleLetters, "", false},
        ExactCase{"OnlySpacesAndBreaksSentences", "\r\n\r\n", ScrambleStyle::ScrambleSentences, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Three words have only two orders in which no word keeps its place, and 200 seeds must give
// exactly those two.
TEST(WordStyle, TheCatSatNeverKeepsAWordInPlace)
{
    std::set<std::string> seen;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        const ScrambleResult result = scramble("The cat sat", ScrambleStyle::ScrambleWords, seed);
        ASSERT_TRUE(result.ok);
        seen.insert(result.scrambledText);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"cat sat The.", "sat The cat."}));
}

struct LimitCase {
    const char* name;
    std::string text;
    ScrambleStyle style;
    // The expected message; a null refusal means the text must be accepted and give a non-empty
    // result.
    const char* refusal;  // null when accepted
};

class LimitTest : public ::testing::TestWithParam<LimitCase> {};

// Words are counted per section, so 50 in each of two sections pass, but one section of 51 is
// refused even after a good one. A space after the fiftieth word before the mark is refused too.
// Sentence style counts lines instead, and 51 lines are fine for the word style. A refusal leaves
// the result empty.
TEST_P(LimitTest, AcceptsFiftyItemsAndRefusesMore)
{
    const LimitCase& c = GetParam();
    const ScrambleResult result = scramble(c.text, c.style);
    if (c.refusal == nullptr) {
        EXPECT_TRUE(result.ok) << result.message;
        EXPECT_FALSE(result.scrambledText.empty());
    } else {
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, c.refusal);
        EXPECT_TRUE(result.scrambledText.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LimitTest,
    ::testing::Values(LimitCase{"FiftyWords", words(50), ScrambleStyle::ScrambleWords, nullptr},
                      LimitCase{"FiftyOneWords", words(51), ScrambleStyle::ScrambleWords,
                                "Sentence too long!\n\r(More than 50 words)"},
                      LimitCase{"FiftyOneWordsLetters", words(51), ScrambleStyle::ScrambleLetters,
                                "Sentence too long!\n\r(More than 50 words)"},
                      LimitCase{"SpaceAfterFiftiethWord", words(50) + " .", ScrambleStyle::ScrambleWords,
                                "Sentence too long!\n\r(More than 50 words)"},
                      LimitCase{"FiftyInEachSection", words(50) + "* " + words(50), ScrambleStyle::ScrambleWords,
                                nullptr},
                      LimitCase{"LimitPerSectionAfterGoodOne", words(3) + ". " + words(51),
                                ScrambleStyle::ScrambleWords, "Sentence too long!\n\r(More than 50 words)"},
                      LimitCase{"FiftyLines", lines(50), ScrambleStyle::ScrambleSentences, nullptr},
                      LimitCase{"FiftyOneLines", lines(51), ScrambleStyle::ScrambleSentences,
                                "Too many sentences!\n\r(More than 50)"},
                      LimitCase{"FiftyOneLinesFineForWords", lines(51), ScrambleStyle::ScrambleWords, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- sentence style ----

TEST(SentenceStyle, EmptyLineIsAnItemOfItsOwn)
{
    // The empty line counts as an item, so the three items "First", "" and "Third." have two
    // orders where none stays put, and 100 seeds must give exactly those two.
    std::set<std::string> seen;
    for (std::uint64_t seed = 0; seed < 100; ++seed) {
        const ScrambleResult result = scramble("First\r\n\r\nThird", ScrambleStyle::ScrambleSentences, seed);
        ASSERT_TRUE(result.ok);
        EXPECT_TRUE(result.hasLineBreaks);
        seen.insert(result.scrambledText);
    }
    // Items "First", "" and "Third."; the two orders where none stays put.
    EXPECT_EQ(seen, (std::set<std::string>{"\r\nThird.\r\nFirst", "Third.\r\nFirst\r\n"}));
}

// Every line already ends in ".", so none gets a mark added, and the result gains no trailing
// CRLF. Each of the 12 lines must move, and sorting shows none is lost or duplicated.
TEST(SentenceStyle, EveryLineMovesAndNoneIsLost)
{
    const std::string text = lines(12);
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        const ScrambleResult result = scramble(text, ScrambleStyle::ScrambleSentences, seed);
        ASSERT_TRUE(result.ok);
        EXPECT_FALSE(result.scrambledText.ends_with("\r\n"));
        std::vector<std::string> got = splitLines(result.scrambledText);
        ASSERT_EQ(got.size(), 12u);
        for (int i = 0; i < 12; ++i)
            EXPECT_NE(got[static_cast<std::size_t>(i)], "Line " + std::to_string(i + 1) + ".");
        std::sort(got.begin(), got.end());
        std::vector<std::string> want;
        for (int i = 1; i <= 12; ++i)
            want.push_back("Line " + std::to_string(i) + ".");
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
    }
}

// ---- shuffleItems ----

TEST(ShuffleItems, IsADerangementForEveryCountAndSeed)
{
    for (int n = 2; n <= 50; ++n) {
        std::vector<std::string> items;
        for (int i = 0; i < n; ++i)
            items.push_back(std::to_string(i));
        for (std::uint64_t seed = 0; seed < 40; ++seed) {
            SeededRandom random(seed * 977 + static_cast<std::uint64_t>(n));
            std::string out = "[";
            TextScrambler(random).shuffleItems(items, out, ",");
            ASSERT_EQ(out.front(), '[');
            std::vector<int> order;
            std::size_t start = 1;
            // Reading to the last comma and then to the end of the string takes every index, the
            // last one included.
            for (;;) {
                const std::size_t comma = out.find(',', start);
                order.push_back(std::stoi(out.substr(start, comma - start)));
                if (comma == std::string::npos)
                    break;
                start = comma + 1;
            }
            ASSERT_EQ(order.size(), static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i)
                ASSERT_NE(order[static_cast<std::size_t>(i)], i) << "n=" << n << " seed=" << seed;
            std::sort(order.begin(), order.end());
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(order[static_cast<std::size_t>(i)], i);
        }
    }
}

// With three items a draw picks an item by its share of the range: 0.5 gives item 2 and 0.9 item
// 3. Only the text appended in this call is dropped on a restart, and "so far " stays. All six
// draws are used.
TEST(ShuffleItems, LastItemLeftInPlaceStartsAgainAndDropsWhatWasAppended)
{
    // 0.5 -> item 2, 0.0 -> item 1, 0.9 -> item 3 at position 3: start again.
    // Then 0.9 -> item 3, 0.0 -> item 1, 0.5 -> item 2.
    ScriptedRandom random({0.5, 0.0, 0.9, 0.9, 0.0, 0.5});
    std::string out = "so far ";
    TextScrambler(random).shuffleItems({"a", "b", "c"}, out, ",");
    EXPECT_EQ(out, "so far c,a,b");
    EXPECT_EQ(random.remaining(), 0u);
}

// A draw is taken again when it gives the position's own item or an item already placed.
TEST(ShuffleItems, RedrawsTakenItemsAndOwnPosition)
{
    // Position 1: 0.1 -> item 1 (own place, redraw), 0.6 -> item 2.
    // Position 2: 0.6 -> item 2 (taken), 0.1 -> item 1.
    ScriptedRandom random({0.1, 0.6, 0.6, 0.1});
    std::string out;
    TextScrambler(random).shuffleItems({"x", "y"}, out, " ");
    EXPECT_EQ(out, "y x");
}

// No item appends nothing and one item is appended as it is; the empty script shows neither case
// draws.
TEST(ShuffleItems, NoneOrOneItemUsesNoDraws)
{
    ScriptedRandom random({});
    std::string out = "=";
    TextScrambler scrambler(random);
    scrambler.shuffleItems({}, out, " ");
    scrambler.shuffleItems({"only"}, out, " ");
    EXPECT_EQ(out, "=only");
}

// The fourth argument cuts trailing spaces only from an item followed by the separator, so the
// last item keeps its own. 0.9 puts "two  " first and 0.0 puts "one  " second.
TEST(ShuffleItems, LineSeparatorCutsTrailingSpacesBeforeIt)
{
    ScriptedRandom random({0.9, 0.0});
    std::string out;
    TextScrambler(random).shuffleItems({"one  ", "two  "}, out, "\r\n", true);
    EXPECT_EQ(out, "two\r\none  ");
}

// ---- scrambleWord ----

TEST(ScrambleWord, WellKnownKeepsItsHyphenAndScramblesEachPart)
{
    std::set<std::string> firsts;
    for (std::uint64_t seed = 0; seed < 100; ++seed) {
        SeededRandom random(seed);
        const std::string out = TextScrambler(random).scrambleWord("well-known");
        ASSERT_EQ(out.size(), 10u);
        ASSERT_EQ(out[4], '-');
        const std::string first = out.substr(0, 4);
        const std::string second = out.substr(5);
        EXPECT_NE(first, "well");
        EXPECT_NE(second, "known");
        EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), std::string("well").begin()));
        EXPECT_TRUE(std::is_permutation(second.begin(), second.end(), std::string("known").begin()));
        firsts.insert(first);
    }
    EXPECT_GT(firsts.size(), 3u);
}

// A two-letter run uses two draws for each try, and the unchanged first try forces a second one.
// Both tries use up all four draws.
TEST(ScrambleWord, RunThatComesOutUnchangedIsShuffledAgain)
{
    // "ab": 0.0, 0.0 gives "ab" again; 0.9, 0.0 gives "ba".
    ScriptedRandom random({0.0, 0.0, 0.9, 0.0});
    EXPECT_EQ(TextScrambler(random).scrambleWord("ab"), "ba");
    EXPECT_EQ(random.remaining(), 0u);
}

// A run with one letter, or with the same letter throughout, cannot change, so it is kept without
// any draw.
TEST(ScrambleWord, UnchangeableRunsAreKeptWithoutDrawing)
{
    // No draws at all: any attempt to shuffle would throw.
    ScriptedRandom random({});
    TextScrambler scrambler(random);
    EXPECT_EQ(scrambler.scrambleWord("ll"), "ll");
    EXPECT_EQ(scrambler.scrambleWord("a"), "a");
    EXPECT_EQ(scrambler.scrambleWord("x-mm-y"), "x-mm-y");
}

// "--" splits into empty pieces around its hyphens and comes back unchanged without any draw.
TEST(ScrambleWord, PiecesAroundHyphensStayInPlace)
{
    // "x-ab": x is a run of one; "ab" takes 0.9, 0.0 -> "ba". A last single
    // character after a hyphen is its own piece.
    ScriptedRandom random({0.9, 0.0});
    TextScrambler scrambler(random);
    EXPECT_EQ(scrambler.scrambleWord("x-ab-c"), "x-ba-c");
    EXPECT_EQ(scrambler.scrambleWord("--"), "--");
}

// Offsets 5, 9 to 10 and 14 to 16 are the space, ", " and "!\r\n" of "Apple pie, hot!\r\nYes.";
// the marks and breaks stay put while each word's letters move, and the added "." keeps the size.
TEST(LetterStyle, WordsStayInOrderWithTheirLettersMixed)
{
    for (std::uint64_t seed = 0; seed < 30; ++seed) {
        const ScrambleResult result = scramble("Apple pie, hot!\r\nYes", ScrambleStyle::ScrambleLetters, seed);
        ASSERT_TRUE(result.ok);
        const std::string& s = result.scrambledText;
        ASSERT_EQ(s.size(), std::string("Apple pie, hot!\r\nYes.").size());
        EXPECT_EQ(s.substr(5, 1), " ");
        EXPECT_EQ(s.substr(9, 2), ", ");
        EXPECT_EQ(s.substr(14, 3), "!\r\n");
        EXPECT_NE(s.substr(0, 5), "Apple");
        EXPECT_TRUE(std::is_permutation(s.begin(), s.begin() + 5, std::string("Apple").begin()));
        EXPECT_NE(s.substr(17, 3), "Yes");
        EXPECT_TRUE(result.hasLineBreaks);
    }
}

}  // namespace
}  // namespace vantrel
