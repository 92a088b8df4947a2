#include <gtest/gtest.h>

#include "core/input_rules.h"

namespace vantrel {
namespace {

TEST(WordBox, LettersAlwaysExtrasOnlyWithCtrlD)
{
    for (int c = 0; c < 256; ++c) {
        const auto u = static_cast<unsigned char>(c);
        const bool letter = (c >= 65 && c <= 90) || (c >= 97 && c <= 122) || c >= 192;
        EXPECT_EQ(wordBoxAccepts(u, false), letter) << c;
        const bool extra =
            c == 32 || c == 33 || (c >= 35 && c <= 64) || (c >= 91 && c <= 96) || (c >= 123 && c <= 126) || c == 163;
        EXPECT_EQ(wordBoxAccepts(u, true), letter || extra) << c;
    }
    EXPECT_FALSE(wordBoxAccepts('"', true));
}

TEST(WordBox, TypingDropsRefusedCharactersAndStopsAtTheLimit)
{
    EXPECT_EQ(typeIntoWordBox("ice cream7", false), "icecream");
    EXPECT_EQ(typeIntoWordBox("ice cream7", true), "ice cream7");
    EXPECT_EQ(typeIntoWordBox("say \"hi\"", true), "say hi");
    EXPECT_EQ(typeIntoWordBox(std::string(25, 'a'), false), std::string(20, 'a'));
    EXPECT_EQ(typeIntoWordBox(std::string(35, 'a'), false, 30), std::string(30, 'a'));
}

TEST(ClueBox, EverythingButTheDoubleQuote)
{
    EXPECT_EQ(typeIntoClueBox("a \"big\" cat, 7!"), "a big cat, 7!");
    EXPECT_EQ(typeIntoClueBox(std::string(90, 'c'), 80), std::string(80, 'c'));
}

TEST(Paste, WordBoxesKeepOnlyLetters)
{
    EXPECT_EQ(pasteFilter("ice cream", true), "icecream");
    EXPECT_EQ(pasteFilter("ice cream", false), "ice cream");
    EXPECT_EQ(pasteFilter("\"x\"\r", false), "x");
    EXPECT_EQ(pasteFilter("caf\xE9-9", true), "caf\xE9");
}

TEST(TextBox, QuotesDroppedLineBreaksNormalisedLimitKept)
{
    EXPECT_EQ(typeIntoTextBox("He said \"hi\".\nBye\r\nnow\r"), "He said hi.\r\nBye\r\nnow\r\n");
    EXPECT_EQ(typeIntoTextBox(std::string(500, 'a'), 400), std::string(400, 'a'));
    // A line break that would not fit is not cut in half.
    EXPECT_EQ(typeIntoTextBox("abc\ndef", 4), "abc");
}

// Control characters from a file or the clipboard (NUL, SOH, BEL, ESC, DEL and
// the C1 controls Windows-1252 leaves undefined) never reach a box: they
// would show as boxes and reach a terminal raw through Copy Puzzle.
TEST(ControlCharacters, NoBoxTakesThem)
{
    struct Row {
        const char* name;
        char code;
    };
    const Row rows[] = {{"NUL", '\x00'}, {"SOH", '\x01'}, {"BEL", '\x07'},        {"VT", '\x0B'},        {"FF", '\x0C'},
                        {"ESC", '\x1B'}, {"DEL", '\x7F'}, {"C1 at 0x81", '\x81'}, {"C1 at 0x9D", '\x9D'}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string text = std::string("ab") + row.code + "c";
        EXPECT_FALSE(isPrintableCharacter(static_cast<unsigned char>(row.code)));
        EXPECT_EQ(typeIntoTextBox(text), "abc");
        EXPECT_EQ(typeIntoClueBox(text), "abc");
        EXPECT_EQ(typeIntoWordBox(text, true), "abc");
    }
    // The tab stays in a text; printable codes around the controls stay too.
    EXPECT_EQ(typeIntoTextBox("a\tb"), "a\tb");
    EXPECT_EQ(typeIntoTextBox("\x80\x9B\xA0~ "), "\x80\x9B\xA0~ ");
}

TEST(Blanks, OnlySpacesTabsAndLineBreaksCountAsNothing)
{
    EXPECT_TRUE(holdsOnlyBlanks(""));
    EXPECT_TRUE(holdsOnlyBlanks(" \t\r\n  \r\n"));
    EXPECT_FALSE(holdsOnlyBlanks("  .  "));
    EXPECT_FALSE(holdsOnlyBlanks("\r\na"));
}

TEST(TextCut, NeverHalvesALineBreak)
{
    struct Row {
        const char* name;
        std::string text;
        std::size_t limit;
        std::string expected;
    };
    const Row rows[] = {
        {"short text kept whole", "ab\r\ncd", 400, "ab\r\ncd"},
        {"cut after a whole break", "ab\r\ncd", 4, "ab\r\n"},
        {"cut between CR and LF drops the CR", "ab\r\ncd", 3, "ab"},
        {"cut inside a word", "abcdef", 4, "abcd"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(cutTextToLimit(row.text, row.limit), row.expected) << row.name;
}

}  // namespace
}  // namespace vantrel
