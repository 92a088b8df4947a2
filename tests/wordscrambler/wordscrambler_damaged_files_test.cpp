// Files that once made the Word Scrambler's reader show half a puzzle or save
// a file it could not open again, kept as fixtures.
#include <gtest/gtest.h>

#include <string>

#include "core/file_io.h"
#include "wordscrambler/wordscrambler_document.h"

namespace vantrel {
namespace {

const std::string kData = std::string(VANTREL_TEST_DATA) + "/wordscrambler/";

std::string fixture(const char* name)
{
    const FileBytes file = readWholeFile(kData + name);
    EXPECT_TRUE(file.ok()) << name;
    return file.bytes;
}

// A scrambled form under an empty word has no answer: it is dropped, and the
// rows that have words keep theirs.
TEST(WordScramblerDamagedFiles, ScrambledFormWithoutAWordIsDropped)
{
    AppSettings settings;
    WordScramblerDocument document(settings);
    document.setUp();
    ASSERT_TRUE(document.openBytes("pets.vns", fixture("scrambled_form_without_word.vns")).ok());
    EXPECT_EQ(document.row(1).word, "");
    EXPECT_EQ(document.row(1).scrambled, "");
    EXPECT_EQ(document.row(0).word, "elephant");
    EXPECT_FALSE(document.row(0).scrambled.empty());
    EXPECT_TRUE(document.puzzleExists());
}

// A font face that a plain line cannot carry (here one with a comma) is
// saved so that the file opens again with the same face.
TEST(WordScramblerDamagedFiles, FontFaceWithACommaSavesAndOpensAgain)
{
    AppSettings settings;
    WordScramblerDocument document(settings);
    document.setUp();
    ASSERT_TRUE(document.openBytes("animals.vns", fixture("font_face_with_comma.vns")).ok());
    ASSERT_EQ(settings.puzzleFont.name, "Times, Bold");

    const std::string bytes = document.fileBytes();
    AppSettings settings2;
    WordScramblerDocument reopened(settings2);
    reopened.setUp();
    ASSERT_TRUE(reopened.openBytes("animals.vns", bytes).ok());
    EXPECT_EQ(settings2.puzzleFont, settings.puzzleFont);
    EXPECT_EQ(reopened.rows(), document.rows());
    EXPECT_EQ(reopened.fileBytes(), bytes);
}

}  // namespace
}  // namespace vantrel
