// Files that once made the Code Breaker save a file it could not open again,
// kept as fixtures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "codebreaker/codebreaker_document.h"
#include "codebreaker/codebreaker_file.h"
#include "support/temp_folder.h"

namespace vantrel {
namespace {

const std::string kData = std::string(VANTREL_TEST_DATA) + "/codebreaker/";

// A font face that a plain line cannot carry (here one with a comma) is
// saved so that the file opens again with the same face and puzzle.
TEST(CodeBreakerDamagedFiles, FontFaceWithACommaSavesAndOpensAgain)
{
    AppSettings app;
    CodeBreakerDocument document(app);
    document.setUp("");
    const FileResult opened = document.open(kData + "font_face_with_comma.txc");
    ASSERT_TRUE(opened.ok()) << opened.message;
    ASSERT_EQ(app.puzzleFont.name, "Arial, Narrow");

    const std::string bytes = writeCodeFile(document);
    const TempFolder folder("vantrel-txc-face-");
    const std::filesystem::path saved = folder.path() / "face_with_comma.txc";
    std::ofstream(saved, std::ios::binary) << bytes;

    AppSettings app2;
    CodeBreakerDocument reopened(app2);
    reopened.setUp("");
    const FileResult again = reopened.open(saved.string());
    ASSERT_TRUE(again.ok()) << again.message;
    EXPECT_EQ(app2.puzzleFont, app.puzzleFont);
    EXPECT_EQ(reopened.puzzleExists(), document.puzzleExists());
    EXPECT_EQ(reopened.key(), document.key());
    EXPECT_EQ(writeCodeFile(reopened), bytes);
}

}  // namespace
}  // namespace vantrel
