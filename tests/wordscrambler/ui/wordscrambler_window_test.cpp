/*
 * Drives the Word Scrambler window through the scripted platform: set-up and menus, what a word
 * box keeps when typed into or pasted, scrambling one row or all, the rule that printing needs
 * every word scrambled, undo, the options dialog, printing to PDF, copying, saving and opening.
 * Every scripted answer (message, file, font, print answer or dialog handler) is queued before the
 * command that uses it, and a handler runs when its dialog opens. Printed text is read back from
 * the PDF, and lineWith picks out the line that holds a scrambled form so its number can be
 * checked.
 */
#include "scrambler_fixture.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <fstream>

#include "core/ui/char_panel.h"
#include "core/ui/heading_dialogs.h"
#include "core/ui/help_window.h"
#include "core/ui/picture_toolbar.h"
#include "core/ui/qt_text.h"
#include "core/unicode_text.h"
#include "support/file_lines.h"
#include "support/pdf_text.h"
#include "wordscrambler/ui/wordscrambler_options_dialog.h"
#include "wordscrambler/wordscrambler_output.h"

namespace vantrel {
namespace {

// The line of a text that holds `part`, or nothing.
std::string lineWith(const std::string& text, const std::string& part)
{
    // An absent part gives an empty string.
    const std::size_t at = text.find(part);
    if (at == std::string::npos)
        return {};
    // Searching backwards from the match finds the break before it; npos means the match is on the
    // first line.
    const std::size_t begin = text.rfind('\n', at);
    const std::size_t start = begin == std::string::npos ? 0 : begin + 1;
    // With no break after the match, find gives npos and substr takes the rest of the text.
    // Example: in "a\n 1 xy\nb" for "xy", begin is 1, start 2 and the next break 7, so " 1 xy"
    // comes back.
    return text.substr(start, text.find('\n', at) - start);
}

// ---- Set-up and menus

TEST_F(ScramblerWindowTest, SetUpShowsOneColumnOfWordBoxesAndTheScrambleCommands)
{
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Word Scrambler - Untitled"));
    EXPECT_TRUE(wordBox(0)->hasFocus());
    EXPECT_TRUE(editor().wordsLabel()->isVisible());
    EXPECT_EQ(editor().wordsLabel()->text(), QStringLiteral("Words:"));
    EXPECT_TRUE(window_->scrambledHeading()->isVisible());
    EXPECT_EQ(window_->scrambledHeading()->text(), QStringLiteral("Scrambled words:"));
    EXPECT_TRUE(editor().cluesLabel()->isHidden());
    for (int row = 0; row < 25; ++row) {
        EXPECT_TRUE(wordBox(row)->isVisible()) << row;
        EXPECT_TRUE(editor().clueBox(row)->isHidden()) << row;
        // Every one of the 25 word boxes takes at most 30 characters, and the clue column is
        // hidden throughout.
        EXPECT_EQ(wordBox(row)->maxLength(), 30) << row;
        EXPECT_TRUE(label(row).isEmpty()) << row;
    }

    // Edit: Scramble Current Word (Ctrl+A) before Scramble All Words (Ctrl+M).
    const QList<QAction*> edit = window_->menu(1)->actions();
    // Menu 1 is Edit; Scramble Current Word must come straight before Scramble All Words.
    const qsizetype current = edit.indexOf(window_->scrambleCurrentAction());
    ASSERT_GE(current, 0);
    EXPECT_EQ(edit[current + 1], window_->action(ToolWindow::CmdMake));
    EXPECT_EQ(window_->scrambleCurrentAction()->text(), QStringLiteral("&Scramble Current Word"));
    EXPECT_EQ(window_->scrambleCurrentAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
    EXPECT_EQ(window_->action(ToolWindow::CmdMake)->text(), QStringLiteral("Scramble &All Words"));
    EXPECT_EQ(window_->action(ToolWindow::CmdMake)->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
    // Show Input and Show Puzzle have no use in this window, so their actions are hidden and their
    // toolbar buttons are checked at state 4 below.
    EXPECT_FALSE(window_->action(ToolWindow::CmdShowInput)->isVisible());
    EXPECT_FALSE(window_->action(ToolWindow::CmdShowPuzzle)->isVisible());
    // The Tools entry for the window's own tool is disabled.
    EXPECT_FALSE(window_->toolsAction(ToolKind::WordScrambler)->isEnabled());
    EXPECT_TRUE(window_->toolsAction(ToolKind::Wordsearch)->isEnabled());
    EXPECT_TRUE(front_->toolButton(2)->isEnabled());

    // With every box empty, nothing can be made, saved, copied or undone.
    for (auto c : {ToolWindow::CmdMake, ToolWindow::CmdSave, ToolWindow::CmdSaveAs, ToolWindow::CmdCopyList,
                   ToolWindow::CmdUndo, ToolWindow::CmdShowInput, ToolWindow::CmdShowPuzzle})
        EXPECT_FALSE(enabled(c)) << c;
    EXPECT_FALSE(window_->scrambleCurrentAction()->isEnabled());
    EXPECT_TRUE(printDisabled());

    // One word in any row, here row 3, enables Make, Save, Save As and Copy List, but printing
    // still waits for scrambled forms.
    typeInto(wordBox(3), QStringLiteral("cat"));
    for (auto c : {ToolWindow::CmdMake, ToolWindow::CmdSave, ToolWindow::CmdSaveAs, ToolWindow::CmdCopyList})
        EXPECT_TRUE(enabled(c)) << c;
    EXPECT_TRUE(window_->scrambleCurrentAction()->isEnabled());
    EXPECT_TRUE(printDisabled());
    EXPECT_EQ(window_->toolbar()->buttonState(ToolWindow::ButtonShowInput), 4);
    EXPECT_EQ(window_->toolbar()->buttonState(ToolWindow::ButtonShowPuzzle), 4);
}

// ---- Typing rules

struct TypingCase {
    // name becomes the instance's suffix, extraChars says whether Ctrl+D is pressed first, and
    // kept is what both the box and the document row must hold.
    const char* name;
    QString typed;
    bool extraChars;
    QString kept;
};

// Each case runs in a fresh window from the fixture.
class ScramblerTypingTest : public ScramblerWindowTest, public testing::WithParamInterface<TypingCase> {};

TEST_P(ScramblerTypingTest, WordBoxKeepsOnlyWhatTheScramblerTakes)
{
    const TypingCase& c = GetParam();
    if (c.extraChars)
        flipExtraChars();
    typeInto(wordBox(0), c.typed);
    EXPECT_EQ(wordBox(0)->text(), c.kept);
    // The document row holds the same text, converted to UTF-8.
    EXPECT_EQ(window_->document().row(0).word, fromQString(c.kept));
}

// Without Ctrl+D the digit and the "!" are dropped ("7up!" keeps "up"); with it they stay. The
// double quote is refused either way. Hyphen, full stop, space, apostrophe, inverted marks and
// accents always stay, and a 34-letter entry stops at 30.
INSTANTIATE_TEST_SUITE_P(
    Rows, ScramblerTypingTest,
    testing::Values(TypingCase{"SeparatorsAndApostropheAlways", QStringLiteral("ice-cream St. Ive's"), false,
                               QStringLiteral("ice-cream St. Ive's")},
                    TypingCase{"DigitsOnlyWithExtraChars", QStringLiteral("7up!"), false, QStringLiteral("up")},
                    TypingCase{"DigitsWithExtraChars", QStringLiteral("7up!"), true, QStringLiteral("7up!")},
                    TypingCase{"DoubleQuoteNever", QStringLiteral("a\"b"), true, QStringLiteral("ab")},
                    TypingCase{"InvertedMarksAndAccents", QStringLiteral("\u00bf\u00a1\u00e9t\u00e9"), false,
                               QStringLiteral("\u00bf\u00a1\u00e9t\u00e9")},
                    TypingCase{"ThirtyCharacters", QStringLiteral("abcdefghijklmnopqrstuvwxyzabcdefgh"), false,
                               QStringLiteral("abcdefghijklmnopqrstuvwxyzabcd")}),
    [](const testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

TEST_F(ScramblerWindowTest, EnterMovesDownTheColumnAndStopsAtTheLastBox)
{
    typeInto(wordBox(0), QStringLiteral("cat"));
    // Return and keypad Enter both move focus one row down.
    QTest::keyClick(wordBox(0), Qt::Key_Return);
    EXPECT_TRUE(wordBox(1)->hasFocus());
    QTest::keyClick(wordBox(1), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(wordBox(2)->hasFocus());
    wordBox(24)->setFocus();
    QTest::keyClick(wordBox(24), Qt::Key_Return);
    // Row 24 is the last row, so Return leaves the focus where it is.
    EXPECT_TRUE(wordBox(24)->hasFocus());
    EXPECT_TRUE(editor().clueBox(0)->isHidden());
}

TEST_F(ScramblerWindowTest, PasteFillsTheColumnKeepingSeparatorsButNoDigits)
{
    flipExtraChars();  // Paste keeps the same characters whatever Ctrl-D says
    // Each clipboard line fills one row from the focused box, and both CR LF and LF end a line.
    platform_.clipboard =
        QStringLiteral("ice cream\r\n7-up\nSt. Ives, \"Cornwall\"\nabcdefghijklmnopqrstuvwxyzabcdefgh");
    wordBox(0)->setFocus();
    // The Edit menu is made to act as if it were opening, so its commands are brought up to date
    // before Paste runs.
    emit window_->menu(1)->aboutToShow();
    window_->trigger(ToolWindow::CmdPaste);
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("ice cream"));
    // The digit is dropped even with Ctrl+D on, but the hyphen stays; the comma and quotes go too,
    // so "St. Ives, "Cornwall"" becomes "St. Ives Cornwall".
    EXPECT_EQ(wordBox(1)->text(), QStringLiteral("-up"));
    EXPECT_EQ(wordBox(2)->text(), QStringLiteral("St. Ives Cornwall"));
    EXPECT_EQ(wordBox(3)->text(), QStringLiteral("abcdefghijklmnopqrstuvwxyzabcd"));
    EXPECT_EQ(window_->document().row(2).word, "St. Ives Cornwall");
    // The one line cut to the box's 30 is named.
    ASSERT_EQ(platform_.messages.size(), 1u);
    // The report counts rows from 1, so the box at index 3 is named row 4.
    EXPECT_EQ(platform_.messages[0].text,
              QStringLiteral("Cut to what the boxes take: the word of row 4 to 30 characters."));
}

TEST_F(ScramblerWindowTest, CharacterPanelInsertsInvertedMarksIntoAWordBox)
{
    // The panel inserts at the caret of the word box last typed in, and no beep means both
    // characters were taken.
    window_->trigger(ToolWindow::CmdCharPanel);
    typeInto(wordBox(1), QStringLiteral("si"));
    window_->charPanel()->button(64)->click();  // inverted question mark
    window_->charPanel()->button(0)->click();   // A grave
    EXPECT_EQ(wordBox(1)->text(), QStringLiteral("si\u00bf\u00c0"));
    EXPECT_EQ(platform_.beeps, 0);
}

// ---- Scrambling and its enabling rule

TEST_F(ScramblerWindowTest, ScrambleCurrentWordTakesTheRowWithTheCaret)
{
    typeWords({QStringLiteral("apple"), QStringLiteral("banana"), QStringLiteral("cherry")});
    // Typing nothing just clicks into row 1 to put the caret there.
    typeInto(wordBox(1), QString());  // the caret into row 1

    window_->scrambleCurrentAction()->trigger();
    EXPECT_TRUE(label(0).isEmpty());
    EXPECT_TRUE(label(2).isEmpty());
    ASSERT_FALSE(label(1).isEmpty());
    EXPECT_NE(label(1), QStringLiteral("banana"));
    // Sorting the form's letters shows it is a rearrangement of "banana" (sorted "aaabnn").
    QString sorted = label(1);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, QStringLiteral("aaabnn"));
    // Printing stays off while rows 0 and 2 hold words without forms.
    EXPECT_TRUE(printDisabled());  // rows 0 and 2 are not scrambled
    EXPECT_TRUE(enabled(ToolWindow::CmdUndo));
}

TEST_F(ScramblerWindowTest, CtrlAInAWordBoxScramblesThatRow)
{
    typeWords({QStringLiteral("apple"), QStringLiteral("pear")});
    // Ctrl+A in a word box scrambles the row rather than selecting its text; the word itself is
    // left alone.
    QTest::keyClick(wordBox(1), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(label(0).isEmpty());
    EXPECT_FALSE(label(1).isEmpty());
    EXPECT_EQ(wordBox(1)->text(), QStringLiteral("pear"));
}

TEST_F(ScramblerWindowTest, PrintNeedsEveryWordScrambledAndAnEditDropsOnlyItsRow)
{
    typeWords({QStringLiteral("lemon"), QStringLiteral("a"), QStringLiteral("aaa"), QStringLiteral("top-secret")});
    scrambleAll();
    EXPECT_TRUE(printEnabled());
    // A word whose letters cannot be rearranged still gets a form, so it does not block printing.
    EXPECT_EQ(label(1), QStringLiteral("a"));    // one letter counts as scrambled
    EXPECT_EQ(label(2), QStringLiteral("aaa"));  // cannot change, kept at once
    // Only the letters move: the hyphen of "top-secret" is still at index 3.
    EXPECT_EQ(label(3).at(3), QLatin1Char('-'));
    const QString lemon = label(0);

    // Typing into row 3 clears only that row's form, and printing turns off until it is scrambled
    // again.
    typeInto(wordBox(3), QStringLiteral("s"));
    EXPECT_TRUE(label(3).isEmpty());
    EXPECT_EQ(label(0), lemon);
    EXPECT_TRUE(printDisabled());

    // The caret is still in row 3, so Scramble Current Word restores the last missing form.
    window_->scrambleCurrentAction()->trigger();
    EXPECT_FALSE(label(3).isEmpty());
    EXPECT_TRUE(printEnabled());
}

TEST_F(ScramblerWindowTest, UndoAfterScrambleAllBringsBackThePreviousFormsExactly)
{
    typeWords({QStringLiteral("orange"), QStringLiteral("melon")});
    scrambleAll();
    const QString first0 = label(0);
    const QString first1 = label(1);
    scrambleAll();
    // One Undo brings back the forms of the first Scramble All and then disables itself, so only
    // the last step is undone.
    window_->trigger(ToolWindow::CmdUndo);
    EXPECT_EQ(label(0), first0);
    EXPECT_EQ(label(1), first1);
    EXPECT_FALSE(enabled(ToolWindow::CmdUndo));
    EXPECT_TRUE(printEnabled());
}

TEST_F(ScramblerWindowTest, UndoOfTypingPutsTheWordBackWithoutItsFormAndDisablesPrint)
{
    typeWords({QStringLiteral("kiwi")});
    // Undo of the only word empties the box, and with no words Make is disabled again.
    window_->trigger(ToolWindow::CmdUndo);
    EXPECT_TRUE(wordBox(0)->text().isEmpty());
    EXPECT_FALSE(enabled(ToolWindow::CmdMake));

    typeInto(wordBox(0), QStringLiteral("kiwi"));
    scrambleAll();
    typeInto(wordBox(0), QStringLiteral("s"));
    EXPECT_TRUE(printDisabled());
    // Undo of an edit restores both the word and the form it had, so printing comes back; the
    // focus returns to the box with the caret after "kiwi", at 4.
    window_->trigger(ToolWindow::CmdUndo);
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("kiwi"));
    EXPECT_FALSE(label(0).isEmpty());
    EXPECT_TRUE(printEnabled());
    EXPECT_TRUE(wordBox(0)->hasFocus());
    EXPECT_EQ(wordBox(0)->cursorPosition(), 4);
}

// ---- Options

TEST_F(ScramblerWindowTest, OptionsChangeTheCaseShownButNeverTheStoredForms)
{
    typeWords({QStringLiteral("Paris")});
    scrambleAll();
    // The stored form is kept as UTF-8 so it can be compared after the case changes.
    const std::string stored = window_->document().row(0).scrambled;

    platform_.dialogHandlers.push_back([](QDialog& d) {
        auto& o = static_cast<WordScramblerOptionsDialog&>(d);
        EXPECT_TRUE(o.asTyped()->isChecked());
        o.upperCase()->setChecked(true);
        o.okButton()->click();
        return d.result();
    });
    window_->trigger(ToolWindow::CmdOptions);
    // The label shows the upper-cased form while the document keeps the form as it was made;
    // caseMode 2 is what upper case sets.
    EXPECT_EQ(label(0), toQString(stored).toUpper());
    EXPECT_EQ(window_->document().row(0).scrambled, stored);
    EXPECT_EQ(settings_.caseMode, 2);

    // Cancel changes nothing; the dialog opens on the case chosen.
    platform_.dialogHandlers.push_back([](QDialog& d) {
        auto& o = static_cast<WordScramblerOptionsDialog&>(d);
        EXPECT_TRUE(o.upperCase()->isChecked());
        o.lowerCase()->setChecked(true);
        o.cancelButton()->click();
        return d.result();
    });
    window_->trigger(ToolWindow::CmdOptions);
    // Cancel leaves caseMode at 2, though lower case was chosen in the dialog.
    EXPECT_EQ(settings_.caseMode, 2);

    // Enter anywhere is OK.
    platform_.dialogHandlers.push_back([](QDialog& d) {
        auto& o = static_cast<WordScramblerOptionsDialog&>(d);
        o.asTyped()->setChecked(true);
        // Return on a radio button accepts the dialog just as OK does; back to as typed, caseMode
        // 0.
        QTest::keyClick(o.asTyped(), Qt::Key_Return);
        return d.result();
    });
    window_->trigger(ToolWindow::CmdOptions);
    EXPECT_EQ(label(0), toQString(stored));
    EXPECT_EQ(settings_.caseMode, 0);
}

TEST_F(ScramblerWindowTest, OptionsFontIsPrimedTakenOnOkAndShownAFifthSmaller)
{
    typeWords({QStringLiteral("grape")});
    scrambleAll();
    // This answers the font chooser opened by the Font button; the two flags come back as not bold
    // and italic, as the checks below show.
    platform_.fontAnswers.push_back(FontSpec{"Arial", 20, false, true});
    platform_.dialogHandlers.push_back([](QDialog& d) {
        auto& o = static_cast<WordScramblerOptionsDialog&>(d);
        o.fontButton()->click();
        EXPECT_EQ(o.chosenFont().name, "Arial");
        o.okButton()->click();
        return d.result();
    });
    window_->trigger(ToolWindow::CmdOptions);
    ASSERT_EQ(platform_.fontPresets.size(), 1u);
    // The chooser was primed with the current font, 11 points at set-up.
    EXPECT_EQ(platform_.fontPresets[0].size, 11);  // set-up gives 11 points
    EXPECT_EQ(settings_.puzzleFont.name, "Arial");
    EXPECT_EQ(settings_.puzzleFont.size, 20);
    const QFont shown = window_->scrambledLabel(0)->font();
    // The form is shown at four fifths of the chosen size: 20 gives 16, and 11 gives 9 (8.8
    // rounded).
    EXPECT_EQ(shown.pointSize(), 16);
    EXPECT_TRUE(shown.italic());
    EXPECT_FALSE(shown.bold());

    // Undo takes the font and case back.
    window_->trigger(ToolWindow::CmdUndo);
    EXPECT_EQ(settings_.puzzleFont.size, 11);
    EXPECT_EQ(window_->scrambledLabel(0)->font().pointSize(), 9);
}

// The longest word the box takes, in its widest letters, would run past its
// place at the window's edge: its form is shown smaller, whole; a short one
// beside it keeps the font.
TEST_F(ScramblerWindowTest, AFormTooWideForItsPlaceIsShownSmallerNotCut)
{
    typeWords({QString(30, QLatin1Char('W')), QStringLiteral("grape")});
    scrambleAll();
    const QLabel* wide = window_->scrambledLabel(0);
    ASSERT_EQ(wide->text(), QString(30, QLatin1Char('W')));
    EXPECT_LT(wide->font().pointSize(), 9);
    // The smaller font must let the whole form fit the label's width.
    EXPECT_LE(QFontMetricsF(wide->font()).horizontalAdvance(wide->text()), wide->width());
    EXPECT_EQ(window_->scrambledLabel(1)->font().pointSize(), 9);
}

TEST_F(ScramblerWindowTest, OptionsHelpShowsTheWordScramblerPage)
{
    // The Help button opens the help window as a dialog, so the handler queues a second handler
    // that catches it and returns 0 without showing it.
    platform_.dialogHandlers.push_back([this](QDialog& d) {
        const QDialog* helpShown = nullptr;
        platform_.dialogHandlers.push_back([&helpShown](QDialog& help) {
            helpShown = &help;
            return 0;
        });
        static_cast<WordScramblerOptionsDialog&>(d).helpButton()->click();
        EXPECT_EQ(helpShown, static_cast<const QDialog*>(context_->helpWindow(HelpPage::WordScrambler)));
        static_cast<WordScramblerOptionsDialog&>(d).cancelButton()->click();
        return d.result();
    });
    window_->trigger(ToolWindow::CmdOptions);
    // Both handlers were used: the options dialog and the help window.
    EXPECT_TRUE(platform_.dialogHandlers.empty());
}

// ---- The whole job

TEST_F(ScramblerWindowTest, WholeJobTypeScramblePrintCopySaveNewOpen)
{
    typeWords({QStringLiteral("elephant"), QStringLiteral("giraffe"), QString(), QStringLiteral("zebra")});
    scrambleAll();
    ASSERT_TRUE(printEnabled());
    // compareWithSaved is true while the document differs from its file; it turns false after Save
    // As and after Open.
    EXPECT_TRUE(window_->document().compareWithSaved());
    const QString scrambled0 = label(0);
    const QString scrambled3 = label(3);

    // Worksheet to a PDF, numbered: the empty row leaves a gap in the numbers.
    platform_.dialogHandlers.push_back([](QDialog& d) {
        auto& g = static_cast<GetPrintDialog&>(d);
        EXPECT_FALSE(g.numberBox()->isHidden());
        EXPECT_FALSE(g.numberBox()->isChecked());
        EXPECT_FALSE(g.doubleSpaceOption()->isHidden());
        EXPECT_TRUE(g.clueOption(1)->isHidden());
        g.numberBox()->setChecked(true);
        g.instText()->setPlainText(QStringLiteral("Zoo animals\nUnscramble the words."));
        return clickOk(d);
    });
    platform_.printAnswers.push_back({ScriptedPlatform::PrintAnswer::Pdf, path("sheet.pdf")});
    window_->trigger(ToolWindow::CmdPrint);
    ASSERT_TRUE(std::filesystem::exists(path("sheet.pdf")));
    EXPECT_TRUE(window_->document().numberLines());
    const std::string sheet = pdfText(path("sheet.pdf"));
    EXPECT_NE(sheet.find("Zoo animals"), std::string::npos) << sheet;
    EXPECT_EQ(sheet.find("Zoo animals", sheet.find("Zoo animals") + 1), std::string::npos) << "heading printed twice";
    // The line holding a form must start with its number; row 3 is numbered 4 because the empty
    // row 2 keeps its place in the count.
    EXPECT_EQ(lineWith(sheet, scrambled0.toStdString()).rfind(" 1 ", 0), 0u) << sheet;
    EXPECT_EQ(lineWith(sheet, scrambled3.toStdString()).rfind(" 4 ", 0), 0u) << sheet;
    // The worksheet shows the forms, never the answers, and has a run of dots.
    EXPECT_EQ(sheet.find("elephant"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("....."), std::string::npos);
    // Every busy state entered while printing was left again.
    EXPECT_EQ(platform_.busyDepth, 0);

    // Answer sheet: the choices remembered, the suggested heading, the answers.
    platform_.dialogHandlers.push_back([](QDialog& d) {
        auto& g = static_cast<GetTitleDialog&>(d);
        // The answer sheet dialog remembers numbering and suggests "Answer sheet" as its heading.
        EXPECT_TRUE(g.numberBox()->isChecked());
        EXPECT_EQ(g.answerText()->text(), QStringLiteral("Answer sheet"));
        return clickOk(d);
    });
    platform_.printAnswers.push_back({ScriptedPlatform::PrintAnswer::Pdf, path("answers.pdf")});
    window_->trigger(ToolWindow::CmdPrintAnswers);
    const std::string answers = pdfText(path("answers.pdf"));
    EXPECT_NE(answers.find("Answer sheet"), std::string::npos) << answers;
    EXPECT_EQ(answers.find("Answer sheet", answers.find("Answer sheet") + 1), std::string::npos);
    EXPECT_NE(answers.find("elephant"), std::string::npos) << answers;
    EXPECT_NE(answers.find(scrambled3.toStdString()), std::string::npos) << answers;

    window_->trigger(ToolWindow::CmdCopyPuzzle);
    EXPECT_EQ(platform_.clipboard, toQString(scramblerCopyPuzzleText(window_->document())));
    EXPECT_TRUE(platform_.clipboard.startsWith(QStringLiteral("Zoo animals")));
    // A copied line is the padded number followed by the form.
    EXPECT_TRUE(platform_.clipboard.contains(QStringLiteral("  1    ") + scrambled0));
    EXPECT_TRUE(window_->clipIcon()->isVisible());
    window_->trigger(ToolWindow::CmdCopyList);
    // Copy List gives all 25 rows joined by 24 line breaks, empty rows included.
    EXPECT_EQ(platform_.clipboard, QStringLiteral("elephant\ngiraffe\n\nzebra") + QString(21, QLatin1Char('\n')));

    platform_.fileAnswers.push_back(path("zoo.txt"));
    // The file chooser answered "zoo.txt", yet the file is written as zoo.vns and the title takes
    // the name without extension.
    window_->trigger(ToolWindow::CmdSaveAs);
    EXPECT_FALSE(settings_.modified);
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Word Scrambler - zoo"));
    ASSERT_EQ(platform_.fileRequests.size(), 1u);
    EXPECT_EQ(platform_.fileRequests[0].filter, QStringLiteral("WordScrambler (*.vns)|*.vns|"));
    EXPECT_EQ(platform_.fileRequests[0].fileName, "*.vns");
    EXPECT_EQ(splitLines(wholeFile(path("zoo.vns"))).size(), 69u);  // 68 lines and a heading with one line break

    window_->trigger(ToolWindow::CmdNew);
    // Nothing is asked, as the document was just saved; New also clears the heading.
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_TRUE(wordBox(0)->text().isEmpty());
    EXPECT_TRUE(label(0).isEmpty());
    EXPECT_TRUE(printDisabled());
    EXPECT_FALSE(enabled(ToolWindow::CmdSave));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Word Scrambler - Untitled"));
    EXPECT_TRUE(settings_.worksheetHeading.empty());

    platform_.fileAnswers.push_back(path("zoo.vns"));
    window_->trigger(ToolWindow::CmdOpen);
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("elephant"));
    EXPECT_EQ(wordBox(3)->text(), QStringLiteral("zebra"));
    EXPECT_EQ(label(0), scrambled0);
    EXPECT_EQ(label(3), scrambled3);
    EXPECT_TRUE(printEnabled());
    EXPECT_TRUE(enabled(ToolWindow::CmdSave));
    EXPECT_FALSE(enabled(ToolWindow::CmdUndo));
    EXPECT_TRUE(window_->document().numberLines());
    // The heading comes back from the file with CR LF between its lines, where it was typed with
    // LF.
    EXPECT_EQ(settings_.worksheetHeading, "Zoo animals\r\nUnscramble the words.");
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Word Scrambler - zoo"));
    // Open brings back the forms exactly as they were and leaves nothing to undo.
    EXPECT_FALSE(window_->document().compareWithSaved());
    EXPECT_TRUE(wordBox(0)->hasFocus());
}

TEST_F(ScramblerWindowTest, CancelledOpenBringsBackWordsFormsAndHeadingsWithUndo)
{
    typeWords({QStringLiteral("plum"), QStringLiteral("fig")});
    scrambleAll();
    settings_.worksheetHeading = "Fruit";
    const QString plum = label(0);
    // The first answer is for the save prompt, and the empty file answer cancels the chooser.
    platform_.messageAnswers.push_back(MessageAnswer::No);  // "Save file?"
    platform_.fileAnswers.push_back(std::nullopt);
    window_->trigger(ToolWindow::CmdOpen);
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, QStringLiteral("Save file?"));
    // Open offers all compatible files, while Save As offered only the .vns filter.
    EXPECT_EQ(platform_.fileRequests.back().filter,
              QStringLiteral("WordScrambler (*.vns)|*.vns|All Compatible Files (*.vn*)|*.vn*|All Files (*.*)|*.*"));
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("plum"));
    EXPECT_EQ(wordBox(1)->text(), QStringLiteral("fig"));
    EXPECT_EQ(label(0), plum);
    EXPECT_EQ(window_->document().row(1).word, "fig");
    EXPECT_EQ(settings_.worksheetHeading, "Fruit");
    EXPECT_TRUE(printEnabled());
    EXPECT_TRUE(enabled(ToolWindow::CmdSave));
    EXPECT_TRUE(enabled(ToolWindow::CmdMake));
    // Cancelling the chooser leaves the document, its heading and its undo step unchanged.
    EXPECT_TRUE(enabled(ToolWindow::CmdUndo));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Word Scrambler - Untitled"));
}

TEST_F(ScramblerWindowTest, OpeningAWordsearchFileGivesUnscrambledWordsInItsCaseAndStaysUntitled)
{
    platform_.fileAnswers.push_back(std::string(VANTREL_TEST_DATA) + "/wordscrambler/fruit.vnw");
    window_->trigger(ToolWindow::CmdOpen);
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_FALSE(wordBox(0)->text().isEmpty());
    for (int row = 0; row < 25; ++row)
        EXPECT_TRUE(label(row).isEmpty()) << row;
    EXPECT_TRUE(printDisabled());
    EXPECT_TRUE(enabled(ToolWindow::CmdMake));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Word Scrambler - Untitled"));
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("apple"));
    // The Wordsearch file's own case mode, upper, is taken; its words arrive without forms and the
    // title stays Untitled.
    EXPECT_EQ(settings_.caseMode, 2);  // the Wordsearch file's upper case
    scrambleAll();
    EXPECT_TRUE(printEnabled());
    // Forms made afterwards follow that case, while the box keeps the word as stored, in lower
    // case.
    EXPECT_EQ(label(0), label(0).toUpper());
    EXPECT_EQ(label(0).size(), 5);
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("apple"));
}

TEST_F(ScramblerWindowTest, AFileOfTheOlderLayoutOpensWithItsScrambledFormsAndName)
{
    // The file is copied into the temporary program folder before it is opened.
    std::filesystem::copy_file(std::string(VANTREL_TEST_DATA) + "/wordscrambler/older.vns", path("older.vns"));
    platform_.fileAnswers.push_back(path("older.vns"));
    window_->trigger(ToolWindow::CmdOpen);
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("cat"));
    EXPECT_EQ(label(0), QStringLiteral("tac"));
    EXPECT_EQ(label(1), QStringLiteral("odg"));
    EXPECT_TRUE(wordBox(24)->text().isEmpty());
    EXPECT_TRUE(printEnabled());
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Word Scrambler - older"));
}

TEST_F(ScramblerWindowTest, AnUnreadableFileIsReportedAndLeavesTheDocumentUntitled)
{
    platform_.fileAnswers.push_back(path("missing.vns"));
    window_->trigger(ToolWindow::CmdOpen);
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text,
              QStringLiteral("File not found!\n") + QString::fromStdString(path("missing.vns")));
    // A missing file gives one message naming its path and one beep.
    EXPECT_EQ(platform_.beeps, 1);
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Word Scrambler - Untitled"));
    EXPECT_TRUE(printDisabled());
}

TEST_F(ScramblerWindowTest, SavePromptOnLeavingNamesTheDocument)
{
    typeWords({QStringLiteral("date")});
    scrambleAll();
    platform_.fileAnswers.push_back(path("dates.vns"));
    window_->trigger(ToolWindow::CmdSaveAs);
    // After Save As the document matches its file.
    EXPECT_FALSE(window_->document().compareWithSaved());

    // A change of case alone is a change to the document.
    platform_.dialogHandlers.push_back([](QDialog& d) {
        static_cast<WordScramblerOptionsDialog&>(d).upperCase()->setChecked(true);
        static_cast<WordScramblerOptionsDialog&>(d).okButton()->click();
        return d.result();
    });
    window_->trigger(ToolWindow::CmdOptions);
    // Cancel on the prompt, which names the saved file, keeps the window up with its words.
    platform_.messageAnswers.push_back(MessageAnswer::Cancel);
    window_->trigger(ToolWindow::CmdMainMenu);
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, QStringLiteral("Save changes to dates?"));
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("date"));
}

// A box takes thirty letters of any alphabet the engine holds, and
// Scramble All moves the Cyrillic letters whole.
TEST_F(ScramblerWindowTest, CyrillicWordsAreTakenToThirtyLettersAndScrambledWhole)
{
    QString long35;
    for (int i = 0; i < 35; ++i)
        long35 += QChar(0x0436 + i % 10);                             // ж з и й к л м н о п
    typeWords({long35, QStringLiteral("\u0457\u0436\u0430\u043a")});  // їжак
    EXPECT_EQ(wordBox(0)->text(), long35.left(30));
    const WordScramblerDocument& doc = window_->document();
    // The length is counted in code points: 30 letters, each two bytes in UTF-8.
    EXPECT_EQ(decodeUtf8(doc.row(0).word).size(), 30u);
    EXPECT_EQ(doc.row(1).word, "їжак");
    scrambleAll();
    // The form is compared in code points, so a letter split across bytes would show up as a
    // mismatch after sorting.
    std::u32string scrambled = decodeUtf8(doc.row(1).scrambled);
    std::u32string word = U"їжак";
    EXPECT_NE(scrambled, word);
    std::sort(scrambled.begin(), scrambled.end());
    std::sort(word.begin(), word.end());
    EXPECT_EQ(scrambled, word);
}

}  // namespace
}  // namespace vantrel
