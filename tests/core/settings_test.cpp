#include <gtest/gtest.h>

#include "core/app_settings.h"
#include "core/case_rules.h"
#include "core/unicode_text.h"
#include "support/scoped_locale.h"

#include <cstdlib>
#include <optional>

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

struct CaseRow {
    const char* name;
    std::string input;
    std::string lower;
    std::string upper;
};

class CaseRules : public testing::TestWithParam<CaseRow> {
protected:
    // The rows do not depend on the machine's locale: only their letters
    // choose Turkish rules.
    testing_support::ScopedLocale locale_{"C.UTF-8"};
};

TEST_P(CaseRules, OneLetterInOneLetterOut)
{
    const CaseRow& row = GetParam();
    EXPECT_EQ(lowerCase(row.input), row.lower);
    EXPECT_EQ(upperCase(row.input), row.upper);
    // The text tools' case choice follows the same rules.
    EXPECT_EQ(applyCaseMode(row.input, static_cast<std::int16_t>(CaseMode::UpperCase)), row.upper);
    EXPECT_EQ(applyCaseMode(row.input, static_cast<std::int16_t>(CaseMode::LowerCase)), row.lower);
    EXPECT_EQ(applyCaseMode(row.input, static_cast<std::int16_t>(CaseMode::AsTyped)), row.input);
    EXPECT_EQ(applyCaseMode(row.input, 7), row.input);
    // Every letter keeps its cell.
    EXPECT_EQ(codePointCount(row.upper), codePointCount(row.input));
    EXPECT_EQ(codePointCount(row.lower), codePointCount(row.input));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CaseRules,
    testing::Values(CaseRow{"Ascii", "Hello World", "hello world", "HELLO WORLD"}, CaseRow{"Empty", "", "", ""},
                    CaseRow{"DigitsAndPunctuation", "09 !?@[`{~", "09 !?@[`{~", "09 !?@[`{~"},
                    CaseRow{"AccentedCapitals", "\u00C0\u00C9\u00CE\u00D5\u00DC\u00DD",
                            "\u00E0\u00E9\u00EE\u00F5\u00FC\u00FD", "\u00C0\u00C9\u00CE\u00D5\u00DC\u00DD"},
                    CaseRow{"AccentedSmallAndThorn", "\u00E0\u00E9\u00EE\u00F5\u00FC\u00FD\u00FE",
                            "\u00E0\u00E9\u00EE\u00F5\u00FC\u00FD\u00FE", "\u00C0\u00C9\u00CE\u00D5\u00DC\u00DD\u00DE"},
                    CaseRow{"ThornCapitalLowers", "\u00DE", "\u00FE", "\u00DE"},
                    // The times and division signs are no letters and no pair.
                    CaseRow{"TimesAndDivideKept", "\u00D7\u00F7", "\u00D7\u00F7", "\u00D7\u00F7"},
                    // y with diaeresis has its own capital; sharp s stays itself among capitals, as in
                    // Windows-1252, which has no capital sharp s.
                    CaseRow{"YDiaeresisAndSharpS", "\u00FF\u00DF", "\u00FF\u00DF", "\u0178\u00DF"},
                    CaseRow{"CapitalSharpSLowers", "STRA\u1E9EE", "stra\u00DFe", "STRA\u1E9EE"},
                    CaseRow{"GermanInCapitals", "Stra\u00DFe", "stra\u00DFe", "STRA\u00DFE"},
                    // Windows-1252's letters above 127 pair as letters now: S and Z with caron, OE.
                    CaseRow{"CaronAndLigatureLetters", "\u0160\u0161\u017D\u017E\u0152\u0153",
                            "\u0161\u0161\u017E\u017E\u0153\u0153", "\u0160\u0160\u017D\u017D\u0152\u0152"},
                    // Signs that are no letters of an alphabet keep their form (micro is not mu).
                    CaseRow{"SymbolsKept", "\u00AA\u00B5\u00BF", "\u00AA\u00B5\u00BF", "\u00AA\u00B5\u00BF"},
                    CaseRow{"RangeEdges", "@AZ[`az{", "@az[`az{", "@AZ[`AZ{"},
                    CaseRow{"PolishAndCzech", "\u017B\u00F3\u0142w \u0159\u00ED\u0161e",
                            "\u017C\u00F3\u0142w \u0159\u00ED\u0161e", "\u017B\u00D3\u0141W \u0158\u00CD\u0160E"},
                    // Dotless i marks the text Turkish: i and I pair with their dotted and dotless partners.
                    CaseRow{"TurkishByItsLetters", "k\u0131rm\u0131z\u0131 \u015Fiir",
                            "k\u0131rm\u0131z\u0131 \u015Fiir", "KIRMIZI \u015E\u0130\u0130R"},
                    CaseRow{"TurkishCapitalDottedI", "\u0130STANBUL I", "istanbul \u0131", "\u0130STANBUL I"},
                    // Greek: final sigma at a word's end, capitals without accents.
                    CaseRow{"GreekFinalSigma", "\u039F\u0394\u039F\u03A3 \u03A3\u0391",
                            "\u03BF\u03B4\u03BF\u03C2 \u03C3\u03B1", "\u039F\u0394\u039F\u03A3 \u03A3\u0391"},
                    CaseRow{"GreekAccentsDropInCapitals", "\u03BC\u03AC\u03B9\u03BF\u03C2",
                            "\u03BC\u03AC\u03B9\u03BF\u03C2", "\u039C\u0391\u03AA\u039F\u03A3"},
                    CaseRow{"Russian", "\u0401\u0436\u0438\u043A", "\u0451\u0436\u0438\u043A",
                            "\u0401\u0416\u0418\u041A"}),
    [](const testing::TestParamInfo<CaseRow>& info) { return info.param.name; });

}  // namespace
}  // namespace vantrel
