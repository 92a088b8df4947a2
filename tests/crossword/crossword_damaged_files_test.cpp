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

// A Wordsearch file damaged so that a quoted word runs over a line break is
// refused: no word box holds a break, and the Word Scrambler, to which the
// list may be handed, could not open its own file with it. (The window puts
// back what it held before; see the failed-open tests.)
TEST(CrosswordDamagedFiles, WordWithLineBreakFromAWordsearchFileIsRefused)
{
    AppSettings settings;
    CrosswordDocument document(settings);
    document.setUp();
    const FileResult result = document.open(kData + "word_with_line_break.vnw");
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.message, CrosswordFile::kReadErrorMessage);
}

}  // namespace
}  // namespace vantrel
