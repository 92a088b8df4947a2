// Files that once made the Text Scrambler save a file it could not open
// again, kept as fixtures.
#include <gtest/gtest.h>

#include <string>

#include "textscrambler/textscrambler_document.h"

namespace vantrel {
namespace {

const std::string kData = std::string(VANTREL_TEST_DATA) + "/textscrambler/";

// A font face that a plain line cannot carry (here one with a comma) is
// saved so that the file opens again with the same face and puzzle.
TEST(TextScramblerDamagedFiles, FontFaceWithACommaSavesAndOpensAgain)
{
    AppSettings settings;
    TextScramblerDocument document(settings);
    document.setUp("");
    const FileResult opened = document.open(kData + "font_face_with_comma.txs");
    ASSERT_TRUE(opened.ok()) << opened.message;
    ASSERT_EQ(settings.puzzleFont.name, "Arial, Narrow");

    const std::string bytes = document.fileBytes();
    AppSettings settings2;
    TextScramblerDocument reopened(settings2);
    reopened.setUp("");
    ASSERT_TRUE(reopened.openBytes("story.txs", bytes).ok());
    EXPECT_EQ(settings2.puzzleFont, settings.puzzleFont);
    EXPECT_EQ(reopened.puzzleExists(), document.puzzleExists());
    EXPECT_EQ(reopened.scrambledText(), document.scrambledText());
    EXPECT_EQ(reopened.fileBytes(), bytes);
}

}  // namespace
}  // namespace vantrel
