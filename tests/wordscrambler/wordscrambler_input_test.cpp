/*
 * Checks the typing rules of a word box: which characters it accepts with and without extra
 * characters, which control key codes pass, and how typed and pasted text is cut at thirty letters
 * counted as code points.
 */
#include <gtest/gtest.h>

#include "core/unicode_text.h"
#include "wordscrambler/wordscrambler_input.h"

namespace vantrel {
namespace {

struct KeyCase {
    const char* name;
    char32_t c;
    // Accepted when extra characters are turned off.
    bool plain;  // taken without extra characters
    bool extra;  // taken with extra characters
};

class ScramblerBoxKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(ScramblerBoxKeys, AcceptedByTheRulesOfThisTool)
{
    EXPECT_EQ(scramblerBoxAccepts(GetParam().c, false), GetParam().plain);
    EXPECT_EQ(scramblerBoxAccepts(GetParam().c, true), GetParam().extra);
}

// Letters, space, apostrophe, hyphen, full stop, ¡ and ¿ always pass; digits and other punctuation
// pass only with extras; double quote, control characters, and some symbols and scripts never
// pass.
INSTANTIATE_TEST_SUITE_P(
    Characters, ScramblerBoxKeys,
    testing::Values(KeyCase{"Letter", 'q', true, true}, KeyCase{"Capital", 'Q', true, true},
                    KeyCase{"Space", ' ', true, true}, KeyCase{"Apostrophe", '\'', true, true},
                    KeyCase{"Hyphen", '-', true, true}, KeyCase{"FullStop", '.', true, true},
                    KeyCase{"InvertedExclamation", 161, true, true}, KeyCase{"InvertedQuestion", 191, true, true},
                    KeyCase{"AccentedLetter", 233, true, true}, KeyCase{"Digit", '7', false, true},
                    KeyCase{"Exclamation", '!', false, true}, KeyCase{"Comma", ',', false, true},
                    KeyCase{"Tilde", '~', false, true}, KeyCase{"Pound", 163, false, true},
                    KeyCase{"DoubleQuote", '"', false, false}, KeyCase{"CarriageReturn", '\r', false, false},
                    KeyCase{"Tab", '\t', false, false}, KeyCase{"Delete", 127, false, false},
                    KeyCase{"Euro", U'€', false, false}, KeyCase{"Section", U'§', false, false},
                    KeyCase{"Times", U'×', true, true}, KeyCase{"Greek", U'λ', true, true},
                    KeyCase{"Cyrillic", U'ї', true, true}, KeyCase{"Polish", U'ł', true, true},
                    KeyCase{"Hebrew", U'א', false, false}, KeyCase{"C1Control", 0x85, false, false}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST(ScramblerBox, ClipboardKeysAndBackspacePass)
{
    // Codes 3, 8, 22 and 24 pass; 4, 13 and 26 do not.
    for (int code : {3, 8, 22, 24})
        EXPECT_TRUE(scramblerBoxControlKey(code)) << code;
    for (int code : {4, 13, 26})
        EXPECT_FALSE(scramblerBoxControlKey(code)) << code;
}

TEST(ScramblerBox, TypingStopsAtThirtyCharacters)
{
    // Refused characters are dropped and typing goes on: without extras the 7 and the quote go,
    // with extras only the quote goes.
    EXPECT_EQ(typeIntoScramblerBox("St. Ives 7\"", false), "St. Ives ");
    EXPECT_EQ(typeIntoScramblerBox("St. Ives 7\"", true), "St. Ives 7");
    EXPECT_EQ(typeIntoScramblerBox(std::string(35, 'a'), false), std::string(30, 'a'));
    // The refused digits do not count toward the thirty, so all thirty b's are kept.
    EXPECT_EQ(typeIntoScramblerBox("1234" + std::string(30, 'b'), false), std::string(30, 'b'));
}

// The thirty are letters, not bytes: thirty Greek letters take sixty bytes.
TEST(ScramblerBox, TheLimitCountsLetters)
{
    std::string greek;
    for (int i = 0; i < 35; ++i)
        greek += "λ";
    std::size_t taken = 0;
    // taken comes back 35 while the box holds only 30 letters.
    const std::string box = typeIntoScramblerBox(greek + "!", false, &taken);
    EXPECT_EQ(decodeUtf8(box), std::u32string(30, U'λ'));
    EXPECT_EQ(taken, 35u) << "every letter the box takes counts, the refused ! not";
    EXPECT_EQ(decodeUtf8(scramblerPasteLine(greek)).size(), 30u);
}

TEST(ScramblerBox, PasteKeepsLettersAndTheFixedCharactersWhateverExtraCharactersSay)
{
    // Pasting drops digits, !, " and CR whatever the extras setting; in "ёж, 1 їжак!" the comma
    // and digit go, leaving two spaces.
    EXPECT_EQ(scramblerPasteLine("ice cream"), "ice cream");
    EXPECT_EQ(scramblerPasteLine("o'clock - 7.30 p.m.!\""), "o'clock - . p.m.");
    EXPECT_EQ(scramblerPasteLine("¿¡été\r"), "été");
    EXPECT_EQ(scramblerPasteLine("ёж, 1 їжак!"), "ёж  їжак");
    EXPECT_EQ(scramblerPasteLine(std::string(40, 'z') + "more"), std::string(30, 'z'));
}

}  // namespace
}  // namespace vantrel
