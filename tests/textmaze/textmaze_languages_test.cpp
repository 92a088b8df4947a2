#include <gtest/gtest.h>

#include <algorithm>

#include "core/input_rules.h"
#include "core/text_codec.h"
#include "core/unicode_text.h"
#include "textmaze/language_passages.h"
#include "textmaze/textmaze_document.h"
#include "textmaze/textmaze_maker.h"

namespace vantrel {
namespace {

using testing_support::LanguagePassage;

class MazeOfPassage : public testing::TestWithParam<LanguagePassage> {};

// A passage in any of the languages makes a maze as an English one does: one
// letter a cell, each cell a whole letter, the sheet's copy text holding the
// letters, and the file bringing back the same maze.
TEST_P(MazeOfPassage, MakesCopiesSavesAndReopens)
{
    const LanguagePassage& passage = GetParam();
    AppSettings app;
    TextMazeDocument document(app);
    document.setUp(passage.text);
    SeededRandom random(3);
    ASSERT_EQ(document.startMaking(random).status, MakeStartStatus::Started);
    ASSERT_EQ(document.makeToEnd().state, StepStatus::Finished);

    // Every letter of the passage lies in a cell of its own.
    std::u32string letters;
    for (const char32_t c : decodeUtf8(passage.text)) {
        if (isLetter(c))
            letters += c;
    }
    std::u32string cells;
    for (int n = 1; n <= document.settings().cellCount(); ++n) {
        if (!document.grid().isEmpty(n))
            cells += document.grid().cell(n);
    }
    std::sort(letters.begin(), letters.end());
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(encodeUtf8(cells), encodeUtf8(letters));

    const std::string copy = document.copyPuzzleText();
    EXPECT_TRUE(isValidUtf8(copy));
    EXPECT_NE(copy.find(passage.text), std::string::npos);
    // The grid's first row: the path starts in cell 1 with the first letter.
    const std::u32string first(1, decodeUtf8(passage.text).front());
    EXPECT_EQ(copy.substr(1, encodeUtf8(first).size()), encodeUtf8(first)) << copy;

    const std::string bytes = document.fileBytes();
    EXPECT_EQ(bytes.starts_with(kUtf8Mark), passage.marked);
    AppSettings app2;
    TextMazeDocument reopened(app2);
    ASSERT_TRUE(reopened.openBytes("/tmp/passage.txm", bytes).ok());
    EXPECT_EQ(reopened.text(), passage.text);
    EXPECT_EQ(reopened.grid(), document.grid());
    EXPECT_EQ(reopened.settings(), document.settings());
    EXPECT_TRUE(reopened.puzzleExists());
    EXPECT_EQ(reopened.fileBytes(), bytes);
}

INSTANTIATE_TEST_SUITE_P(Languages, MazeOfPassage, testing::ValuesIn(testing_support::languagePassages()),
                         [](const auto& info) { return testing_support::passageName(info.param); });

// The 400-letter limit counts letters, not the bytes they take: 400 Greek
// letters (800 bytes) fill a 20 x 20 grid, one more is too many.
TEST(MazeLetterLimit, CountsLettersNotBytes)
{
    std::string greek;
    for (int i = 0; i < 400; ++i)
        greek += "ω";
    const std::u32string letters = prepareLetters(greek, false);
    EXPECT_EQ(letters.size(), 400u);
    EXPECT_EQ(lettersRefusal(static_cast<int>(letters.size()), 20, 20), std::nullopt);
    EXPECT_EQ(lettersRefusal(401, 20, 20), "Text too long!");

    AppSettings app;
    TextMazeDocument document(app);
    document.setUp(greek + "ωω");
    EXPECT_EQ(decodeUtf8(document.text()).size(), kMazeTextLimit);
    EXPECT_TRUE(isValidUtf8(document.text()));
}

// A fill character beyond Windows-1252 is kept by its code point, and one
// Windows-1252 holds by its old code, so today's files keep their bytes.
TEST(MazeFill, IsACellCode)
{
    AppSettings app;
    TextMazeDocument document(app);
    document.setUp("Καλημέρα σας");
    MazeOptionsInput input = document.optionsInput();
    input.fillText = "Ж";
    ASSERT_TRUE(document.applyOptions(input).accepted);
    EXPECT_EQ(document.settings().fillCode, 0x416);
    SeededRandom random(5);
    ASSERT_EQ(document.startMaking(random).status, MakeStartStatus::Started);
    ASSERT_EQ(document.makeToEnd().state, StepStatus::Finished);
    EXPECT_NE(document.copyPuzzleText().find("Ж  "), std::string::npos);

    AppSettings app2;
    TextMazeDocument reopened(app2);
    ASSERT_TRUE(reopened.openBytes("/tmp/fill.txm", document.fileBytes()).ok());
    EXPECT_EQ(reopened.settings().fillCode, 0x416);
    EXPECT_EQ(reopened.optionsInput().fillText, "Ж");

    input.fillText = "€";
    ASSERT_TRUE(document.applyOptions(input).accepted);
    EXPECT_EQ(document.settings().fillCode, 128);
}

}  // namespace
}  // namespace vantrel
