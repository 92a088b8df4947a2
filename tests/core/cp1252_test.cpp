/*
 * Checks conversion between the single-byte Windows-1252 code page and Unicode. Every byte maps to
 * a code point and back, and UTF-8 text converts to bytes and back unchanged. UTF-8 holding a
 * character outside the code page, or malformed UTF-8, is refused with the line, column and
 * character of the first bad one.
 */
#include <gtest/gtest.h>

#include "core/cp1252.h"

namespace vantrel {
namespace {

TEST(Cp1252, EveryByteRoundTripsThroughUnicode)
{
    // All 256 byte values must come back as themselves, so the two tables stay inverse to each
    // other.
    for (int b = 0; b < 256; ++b) {
        const char32_t cp = cp1252ToUnicode(static_cast<unsigned char>(b));
        const auto back = unicodeToCp1252(cp);
        ASSERT_TRUE(back.has_value()) << b;
        EXPECT_EQ(*back, b);
    }
}

TEST(Cp1252, HighRangeMapsToTypographicCharacters)
{
    EXPECT_EQ(cp1252ToUnicode(0x80), U'\u20AC');  // euro
    EXPECT_EQ(cp1252ToUnicode(147), U'\u201C');
    EXPECT_EQ(cp1252ToUnicode(148), U'\u201D');
    EXPECT_EQ(cp1252ToUnicode(0x9F), U'\u0178');
    EXPECT_EQ(cp1252ToUnicode(0xE9), U'\u00E9');
}

TEST(Cp1252, Utf8RoundTrip)
{
    const std::string utf8 = "caf\xC3\xA9 \xE2\x82\xAC"
                             "5 \xE2\x80\x9Cok\xE2\x80\x9D";
    const Cp1252Conversion c = utf8ToCp1252(utf8);
    ASSERT_TRUE(c.ok);
    EXPECT_EQ(c.text, std::string("caf\xE9 \x80"
                                  "5 \x93ok\x94"));
    EXPECT_EQ(cp1252ToUtf8(c.text), utf8);
}

// line and column count from 1, and column counts characters rather than bytes, so the three-byte
// character after "do" is column 3; malformed sequences are reported as U+FFFD.
struct BadUtf8Row {
    const char* name;
    std::string input;
    std::size_t line;
    std::size_t column;
    char32_t character;
};

class Utf8Refusals : public testing::TestWithParam<BadUtf8Row> {};

TEST_P(Utf8Refusals, NamesTheFirstBadCharacter)
{
    const BadUtf8Row& row = GetParam();
    const Cp1252Conversion c = utf8ToCp1252(row.input);
    EXPECT_FALSE(c.ok);
    // A refused conversion keeps no partial text.
    EXPECT_TRUE(c.text.empty());
    EXPECT_EQ(c.badLine, row.line);
    EXPECT_EQ(c.badColumn, row.column);
    EXPECT_EQ(c.badCharacter, row.character);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Refusals,
                         testing::Values(BadUtf8Row{"CjkOnSecondLine", "cat\ndo\xE4\xB8\xAD", 2, 3, U'\u4E2D'},
                                         BadUtf8Row{"Emoji", "\xF0\x9F\x98\x80", 1, 1, U'\U0001F600'},
                                         BadUtf8Row{"Truncated", "ab\xC3", 1, 3, 0xFFFD},
                                         BadUtf8Row{"LoneContinuation", "\x80", 1, 1, 0xFFFD},
                                         BadUtf8Row{"Overlong", "\xC0\xAF", 1, 1, 0xFFFD},
                                         BadUtf8Row{"Surrogate", "\xED\xA0\x80", 1, 1, 0xFFFD},
                                         BadUtf8Row{"UndefinedGapIsNotGuessed", "\xC5\x81", 1, 1, U'\u0141'}),
                         [](const testing::TestParamInfo<BadUtf8Row>& info) { return info.param.name; });

}  // namespace
}  // namespace vantrel
