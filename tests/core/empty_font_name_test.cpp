#include <gtest/gtest.h>
#include <string>

#include "codebreaker/codebreaker_document.h"
#include "crossword/crossword_document.h"
#include "support/named_rows.h"
#include "textmaze/textmaze_document.h"
#include "textscrambler/textscrambler_document.h"
#include "wordscrambler/wordscrambler_document.h"
#include "wordsearch/wordsearch_document.h"

namespace vantrel {
namespace {

// The fonts are shared by every tool. A worksheet file whose font name line
// is empty leaves the shared font's name as it was, in every tool's reader,
// so that no tool's next save holds a font its own reader takes as not
// given (the save would not read back as it was written).
constexpr const char* kWrittenFace = "Written Face";
constexpr const char* kKeptFace = "Kept Face";

struct FontNameCase {
    const char* name;
    // The heading font's name after a file of the tool, written with the
    // heading font kWrittenFace and that line then emptied, is opened over
    // settings whose heading font is kKeptFace.
    std::string (*nameAfterOpen)();
};

// Empties every line that is exactly the written face.
std::string withoutFace(std::string bytes)
{
    const std::string line = std::string(kWrittenFace) + "\r\n";
    for (std::size_t at = bytes.find(line); at != std::string::npos; at = bytes.find(line, at))
        bytes.replace(at, line.size(), "\r\n");
    return bytes;
}

// The word tools' documents write their whole layout once set up.
template <typename Document>
void setUp(Document& document)
{
    if constexpr (requires { document.setUp(); })
        document.setUp();
}

// `fixture`: a file of the test data the writer opens first, for the tools
// whose file names its fonts only after a made puzzle.
template <typename Document>
std::string nameAfterOpen(const std::string& extension, const char* fixture = nullptr)
{
    AppSettings written;
    Document writer(written);
    setUp(writer);
    if (fixture)
        EXPECT_TRUE(writer.open(std::string(VANTREL_TEST_DATA) + "/" + fixture).ok()) << fixture;
    written.headingFont.name = kWrittenFace;
    const std::string bytes = writer.fileBytes();
    EXPECT_NE(bytes.find(kWrittenFace), std::string::npos) << "the file names its heading font";
    const std::string damaged = withoutFace(bytes);
    EXPECT_EQ(damaged.find(kWrittenFace), std::string::npos);

    AppSettings read;
    Document reader(read);
    setUp(reader);
    read.headingFont.name = kKeptFace;
    EXPECT_TRUE(reader.openBytes("/folder/empty face" + extension, damaged).ok());
    return read.headingFont.name;
}

class EmptyFontNameTest : public testing::TestWithParam<FontNameCase> {};

TEST_P(EmptyFontNameTest, LeavesTheSharedFontAsItWas)
{
    EXPECT_EQ(GetParam().nameAfterOpen(), kKeptFace);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, EmptyFontNameTest,
    testing::Values(
        FontNameCase{"Wordsearch", [] { return nameAfterOpen<WordsearchDocument>(".vnw", "crossword/animals.vnw"); }},
        FontNameCase{"Crossword", [] { return nameAfterOpen<CrosswordDocument>(".vnx", "crossword/one_word.vnx"); }},
        FontNameCase{"WordScrambler", [] { return nameAfterOpen<WordScramblerDocument>(".vns"); }},
        FontNameCase{"TextMaze", [] { return nameAfterOpen<TextMazeDocument>(".txm"); }},
        FontNameCase{"CodeBreaker", [] { return nameAfterOpen<CodeBreakerDocument>(".txc"); }},
        FontNameCase{"TextScrambler", [] { return nameAfterOpen<TextScramblerDocument>(".txs"); }}),
    testing_support::rowName<FontNameCase>);

}  // namespace
}  // namespace vantrel
