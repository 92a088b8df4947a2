#include <gtest/gtest.h>

#include "core/text_codec.h"
#include "core/unicode_text.h"
#include "crossword/crossword_document.h"
#include "crossword/crossword_file.h"
#include "crossword/crossword_maker.h"
#include "crossword/crossword_sheets.h"
#include "support/crossword_layout_check.h"
#include "support/language_lists.h"

namespace vantrel {
namespace {

using testing_support::crosswordLayoutFault;
using testing_support::LanguageList;
using testing_support::languageLists;
using testing_support::replaced;
using testing_support::UnholdableCase;
using testing_support::unholdableTexts;

class CrosswordLanguages : public testing::TestWithParam<LanguageList> {
protected:
    AppSettings settings;
    CrosswordDocument document{settings};

    void SetUp() override
    {
        document.setUp();
        const LanguageList& list = GetParam();
        for (std::size_t row = 0; row < list.rows.size(); ++row) {
            document.setWord(static_cast<int>(row), list.rows[row].first);
            document.setClue(static_cast<int>(row), list.rows[row].second);
        }
    }

    void make(std::uint64_t seed)
    {
        SeededRandom random(seed);
        CrosswordMaker maker(document, random, false);
        ASSERT_EQ(maker.run(), StepStatus::Finished);
        ASSERT_TRUE(document.puzzleExists());
        // Every word lies, or is named with why it does not.
        EXPECT_EQ(document.puzzle().placedCount + static_cast<int>(maker.missingWords().size()),
                  static_cast<int>(GetParam().rows.size()));
    }
};

// Crossing words share a cell only where their capitals are the same letter
// of the list's language, each word in its own letters' count of cells.
TEST_P(CrosswordLanguages, LaysTheWordsByTheRules)
{
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        make(seed);
        EXPECT_EQ(crosswordLayoutFault(document.puzzle(), document.rows()), "");
    }
}

// The maker looks at letters only to see whether two are the same: the list
// lays, draw for draw, as its twin written in one ASCII character per
// capital of the list (Ж as A, І as B ...), so no letter is taken for more
// or fewer cells than it has, or for another letter.
TEST_P(CrosswordLanguages, LaysAsItsLetterForLetterAsciiTwin)
{
    const CaseLanguage language = CrosswordMaker::caseLanguageOf(document.rows());
    const std::string symbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::u32string seen;
    AppSettings twinSettings;
    CrosswordDocument twin(twinSettings);
    twin.setUp();
    for (std::size_t row = 0; row < GetParam().rows.size(); ++row) {
        std::string word;
        for (const char32_t letter : decodeUtf8(CrosswordMaker::toGridCase(GetParam().rows[row].first, language))) {
            std::size_t at = seen.find(letter);
            if (at == std::u32string::npos) {
                at = seen.size();
                seen += letter;
            }
            ASSERT_LT(at, symbols.size());
            word += symbols[at];
        }
        twin.setWord(static_cast<int>(row), word);
    }
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        make(seed);
        SeededRandom random(seed);
        CrosswordMaker maker(twin, random, false);
        ASSERT_EQ(maker.run(), StepStatus::Finished);
        const CrosswordPuzzle& a = document.puzzle();
        const CrosswordPuzzle& b = twin.puzzle();
        EXPECT_EQ(a.placedCount, b.placedCount);
        EXPECT_EQ(a.entryOfRow, b.entryOfRow);
        for (int e = 0; e < a.wordCount; ++e) {
            const auto i = static_cast<std::size_t>(e);
            EXPECT_EQ(a.entries[i].placed, b.entries[i].placed) << e;
            EXPECT_EQ(a.entries[i].startCell, b.entries[i].startCell) << e;
            EXPECT_EQ(a.entries[i].direction, b.entries[i].direction) << e;
        }
        for (int cell = 0; cell < kCrosswordCells; ++cell) {
            const std::int32_t code = b.grid[static_cast<std::size_t>(cell)];
            const char32_t expected = code == 0 ? 0 : seen[symbols.find(static_cast<char>(code))];
            EXPECT_EQ(cellFromCode(a.grid[static_cast<std::size_t>(cell)]), expected) << cell;
        }
    }
}

// The copied crossword lays its letters out cell by cell, 20 to a line, and
// lists the clues as typed.
TEST_P(CrosswordLanguages, CopyPuzzleHoldsTheLettersAndClues)
{
    make(2);
    settings.clueMode = 2;
    const std::string text = CrosswordSheets(document.rows(), document.puzzle(), settings).copyPuzzleText();
    ASSERT_TRUE(isValidUtf8(text));
    std::vector<std::u32string> lines;
    std::u32string line;
    for (const char32_t c : decodeUtf8(text)) {
        if (c == U'\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    ASSERT_GE(lines.size(), 21u);
    for (int r = 0; r < kCrosswordSide; ++r) {
        const std::u32string& cells = lines[static_cast<std::size_t>(r + 1)];
        ASSERT_EQ(cells.size(), 40u) << "line " << r;
        for (int c = 0; c < kCrosswordSide; ++c) {
            const std::int32_t code = document.puzzle().grid[static_cast<std::size_t>(r * kCrosswordSide + c)];
            EXPECT_EQ(cells[static_cast<std::size_t>(2 * c)], code == 0 ? U' ' : cellFromCode(code));
        }
    }
    for (int row = 0; row < static_cast<int>(GetParam().rows.size()); ++row) {
        const int e = document.puzzle().entryOf(document.rows(), row);
        if (e < 0 || !document.puzzle().entries[static_cast<std::size_t>(e)].placed)
            continue;
        const std::string& clue = GetParam().rows[static_cast<std::size_t>(row)].second;
        EXPECT_NE(text.find(" " + clue + "\n"), std::string::npos) << clue;
    }
}

TEST_P(CrosswordLanguages, SavedAndReopenedIsTheSameDocument)
{
    make(3);
    settings.answerHeading = GetParam().rows[1].second;
    const std::string bytes = document.fileBytes();
    EXPECT_EQ(bytes.starts_with(kUtf8Mark), GetParam().utf8File);

    AppSettings other;
    CrosswordDocument reopened(other);
    reopened.setUp();
    const FileResult result = reopened.openBytes("list.vnx", bytes);
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_TRUE(reopened.puzzleExists());
    EXPECT_EQ(reopened.rows(), document.rows());
    EXPECT_EQ(reopened.puzzle().grid, document.puzzle().grid);
    EXPECT_EQ(reopened.puzzle().entryOfRow, document.puzzle().entryOfRow);
    EXPECT_EQ(reopened.puzzle().numberEntries(), document.puzzle().numberEntries());
    EXPECT_EQ(other.answerHeading, settings.answerHeading);
    EXPECT_EQ(reopened.fileBytes(), bytes);
}

// A marked file whose word is not UTF-8 or holds what the engine cannot hold
// is damaged: the tool's read error and no crossword.
TEST(CrosswordUnholdableText, MakesTheFileUnreadable)
{
    AppSettings settings;
    CrosswordDocument document(settings);
    document.setUp();
    document.setWord(0, "γάτα");
    document.setWord(1, "τάξη");
    SeededRandom random(2);
    CrosswordMaker(document, random, false).run();
    ASSERT_TRUE(document.puzzleExists());
    const std::string bytes = document.fileBytes();
    for (const UnholdableCase& c : unholdableTexts()) {
        SCOPED_TRACE(c.name);
        AppSettings other;
        CrosswordDocument reopened(other);
        reopened.setUp();
        const FileResult result = reopened.openBytes("bad.vnx", replaced(bytes, "γάτα", c.text));
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.message, CrosswordFile::kReadErrorMessage);
        EXPECT_FALSE(reopened.puzzleExists());
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, CrosswordLanguages, testing::ValuesIn(languageLists()),
                         [](const auto& info) { return std::string(info.param.name); });

// Two words cross only on the same letter in capitals: in a Turkish list the
// I of KIRMIZI is not the İ of ŞİİR, so they meet on their R alone, and the
// Cyrillic А of two Russian words is not the Latin A.
TEST(CrosswordLanguageLetters, WordsCrossOnlyOnTheSameCapital)
{
    struct Case {
        const char* name;
        std::vector<std::string> words;
        std::u32string shared;  // the only letters the two may share
    };
    const Case cases[] = {
        {"Turkish", {"kırmızı", "şiir"}, U"R"},
        {"Greek", {"σοφός", "ΟΔΟΣ"}, U"ΟΣ"},
        {"CyrillicAndLatin", {"КАРТА", "BANANA"}, U""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppSettings settings;
        CrosswordDocument document(settings);
        document.setUp();
        for (std::size_t row = 0; row < c.words.size(); ++row)
            document.setWord(static_cast<int>(row), c.words[row]);
        SeededRandom random(1);
        CrosswordMaker maker(document, random, false);
        ASSERT_EQ(maker.run(), StepStatus::Finished);
        EXPECT_EQ(crosswordLayoutFault(document.puzzle(), document.rows()), "");
        if (c.shared.empty()) {
            EXPECT_EQ(document.puzzle().placedCount, 1);
            ASSERT_EQ(maker.missingWords().size(), 1u);
            EXPECT_EQ(maker.missingWords()[0].reason, MissingReason::SharesNoLetter);
            continue;
        }
        EXPECT_EQ(document.puzzle().placedCount, 2);
        // The cell both words pass through.
        const CrosswordEntry& a = document.puzzle().entries[0];
        const CrosswordEntry& b = document.puzzle().entries[1];
        const CrosswordEntry& across = a.direction == kCrosswordAcross ? a : b;
        const CrosswordEntry& down = a.direction == kCrosswordAcross ? b : a;
        const int crossing = (across.startCell / kCrosswordSide) * kCrosswordSide + down.startCell % kCrosswordSide;
        const char32_t letter = cellFromCode(document.puzzle().grid[static_cast<std::size_t>(crossing)]);
        EXPECT_NE(c.shared.find(letter), std::u32string::npos) << static_cast<std::uint32_t>(letter);
    }
}

}  // namespace
}  // namespace vantrel
