#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/page_layout.h"
#include "core/recording_surface.h"

namespace vantrel {
namespace {

// Pages of 10 lines of 12 points (240 twips) below a top margin of 800
// twips: a line at page Y 800 + 240 k fits for k up to 9 when the page is
// 800 + 2400 high.
constexpr double kPage = 800 + 2400;

RecordingSurface smallPages()
{
    RecordingSurface s;
    s.setPageHeight(kPage);
    return s;
}

// Prints lines "1" to "n" from the top margin, a new line after each.
void printLines(PrintSurface& s, int n)
{
    s.setY(800);
    for (int i = 1; i <= n; ++i) {
        s.setX(800);
        s.printText(std::to_string(i));
        s.newLine();
    }
}

TEST(PageOverflow, TextGoesOnAtTheTopMarginOfANewPage)
{
    RecordingSurface s = smallPages();
    printLines(s, 25);
    ASSERT_EQ(s.texts().size(), 25u);
    EXPECT_EQ(s.pageCount(), 3);
    for (int i = 0; i < 25; ++i) {
        const auto& t = s.texts()[static_cast<std::size_t>(i)];
        SCOPED_TRACE(t.text);
        EXPECT_EQ(t.text, std::to_string(i + 1));
        EXPECT_EQ(t.page, i / 10);
        EXPECT_EQ(t.y, 800 + 240 * (i % 10));
        EXPECT_LE(t.y + 240, kPage);
    }
    // The pen goes on down the sheet: the layout does not see the pages.
    EXPECT_EQ(s.y(), 800 + 25 * 240);
    EXPECT_NE(std::find(s.calls().begin(), s.calls().end(), "page 3"), s.calls().end());
}

TEST(PageOverflow, ALineThatFitsExactlyStaysOnItsPage)
{
    RecordingSurface s;
    s.setPageHeight(800 + 240);
    printLines(s, 2);
    EXPECT_EQ(s.texts()[0].page, 0);
    EXPECT_EQ(s.texts()[1].page, 1);
    EXPECT_EQ(s.texts()[1].y, 800);
}

TEST(PageOverflow, AllOfALineFollowsItsFirstCharacter)
{
    RecordingSurface s = smallPages();
    s.setY(800 + 240 * 10);
    s.setX(800);
    for (char c : std::string("word"))
        s.printText(std::string(1, c));
    std::set<int> pages;
    for (const auto& t : s.texts())
        pages.insert(t.page);
    EXPECT_EQ(pages, std::set<int>{1});
    EXPECT_EQ(s.texts().back().x, 800 + 3 * 120);
}

TEST(PageOverflow, SecondColumnFromHigherUpFillsTheEarlierPageFirst)
{
    // Like a crossword's clue lists: the left column runs onto page 2, then
    // the right column starts again beside it 100 twips lower.
    RecordingSurface s = smallPages();
    printLines(s, 14);
    s.setY(900);
    for (int i = 1; i <= 14; ++i) {
        s.setX(6000);
        s.printText("r" + std::to_string(i));
        s.newLine();
    }
    EXPECT_EQ(s.pageCount(), 2);
    for (const auto& t : s.texts()) {
        SCOPED_TRACE(t.text);
        EXPECT_LE(t.y + 240, kPage);
        EXPECT_GE(t.y, 0);
    }
    // r1 to r9 fit beside lines 1 to 10; r10 would cross the bottom and
    // follows line 11 onto the second page, just above it.
    const auto& r9 = s.texts()[14 + 8];
    const auto& r10 = s.texts()[14 + 9];
    EXPECT_EQ(r9.page, 0);
    EXPECT_EQ(r9.y, 900 + 8 * 240);
    EXPECT_EQ(r10.page, 1);
    EXPECT_EQ(r10.y, 800 - 140);
    EXPECT_EQ(s.texts()[14 + 13].page, 1);
}

TEST(PageOverflow, ThingsTallerThanAPageStartNoEndlessPages)
{
    RecordingSurface s = smallPages();
    FontSpec huge{"Arial", 200, false, false};  // 4000 twips a line
    s.setFont(huge);
    s.setY(800);
    for (int i = 0; i < 3; ++i) {
        s.printText("X");
        s.newLine();
    }
    // Each line at the top of a page of its own, none left empty.
    EXPECT_EQ(s.pageCount(), 3);
    for (const auto& t : s.texts())
        EXPECT_EQ(t.y, 800);
}

TEST(PageOverflow, EmptyTextStartsNoPage)
{
    RecordingSurface s = smallPages();
    s.setY(kPage + 5000);
    s.printText("");
    EXPECT_EQ(s.pageCount(), 1);
}

TEST(PageOverflow, PageSpanTellsWhereEachPageEnds)
{
    // Lines 1 to 10 on the first page, 11 to 14 on the second, which starts
    // at line 11's sheet Y (800 + 2400) and shows the sheet down to 2400
    // below its top margin.
    RecordingSurface s = smallPages();
    printLines(s, 14);
    struct Row {
        double y;
        double top;
        double bottom;
    };
    for (const Row& row :
         {Row{0, 0, kPage}, Row{3000, 0, kPage}, Row{3200, 3200, 3200 + 2400}, Row{5599, 3200, 3200 + 2400},
          // below the last page: the page a line there would start
          Row{5600, 5600, 5600 + 2400}, Row{9000, 9000, 9000 + 2400}}) {
        SCOPED_TRACE(row.y);
        const PrintSurface::PageSpan span = s.pageSpan(row.y);
        EXPECT_EQ(span.top, row.top);
        EXPECT_EQ(span.bottom, row.bottom);
    }
    // A line at the Y a span names as its top starts that page.
    s.setY(5600);
    s.printText("15");
    EXPECT_EQ(s.texts().back().page, 2);
    EXPECT_EQ(s.texts().back().y, 800);
}

TEST(PageOverflow, BoxesAndLinesMoveLikeText)
{
    RecordingSurface s = smallPages();
    s.drawBox(700, 800, 1000, 2000);   // fits
    s.drawBox(700, 2000, 1000, 2000);  // crosses the bottom: page 2 at the margin
    s.drawLine(700, 2500, 700, 3000);  // below the second box's top: page 2 as well
    EXPECT_EQ(s.pageCount(), 2);
    const std::vector<std::string> expected = {"box 700 800 1000 2000", "page 2", "box 700 800 1000 2000",
                                               "line 700 1300 700 1800"};
    EXPECT_EQ(s.calls(), expected);
}

TEST(PageOverflow, KeepTogetherMovesABlockThatWouldNotFit)
{
    struct Row {
        double top;
        double height;
        int page;  // where the block's first box then goes
    };
    for (const Row& row : {Row{1000, 2000, 0}, Row{2000, 2000, 1}, Row{800, 5000, 0}}) {
        RecordingSurface s = smallPages();
        s.keepTogether(row.top, row.height);
        s.setY(row.top);
        s.printText("A");
        EXPECT_EQ(s.texts()[0].page, row.page) << row.top;
    }
}

TEST(PageOverflow, NumberedWrappedTextKeepsItsNumbersAcrossPages)
{
    RecordingSurface s = smallPages();
    std::string text;
    for (int i = 1; i <= 15; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    WrapOptions options;
    options.numberLines = true;
    options.lineStart = 1600;
    s.setY(800);
    s.setX(1600);
    printWrapped(s, text, options);
    // Line 11 starts the second page with its number at the top margin.
    std::size_t eleven = 0;
    for (std::size_t i = 0; i < s.texts().size(); ++i) {
        if (s.texts()[i].text == " 11 ")
            eleven = i;
    }
    ASSERT_GT(eleven, 0u);
    EXPECT_EQ(s.texts()[eleven].page, 1);
    EXPECT_EQ(s.texts()[eleven].y, 800);
    EXPECT_EQ(s.texts()[eleven + 1].text, "l");
    EXPECT_EQ(s.texts()[eleven + 1].page, 1);
    EXPECT_EQ(s.printedLines().substr(s.printedLines().rfind('\n') + 1), " 15 line 15");
}

TEST(PrintSurfaceEnd, EndsOnceAndReportsAFailedEnd)
{
    RecordingSurface s;
    s.endDocument();
    s.endDocument();
    s.abortDocument();
    EXPECT_TRUE(s.ended());
    EXPECT_FALSE(s.aborted());
    EXPECT_EQ(std::count(s.calls().begin(), s.calls().end(), "end"), 1);
    EXPECT_EQ(s.failure(), "");

    RecordingSurface failing;
    failing.failEndWith("Device error!");
    failing.endDocument();
    EXPECT_EQ(failing.failure(), "Device error!");

    // An aborted job has no failure of its own to report.
    RecordingSurface aborted;
    aborted.failEndWith("Device error!");
    aborted.abortDocument();
    aborted.endDocument();
    EXPECT_TRUE(aborted.aborted());
    EXPECT_FALSE(aborted.ended());
    EXPECT_EQ(aborted.failure(), "");
}

}  // namespace
}  // namespace vantrel
