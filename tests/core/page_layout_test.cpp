#include <gtest/gtest.h>

#include "core/page_layout.h"
#include "core/recording_surface.h"

namespace vantrel {
namespace {

// The recording surface's metrics: 12-point text is 120 twips a character and
// 240 twips a line.
constexpr double kChar = 120;
constexpr double kLine = 240;

TEST(FontSizeRule, ScreenAndStoredSizes)
{
    EXPECT_EQ(screenFontSize(12), 11);
    EXPECT_EQ(screenFontSize(20), 18);
    EXPECT_EQ(screenFontSize(9), 9);
    EXPECT_EQ(storedFontSize(11), 12);
    EXPECT_EQ(storedFontSize(18), 20);
    EXPECT_EQ(storedFontSize(9), 10);
    EXPECT_EQ(storedFontSize(8.25), 8);
    for (int s = 10; s <= 72; ++s) {
        if (s % 10 != 9) {  // 19, 29, ... shrink to a size that reads back one larger
            EXPECT_EQ(storedFontSize(screenFontSize(s)), s) << s;
        }
    }
}

TEST(HeadingBlock, EmptyHeadingStillGivesTheToolsNewLines)
{
    AppSettings settings;
    RecordingSurface s;
    printHeadingBlock(s, settings, ToolKind::CodeBreaker);
    EXPECT_TRUE(s.texts().empty());
    EXPECT_EQ(s.y(), 900 + 3 * kLine);
    EXPECT_EQ(s.font(), settings.headingFont);
}

TEST(HeadingBlock, EachToolsTopAndNewLines)
{
    struct Row {
        ToolKind tool;
        double top;
        int lines;
    };
    const Row rows[] = {{ToolKind::Wordsearch, 800, 3},    {ToolKind::Crossword, 900, 1},
                        {ToolKind::WordScrambler, 800, 3}, {ToolKind::TextMaze, 900, 2},
                        {ToolKind::TextScrambler, 900, 3}, {ToolKind::CodeBreaker, 900, 3}};
    for (const Row& row : rows) {
        AppSettings settings;
        settings.worksheetHeading = "Name:\r\nFind the words.";
        RecordingSurface s;
        printHeadingBlock(s, settings, row.tool);
        ASSERT_FALSE(s.texts().empty());
        EXPECT_EQ(s.texts().front().y, row.top);
        EXPECT_EQ(s.texts().front().x, 800);
        EXPECT_EQ(s.printedLines(), "Name:\nFind the words.");
        EXPECT_EQ(s.y(), row.top + kLine + row.lines * kLine);
    }
}

TEST(AnswerHeading, PrintedWholeOnOneLineAtTheToolsPlace)
{
    AppSettings settings;
    settings.answerHeading = std::string(120, 'a');  // far past any wrap point
    RecordingSurface s;
    printAnswerHeading(s, settings, ToolKind::Wordsearch);
    ASSERT_EQ(s.texts().size(), 1u);
    EXPECT_EQ(s.texts()[0].x, 9 * kChar);  // print column 10
    EXPECT_EQ(s.texts()[0].y, 900);
    EXPECT_EQ(s.y(), 900 + kLine);

    RecordingSurface m;
    printAnswerHeading(m, settings, ToolKind::TextMaze);
    EXPECT_EQ(m.texts()[0].x, 675);
    RecordingSurface c;
    printAnswerHeading(c, settings, ToolKind::Crossword);
    EXPECT_EQ(c.texts()[0].y, 1000);
}

// Prints `text` from X 800 with the default options and returns the lines.
std::string wrapped(const std::string& text, WrapOptions options = {})
{
    RecordingSurface s;
    s.setX(options.lineStart);
    printWrapped(s, text, options);
    return s.printedLines();
}

TEST(PrintWrapped, LongWordIsSplitWithAHyphen)
{
    // 800 + 81 x 120 = 10520 > 10500: the 82nd letter gets a hyphen before it.
    const std::string word(90, 'x');
    EXPECT_EQ(wrapped(word), std::string(81, 'x') + "-\n" + std::string(9, 'x'));
}

TEST(PrintWrapped, WordEndingSoonIsFinishedPast10500)
{
    // After 81 letters X is 10520; the next letter is followed by a space
    // within two characters, so "yz" is finished on the same line.
    const std::string text = std::string(81, 'x') + "yz abcdefgh";
    EXPECT_EQ(wrapped(text), std::string(81, 'x') + "yz\nabcdefgh");
}

TEST(PrintWrapped, SpacePast10200AlwaysBreaks)
{
    // 79 letters end at 10280; the space breaks even before a short word.
    const std::string text = std::string(79, 'x') + " ab";
    EXPECT_EQ(wrapped(text), std::string(79, 'x') + "\nab");
}

TEST(PrintWrapped, SpacePast9800BreaksOnlyBeforeLongWords)
{
    // 76 letters end at 9920 (> 9800, < 10200).
    const std::string base(76, 'x');
    EXPECT_EQ(wrapped(base + " abcd more"), base + "\nabcd more");
    EXPECT_EQ(wrapped(base + " abc more"), base + " abc\nmore");
}

TEST(PrintWrapped, LastTwoCharactersAreNeverWrappedByTheFirstRule)
{
    // At 10520 with only "yz" left the first rule does not apply, rule 4 prints.
    const std::string text = std::string(81, 'x') + "yz";
    EXPECT_EQ(wrapped(text), text);
}

TEST(PrintWrapped, HardBreaksAndLeadingSpaces)
{
    EXPECT_EQ(wrapped("one\r\n  two\r\nthree"), "one\ntwo\nthree");
    EXPECT_EQ(wrapped("a  b"), "a  b");
}

TEST(PrintWrapped, ConvertAndNeverPrinted)
{
    WrapOptions o;
    o.convert = [](char c) { return c == 'a' ? 'A' : c; };
    o.neverPrinted = [](char c) { return c == '*'; };
    EXPECT_EQ(wrapped("ba*na", o), "bAnA");
}

TEST(PrintWrapped, DoubleSpacingAddsALineAtEveryBreak)
{
    WrapOptions o;
    o.extraLines = 1;
    RecordingSurface s;
    s.setX(800);
    printWrapped(s, "a\r\nb", o);
    ASSERT_EQ(s.texts().size(), 2u);
    EXPECT_EQ(s.texts()[1].y - s.texts()[0].y, 2 * kLine);
}

TEST(PrintWrapped, LineNumbersSkipEmptyLines)
{
    WrapOptions o;
    o.numberLines = true;
    o.numberX = 800;
    o.lineStart = 1600;
    RecordingSurface s;
    s.setX(1600);
    printWrapped(s, "first\r\n\r\nthird\r\n", o);
    std::vector<std::pair<double, std::string>> got;
    for (const auto& t : s.texts())
        got.emplace_back(t.x, t.text);
    ASSERT_GE(got.size(), 4u);
    EXPECT_EQ(got[0], std::make_pair(800.0, std::string("   1 ")));
    EXPECT_EQ(got[1], std::make_pair(1600.0, std::string("f")));
    EXPECT_EQ(s.printedLines(), "   1 first\n   2 third");
}

TEST(PrintWrapped, NumberFieldFormat)
{
    EXPECT_EQ(lineNumberField(1), "   1 ");
    EXPECT_EQ(lineNumberField(9), "   9 ");
    EXPECT_EQ(lineNumberField(10), " 10 ");
    EXPECT_EQ(lineNumberField(123), " 123 ");
}

TEST(PrintWrapped, ContinuedLinesStartAtTheTextColumnWithoutNumber)
{
    WrapOptions o;
    o.numberLines = true;
    o.lineStart = 1600;
    RecordingSurface s;
    s.setX(1600);
    printWrapped(s, std::string(100, 'x'), o);
    const auto& texts = s.texts();
    EXPECT_EQ(texts.front().text, "   1 ");
    // 1600 + 75 x 120 = 10600: the 76th letter is preceded by a hyphen.
    EXPECT_EQ(s.printedLines(), "   1 " + std::string(75, 'x') + "-\n" + std::string(25, 'x'));
    EXPECT_EQ(texts.back().x, 1600 + 24 * kChar);
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// Y of each printed text, for a text with an empty line between two lines.
std::vector<double> lineTops(EmptyLineBreak rule, bool numbered, int extraLines)
{
    WrapOptions o;
    o.emptyLineBreak = rule;
    o.numberLines = numbered;
    o.lineStart = numbered ? 1600 : 800;
    o.extraLines = extraLines;
    RecordingSurface s;
    s.setX(o.lineStart);
    printWrapped(s, "ab\r\n\r\ncd", o);
    std::vector<double> tops;
    for (const auto& t : s.texts()) {
        if (tops.empty() || tops.back() != t.y)
            tops.push_back(t.y);
    }
    return tops;
}

TEST(PrintWrapped, EmptyLineRules)
{
    struct Row {
        const char* name;
        EmptyLineBreak rule;
        bool numbered;
        int extraLines;
        std::vector<double> tops;
    };
    const Row rows[] = {
        {"EveryBreakIsALine", EmptyLineBreak::NewLine, false, 0, {0, 2 * kLine}},
        {"NoNewLineAtStartCollapsesTheGap", EmptyLineBreak::NoNewLineAtStart, false, 0, {0, kLine}},
        {"NoNewLineAtStartKeepsTheExtraLine", EmptyLineBreak::NoNewLineAtStart, false, 1, {0, 3 * kLine}},
        {"TakesNoRoom", EmptyLineBreak::TakesNoRoom, false, 1, {0, 2 * kLine}},
        {"NumberedEmptyLineTakesNoRoom", EmptyLineBreak::TakesNoRoom, true, 0, {0, kLine}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(lineTops(row.rule, row.numbered, row.extraLines), row.tops) << row.name;
}

TEST(PrintWrapped, HardBreaksCanHaveTheirOwnExtraLines)
{
    WrapOptions o;
    o.extraLines = 1;      // after a soft break
    o.hardExtraLines = 0;  // after a line break of the text
    RecordingSurface s;
    s.setX(800);
    printWrapped(s, "ab\r\n" + std::string(90, 'x'), o);
    ASSERT_GE(s.texts().size(), 3u);
    EXPECT_EQ(s.texts()[2].y, kLine);                  // the line after the hard break
    EXPECT_EQ(s.texts().back().y, kLine + 2 * kLine);  // the wrapped part, after a soft break
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

TEST(SuggestedHeadings, AnswerSheetAndDocumentTitle)
{
    EXPECT_EQ(suggestedAnswerHeading(""), "Answer sheet");
    EXPECT_EQ(suggestedAnswerHeading("Test"), "Test - Answer sheet");
    // File names are UTF-8, as headings are; what a worksheet cannot hold is "?".
    EXPECT_EQ(suggestedAnswerHeading("caf\xC3\xA9"), "caf\xC3\xA9 - Answer sheet");
    EXPECT_EQ(documentTitle("\xE7\x8C\xAB"
                            "cat"),
              "?cat");
    EXPECT_EQ(documentTitle("\u039C\u03AC\u03B9\u03BF\u03C2"), "\u039C\u03AC\u03B9\u03BF\u03C2");
    EXPECT_EQ(documentTitle("\u05E9\u05DC"), "??");
    EXPECT_EQ(documentTitle("cafe\xCC\x81"), "caf\xC3\xA9");
    EXPECT_EQ(documentTitle("bad\xFF"
                            "name"),
              "bad?name");
    EXPECT_EQ(documentTitle("cut\xC3"), "cut?");
}

}  // namespace
}  // namespace vantrel
