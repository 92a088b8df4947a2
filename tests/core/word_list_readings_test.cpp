// The three word tools read each other's word lists, and each has its own
// reading of a damaged or odd one: what one tool refuses another takes, and
// where a reading stops decides which words are kept. One table per file
// layout, each row a small fault in an otherwise sound list, with what every
// tool makes of it: "ok" or the error kind, then the words it holds after.
// A Wordsearch or Word Scrambler file that the current layout does not read
// is read again in its tool's older layout, from the start: the own tool's
// outcome is that second reading ("CAT 0": the older rows, one line shorter,
// take the first row's last number as the second row's word).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_settings.h"
#include "crossword/crossword_document.h"
#include "support/file_lines.h"
#include "wordscrambler/wordscrambler_document.h"
#include "wordsearch/wordsearch_document.h"

namespace vantrel {
namespace {

std::string kindName(FileErrorKind kind)
{
    switch (kind) {
    case FileErrorKind::Overflow:
        return "Overflow";
    case FileErrorKind::TypeMismatch:
        return "TypeMismatch";
    case FileErrorKind::InputPastEnd:
        return "InputPastEnd";
    case FileErrorKind::BadContent:
        return "BadContent";
    default:
        return std::to_string(static_cast<int>(kind));
    }
}

// "ok CAT DOG", "Overflow CAT": the result and the words of the non-empty rows.
template <class Words>
std::string outcome(const FileResult& result, const Words& words)
{
    std::string text = result.ok() ? "ok" : kindName(result.error);
    for (const std::string& word : words) {
        if (!word.empty())
            text += " " + word;
    }
    return text;
}

std::string wordsearchReading(const std::string& path, const std::string& bytes)
{
    AppSettings app;
    WordsearchDocument doc(app);
    doc.setUp();
    const FileResult result = doc.openBytes(path, bytes);
    return outcome(result, doc.puzzle().words);
}

std::string crosswordReading(const std::string& path, const std::string& bytes)
{
    AppSettings app;
    CrosswordDocument doc(app);
    doc.setUp();
    const FileResult result = doc.openBytes(path, bytes);
    std::vector<std::string> words;
    for (const CrosswordRow& row : doc.rows())
        words.push_back(row.word);
    return outcome(result, words);
}

std::string scramblerReading(const std::string& path, const std::string& bytes)
{
    AppSettings app;
    WordScramblerDocument doc(app);
    doc.setUp();
    const FileResult result = doc.openBytes(path, bytes);
    std::vector<std::string> words;
    for (const ScramblerRow& row : doc.rows())
        words.push_back(row.word);
    return outcome(result, words);
}

// Sound lists of CAT and DOG in the first two of 25 rows, one value a line.
// A Wordsearch list without a puzzle: the first line, then per row word,
// clue, sorted word, sorted clue, sort position and fitted.
std::vector<std::string> wordsearchList()
{
    std::vector<std::string> lines = {"1 0 12 0 1"};
    const std::vector<std::vector<std::string>> rows = {{"CAT", "\"a pet\"", "CAT", "\"a pet\"", "1", "0"},
                                                        {"DOG", "\"a friend\"", "DOG", "\"a friend\"", "2", "0"}};
    for (int r = 0; r < 25; ++r) {
        const std::vector<std::string> row =
            r < 2 ? rows[static_cast<std::size_t>(r)] : std::vector<std::string>{"", "\"\"", "", "\"\"", "0", "0"};
        lines.insert(lines.end(), row.begin(), row.end());
    }
    return lines;
}

// A Crossword list without a puzzle: placed count and clue mode, then per row
// word, clue, entry index, entry clue, start cell, direction and placed.
std::vector<std::string> crosswordList()
{
    std::vector<std::string> lines = {"0 2"};
    for (int r = 0; r < 25; ++r) {
        const std::string word = r == 0 ? "CAT" : r == 1 ? "DOG" : "";
        const std::string clue = r == 0 ? "\"a pet\"" : r == 1 ? "\"a friend\"" : "\"\"";
        lines.insert(lines.end(), {word, clue, std::to_string(r), "\"\"", "0", "0", "0"});
    }
    return lines;
}

// A Word Scrambler list: 25 pairs of word and scrambled form, five empty
// lines, the answer heading, the fonts, then the later settings.
std::vector<std::string> scramblerList()
{
    std::vector<std::string> lines = {"\"CAT\"", "\"TAC\"", "\"DOG\"", "\"GOD\""};
    for (int r = 2; r < 25; ++r)
        lines.insert(lines.end(), {"\"\"", "\"\""});
    lines.insert(lines.end(),
                 {"", "", "", "", "", "\"\"", "Arial", "0", "0", "Arial", "0", "0", "0", "12", "14", "0", "0", "\"\""});
    return lines;
}

// Line numbers (1-based) of a row's fields.
int wordsearchLine(int row, int field)
{
    return 2 + 6 * row + field;
}
int crosswordLine(int row, int field)
{
    return 2 + 7 * row + field;
}
int scramblerLine(int row, int field)
{
    return 1 + 2 * row + field;
}

const std::string kLongWord(256, 'D');
constexpr int kEndsHere = -1;

struct ReadingRow {
    const char* name;
    int line;                 // 1-based line to change; 0 none
    std::string replacement;  // its new text; kEndsHere as `cut`: the file ends before it
    int cut;
    std::string wordsearch;
    std::string crossword;
    std::string scrambler;
};

void PrintTo(const ReadingRow& row, std::ostream* out)
{
    *out << row.name;
}

std::string damaged(std::vector<std::string> lines, const ReadingRow& row)
{
    if (row.line > 0) {
        const auto at = static_cast<std::size_t>(row.line - 1);
        if (row.cut == kEndsHere)
            lines.resize(at);
        else
            lines[at] = row.replacement;
    }
    return joinLines(lines);
}

void expectReadings(const std::string& type, const std::vector<std::string>& lines, const ReadingRow& row)
{
    const std::string bytes = damaged(lines, row);
    const std::string path = "/lists/animals." + type;
    EXPECT_EQ(wordsearchReading(path, bytes), row.wordsearch) << "Wordsearch Maker";
    EXPECT_EQ(crosswordReading(path, bytes), row.crossword) << "Crossword Maker";
    EXPECT_EQ(scramblerReading(path, bytes), row.scrambler) << "Word Scrambler";
}

auto rowName = [](const testing::TestParamInfo<ReadingRow>& info) { return std::string(info.param.name); };

class WordsearchListReadings : public testing::TestWithParam<ReadingRow> {};

TEST_P(WordsearchListReadings, EachToolKeepsItsOwnReading)
{
    expectReadings("vnw", wordsearchList(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Vnw, WordsearchListReadings,
    testing::Values(ReadingRow{"Sound", 0, "", 0, "ok CAT DOG", "ok CAT DOG", "ok CAT DOG"},
                    ReadingRow{"SizeOutOfRange", 1, "1 0 99 0 1", 0, "BadContent", "ok CAT DOG", "ok CAT DOG"},
                    ReadingRow{"WordCountOutOfRange", 1, "1 0 12 30 1", 0, "BadContent", "ok CAT DOG", "ok CAT DOG"},
                    ReadingRow{"TextInTheFirstLine", 1, "1 x 12 0 1", 0, "TypeMismatch", "TypeMismatch",
                               "TypeMismatch"},
                    ReadingRow{"WordWithATab", wordsearchLine(1, 0), "\"D\tOG\"", 0, "TypeMismatch CAT 0",
                               "BadContent CAT", "BadContent CAT"},
                    ReadingRow{"LongWord", wordsearchLine(1, 0), kLongWord, 0, "ok CAT DDDDDDDDDDDDDDDDDDDD",
                               "ok CAT " + kLongWord, "BadContent CAT"},
                    ReadingRow{"ClueOverALineBreak", wordsearchLine(1, 1), "\"a\r\nfriend\"", 0, "BadContent CAT 0",
                               "BadContent CAT DOG", "ok CAT DOG"},
                    ReadingRow{"SortedWordWithATab", wordsearchLine(1, 2), "\"D\tOG\"", 0, "TypeMismatch CAT 0",
                               "ok CAT DOG", "ok CAT DOG"},
                    ReadingRow{"SortedClueOverALineBreak", wordsearchLine(1, 3), "\"a\r\nfriend\"", 0,
                               "TypeMismatch CAT 0", "ok CAT DOG", "ok CAT DOG"},
                    ReadingRow{"SortPositionOutOfRange", wordsearchLine(1, 4), "30", 0, "TypeMismatch CAT 0",
                               "ok CAT DOG", "ok CAT DOG"},
                    ReadingRow{"SortPositionTooLarge", wordsearchLine(1, 4), "40000", 0, "TypeMismatch CAT 0",
                               "ok CAT DOG", "Overflow CAT DOG"},
                    ReadingRow{"FittedAsText", wordsearchLine(1, 5), "yes", 0, "TypeMismatch CAT 0",
                               "TypeMismatch CAT DOG", "TypeMismatch CAT DOG"},
                    ReadingRow{"FittedTooLarge", wordsearchLine(1, 5), "70000", 0, "TypeMismatch CAT 0", "ok CAT DOG",
                               "Overflow CAT DOG"},
                    ReadingRow{"TwoNumbersOnTheSortPositionLine", wordsearchLine(0, 4), "1 0", 0, "TypeMismatch CAT 0",
                               "TypeMismatch CAT 0", "TypeMismatch CAT 0"},
                    ReadingRow{"EndsInTheSecondRow", wordsearchLine(1, 2), "", kEndsHere, "InputPastEnd CAT 0",
                               "InputPastEnd CAT DOG", "InputPastEnd CAT DOG"}),
    rowName);

class CrosswordListReadings : public testing::TestWithParam<ReadingRow> {};

TEST_P(CrosswordListReadings, EachToolKeepsItsOwnReading)
{
    expectReadings("vnx", crosswordList(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Vnx, CrosswordListReadings,
    testing::Values(ReadingRow{"Sound", 0, "", 0, "ok CAT DOG", "ok CAT DOG", "ok CAT DOG"},
                    ReadingRow{"PlacedCountOutOfRange", 1, "30 2", 0, "ok CAT DOG", "BadContent", "ok CAT DOG"},
                    ReadingRow{"ClueModeOutOfRange", 1, "0 5", 0, "ok CAT DOG", "BadContent", "ok CAT DOG"},
                    ReadingRow{"TextInTheFirstLine", 1, "x 2", 0, "TypeMismatch", "TypeMismatch", "TypeMismatch"},
                    ReadingRow{"WordWithATab", crosswordLine(1, 0), "\"D\tOG\"", 0, "BadContent CAT", "BadContent CAT",
                               "BadContent CAT"},
                    ReadingRow{"LongWord", crosswordLine(1, 0), kLongWord, 0, "ok CAT DDDDDDDDDDDDDDDDDDDD",
                               "ok CAT " + kLongWord, "BadContent CAT"},
                    ReadingRow{"ClueOverALineBreak", crosswordLine(1, 1), "\"a\r\nfriend\"", 0, "BadContent CAT DOG",
                               "BadContent CAT DOG", "ok CAT DOG"},
                    ReadingRow{"EntryIndexAsText", crosswordLine(1, 2), "x", 0, "ok CAT DOG", "TypeMismatch CAT DOG",
                               "TypeMismatch CAT DOG"},
                    ReadingRow{"EntryClueOverALineBreak", crosswordLine(1, 3), "\"a\r\nb\"", 0, "ok CAT DOG",
                               "BadContent CAT DOG", "ok CAT DOG"},
                    ReadingRow{"StartCellTooLarge", crosswordLine(1, 4), "40000", 0, "ok CAT DOG", "Overflow CAT DOG",
                               "Overflow CAT DOG"},
                    ReadingRow{"TwoNumbersOnTheStartCellLine", crosswordLine(0, 4), "5 6", 0, "ok CAT DOG",
                               "BadContent CAT", "TypeMismatch CAT 0"},
                    ReadingRow{"DirectionOutOfRange", crosswordLine(1, 5), "7", 0, "ok CAT DOG", "BadContent CAT DOG",
                               "ok CAT DOG"},
                    ReadingRow{"PlacedAsText", crosswordLine(1, 6), "yes", 0, "ok CAT DOG", "TypeMismatch CAT DOG",
                               "TypeMismatch CAT DOG"},
                    ReadingRow{"EndsInTheSecondRow", crosswordLine(1, 2), "", kEndsHere, "InputPastEnd CAT DOG",
                               "InputPastEnd CAT DOG", "InputPastEnd CAT DOG"}),
    rowName);

class ScramblerListReadings : public testing::TestWithParam<ReadingRow> {};

TEST_P(ScramblerListReadings, EachToolKeepsItsOwnReading)
{
    expectReadings("vns", scramblerList(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Vns, ScramblerListReadings,
    testing::Values(ReadingRow{"Sound", 0, "", 0, "ok CAT DOG", "ok CAT DOG", "ok CAT DOG"},
                    ReadingRow{"WordWithATab", scramblerLine(1, 0), "\"D\tOG\"", 0, "ok CAT DOG", "ok CAT DOG",
                               "BadContent CAT"},
                    ReadingRow{"LongWord", scramblerLine(1, 0), kLongWord, 0, "ok CAT DDDDDDDDDDDDDDDDDDDD",
                               "ok CAT " + kLongWord, "BadContent CAT"},
                    ReadingRow{"EndsInTheSecondRow", scramblerLine(1, 1), "", kEndsHere, "InputPastEnd CAT DOG",
                               "InputPastEnd CAT DOG", "InputPastEnd CAT DOG"},
                    ReadingRow{"EndsAfterTheWords", scramblerLine(25, 0), "", kEndsHere, "ok CAT DOG", "ok CAT DOG",
                               "TypeMismatch CAT DOG"}),
    rowName);

}  // namespace
}  // namespace vantrel
