/*
 * Drives the Wordsearch window end to end over the scripted platform. It covers the starting
 * state, typing, pasting, undo and key moves in the word list editor, making and cancelling a
 * puzzle, the options dialog, damaged and sibling files, and a whole job from typing through
 * printing, saving and reopening. Commands go through trigger() or toolbar clicks, and dialogs,
 * message boxes, file and print choices are answered from queues on platform_ filled before the
 * command. Results are read back from the boxes, settings_, the document and the platform's
 * records, with enabled states checked after each step.
 */
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <fstream>
#include <sstream>

#include "core/ui/char_panel.h"
#include "core/ui/heading_dialogs.h"
#include "support/file_lines.h"
#include "support/pdf_text.h"
#include "wordsearch/ui/wordsearch_options_dialog.h"
#include "wordsearch/wordsearch_file.h"

namespace vantrel {
namespace {

// ---- Set-up and the frame

TEST_F(WordsearchWindowTest, SetUpStartsUntitledWithOnlyTheAlwaysAvailableCommands)
{
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Wordsearch Maker - Untitled"));
    EXPECT_TRUE(front_->isHidden());
    EXPECT_TRUE(wordBox(0)->hasFocus());
    // With no words, no puzzle and no selection, each of these starts off.
    for (auto c : {ToolWindow::CmdMake, ToolWindow::CmdSave, ToolWindow::CmdSaveAs, ToolWindow::CmdPrint,
                   ToolWindow::CmdPrintAnswers, ToolWindow::CmdCopyPuzzle, ToolWindow::CmdUndo, ToolWindow::CmdCut,
                   ToolWindow::CmdCopy, ToolWindow::CmdShowPuzzle, ToolWindow::CmdShowInput})
        EXPECT_FALSE(enabled(c)) << c;
    EXPECT_EQ(window_->toolbar()->buttonState(ToolWindow::ButtonMake), 4);
    EXPECT_EQ(window_->toolbar()->buttonState(ToolWindow::ButtonOpen), 1);
    EXPECT_FALSE(window_->toolsAction(ToolKind::Wordsearch)->isEnabled());
    EXPECT_FALSE(window_->toolsAction(ToolKind::Crossword)->isEnabled());

    // One typed word turns on Make and both saves; clearing the box with Backspace turns Make and
    // Save off again.
    typeInto(wordBox(0), QStringLiteral("cat"));
    EXPECT_TRUE(enabled(ToolWindow::CmdMake));
    EXPECT_TRUE(enabled(ToolWindow::CmdSave));
    EXPECT_TRUE(enabled(ToolWindow::CmdSaveAs));
    EXPECT_EQ(window_->toolbar()->buttonState(ToolWindow::ButtonSave), 1);
    wordBox(0)->selectAll();
    QTest::keyClick(wordBox(0), Qt::Key_Backspace);
    EXPECT_FALSE(enabled(ToolWindow::CmdMake));
    EXPECT_FALSE(enabled(ToolWindow::CmdSave));
}

TEST_F(WordsearchWindowTest, CtrlDFlipsExtraCharactersInWindowAndMainMenu)
{
    // With extra characters off, the digit and the space are refused, so "a7 b" gives "ab".
    typeInto(wordBox(0), QStringLiteral("a7 b"));
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("ab"));
    QTest::keyClick(wordBox(0), Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(settings_.extraCharsAllowed);
    typeChars(wordBox(0), QStringLiteral("7 c"));
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("ab7 c"));
    // Ctrl+D on the main menu's tool button flips the same setting back, so "9 " is refused again.
    QTest::keyClick(front_->toolButton(1), Qt::Key_D, Qt::ControlModifier);
    EXPECT_FALSE(settings_.extraCharsAllowed);
    typeChars(wordBox(0), QStringLiteral("9 "));
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("ab7 c"));
}

// ---- Word list editor

// Letters of every alphabet the engine holds enter a box (Polish ł, Greek);
// the double quote and characters of other scripts (Chinese, Hebrew) never do.
TEST_F(WordsearchWindowTest, DoubleQuoteAndCharactersOfOtherScriptsNeverEnterABox)
{
    QTest::keyClick(wordBox(0), Qt::Key_D, Qt::ControlModifier);  // extra characters on
    // Even with extra characters on, the quote and the Chinese and Hebrew characters are dropped
    // while ł and λ go in.
    typeInto(wordBox(0), QStringLiteral("a\"b\u0142\u4e2d\u05d0c\u03bb"));
    typeInto(clueBox(0), QStringLiteral("x \"y\" \u4e2d z"));
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("ab\u0142c\u03bb"));
    // Only the quotes and 中 go, so the spaces on either side of 中 leave two spaces.
    EXPECT_EQ(clueBox(0)->text(), QStringLiteral("x y  z"));
    EXPECT_EQ(window_->document().word(0), "abłcλ");

    platform_.clipboard = QStringLiteral("say \"hi\"\u0142\u00e9\u4e2d");
    // An empty typeInto only clicks the box, giving it the focus and starting a new edit burst
    // before Paste.
    typeInto(clueBox(1), QString());
    paste();
    EXPECT_EQ(clueBox(1)->text(), QStringLiteral("say hi\u0142\u00e9"));
    typeInto(wordBox(1), QString());
    paste();
    // A word box also drops the space that the clue box kept.
    EXPECT_EQ(wordBox(1)->text(), QStringLiteral("sayhi\u0142\u00e9"));
}

struct PasteCase {
    const char* name;
    bool clueColumn;
    const char* clipboard;
    std::vector<const char*> expected;  // the column from the focused box down
};

class PasteTest : public WordsearchWindowTest, public testing::WithParamInterface<PasteCase> {};

TEST_P(PasteTest, FillsTheColumnDownwards)
{
    const PasteCase& c = GetParam();
    ListBox* start = c.clueColumn ? clueBox(0) : wordBox(0);
    // The focus goes to row 0 of the chosen column, where the paste starts.
    typeInto(start, QString());
    platform_.clipboard = QString::fromUtf8(c.clipboard);
    paste();
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        ListBox* b = c.clueColumn ? clueBox(static_cast<int>(i)) : wordBox(static_cast<int>(i));
        EXPECT_EQ(b->text(), QString::fromUtf8(c.expected[i])) << "row " << i;
    }
}

// Lines split at "\n" or "\r\n", and a word box drops spaces. A line longer than 20 characters is
// cut while the next line still goes to the next box, and an expected "" shows the box after the
// last line left empty.
INSTANTIATE_TEST_SUITE_P(
    Lines, PasteTest,
    testing::Values(PasteCase{"ThreeLinesIntoWordBoxes", false, "cat\ndog\r\nhorse", {"cat", "dog", "horse", ""}},
                    PasteCase{"SpaceDroppedInWordBox", false, "ice cream", {"icecream", ""}},
                    PasteCase{"SpaceKeptInClueBox", true, "ice cream", {"ice cream", ""}},
                    PasteCase{"LongLineCutAtTheLimit",
                              false,
                              "abcdefghijklmnopqrstuvwxyz\nnext",
                              {"abcdefghijklmnopqrst", "next"}}),
    [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

TEST_F(WordsearchWindowTest, PasteStopsAtTheLastBoxOfTheColumn)
{
    // From row 23 only rows 23 and 24 remain: "three" and "four" are dropped, and nothing runs on
    // into the clue column.
    typeInto(wordBox(23), QString());
    platform_.clipboard = QStringLiteral("one\ntwo\nthree\nfour");
    paste();
    EXPECT_EQ(wordBox(23)->text(), QStringLiteral("one"));
    EXPECT_EQ(wordBox(24)->text(), QStringLiteral("two"));
    EXPECT_EQ(clueBox(0)->text(), QString());
}

TEST_F(WordsearchWindowTest, UndoRestoresTheBoxOfTheLastEditBurst)
{
    typeInto(wordBox(3), QStringLiteral("lion"));
    // Typing "tig" and then "er" without a new click is one burst, so one Undo empties box 5 and
    // leaves box 3.
    typeInto(wordBox(5), QStringLiteral("tig"));
    typeChars(wordBox(5), QStringLiteral("er"));
    EXPECT_TRUE(enabled(ToolWindow::CmdUndo));
    window_->trigger(ToolWindow::CmdUndo);
    EXPECT_EQ(wordBox(5)->text(), QString());
    EXPECT_EQ(wordBox(3)->text(), QStringLiteral("lion"));
    EXPECT_TRUE(wordBox(5)->hasFocus());
    // Only the last burst is undone, and Undo turns off after it.
    EXPECT_FALSE(enabled(ToolWindow::CmdUndo));
}

TEST_F(WordsearchWindowTest, ThreeAccentsFromThePanelAreOneUndoStep)
{
    window_->trigger(ToolWindow::CmdCharPanel);
    typeInto(wordBox(0), QStringLiteral("caf"));
    // The button index is the character code minus 192, as the expected é, è and ê show; the three
    // clicks join the burst begun by typing "caf", so one Undo empties the whole box.
    window_->charPanel()->button(0xE9 - 192)->click();
    window_->charPanel()->button(0xE8 - 192)->click();
    window_->charPanel()->button(0xEA - 192)->click();
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("caf\u00e9\u00e8\u00ea"));
    window_->trigger(ToolWindow::CmdUndo);
    EXPECT_EQ(wordBox(0)->text(), QString());

    // The inverted marks are no letters: a beep in a word box, typed in a clue.
    typeInto(wordBox(1), QStringLiteral("si"));
    window_->charPanel()->button(64)->click();
    EXPECT_EQ(wordBox(1)->text(), QStringLiteral("si"));
    EXPECT_EQ(platform_.beeps, 1);
    typeInto(clueBox(1), QStringLiteral("yes"));
    window_->charPanel()->button(65)->click();
    EXPECT_EQ(clueBox(1)->text(), QStringLiteral("yes\u00a1"));
}

TEST_F(WordsearchWindowTest, EnterAndArrowsMoveBetweenBoxesAndStopAtTheEdges)
{
    typeInto(wordBox(0), QString());
    // Return moves from a word to its clue and then to the next row's word, and Up at row 0 stays
    // put.
    QTest::keyClick(wordBox(0), Qt::Key_Return);
    EXPECT_TRUE(clueBox(0)->hasFocus());
    QTest::keyClick(clueBox(0), Qt::Key_Return);
    EXPECT_TRUE(wordBox(1)->hasFocus());
    QTest::keyClick(wordBox(1), Qt::Key_Up);
    EXPECT_TRUE(wordBox(0)->hasFocus());
    QTest::keyClick(wordBox(0), Qt::Key_Up);
    EXPECT_TRUE(wordBox(0)->hasFocus());

    typeInto(clueBox(24), QString());
    // At row 24, Return and Down have nowhere to go: the focus stays and no text is added.
    QTest::keyClick(clueBox(24), Qt::Key_Return);
    EXPECT_TRUE(clueBox(24)->hasFocus());
    typeInto(wordBox(24), QString());
    QTest::keyClick(wordBox(24), Qt::Key_Down);
    EXPECT_TRUE(wordBox(24)->hasFocus());
    EXPECT_TRUE(wordBox(24)->text().isEmpty());
}

TEST_F(WordsearchWindowTest, CopyListTakesTheColumnOfTheFocusedBox)
{
    typeWords({QStringLiteral("sun"), QStringLiteral("moon")});
    typeInto(clueBox(1), QStringLiteral("night"));
    window_->trigger(ToolWindow::CmdCopyList);
    const QString clues = platform_.clipboard;
    // 25 rows joined by 24 newlines; with the focus in the clue column the clues are copied, so
    // the empty clue of row 0 gives the leading "\n".
    EXPECT_EQ(clues.count(QLatin1Char('\n')), 24);
    EXPECT_TRUE(clues.startsWith(QStringLiteral("\nnight\n")));
    // Moving the focus to the word column makes Copy List take the words instead.
    typeInto(wordBox(0), QString());
    window_->trigger(ToolWindow::CmdCopyList);
    EXPECT_TRUE(platform_.clipboard.startsWith(QStringLiteral("sun\nmoon\n")));
}

// ---- Making

TEST_F(WordsearchWindowTest, EditingAfterMakingDropsThePuzzleAndUndoBringsItBackOnlyWhenSaved)
{
    typeWords({QStringLiteral("apple"), QStringLiteral("pear")});
    makePuzzle();
    EXPECT_TRUE(enabled(ToolWindow::CmdPrint));
    window_->trigger(ToolWindow::CmdShowInput);
    // Editing drops the made puzzle, so Print and Show Puzzle turn off.
    typeInto(wordBox(2), QStringLiteral("fig"));
    EXPECT_FALSE(enabled(ToolWindow::CmdPrint));
    EXPECT_FALSE(enabled(ToolWindow::CmdShowPuzzle));
    window_->trigger(ToolWindow::CmdUndo);
    // Never saved: the list differs from the saved one, printing stays off.
    EXPECT_FALSE(enabled(ToolWindow::CmdPrint));

    makePuzzle();
    platform_.fileAnswers.push_back(path("fruit.vnw"));
    // Saving after making records the list together with its puzzle, so undoing back to that list
    // brings the puzzle and both prints back.
    window_->trigger(ToolWindow::CmdSaveAs);
    window_->trigger(ToolWindow::CmdShowInput);
    typeInto(wordBox(2), QStringLiteral("fig"));
    EXPECT_FALSE(enabled(ToolWindow::CmdPrint));
    window_->trigger(ToolWindow::CmdUndo);
    EXPECT_TRUE(enabled(ToolWindow::CmdPrint));
    EXPECT_TRUE(enabled(ToolWindow::CmdShowPuzzle));
    EXPECT_TRUE(enabled(ToolWindow::CmdPrintAnswers));
}

TEST_F(WordsearchWindowTest, OpeningAMenuWhileMakingCancelsAndRestoresThePuzzle)
{
    typeWords({QStringLiteral("apple"), QStringLiteral("pear")});
    makePuzzle();
    const auto grid = window_->document().puzzle().grid;
    // A second Make starts over from 0 fitted words; opening a menu cancels it and the earlier
    // grid returns with Print still on.
    window_->trigger(ToolWindow::CmdMake);
    ASSERT_TRUE(window_->making());
    EXPECT_TRUE(window_->cancelBox()->isVisible());
    EXPECT_EQ(window_->fittedLabel()->text(), QStringLiteral("Words fitted: 0"));
    emit window_->menu(0)->aboutToShow();
    EXPECT_FALSE(window_->making());
    EXPECT_TRUE(window_->cancelBox()->isHidden());
    EXPECT_TRUE(window_->puzzleViewShown());
    EXPECT_EQ(window_->document().puzzle().grid, grid);
    EXPECT_TRUE(enabled(ToolWindow::CmdPrint));
}

TEST_F(WordsearchWindowTest, CancelButtonBeforeAnyPuzzleReturnsToTheWordList)
{
    typeWords({QStringLiteral("apple")});
    window_->trigger(ToolWindow::CmdMake);
    // Cancel before any puzzle exists returns to the word list with the typed word kept and no
    // puzzle made.
    window_->cancelButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->making(); }, 5000));
    EXPECT_FALSE(window_->puzzleViewShown());
    EXPECT_TRUE(wordBox(0)->isVisible());
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("apple"));
    EXPECT_FALSE(window_->document().puzzleExists());
}

TEST_F(WordsearchWindowTest, WordsThatDoNotFitAreReportedWithTheSorryMessage)
{
    // Eight words of eight letters on an 8 x 8 grid along one direction: at
    // most eight rows, so a ninth word cannot fit.
    QStringList words;
    for (int i = 0; i < 9; ++i)
        words << QString(8, QChar('a' + i));
    typeWords(words);
    window_->optionsDialog()->prepare();
    platform_.dialogHandlers.push_back([this](QDialog& d) {
        auto& o = static_cast<WordsearchOptionsDialog&>(d);
        // Size index 0 and only the first direction box, so the settings end with directions equal
        // to 1.
        o.sizeList()->setCurrentIndex(0);
        for (int k = 1; k < 8; ++k)
            o.directionBox(k)->setChecked(false);
        o.directionBox(0)->setChecked(true);
        o.okButton()->click();
        return d.result();
    });
    window_->trigger(ToolWindow::CmdOptions);
    EXPECT_EQ(window_->document().settings().directions, 1);
    makePuzzle();
    ASSERT_EQ(platform_.messages.size(), 1u);
    // Only the ninth word, the one left out, is named after the count of 8.
    EXPECT_EQ(platform_.messages[0].text,
              QStringLiteral("Sorry! I have only managed \n8 words.\nTry a larger square!\n"
                             "\"iiiiiiii\": there was no room left (try a larger size or more directions)."));
    EXPECT_EQ(platform_.messages[0].icon, MessageIcon::Exclamation);
}

TEST_F(WordsearchWindowTest, OptionsRefuseNoDirectionAndRedrawACaseChange)
{
    typeWords({QStringLiteral("apple"), QStringLiteral("pear")});
    makePuzzle();
    platform_.dialogHandlers.push_back([this](QDialog& d) {
        auto& o = static_cast<WordsearchOptionsDialog&>(d);
        // With every direction unchecked, OK is refused with a message and the dialog stays open
        // for more changes.
        for (int k = 0; k < 8; ++k)
            o.directionBox(k)->setChecked(false);
        o.okButton()->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_EQ(platform_.messages.back().text, QStringLiteral("No direction choices made!"));
        EXPECT_EQ(platform_.messages.back().icon, MessageIcon::Exclamation);
        // The first arrow checks direction box 0 again, and then boxes 1 to 3 and lower case are
        // chosen.
        o.arrow(0)->clicked();
        EXPECT_TRUE(o.directionBox(0)->isChecked());
        for (int k = 1; k < 4; ++k)
            o.directionBox(k)->setChecked(true);
        o.lowerCase()->setChecked(true);
        o.okButton()->click();
        return d.result();
    });
    // OK with a new case redraws the puzzle in lower case while the puzzle view stays up.
    window_->trigger(ToolWindow::CmdOptions);
    EXPECT_EQ(settings_.caseMode, kWordsearchLowerCase);
    EXPECT_TRUE(window_->puzzleViewShown());
    bool sawLower = false;
    for (const DrawItem& item : window_->puzzleBox()->drawList().items)
        if (const auto* t = std::get_if<DrawText>(&item); t && t->text != "-")
            sawLower = sawLower || (t->text[0] >= 'a' && t->text[0] <= 'z');
    EXPECT_TRUE(sawLower);
}

// ---- Files

TEST_F(WordsearchWindowTest, DamagedFileStaysUntitledSoSaveAsksForAName)
{
    {
        std::ofstream out(path("broken.vnw"), std::ios::binary);
        // A header line and a single word line, which the read refuses.
        out << " 1111          2             20            3             1 \r\nlion\r\n";
    }
    platform_.fileAnswers.push_back(path("broken.vnw"));
    window_->trigger(ToolWindow::CmdOpen);
    EXPECT_EQ(platform_.beeps, 1);
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text,
              QStringLiteral("Cannot read file.\n") + QString::fromStdString(path("broken.vnw")));
    // The failed file gives the document no name, so it stays Untitled.
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Wordsearch Maker - Untitled"));
    const std::string before = wholeFile(path("broken.vnw"));

    typeInto(wordBox(1), QStringLiteral("tiger"));
    platform_.fileAnswers.push_back(std::nullopt);
    // Save on an untitled document asks for a name through Save As; cancelling it leaves
    // broken.vnw untouched.
    window_->trigger(ToolWindow::CmdSave);
    ASSERT_EQ(platform_.fileRequests.size(), 2u);
    EXPECT_EQ(platform_.fileRequests[1].title, QStringLiteral("Save As"));
    EXPECT_EQ(wholeFile(path("broken.vnw")), before);
}

TEST_F(WordsearchWindowTest, OpeningASiblingFileKeepsTheDocumentUntitled)
{
    {
        std::ofstream out(path("cross.vnx"), std::ios::binary);
        out << " 0             0 \r\n";
        for (int i = 0; i < 25; ++i)
            out << (i == 0 ? "owl" : "") << "\r\n\"" << (i == 0 ? "a bird that hoots at night, wise" : "")
                << "\"\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
    }
    platform_.fileAnswers.push_back(path("cross.vnx"));
    window_->trigger(ToolWindow::CmdOpen);
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("owl"));
    EXPECT_EQ(clueBox(0)->text(), QStringLiteral("a bird that hoots at night, wise"));
    // The list and clue come in, the title stays Untitled, and with no puzzle Make is on but Print
    // is off.
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Wordsearch Maker - Untitled"));
    EXPECT_TRUE(enabled(ToolWindow::CmdMake));
    EXPECT_FALSE(enabled(ToolWindow::CmdPrint));
}

// ---- One whole job

TEST_F(WordsearchWindowTest, WholeJobTypeMakePrintCopySaveNewOpen)
{
    const QStringList words = {QStringLiteral("elephant"), QStringLiteral("giraffe"), QStringLiteral("zebra"),
                               QStringLiteral("lion"),     QStringLiteral("tiger"),   QStringLiteral("monkey"),
                               QStringLiteral("hippo")};
    typeWords(words);
    makePuzzle();
    EXPECT_TRUE(window_->puzzleBox()->isVisible());
    EXPECT_TRUE(wordBox(0)->isHidden());
    // Making marks the document modified.
    EXPECT_TRUE(settings_.modified);
    EXPECT_EQ(window_->toolbar()->buttonState(ToolWindow::ButtonPrint), 1);

    // Worksheet to a PDF, with a heading typed into GetPrint.
    platform_.dialogHandlers.push_back([](QDialog& d) {
        auto& g = static_cast<GetPrintDialog&>(d);
        // With no clues typed, option 1 is checked, option 2 is disabled and the number box is
        // hidden.
        EXPECT_TRUE(g.clueOption(1)->isChecked());
        EXPECT_FALSE(g.clueOption(2)->isEnabled());
        EXPECT_TRUE(g.numberBox()->isHidden());
        // The typed "\n" is stored as "\r\n" in the worksheet heading.
        g.instText()->setPlainText(QStringLiteral("Zoo animals\nFind the words."));
        return clickOk(d);
    });
    platform_.printAnswers.push_back({ScriptedPlatform::PrintAnswer::Pdf, path("sheet.pdf")});
    window_->trigger(ToolWindow::CmdPrint);
    ASSERT_TRUE(std::filesystem::exists(path("sheet.pdf")));
    const std::string sheet = pdfText(path("sheet.pdf"));
    EXPECT_NE(sheet.find("Zoo animals"), std::string::npos);
    EXPECT_NE(sheet.find("Words:"), std::string::npos);
    EXPECT_NE(sheet.find("elephant"), std::string::npos);
    EXPECT_EQ(settings_.worksheetHeading, "Zoo animals\r\nFind the words.");
    // busyDepth is back at 0, so each busy state begun while printing was ended.
    EXPECT_EQ(platform_.busyDepth, 0);

    // Answer sheet to a PDF with the suggested heading.
    platform_.dialogHandlers.push_back([](QDialog& d) {
        auto& g = static_cast<GetTitleDialog&>(d);
        // The answer heading box offers "Answer sheet".
        EXPECT_EQ(g.answerText()->text(), QStringLiteral("Answer sheet"));
        return clickOk(d);
    });
    platform_.printAnswers.push_back({ScriptedPlatform::PrintAnswer::Pdf, path("answers.pdf")});
    window_->trigger(ToolWindow::CmdPrintAnswers);
    ASSERT_TRUE(std::filesystem::exists(path("answers.pdf")));
    EXPECT_NE(pdfText(path("answers.pdf")).find("Answer sheet"), std::string::npos);

    window_->trigger(ToolWindow::CmdCopyPuzzle);
    // Either the whole two-line heading or at least its first words start the copy.
    EXPECT_TRUE(platform_.clipboard.startsWith(QStringLiteral("Zoo animals\r\nFind the words.\n\n")) ||
                platform_.clipboard.startsWith(QStringLiteral("Zoo animals")));
    EXPECT_TRUE(platform_.clipboard.contains(QStringLiteral("Words:")));
    EXPECT_TRUE(window_->clipIcon()->isVisible());

    platform_.fileAnswers.push_back(path("zoo.vnw"));
    window_->trigger(ToolWindow::CmdSaveAs);
    // Save As clears modified, so New then asks nothing.
    EXPECT_FALSE(settings_.modified);
    // Copied, so that the reopened puzzle can be compared cell for cell.
    const WordsearchPuzzle made = window_->document().puzzle();

    window_->trigger(ToolWindow::CmdNew);
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_TRUE(wordBox(0)->text().isEmpty());
    EXPECT_FALSE(window_->puzzleViewShown());
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Wordsearch Maker - Untitled"));

    platform_.fileAnswers.push_back(path("zoo.vnw"));
    window_->trigger(ToolWindow::CmdOpen);
    EXPECT_TRUE(platform_.messages.empty());
    const WordsearchPuzzle& back = window_->document().puzzle();
    // Grid, marks and word list come back as made, and the window opens on the puzzle with Print
    // on and the file's name in the title.
    EXPECT_EQ(back.grid, made.grid);
    EXPECT_EQ(back.marks, made.marks);
    EXPECT_EQ(back.words, made.words);
    EXPECT_TRUE(window_->puzzleViewShown());
    EXPECT_TRUE(enabled(ToolWindow::CmdPrint));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Wordsearch Maker - zoo"));
    EXPECT_EQ(settings_.worksheetHeading, "Zoo animals\r\nFind the words.");

    window_->trigger(ToolWindow::CmdShowInput);
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("elephant"));
    EXPECT_EQ(wordBox(6)->text(), QStringLiteral("hippo"));
    // The word list came back too, so Show Puzzle is on from the list view.
    EXPECT_TRUE(enabled(ToolWindow::CmdShowPuzzle));
}

TEST_F(WordsearchWindowTest, PrintDialogCancelledKeepsWhatGetPrintStored)
{
    typeWords({QStringLiteral("apple")});
    typeInto(clueBox(0), QStringLiteral("a red fruit"));
    makePuzzle();
    platform_.dialogHandlers.push_back([](QDialog& d) {
        auto& g = static_cast<GetPrintDialog&>(d);
        // With a clue typed, option 2 starts checked; the choice of 0 is stored even though the
        // print dialog is then cancelled.
        EXPECT_TRUE(g.clueOption(2)->isChecked());
        g.clueOption(0)->setChecked(true);
        return clickOk(d);
    });
    platform_.printAnswers.push_back({ScriptedPlatform::PrintAnswer::Cancel, {}});
    window_->trigger(ToolWindow::CmdPrint);
    EXPECT_EQ(settings_.clueMode, 0);
    EXPECT_EQ(platform_.printDialogs, 1);
    EXPECT_EQ(platform_.busyDepth, 0);

    platform_.dialogHandlers.push_back([](QDialog& d) {
        // Cancelling the heading dialog stops before the print dialog, so its count stays at 1.
        static_cast<HeadingDialogBase&>(d).cancelButton()->click();
        return d.result();
    });
    window_->trigger(ToolWindow::CmdPrint);
    EXPECT_EQ(platform_.printDialogs, 1);
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

TEST_F(WordsearchWindowTest, MainMenuParksTheListAndCancelStaysInTheTool)
{
    typeWords({QStringLiteral("owl")});
    typeInto(clueBox(0), QStringLiteral("hoots"));
    // Cancel at the save prompt keeps the window open with its list.
    platform_.messageAnswers.push_back(MessageAnswer::Cancel);
    window_->trigger(ToolWindow::CmdMainMenu);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("owl"));

    platform_.messageAnswers.push_back(MessageAnswer::No);
    // No leaves without saving: the list is parked in the context and the boxes are cleared.
    window_->clickButton(ToolWindow::ButtonMainMenu);
    EXPECT_TRUE(window_->isHidden());
    EXPECT_TRUE(front_->isVisible());
    ASSERT_TRUE(context_->parkedList());
    EXPECT_EQ(context_->parkedList()->words[0], "owl");
    EXPECT_EQ(context_->parkedList()->clues[0], "hoots");
    EXPECT_TRUE(wordBox(0)->text().isEmpty());
    EXPECT_TRUE(clueBox(0)->text().isEmpty());
}

TEST_F(WordsearchWindowTest, KeyboardSelectionCutsAndUndoBringsItBack)
{
    typeInto(wordBox(0), QStringLiteral("lion"));
    EXPECT_FALSE(enabled(ToolWindow::CmdCut));
    // Shift+Home selects the typed word, which turns Cut and Copy on.
    QTest::keyClick(wordBox(0), Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_TRUE(enabled(ToolWindow::CmdCut));
    EXPECT_TRUE(enabled(ToolWindow::CmdCopy));
    // Cut puts the word on the clipboard, empties the box and turns Paste on, and Undo puts the
    // word back.
    window_->clickButton(ToolWindow::ButtonCut);
    EXPECT_EQ(platform_.clipboard, QStringLiteral("lion"));
    EXPECT_TRUE(wordBox(0)->text().isEmpty());
    EXPECT_FALSE(enabled(ToolWindow::CmdCut));
    EXPECT_TRUE(enabled(ToolWindow::CmdPaste));
    window_->trigger(ToolWindow::CmdUndo);
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("lion"));
}

TEST_F(WordsearchWindowTest, OptionsHelpOpensTheWordsearchPageAndCancelChangesNothing)
{
    platform_.dialogHandlers.push_back([this](QDialog& d) {
        auto& o = static_cast<WordsearchOptionsDialog&>(d);
        o.sizeList()->setCurrentIndex(0);
        o.distracters()->setChecked(true);
        // Queued from inside the handler, so it answers the help window that Help opens while the
        // options dialog is up.
        platform_.dialogHandlers.push_back([](QDialog& help) {
            EXPECT_EQ(help.windowTitle(), QStringLiteral("Wordsearch Maker"));
            return QDialog::Accepted;
        });
        o.helpButton()->click();
        // Cancel after these changes leaves the size at 20 and distracters off.
        o.cancelButton()->click();
        return d.result();
    });
    window_->trigger(ToolWindow::CmdOptions);
    EXPECT_EQ(window_->document().settings().size, 20);
    EXPECT_FALSE(settings_.distracters);
    // Prepared again, the dialog shows index 12 and an unchecked box, the choices from before the
    // cancelled opening.
    window_->optionsDialog()->prepare();
    EXPECT_EQ(window_->optionsDialog()->sizeList()->currentIndex(), 12);
    EXPECT_FALSE(window_->optionsDialog()->distracters()->isChecked());
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

TEST_F(WordsearchWindowTest, MiddleButtonPastesNothing)
{
    // The selection clipboard holds a quote, which a box would drop anyway, but a middle click
    // pastes nothing at all.
    QGuiApplication::clipboard()->setText(QStringLiteral("x\"y"), QClipboard::Selection);
    typeInto(wordBox(0), QStringLiteral("ab"));
    QTest::mouseClick(wordBox(0), Qt::MiddleButton);
    EXPECT_EQ(wordBox(0)->text(), QStringLiteral("ab"));
}

}  // namespace
}  // namespace vantrel
