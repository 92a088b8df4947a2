/*
 * Tests CodeBreakerDocument on its own, without files: setUp and newDocument reset the document,
 * makePuzzle codes the text with a seeded random source, clicks and double clicks toggle which key
 * columns are revealed, undo returns to the last checkpoint, and the options dialog's outcome
 * decides whether the puzzle is made again, redrawn, discarded or left alone. The document is
 * bound to an AppSettings held in the fixture, so tests set and check app fields next to the
 * document's own. The fixed seed makes every key repeatable from run to run.
 */
#include <gtest/gtest.h>

#include "codebreaker/codebreaker_document.h"

namespace vantrel {
namespace {

// Fixture that builds a document over its own AppSettings and a seed-7 random source, so each test
// starts from a fresh, repeatable state.
class CodeDocumentTest : public testing::Test {
protected:
    // Calls setUp before assigning the settings because setUp resets them to CodeSettings{}; in
    // the other order the chosen settings would be wiped. A failing ASSERT here ends only this
    // helper, not the calling test.
    void make(std::string text, CodeSettings settings = {})
    {
        doc.setUp(std::move(text));
        doc.settings() = settings;
        ASSERT_TRUE(doc.makePuzzle(random));
    }

    // Builds the 26-character row of solution letters for columns 1 to kLetterCount; the columns
    // are numbered from 1, not 0.
    std::string solutionRow() const
    {
        std::string row;
        for (int j = 1; j <= kLetterCount; ++j)
            row += doc.solutionLetter(j);
        return row;
    }

    // Declared before doc because members are initialised in declaration order and doc binds to
    // app.
    AppSettings app;
    CodeBreakerDocument doc{app};
    SeededRandom random{7};
};

TEST_F(CodeDocumentTest, SetUpTakesOverTheCaseModeAndResetsTheRest)
{
    app.caseMode = 2;  // as the Wordsearch Maker leaves its upper case
    app.worksheetHeading = "Old";
    app.documentName = "old";
    // The settings are changed before setUp so that the check below shows setUp resetting them.
    doc.settings() = {CodeWhat::VowelsOnly, 0, false};
    doc.setUp("Text");
    EXPECT_EQ(app.caseMode, 2);
    EXPECT_EQ(doc.settings(), CodeSettings{});
    EXPECT_EQ(app.worksheetHeading, "");
    EXPECT_EQ(app.documentName, "");
    EXPECT_FALSE(doc.puzzleExists());
    EXPECT_TRUE(doc.key().isEmpty());
    EXPECT_FALSE(app.modified);
    EXPECT_TRUE(doc.checkpointArmed());
    EXPECT_FALSE(doc.compareWithSaved());
}

TEST_F(CodeDocumentTest, MakePuzzleCodesTheFoldedTextAndClearsTheHighlights)
{
    doc.setUp("");
    // An empty text gives nothing to code, so makePuzzle fails and no puzzle is made.
    EXPECT_FALSE(doc.makePuzzle(random));
    EXPECT_FALSE(doc.puzzleExists());

    // German is coded in its 30 letters: ß is the last and wraps to a, z
    // moves on to ä.
    make("Straße\r\nzwei", {CodeWhat::AllLetters, 1, true});
    // S becomes T and keeps its capital, and the \r\n passes through uncoded.
    EXPECT_EQ(doc.codedText(), "Tusbaf\r\näxfj");
    EXPECT_TRUE(doc.hasLineBreaks());
    EXPECT_TRUE(doc.puzzleExists());
    EXPECT_TRUE(app.modified);
    EXPECT_EQ(doc.view(), CodeView::Puzzle);

    // Revealing column 3 first shows that making the puzzle again drops every highlight.
    doc.clickColumn(3);
    EXPECT_TRUE(doc.isRevealed(3));
    ASSERT_TRUE(doc.makePuzzle(random));
    EXPECT_FALSE(doc.isRevealed(3));
}

TEST_F(CodeDocumentTest, KeptAccentPassesThroughAndShowsInTheChosenCase)
{
    // Under ConsonantsOnly the vowel a is left as it is, and ÿ is kept rather than folded, so the
    // coded text equals the input.
    make("ÿa", {CodeWhat::ConsonantsOnly, 0, true});
    EXPECT_EQ(doc.codedText(), "ÿa");
    // Case mode 1 gives capitals, including Ÿ for ÿ.
    EXPECT_EQ(applyCaseMode(doc.codedText(), 1), "ŸA");
}

TEST(CodeBreakerWindowTexts, CaptionAndOpenExtensions)
{
    EXPECT_EQ(codeBreakerCaption(""), "Vantrel - Code Breaker - Untitled");
    EXPECT_EQ(codeBreakerCaption("story"), "Vantrel - Code Breaker - story");
    EXPECT_TRUE(acceptsCodeOpenPath("/a/b.txm"));
    EXPECT_TRUE(acceptsCodeOpenPath("/a/b.txs"));
    EXPECT_TRUE(acceptsCodeOpenPath("/a/b.txc"));
    // The extension check is case-sensitive: .TXC is refused, while .txm and .txs from the sibling
    // tools are accepted.
    EXPECT_FALSE(acceptsCodeOpenPath("/a/b.TXC"));
    EXPECT_FALSE(acceptsCodeOpenPath("/a/b.vnw"));
}

TEST_F(CodeDocumentTest, TextWithoutLettersStillGetsAKey)
{
    // Digits and punctuation are never coded, yet a full permutation key is still made.
    make("123, 456!");
    EXPECT_EQ(doc.codedText(), "123, 456!");
    EXPECT_TRUE(doc.key().isPermutation());
    EXPECT_FALSE(doc.hasLineBreaks());
}

TEST_F(CodeDocumentTest, EditingTheTextDiscardsThePuzzle)
{
    make("abc");
    // The text is edited from the text view; once the edit has discarded the puzzle, going back to
    // the puzzle view is refused.
    doc.showTextView();
    doc.editText("abcd");
    EXPECT_FALSE(doc.puzzleExists());
    EXPECT_FALSE(doc.showPuzzleView());
}

TEST_F(CodeDocumentTest, SolutionsAreThePlainLettersAndDashesForUncodedOnes)
{
    make("text", {CodeWhat::AllLetters, 25, true});
    // With a move of 25, plain B wraps to code A, so column A's solution is B, and column Z's is
    // A.
    EXPECT_EQ(solutionRow(), "BCDEFGHIJKLMNOPQRSTUVWXYZA");

    // Only vowels are coded, with the isVowel flag true, so six columns are coded: A, E, I, O, U
    // and Y.
    make("text", {CodeWhat::VowelsOnly, 0, true});
    const std::string row = solutionRow();
    for (int j = 1; j <= kLetterCount; ++j) {
        const KeyColumnView column = doc.keyColumn(j);
        EXPECT_EQ(column.codeLetter, 'A' + j - 1);
        if (isVowel(j, true)) {
            // Converts the solution letter to its 1-based column number: a coded vowel's solution
            // must itself be a vowel.
            EXPECT_TRUE(isVowel(row[j - 1] - 'A' + 1, true)) << row;
            EXPECT_EQ(column.codeLetterColor, kBlack);
        } else {
            EXPECT_EQ(row[j - 1], '-') << row;
            EXPECT_EQ(column.codeLetterColor, kUncodedLetterGrey);
        }
        EXPECT_FALSE(column.highlighted);
    }
}

TEST_F(CodeDocumentTest, ClickingAnUncodedColumnShowsItsLetterAndBack)
{
    make("text", {CodeWhat::VowelsOnly, 0, true});
    // Clicking an uncoded column shows its own letter as the solution, in black; clicking it again
    // restores the dash and the grey.
    doc.clickColumn(2);
    KeyColumnView b = doc.keyColumn(2);
    EXPECT_EQ(b.solution, 'B');
    EXPECT_EQ(b.codeLetterColor, kBlack);
    EXPECT_TRUE(b.highlighted);
    doc.clickColumn(2);
    b = doc.keyColumn(2);
    EXPECT_EQ(b.solution, '-');
    EXPECT_EQ(b.codeLetterColor, kUncodedLetterGrey);
    EXPECT_FALSE(b.highlighted);
}

TEST_F(CodeDocumentTest, DoubleClickOnASolutionFlipsEveryCodedColumn)
{
    make("text", {CodeWhat::VowelsOnly, 0, true});
    auto countRevealed = [&] {
        int n = 0;
        for (int j = 1; j <= kLetterCount; ++j)
            n += doc.isRevealed(j) ? 1 : 0;
        return n;
    };
    // Nothing highlighted: the six coded columns all become highlighted.
    doc.clickColumn(1);
    doc.doubleClickSolution(1);
    EXPECT_EQ(countRevealed(), 6);
    for (int j = 1; j <= kLetterCount; ++j)
        EXPECT_EQ(doc.isRevealed(j), isVowel(j, true)) << j;
    // All highlighted: all cleared.
    doc.clickColumn(5);
    doc.doubleClickSolution(5);
    EXPECT_EQ(countRevealed(), 0);
    // Mixed: every coded column but the clicked one flips; its first click
    // flipped it.
    doc.clickColumn(9);
    doc.clickColumn(15);
    doc.doubleClickSolution(15);
    EXPECT_EQ(countRevealed(), 5);
    EXPECT_FALSE(doc.isRevealed(9));
    EXPECT_TRUE(doc.isRevealed(15));
    EXPECT_TRUE(doc.isRevealed(1));
}

TEST_F(CodeDocumentTest, DoubleClickOnACodeLetterCountsOnce)
{
    make("text");
    // The single click reveals column 4, and the double click that follows does not toggle it a
    // second time, so exactly one column is revealed.
    doc.clickColumn(4);
    doc.doubleClickCodeLetter(4);
    EXPECT_TRUE(doc.isRevealed(4));
    int revealed = 0;
    for (int j = 1; j <= kLetterCount; ++j)
        revealed += doc.isRevealed(j) ? 1 : 0;
    EXPECT_EQ(revealed, 1);
}

TEST_F(CodeDocumentTest, FirstClickAfterTheCheckpointCanBeUndone)
{
    make("text");
    const CodeKey key = doc.key();
    // The first click after making the puzzle uses up the armed checkpoint; undo then goes back
    // past both clicks to the checkpoint state and arms it again.
    doc.clickColumn(1);
    EXPECT_FALSE(doc.checkpointArmed());
    doc.clickColumn(2);
    doc.undo();
    EXPECT_FALSE(doc.isRevealed(1));
    EXPECT_FALSE(doc.isRevealed(2));
    EXPECT_EQ(doc.key(), key);
    EXPECT_TRUE(doc.checkpointArmed());
}

TEST_F(CodeDocumentTest, HighlightsCountForTheSavePrompt)
{
    make("text");
    doc.recordSaved();
    // Cleared by hand because makePuzzle left the document modified; this way the click alone must
    // set it again.
    app.modified = false;
    EXPECT_FALSE(doc.compareWithSaved());
    doc.clickColumn(7);
    EXPECT_TRUE(doc.compareWithSaved());
    EXPECT_TRUE(app.modified);
}

TEST_F(CodeDocumentTest, NewKeepsSettingsCaseAndFonts)
{
    app.caseMode = 1;
    make("text", {CodeWhat::ConsonantsOnly, 0, false});
    app.worksheetHeading = "H";
    app.documentName = "story";
    // Unlike setUp, newDocument keeps the coding settings and case mode, and clears the text,
    // puzzle, headings and name.
    doc.newDocument();
    EXPECT_EQ(doc.plainText(), "");
    EXPECT_FALSE(doc.puzzleExists());
    EXPECT_TRUE(doc.key().isEmpty());
    EXPECT_EQ(app.worksheetHeading, "");
    EXPECT_EQ(app.documentName, "");
    EXPECT_EQ(doc.settings(), (CodeSettings{CodeWhat::ConsonantsOnly, 0, false}));
    EXPECT_EQ(app.caseMode, 1);
    EXPECT_FALSE(app.modified);
}

// Runs the options dialog in the order the document needs: beginOptions fills the form, the test
// edits it, applyCodeOptions turns it into a change, and finishOptions acts on it with the
// fixture's random source.
class OptionsAfterClose : public CodeDocumentTest {
protected:
    CodeOptionsOutcome runDialog(const std::function<void(CodeOptionsForm&)>& act)
    {
        CodeOptionsForm form = doc.beginOptions();
        act(form);
        const CodeOptionsChange change = applyCodeOptions(form, doc.settings(), app);
        return doc.finishOptions(change, random);
    }
};

TEST_F(OptionsAfterClose, MovingLettersInThePuzzleViewMakesThePuzzleAgain)
{
    make("abc");
    doc.clickColumn(1);
    const CodeOptionsOutcome outcome = runDialog([](CodeOptionsForm& f) {
        f.chooseMoveLetters();
        f.setMoveText("3");
    });
    EXPECT_EQ(outcome.action, CodeOptionsAction::MakeAgain);
    EXPECT_TRUE(outcome.enableUndo);
    // "abc" moved by 3 is "def"; making the puzzle again also clears the highlight on column 1.
    EXPECT_EQ(doc.codedText(), "def");
    EXPECT_FALSE(doc.isRevealed(1));

    // Undo brings back the move of 0, the highlight and the earlier random coding.
    doc.undo();
    EXPECT_EQ(doc.settings().moveBy, 0);
    EXPECT_TRUE(doc.isRevealed(1));
    EXPECT_NE(doc.codedText(), "def");
}

TEST_F(OptionsAfterClose, MovingLettersInTheTextViewDiscardsThePuzzle)
{
    make("abc");
    doc.showTextView();
    const CodeOptionsOutcome outcome = runDialog([](CodeOptionsForm& f) {
        f.chooseMoveLetters();
        f.setMoveText("3");
    });
    // In the text view the same change discards the puzzle rather than making it again.
    EXPECT_EQ(outcome.action, CodeOptionsAction::Discard);
    EXPECT_FALSE(doc.puzzleExists());
}

TEST_F(OptionsAfterClose, CaseOnlyRedrawsWithTheSameKeyAndHighlights)
{
    make("abc");
    doc.clickColumn(2);
    const std::string coded = doc.codedText();
    // A case change keeps the key, the coded text and the highlights and only asks for a redraw.
    const CodeOptionsOutcome outcome = runDialog([](CodeOptionsForm& f) { f.chooseCase(CaseMode::UpperCase); });
    EXPECT_EQ(outcome.action, CodeOptionsAction::Redraw);
    EXPECT_EQ(doc.codedText(), coded);
    EXPECT_TRUE(doc.isRevealed(2));
    EXPECT_EQ(app.caseMode, 1);
}

TEST_F(OptionsAfterClose, YAloneUnderAllLettersKeepsThePuzzle)
{
    make("abc");
    const std::string coded = doc.codedText();
    // When every letter is coded, whether y counts as a vowel changes nothing, so there is no
    // action and nothing to undo.
    const CodeOptionsOutcome outcome = runDialog([](CodeOptionsForm& f) { f.setYIsVowel(false); });
    EXPECT_EQ(outcome.action, CodeOptionsAction::Nothing);
    EXPECT_FALSE(outcome.enableUndo);
    EXPECT_EQ(doc.codedText(), coded);
    EXPECT_TRUE(doc.puzzleExists());
}

TEST_F(OptionsAfterClose, NothingHappensWithoutAPuzzleOrOnCancel)
{
    doc.setUp("abc");
    EXPECT_EQ(runDialog([](CodeOptionsForm& f) { f.chooseCodeWhat(CodeWhat::VowelsOnly); }).action,
              CodeOptionsAction::Nothing);
    make("abc");
    doc.beginOptions();
    // A nullopt change stands for a cancelled dialog.
    EXPECT_EQ(doc.finishOptions(std::nullopt, random).action, CodeOptionsAction::Nothing);
}

TEST_F(CodeDocumentTest, NumberingIsOfferedOnlyForATextWithLineBreaks)
{
    make("one line");
    // Line numbering is asked for on one-line text: it is shown disabled and unticked, while
    // double spacing is kept.
    doc.acceptPrintChoices(true, true);
    CodePrintChoices shown = doc.printDialogChoices();
    EXPECT_FALSE(shown.numberLinesEnabled);
    EXPECT_FALSE(shown.numberLines);
    EXPECT_TRUE(shown.doubleSpace);
    EXPECT_FALSE(doc.numberLines());

    make("two\r\nlines");
    doc.acceptPrintChoices(true, false);
    shown = doc.printDialogChoices();
    EXPECT_TRUE(shown.numberLinesEnabled);
    EXPECT_TRUE(shown.numberLines);
}

TEST(KeyPanel, ColumnsStepBy270WithOneShorterStepBeforeTheFifth)
{
    // Columns 1 to 4 step by 270 (30, 300, 570, 840), the step before column 5 is 240 (1080), and
    // then 270 again: 1080 + 21 × 270 = 6750 for column 26.
    EXPECT_EQ(keyPanelColumnX(1), 30);
    EXPECT_EQ(keyPanelColumnX(4), 840);
    EXPECT_EQ(keyPanelColumnX(5), 1080);
    EXPECT_EQ(keyPanelColumnX(26), 6750);
}

TEST_F(CodeDocumentTest, SuggestedHeadings)
{
    // With no heading set, the worksheet heading falls back to the document name or empty, and the
    // answer heading to the name followed by " - Answer sheet", or to "Answer sheet" alone.
    EXPECT_EQ(doc.suggestedWorksheetHeading(), "");
    EXPECT_EQ(doc.suggestedAnswerHeading(), "Answer sheet");
    app.documentName = "Test";
    EXPECT_EQ(doc.suggestedWorksheetHeading(), "Test");
    EXPECT_EQ(doc.suggestedAnswerHeading(), "Test - Answer sheet");
    app.worksheetHeading = "Crack it";
    app.answerHeading = "Key";
    EXPECT_EQ(doc.suggestedWorksheetHeading(), "Crack it");
    EXPECT_EQ(doc.suggestedAnswerHeading(), "Key");
}

}  // namespace
}  // namespace vantrel
