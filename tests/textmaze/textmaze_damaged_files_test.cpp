// Files that once made the Text Maze save a file it could not open again,
// kept as fixtures.
#include <gtest/gtest.h>

#include <string>

#include "core/file_io.h"
#include "textmaze/textmaze_document.h"

namespace vantrel {
namespace {

const std::string kData = std::string(VANTREL_TEST_DATA) + "/textmaze/";

// A font face that a plain line cannot carry (here one with a comma) is
// saved so that the file opens again with the same face and maze.
TEST(TextMazeDamagedFiles, FontFaceWithACommaSavesAndOpensAgain)
{
    AppSettings settings;
    TextMazeDocument document(settings);
    document.setUp("");
    const FileResult opened = document.open(kData + "font_face_with_comma.txm");
    ASSERT_TRUE(opened.ok()) << opened.message;
    ASSERT_EQ(settings.puzzleFont.name, "Times, Bold");

    const std::string bytes = document.fileBytes();
    AppSettings settings2;
    TextMazeDocument reopened(settings2);
    reopened.setUp("");
    ASSERT_TRUE(reopened.openBytes("jump.txm", bytes).ok());
    EXPECT_EQ(settings2.puzzleFont, settings.puzzleFont);
    EXPECT_EQ(reopened.puzzleExists(), document.puzzleExists());
    EXPECT_EQ(reopened.grid(), document.grid());
    EXPECT_EQ(reopened.fileBytes(), bytes);
}

}  // namespace
}  // namespace vantrel
