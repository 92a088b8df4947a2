#include <gtest/gtest.h>

#include "cli/input_files.h"

namespace vantrel::cli {
namespace {

TEST(WordsFile, RowsWithOptionalCluesAndEmptyRows)
{
    const WordsFile f = parseWordsFile("cat\ta pet\r\n\ndog\ncaf\xC3\xA9\tcoffee shop\n");
    ASSERT_TRUE(f.error.empty()) << f.error;
    ASSERT_EQ(f.rows.size(), 4u);
    EXPECT_EQ(f.rows[0].word, "cat");
    EXPECT_EQ(f.rows[0].clue, "a pet");
    EXPECT_EQ(f.rows[1].word, "");
    EXPECT_EQ(f.rows[2].word, "dog");
    EXPECT_EQ(f.rows[2].clue, "");
    EXPECT_EQ(f.rows[3].word, "caf\xE9");
}

TEST(WordsFile, LastLineWithoutLineEndCounts)
{
    EXPECT_EQ(parseWordsFile("a\nb").rows.size(), 2u);
    EXPECT_EQ(parseWordsFile("").rows.size(), 0u);
}

TEST(WordsFile, TwentyFiveRowsAcceptedTwentySixRefused)
{
    std::string rows;
    for (int i = 0; i < 25; ++i)
        rows += "w\n";
    EXPECT_TRUE(parseWordsFile(rows).error.empty());
    const WordsFile f = parseWordsFile(rows + "w\n");
    EXPECT_NE(f.error.find("25"), std::string::npos);
    EXPECT_TRUE(f.rows.empty());
}

TEST(WordsFile, CharacterOutsideWindows1252NamesItsLine)
{
    const WordsFile f = parseWordsFile("cat\ndog\n\xE7\x8C\xAB\tcat\n");
    EXPECT_NE(f.error.find("line 3"), std::string::npos) << f.error;
    EXPECT_NE(f.error.find("U+732B"), std::string::npos) << f.error;
    EXPECT_TRUE(f.rows.empty());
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
