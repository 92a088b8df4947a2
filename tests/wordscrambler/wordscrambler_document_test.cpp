/*
 * Tests WordScramblerDocument directly: how setUp resets it, how the case choice changes only the
 * shown label, when a puzzle counts as existing, the one-level undo, how options are applied to
 * the font, the smaller label font, change detection, new and cancelled open, and the suggested
 * headings. The fixture calls setUp in its constructor and seeds the random with 5, so scrambles
 * repeat from run to run. Its type() records an undo point before each edit, in the order an
 * editor would, so undo has a snapshot to return to.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/random.h"
#include "wordscrambler/wordscrambler_document.h"

namespace vantrel {
namespace {

class ScramblerDocumentTest : public testing::Test {
protected:
    ScramblerDocumentTest() { document.setUp(); }

    void type(int row, const std::string& word)
    {
        document.recordUndo();
        document.editWord(row, word);
    }

    AppSettings settings;
    WordScramblerDocument document{settings};
    SeededRandom random{5};
};

TEST_F(ScramblerDocumentTest, SetUpKeepsThePuzzleFontButMakesIt11Points)
{
    // The puzzle font starts at size 20, so setUp must bring it to 11 while keeping the name and
    // both flags.
    settings.puzzleFont = {"Arial", 20, false, true};
    settings.caseMode = 2;
    settings.worksheetHeading = "old";
    settings.answerHeading = "old";
    settings.documentName = "old";
    settings.modified = true;
    settings.clueMode = 2;
    document.editWord(3, "kept");
    document.scrambleRow(3, random);
    document.setPrintChoices(true, true);

    document.setUp();

    // Only the size changes, and the undo copy of the font matches the new font.
    EXPECT_EQ(settings.puzzleFont, (FontSpec{"Arial", 11, false, true}));
    EXPECT_EQ(settings.puzzleFontUndo, settings.puzzleFont);
    EXPECT_EQ(document.wordCase(), WordCase::AsTyped);
    EXPECT_TRUE(settings.worksheetHeading.empty());
    EXPECT_TRUE(settings.answerHeading.empty());
    EXPECT_TRUE(settings.documentName.empty());
    EXPECT_FALSE(settings.modified);
    EXPECT_EQ(settings.clueMode, 0);
    EXPECT_FALSE(document.numberLines());
    EXPECT_FALSE(document.doubleSpace());
    EXPECT_EQ(document.row(3).word, "kept");
    // The word survives setUp but its scrambled form is cleared.
    EXPECT_TRUE(document.row(3).scrambled.empty());
    EXPECT_FALSE(document.compareWithSaved());
}

TEST_F(ScramblerDocumentTest, UpperCaseShowsCapitalsWithoutChangingTheStoredForm)
{
    type(0, "Paris");
    document.scrambleAllWords(random);
    const std::string stored = document.row(0).scrambled;
    ASSERT_NE(stored, "Paris");
    EXPECT_NE(stored.find('P'), std::string::npos);
    EXPECT_NE(stored.find('a'), std::string::npos);

    document.applyOptions({WordCase::UpperCase, "", 11, true, false});
    std::string upper = stored;
    // Upper-cases ASCII a-z only, by subtracting 32, which is the label expected in upper case
    // mode while the stored form stays unchanged.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
    EXPECT_EQ(document.label(0), upper);
    EXPECT_EQ(document.row(0).scrambled, stored);

    document.applyOptions({WordCase::LowerCase, "", 11, true, false});
    EXPECT_EQ(document.label(0).find('P'), std::string::npos);

    document.applyOptions({WordCase::AsTyped, "", 11, true, false});
    EXPECT_EQ(document.label(0), stored);
}

TEST_F(ScramblerDocumentTest, PrintNeedsEveryRowWithAWordScrambled)
{
    EXPECT_FALSE(document.puzzleExists()) << "nothing to print in an empty list";
    type(0, "cat");
    type(4, "dog");
    EXPECT_TRUE(document.hasWords());
    EXPECT_FALSE(document.puzzleExists());

    document.setCurrentRow(0);
    document.scrambleCurrentWord(random);
    // Row 4 has a word but no scrambled form yet, so there is still no puzzle.
    EXPECT_FALSE(document.puzzleExists()) << "row 4 is not scrambled yet";
    document.setCurrentRow(4);
    document.scrambleCurrentWord(random);
    EXPECT_TRUE(document.puzzleExists());

    // Editing one word unscrambles that row only.
    const std::string first = document.row(0).scrambled;
    // Editing row 4 clears only that row's form, so the puzzle is incomplete again.
    type(4, "dogs");
    EXPECT_FALSE(document.puzzleExists());
    EXPECT_EQ(document.row(0).scrambled, first);
    EXPECT_TRUE(document.row(4).scrambled.empty());
}

TEST_F(ScramblerDocumentTest, OneLetterWordCountsAsScrambled)
{
    // A one-letter word cannot change order, yet it still counts as scrambled.
    type(2, "I");
    document.scrambleAllWords(random);
    EXPECT_EQ(document.label(2), "I");
    EXPECT_TRUE(document.puzzleExists());
}

TEST_F(ScramblerDocumentTest, UndoAfterScrambleAllBringsBackThePreviousFormsExactly)
{
    type(0, "elephant");
    type(7, "giraffe");
    document.scrambleAllWords(random);
    const ScramblerRows before = document.rows();
    settings.puzzleFont.size = 11;

    document.scrambleAllWords(random);
    ASSERT_NE(document.rows(), before);
    EXPECT_TRUE(document.undoAvailable());
    document.undo();
    EXPECT_EQ(document.rows(), before);
    EXPECT_FALSE(document.undoAvailable());
    EXPECT_TRUE(document.puzzleExists());

    // Undo holds one level, so a second call leaves the rows unchanged.
    document.undo();  // one level only
    EXPECT_EQ(document.rows(), before);
}

TEST_F(ScramblerDocumentTest, UndoAfterOptionsRestoresCaseAndFont)
{
    type(0, "cat");
    document.scrambleAllWords(random);
    const ScramblerOptionsChoice opening = document.beginOptions();
    EXPECT_EQ(opening.wordCase, WordCase::AsTyped);
    EXPECT_EQ(opening.fontSize, 11);
    // 15.6 rounds to 16, and upper case is stored as caseMode 2.
    document.applyOptions({WordCase::UpperCase, "Arial", 15.6, false, true});
    EXPECT_EQ(settings.puzzleFont, (FontSpec{"Arial", 16, false, true}));
    EXPECT_EQ(settings.caseMode, 2);

    document.undo();
    // Undo brings back the font that setUp left in place.
    EXPECT_EQ(settings.puzzleFont, (FontSpec{"Times New Roman", 11, true, false}));
    EXPECT_EQ(document.wordCase(), WordCase::AsTyped);
}

struct FontChoiceCase {
    const char* name;
    ScramblerOptionsChoice choice;
    FontSpec expected;
};

class OptionsFont : public testing::TestWithParam<FontChoiceCase> {};

TEST_P(OptionsFont, TakenFieldByField)
{
    AppSettings settings;
    WordScramblerDocument document(settings);
    document.setUp();
    document.beginOptions();
    document.applyOptions(GetParam().choice);
    EXPECT_EQ(settings.puzzleFont, GetParam().expected);
}

// An empty name keeps the stored name; sizes round to the nearest whole number, so 9.4 gives 9 and
// 13.5 gives 14; 0.2 would round to 0, so the stored 11 is kept.
INSTANTIATE_TEST_SUITE_P(Choices, OptionsFont,
                         testing::Values(FontChoiceCase{"EmptyNameKeepsName",
                                                        {WordCase::AsTyped, "", 9.4, false, true},
                                                        {"Times New Roman", 9, false, true}},
                                         FontChoiceCase{"SizeRoundedUp",
                                                        {WordCase::AsTyped, "Arial", 13.5, true, false},
                                                        {"Arial", 14, true, false}},
                                         FontChoiceCase{"ImpossibleSizeKept",
                                                        {WordCase::AsTyped, "Arial", 0.2, true, false},
                                                        {"Arial", 11, true, false}}),
                         [](const testing::TestParamInfo<FontChoiceCase>& info) { return info.param.name; });

TEST(ScramblerLabelFont, SizeLessAFifth)
{
    AppSettings settings;
    WordScramblerDocument document(settings);
    // The shown size is the stored size less a fifth in integer division: 11-2=9, 12-2=10,
    // 14-2=12, 20-4=16, and 4-0=4.
    const std::pair<int, int> sizes[] = {{11, 9}, {12, 10}, {14, 12}, {20, 16}, {4, 4}};
    for (auto [stored, shown] : sizes) {
        settings.puzzleFont.size = static_cast<std::int16_t>(stored);
        EXPECT_EQ(document.labelFont().size, shown) << stored;
        EXPECT_EQ(document.labelFont().name, settings.puzzleFont.name);
    }
}

TEST_F(ScramblerDocumentTest, OutOfRangeCaseModeFromAnotherToolShowsAsTyped)
{
    type(0, "Cat");
    document.scrambleAllWords(random);
    // A caseMode outside the known values reads as AsTyped, so the label equals the stored form.
    settings.caseMode = 7;
    EXPECT_EQ(document.wordCase(), WordCase::AsTyped);
    EXPECT_EQ(document.label(0), document.row(0).scrambled);
}

TEST_F(ScramblerDocumentTest, NewEmptiesTheListAndKeepsTheChoices)
{
    type(0, "cat");
    document.scrambleAllWords(random);
    document.applyOptions({WordCase::UpperCase, "Arial", 14, false, false});
    document.setPrintChoices(true, true);
    settings.worksheetHeading = "Heading";
    settings.documentName = "list";

    // newDocument clears the rows, headings, name and undo, but keeps the case, font and print
    // choices, and counts as unchanged.
    document.newDocument();

    EXPECT_EQ(document.rows(), ScramblerRows{});
    EXPECT_TRUE(settings.worksheetHeading.empty());
    EXPECT_TRUE(settings.documentName.empty());
    EXPECT_EQ(document.wordCase(), WordCase::UpperCase);
    EXPECT_EQ(settings.puzzleFont.name, "Arial");
    EXPECT_TRUE(document.numberLines());
    EXPECT_TRUE(document.doubleSpace());
    EXPECT_FALSE(document.undoAvailable());
    EXPECT_FALSE(document.compareWithSaved());
}

TEST_F(ScramblerDocumentTest, CompareWithSavedSeesEveryStoredField)
{
    using Change = void (*)(WordScramblerDocument&, AppSettings&);
    // Each change is made alone on a fresh, just set up document, so any single stored field must
    // turn compareWithSaved on and set modified.
    const std::pair<const char*, Change> changes[] = {
        {"word", [](WordScramblerDocument& d, AppSettings&) { d.editWord(24, "x"); }},
        {"worksheet heading", [](WordScramblerDocument&, AppSettings& s) { s.worksheetHeading = "h"; }},
        {"answer heading", [](WordScramblerDocument&, AppSettings& s) { s.answerHeading = "h"; }},
        {"puzzle font size", [](WordScramblerDocument&, AppSettings& s) { s.puzzleFont.size = 30; }},
        {"heading font italic", [](WordScramblerDocument&, AppSettings& s) { s.headingFont.italic = true; }},
        {"word case", [](WordScramblerDocument&, AppSettings& s) { s.caseMode = 1; }},
        {"number lines", [](WordScramblerDocument& d, AppSettings&) { d.setPrintChoices(true, false); }},
        {"double space", [](WordScramblerDocument& d, AppSettings&) { d.setPrintChoices(false, true); }},
    };
    for (const auto& [name, change] : changes) {
        AppSettings s;
        WordScramblerDocument d(s);
        d.setUp();
        EXPECT_FALSE(d.compareWithSaved()) << name;
        change(d, s);
        EXPECT_TRUE(d.compareWithSaved()) << name;
        EXPECT_TRUE(s.modified) << name;
    }
}

TEST_F(ScramblerDocumentTest, CancelledOpenPutsWordsAndFormsBackWithUndoEnabled)
{
    type(0, "cat");
    type(1, "dog");
    document.scrambleAllWords(random);
    settings.worksheetHeading = "Heading";
    const ScramblerRows before = document.rows();

    // beginOpen empties the words; cancelOpen must put the rows back, keep the heading, and leave
    // undo and the puzzle available.
    document.beginOpen();
    EXPECT_TRUE(document.row(0).word.empty());
    document.cancelOpen();

    EXPECT_EQ(document.rows(), before);
    EXPECT_EQ(settings.worksheetHeading, "Heading");
    EXPECT_TRUE(document.undoAvailable());
    EXPECT_TRUE(document.puzzleExists());
}

TEST_F(ScramblerDocumentTest, SuggestedHeadings)
{
    // With no name and no stored heading, the worksheet suggestion is empty and the answer
    // suggestion is just "Answer sheet"; a name is used as the heading or gets " - Answer sheet"
    // added, and stored headings override both.
    EXPECT_EQ(document.suggestedWorksheetHeading(), "");
    EXPECT_EQ(document.suggestedAnswerHeading(), "Answer sheet");
    settings.documentName = "Test";
    EXPECT_EQ(document.suggestedWorksheetHeading(), "Test");
    EXPECT_EQ(document.suggestedAnswerHeading(), "Test - Answer sheet");
    settings.worksheetHeading = "Mine";
    settings.answerHeading = "Answers";
    EXPECT_EQ(document.suggestedWorksheetHeading(), "Mine");
    EXPECT_EQ(document.suggestedAnswerHeading(), "Answers");
}

}  // namespace
}  // namespace vantrel
