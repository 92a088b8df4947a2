// The hand-over rules between the tools, as values: what a tool receives of
// the input another tool gave up. The windows' tests check what the boxes
// then show.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "core/handover.h"
#include "support/repeated_text.h"

namespace vantrel {
namespace {

using testing_support::repeated;

// Builds a word list from (word, clue) pairs, filling row i with the i-th pair; the cut messages
// count rows from 1, so the third pair of CrosswordToWordsearchNamesEveryCutRow is "row 3".
WordListRows rows(std::initializer_list<std::pair<std::string, std::string>> list)
{
    // Rows past the given pairs keep their default values. The expected lists are built with this
    // same helper, so those rows match on both sides and only the filled rows decide the
    // comparison.
    WordListRows out;
    std::size_t i = 0;
    for (const auto& [word, clue] : list) {
        out.words[i] = word;
        out.clues[i] = clue;
        ++i;
    }
    return out;
}

// One row of the hand-over table: a source tool, a target tool, what the source gives up, and what
// the target should receive.
struct HandOverCase {
    const char* name;
    ToolKind from;
    ToolKind to;
    // Written as {list, text}. A word tool's case fills the list and a text tool's case fills the
    // text.
    ToolInput given;
    // Written as {list, wordsOnly, text, cuts}. A bare {} expects no list and no text, wordsOnly
    // false and no cuts, as for CrosswordToTextToolDropsTheList.
    HandedInput expected;
};

// Value-parameterised and stateless; each instance reads one HandOverCase through GetParam.
class HandOverTest : public testing::TestWithParam<HandOverCase> {};

// The four fields are compared separately, so a failing case reports which part of the hand-over
// differs rather than a single mismatch.
TEST_P(HandOverTest, FollowsTheTable)
{
    const HandOverCase& c = GetParam();
    // handOver is called once per case, taking the source tool, the target tool and the given
    // input.
    const HandedInput got = handOver(c.from, c.to, c.given);
    EXPECT_EQ(got.list, c.expected.list);
    EXPECT_EQ(got.wordsOnly, c.expected.wordsOnly);
    EXPECT_EQ(got.text, c.expected.text);
    // What was cut to fit is named, so that the receiving window can tell.
    EXPECT_EQ(got.cuts, c.expected.cuts);
}

// Both strings are 450 characters, over the 400 a maze takes. kLong shows the cut into the maze;
// kLongX shows that CodeBreaker to TextScrambler and TextScrambler to CodeBreaker pass a text of
// this length whole.
const std::string kLong(450, 'a');
const std::string kLongX(450, 'x');

// The generator uses each case's name as the test name, so the names must stay unique and usable
// as test names. Worked cuts: the clue "a bird that hoots at night" cut to 16 characters leaves "a
// bird that hoot". "top secret agent of the crown" loses its spaces, becomes 24 letters, and keeps
// 20: "topsecretagentofthec". The Greek case drops the hyphen from 23 characters, leaving 22
// letters, and stops after the twentieth, upsilon.
INSTANTIATE_TEST_SUITE_P(
    Rows, HandOverTest,
    testing::Values(
        // Word lists.
        HandOverCase{"WordsearchToCrosswordKeepsClues",
                     ToolKind::Wordsearch,
                     ToolKind::Crossword,
                     {rows({{"owl", "hoots"}}), {}},
                     {rows({{"owl", "hoots"}}), false, {}}},
        HandOverCase{"WordsearchToCrosswordKeepsLongCluesWhole",
                     ToolKind::Wordsearch,
                     ToolKind::Crossword,
                     {rows({{"owl", "a bird that hoots at night"}}), {}},
                     {rows({{"owl", "a bird that hoots at night"}}), false, {}}},
        HandOverCase{"CrosswordToWordsearchCutsCluesTo16",
                     ToolKind::Crossword,
                     ToolKind::Wordsearch,
                     {rows({{"owl", "a bird that hoots at night"}}), {}},
                     {rows({{"owl", "a bird that hoot"}}), false, {}, {"the clue of row 1 to 16 characters"}}},
        HandOverCase{"CrosswordToWordsearchNamesEveryCutRow",
                     ToolKind::Crossword,
                     ToolKind::Wordsearch,
                     {rows({{"cat", "a pet that purrs at night"}, {"dog", "barks"}, {"owl", "seventeen chars!!"}}), {}},
                     {rows({{"cat", "a pet that purrs"}, {"dog", "barks"}, {"owl", "seventeen chars!"}}),
                      false,
                      {},
                      {"the clue of row 1 to 16 characters", "the clue of row 3 to 16 characters"}}},
        HandOverCase{"CrosswordToWordsearchClueOf16IsNoCut",
                     ToolKind::Crossword,
                     ToolKind::Wordsearch,
                     {rows({{"owl", "sixteen chars!!!"}}), {}},
                     {rows({{"owl", "sixteen chars!!!"}}), false, {}}},
        HandOverCase{"CrosswordToScramblerWordsOnly",
                     ToolKind::Crossword,
                     ToolKind::WordScrambler,
                     {rows({{"owl", "hoots"}, {"cat", "a pet that purrs at night"}}), {}},
                     {rows({{"owl", ""}, {"cat", ""}}), false, {}}},
        HandOverCase{"WordsearchToScramblerWordsOnly",
                     ToolKind::Wordsearch,
                     ToolKind::WordScrambler,
                     {rows({{"owl", "hoots"}}), {}},
                     {rows({{"owl", ""}}), false, {}}},
        HandOverCase{"ScramblerToWordsearchLettersOnlyCutTo20",
                     ToolKind::WordScrambler,
                     ToolKind::Wordsearch,
                     {rows({{"ice-cream", ""}, {"abcdefghij klmnopqrstuvwxyz", ""}}), {}},
                     {rows({{"icecream", ""}, {"abcdefghijklmnopqrst", ""}}),
                      false,
                      {},
                      {"the word of row 2 to 20 characters"}}},
        HandOverCase{"ScramblerToWordsearchKeepsAccentedLetters",
                     ToolKind::WordScrambler,
                     ToolKind::Wordsearch,
                     {rows({{"St. Ive's", ""}, {"7 seas", ""}, {"caf\u00E9", ""}}), {}},
                     {rows({{"StIves", ""}, {"seas", ""}, {"caf\u00E9", ""}}), false, {}}},
        // Twenty-two Greek letters are cut to twenty letters, not to twenty bytes.
        HandOverCase{
            "ScramblerToWordsearchGreekCutTo20Letters",
            ToolKind::WordScrambler,
            ToolKind::Wordsearch,
            {rows({{"\u03B1\u03B2\u03B3\u03B4\u03B5-\u03B6\u03B7\u03B8\u03B9\u03BA\u03BB\u03BC\u03BD\u03BE\u03BF"
                    "\u03C0\u03C1\u03C3\u03C4\u03C5\u03C6\u03C7",
                    ""}}),
             {}},
            {rows({{"\u03B1\u03B2\u03B3\u03B4\u03B5\u03B6\u03B7\u03B8\u03B9\u03BA\u03BB\u03BC\u03BD\u03BE\u03BF"
                    "\u03C0\u03C1\u03C3\u03C4\u03C5",
                    ""}}),
             false,
             {},
             {"the word of row 1 to 20 characters"}}},
        HandOverCase{"ScramblerToCrosswordKeepsItsClues",
                     ToolKind::WordScrambler,
                     ToolKind::Crossword,
                     {rows({{"ice cream", ""}}), {}},
                     {rows({{"icecream", ""}}), true, {}}},
        HandOverCase{
            "ScramblerToCrosswordCutTo20",
            ToolKind::WordScrambler,
            ToolKind::Crossword,
            {rows({{"ice-cream", ""}, {"top secret agent of the crown", ""}}), {}},
            {rows({{"icecream", ""}, {"topsecretagentofthec", ""}}), true, {}, {"the word of row 2 to 20 characters"}}},
        HandOverCase{
            "CrosswordToTextToolDropsTheList", ToolKind::Crossword, ToolKind::TextMaze, {rows({{"owl", ""}}), {}}, {}},
        HandOverCase{"ScramblerToCodeBreakerNothing",
                     ToolKind::WordScrambler,
                     ToolKind::CodeBreaker,
                     {rows({{"owl", ""}}), {}},
                     {}},
        // Texts.
        HandOverCase{
            "MazeToCodeBreakerTheText", ToolKind::TextMaze, ToolKind::CodeBreaker, {{}, "a*b"}, {{}, false, "a*b"}},
        HandOverCase{"MazeToCodeBreakerLineBreaksAsTyped",
                     ToolKind::TextMaze,
                     ToolKind::CodeBreaker,
                     {{}, "Some text, \r\nas typed!"},
                     {{}, false, "Some text, \r\nas typed!"}},
        HandOverCase{"MazeToTextScramblerAsItIs",
                     ToolKind::TextMaze,
                     ToolKind::TextScrambler,
                     {{}, "one * two\r\nthree"},
                     {{}, false, "one * two\r\nthree"}},
        HandOverCase{"CodeBreakerToTextScramblerWhole",
                     ToolKind::CodeBreaker,
                     ToolKind::TextScrambler,
                     {{}, kLongX + "*"},
                     {{}, false, kLongX + "*"}},
        HandOverCase{"CodeBreakerToMazeCutTo400",
                     ToolKind::CodeBreaker,
                     ToolKind::TextMaze,
                     {{}, kLong},
                     {{}, false, std::string(400, 'a'), {"the text to 400 characters"}}},
        HandOverCase{"CodeBreakerToMazeAll400Fit",
                     ToolKind::CodeBreaker,
                     ToolKind::TextMaze,
                     {{}, std::string(400, 'a')},
                     {{}, false, std::string(400, 'a')}},
        HandOverCase{"CodeBreakerToMazeNeverHalvesALineBreak",
                     ToolKind::CodeBreaker,
                     ToolKind::TextMaze,
                     {{}, std::string(399, 'a') + "\r\nb"},
                     {{}, false, std::string(399, 'a'), {"the text to 400 characters"}}},
        HandOverCase{"TextScramblerToMazeWithoutAsterisksCutTo400",
                     ToolKind::TextScrambler,
                     ToolKind::TextMaze,
                     {{}, "*" + kLong},
                     {{}, false, std::string(400, 'a'), {"the text to 400 characters"}}},
        HandOverCase{"TextScramblerToMazeAsterisksGoBeforeTheCut",
                     ToolKind::TextScrambler,
                     ToolKind::TextMaze,
                     {{}, "*Hello* there" + repeated("*ab", 600)},
                     {{}, false, "Hello there" + repeated("ab", 389), {"the text to 400 characters"}}},
        HandOverCase{"TextScramblerToMazeWithoutAsterisks",
                     ToolKind::TextScrambler,
                     ToolKind::TextMaze,
                     {{}, "red * green*"},
                     {{}, false, "red  green"}},
        HandOverCase{"TextScramblerToCodeBreakerWithoutAsterisks",
                     ToolKind::TextScrambler,
                     ToolKind::CodeBreaker,
                     {{}, "an *old* owl\r\n*c"},
                     {{}, false, "an old owl\r\nc"}},
        HandOverCase{"TextScramblerToCodeBreakerWhole",
                     ToolKind::TextScrambler,
                     ToolKind::CodeBreaker,
                     {{}, kLongX},
                     {{}, false, kLongX}},
        HandOverCase{"TextToolToWordToolDropsTheText", ToolKind::TextMaze, ToolKind::Wordsearch, {{}, "owl"}, {}},
        HandOverCase{
            "TextScramblerToCrosswordNothing", ToolKind::TextScrambler, ToolKind::Crossword, {{}, "words"}, {}},
        HandOverCase{"TextScramblerToWordScramblerNothing",
                     ToolKind::TextScrambler,
                     ToolKind::WordScrambler,
                     {{}, "words"},
                     {}}),
    [](const testing::TestParamInfo<HandOverCase>& info) { return std::string(info.param.name); });

// Over every pair of tools: a list travels between any two different word
// tools, a text between any two different text tools, and nothing else.
TEST(HandOver, NothingCrossesBetweenWordAndTextToolsNorToTheSameTool)
{
    // The three word tools come first and the three text tools after them; the test relies only on
    // wordTool to tell them apart, not on this order.
    const ToolKind all[] = {ToolKind::Wordsearch, ToolKind::Crossword,   ToolKind::WordScrambler,
                            ToolKind::TextMaze,   ToolKind::CodeBreaker, ToolKind::TextScrambler};
    // Classifies a tool as a word tool; any tool not named here counts as a text tool.
    auto wordTool = [](ToolKind k) {
        return k == ToolKind::Wordsearch || k == ToolKind::Crossword || k == ToolKind::WordScrambler;
    };
    // Each source tool gives up only what its kind holds: a one-row list for a word tool and a
    // text for a text tool, never both.
    for (ToolKind from : all) {
        // What the tool gives up: a word tool its list, a text tool its text.
        const ToolInput given = wordTool(from) ? ToolInput{rows({{"owl", "hoots"}}), std::nullopt}
                                               : ToolInput{std::nullopt, std::string("a text")};
        // The inner loop also visits the source tool itself, so a hand-over from a tool to itself
        // is checked to carry nothing.
        for (ToolKind to : all) {
            const HandedInput got = handOver(from, to, given);
            // For example, Crossword to Wordsearch expects a list and no text, TextMaze to
            // CodeBreaker expects a text and no list, and Wordsearch to Wordsearch or Crossword to
            // TextMaze expects neither.
            const bool words = wordTool(from) && wordTool(to) && from != to;
            const bool text = !wordTool(from) && !wordTool(to) && from != to;
            // The enum values are streamed as integers so that a failure names the pair of tools
            // that broke the rule.
            EXPECT_EQ(got.list.has_value(), words) << static_cast<int>(from) << " to " << static_cast<int>(to);
            EXPECT_EQ(got.text.has_value(), text) << static_cast<int>(from) << " to " << static_cast<int>(to);
        }
    }
}

}  // namespace
}  // namespace vantrel
