/*
 * Tests how a word is cut into pieces and scrambled: spaces, hyphens and full stops stay in place,
 * and each run of letters is permuted whole code point by whole code point into an order different
 * from its own. Random draws come from sources whose values the tests fix. SeededRandom serves
 * many repeated runs, ScriptedRandom spells out each draw and counts what was used, and
 * StuckRandom shows that redrawing comes to an end. The traces follow randomPermutation, which
 * takes one draw per character left, and shuffleRun, which draws whole permutations again until
 * one differs or kMaxShuffleDraws have been tried.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/unicode_text.h"
#include "wordscrambler/wordscrambler_scramble.h"

namespace vantrel {
namespace {

// A source that repeats one value for ever: every permutation it draws is the
// same, so a run shuffled with it would never differ.
class StuckRandom : public Random {
public:
    // A draw of 0.0 picks the first character left, so each permutation keeps the run in its own
    // order.
    double next() override
    {
        ++draws;
        return 0.0;
    }
    long draws = 0;
};

// A byte-wise sort is enough for ASCII words and lets a run's letters be compared whatever their
// order.
std::string sorted(std::string s)
{
    std::sort(s.begin(), s.end());
    return s;
}

// The letters of a word (UTF-8), sorted.
std::u32string sortedLetters(std::string_view word)
{
    // Decoding first makes each letter one element, so a multi-byte letter sorts as a whole and
    // not as its separate bytes.
    std::u32string letters = decodeUtf8(word);
    std::sort(letters.begin(), letters.end());
    return letters;
}

struct PieceCase {
    const char* name;
    const char* word;
    std::vector<std::string> pieces;
    std::vector<bool> shuffled;
};

class WordPieces : public testing::TestWithParam<PieceCase> {};

TEST_P(WordPieces, CutAtSpacesHyphensAndFullStops)
{
    const PieceCase& c = GetParam();
    std::vector<std::string> texts;
    std::vector<bool> shuffled;
    const std::u32string letters = decodeUtf8(c.word);
    // Each piece is encoded back to UTF-8 so it can be compared with the expected strings.
    for (const WordPiece& p : wordPieces(letters)) {
        texts.push_back(encodeUtf8(p.text));
        shuffled.push_back(p.shuffled);
    }
    EXPECT_EQ(texts, c.pieces);
    EXPECT_EQ(shuffled, c.shuffled);
}

// An apostrophe does not cut "o'clock". A one-letter piece that ends the word ("c", "ω") is marked
// unshuffled, while one-letter pieces elsewhere ("т", "a") keep the mark, and separators are never
// marked.
INSTANTIATE_TEST_SUITE_P(
    Words, WordPieces,
    testing::Values(PieceCase{"Hyphenated", "top-secret", {"top", "-", "secret"}, {true, false, true}},
                    PieceCase{"FullStopAndSpace", "St. Ives", {"St", ".", " ", "Ives"}, {true, false, false, true}},
                    PieceCase{"LastSingleCharacter", "ab-c", {"ab", "-", "c"}, {true, false, false}},
                    PieceCase{"LeadingAndDoubledSeparators",
                              "-a  b.",
                              {"-", "a", " ", " ", "b", "."},
                              {false, true, false, false, true, false}},
                    PieceCase{"Apostrophe", "o'clock", {"o'clock"}, {true}}, PieceCase{"Empty", "", {}, {}},
                    PieceCase{"GreekLastSingleLetter", "άλφα-ω", {"άλφα", "-", "ω"}, {true, false, false}},
                    PieceCase{"CyrillicWithFullStop",
                              "т.е. ёж",
                              {"т", ".", "е", ".", " ", "ёж"},
                              {true, false, true, false, false, true}}),
    [](const testing::TestParamInfo<PieceCase>& info) { return info.param.name; });

TEST(ScrambleWord, SeparatorsStayInPlaceAndRunsKeepTheirLetters)
{
    SeededRandom random(11);
    // 200 rounds on one seeded source, so that many different draws meet each rule.
    for (int i = 0; i < 200; ++i) {
        const std::string top = scrambleWord("top-secret", random);
        ASSERT_EQ(top.size(), 10u);
        EXPECT_EQ(top[3], '-');
        EXPECT_EQ(sorted(top.substr(0, 3)), sorted("top"));
        EXPECT_EQ(sorted(top.substr(4)), sorted("secret"));
        // A run never comes back in its own order.
        EXPECT_NE(top.substr(0, 3), "top");
        EXPECT_NE(top.substr(4), "secret");

        const std::string ives = scrambleWord("St. Ives", random);
        // "St" has only one other order, so it must be "tS", and the full stop and space keep
        // bytes 2 and 3.
        EXPECT_EQ(ives.substr(0, 4), "tS. ");
        EXPECT_EQ(sorted(ives.substr(4)), sorted("Ives"));
        EXPECT_NE(ives.substr(4), "Ives");
    }
}

// A letter beyond ASCII moves whole, however many bytes it takes.
TEST(ScrambleWord, LettersOfEveryAlphabetMoveWhole)
{
    SeededRandom random(5);
    for (int i = 0; i < 200; ++i) {
        const std::string word = scrambleWord("θάλασσα-ήλιος", random);
        ASSERT_TRUE(isValidUtf8(word)) << word;
        const std::u32string letters = decodeUtf8(word);
        // 13 letters: the 7 of the first run, the hyphen at index 7 and the 5 of the second.
        ASSERT_EQ(letters.size(), 13u);
        EXPECT_EQ(letters[7], U'-');
        EXPECT_EQ(sortedLetters(encodeUtf8(letters.substr(0, 7))), sortedLetters("θάλασσα"));
        EXPECT_EQ(sortedLetters(encodeUtf8(letters.substr(8))), sortedLetters("ήλιος"));
        EXPECT_NE(encodeUtf8(letters.substr(8)), "ήλιος");
    }
}

TEST(ScrambleWord, TwoLettersAlwaysSwap)
{
    SeededRandom random(3);
    for (int i = 0; i < 500; ++i) {
        // Two different letters have just one other order, which each of the 500 scrambles must
        // give, with two-byte letters as well.
        ASSERT_EQ(scrambleWord("ab", random), "ba");
        ASSERT_EQ(scrambleWord("ёж", random), "жё");
        ASSERT_EQ(scrambleWord("şi", random), "iş");
    }
}

struct UnchangedCase {
    const char* name;
    const char* word;
};

class UnchangeableWords : public testing::TestWithParam<UnchangedCase> {};

// Such words come back as they are at once, without a single draw: the
// scripted source has none to give and would throw if asked.
TEST_P(UnchangeableWords, KeptAsTheyAreWithoutDrawing)
{
    ScriptedRandom random({});
    EXPECT_EQ(scrambleWord(GetParam().word, random), GetParam().word);
    EXPECT_EQ(random.used(), 0u);
}

// Runs whose permutations can never differ: one letter, all letters the same, only one-letter
// runs, or no letters at all.
INSTANTIATE_TEST_SUITE_P(Words, UnchangeableWords,
                         testing::Values(UnchangedCase{"OneLetter", "a"}, UnchangedCase{"Empty", ""},
                                         UnchangedCase{"SameLetters", "aaa"}, UnchangedCase{"TwoOneLetterRuns", "a-b"},
                                         UnchangedCase{"XRayFirstRun", "X-X"}, UnchangedCase{"Separators", "-. "},
                                         UnchangedCase{"OneGreekLetter", "ω"},
                                         UnchangedCase{"SameCyrillicLetters", "жж"}),
                         [](const testing::TestParamInfo<UnchangedCase>& info) { return info.param.name; });

TEST(ScrambleWord, OnlyChangeableRunsDraw)
{
    // "X-ray": the X never draws; "ray" takes three draws per permutation.
    // 0.9, 0.9, 0 picks y, then a, then r: "yar".
    ScriptedRandom random({0.9, 0.9, 0.0});
    EXPECT_EQ(scrambleWord("X-ray", random), "X-yar");
    // No draw is left over: the X took none, and "yar" differed at the first try, so no second
    // permutation was drawn.
    EXPECT_EQ(random.remaining(), 0u);
}

TEST(RandomPermutation, PicksFromTheCharactersLeftInTheirOrder)
{
    // 4 left: 0.5 -> index 2 ('c'); then "abd": 0.0 -> 'a'; "bd": 0.99 -> 'd'; "b".
    ScriptedRandom random({0.5, 0.0, 0.99, 0.0});
    EXPECT_EQ(randomPermutation(U"abcd", random), U"cadb");
}

TEST(RandomPermutation, DrawOfOneStaysInsideTheCharactersLeft)
{
    // 1.0 still lands inside the characters left and picks the last one: "abc" gives c, "ab" gives
    // b, and then a remains.
    ScriptedRandom random({1.0, 1.0, 1.0});
    EXPECT_EQ(randomPermutation(U"abc", random), U"cba");
}

TEST(ShuffleRun, DrawsAgainUntilTheResultDiffers)
{
    // First permutation is the identity (0, 0, 0), the second "bca".
    ScriptedRandom random({0.0, 0.0, 0.0, 0.4, 0.6, 0.0});
    // 0.4 of 3 picks index 1 ('b'), 0.6 of the two left, "ac", picks index 1 ('c'), and then 'a'
    // remains.
    EXPECT_EQ(shuffleRun(U"abc", random), U"bca");
    EXPECT_EQ(random.remaining(), 0u);
}

TEST(ShuffleRun, EndsWhenTheSourceKeepsRepeatingItself)
{
    StuckRandom random;
    // After kMaxShuffleDraws identity permutations of three draws each, it gives up and returns
    // the run unchanged.
    EXPECT_EQ(shuffleRun(U"abc", random), U"abc");
    EXPECT_EQ(random.draws, 3L * kMaxShuffleDraws);
}

}  // namespace
}  // namespace vantrel
