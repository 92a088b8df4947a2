/*
 * Drives a TextScramblerWindow through its commands over a scripted platform and checks what it
 * shows, enables and writes to disk. Two helpers support the tests: one splits text into tokens
 * for searching extracted PDF text, and one builds numbered word or line lists for the limit rows.
 * The tests cover set-up and command enabling, making puzzles, Undo in each view, and a whole job
 * in each style, from typing through printing, copying and saving to reopening. They also cover
 * the size limits, the options dialog with its font and help buttons, numbering choices when
 * printing, opening and saving files, and leaving for the main menu. Every dialog answer, file
 * name, print target and message reply is queued on the platform before the command that will ask
 * for it.
 */
#include "textscrambler_window_fixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <sstream>

#include "core/case_rules.h"
#include "core/copy_text.h"
#include "core/ui/char_panel.h"
#include "core/ui/help_window.h"
#include "textscrambler/textscrambler_output.h"

namespace vantrel {
namespace {

// The whitespace-separated tokens of a text.
std::vector<std::string> tokensOf(const std::string& text)
{
    // Stream extraction splits on any whitespace, so runs of spaces and CR LF breaks all separate
    // tokens and no token is empty: "a  b\r\nc" gives a, b, c.
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string t; in >> t;)
        out.push_back(t);
    return out;
}

// Numbering starts at 1, not 0: joinedLines("w", 3, " ") gives "w1 w2 w3". A count of 0 gives an
// empty string.
QString joinedLines(const QString& prefix, int count, const QString& separator)
{
    QStringList parts;
    for (int i = 1; i <= count; ++i)
        parts << prefix + QString::number(i);
    return parts.join(separator);
}

// ---- Set-up and enabling

TEST_F(TextScramblerWindowTest, SetUpStartsUntitledInTheTextView)
{
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Text Scrambler - Untitled"));
    EXPECT_TRUE(front_->isHidden());
    EXPECT_TRUE(textBox()->isVisible());
    EXPECT_TRUE(textBox()->hasFocus());
    EXPECT_TRUE(window_->puzzleView()->isHidden());
    EXPECT_EQ(window_->editor().label()->text(), QStringLiteral("Text:"));
    EXPECT_EQ(window_->editor().label()->toolTip(), QStringLiteral("Enter the text you wish to scramble."));
    // With an empty text nothing can be made, saved, printed, copied, cut or undone, and both view
    // switches are off. Only the character panel is available.
    for (auto c : {ToolWindow::CmdMake, ToolWindow::CmdSave, ToolWindow::CmdSaveAs, ToolWindow::CmdPrint,
                   ToolWindow::CmdPrintAnswers, ToolWindow::CmdCopyPuzzle, ToolWindow::CmdUndo, ToolWindow::CmdCut,
                   ToolWindow::CmdCopy, ToolWindow::CmdShowPuzzle, ToolWindow::CmdShowInput})
        EXPECT_FALSE(enabled(c)) << c;
    EXPECT_TRUE(enabled(ToolWindow::CmdCharPanel));
    // The Tools item for the tool's own window is disabled.
    EXPECT_FALSE(window_->toolsAction(ToolKind::TextScrambler)->isEnabled());
    EXPECT_EQ(window_->document().scrambleStyle(), ScrambleStyle::ScrambleWords);
    // caseMode 0 is As typed, as the options test shows when choosing AsTyped stores 0.
    EXPECT_EQ(settings_.caseMode, 0);
}

TEST_F(TextScramblerWindowTest, TypingEnablesMakeAndSaveAndEmptyingDisablesThem)
{
    // Each typed character reaches the document at once, with no separate commit step.
    typeText(QStringLiteral("Hi"));
    EXPECT_EQ(window_->document().text(), "Hi");
    EXPECT_TRUE(enabled(ToolWindow::CmdMake));
    EXPECT_TRUE(enabled(ToolWindow::CmdSave));
    EXPECT_TRUE(enabled(ToolWindow::CmdSaveAs));
    // Two Backspaces remove both typed letters, and an empty text turns Make and Save off again.
    QTest::keyClick(textBox(), Qt::Key_Backspace);
    QTest::keyClick(textBox(), Qt::Key_Backspace);
    EXPECT_TRUE(window_->document().text().empty());
    EXPECT_FALSE(enabled(ToolWindow::CmdMake));
    EXPECT_FALSE(enabled(ToolWindow::CmdSave));
}

TEST_F(TextScramblerWindowTest, MakingShowsThePuzzleAndAnEditAfterShowTextDropsIt)
{
    typeText(QStringLiteral("The cat sat on the mat"));
    window_->trigger(ToolWindow::CmdMake);
    // Making switches to the read-only puzzle view, hides the text box and its label, and does not
    // give focus to the puzzle.
    ASSERT_TRUE(window_->puzzleViewShown());
    EXPECT_TRUE(window_->puzzleView()->isVisible());
    EXPECT_TRUE(textBox()->isHidden());
    EXPECT_TRUE(window_->editor().label()->isHidden());
    EXPECT_TRUE(window_->puzzleView()->isReadOnly());
    EXPECT_FALSE(window_->puzzleView()->hasFocus());
    EXPECT_EQ(shownPuzzle(), window_->document().scrambledText());
    EXPECT_TRUE(settings_.modified);
    for (auto c : {ToolWindow::CmdPrint, ToolWindow::CmdPrintAnswers, ToolWindow::CmdCopyPuzzle, ToolWindow::CmdSave,
                   ToolWindow::CmdShowInput, ToolWindow::CmdMake})
        EXPECT_TRUE(enabled(c)) << c;
    // While the puzzle shows, editing commands and the character panel are off, and so is Show
    // Puzzle, since the puzzle is already shown.
    for (auto c : {ToolWindow::CmdShowPuzzle, ToolWindow::CmdUndo, ToolWindow::CmdCut, ToolWindow::CmdCopy,
                   ToolWindow::CmdPaste, ToolWindow::CmdCharPanel})
        EXPECT_FALSE(enabled(c)) << c;

    // Show Text brings the text box back with focus. The puzzle is kept, so Print and Show Puzzle
    // stay on, and there is still nothing to undo.
    window_->clickButton(ToolWindow::ButtonShowInput);
    EXPECT_FALSE(window_->puzzleViewShown());
    EXPECT_TRUE(textBox()->isVisible());
    EXPECT_TRUE(textBox()->hasFocus());
    EXPECT_TRUE(enabled(ToolWindow::CmdShowPuzzle));
    EXPECT_FALSE(enabled(ToolWindow::CmdShowInput));
    EXPECT_FALSE(enabled(ToolWindow::CmdUndo));
    EXPECT_TRUE(enabled(ToolWindow::CmdPrint));

    // Any edit in the text view throws the puzzle away, turning off every command that needs one,
    // and makes the edit undoable.
    typeText(QStringLiteral("s"));
    EXPECT_FALSE(window_->document().puzzleExists());
    for (auto c :
         {ToolWindow::CmdShowPuzzle, ToolWindow::CmdPrint, ToolWindow::CmdPrintAnswers, ToolWindow::CmdCopyPuzzle})
        EXPECT_FALSE(enabled(c)) << c;
    EXPECT_TRUE(enabled(ToolWindow::CmdUndo));
}

TEST_F(TextScramblerWindowTest, MakingAgainWhileThePuzzleShowsGivesANewScramble)
{
    paste(QStringLiteral("one two three four five six seven eight nine ten"));
    window_->trigger(ToolWindow::CmdMake);
    const std::string first = window_->document().scrambledText();
    std::string other = first;
    // A new scramble may equal the last one, so Make is repeated up to 20 times until it differs.
    // The test fails only if all 20 repeats match the first.
    for (int i = 0; i < 20 && other == first; ++i) {
        window_->trigger(ToolWindow::CmdMake);
        other = window_->document().scrambledText();
    }
    EXPECT_NE(other, first);
    EXPECT_EQ(shownPuzzle(), other);
}

TEST_F(TextScramblerWindowTest, UndoIsOfferedOnlyInTheTextView)
{
    typeText(QStringLiteral("red green blue"));
    EXPECT_TRUE(enabled(ToolWindow::CmdUndo));
    window_->trigger(ToolWindow::CmdMake);
    // Making ends the undo offer, and switching to Show Text does not bring it back.
    EXPECT_FALSE(enabled(ToolWindow::CmdUndo));
    window_->trigger(ToolWindow::CmdShowInput);
    EXPECT_FALSE(enabled(ToolWindow::CmdUndo));
    typeText(QStringLiteral(" pink"));
    ASSERT_TRUE(enabled(ToolWindow::CmdUndo));

    // Undoing the edit restores both the earlier text and the puzzle made from it, while the text
    // view stays shown.
    window_->trigger(ToolWindow::CmdUndo);
    EXPECT_EQ(window_->document().text(), "red green blue");
    EXPECT_EQ(textBox()->toPlainText(), QStringLiteral("red green blue"));
    EXPECT_TRUE(window_->document().puzzleExists());
    EXPECT_TRUE(enabled(ToolWindow::CmdShowPuzzle));
    EXPECT_TRUE(enabled(ToolWindow::CmdPrint));
    EXPECT_FALSE(enabled(ToolWindow::CmdUndo));
    EXPECT_FALSE(window_->puzzleViewShown());
}

// ---- A whole job in each style

struct JobCase {
    const char* name;
    ScrambleStyle style;
    const char* typed;  // "\n" is the Enter key
    bool numberingOffered;
};

class WholeJobTest : public TextScramblerWindowTest, public testing::WithParamInterface<JobCase> {};

TEST_P(WholeJobTest, TypeMakePrintCopySaveNewOpen)
{
    const JobCase& c = GetParam();
    // Words is the style at set-up, so the options dialog is used only for the other two styles.
    if (c.style != ScrambleStyle::ScrambleWords)
        chooseStyle(c.style);
    typeText(QString::fromLatin1(c.typed));
    const std::string typed = window_->document().text();
    window_->trigger(ToolWindow::CmdMake);
    ASSERT_TRUE(window_->puzzleViewShown());
    const std::string scrambled = window_->document().scrambledText();
    // The scramble must not be just the typed text plus the full stop that scrambled text ends
    // with (see the elephant giraffe test), which is how an unchanged order would look.
    EXPECT_NE(scrambled, typed + ".");
    EXPECT_EQ(shownPuzzle(), scrambled);

    // The worksheet to a PDF, with a heading.
    platform_.dialogHandlers.push_back([&c](QDialog& d) {
        auto& g = static_cast<GetPrintDialog&>(d);
        EXPECT_FALSE(g.numberBox()->isHidden());
        EXPECT_EQ(g.numberBox()->isEnabled(), c.numberingOffered);
        EXPECT_FALSE(g.numberBox()->isChecked());
        EXPECT_TRUE(g.clueOption(1)->isHidden());
        g.instText()->setPlainText(QStringLiteral("Put it back in order"));
        return clickOk(d);
    });
    // The print goes to a PDF file so its text can be read back and searched.
    platform_.printAnswers.push_back({ScriptedPlatform::PrintAnswer::Pdf, path("sheet.pdf")});
    window_->trigger(ToolWindow::CmdPrint);
    ASSERT_TRUE(std::filesystem::exists(path("sheet.pdf")));
    const std::string sheet = pdfText(path("sheet.pdf"));
    EXPECT_NE(sheet.find("Put it back in order"), std::string::npos);
    // Each whitespace token of the scramble must appear somewhere in the sheet. Matching tokens
    // rather than whole lines leaves the PDF's line layout free.
    for (const std::string& token : tokensOf(scrambled))
        EXPECT_NE(sheet.find(token), std::string::npos) << token;
    // The heading typed in the dialog is kept in the settings, and the reopened file later brings
    // it back.
    EXPECT_EQ(settings_.worksheetHeading, "Put it back in order");
    // After printing, the busy indicator's nesting count must be back to zero.
    EXPECT_EQ(platform_.busyDepth, 0);

    // The answer sheet to a PDF, with the suggested heading: the text as typed.
    platform_.dialogHandlers.push_back([](QDialog& d) {
        EXPECT_EQ(static_cast<GetTitleDialog&>(d).answerText()->text(), QStringLiteral("Answer sheet"));
        return clickOk(d);
    });
    platform_.printAnswers.push_back({ScriptedPlatform::PrintAnswer::Pdf, path("answers.pdf")});
    window_->trigger(ToolWindow::CmdPrintAnswers);
    ASSERT_TRUE(std::filesystem::exists(path("answers.pdf")));
    const std::string answers = pdfText(path("answers.pdf"));
    EXPECT_NE(answers.find("Answer sheet"), std::string::npos);
    for (const std::string& token : tokensOf(typed))
        EXPECT_NE(answers.find(token), std::string::npos) << token;

    window_->trigger(ToolWindow::CmdCopyPuzzle);
    // The clipboard gets the copy-puzzle text: the heading, then an empty gap made of three line
    // feeds, then the scramble.
    EXPECT_EQ(platform_.clipboard, toQString(copyPuzzleText(window_->document())));
    EXPECT_TRUE(platform_.clipboard.startsWith(QStringLiteral("Put it back in order\n\n\n")));
    // The scrambled text's line breaks come as line feeds, like every line end.
    EXPECT_TRUE(platform_.clipboard.contains(toQString(withLineFeeds(scrambled))));
    // No carriage return is left anywhere in the copied text.
    EXPECT_FALSE(platform_.clipboard.contains(QLatin1Char('\r')));
    EXPECT_TRUE(window_->clipIcon()->isVisible());

    // Save As replaces the typed extension; the file holds the puzzle.
    platform_.fileAnswers.push_back(path("story.list.txt"));
    window_->trigger(ToolWindow::CmdSaveAs);
    ASSERT_TRUE(std::filesystem::exists(path("story.txs")));
    EXPECT_FALSE(settings_.modified);
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Text Scrambler - story"));
    // A saved puzzle file holds 17 line breaks plus one for each break inside the text and inside
    // the scramble. With no breaks in either, that is 17.
    EXPECT_EQ(lineBreaks(wholeFile(path("story.txs"))), 17u + lineBreaks(typed) + lineBreaks(scrambled));

    // Right after saving nothing has changed, so New asks nothing.
    window_->trigger(ToolWindow::CmdNew);
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_TRUE(textBox()->toPlainText().isEmpty());
    EXPECT_FALSE(window_->puzzleViewShown());
    EXPECT_FALSE(window_->document().puzzleExists());
    EXPECT_TRUE(settings_.worksheetHeading.empty());
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Text Scrambler - Untitled"));
    EXPECT_FALSE(enabled(ToolWindow::CmdMake));
    EXPECT_FALSE(enabled(ToolWindow::CmdPrint));
    EXPECT_EQ(window_->document().scrambleStyle(), c.style);  // New keeps the style

    platform_.fileAnswers.push_back(path("story.txs"));
    // Opening restores the puzzle, text, style, heading and document name, shows the puzzle view,
    // and leaves nothing to undo.
    window_->trigger(ToolWindow::CmdOpen);
    ASSERT_TRUE(window_->puzzleViewShown());
    EXPECT_EQ(window_->document().scrambledText(), scrambled);
    EXPECT_EQ(window_->document().text(), typed);
    EXPECT_EQ(window_->document().scrambleStyle(), c.style);
    EXPECT_EQ(shownPuzzle(), scrambled);
    EXPECT_EQ(settings_.worksheetHeading, "Put it back in order");
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Text Scrambler - story"));
    EXPECT_FALSE(settings_.modified);
    EXPECT_TRUE(enabled(ToolWindow::CmdPrint));
    EXPECT_FALSE(enabled(ToolWindow::CmdUndo));
    window_->trigger(ToolWindow::CmdShowInput);
    // Show Text gives back the text as typed, compared in CR LF form.
    EXPECT_EQ(fromQString(textBox()->toPlainText(), true), typed);
}

// Only the Sentences row has line breaks, and those breaks are what make numbering available when
// printing.
INSTANTIATE_TEST_SUITE_P(
    Styles, WholeJobTest,
    testing::Values(JobCase{"Letters", ScrambleStyle::ScrambleLetters, "The elephant walked slowly home", false},
                    JobCase{"Words", ScrambleStyle::ScrambleWords, "Bring the green apples to Peter", false},
                    JobCase{"Sentences", ScrambleStyle::ScrambleSentences,
                            "First we wake.\nThen we eat.\nLast we sleep.", true}),
    [](const testing::TestParamInfo<JobCase>& info) { return std::string(info.param.name); });

// ---- The limits

struct LimitCase {
    const char* name;
    ScrambleStyle style;
    QString text;
    QString message;  // empty: accepted
};

class LimitTest : public TextScramblerWindowTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(LimitTest, RefusalShowsItsMessageAndTheTextAgain)
{
    const LimitCase& c = GetParam();
    if (c.style != ScrambleStyle::ScrambleWords)
        chooseStyle(c.style);
    paste(c.text);
    window_->trigger(ToolWindow::CmdMake);
    // An empty message means the text is within the limit, so making must succeed without any
    // message.
    if (c.message.isEmpty()) {
        EXPECT_TRUE(platform_.messages.empty());
        EXPECT_TRUE(window_->puzzleViewShown());
        return;
    }
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, c.message);
    EXPECT_EQ(platform_.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(platform_.messages[0].buttons, MessageButtons::Ok);
    // A refusal leaves no puzzle and returns to the text view with its label. Make stays on so the
    // text can be changed and tried again.
    EXPECT_FALSE(window_->puzzleViewShown());
    EXPECT_TRUE(window_->puzzleView()->isHidden());
    EXPECT_TRUE(textBox()->isVisible());
    EXPECT_TRUE(window_->editor().label()->isVisible());
    EXPECT_FALSE(window_->document().puzzleExists());
    for (auto cmd :
         {ToolWindow::CmdPrint, ToolWindow::CmdCopyPuzzle, ToolWindow::CmdShowPuzzle, ToolWindow::CmdShowInput})
        EXPECT_FALSE(enabled(cmd)) << cmd;
    EXPECT_TRUE(enabled(ToolWindow::CmdMake));
}

// Messages are compared exactly, including the LF CR pair between their two lines.
const QString kTooManySentences = QStringLiteral("Too many sentences!\n\r(More than 50)");
const QString kSentenceTooLong = QStringLiteral("Sentence too long!\n\r(More than 50 words)");

INSTANTIATE_TEST_SUITE_P(
    Limits, LimitTest,
    testing::Values(
        LimitCase{"FiftyOneLines", ScrambleStyle::ScrambleSentences, joinedLines("line", 51, "\n"), kTooManySentences},
        LimitCase{"FiftyLines", ScrambleStyle::ScrambleSentences, joinedLines("line", 50, "\n"), {}},
        LimitCase{"FiftyOneWords", ScrambleStyle::ScrambleWords, joinedLines("w", 51, " "), kSentenceTooLong},
        LimitCase{"FiftyWords", ScrambleStyle::ScrambleWords, joinedLines("w", 50, " "), {}},
        LimitCase{"FiftyOneLetterWords", ScrambleStyle::ScrambleLetters, joinedLines("ab", 51, " "), kSentenceTooLong},
        LimitCase{"FiftyOneWordsInTwoSections",
                  ScrambleStyle::ScrambleWords,
                  joinedLines("w", 25, " ") + QStringLiteral(" * ") + joinedLines("v", 26, " "),
                  {}}),
    [](const testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST_F(TextScramblerWindowTest, StyleChangeThatHitsALimitWhileThePuzzleShowsDropsItAndUndoBringsItBack)
{
    // In the default Words style, 51 one-word lines pass and the puzzle is made.
    paste(joinedLines("line", 51, "\n"));
    window_->trigger(ToolWindow::CmdMake);
    ASSERT_TRUE(window_->puzzleViewShown());
    const std::string before = window_->document().scrambledText();

    // Changing to Sentences while the puzzle shows makes the puzzle again. That now breaks the
    // 50-sentence limit, so the puzzle is dropped and the text view returns.
    chooseStyle(ScrambleStyle::ScrambleSentences);
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, kTooManySentences);
    EXPECT_FALSE(window_->puzzleViewShown());
    EXPECT_TRUE(textBox()->isVisible());
    EXPECT_FALSE(window_->document().puzzleExists());
    for (auto cmd : {ToolWindow::CmdPrint, ToolWindow::CmdPrintAnswers, ToolWindow::CmdCopyPuzzle,
                     ToolWindow::CmdShowPuzzle, ToolWindow::CmdShowInput})
        EXPECT_FALSE(enabled(cmd)) << cmd;
    // Even a style change that failed at its limit can be undone.
    ASSERT_TRUE(enabled(ToolWindow::CmdUndo));

    window_->trigger(ToolWindow::CmdUndo);
    // Undo restores the Words style and the earlier puzzle, which Show Puzzle then displays
    // unchanged.
    EXPECT_EQ(window_->document().scrambleStyle(), ScrambleStyle::ScrambleWords);
    EXPECT_TRUE(window_->document().puzzleExists());
    EXPECT_TRUE(enabled(ToolWindow::CmdShowPuzzle));
    EXPECT_TRUE(enabled(ToolWindow::CmdPrint));
    window_->trigger(ToolWindow::CmdShowPuzzle);
    EXPECT_TRUE(window_->puzzleViewShown());
    EXPECT_EQ(shownPuzzle(), before);
}

// ---- The options dialog

TEST_F(TextScramblerWindowTest, OptionsDialogStartsFromTheSettings)
{
    // caseMode 1 is Upper case, which the dialog shows ticked.
    settings_.caseMode = 1;
    platform_.dialogHandlers.push_back([](QDialog& d) {
        auto& o = static_cast<TextScramblerOptionsDialog&>(d);
        EXPECT_EQ(o.windowTitle(), QStringLiteral("Options"));
        EXPECT_TRUE(o.styleOption(ScrambleStyle::ScrambleWords)->isChecked());
        EXPECT_EQ(o.styleOption(ScrambleStyle::ScrambleLetters)->text(),
                  QStringLiteral("Scramble letters within each word"));
        EXPECT_EQ(o.styleOption(ScrambleStyle::ScrambleWords)->text(), QStringLiteral("Scramble order of words"));
        EXPECT_EQ(o.styleOption(ScrambleStyle::ScrambleSentences)->text(), QStringLiteral("Scramble sentences"));
        EXPECT_TRUE(o.caseOption(CaseMode::UpperCase)->isChecked());
        o.styleOption(ScrambleStyle::ScrambleSentences)->setChecked(true);
        o.caseOption(CaseMode::LowerCase)->setChecked(true);
        // Cancel discards the changed choices, so the style and case stay as they were.
        o.cancelButton()->click();
        return d.result();
    });
    window_->trigger(ToolWindow::CmdOptions);
    EXPECT_EQ(window_->document().scrambleStyle(), ScrambleStyle::ScrambleWords);
    EXPECT_EQ(settings_.caseMode, 1);

    // Enter on an option button is OK.
    platform_.dialogHandlers.push_back([](QDialog& d) {
        auto& o = static_cast<TextScramblerOptionsDialog&>(d);
        o.styleOption(ScrambleStyle::ScrambleLetters)->setChecked(true);
        o.caseOption(CaseMode::AsTyped)->setChecked(true);
        // Return on a radio button accepts the dialog as OK does.
        QTest::keyClick(o.styleOption(ScrambleStyle::ScrambleLetters), Qt::Key_Return);
        return d.result();
    });
    window_->trigger(ToolWindow::CmdOptions);
    EXPECT_EQ(window_->document().scrambleStyle(), ScrambleStyle::ScrambleLetters);
    EXPECT_EQ(settings_.caseMode, 0);

    // The options change can be undone in the text view too.
    ASSERT_TRUE(enabled(ToolWindow::CmdUndo));
    // One undo reverts both the style and the case together, after which nothing more can be
    // undone.
    window_->trigger(ToolWindow::CmdUndo);
    EXPECT_EQ(window_->document().scrambleStyle(), ScrambleStyle::ScrambleWords);
    EXPECT_EQ(settings_.caseMode, 1);
    EXPECT_FALSE(enabled(ToolWindow::CmdUndo));
}

TEST_F(TextScramblerWindowTest, CaseChangeWhileThePuzzleShowsRedisplaysTheSameScrambleAndUndoBringsItBack)
{
    typeText(QStringLiteral("Anna met Bob at noon"));
    window_->trigger(ToolWindow::CmdMake);
    const std::string scrambled = window_->document().scrambledText();

    // A case change does not scramble again. The stored scramble is unchanged, and only the
    // display goes through applyCaseMode with mode 1.
    chooseOptions([](TextScramblerOptionsDialog& o) { o.caseOption(CaseMode::UpperCase)->setChecked(true); });
    EXPECT_EQ(window_->document().scrambledText(), scrambled);
    EXPECT_EQ(shownPuzzle(), applyCaseMode(scrambled, 1));
    EXPECT_TRUE(window_->puzzleViewShown());
    ASSERT_TRUE(enabled(ToolWindow::CmdUndo));

    // Undo brings back case mode 0 and the original display, and the puzzle view stays shown.
    window_->trigger(ToolWindow::CmdUndo);
    EXPECT_EQ(settings_.caseMode, 0);
    EXPECT_EQ(shownPuzzle(), scrambled);
    EXPECT_TRUE(window_->puzzleViewShown());
    EXPECT_FALSE(enabled(ToolWindow::CmdUndo));
}

TEST_F(TextScramblerWindowTest, StyleChangeScramblesAgainOnScreenAndDiscardsInTheTextView)
{
    typeText(QStringLiteral("elephant giraffe"));
    window_->trigger(ToolWindow::CmdMake);
    // With two words, the only order other than the typed one is the reverse, and the result ends
    // with a full stop.
    EXPECT_EQ(window_->document().scrambledText(), "giraffe elephant.");

    // A style change while the puzzle shows scrambles again at once, this time letters within each
    // word.
    chooseStyle(ScrambleStyle::ScrambleLetters);
    EXPECT_TRUE(window_->puzzleViewShown());
    EXPECT_TRUE(window_->document().puzzleExists());
    const std::vector<std::string> words = tokensOf(window_->document().scrambledText());
    ASSERT_EQ(words.size(), 2u);
    std::string first = words[0];
    EXPECT_NE(first, "elephant");
    // Sorting both letter sets checks that the first token is a rearrangement of "elephant". The
    // first token is used because the full stop sits on the last one.
    std::sort(first.begin(), first.end());
    std::string letters = "elephant";
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(first, letters);
    EXPECT_EQ(shownPuzzle(), window_->document().scrambledText());

    // In the text view there is no shown puzzle to redo, so the style change discards the puzzle
    // instead, and the change is undoable.
    window_->trigger(ToolWindow::CmdShowInput);
    chooseStyle(ScrambleStyle::ScrambleSentences);
    EXPECT_FALSE(window_->document().puzzleExists());
    EXPECT_FALSE(window_->puzzleViewShown());
    for (auto cmd :
         {ToolWindow::CmdPrint, ToolWindow::CmdPrintAnswers, ToolWindow::CmdCopyPuzzle, ToolWindow::CmdShowPuzzle})
        EXPECT_FALSE(enabled(cmd)) << cmd;
    EXPECT_TRUE(enabled(ToolWindow::CmdUndo));
}

TEST_F(TextScramblerWindowTest, FontButtonStartsFromThePuzzleFontAndOkStoresTheChoice)
{
    typeText(QStringLiteral("big small"));
    window_->trigger(ToolWindow::CmdMake);
    // The queued font is what the font picker returns; fontPresets records the font the picker was
    // opened with.
    platform_.fontAnswers.push_back(FontSpec{"Arial", 20, false, true});
    chooseOptions([](TextScramblerOptionsDialog& o) { o.fontButton()->click(); });
    ASSERT_EQ(platform_.fontPresets.size(), 1u);
    // The picker starts from the puzzle font in the settings, here the default Times New Roman 12.
    EXPECT_EQ(platform_.fontPresets[0], (FontSpec{"Times New Roman", 12, true, false}));
    EXPECT_EQ(settings_.puzzleFont, (FontSpec{"Arial", 20, false, true}));
    // Shown at s - floor(s / 10) points.
    EXPECT_EQ(window_->puzzleView()->font().pointSize(), 18);
    EXPECT_TRUE(window_->puzzleView()->font().italic());
}

TEST_F(TextScramblerWindowTest, HelpButtonShowsTheTextScramblerPage)
{
    // The outer handler answers the options dialog. Before clicking Help it queues an inner
    // handler that returns 0 for the help dialog opened from inside it.
    platform_.dialogHandlers.push_back([this](QDialog& d) {
        platform_.dialogHandlers.push_back([](QDialog&) { return 0; });
        static_cast<TextScramblerOptionsDialog&>(d).helpButton()->click();
        static_cast<TextScramblerOptionsDialog&>(d).cancelButton()->click();
        return d.result();
    });
    window_->trigger(ToolWindow::CmdOptions);
    // The help window has no parent, and it is the second dialog recorded, after Options.
    EXPECT_EQ(context_->helpWindow(HelpPage::TextScrambler)->parent(), nullptr);
    ASSERT_GE(platform_.dialogTitles.size(), 2u);
    EXPECT_EQ(platform_.dialogTitles[1], context_->helpWindow(HelpPage::TextScrambler)->windowTitle());
}

// ---- Printing choices

TEST_F(TextScramblerWindowTest, NumberingIsOfferedOnlyWithLineBreaksAndStartsUntickedForSentences)
{
    // Sentences style over three lines, so numbering is on offer.
    chooseStyle(ScrambleStyle::ScrambleSentences);
    typeText(QStringLiteral("One.\nTwo.\nThree."));
    window_->trigger(ToolWindow::CmdMake);
    // Queues a handler for the next worksheet or answer-sheet dialog that checks the numbering
    // box's state and then sets it. Also queues an empty print answer, then runs the command.
    auto printWith = [this](ToolWindow::Command command, bool expectTicked, bool tick) {
        platform_.dialogHandlers.push_back([=](QDialog& d) {
            QCheckBox* box = command == ToolWindow::CmdPrint ? static_cast<GetPrintDialog&>(d).numberBox()
                                                             : static_cast<GetTitleDialog&>(d).numberBox();
            EXPECT_TRUE(box->isEnabled());
            EXPECT_EQ(box->isChecked(), expectTicked);
            box->setChecked(tick);
            return clickOk(d);
        });
        platform_.printAnswers.push_back({});
        window_->trigger(command);
    };
    // Ticking numbering on the worksheet stores it in the document.
    printWith(ToolWindow::CmdPrint, false, true);
    EXPECT_TRUE(window_->document().numberLines());
    printWith(ToolWindow::CmdPrint, false, true);  // sentences: unticked again on the worksheet
    // The answer sheet starts from the stored choice, so its box comes up ticked.
    printWith(ToolWindow::CmdPrintAnswers, true, true);
    // Each of the three prints was recorded as a job.
    ASSERT_EQ(platform_.recordedJobs.size(), 3u);

    // Words in the same lines: the worksheet keeps the choice.
    chooseStyle(ScrambleStyle::ScrambleWords);
    // After the switch to Words, the worksheet starts ticked and keeps the choice, unlike
    // Sentences.
    printWith(ToolWindow::CmdPrint, true, true);

    // Without line breaks there is nothing to number.
    platform_.messageAnswers.push_back(MessageAnswer::No);
    // New, answered No at its prompt, clears the document before a single line without breaks is
    // typed.
    window_->trigger(ToolWindow::CmdNew);
    typeText(QStringLiteral("no breaks here"));
    window_->trigger(ToolWindow::CmdMake);
    for (auto command : {ToolWindow::CmdPrint, ToolWindow::CmdPrintAnswers}) {
        platform_.dialogHandlers.push_back([command](QDialog& d) {
            QCheckBox* box = command == ToolWindow::CmdPrint ? static_cast<GetPrintDialog&>(d).numberBox()
                                                             : static_cast<GetTitleDialog&>(d).numberBox();
            EXPECT_FALSE(box->isEnabled());
            EXPECT_FALSE(box->isChecked());
            return clickOk(d);
        });
        platform_.printAnswers.push_back({});
        window_->trigger(command);
    }
    // Without line breaks the numbering box is disabled and unticked on both dialogs, and
    // numberLines stays false.
    EXPECT_FALSE(window_->document().numberLines());
}

TEST_F(TextScramblerWindowTest, PrintingEndsTheUndoOffer)
{
    typeText(QStringLiteral("a b c"));
    window_->trigger(ToolWindow::CmdMake);
    // A case change while the puzzle shows leaves an undo offer for the print to end.
    chooseOptions([](TextScramblerOptionsDialog& o) { o.caseOption(CaseMode::LowerCase)->setChecked(true); });
    ASSERT_TRUE(enabled(ToolWindow::CmdUndo));
    platform_.dialogHandlers.push_back([](QDialog& d) { return clickOk(d); });
    // Even a print cancelled at the output step ends the undo offer.
    platform_.printAnswers.push_back({ScriptedPlatform::PrintAnswer::Cancel, {}});
    window_->trigger(ToolWindow::CmdPrint);
    EXPECT_FALSE(enabled(ToolWindow::CmdUndo));
}

// ---- Files

TEST_F(TextScramblerWindowTest, MakingAsksToSaveBeforeNew)
{
    typeText(QStringLiteral("keep me"));
    window_->trigger(ToolWindow::CmdMake);
    // Cancel at the "Save file?" prompt stops New, leaving the text, the puzzle and the modified
    // flag as they were.
    platform_.messageAnswers.push_back(MessageAnswer::Cancel);
    window_->trigger(ToolWindow::CmdNew);
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, QStringLiteral("Save file?"));
    EXPECT_TRUE(window_->puzzleViewShown());
    EXPECT_EQ(window_->document().text(), "keep me");
    EXPECT_TRUE(settings_.modified);
}

TEST_F(TextScramblerWindowTest, CancelledOpenBringsTheWindowBackAsItWas)
{
    typeText(QStringLiteral("one two three"));
    window_->trigger(ToolWindow::CmdMake);
    // Saving first gives the document a name, which a cancelled Open must keep.
    platform_.fileAnswers.push_back(path("three.txs"));
    window_->trigger(ToolWindow::CmdSaveAs);
    const std::string scrambled = window_->document().scrambledText();

    // nullopt stands for a cancelled file dialog.
    platform_.fileAnswers.push_back(std::nullopt);
    window_->trigger(ToolWindow::CmdOpen);
    // The second request is the Open dialog. Its filter uses pipe-separated pairs of a label and a
    // pattern.
    ASSERT_EQ(platform_.fileRequests.size(), 2u);
    EXPECT_EQ(platform_.fileRequests[1].title, QStringLiteral("Open"));
    EXPECT_EQ(platform_.fileRequests[1].fileName, "*.txs");
    EXPECT_EQ(
        platform_.fileRequests[1].filter,
        QStringLiteral("Text Scrambler Files (*.txs)|*.txs|All Compatible Files (*.tx*)|*.tx*|All Files (*.*)|*.*"));
    EXPECT_TRUE(window_->puzzleViewShown());
    EXPECT_EQ(shownPuzzle(), scrambled);
    EXPECT_EQ(settings_.documentName, "three");
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Text Scrambler - three"));

    // A cancelled Open started from the text view returns to the text view, with focus in the text
    // box.
    window_->trigger(ToolWindow::CmdShowInput);
    platform_.fileAnswers.push_back(std::nullopt);
    window_->trigger(ToolWindow::CmdOpen);
    EXPECT_FALSE(window_->puzzleViewShown());
    EXPECT_TRUE(textBox()->hasFocus());
    EXPECT_EQ(window_->document().text(), "one two three");
}

TEST_F(TextScramblerWindowTest, OpeningASiblingFileTakesItsTextWithAsterisksUntitled)
{
    {
        // A file with another tool's .txm ending whose first line holds the text in quotes.
        std::ofstream out(path("maze.txm"), std::ios::binary);
        out << "\"red green * blue, yellow\"\r\nArial\r\n 12 \r\n";
    }
    chooseOptions([](TextScramblerOptionsDialog& o) {
        o.styleOption(ScrambleStyle::ScrambleLetters)->setChecked(true);
        o.caseOption(CaseMode::UpperCase)->setChecked(true);
    });
    platform_.fileAnswers.push_back(path("maze.TXM"));  // the ending must match exactly: asked again
    platform_.fileAnswers.push_back(path("maze.txm"));
    window_->trigger(ToolWindow::CmdOpen);
    EXPECT_EQ(platform_.fileRequests.size(), 2u);
    EXPECT_TRUE(platform_.messages.empty());
    // Only the text is taken, asterisk kept. Style and case go back to Words and As typed,
    // overriding the choices just made, and the document is Untitled with no puzzle.
    EXPECT_EQ(window_->document().text(), "red green * blue, yellow");
    EXPECT_EQ(textBox()->toPlainText(), QStringLiteral("red green * blue, yellow"));
    EXPECT_EQ(window_->document().scrambleStyle(), ScrambleStyle::ScrambleWords);
    EXPECT_EQ(settings_.caseMode, 0);
    EXPECT_FALSE(window_->puzzleViewShown());
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Text Scrambler - Untitled"));
    EXPECT_TRUE(enabled(ToolWindow::CmdMake));
    EXPECT_FALSE(enabled(ToolWindow::CmdPrint));

    // A later Save asks for a name.
    platform_.fileAnswers.push_back(std::nullopt);
    // Save on an untitled document opens Save As, and cancelling it writes nothing.
    window_->trigger(ToolWindow::CmdSave);
    ASSERT_EQ(platform_.fileRequests.size(), 3u);
    EXPECT_EQ(platform_.fileRequests[2].title, QStringLiteral("Save As"));
    EXPECT_EQ(platform_.fileRequests[2].filter, QStringLiteral("Text Scrambler (*.txs)|*.txs"));
    EXPECT_EQ(platform_.fileRequests[2].fileName, "*.txs");
}

TEST_F(TextScramblerWindowTest, ADamagedFileReportsErrorAndKeepsTheTextTyped)
{
    {
        std::ofstream out(path("broken.txs"), std::ios::binary);
        // A .txs file made of just these four lines, which opening is expected to reject.
        out << "\"the text\"\r\nArial\r\n 12 \r\n 0 \r\n";
    }
    typeText(QStringLiteral("my own words"));
    platform_.messageAnswers.push_back(MessageAnswer::No);  // Save file?
    platform_.fileAnswers.push_back(path("broken.txs"));
    window_->trigger(ToolWindow::CmdOpen);
    // The first message is the save prompt and the second is the error, with one beep.
    ASSERT_EQ(platform_.messages.size(), 2u);
    EXPECT_TRUE(platform_.messages[1].text.startsWith(QStringLiteral("Error!")))
        << platform_.messages[1].text.toStdString();
    EXPECT_EQ(platform_.beeps, 1);
    // Nothing of the damaged file is taken in: the typed text stays, unsaved.
    EXPECT_EQ(window_->document().text(), "my own words");
    EXPECT_EQ(textBox()->toPlainText(), QStringLiteral("my own words"));
    EXPECT_TRUE(settings_.modified);
    EXPECT_FALSE(window_->puzzleViewShown());
    EXPECT_FALSE(window_->document().puzzleExists());
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Text Scrambler - Untitled"));
}

TEST_F(TextScramblerWindowTest, SavedWithoutAPuzzleTheFileHasFourteenLines)
{
    typeText(QStringLiteral("plain text"));
    platform_.fileAnswers.push_back(path("plain.txs"));
    window_->trigger(ToolWindow::CmdSaveAs);
    // Without a puzzle the file has 14 line breaks, three fewer than the 17 of a puzzle file whose
    // text and scramble have no breaks.
    EXPECT_EQ(lineBreaks(wholeFile(path("plain.txs"))), 14u);
    EXPECT_FALSE(settings_.modified);
    // The saved state is what the prompt compares with: nothing to ask.
    window_->trigger(ToolWindow::CmdNew);
    EXPECT_TRUE(platform_.messages.empty());
}

// ---- Leaving the tool

TEST_F(TextScramblerWindowTest, LeavingForTheMainMenuDropsTheText)
{
    typeText(QStringLiteral("gone soon"));
    platform_.messageAnswers.push_back(MessageAnswer::No);
    // Leaving for the main menu after No at the prompt empties the document, so the window comes
    // back blank.
    window_->trigger(ToolWindow::CmdMainMenu);
    EXPECT_TRUE(window_->isHidden());
    EXPECT_TRUE(front_->isVisible());
    EXPECT_TRUE(window_->document().text().empty());
    bringUp(*window_);
    EXPECT_TRUE(textBox()->toPlainText().isEmpty());
    EXPECT_FALSE(enabled(ToolWindow::CmdMake));
}

TEST_F(TextScramblerWindowTest, CancelAtTheMainMenuPromptKeepsTheDocument)
{
    typeText(QStringLiteral("stay here"));
    window_->trigger(ToolWindow::CmdMake);
    platform_.messageAnswers.push_back(MessageAnswer::Cancel);
    // Cancel keeps the window up with its text, its puzzle and the unsaved flag.
    window_->trigger(ToolWindow::CmdMainMenu);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(window_->puzzleViewShown());
    EXPECT_EQ(window_->document().text(), "stay here");
    EXPECT_TRUE(window_->document().puzzleExists());
    EXPECT_TRUE(settings_.modified);
}

TEST_F(TextScramblerWindowTest, MainMenuButtonOpensTheTextScrambler)
{
    platform_.messageAnswers.push_back(MessageAnswer::No);
    window_->trigger(ToolWindow::CmdMainMenu);
    // Button 5 is this tool's. The & in its text marks the access key.
    QPushButton* button = front_->toolButton(5);
    EXPECT_EQ(button->text(), QStringLiteral("T&ext Scrambler"));
    ASSERT_TRUE(button->isEnabled());
    EXPECT_TRUE(front_->toolsAction(5)->isEnabled());
    button->click();
    // The click may finish setting the window up later, so the test waits up to 5000 ms before
    // checking which window shows.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->setupPending(); }, 5000));
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(front_->isHidden());
}

}  // namespace
}  // namespace vantrel
