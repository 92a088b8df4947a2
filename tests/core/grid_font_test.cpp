// The font of a grid's letters, on screen (gridFont) and on paper
// (useGridFont): the chosen font while its letters keep apart in their cells,
// else the largest smaller size at which they do.
#include <gtest/gtest.h>

#include "core/draw_list.h"
#include "core/page_layout.h"
#include "core/recording_surface.h"

namespace vantrel {
namespace {

struct GridFontRow {
    const char* name;
    int size;
    double pitchX;
    double pitchY;
    int expected;
};

// Both measures make a "W" size x 10 twips wide; an em is size x 20 twips.
const GridFontRow kGridFontRows[] = {
    {"FitsAsChosen", 12, 340, 300, 12},      {"FitsExactly", 15, 150, 300, 15},
    {"TooTallForTheRows", 36, 340, 300, 15}, {"TooWideForTheColumns", 20, 170, 400, 17},
    {"NeverBelowOnePoint", 10, 1, 1, 1},
};

class GridFont : public testing::TestWithParam<GridFontRow> {};

TEST_P(GridFont, OnScreenAndOnPaper)
{
    const GridFontRow& row = GetParam();
    const FontSpec chosen{"Times New Roman", static_cast<std::int16_t>(row.size), true, false};

    const FixedTextMeasure measure(10);
    const FontSpec screen = gridFont(measure, chosen, row.pitchX, row.pitchY);
    EXPECT_EQ(screen.size, row.expected);
    EXPECT_EQ(screen.name, chosen.name);
    EXPECT_TRUE(screen.bold);

    RecordingSurface surface;
    const FontSpec paper = useGridFont(surface, chosen, row.pitchX, row.pitchY);
    EXPECT_EQ(paper.size, row.expected);
    EXPECT_EQ(surface.font(), paper);
}

INSTANTIATE_TEST_SUITE_P(Rows, GridFont, testing::ValuesIn(kGridFontRows),
                         [](const testing::TestParamInfo<GridFontRow>& info) { return info.param.name; });

struct FittingRow {
    const char* name;
    std::string text;
    double x;
    int expectedSize;
};

// At 12 points a character is 120 twips wide on the recording surface.
const FittingRow kFittingRows[] = {
    {"FitsAsItIs", std::string(50, 'W'), 800, 12},
    {"ShrinksToEndOnThePage", std::string(90, 'W'), 800, 11},
    {"AnswerHeadingAtItsLimit", std::string(90, 'W'), 6000, 5},
};

class Fitting : public testing::TestWithParam<FittingRow> {};

// A text too wide for the page is printed smaller, ends on the page, and the
// font is set back after it.
TEST_P(Fitting, PrintsWithinThePrintableWidth)
{
    const FittingRow& row = GetParam();
    RecordingSurface surface;
    const FontSpec font{"Arial", 12, false, false};
    surface.setFont(font);
    printFitting(surface, row.text, row.x);
    ASSERT_EQ(surface.texts().size(), 1u);
    EXPECT_EQ(surface.texts()[0].font.size, row.expectedSize);
    EXPECT_EQ(surface.texts()[0].x, row.x);
    EXPECT_LE(surface.x(), kPrintableWidth);
    EXPECT_EQ(surface.font(), font);
}

INSTANTIATE_TEST_SUITE_P(Rows, Fitting, testing::ValuesIn(kFittingRows),
                         [](const testing::TestParamInfo<FittingRow>& info) { return info.param.name; });

}  // namespace
}  // namespace vantrel
