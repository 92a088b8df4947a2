/*
 * Checks the worksheet and answer-sheet layouts and the two copy texts of a word scrambler
 * document against exact positions and bytes. Each test builds its rows through the fixture, which
 * writes them as a saved list and opens it, so the document holds exactly those words and
 * scrambled forms. The test then sets print choices and settings before printing. Printed output
 * goes to a RecordingSurface, and layout() turns its text records into short strings so a whole
 * page compares in one expectation; copy texts are compared as plain strings.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/recording_surface.h"
#include "core/text_codec.h"
#include "wordscrambler/wordscrambler_document.h"
#include "wordscrambler/wordscrambler_output.h"

namespace vantrel {
namespace {

// Each printed text as "x,y:text", with a row's run of dots folded into one
// entry "x,y:.xN" (N dots from that X on).
std::vector<std::string> layout(const RecordingSurface& surface)
{
    std::vector<std::string> out;
    const auto& texts = surface.texts();
    // Steps over the records in order; a dot starts a run that is counted and skipped, so 37 dots
    // at X 6000 on Y 1520 become the single entry "6000,1520:.x37".
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::ostringstream s;
        s << texts[i].x << "," << texts[i].y << ":";
        if (texts[i].text == ".") {
            std::size_t n = 0;
            // The count starts at the record itself, so n is at least 1 and i += n - 1 never steps
            // back; a dot on another Y starts an entry of its own.
            while (i + n < texts.size() && texts[i + n].text == "." && texts[i + n].y == texts[i].y)
                ++n;
            s << ".x" << n;
            i += n - 1;
        } else {
            s << texts[i].text;
        }
        out.push_back(s.str());
    }
    return out;
}

// Hand-made rows so that the outputs can be checked to the byte: scrambled
// forms are set through a file read, as a saved list would give them (marked
// UTF-8, so any letter reads back).
class ScramblerOutputTest : public testing::Test {
protected:
    ScramblerOutputTest() { document.setUp(); }

    void rows(const std::vector<std::pair<int, ScramblerRow>>& given)
    {
        // Rows not given keep their default-constructed values, so gaps such as indexes 2 to 4 in
        // the first test are written as empty pairs.
        ScramblerRows all;
        for (const auto& [index, row] : given)
            all[static_cast<std::size_t>(index)] = row;
        std::string bytes(kUtf8Mark);
        // Every row, filled or empty, is written in order as a quoted word line and a quoted
        // scrambled line, so each row keeps its index after the read.
        for (const ScramblerRow& r : all)
            bytes += "\"" + r.word + "\"\r\n\"" + r.scrambled + "\"\r\n";
        // A fixed tail of lines follows the rows before the bytes are read back.
        bytes += "\r\n\r\n\r\n\r\n\r\n\"\"\r\nTimes New Roman\r\n-1\r\n0\r\nTimes New Roman\r\n0\r\n0\r\n";
        // Opening the bytes may set settings.caseMode from the file, so the value from before is
        // put back; tests that want another case mode set it after rows().
        const auto caseMode = settings.caseMode;
        ASSERT_TRUE(document.openBytes("rows.vns", bytes).ok());
        settings.caseMode = caseMode;
    }

    AppSettings settings;
    WordScramblerDocument document{settings};
};

TEST_F(ScramblerOutputTest, WorksheetNumbersFollowTheRows)
{
    // Rows 2 to 4 and 6 to 11 are empty and print nothing, so the four filled rows take four
    // consecutive lines while their labels keep the row index plus one: 1, 2, 6, 13.
    rows({{0, {"cat", "tac"}}, {1, {"dog", "god"}}, {5, {"Paris", "sirPa"}}, {12, {"hen", "neh"}}});
    // Numbers on, single spacing.
    document.setPrintChoices(true, false);
    RecordingSurface surface;
    printScramblerWorksheet(surface, document);

    // Empty heading: 800 + three 240-twip lines; 11-point rows of 220 twips.
    EXPECT_EQ(layout(surface),
              (std::vector<std::string>{"800,1520:   1 ", "1600,1520:tac", "6000,1520:.x37", "800,1740:   2 ",
                                        "1600,1740:god", "6000,1740:.x37", "800,1960:   6 ", "1600,1960:sirPa",
                                        "6000,1960:.x37", "800,2180: 13 ", "1600,2180:neh", "6000,2180:.x37"}));
    // 37 dots 110 twips apart from X 6000 put the last one at 6000 + 36 * 110 = 9960.
    EXPECT_EQ(surface.texts().back().x, 6000 + 36 * 110) << "the last dot starts at or before X 10000";
    // The scrambled forms are printed in the puzzle font from settings.
    EXPECT_EQ(surface.texts()[0].font, settings.puzzleFont);
}

TEST_F(ScramblerOutputTest, WorksheetUpperCaseAndDoubleSpacedWithoutNumbers)
{
    rows({{0, {"Paris", "sirPa"}}, {2, {"été", "éét"}}});
    // Case mode 2 prints the scrambled forms in capitals, non-ASCII letters too: "éét" becomes
    // "ÉÉT".
    settings.caseMode = 2;
    settings.worksheetHeading = "Unscramble";
    // Numbers off and double spacing: with no label the scrambled form moves to X 800, and rows
    // stand 440 twips apart (1520, 1960), twice the single-spaced 220.
    document.setPrintChoices(false, true);
    RecordingSurface surface;
    printScramblerWorksheet(surface, document);

    std::vector<std::string> body = layout(surface);
    ASSERT_EQ(body.front(), "800,800:U") << "the heading is printed first";
    // The heading is printed one character per text record, so the ten records dropped are the ten
    // letters of "Unscramble"; the body after them still starts at Y 1520.
    body.erase(body.begin(), body.begin() + 10);
    EXPECT_EQ(body, (std::vector<std::string>{"800,1520:SIRPA", "6000,1520:.x37", "800,1960:ÉÉT", "6000,1960:.x37"}));
    // The capitals exist only in the output; the stored scrambled form keeps its own case.
    EXPECT_EQ(document.row(0).scrambled, "sirPa");
}

TEST_F(ScramblerOutputTest, AnswerSheetPutsLabelsBesideTheWordsAsTyped)
{
    rows({{0, {"Paris", "sirPa"}}, {9, {"London", "nodnoL"}}});
    settings.caseMode = 2;
    settings.answerHeading = "Answers";
    document.setPrintChoices(true, true);
    RecordingSurface surface;
    printScramblerAnswers(surface, document);

    // Answer rows start at Y 2800 and, double spaced, stand 440 apart; the longer label " 10 "
    // starts at X 1000, left of the 1130 of " 1 ". The scrambled form is in capitals at X 2000 and
    // the word is printed as typed at X 6000.
    EXPECT_EQ(layout(surface),
              (std::vector<std::string>{"675,900:Answers", "1130,2800: 1 ", "2000,2800:SIRPA", "6000,2800:Paris",
                                        "1000,3240: 10 ", "2000,3240:NODNOL", "6000,3240:London"}));
}

TEST_F(ScramblerOutputTest, AnswerSheetWithoutNumbers)
{
    // Print choices stay as the document sets them up: no label is printed, and the empty answer
    // heading still gives a record at 675,900.
    rows({{3, {"cat", "act"}}});
    RecordingSurface surface;
    printScramblerAnswers(surface, document);
    EXPECT_EQ(layout(surface), (std::vector<std::string>{"675,900:", "2000,2800:act", "6000,2800:cat"}));
}

TEST_F(ScramblerOutputTest, CopyPuzzleNumberedByteForByte)
{
    // Row 10 is labelled 11, and the empty rows 1 to 9 leave no line in either section.
    rows({{0, {"cat", "tac"}}, {10, {"horse", "seroh"}}});
    settings.worksheetHeading = "Heading";
    settings.answerHeading = "Answers";
    document.setPrintChoices(true, false);
    const std::string dots(30, '.');
    // Each scrambled form is padded to 30 characters, before 30 dots in the puzzle section and
    // before the word in the answer section.
    EXPECT_EQ(scramblerCopyPuzzleText(document), "Heading\n\n\n"
                                                 "  1    tac                           " +
                                                     dots +
                                                     "\n"
                                                     "11    seroh                         " +
                                                     dots +
                                                     "\n"
                                                     "\n\nAnswers\n\n\n"
                                                     "  1    tac                           cat\n"
                                                     "11    seroh                         horse\n");
}

TEST_F(ScramblerOutputTest, CopyPuzzleDoubleSpacingSkipsOnlyRow24sPuzzleLine)
{
    // Double spacing adds a blank line after row 23's puzzle line but not after row 24's, while
    // both answer lines get one.
    rows({{23, {"ab", "ba"}}, {24, {"cd", "dc"}}});
    document.setPrintChoices(false, true);
    const std::string dots(30, '.');
    // "ba" and "dc" plus 28 spaces make the same 30-character column.
    const std::string pad(28, ' ');
    EXPECT_EQ(scramblerCopyPuzzleText(document), "\n\n"
                                                 "ba" +
                                                     pad + dots +
                                                     "\n\n"
                                                     "dc" +
                                                     pad + dots +
                                                     "\n"
                                                     "\n\n\n\n\n"
                                                     "ba" +
                                                     pad +
                                                     "ab\n\n"
                                                     "dc" +
                                                     pad + "cd\n\n");
}

TEST_F(ScramblerOutputTest, CopyPuzzleLabelFillingTheColumnKeepsASpace)
{
    // A 30-letter form exactly fills the column and a 34-letter one overruns it; either way one
    // space follows before the dots or the word.
    const std::string thirty(30, 'x');
    const std::string longer(34, 'y');
    rows({{0, {thirty, thirty}}, {1, {longer, longer}}});
    const std::string text = scramblerCopyPuzzleText(document);
    EXPECT_NE(text.find(thirty + " " + std::string(30, '.') + "\n"), std::string::npos);
    EXPECT_NE(text.find(longer + " " + std::string(30, '.') + "\n"), std::string::npos);
    EXPECT_NE(text.find(thirty + " " + thirty + "\n"), std::string::npos);
    EXPECT_NE(text.find(longer + " " + longer + "\n"), std::string::npos);
}

TEST_F(ScramblerOutputTest, CopyListKeepsEmptyRows)
{
    rows({{0, {"cat", "tac"}}, {2, {"dog", "god"}}, {24, {"end", "ned"}}});
    // Empty rows stay as empty lines: rows 3 to 23 add 21 of them, hence 22 newlines between "dog"
    // and "end", and none follows the last row.
    EXPECT_EQ(scramblerCopyListText(document), "cat\n\ndog" + std::string(22, '\n') + "end");
}

}  // namespace
}  // namespace vantrel
