// The word tools' files hold each word and clue on one line, or quoted when
// a plain line would cut it. A damaged file can bring a quoted word or clue
// that runs over a line break, which no box holds: every reader, of its own
// type and of its siblings', refuses it, so that the break never reaches a
// list that is handed on and saved by a tool whose file cannot hold it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/app_settings.h"
#include "crossword/crossword_document.h"
#include "wordscrambler/wordscrambler_document.h"
#include "wordsearch/wordsearch_document.h"
#include "support/file_lines.h"

namespace vantrel {
namespace {

template <class Doc>
bool opens(const std::string& path, const std::string& bytes)
{
    AppSettings app;
    Doc doc(app);
    doc.setUp();
    return doc.openBytes(path, bytes).ok();
}

struct BrokenLineRow {
    const char* name;
    std::function<bool(const std::string&, const std::string&)> open;
    const char* file;  // under the test data folder; the type decides the reader
    int line;          // 1-based: the word or clue that is broken
    const char* replacement;
    bool stillOpens;
};

void PrintTo(const BrokenLineRow& row, std::ostream* out)
{
    *out << row.name;
}

class ListFileBreaks : public testing::TestWithParam<BrokenLineRow> {};

TEST_P(ListFileBreaks, AWordOrClueOverALineBreakIsDamage)
{
    const BrokenLineRow& row = GetParam();
    const std::string bytes = wholeFile(std::string(VANTREL_TEST_DATA) + "/" + row.file);
    ASSERT_TRUE(row.open(row.file, bytes)) << "the sound file opens";

    std::vector<std::string> lines = splitLines(bytes);
    ASSERT_LT(row.line - 1, static_cast<int>(lines.size()));
    lines[static_cast<std::size_t>(row.line - 1)] = row.replacement;
    EXPECT_EQ(row.open(row.file, joinLines(lines)), row.stillOpens);
}

const auto kCrossword = opens<CrosswordDocument>;
const auto kWordsearch = opens<WordsearchDocument>;
const auto kScrambler = opens<WordScramblerDocument>;

INSTANTIATE_TEST_SUITE_P(
    Readers, ListFileBreaks,
    testing::Values(
        BrokenLineRow{"CrosswordOwnWord", kCrossword, "crossword/one_word.vnx", 2, "\"ca\r\nt\"", false},
        BrokenLineRow{"CrosswordOwnClue", kCrossword, "crossword/one_word.vnx", 3, "\"A\r\npet\"", false},
        BrokenLineRow{"CrosswordOwnClueWithTab", kCrossword, "crossword/one_word.vnx", 3, "\"A\tpet\"", true},
        BrokenLineRow{"CrosswordWordsearchWord", kCrossword, "crossword/animals.vnw", 2, "\"ca\nt\"", false},
        BrokenLineRow{"CrosswordWordsearchClue", kCrossword, "crossword/animals.vnw", 3, "\"A\rpet\"", false},
        BrokenLineRow{"WordsearchOwnWord", kWordsearch, "crossword/animals.vnw", 2, "\"ca\r\nt\"", false},
        BrokenLineRow{"WordsearchOwnClue", kWordsearch, "crossword/animals.vnw", 3, "\"A\r\npet\"", false},
        BrokenLineRow{"WordsearchOwnClueWithTab", kWordsearch, "crossword/animals.vnw", 3, "\"A\tpet\"", true},
        BrokenLineRow{"WordsearchCrosswordWord", kWordsearch, "wordsearch/sibling.vnx", 2, "\"PEN\r\nGUIN\"", false},
        BrokenLineRow{"WordsearchCrosswordClue", kWordsearch, "wordsearch/sibling.vnx", 3, "\"a\r\nbird\"", false},
        BrokenLineRow{"ScramblerOwnWord", kScrambler, "crossword/treats.vns", 1, "\"ice\r\n-cream\"", false},
        BrokenLineRow{"ScramblerWordsearchWord", kScrambler, "wordscrambler/fruit.vnw", 2, "\"app\r\nle\"", false},
        BrokenLineRow{"ScramblerCrosswordWord", kScrambler, "wordscrambler/sky.vnx", 2, "\"s\r\nun\"", false}),
    [](const testing::TestParamInfo<BrokenLineRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantrel
