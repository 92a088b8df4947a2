/*
 * Tests the parsers of the command line's input files: parseWordsFile splits a file into rows of a
 * word with an optional tab-separated clue, holding at most 25 rows, and parseTextFile returns the
 * text with CR LF line ends. Both refuse a line holding a character that cannot be used, naming
 * the line and the reason; a refused words file has no rows.
 */
#include <gtest/gtest.h>

#include "cli/input_files.h"

namespace vantrel::cli {
namespace {

TEST(WordsFile, RowsWithOptionalCluesAndEmptyRows)
{
    // Four lines give four rows: the CR LF ends the first line, and the empty second line still
    // counts.
    const WordsFile f = parseWordsFile("cat\ta pet\r\n\ndog\ncaf\xC3\xA9\tcoffee shop\n");
    ASSERT_TRUE(f.error.empty()) << f.error;
    ASSERT_EQ(f.rows.size(), 4u);
    EXPECT_EQ(f.rows[0].word, "cat");
    EXPECT_EQ(f.rows[0].clue, "a pet");
    // An empty line is kept as a row with an empty word, so later rows keep their line positions.
    EXPECT_EQ(f.rows[1].word, "");
    EXPECT_EQ(f.rows[2].word, "dog");
    // A line without a tab has an empty clue.
    EXPECT_EQ(f.rows[2].clue, "");
    EXPECT_EQ(f.rows[3].word, "caf\xC3\xA9");
}

TEST(WordsFile, LastLineWithoutLineEndCounts)
{
    // The last line counts without a line end; an empty file has no rows at all.
    EXPECT_EQ(parseWordsFile("a\nb").rows.size(), 2u);
    EXPECT_EQ(parseWordsFile("").rows.size(), 0u);
}

TEST(WordsFile, TwentyFiveRowsAcceptedTwentySixRefused)
{
    std::string rows;
    for (int i = 0; i < 25; ++i)
        rows += "w\n";
    EXPECT_TRUE(parseWordsFile(rows).error.empty());
    // A 26th row refuses the whole file: the message names the limit and no rows are kept.
    const WordsFile f = parseWordsFile(rows + "w\n");
    EXPECT_NE(f.error.find("25"), std::string::npos);
    EXPECT_TRUE(f.rows.empty());
}

TEST(WordsFile, CharacterOfAnotherScriptNamesItsLine)
{
    // The refused character on the third line gives both the line number and its code point in the
    // message.
    const WordsFile f = parseWordsFile("cat\ndog\n\xE7\x8C\xAB\tcat\n");
    EXPECT_NE(f.error.find("line 3"), std::string::npos) << f.error;
    EXPECT_NE(f.error.find("U+732B"), std::string::npos) << f.error;
    EXPECT_TRUE(f.rows.empty());
}

struct RefusedCharacterRow {
    const char* name;
    std::string file;
    const char* says;
};

class RefusedCharacters : public testing::TestWithParam<RefusedCharacterRow> {};

// A valid character the engine cannot hold (another script, right-to-left
// text, the replacement character) cannot be used, and the message says why;
// only bytes that are no UTF-8 are "not valid UTF-8".
TEST_P(RefusedCharacters, SayWhyOnTheirLine)
{
    // Each case is checked against both parsers, which must name the same line and reason.
    for (const bool words : {true, false}) {
        const std::string error = words ? parseWordsFile(GetParam().file).error : parseTextFile(GetParam().file).error;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
        EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCharacters,
    testing::Values(RefusedCharacterRow{"ReplacementCharacter", "cat\n\xEF\xBF\xBD\n", "U+FFFD cannot be used"},
                    RefusedCharacterRow{"CjkCharacter", "cat\nx\xE7\x8C\xAB\n", "U+732B cannot be used"},
                    RefusedCharacterRow{"HebrewIsRightToLeft", "cat\n\xD7\xA9\xD7\x9C\n", "right-to-left"},
                    RefusedCharacterRow{"ArabicIsRightToLeft", "cat\n\xD8\xB3\n", "right-to-left"},
                    RefusedCharacterRow{"DevanagariIsJoined", "cat\n\xE0\xA4\x95\n", "joined scripts"},
                    RefusedCharacterRow{"ChineseNamesTheAlphabetsHeld", "cat\n\xE4\xB8\xAD\n",
                                        "Latin, Greek and Cyrillic"},
                    RefusedCharacterRow{"LoneContinuationByte", "cat\n\x80\n", "not valid UTF-8"},
                    RefusedCharacterRow{"CutSequence", "cat\n\xE7\x8C\n", "not valid UTF-8"}),
    [](const testing::TestParamInfo<RefusedCharacterRow>& info) { return info.param.name; });

struct LineEndRow {
    const char* name;
    std::string file;
};

class WordsFileLineEnds : public testing::TestWithParam<LineEndRow> {};

// However the lines end, the same three rows (the middle one empty) come out.
TEST_P(WordsFileLineEnds, GiveOneRowPerLine)
{
    // Every file below must give these same three rows.
    const WordsFile f = parseWordsFile(GetParam().file);
    ASSERT_TRUE(f.error.empty()) << f.error;
    ASSERT_EQ(f.rows.size(), 3u);
    EXPECT_EQ(f.rows[0].word, "cat");
    EXPECT_EQ(f.rows[0].clue, "a pet");
    EXPECT_EQ(f.rows[1].word, "");
    EXPECT_EQ(f.rows[2].word, "horse");
}

// A lone CR ends a line; in Mixed, CR LF and then CR are two line ends and the last line has none;
// a leading byte order mark is no part of the first word.
INSTANTIATE_TEST_SUITE_P(Cases, WordsFileLineEnds,
                         testing::Values(LineEndRow{"Lf", "cat\ta pet\n\nhorse\n"},
                                         LineEndRow{"CrLf", "cat\ta pet\r\n\r\nhorse\r\n"},
                                         LineEndRow{"CrOnly", "cat\ta pet\r\rhorse\r"},
                                         LineEndRow{"Mixed", "cat\ta pet\r\n\rhorse"},
                                         LineEndRow{"ByteOrderMark", "\xEF\xBB\xBF"
                                                                     "cat\ta pet\n\nhorse\n"}),
                         [](const testing::TestParamInfo<LineEndRow>& info) { return info.param.name; });

TEST(WordsFile, EmptyLinesAfterTheLastRowAreNoRows)
{
    std::string rows;
    for (int i = 0; i < 25; ++i)
        rows += "w" + std::to_string(i) + "\n";
    // Trailing lines that are empty, or hold only tabs and spaces, after the 25th row make no rows
    // and so do not pass the limit.
    for (const std::string tail : {"\n", "\n\n\n", "\t\n  \n", "\r\n\r\n"}) {
        const WordsFile f = parseWordsFile(rows + tail);
        EXPECT_TRUE(f.error.empty()) << f.error;
        ASSERT_EQ(f.rows.size(), 25u);
        EXPECT_EQ(f.rows[24].word, "w24");
    }
    // A word or a clue past the 25th row is refused, on the line it stands.
    EXPECT_NE(parseWordsFile(rows + "\tclue\n").error.find("line 26"), std::string::npos);
    EXPECT_NE(parseWordsFile(rows + "\n\nlate\n").error.find("line 28"), std::string::npos);
}

// Letters of every alphabet the engine holds are taken, normalised to NFC.
TEST(WordsFile, LettersOfEveryHeldAlphabetAreTaken)
{
    // Four rows from different alphabets, all accepted.
    const WordsFile f =
        parseWordsFile("\xC5\xBC\xC3\xB3\xC5\x82w\tturtle\n\xCE\xBA\xCF\x8C\xCF\x83\xCE\xBC\xCE\xBF\xCF\x82\n"
                       "\xD0\xBC\xD0\xB8\xD1\x80\ncafe\xCC\x81\n");
    ASSERT_TRUE(f.error.empty()) << f.error;
    ASSERT_EQ(f.rows.size(), 4u);
    EXPECT_EQ(f.rows[0].word, "\xC5\xBC\xC3\xB3\xC5\x82w");
    EXPECT_EQ(f.rows[1].word, "\xCE\xBA\xCF\x8C\xCF\x83\xCE\xBC\xCE\xBF\xCF\x82");
    EXPECT_EQ(f.rows[2].word, "\xD0\xBC\xD0\xB8\xD1\x80");
    // The fourth row comes out as other bytes than it was given in, as the NFC normalisation
    // gives.
    EXPECT_EQ(f.rows[3].word, "caf\xC3\xA9");
}

TEST(TextFile, ByteOrderMarkIsSkipped)
{
    // The byte order mark at the start is dropped and the LF becomes CR LF.
    const TextFile f = parseTextFile("\xEF\xBB\xBFOne.\nTwo.");
    ASSERT_TRUE(f.error.empty()) << f.error;
    EXPECT_EQ(f.text, "One.\r\nTwo.");
    // Anywhere else it is a character that has no place in a worksheet.
    EXPECT_NE(parseTextFile("One.\xEF\xBB\xBF").error.find("U+FEFF"), std::string::npos);
}

TEST(TextFile, LoneCrIsALineBreak)
{
    // Two lone CRs give two line breaks, so the empty line between them is kept.
    EXPECT_EQ(parseTextFile("One.\rTwo.\r\rThree.").text, "One.\r\nTwo.\r\n\r\nThree.");
}

TEST(TextFile, LineEndsBecomeCrLf)
{
    const TextFile f = parseTextFile("One.\nTwo.\r\nThree.");
    ASSERT_TRUE(f.error.empty());
    EXPECT_EQ(f.text, "One.\r\nTwo.\r\nThree.");
    EXPECT_NE(parseTextFile("ok\n\xFF").error.find("line 2"), std::string::npos);
}

}  // namespace
}  // namespace vantrel::cli
