/*
 * Tests the printed and copied output of the code breaker puzzle on a RecordingSurface, which logs
 * each text with its position, font and page, and each drawing call as a string. The fixture sets
 * up a document from text and settings and makes the puzzle with a fixed seed, so the random key
 * is the same on every run. Positions are in twips: 12-point running text steps 240 a line, and
 * the key is a grid of 52 boxes, 750 by 600, that starts 1500 below the last text line. Later
 * suites compare one-page sheets with recorded call files, and check that longer sheets repeat the
 * whole key on every page of text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "codebreaker/codebreaker_document.h"
#include "codebreaker/codebreaker_output.h"
#include "core/page_layout.h"
#include "core/recording_surface.h"

namespace vantrel {
namespace {

// VANTREL_TEST_DATA is a preprocessor define naming the test data directory.
const std::string kData = std::string(VANTREL_TEST_DATA) + "/codebreaker/";

class CodeOutputTest : public testing::Test {
protected:
    // Makes the puzzle with the fixture's seeded random source, so each test sees the same coded
    // text and key.
    void make(std::string text, CodeSettings settings = {})
    {
        doc.setUp(std::move(text));
        doc.settings() = settings;
        ASSERT_TRUE(doc.makePuzzle(random));
    }

    // The Y of every line of running text (12-point texts), in order.
    static std::vector<double> textLineYs(const RecordingSurface& s)
    {
        std::vector<double> ys;
        for (const auto& t : s.texts()) {
            // Only neighbouring texts at the same Y are merged, so a line printed in several
            // pieces counts once. Skipping every size but 12 leaves out the key letters and the
            // headings.
            if (t.font.size == 12 && (ys.empty() || ys.back() != t.y))
                ys.push_back(t.y);
        }
        return ys;
    }

    // Differences between successive Ys. For example, Ys of 1620, 2100 and 2340 give gaps of 480
    // and 240.
    static std::vector<double> gaps(const std::vector<double>& ys)
    {
        std::vector<double> g;
        for (std::size_t i = 1; i < ys.size(); ++i)
            g.push_back(ys[i] - ys[i - 1]);
        return g;
    }

    // Keeps the 14-point texts, which are the key's letters and dashes.
    static std::vector<RecordingSurface::PrintedText> gridTexts(const RecordingSurface& s)
    {
        std::vector<RecordingSurface::PrintedText> out;
        for (const auto& t : s.texts()) {
            if (t.font.size == 14)
                out.push_back(t);
        }
        return out;
    }

    AppSettings app;
    CodeBreakerDocument doc{app};
    // Seed 3 fixes the random key and the mix.
    SeededRandom random{3};
};

// Forty copies of "abcd " make one paragraph that wraps into three lines. A hard break and a short
// line follow it.
std::string longParagraph()
{
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "abcd ";
    return text + "\r\nend";
}

struct SpacingRow {
    const char* name;
    int moveBy;
    bool doubleSpace;
    std::vector<double> gaps;  // two soft breaks, then the text's own break
};

class WorksheetSpacing : public CodeOutputTest, public testing::WithParamInterface<SpacingRow> {};

TEST_P(WorksheetSpacing, MovedLettersAddALineAfterSoftBreaksOnly)
{
    const SpacingRow& row = GetParam();
    // Y counts as a vowel. Only the move count varies, and a move of 0 gives a random mix.
    make(longParagraph(), {CodeWhat::AllLetters, static_cast<std::int16_t>(row.moveBy), true});
    doc.acceptPrintChoices(false, row.doubleSpace);
    RecordingSurface s;
    // Starting at 1620 checks that the body begins at the surface's current Y.
    s.setY(1620);
    printCodeWorksheetBody(s, doc);
    const std::vector<double> ys = textLineYs(s);
    ASSERT_FALSE(ys.empty());
    EXPECT_EQ(ys.front(), 1620);
    // Single spacing steps 240. Under moved letters, each soft break adds a blank 240 line, giving
    // 480, but the hard break does not. Double spacing adds 240 to each gap.
    EXPECT_EQ(gaps(ys), row.gaps);
}

INSTANTIATE_TEST_SUITE_P(Table, WorksheetSpacing,
                         testing::Values(SpacingRow{"MovedSingle", 3, false, {480, 480, 240}},
                                         SpacingRow{"MixedSingle", 0, false, {240, 240, 240}},
                                         SpacingRow{"MovedDouble", 3, true, {720, 720, 480}},
                                         SpacingRow{"MixedDouble", 0, true, {480, 480, 480}}),
                         [](const testing::TestParamInfo<SpacingRow>& info) { return info.param.name; });

TEST_F(CodeOutputTest, WorksheetShowsTheCodedTextInTheChosenCase)
{
    app.caseMode = 1;
    // A move of 1 codes a as b and wraps z round to a. Case mode 1 prints the coded text in upper
    // case, while codedText keeps lower case.
    make("abc xyz", {CodeWhat::AllLetters, 1, true});
    RecordingSurface s;
    printCodeWorksheetBody(s, doc);
    EXPECT_EQ(s.printedLines().substr(0, 7), "BCD YZA");
    EXPECT_EQ(doc.codedText(), "bcd yza");
}

TEST_F(CodeOutputTest, NumberingSkipsEmptyLines)
{
    make("one\r\n\r\nthree\r\n");
    // Lines are numbered and single spaced.
    doc.acceptPrintChoices(true, false);

    RecordingSurface sheet;
    sheet.setY(1620);
    printCodeWorksheetBody(sheet, doc);
    std::vector<std::pair<double, std::string>> numbers;
    for (const auto& t : sheet.texts()) {
        // Line numbers print at x 800, and the text starts at x 1600 or further right.
        if (t.x == 800 && t.font.size == 12)
            numbers.emplace_back(t.y, t.text);
    }
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0], std::make_pair(1620.0, std::string("   1 ")));
    // The empty line gets no number but still takes a 240 line on the worksheet, so the text's
    // third line is number 2, at 1620 + 480.
    EXPECT_EQ(numbers[1], std::make_pair(1620.0 + 480, std::string("   2 ")));
    for (const auto& t : sheet.texts()) {
        if (t.font.size == 12 && t.x != 800) {
            EXPECT_GE(t.x, 1600);
        }
    }

    // The answer sheet lets the empty line take no room.
    RecordingSurface answers;
    // Without setY, the answer body's first line lands at 2000.
    printCodeAnswerBody(answers, doc);
    EXPECT_EQ(textLineYs(answers), (std::vector<double>{2000, 2240}));
    EXPECT_EQ(answers.texts().front().text, "   1 ");
}

TEST_F(CodeOutputTest, AnswerSheetEmptyLinesTakeNoRoomUnlessDoubleSpaced)
{
    // The star ends the text. The answer sheet does not print it, but the worksheet does.
    make("first\r\n\r\nsecond*");
    RecordingSurface single;
    printCodeAnswerBody(single, doc);
    EXPECT_EQ(textLineYs(single), (std::vector<double>{2000, 2240}));
    EXPECT_EQ(single.printedLines().substr(0, 12), "first\nsecond");
    for (const auto& t : single.texts())
        EXPECT_NE(t.text, "*");

    // Double spacing gives the empty line room, so the second text line moves down to 2000 + 480.
    doc.acceptPrintChoices(false, true);
    RecordingSurface twice;
    printCodeAnswerBody(twice, doc);
    EXPECT_EQ(textLineYs(twice), (std::vector<double>{2000, 2480}));

    // The worksheet keeps the star of the coded text.
    RecordingSurface sheet;
    printCodeWorksheetBody(sheet, doc);
    EXPECT_NE(sheet.printedLines().find('*'), std::string::npos);
}

TEST_F(CodeOutputTest, AnswerSheetNumbersALineOfSpacesWithoutPrintingOverIt)
{
    // The middle line holds only spaces. It still gets a number at x 800 and takes 240 like the
    // other lines.
    make("A\r\n  \r\nB");
    doc.acceptPrintChoices(true, false);
    RecordingSurface s;
    printCodeAnswerBody(s, doc);
    std::vector<double> numberYs;
    for (const auto& t : s.texts()) {
        if (t.x == 800)
            numberYs.push_back(t.y);
    }
    EXPECT_EQ(numberYs, (std::vector<double>{2000, 2240, 2480}));
}

TEST_F(CodeOutputTest, WorksheetGridGivesAwayOnlyDashesAndRevealedLetters)
{
    // VowelsOnly with Y as a vowel leaves 20 consonants uncoded. Each gets a dash in its solution
    // row, so 26 code letters plus 20 dashes are printed.
    make("a short text", {CodeWhat::VowelsOnly, 0, true});
    RecordingSurface s;
    s.setY(1620);
    printCodeWorksheetBody(s, doc);
    // The key's top is 1500 below the single text line at 1620.
    const double top = 1620 + 1500;
    const auto texts = gridTexts(s);
    ASSERT_EQ(texts.size(), 26u + 20u);
    EXPECT_TRUE(texts.front().font.bold);
    EXPECT_FALSE(texts.front().font.italic);
    EXPECT_EQ(texts.front().text, "A");
    // Letters sit 260 to the right of their box's corner and 150 below it, so column A is at 800 +
    // 260.
    EXPECT_EQ(texts.front().x, 1060);
    EXPECT_EQ(texts.front().y, top + 150);
    // B is a consonant: its "-" is printed in the solution row below it.
    EXPECT_EQ(texts[1].text, "B");
    EXPECT_EQ(texts[2].text, "-");
    EXPECT_EQ(texts[2].x, 800 + 750 + 260);
    // The solution row lies 600 below the code row.
    EXPECT_EQ(texts[2].y, top + 600 + 150);

    std::vector<std::string> boxes;
    for (const auto& c : s.calls()) {
        if (c.rfind("box ", 0) == 0)
            boxes.push_back(c);
    }
    // Two rows of 13 code boxes, each with a solution box under it, make 52 boxes. The last box is
    // at 800 + 12 × 750 = 9800 and 2400 below the top.
    ASSERT_EQ(boxes.size(), 52u);
    EXPECT_EQ(boxes.front(), "box 800 " + std::to_string(static_cast<int>(top)) + " 750 600");
    EXPECT_EQ(boxes.back(), "box 9800 " + std::to_string(static_cast<int>(top + 2400)) + " 750 600");

    // After a click on column 1 and a double-click on its solution, the worksheet prints a text in
    // all 52 boxes.
    doc.clickColumn(1);
    doc.doubleClickSolution(1);
    RecordingSurface all;
    printCodeWorksheetBody(all, doc);
    EXPECT_EQ(gridTexts(all).size(), 52u);
}

TEST_F(CodeOutputTest, AnswerGridHoldsTheWholeKey)
{
    // A move of 25 codes b as a, so the solution under code letter A is B, and the row reads one
    // letter ahead.
    make("abc", {CodeWhat::AllLetters, 25, true});
    RecordingSurface s;
    printCodeAnswerBody(s, doc);
    std::string solutions;
    for (const auto& t : gridTexts(s)) {
        // The two solution rows lie at the key top + 750 and + 2550, and the key top is 1500 below
        // the text line at 2000.
        if (t.y == 2000 + 1500 + 750 || t.y == 2000 + 1500 + 2550)
            solutions += t.text;
    }
    EXPECT_EQ(solutions, "BCDEFGHIJKLMNOPQRSTUVWXYZA");
}

TEST_F(CodeOutputTest, CopyPuzzleOfTheHandWrittenFile)
{
    // The file holds its own heading, text and key. The copy lists the heading, the numbered coded
    // text, and the grid with only H and E under their code letters. The answers with the full key
    // follow.
    ASSERT_TRUE(doc.open(kData + "greeting.txc").ok());
    std::string expected = "Decode me\n\n\n";
    expected += "  1     SVOOL, DLIOW!\n  2     YBV*\n\n\n";
    expected += "A    B    C    D    E    F    G    H    I    J    K    L    M    \n\n";
    expected += std::string(13 * 5, ' ') + "\n\n\n";
    expected += "N    O    P    Q    R    S    T    U    V    W    X    Y    Z    \n\n";
    // Each grid cell is five characters wide, so an empty cell is five spaces.
    expected += std::string(5 * 5, ' ') + "H    " + std::string(2 * 5, ' ') + "E    " + std::string(4 * 5, ' ');
    expected += "\n\n\nAnswers\n\n";
    expected += "  1     Hello, World!\n  2     Bye\n\n\n";
    expected += "A    B    C    D    E    F    G    H    I    J    K    L    M    \n\n";
    expected += "Z    Y    X    W    V    U    T    S    R    Q    P    O    N    \n\n\n";
    expected += "N    O    P    Q    R    S    T    U    V    W    X    Y    Z    \n\n";
    expected += "M    L    K    J    I    H    G    F    E    D    C    B    A    ";
    EXPECT_EQ(copyPuzzleText(doc), expected);
}

// The expected copied text runs from the empty heading's two line feeds up to the first grid row.
struct CopyRow {
    const char* name;
    std::string text;
    bool numberLines;
    bool doubleSpace;
    std::string codedPart;  // from after the heading's LF LF to the first grid
};

class CopyPuzzleText : public CodeOutputTest, public testing::WithParamInterface<CopyRow> {};

TEST_P(CopyPuzzleText, NumbersAndSpacesTheLines)
{
    const CopyRow& row = GetParam();
    make(row.text, {CodeWhat::AllLetters, 1, true});
    doc.acceptPrintChoices(row.numberLines, row.doubleSpace);
    const std::string copied = copyPuzzleText(doc);
    // No heading is set, so the copy begins with two bare line feeds.
    ASSERT_EQ(copied.substr(0, 2), "\n\n");
    EXPECT_EQ(copied.substr(2, copied.find("A    B") - 2), row.codedPart);
}

// A move of 1 codes each letter one place on, and a number plus five spaces comes before each
// numbered line. An empty line stays unnumbered, and double spacing doubles each line feed.
INSTANTIATE_TEST_SUITE_P(
    Table, CopyPuzzleText,
    testing::Values(CopyRow{"Plain", "ab\r\ncd", false, false, "bc\nde\n\n\n"},
                    CopyRow{"LastLineOfOneCharacterIsNumbered", "ab\r\nc", true, false, "  1     bc\n  2     d\n\n\n"},
                    CopyRow{"EmptyLineTakesNoNumber", "a\r\n\r\nb", true, false, "  1     b\n\n  2     c\n\n\n"},
                    CopyRow{"DoubleSpaced", "a\r\n\r\nb", true, true, "  1     b\n\n\n\n  2     c\n\n\n\n\n"},
                    CopyRow{"TrailingBreakGetsNoNumber", "a\r\n", true, false, "  1     b\n\n\n\n"}),
    [](const testing::TestParamInfo<CopyRow>& info) { return info.param.name; });

TEST_F(CodeOutputTest, CopyPuzzleNumbersPastNineWithoutPadding)
{
    std::string text;
    for (int i = 0; i < 10; ++i)
        text += "x\r\n";
    make(text + "y", {CodeWhat::AllLetters, 1, true});
    doc.acceptPrintChoices(true, false);
    const std::string copied = copyPuzzleText(doc);
    // Single digits get two leading spaces and two-digit numbers get none, so the text moves one
    // column left past nine.
    EXPECT_NE(copied.find("\n  9     y\n10     y\n11     z\n"), std::string::npos);
}

// ---- Sheets longer than a page

// "Line 1 of the passage." to "Line n of the passage.", CR LF between them.
std::string numberedText(int n)
{
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += (i > 1 ? "\r\n" : "") + std::string("Line ") + std::to_string(i) + " of the passage.";
    return text;
}

// A whole sheet as the print commands put it together: the suggested
// headings, then the body, on A4 pages.
void recordSheet(RecordingSurface& s, AppSettings& app, const CodeBreakerDocument& doc, bool answers)
{
    // The headings come from the document's suggestions, as in the print commands, so the recorded
    // calls match what those commands produce.
    app.worksheetHeading = doc.suggestedWorksheetHeading();
    app.answerHeading = doc.suggestedAnswerHeading();
    if (answers) {
        printAnswerHeading(s, app, ToolKind::CodeBreaker);
        printCodeAnswerBody(s, doc);
    } else {
        printHeadingBlock(s, app, ToolKind::CodeBreaker);
        printCodeWorksheetBody(s, doc);
    }
    // Ends the document as the print commands do, before its pages and calls are read.
    s.endDocument();
}

// Puts one call on each line, to compare with a recorded .calls file byte for byte.
std::string joinedCalls(const RecordingSurface& s)
{
    std::string out;
    for (const auto& c : s.calls())
        out += c + "\n";
    return out;
}

struct OnePageRow {
    const char* name;
    const char* file;  // a test data file, or empty for `lines` numbered lines
    int lines;
    bool answers;
    bool numberLines;
    bool doubleSpace;
};

class OnePageSheet : public CodeOutputTest, public testing::WithParamInterface<OnePageRow> {};

// A sheet whose text and key fit on one page prints call for call as it
// always has; the recorded calls were taken before the key could follow the
// text onto later pages. The full pages are the longest texts whose key still
// fits below them.
TEST_P(OnePageSheet, PrintsAsItAlwaysHas)
{
    const OnePageRow& row = GetParam();
    // An empty file name means the text is built from numbered lines.
    if (*row.file) {
        ASSERT_TRUE(doc.open(kData + row.file).ok());
    } else {
        make(numberedText(row.lines));
    }
    doc.acceptPrintChoices(row.numberLines, row.doubleSpace);
    RecordingSurface s;
    recordSheet(s, app, doc, row.answers);
    EXPECT_EQ(s.pageCount(), 1);

    const std::string golden = kData + "one_page/" + row.name + ".calls";
    // Binary mode keeps line endings as stored, so the comparison is exact.
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << golden;
    std::ostringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(joinedCalls(s), expected.str());
}

// 42 worksheet lines and 41 answer lines are the most that fit on one A4 page with the key. The
// LongSheet rows with one line more need two pages.
INSTANTIATE_TEST_SUITE_P(Table, OnePageSheet,
                         testing::Values(OnePageRow{"greeting_worksheet", "greeting.txc", 0, false, false, false},
                                         OnePageRow{"greeting_answers", "greeting.txc", 0, true, false, false},
                                         OnePageRow{"greeting_numbered_double", "greeting.txc", 0, false, true, true},
                                         OnePageRow{"plain_worksheet", "plain.txc", 0, false, false, false},
                                         OnePageRow{"plain_answers_numbered_double", "plain.txc", 0, true, true, true},
                                         OnePageRow{"comma_font_worksheet", "font_face_with_comma.txc", 0, false, false,
                                                    false},
                                         OnePageRow{"full_page_worksheet", "", 42, false, false, false},
                                         OnePageRow{"full_page_answers", "", 41, true, false, false}),
                         [](const testing::TestParamInfo<OnePageRow>& info) { return info.param.name; });

// What a recorded sheet put on each page: the running text (not the key's
// 14-point letters) and the boxes of the key.
struct PageContents {
    std::vector<RecordingSurface::PrintedText> text;
    std::vector<RecordingSurface::PrintedText> key;
    std::vector<std::array<double, 4>> boxes;  // x, y, width, height
};

std::vector<PageContents> pagesOf(const RecordingSurface& s)
{
    // Each text carries a 0-based page index and goes to the key or the running text by its size.
    std::vector<PageContents> pages(static_cast<std::size_t>(s.pageCount()));
    for (const auto& t : s.texts()) {
        PageContents& page = pages[static_cast<std::size_t>(t.page)];
        (t.font.size == 14 ? page.key : page.text).push_back(t);
    }
    // "page" calls carry 1-based numbers, hence the decrement. Boxes drawn before any page call go
    // to the first page.
    std::size_t page = 0;
    for (const std::string& call : s.calls()) {
        std::istringstream in(call);
        std::string word;
        in >> word;
        if (word == "page") {
            in >> page;
            --page;
        } else if (word == "box") {
            std::array<double, 4> b{};
            in >> b[0] >> b[1] >> b[2] >> b[3];
            pages[page].boxes.push_back(b);
        }
    }
    return pages;
}

// Collects the running text in order across all pages, to compare the paged sheet with the endless
// one.
std::vector<std::string> runningText(const RecordingSurface& s)
{
    std::vector<std::string> texts;
    for (const auto& t : s.texts()) {
        if (t.font.size != 14)
            texts.push_back(t.text);
    }
    return texts;
}

struct LongSheetRow {
    const char* name;
    std::string text;
    std::int16_t moveBy;
    bool answers;
    bool numberLines;
    bool doubleSpace;
    int pages;
    // Rows may set a fractional page height, as a printer's page can be.
    double pageHeight = RecordingSurface::kA4PageHeight;  // a printer's is seldom whole twips
};

class LongSheet : public CodeOutputTest, public testing::WithParamInterface<LongSheetRow> {};

// Every page that holds some of the text holds the whole key below it, at
// least the usual gap from the text's lines and inside the printable area;
// the text itself is what one endless page shows.
TEST_P(LongSheet, EveryPageOfTextHoldsTheKey)
{
    const LongSheetRow& row = GetParam();
    make(row.text, {CodeWhat::AllLetters, row.moveBy, true});
    doc.acceptPrintChoices(row.numberLines, row.doubleSpace);
    RecordingSurface a4;
    a4.setPageHeight(row.pageHeight);
    recordSheet(a4, app, doc, row.answers);
    RecordingSurface endless;
    // A page height of 1e9 keeps the whole sheet on one page, which gives the reference running
    // text.
    endless.setPageHeight(1e9);
    recordSheet(endless, app, doc, row.answers);

    EXPECT_EQ(runningText(a4), runningText(endless));
    EXPECT_EQ(a4.pageCount(), row.pages);
    const std::vector<PageContents> pages = pagesOf(a4);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const PageContents& page = pages[p];
        const bool holdsText =
            std::any_of(page.text.begin(), page.text.end(), [&](const auto& t) { return t.font == app.puzzleFont; });
        EXPECT_TRUE(holdsText);
        ASSERT_EQ(page.boxes.size(), 52u);
        // The key top is the smallest box Y, and each box's bottom must lie within the page.
        double keyTop = page.boxes.front()[1];
        for (const auto& b : page.boxes) {
            keyTop = std::min(keyTop, b[1]);
            EXPECT_LE(b[1] + b[3], row.pageHeight);
        }
        // On a page of fractional twips the recorded boxes' positions are
        // rounded to six digits.
        auto near = [](double a, double b) { return std::abs(a - b) < 0.5; };
        EXPECT_EQ(page.boxes.front()[0], 800);
        EXPECT_EQ(page.boxes.back()[0], 9800);
        EXPECT_TRUE(near(page.boxes.back()[1], keyTop + 2400)) << page.boxes.back()[1];
        for (const auto& t : page.text)
            EXPECT_LE(t.y + 1500, keyTop) << t.text;
        std::string codeLetters;
        std::string solutions;
        for (const auto& t : page.key) {
            // Code letters sit 150 below the top of each code row, with the rows at keyTop and
            // keyTop + 1800. Every other key text is a solution, and the worksheet prints none of
            // these because every letter is coded and nothing is revealed.
            if (near(t.y, keyTop + 150) || near(t.y, keyTop + 1950))
                codeLetters += t.text;
            else
                solutions += t.text;
        }
        EXPECT_EQ(codeLetters, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        EXPECT_EQ(solutions.size(), row.answers ? 26u : 0u);
    }
}

// Builds n CR LF pairs, each one an empty line.
std::string emptyLines(int n)
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "\r\n";
    return text;
}

// Three hundred numbered words with no hard break, which wrap over many lines.
std::string oneLongParagraph()
{
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "word" + std::to_string(i) + " ";
    return text;
}

// The 70-line numbered, double-spaced worksheet needs four pages on A4 and at both fractional
// heights, so the rounded box positions are checked without changing the page count.
INSTANTIATE_TEST_SUITE_P(
    Table, LongSheet,
    testing::Values(
        // One line more than the fullest one-page worksheet above.
        LongSheetRow{"WorksheetOneLineOver", numberedText(43), 1, false, false, false, 2},
        LongSheetRow{"AnswersOneLineOver", numberedText(42), 1, true, false, false, 2},
        LongSheetRow{"WorksheetNumberedDoubleSpaced", numberedText(70), 1, false, true, true, 4},
        LongSheetRow{"AnswersNumberedDoubleSpaced", numberedText(70), 1, true, true, true, 4},
        LongSheetRow{"PageOfFractionalTwips", numberedText(70), 1, false, true, true, 4, 16117.9},
        LongSheetRow{"PageOfOtherFractionalTwips", numberedText(70), 1, false, true, true, 4, 15836.31},
        // Soft breaks with moved letters add an empty line each.
        LongSheetRow{"WorksheetWrappedMovedLetters", oneLongParagraph(), 3, false, false, false, 2},
        // The text fits, but its own empty lines at the end leave no room for
        // the key below them: the key goes to the foot of the text's page
        // rather than onto a page of its own.
        LongSheetRow{"EmptyLinesAfterAFullPage", numberedText(40) + emptyLines(12), 1, false, false, false, 1}),
    [](const testing::TestParamInfo<LongSheetRow>& info) { return info.param.name; });

}  // namespace
}  // namespace vantrel
