#include <gtest/gtest.h>

#include "core/input_rules.h"

#include "core/unicode_text.h"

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
    EXPECT_EQ(pasteFilter("caf\u00E9-9", true), "caf\u00E9");
    // Letters of every alphabet the engine holds are letters; Hebrew is dropped even from a clue.
    EXPECT_EQ(pasteFilter("\u017C\u00F3\u0142w-\u03B1\u03C2 \u0436", true), "\u017C\u00F3\u0142w\u03B1\u03C2\u0436");
    EXPECT_EQ(pasteFilter("a \u05E9b", false), "a b");
}

// Letters count as one character each, however many bytes their UTF-8 takes.
TEST(Limits, CountLettersNotBytes)
{
    const std::string greek20 = [] {
        std::string w;
        for (int i = 0; i < 25; ++i)
            w += "\u03B1";  // alpha, two bytes
        return w;
    }();
    EXPECT_EQ(codePointCount(typeIntoWordBox(greek20, false)), 20u);
    EXPECT_EQ(typeIntoTextBox("\u0436\u0436\u0436\u0436\u0436", 3), "\u0436\u0436\u0436");
    EXPECT_EQ(cutTextToLimit("\u0142\u0142\r\n\u0142", 3), "\u0142\u0142");
    EXPECT_EQ(textFromFile("\u03A9\u03A9\u03A9", 3), std::optional<std::string>("\u03A9\u03A9\u03A9"));
    EXPECT_EQ(textFromFile("\u03A9\u03A9\u03A9\u03A9", 3), std::nullopt);
}

// Which characters are letters: below 256 the old code ranges, above them the
// letters of Latin, Greek and Cyrillic, never another script's.
TEST(Letters, LatinGreekAndCyrillicOnly)
{
    struct Row {
        const char* name;
        char32_t c;
        bool letter;
    };
    const Row rows[] = {{"A", U'A', true},
                        {"e acute", U'\u00E9', true},
                        {"times sign among the accented", U'\u00D7', true},
                        {"ordinal a below the range", U'\u00AA', false},
                        {"s caron of Czech", U'\u0161', true},
                        {"dotless i", U'\u0131', true},
                        {"s comma of Romanian", U'\u0219', true},
                        {"final sigma", U'\u03C2', true},
                        {"Ukrainian yi", U'\u0457', true},
                        {"Hebrew alef", U'\u05D0', false},
                        {"CJK", U'\u4E2D', false},
                        {"digit", U'7', false},
                        {"euro sign", U'\u20AC', false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(isTextLetter(row.c), row.letter);
        EXPECT_EQ(wordBoxAccepts(row.c, false), row.letter);
    }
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
        char32_t code;
    };
    const Row rows[] = {{"NUL", U'\x00'},
                        {"SOH", U'\x01'},
                        {"BEL", U'\x07'},
                        {"VT", U'\x0B'},
                        {"FF", U'\x0C'},
                        {"ESC", U'\x1B'},
                        {"DEL", U'\x7F'},
                        {"C1 at 0x81", U'\x81'},
                        {"C1 at 0x9D", U'\x9D'},
                        {"zero width joiner", U'\u200D'},
                        {"line separator", U'\u2028'}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string text = "ab";
        appendUtf8(text, row.code);
        text += "c";
        EXPECT_FALSE(isPrintableCharacter(row.code));
        EXPECT_EQ(typeIntoTextBox(text), "abc");
        EXPECT_EQ(typeIntoClueBox(text), "abc");
        EXPECT_EQ(typeIntoWordBox(text, true), "abc");
    }
    // The tab stays in a text; printable codes around the controls stay too.
    EXPECT_EQ(typeIntoTextBox("a\tb"), "a\tb");
    EXPECT_EQ(typeIntoTextBox("\u20AC\u203A\u00A0~ "), "\u20AC\u203A\u00A0~ ");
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
