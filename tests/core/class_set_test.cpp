/*
 * Makes class sets, which are several versions of one puzzle drawn from a set number, for each
 * tool, and checks them. It checks that the versions differ, that the same set number makes them
 * again, which versions came out alike, and how the sheets are printed. Each tool's input helper
 * fills a document with the calls its window would make, then turns it into a VersionSource kept
 * together with the AppSettings it was built over. A test calls makeClassSet on that source before
 * puzzleText or printClassSet. Printing goes to a RecordingSurface, whose texts are joined into
 * lines and checked for page and place.
 */
#include "core/class_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>

#include "codebreaker/codebreaker_versions.h"
#include "core/draw_list.h"
#include "core/page_layout.h"
#include "core/recording_surface.h"
#include "crossword/crossword_versions.h"
#include "support/named_rows.h"
#include "textmaze/textmaze_versions.h"
#include "textscrambler/textscrambler_versions.h"
#include "wordscrambler/wordscrambler_versions.h"
#include "wordsearch/wordsearch_versions.h"

namespace vantrel {
namespace {

using testing_support::rowName;

// A tool's input as typed into its window, ready to make versions from.
struct Made {
    // The document is built over these settings and the source is made from them; tests later
    // write the headings here and read the modified flag, so the settings travel with the source.
    AppSettings settings;
    std::unique_ptr<VersionSource> source;
};

// Only the wordsearch source takes a text measure, and every wordsearch input shares this one
// fixed measure.
const FixedTextMeasure kMeasure;

// Splits on '\n' with getline, so a trailing newline adds no empty last entry: kTwentyFiveWords
// gives exactly 25 words and an empty input gives none. Any '\r' would stay in the line.
std::vector<std::string> lines(const std::string& input)
{
    std::vector<std::string> out;
    std::istringstream in(input);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// Words are set by index before setUp here, while the crossword and word scrambler call setUp
// first; the grid size of 20 is set after setUp, just before the source is made.
std::unique_ptr<Made> wordsearchInput(const std::string& input)
{
    auto made = std::make_unique<Made>();
    WordsearchDocument document(made->settings);
    const std::vector<std::string> words = lines(input);
    for (std::size_t i = 0; i < words.size(); ++i)
        document.setWord(static_cast<int>(i), words[i]);
    document.setUp();
    document.settings().size = 20;
    made->source = wordsearchVersions(document, made->settings, kMeasure);
    return made;
}

// Each word gets the clue "Clue " plus the word; an empty input sets no words at all, which the
// refusal test below depends on.
std::unique_ptr<Made> crosswordInput(const std::string& input)
{
    auto made = std::make_unique<Made>();
    CrosswordDocument document(made->settings);
    document.setUp();
    const std::vector<std::string> words = lines(input);
    for (std::size_t i = 0; i < words.size(); ++i) {
        document.setWord(static_cast<int>(i), words[i]);
        document.setClue(static_cast<int>(i), "Clue " + words[i]);
    }
    made->source = crosswordVersions(document, made->settings);
    return made;
}

std::unique_ptr<Made> wordscramblerInput(const std::string& input)
{
    auto made = std::make_unique<Made>();
    WordScramblerDocument document(made->settings);
    document.setUp();
    const std::vector<std::string> words = lines(input);
    for (std::size_t i = 0; i < words.size(); ++i)
        document.editWord(static_cast<int>(i), words[i]);
    made->source = wordscramblerVersions(document, made->settings);
    return made;
}

// The options exactly as the window shows them are applied back, and they must be accepted before
// the source is made.
std::unique_ptr<Made> textmazeInput(const std::string& input)
{
    auto made = std::make_unique<Made>();
    TextMazeDocument document(made->settings);
    document.setUp(input);
    EXPECT_TRUE(document.applyOptions(document.optionsInput()).accepted);
    made->source = textmazeVersions(document, made->settings);
    return made;
}

// A code that moves every letter by the same number is the same every time.
std::unique_ptr<Made> codebreakerInput(const std::string& input, int moveBy)
{
    auto made = std::make_unique<Made>();
    CodeBreakerDocument document(made->settings);
    document.setUp(input);
    // moveBy is narrowed to int16; AllTools passes 0 and the alike rows pass 3.
    document.settings().moveBy = static_cast<std::int16_t>(moveBy);
    made->source = codebreakerVersions(document, made->settings);
    return made;
}

std::unique_ptr<Made> textscramblerInput(const std::string& input)
{
    auto made = std::make_unique<Made>();
    TextScramblerDocument document(made->settings);
    document.setUp(input);
    made->source = textscramblerVersions(document, made->settings);
    return made;
}

// Every word, the last included, ends in '\n', so lines() yields 25 entries with no empty one.
const std::string kTwentyFiveWords =
    "ELEPHANT\nGIRAFFE\nZEBRA\nLION\nTIGER\nMONKEY\nPANDA\nKOALA\nOTTER\nBEAVER\nRABBIT\nSQUIRREL\nBADGER\n"
    "HEDGEHOG\nDONKEY\nCAMEL\nWALRUS\nPENGUIN\nPARROT\nEAGLE\nFALCON\nSALMON\nTURTLE\nLIZARD\nSPIDER\n";

// Some 300 letters over several sentences and lines.
const std::string kPassage =
    "The quick brown fox jumps over the lazy dog near the river bank. Every morning the children walk to "
    "school along the old stone bridge.\r\nThey count the boats and wave to the fishermen who mend their nets "
    "in the sun. In the evening the lamps glow in the windows and the town grows quiet while the owls begin "
    "to call across the dark fields and woods.";

// The printed texts joined into lines: those on the same page at the same Y.
struct Line {
    std::string text;
    int page;
    // x of the first piece of the line; pieces joined later add only their text.
    double x;
    double y;
};

// Texts are taken in the order printed, and a piece continues the previous line only when both
// page and Y match; there is no separator, so "Animals - " then "Version A" at one Y become
// "Animals - Version A". The same Y reached again after another line starts a new Line.
std::vector<Line> printedLines(const RecordingSurface& surface)
{
    std::vector<Line> lines;
    for (const RecordingSurface::PrintedText& t : surface.texts()) {
        // Y values are compared with == on doubles, so only pieces given exactly the same Y are
        // joined.
        if (!lines.empty() && lines.back().page == t.page && lines.back().y == t.y)
            lines.back().text += t.text;
        else
            lines.push_back({t.text, t.page, t.x, t.y});
    }
    return lines;
}

// name labels the instantiated row through rowName; make builds a fresh document and source on
// every call, so each make starts with nothing made.
struct ToolInput {
    std::string name;
    std::function<std::unique_ptr<Made>()> make;
};

class ClassSetToolsTest : public testing::TestWithParam<ToolInput> {};

// Versions of one set are really different from one another, and the set's
// number makes the same versions again.
TEST_P(ClassSetToolsTest, VersionsDifferAndTheSetNumberMakesThemAgain)
{
    constexpr int kCount = 8;
    auto first = GetParam().make();
    // Set number 424242 fixes all eight versions; made false would mean the input was refused, and
    // alike lists versions equal to an earlier one.
    const ClassSetReport report = makeClassSet(*first->source, kCount, 424242);
    ASSERT_TRUE(report.made) << report.message;
    EXPECT_TRUE(report.alike.empty()) << report.message;
    EXPECT_EQ(report.message, "");
    // Eight distinct texts in a std::set show that no two versions give the same puzzle text.
    std::set<std::string> texts;
    for (int v = 0; v < kCount; ++v)
        texts.insert(first->source->puzzleText(v));
    EXPECT_EQ(texts.size(), static_cast<std::size_t>(kCount));

    // A second, fresh source with the same set number must give the same text for every version.
    auto again = GetParam().make();
    ASSERT_TRUE(makeClassSet(*again->source, kCount, 424242).made);
    for (int v = 0; v < kCount; ++v)
        EXPECT_EQ(again->source->puzzleText(v), first->source->puzzleText(v)) << versionLabel(v);

    auto other = GetParam().make();
    // A neighbouring set number must change version A's text; only version A is compared, so two
    // versions are made.
    ASSERT_TRUE(makeClassSet(*other->source, 1 + 1, 424243).made);
    EXPECT_NE(other->source->puzzleText(0), first->source->puzzleText(0));
}

// Every version's worksheet, then every answer sheet, each from the top of a
// page of its own and headed with its version label after the teacher's
// title; the document's settings keep the teacher's headings.
TEST_P(ClassSetToolsTest, PrintsEachSheetOnItsOwnPagesWithItsLabel)
{
    auto made = GetParam().make();
    // The heading has a title line and an instruction line joined by \r\n; only the title line
    // takes the version label, so the expected headings below hold the title alone.
    made->settings.worksheetHeading = "Animals\r\nFind the words.";
    made->settings.answerHeading = "Animals - Answer sheet";
    ASSERT_TRUE(makeClassSet(*made->source, 3, 7).made);
    RecordingSurface surface;
    // sheets is left at its default; the six expected headings show that it prints every worksheet
    // and then every answer sheet.
    ClassSetPrint print;
    print.count = 3;
    print.worksheetHeading = made->settings.worksheetHeading;
    print.answerHeading = made->settings.answerHeading;
    // done must be true and the surface not aborted, so a print that stops part-way fails here.
    ASSERT_TRUE(printClassSet(*made->source, surface, print).done);
    EXPECT_FALSE(surface.aborted());

    // The heading lines in the order printed, with their pages and places.
    std::vector<Line> headings;
    // Any joined line containing "Version" counts as a heading, in the order printed.
    for (const Line& line : printedLines(surface)) {
        if (line.text.find("Version") != std::string::npos)
            headings.push_back(line);
    }
    const std::vector<std::string> expected = {"Animals - Version A",
                                               "Animals - Version B",
                                               "Animals - Version C",
                                               "Animals - Answer sheet - Version A",
                                               "Animals - Answer sheet - Version B",
                                               "Animals - Answer sheet - Version C"};
    // On a count mismatch, everything printed is dumped to show the missing or extra heading.
    ASSERT_EQ(headings.size(), expected.size()) << surface.printedLines();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        EXPECT_EQ(headings[i].text, expected[i]);
        if (i > 0) {
            // Each heading must be on a later page than the one before, so no two sheets share a
            // page; a sheet that runs over several pages still passes.
            EXPECT_GT(headings[i].page, headings[i - 1].page) << "shares a page";
        }
        // Each sheet begins where the first of its kind begins on its page.
        const Line& first = headings[i < 3 ? 0 : 3];
        EXPECT_EQ(headings[i].y, first.y);
        EXPECT_EQ(headings[i].x, first.x);
    }
    // Labels exist only in the print: the stored headings are unchanged and the document is not
    // marked modified.
    EXPECT_EQ(made->settings.worksheetHeading, "Animals\r\nFind the words.");
    EXPECT_EQ(made->settings.answerHeading, "Animals - Answer sheet");
    EXPECT_FALSE(made->settings.modified);
}

// The three word tools share the 25 animals, the text maze gets one sentence, and the code breaker
// moves by 0 here; with 3 it is one of the alike rows.
INSTANTIATE_TEST_SUITE_P(
    AllTools, ClassSetToolsTest,
    testing::Values(ToolInput{"Wordsearch", [] { return wordsearchInput(kTwentyFiveWords); }},
                    ToolInput{"Crossword", [] { return crosswordInput(kTwentyFiveWords); }},
                    ToolInput{"WordScrambler", [] { return wordscramblerInput(kTwentyFiveWords); }},
                    ToolInput{"TextMaze", [] { return textmazeInput("Follow the path to find the treasure."); }},
                    ToolInput{"CodeBreaker", [] { return codebreakerInput(kPassage, 0); }},
                    ToolInput{"TextScrambler", [] { return textscramblerInput(kPassage); }}),
    rowName<ToolInput>);

// Input that allows only one puzzle: every version after the first is
// reported alike, and the set is still made and printed.
class ClassSetAlikeTest : public testing::TestWithParam<ToolInput> {};

TEST_P(ClassSetAlikeTest, ReportsWhichVersionsCameOutAlike)
{
    auto made = GetParam().make();
    const ClassSetReport report = makeClassSet(*made->source, 3, 99);
    ASSERT_TRUE(report.made) << report.message;
    // Three versions with one possible puzzle give two alike entries, B and C (1 and 2); only the
    // first entry's sameAs is pinned.
    ASSERT_EQ(report.alike.size(), 2u) << report.message;
    EXPECT_EQ(report.alike[0].version, 1);
    EXPECT_EQ(report.alike[0].sameAs, 0);
    EXPECT_EQ(report.alike[1].version, 2);
    // The message names the alike versions by label joined with "and", then adds the source's own
    // reason.
    EXPECT_EQ(report.message, "Versions B and C came out the same as an earlier version: " +
                                  made->source->alikeReason() + ". They are printed as made.");
    RecordingSurface surface;
    ClassSetPrint print;
    print.count = 3;
    // Only worksheets are printed, and version C's label must still appear, so alike versions are
    // printed, not dropped.
    print.sheets = ClassSetSheets::Worksheets;
    ASSERT_TRUE(printClassSet(*made->source, surface, print).done);
    EXPECT_NE(surface.printedLines().find("Version C"), std::string::npos);
}

// Each input leaves one possible puzzle: a single two-letter word, a code moving every letter by
// 3, or a passage of two words.
INSTANTIATE_TEST_SUITE_P(
    OnePuzzleOnly, ClassSetAlikeTest,
    testing::Values(ToolInput{"WordScramblerOfOneTwoLetterWord", [] { return wordscramblerInput("AB\n"); }},
                    ToolInput{"CodeBreakerMovingEveryLetter", [] { return codebreakerInput(kPassage, 3); }},
                    ToolInput{"TextScramblerOfTwoWords", [] { return textscramblerInput("Hello there"); }}),
    rowName<ToolInput>);

// The compact key: four answer sheets to a page at half size, one in each
// quarter, left to right and then down; the fifth starts the next page.
class CompactKeyTest : public testing::TestWithParam<ToolInput> {};

TEST_P(CompactKeyTest, PutsFourAnswerSheetsOnAPage)
{
    auto made = GetParam().make();
    // Only sources that report a compact key are run here.
    ASSERT_TRUE(made->source->hasCompactKey());
    // Five versions: four fill page 0 and the fifth starts page 1.
    ASSERT_TRUE(makeClassSet(*made->source, 5, 3).made);
    RecordingSurface surface;
    ClassSetPrint print;
    print.count = 5;
    print.sheets = ClassSetSheets::Answers;
    print.compactKey = true;
    print.answerHeading = "Key";
    ASSERT_TRUE(printClassSet(*made->source, surface, print).done);

    std::vector<RecordingSurface::PrintedText> labels;
    for (const RecordingSurface::PrintedText& text : surface.texts()) {
        // rfind at position 0 is a prefix test, picking out the label texts that begin "Key -
        // Version".
        if (text.text.rfind("Key - Version", 0) == 0)
            labels.push_back(text);
    }
    ASSERT_EQ(labels.size(), 5u) << surface.printedLines();
    // Quarters are split at half the A4 height and half the printable width; a label at or past a
    // split counts as right or lower.
    const double half = RecordingSurface::kA4PageHeight / 2;
    struct Place {
        int page;
        bool right;
        bool lower;
    };
    // Places in version order: A top left, B top right, C lower left, D lower right on page 0,
    // then E top left of page 1.
    const Place places[] = {{0, false, false}, {0, true, false}, {0, false, true}, {0, true, true}, {1, false, false}};
    for (int v = 0; v < 5; ++v) {
        SCOPED_TRACE(labels[v].text);
        EXPECT_EQ(labels[v].text, "Key - Version " + versionLabel(v));
        EXPECT_EQ(labels[v].page, places[v].page);
        EXPECT_EQ(labels[v].x >= kPrintableWidth / 2, places[v].right);
        EXPECT_EQ(labels[v].y >= half, places[v].lower);
        // Each label must be smaller than the heading font, as the sheets are at half size.
        EXPECT_LT(labels[v].font.size, made->settings.headingFont.size);
    }
    // Everything of version A's sheet stays in the top left quarter.
    const auto& texts = surface.texts();
    // All texts printed before version B's label belong to version A's sheet; if B's label is
    // missing, find_if gives end and every text is checked.
    const auto b = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "Key - Version B"; });
    for (auto t = texts.begin(); t != b; ++t) {
        EXPECT_EQ(t->page, 0) << t->text;
        EXPECT_LT(t->x, kPrintableWidth / 2) << t->text;
        EXPECT_LT(t->y, half) << t->text;
    }
}

INSTANTIATE_TEST_SUITE_P(GridAndWordTools, CompactKeyTest,
                         testing::Values(ToolInput{"Wordsearch", [] { return wordsearchInput(kTwentyFiveWords); }},
                                         ToolInput{"Crossword", [] { return crosswordInput(kTwentyFiveWords); }},
                                         ToolInput{"WordScrambler",
                                                   [] { return wordscramblerInput(kTwentyFiveWords); }}),
                         rowName<ToolInput>);

TEST(ClassSetTest, RefusedInputMakesNoSetAndSaysWhy)
{
    // An empty input gives the crossword no words; makeClassSet must refuse with the document's
    // own message instead of making an empty set.
    auto made = crosswordInput("");
    const ClassSetReport report = makeClassSet(*made->source, 4, 1);
    EXPECT_FALSE(report.made);
    EXPECT_EQ(report.message, "There are no words of 1 to 20 letters to make a crossword from.");
}

TEST(ClassSetTest, VersionLabelsRunLikeColumnNames)
{
    struct Case {
        int version;
        const char* label;
    };
    // Labels count like spreadsheet columns: after Z come two letters, so 26 is AA, 39 = 26 + 13
    // is A then the 14th letter N, and 52 = 2 × 26 is BA.
    for (const Case& c :
         {Case{0, "A"}, Case{1, "B"}, Case{25, "Z"}, Case{26, "AA"}, Case{39, "AN"}, Case{51, "AZ"}, Case{52, "BA"}})
        EXPECT_EQ(versionLabel(c.version), c.label) << c.version;
}

TEST(ClassSetTest, VersionHeadingFollowsTheTitleLine)
{
    struct Case {
        const char* name;
        std::string heading;
        std::string expected;
    };
    // Version 2 is C. Only the text before the first \r\n takes " - Version C", and the rest,
    // trailing \r\n included, is kept; an empty heading gives the label alone, but an empty title
    // line followed by more lines still gets " - ".
    for (const Case& c :
         {Case{"empty", "", "Version C"}, Case{"one line", "Animals", "Animals - Version C"},
          Case{"with instructions", "Animals\r\nFind them.\r\n", "Animals - Version C\r\nFind them.\r\n"},
          Case{"blank title line", "\r\nFind them.", " - Version C\r\nFind them."}})
        EXPECT_EQ(versionHeading(c.heading, 2), c.expected) << c.name;
}

// The streams are fixed by the set number, version and try alone: these
// numbers must never change, or a teacher's set number would make another set.
TEST(ClassSetTest, VersionSeedsAreFixedAndDistinct)
{
    // The same set, version and try give the same seed on every call.
    EXPECT_EQ(versionSeed(123456, 0, 0), versionSeed(123456, 0, 0));
    std::set<std::uint64_t> seeds;
    // Three set numbers times every version and every try must all give different seeds; a single
    // clash would shrink the std::set.
    for (std::uint64_t set : {0ULL, 1ULL, 123456ULL})
        for (int version = 0; version < kMaxVersions; ++version)
            for (int attempt = 0; attempt < kVersionTries; ++attempt)
                seeds.insert(versionSeed(set, version, attempt));
    EXPECT_EQ(seeds.size(), 3u * kMaxVersions * kVersionTries);
    // Pins the first draw below one million for version C's first try in set 123456, so any change
    // to the seeding or the generator shows here.
    SeededRandom random(versionSeed(123456, 2, 0));
    EXPECT_EQ(random.below(1000000), 372665);
}

TEST(ClassSetTest, NewSetNumbersHaveSixDigits)
{
    SeededRandom random(5);
    // 200 draws from a seeded generator must each fall between kFirstSetNumber and kLastSetNumber,
    // both ends allowed.
    for (int i = 0; i < 200; ++i) {
        const std::uint64_t n = newSetNumber(random);
        EXPECT_GE(n, kFirstSetNumber);
        EXPECT_LE(n, kLastSetNumber);
    }
}

TEST(ClassSetTest, CompactKeyPagesHoldFourVersions)
{
    // Pages round up at four versions a page: 5 needs 2, 30 needs 8 (seven full pages and 2 left
    // over), and 40 needs exactly 10.
    EXPECT_EQ(compactKeyPages(2), 1);
    EXPECT_EQ(compactKeyPages(4), 1);
    EXPECT_EQ(compactKeyPages(5), 2);
    EXPECT_EQ(compactKeyPages(30), 8);
    EXPECT_EQ(compactKeyPages(40), 10);
}

}  // namespace
}  // namespace vantrel
