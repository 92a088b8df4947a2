// Files that once made the Crossword Maker's reader show a broken crossword
// or save a file it could not open again, kept as fixtures.
#include <gtest/gtest.h>

#include <string>

#include "crossword/crossword_document.h"
#include "crossword/crossword_file.h"

namespace vantrel {
namespace {

const std::string kData = std::string(VANTREL_TEST_DATA) + "/crossword/";

struct PlacedWordCase {
    const char* name;
    const char* file;
    bool opens;
};

class CrosswordPlacedWordCells : public ::testing::TestWithParam<PlacedWordCase> {};

// A placed word needs a letter in each of its cells: a file whose grid has a
// gap on a placed word is refused instead of showing a word with a hole.
TEST_P(CrosswordPlacedWordCells, OpensOnlyWhenEveryCellOfAPlacedWordHoldsALetter)
{
    AppSettings settings;
    CrosswordDocument document(settings);
    document.setUp();
    const FileResult result = document.open(kData + GetParam().file);
    EXPECT_EQ(result.ok(), GetParam().opens);
    EXPECT_EQ(document.puzzleExists(), GetParam().opens);
    if (!GetParam().opens) {
        EXPECT_EQ(result.message, CrosswordFile::kReadErrorMessage);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, CrosswordPlacedWordCells,
                         ::testing::Values(PlacedWordCase{"Whole", "one_word.vnx", true},
                                           PlacedWordCase{"GapOnPlacedWord", "placed_word_over_empty_cell.vnx", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A Wordsearch file may carry a word with a line break inside a quoted line;
// the crossword file saved from it must open again with the same rows.
TEST(CrosswordDamagedFiles, WordWithLineBreakFromAWordsearchFileSavesAndOpensAgain)
{
    AppSettings settings;
    CrosswordDocument document(settings);
    document.setUp();
    ASSERT_TRUE(document.open(kData + "word_with_line_break.vnw").ok());
    ASSERT_EQ(document.rows()[0].word, "cat\r\ndog");

    const std::string bytes = document.fileBytes();
    AppSettings settings2;
    CrosswordDocument reopened(settings2);
    reopened.setUp();
    ASSERT_TRUE(reopened.openBytes("pets.vnx", bytes).ok());
    EXPECT_EQ(reopened.rows(), document.rows());
    EXPECT_EQ(reopened.fileBytes(), bytes);
}

}  // namespace
}  // namespace vantrel
