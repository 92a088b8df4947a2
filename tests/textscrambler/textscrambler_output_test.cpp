/*
 * Tests how a scrambled puzzle is shown: the worksheet and answer pages drawn onto a
 * RecordingSurface, which keeps each printed text with its position and font, the upper or lower
 * case form given by displayText, and the plain text given by copyPuzzleText. The fixture's
 * makeFrom sets up a text, picks a style and makes the puzzle with a fixed seed, and the texts are
 * chosen so the word style has only one possible result. The print choices are set on the document
 * or settings after the puzzle is made and before printing. Positions are checked against the
 * numbers the printed layout starts from and steps by.
 */
#include "textscrambler/textscrambler_output.h"

#include <gtest/gtest.h>

#include "core/recording_surface.h"

namespace vantrel {
namespace {

// "one two", an empty line, "three four": the word style has only one result,
// "two one", the empty line, "four three.".
constexpr const char* kThreeLines = "one two\r\n\r\nthree four";

class OutputTest : public ::testing::Test {
protected:
    // Seed 11 is fixed so results repeat; a failed ASSERT here returns only from this helper.
    void makeFrom(std::string_view text, ScrambleStyle style = ScrambleStyle::ScrambleWords)
    {
        document.setUp(text);
        document.setScrambleStyle(style);
        SeededRandom random(11);
        ASSERT_TRUE(document.makePuzzle(random).ok);
    }

    // Returns the first recorded text equal to text, in print order, or nullptr when none matches.
    const RecordingSurface::PrintedText* findText(const RecordingSurface& surface, std::string_view text)
    {
        for (const auto& t : surface.texts()) {
            if (t.text == text)
                return &t;
        }
        return nullptr;
    }

    AppSettings settings;
    TextScramblerDocument document{settings};
};

// Line numbers are printed as their own text at x 800, and the words start after them at 1600. The
// empty line gets no number, yet it still moves y on by one line.
TEST_F(OutputTest, WorksheetNumbersTheLinesSkippingTheEmptyOne)
{
    makeFrom(kThreeLines);
    ASSERT_EQ(document.scrambledText(), "two one\r\n\r\nfour three.");
    document.setNumberLines(true);
    RecordingSurface surface;
    printTextScramblerWorksheet(surface, document);
    EXPECT_EQ(surface.printedLines(), "   1 two one\n   2 four three.");

    // Heading top 900, three heading-font lines, then the body.
    const auto* one = findText(surface, "   1 ");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->x, 800);
    EXPECT_EQ(one->y, 1620);
    EXPECT_EQ(one->font, settings.puzzleFont);
    EXPECT_EQ(surface.texts()[1].x, 1600);
    const auto* two = findText(surface, "   2 ");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->x, 800);
    EXPECT_EQ(two->y, 1620 + 2 * 240);  // the empty line keeps its place
}

// Without numbers the words start at the margin, 800. With double spacing each break moves two
// lines, so "f" of "four" drops 4 steps of 240: 2 for the first break and 2 for the empty line.
TEST_F(OutputTest, WorksheetWithoutNumbersStartsAt800AndDoubleSpaces)
{
    makeFrom(kThreeLines);
    document.setDoubleSpace(true);
    RecordingSurface surface;
    printTextScramblerWorksheet(surface, document);
    EXPECT_EQ(surface.printedLines(), "two one\nfour three.");
    ASSERT_FALSE(surface.texts().empty());
    EXPECT_EQ(surface.texts().front().x, 800);
    const auto* f = findText(surface, "f");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->x, 800);
    EXPECT_EQ(f->y, 1620 + 4 * 240);
}

TEST_F(OutputTest, AnswerSheetNumbersFrom675AndLeavesNoEmptyLine)
{
    makeFrom(kThreeLines);
    settings.answerHeading = "Key";
    document.setNumberLines(true);
    RecordingSurface surface;
    printTextScramblerAnswers(surface, document);
    EXPECT_EQ(surface.printedLines(), "Key\n   1 one two\n   2 three four");
    const auto* heading = findText(surface, "Key");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->x, 675);
    EXPECT_EQ(heading->y, 900);
    EXPECT_EQ(heading->font, settings.headingFont);
    const auto* one = findText(surface, "   1 ");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->x, 675);
    EXPECT_EQ(one->y, 2000);
    EXPECT_EQ(one->font, settings.puzzleFont);
    const auto* o = findText(surface, "o");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->x, 1300);
    const auto* two = findText(surface, "   2 ");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->y, 2000 + 240);
}

// "t" stands at 675 and "h" one letter on, at 795. The y of 3 steps is 2 for the double-spaced
// break plus 1 for the empty line, which the answer page otherwise skips.
TEST_F(OutputTest, AnswerSheetDoubleSpacingStillAddsItsLineAtAnEmptyLine)
{
    makeFrom(kThreeLines);
    settings.answerHeading = "Key";
    document.setDoubleSpace(true);
    RecordingSurface surface;
    printTextScramblerAnswers(surface, document);
    const auto* h = findText(surface, "h");  // of "three"
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->x, 675 + 120);
    // First break: a new line and one more; the empty line: one more only.
    EXPECT_EQ(h->y, 2000 + 3 * 240);
}

TEST_F(OutputTest, AnswerSheetLineEndingOnAWrapLeavesNoEmptyLine)
{
    // 80 letters take X from 675 to 10275; the space after them wraps the
    // line, and the line break that follows must not add another.
    makeFrom(std::string(80, 'a') + " \r\nb");
    settings.answerHeading = "Key";
    RecordingSurface surface;
    printTextScramblerAnswers(surface, document);
    const auto* b = findText(surface, "b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, 675);
    EXPECT_EQ(b->y, 2000 + 240);
}

// caseMode 1 upper-cases only the shown scramble; the answers keep the text's own case. The copy
// text writes bare newlines where the document holds CRLF. Turning caseMode to 2 changes
// displayText at once, with no new puzzle made.
TEST_F(OutputTest, UpperCaseShowsOnTheWorksheetButNotOnTheAnswers)
{
    makeFrom("Apple pie.\r\nBig cake");
    settings.caseMode = 1;
    settings.answerHeading = "Key";
    EXPECT_EQ(displayText(document), "PIE APPLE.\r\nCAKE BIG.");
    RecordingSurface sheet;
    printTextScramblerWorksheet(sheet, document);
    EXPECT_EQ(sheet.printedLines(), "PIE APPLE.\nCAKE BIG.");
    RecordingSurface answers;
    printTextScramblerAnswers(answers, document);
    EXPECT_EQ(answers.printedLines(), "Key\nApple pie.\nBig cake");
    const std::string copy = copyPuzzleText(document);
    EXPECT_NE(copy.find("PIE APPLE.\nCAKE BIG."), std::string::npos);
    EXPECT_NE(copy.find("Apple pie.\nBig cake"), std::string::npos);

    settings.caseMode = 2;
    EXPECT_EQ(displayText(document), "pie apple.\r\ncake big.");
}

// The answers keep the spaces on both sides of the asterisk, so two spaces stand where it was.
TEST_F(OutputTest, AsterisksAreNeverShown)
{
    makeFrom("red green * blue yellow");
    settings.answerHeading = "Key";
    EXPECT_EQ(document.scrambledText(), "green red yellow blue.");
    RecordingSurface sheet;
    printTextScramblerWorksheet(sheet, document);
    RecordingSurface answers;
    printTextScramblerAnswers(answers, document);
    EXPECT_EQ(answers.printedLines(), "Key\nred green  blue yellow");
    EXPECT_EQ(sheet.printedLines().find('*'), std::string::npos);
    EXPECT_EQ(copyPuzzleText(document).find('*'), std::string::npos);
}

// The exact copy layout: a number field of 8 characters, the extra blank lines from double
// spacing, and blank lines after each heading and between the two parts.
TEST_F(OutputTest, CopyPuzzleNumbersAndDoubleSpacesByteForByte)
{
    makeFrom(kThreeLines);
    settings.worksheetHeading = "Sheet";
    settings.answerHeading = "Key";
    document.setNumberLines(true);
    document.setDoubleSpace(true);
    EXPECT_EQ(copyPuzzleText(document), "Sheet\n\n\n"
                                        "  1     two one\n\n\n\n   2     four three."
                                        "\n\n\n\n\n"
                                        "Key\n\n"
                                        "  1     one two\n\n\n\n   2     three four");
}

// Empty headings still leave their line breaks, so the two parts are placed the same way.
TEST_F(OutputTest, CopyPuzzlePlainWithEmptyHeadings)
{
    makeFrom(kThreeLines);
    EXPECT_EQ(copyPuzzleText(document), "\n\n"
                                        "two one\n\nfour three."
                                        "\n\n\n"
                                        "\n\n"
                                        "one two\n\nthree four");
}

// Each "Line n." scrambles to "n Line.". The first 17 characters are the two heading breaks, the
// 8-character field "  1     " and "1 Line.". From 10 on a number has one leading space instead of
// two, so the field keeps its width.
TEST_F(OutputTest, CopyPuzzleNumbersFromTenStandOneSpaceFromTheMargin)
{
    std::string text;
    for (int i = 1; i <= 11; ++i)
        text += "Line " + std::to_string(i) + ".\r\n";
    makeFrom(text);
    document.setNumberLines(true);
    const std::string copy = copyPuzzleText(document);
    EXPECT_EQ(copy.substr(0, 2 + 8 + 7), "\n\n  1     1 Line.");
    EXPECT_NE(copy.find("\n   9     9 Line.\n 10     10 Line.\n 11     11 Line."), std::string::npos);
}

}  // namespace
}  // namespace vantrel
