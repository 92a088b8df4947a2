#include <gtest/gtest.h>

#include "core/app_settings.h"
#include "core/case_rules.h"

namespace vantrel {
namespace {

TEST(AppSettings, StartUpDefaults)
{
    const AppSettings s = AppSettings::startUp("/opt/vantrel");
    EXPECT_EQ(s.puzzleFont, (FontSpec{"Times New Roman", 12, true, false}));
    EXPECT_EQ(s.headingFont, (FontSpec{"Times New Roman", 12, false, false}));
    EXPECT_TRUE(s.toolbarShown);
    EXPECT_FALSE(s.charPanelShown);
    EXPECT_FALSE(s.extraCharsAllowed);
    EXPECT_FALSE(s.distracters);
    EXPECT_FALSE(s.modified);
    EXPECT_EQ(s.caseMode, 0);
    EXPECT_TRUE(s.worksheetHeading.empty());
    EXPECT_TRUE(s.answerHeading.empty());
    EXPECT_TRUE(s.documentName.empty());
    EXPECT_EQ(s.currentFolder, "/opt/vantrel/");
    EXPECT_EQ(s.buttonsFolder, "/opt/vantrel/Buttons/");
}

TEST(AppSettings, FolderAlreadyEndingInSeparatorGetsNoSecond)
{
    EXPECT_EQ(AppSettings::startUp("/").currentFolder, "/");
    EXPECT_EQ(AppSettings::startUp("/").buttonsFolder, "/Buttons/");
    EXPECT_EQ(AppSettings::startUp("/opt/vantrel/").currentFolder, "/opt/vantrel/");
}

TEST(AppSettings, FileDialogsStartInTheDocumentsFolderAndBitmapsStayBesideTheProgram)
{
    const AppSettings s = AppSettings::startUp("/opt/vantrel", "/home/ann/Documents");
    EXPECT_EQ(s.currentFolder, "/home/ann/Documents/");
    EXPECT_EQ(s.buttonsFolder, "/opt/vantrel/Buttons/");
    EXPECT_EQ(AppSettings::startUp("/opt/vantrel", "/home/ann/").currentFolder, "/home/ann/");
}

TEST(AppSettings, TwoStartsAreIdentical)
{
    AppSettings first = AppSettings::startUp("/x");
    first.puzzleFont.size = 30;
    first.worksheetHeading = "Spelling";
    first.toolbarShown = false;
    const AppSettings second = AppSettings::startUp("/x");
    EXPECT_EQ(second.puzzleFont.size, 12);
    EXPECT_TRUE(second.worksheetHeading.empty());
    EXPECT_TRUE(second.toolbarShown);
}

std::string bytes(std::initializer_list<int> codes)
{
    std::string s;
    for (int c : codes)
        s += static_cast<char>(c);
    return s;
}

struct CaseRow {
    const char* name;
    std::string input;
    std::string lower;
    std::string upper;
};

class CaseRules : public testing::TestWithParam<CaseRow> {};

TEST_P(CaseRules, ConvertsByCodeRange)
{
    const CaseRow& row = GetParam();
    EXPECT_EQ(lowerAnsi(row.input), row.lower);
    EXPECT_EQ(upperAnsi(row.input), row.upper);
    // The text tools' case choice follows the same rules.
    EXPECT_EQ(applyCaseMode(row.input, static_cast<std::int16_t>(CaseMode::UpperCase)), row.upper);
    EXPECT_EQ(applyCaseMode(row.input, static_cast<std::int16_t>(CaseMode::LowerCase)), row.lower);
    EXPECT_EQ(applyCaseMode(row.input, static_cast<std::int16_t>(CaseMode::AsTyped)), row.input);
    EXPECT_EQ(applyCaseMode(row.input, 7), row.input);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, CaseRules,
    testing::Values(CaseRow{"Ascii", "Hello World", "hello world", "HELLO WORLD"}, CaseRow{"Empty", "", "", ""},
                    CaseRow{"DigitsAndPunctuation", "09 !?@[`{~", "09 !?@[`{~", "09 !?@[`{~"},
                    CaseRow{"AccentedCapitals", bytes({192, 201, 206, 213, 220, 221}),
                            bytes({224, 233, 238, 245, 252, 253}), bytes({192, 201, 206, 213, 220, 221})},
                    CaseRow{"AccentedSmall", bytes({224, 233, 238, 245, 252, 253, 254}),
                            bytes({224, 233, 238, 245, 252, 253, 254}), bytes({192, 201, 206, 213, 220, 221, 222})},
                    CaseRow{"ThornKeptByLower", bytes({222}), bytes({222}), bytes({222})},
                    CaseRow{"TimesAndDivide", bytes({215, 247}), bytes({247, 247}), bytes({215, 215})},
                    CaseRow{"YDiaeresisToSharpS", bytes({255, 223}), bytes({255, 223}), bytes({223, 223})},
                    CaseRow{"BelowAccentedRangeKept", bytes({138, 154, 159, 170, 181, 191}),
                            bytes({138, 154, 159, 170, 181, 191}), bytes({138, 154, 159, 170, 181, 191})},
                    CaseRow{"RangeEdges", bytes({64, 65, 90, 91, 96, 97, 122, 123}),
                            bytes({64, 97, 122, 91, 96, 97, 122, 123}), bytes({64, 65, 90, 91, 96, 65, 90, 123})}),
    [](const testing::TestParamInfo<CaseRow>& info) { return info.param.name; });

}  // namespace
}  // namespace vantrel
