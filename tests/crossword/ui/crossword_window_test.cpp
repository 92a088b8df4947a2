/*
 * These tests drive one Crossword window through its whole use: the word list and its limits,
 * Paste, the clue mode, making, printing, copying, saving, opening, Undo, the options and Greek
 * input. Each test queues its scripted answers first: message answers, file names, dialog
 * handlers, print targets and fonts. It then fires a command with trigger and reads the outcome
 * from the document, the shared settings_, the commands' enabled state and what the platform
 * recorded. Making and printing finish later, so tests wait on making() or printing() with
 * QTest::qWaitFor before checking. Several tests assert that one step leaves a given state for the
 * next one, so their order inside a test matters.
 */
#include "crossword_window_fixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFrame>

#include "core/ui/char_panel.h"
#include "core/unicode_text.h"
#include "core/ui/puzzle_box.h"
#include "crossword/crossword_sheets.h"
#include "core/ui/making_runner.h"
#include "core/ui/picture_toolbar.h"
#include "crossword/ui/crossword_options_dialog.h"
#include "support/preview_check.h"

namespace vantrel {
namespace {

// Four words with clues, "castle" the longest; the whole-job test expects all four to be laid.
const std::vector<std::pair<QString, QString>> kJob = {
    {QStringLiteral("castle"), QStringLiteral("A king lives here")},
    {QStringLiteral("cat"), QStringLiteral("It purrs")},
    {QStringLiteral("table"), QStringLiteral("You eat at it")},
    {QStringLiteral("lemon"), QStringLiteral("A sour fruit")},
};

// 25 words, none of which shares a letter with "qqq": no attempt lays them all.
QStringList neverFits()
{
    // The last word, "zzz", shares no letter with the other 24, so no attempt can lay it. The
    // report is expected to name it.
    QStringList words = {"cat",       "dog",     "horse",    "rabbit",   "elephant", "giraffe",   "kangaroo",
                         "penguin",   "dolphin", "tortoise", "hamster",  "leopard",  "parrot",    "owl",
                         "butterfly", "octopus", "antelope", "flamingo", "ostrich",  "porcupine", "mouse",
                         "beetle",    "spider",  "donkey",   "zzz"};
    return words;
}

// Removes spaces and ASCII digits alike, so an answer row drawn as "C A S T L E" becomes "CASTLE",
// and cell numbers between letters vanish too.
std::string withoutSpaces(std::string text)
{
    std::erase_if(text, [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
    return text;
}

// ---- Set-up and the word list

TEST_F(CrosswordWindowTest, SetUpShowsTheWordListUntitledWithItsLabelsAndLimits)
{
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Crossword Maker - Untitled"));
    EXPECT_EQ(editor().wordsLabel()->text(), QStringLiteral("Words:"));
    EXPECT_EQ(editor().cluesLabel()->text(), QStringLiteral("Clues:"));
    EXPECT_TRUE(editor().cluesLabel()->isVisible());
    EXPECT_TRUE(wordBox(0)->hasFocus());
    EXPECT_EQ(settings_.puzzleFont, (FontSpec{"Times New Roman", 14, true, false}));
    // With an empty list, every one of these is off. Streaming c names the failing command.
    for (auto c : {ToolWindow::CmdMake, ToolWindow::CmdSave, ToolWindow::CmdPrint, ToolWindow::CmdPrintAnswers,
                   ToolWindow::CmdCopyPuzzle, ToolWindow::CmdShowPuzzle, ToolWindow::CmdShowInput, ToolWindow::CmdUndo})
        EXPECT_FALSE(enabled(c)) << c;
    // The window's own entry in the Tools menu is off; only the other tools are offered.
    EXPECT_FALSE(window_->toolsAction(ToolKind::Crossword)->isEnabled());
    EXPECT_EQ(window_->action(ToolWindow::CmdCopyList)->text(), QStringLiteral("Copy &List"));

    // 25 letters and 90 characters are typed, and the boxes keep 20 and 80.
    typeInto(wordBox(0), QString(25, QLatin1Char('w')));
    typeInto(clueBox(0), QString(90, QLatin1Char('c')));
    EXPECT_EQ(wordBox(0)->text().size(), 20);
    EXPECT_EQ(clueBox(0)->text().size(), 80);
    // One word is enough to turn on Make and Save.
    EXPECT_TRUE(enabled(ToolWindow::CmdMake));
    EXPECT_TRUE(enabled(ToolWindow::CmdSave));
}

// One Paste run: the column to paste into, the clipboard text and what each box should hold
// afterwards. The name becomes the test's suffix.
struct PasteCase {
    const char* name;
    bool clueColumn;
    QString clipboard;
    std::vector<QString> expected;  // the column from row 0 down
};

class CrosswordPasteTest : public CrosswordWindowTest, public testing::WithParamInterface<PasteCase> {};

TEST_P(CrosswordPasteTest, ALineFillsABoxUpToItsLimit)
{
    const PasteCase& c = GetParam();
    ListBox* first = c.clueColumn ? clueBox(0) : wordBox(0);
    // The click gives the first box of the chosen column the focus, which is where Paste goes.
    QTest::mouseClick(first, Qt::LeftButton);
    platform_.clipboard = c.clipboard;
    // Emitting aboutToShow runs whatever the window hooks to that menu, as opening the Edit menu
    // would, before Paste is fired.
    emit window_->menu(1)->aboutToShow();
    window_->trigger(ToolWindow::CmdPaste);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        ListBox* box = c.clueColumn ? clueBox(static_cast<int>(i)) : wordBox(static_cast<int>(i));
        EXPECT_EQ(box->text(), c.expected[i]) << i;
    }
}

// A long line is cut to the box's limit (30 letters give 20, 100 give 80). Several lines fill the
// rows downward: words drop spaces and hyphens, while clues keep spaces, drop double quotes and
// split at CR-LF as well as LF.
INSTANTIATE_TEST_SUITE_P(
    Lines, CrosswordPasteTest,
    testing::Values(PasteCase{"LongWordCutTo20", false, QString(30, QLatin1Char('a')), {QString(20, QLatin1Char('a'))}},
                    PasteCase{"LongClueCutTo80", true, QString(100, QLatin1Char('b')), {QString(80, QLatin1Char('b'))}},
                    PasteCase{"WordsKeepOnlyLetters",
                              false,
                              QStringLiteral("ice cream\nsun-hat\n"),
                              {QStringLiteral("icecream"), QStringLiteral("sunhat")}},
                    PasteCase{"CluesKeepSpacesAndDropQuotes",
                              true,
                              QStringLiteral("a \"cold\" treat\r\nhot sun"),
                              {QStringLiteral("a cold treat"), QStringLiteral("hot sun")}}),
    [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

// ---- clueMode

TEST_F(CrosswordWindowTest, ClueModeFollowsSetUpNewCluesAndFocus)
{
    // With no clue typed, the mode starts at 1.
    EXPECT_EQ(settings_.clueMode, 1);
    typeInto(wordBox(0), QStringLiteral("cat"));
    // A clue in any box, here the fourth, raises the mode to 2, and erasing it brings it back to
    // 1.
    typeInto(clueBox(3), QStringLiteral("pet"));
    EXPECT_EQ(settings_.clueMode, 2);
    clueBox(3)->selectAll();
    QTest::keyClick(clueBox(3), Qt::Key_Backspace);
    EXPECT_EQ(settings_.clueMode, 1);

    // A clue box taking the focus sets it again from the clues.
    settings_.clueMode = 0;
    QTest::mouseClick(clueBox(5), Qt::LeftButton);
    EXPECT_EQ(settings_.clueMode, 1);

    // With No to the save prompt, New drops "cat" unsaved and resets the mode to 0.
    platform_.messageAnswers.push_back(MessageAnswer::No);
    window_->trigger(ToolWindow::CmdNew);
    EXPECT_EQ(settings_.clueMode, 0);
    EXPECT_TRUE(wordBox(0)->text().isEmpty());

    // Set-up: 2 when the first clue box holds a clue.
    window_->trigger(ToolWindow::CmdMainMenu);
    // Built field by field, the input carries only a list, given while the window is hidden so
    // that bringUp runs the set-up again.
    HandedInput handed;
    handed.list = WordListRows{};
    handed.list->words[0] = "dog";
    handed.list->clues[0] = "barks";
    window_->takeInput(handed);
    bringUp(*window_);
    EXPECT_EQ(settings_.clueMode, 2);
}

// ---- A whole job

class CrosswordJobTest : public CrosswordWindowTest {};

TEST_F(CrosswordJobTest, TypeMakePrintCopySaveNewOpenGivesTheSameCrosswordBack)
{
    typeRows(kJob);
    ASSERT_NO_FATAL_FAILURE(makeCrossword());
    // The streamed text is built only when the check fails, which is when messages has a first
    // entry.
    EXPECT_TRUE(platform_.messages.empty()) << platform_.messages.front().text.toStdString();
    EXPECT_TRUE(window_->document().puzzleExists());
    EXPECT_TRUE(window_->puzzleBox()->isVisible());
    EXPECT_FALSE(window_->puzzleBox()->drawList().items.empty());
    // The puzzle view replaces the word list, so the word boxes are hidden.
    EXPECT_TRUE(wordBox(0)->isHidden());
    for (auto c : {ToolWindow::CmdPrint, ToolWindow::CmdPrintAnswers, ToolWindow::CmdCopyPuzzle,
                   ToolWindow::CmdShowInput, ToolWindow::CmdSave})
        EXPECT_TRUE(enabled(c)) << c;
    for (auto c : {ToolWindow::CmdShowPuzzle, ToolWindow::CmdCopyList, ToolWindow::CmdUndo, ToolWindow::CmdCharPanel})
        EXPECT_FALSE(enabled(c)) << c;
    // A copy is kept to compare with what Open brings back later.
    const CrosswordPuzzle made = window_->document().puzzle();
    EXPECT_EQ(made.placedCount, 4);

    // The worksheet in its three clue modes, then the answers.
    struct Sheet {
        int clueMode;
        std::string pdf;
    };
    const std::vector<Sheet> sheets = {{2, path("clues.pdf")}, {1, path("words.pdf")}, {0, path("none.pdf")}};
    for (const Sheet& sheet : sheets) {
        // Each print queues a handler that checks option 2 is offered (the list has clues), writes
        // the heading, picks the sheet's mode and confirms. The PDF answer below sends that print
        // to a file.
        platform_.dialogHandlers.push_back([&](QDialog& d) {
            auto& dialog = static_cast<GetPrintDialog&>(d);
            EXPECT_TRUE(dialog.clueOption(2)->isEnabled());
            dialog.instText()->setPlainText(QStringLiteral("Castle words"));
            dialog.clueOption(sheet.clueMode)->setChecked(true);
            return clickOk(d);
        });
        platform_.printAnswers.push_back({ScriptedPlatform::PrintAnswer::Pdf, sheet.pdf});
        window_->trigger(ToolWindow::CmdPrint);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->printing(); }, 5000));
        // The mode picked in the dialog stays in settings_ after printing, so the last one, 0, is
        // still set for Copy Puzzle.
        EXPECT_EQ(settings_.clueMode, sheet.clueMode);
    }
    const std::string clues = pdfText(sheets[0].pdf);
    const std::string words = pdfText(sheets[1].pdf);
    const std::string none = pdfText(sheets[2].pdf);
    for (const std::string* t : {&clues, &words, &none})
        EXPECT_NE(t->find("Castle words"), std::string::npos);
    // Only the clue sheet carries the Across and Down lists, the clue text and numbers; the word
    // sheet lists the words instead; the third sheet has neither.
    EXPECT_NE(clues.find("Across:"), std::string::npos);
    EXPECT_NE(clues.find("Down:"), std::string::npos);
    EXPECT_NE(clues.find("A sour fruit"), std::string::npos);
    EXPECT_NE(clues.find("1"), std::string::npos);
    EXPECT_EQ(words.find("Across:"), std::string::npos);
    for (const char* w : {"castle", "cat", "table", "lemon"})
        EXPECT_NE(words.find(w), std::string::npos) << w;
    EXPECT_EQ(none.find("Across:"), std::string::npos);
    EXPECT_EQ(none.find("lemon"), std::string::npos);
    EXPECT_EQ(none.find("A sour fruit"), std::string::npos);

    platform_.dialogHandlers.push_back([](QDialog& d) {
        // The title dialog for the answers starts with "Answer sheet", which is confirmed
        // unchanged.
        EXPECT_EQ(static_cast<GetTitleDialog&>(d).answerText()->text(), QStringLiteral("Answer sheet"));
        return clickOk(d);
    });
    platform_.printAnswers.push_back({ScriptedPlatform::PrintAnswer::Pdf, path("answers.pdf")});
    window_->trigger(ToolWindow::CmdPrintAnswers);
    const std::string answers = pdfText(path("answers.pdf"));
    EXPECT_NE(answers.find("Answer sheet"), std::string::npos);
    // The longest word lies across: its row reads CASTLE once spaces and numbers go.
    EXPECT_NE(withoutSpaces(answers).find("CASTLE"), std::string::npos) << answers;

    // Copy Puzzle: the heading, 20 grid lines of 40 characters and (clueMode 0) nothing more.
    window_->trigger(ToolWindow::CmdCopyPuzzle);
    EXPECT_TRUE(window_->clipIcon()->isVisible());
    // Splitting gives 23 parts: the heading, a blank line, 20 grid rows, and the part after the
    // last newline.
    const QStringList lines = platform_.clipboard.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 1 + 1 + 20 + 1);
    EXPECT_EQ(lines[0], QStringLiteral("Castle words"));
    EXPECT_TRUE(lines[1].isEmpty());
    // A cell is a letter and a space, as "C A S T L E " shows, so 20 cells make 40 characters.
    for (int r = 0; r < 20; ++r)
        EXPECT_EQ(lines[2 + r].size(), 40) << r;
    EXPECT_TRUE(platform_.clipboard.contains(QStringLiteral("C A S T L E ")));

    // Save As, New, Open: the same crossword, numbers and clues come back.
    platform_.fileAnswers.push_back(path("castle.list.vnx"));
    window_->trigger(ToolWindow::CmdSaveAs);
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Crossword Maker - castle"));
    ASSERT_TRUE(std::filesystem::exists(path("castle.vnx")));
    // No prompt comes up, because nothing changed since the save.
    window_->trigger(ToolWindow::CmdNew);
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_TRUE(wordBox(0)->isVisible());
    EXPECT_TRUE(wordBox(0)->text().isEmpty());
    EXPECT_FALSE(enabled(ToolWindow::CmdPrint));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Crossword Maker - Untitled"));

    platform_.fileAnswers.push_back(path("castle.vnx"));
    window_->trigger(ToolWindow::CmdOpen);
    // Open asks for "*.vnx", with a filter of description|pattern pairs.
    EXPECT_EQ(platform_.fileRequests.back().fileName, "*.vnx");
    EXPECT_EQ(platform_.fileRequests.back().filter,
              QStringLiteral("Crossword Files (*.vnx)|*.vnx|All Compatible Files (*.vn*)|*.vn*|All Files (*.*)|*.*"));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Crossword Maker - castle"));
    EXPECT_TRUE(window_->puzzleViewShown());
    EXPECT_TRUE(enabled(ToolWindow::CmdPrint));
    // Grid, numbering and each entry's clue match the crossword made earlier.
    EXPECT_EQ(window_->document().puzzle().grid, made.grid);
    EXPECT_EQ(window_->document().puzzle().numberEntries(), made.numberEntries());
    for (int e = 0; e < 4; ++e)
        EXPECT_EQ(window_->document().puzzle().entries[e].clue, made.entries[e].clue);
    EXPECT_EQ(settings_.clueMode, 0);
    EXPECT_FALSE(settings_.modified);

    // The words come back in their boxes behind the crossword.
    window_->trigger(ToolWindow::CmdShowInput);
    EXPECT_EQ(wordBox(3)->text(), QStringLiteral("lemon"));
    EXPECT_EQ(clueBox(0)->text(), QStringLiteral("A king lives here"));
    EXPECT_TRUE(enabled(ToolWindow::CmdShowPuzzle));
    window_->trigger(ToolWindow::CmdExit);
    // Exit raises no prompt, since the opened document was not changed.
    EXPECT_TRUE(platform_.messages.empty());  // nothing changed since the open
}

TEST_F(CrosswordWindowTest, PrintOwnCluesIsOfferedOnlyWhenAClueExists)
{
    // The words have no clues, so the print dialog must not offer printing the teacher's own
    // clues.
    typeRows({{QStringLiteral("castle"), {}}, {QStringLiteral("cat"), {}}});
    ASSERT_NO_FATAL_FAILURE(makeCrossword());
    platform_.dialogHandlers.push_back([](QDialog& d) {
        auto& dialog = static_cast<GetPrintDialog&>(d);
        EXPECT_FALSE(dialog.clueOption(2)->isEnabled());
        EXPECT_TRUE(dialog.clueOption(1)->isChecked());
        // The handler rejects the dialog, so no print dialog follows and nothing prints.
        d.reject();
        return static_cast<int>(QDialog::Rejected);
    });
    window_->trigger(ToolWindow::CmdPrint);
    EXPECT_EQ(platform_.printDialogs, 0);
    EXPECT_FALSE(window_->printing());
}

TEST_F(CrosswordWindowTest, TypingAWordDropsTheCrosswordButAClueChangeReachesItsEntry)
{
    typeRows(kJob);
    ASSERT_NO_FATAL_FAILURE(makeCrossword());
    window_->trigger(ToolWindow::CmdShowInput);
    // Typing goes to the end of the box, so the clue reads "It purrs!". Row 1's clue reaches its
    // entry through entryOfRow, and the crossword stays printable.
    typeInto(clueBox(1), QStringLiteral("!"));
    EXPECT_TRUE(enabled(ToolWindow::CmdPrint));
    const CrosswordPuzzle& puzzle = window_->document().puzzle();
    EXPECT_EQ(puzzle.entries[puzzle.entryOfRow[1]].clue, "It purrs!");

    // A word change, "lemon" to "lemons", drops the crossword and turns off Print and Show Puzzle.
    typeInto(wordBox(3), QStringLiteral("s"));
    EXPECT_FALSE(enabled(ToolWindow::CmdPrint));
    EXPECT_FALSE(enabled(ToolWindow::CmdShowPuzzle));
    EXPECT_FALSE(window_->document().puzzleExists());
}

TEST_F(CrosswordWindowTest, UndoBringsTheCrosswordBackOnlyForTheListLastSaved)
{
    typeRows(kJob);
    ASSERT_NO_FATAL_FAILURE(makeCrossword());
    window_->trigger(ToolWindow::CmdShowInput);
    typeInto(wordBox(3), QStringLiteral("s"));
    ASSERT_TRUE(enabled(ToolWindow::CmdUndo));
    window_->trigger(ToolWindow::CmdUndo);
    EXPECT_EQ(wordBox(3)->text(), QStringLiteral("lemon"));
    EXPECT_TRUE(wordBox(3)->hasFocus());
    EXPECT_FALSE(enabled(ToolWindow::CmdUndo));
    // Before any save, undoing the word restores the text but not the crossword.
    EXPECT_FALSE(enabled(ToolWindow::CmdPrint));  // never saved: the crossword stays dropped

    ASSERT_NO_FATAL_FAILURE(makeCrossword());
    const int placed = window_->document().puzzle().placedCount;
    platform_.fileAnswers.push_back(path("undo.vnx"));
    // After Save As, the same edit and Undo bring back the crossword with the same placed count.
    window_->trigger(ToolWindow::CmdSaveAs);
    window_->trigger(ToolWindow::CmdShowInput);
    typeInto(wordBox(3), QStringLiteral("s"));
    EXPECT_FALSE(enabled(ToolWindow::CmdPrint));
    window_->trigger(ToolWindow::CmdUndo);
    EXPECT_TRUE(enabled(ToolWindow::CmdPrint));
    EXPECT_TRUE(enabled(ToolWindow::CmdShowPuzzle));
    EXPECT_EQ(window_->document().puzzle().placedCount, placed);
    window_->trigger(ToolWindow::CmdExit);
    EXPECT_TRUE(platform_.messages.empty());  // back to what was saved
    // Exit ends the program once, without a prompt.
    EXPECT_EQ(ends_, 1);
}

TEST_F(CrosswordWindowTest, MakingMarksTheDocumentChangedForTheSavePrompt)
{
    typeRows(kJob);
    ASSERT_NO_FATAL_FAILURE(makeCrossword());
    // Making alone marks the document changed.
    EXPECT_TRUE(settings_.modified);
    platform_.messageAnswers.push_back(MessageAnswer::Cancel);
    // With Cancel at the "Save file?" prompt, the program does not end (ends_ stays 0) and the
    // crossword stays on show.
    window_->trigger(ToolWindow::CmdExit);
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, QStringLiteral("Save file?"));
    EXPECT_EQ(ends_, 0);
    EXPECT_TRUE(window_->puzzleViewShown());
}

// ---- Making: the best attempt, Cancel and the event loop

TEST_F(CrosswordWindowTest, ARunThatNeverFitsReportsTheKeptCountAndStaysResponsive)
{
    const QStringList words = neverFits();
    for (int i = 0; i < words.size(); ++i)
        typeInto(wordBox(i), words[i]);
    window_->trigger(ToolWindow::CmdMake);
    // The cancel box is visible straight after the command, while making goes on in later
    // event-loop turns.
    EXPECT_TRUE(window_->runner().cancelBox()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->making(); }, 30000));
    // The attempts end short; a further search runs only when the best of
    // them left out a word that shares a letter with another.
    const QString progress = window_->runner().progressLabel()->text();
    EXPECT_TRUE(progress == QStringLiteral("Attempts: 100") || progress.startsWith(QStringLiteral("Words laid: ")))
        << progress.toStdString();
    const int placed = window_->document().puzzle().placedCount;
    EXPECT_LT(placed, 25);
    ASSERT_EQ(platform_.messages.size(), 1u);
    // The count first, then one line per word left out.
    const QString text = platform_.messages[0].text;
    // The header's second newline also starts the first left-out line, so the text holds one
    // newline plus one per word left out. With 20 laid, that is 1 + 5 = 6.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Sorry! I have only managed \n%1 words.\n").arg(placed)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\n\"zzz\": it shares no letter with the other words.")))
        << text.toStdString();
    EXPECT_EQ(text.count(QLatin1Char('\n')), 1 + (25 - placed)) << text.toStdString();
    EXPECT_EQ(platform_.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(window_->puzzleViewShown());
    EXPECT_TRUE(enabled(ToolWindow::CmdPrint));
    // The runner records its longest turn; the figure is reported, not
    // asserted, since a loaded machine stretches any wall-clock time.
    RecordProperty("longest_turn_ms", std::to_string(window_->runner().longestTurnMs()));
    std::printf("longest event-loop turn while making: %.3f ms\n", window_->runner().longestTurnMs());
}

TEST_F(CrosswordWindowTest, CancelBeforeAnyCrosswordReturnsToTheWordList)
{
    const QStringList words = neverFits();
    for (int i = 0; i < words.size(); ++i)
        typeInto(wordBox(i), words[i]);
    window_->trigger(ToolWindow::CmdMake);
    // A hundred attempts fit in one turn of an idle machine, so the click
    // comes before the first turn, while the CancelBox already shows.
    ASSERT_TRUE(window_->making());
    ASSERT_TRUE(window_->runner().cancelBox()->isVisible());
    QTest::mouseClick(window_->runner().cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->making(); }, 5000));
    // Cancel before any crossword leaves nothing made: the word list is back, Print is off, the
    // document stays unchanged and no report appears.
    EXPECT_TRUE(window_->runner().cancelBox()->isHidden());
    EXPECT_FALSE(window_->document().puzzleExists());
    EXPECT_FALSE(window_->puzzleViewShown());
    EXPECT_TRUE(wordBox(0)->isVisible());
    EXPECT_TRUE(editor().wordsLabel()->isVisible());
    EXPECT_FALSE(enabled(ToolWindow::CmdPrint));
    EXPECT_FALSE(settings_.modified);
    EXPECT_TRUE(platform_.messages.empty());
}

TEST_F(CrosswordWindowTest, OpeningAMenuWhileMakingFromThePuzzleBringsTheCrosswordBack)
{
    typeRows(kJob);
    ASSERT_NO_FATAL_FAILURE(makeCrossword());
    const CrosswordPuzzle before = window_->document().puzzle();
    window_->trigger(ToolWindow::CmdMake);
    ASSERT_TRUE(window_->making());
    // Opening a menu during a remake stops it and shows the crossword made before, equal to the
    // copy taken.
    emit window_->menu(2)->aboutToShow();
    EXPECT_FALSE(window_->making());
    EXPECT_TRUE(window_->puzzleViewShown());
    EXPECT_TRUE(window_->document().puzzle() == before);
    EXPECT_TRUE(enabled(ToolWindow::CmdPrint));
}

// ---- Open

TEST_F(CrosswordWindowTest, CancelledOpenShowsWhatWasShownBefore)
{
    typeRows(kJob);
    // Saving as kept.vnx gives a title to check after the cancelled Open.
    platform_.fileAnswers.push_back(path("kept.vnx"));
    window_->trigger(ToolWindow::CmdSaveAs);
    // An empty file answer cancels the Open; the title, the list view and the typed rows stay.
    platform_.fileAnswers.push_back(std::nullopt);
    window_->trigger(ToolWindow::CmdOpen);
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Crossword Maker - kept"));
    EXPECT_TRUE(wordBox(0)->isVisible());
    EXPECT_TRUE(editor().cluesLabel()->isVisible());
    EXPECT_EQ(wordBox(2)->text(), QStringLiteral("table"));

    ASSERT_NO_FATAL_FAILURE(makeCrossword());
    // With a crossword made, Open first raises the save prompt (No), then the cancelled file
    // choice leaves the puzzle view as it was.
    platform_.messageAnswers.push_back(MessageAnswer::No);
    platform_.fileAnswers.push_back(std::nullopt);
    window_->trigger(ToolWindow::CmdOpen);
    EXPECT_TRUE(window_->puzzleViewShown());
    EXPECT_TRUE(window_->puzzleBox()->isVisible());
    EXPECT_TRUE(enabled(ToolWindow::CmdPrint));
}

TEST_F(CrosswordWindowTest, SiblingFilesBringTheirWordsAndLeaveTheDocumentUntitled)
{
    // Opening a .vnw file brings in its words but keeps the document Untitled and unmade.
    platform_.fileAnswers.push_back(std::string(VANTREL_TEST_DATA) + "/crossword/animals.vnw");
    window_->trigger(ToolWindow::CmdOpen);
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Crossword Maker - Untitled"));
    EXPECT_FALSE(wordBox(0)->text().isEmpty());
    EXPECT_TRUE(wordBox(0)->isVisible());
    EXPECT_FALSE(enabled(ToolWindow::CmdPrint));
    EXPECT_TRUE(enabled(ToolWindow::CmdMake));

    platform_.fileAnswers.push_back(std::string(VANTREL_TEST_DATA) + "/crossword/treats.vns");
    window_->trigger(ToolWindow::CmdOpen);
    // From the .vns file, every one of the 25 rows has a word without spaces and an empty clue
    // box.
    for (int i = 0; i < 25; ++i) {
        EXPECT_FALSE(wordBox(i)->text().contains(QLatin1Char(' '))) << i;
        EXPECT_TRUE(clueBox(i)->text().isEmpty()) << i;
    }
    // Save asks for a name.
    platform_.fileAnswers.push_back(std::nullopt);
    // An untitled document makes Save ask for a name, as Save As with "*.vnx".
    window_->trigger(ToolWindow::CmdSave);
    EXPECT_EQ(platform_.fileRequests.back().title, QStringLiteral("Save As"));
    EXPECT_EQ(platform_.fileRequests.back().fileName, "*.vnx");
}

// ---- Options

TEST_F(CrosswordWindowTest, OptionsOkKeepsTheFontAndSetFontRedrawsTheCrosswordAtOnce)
{
    typeRows(kJob);
    ASSERT_NO_FATAL_FAILURE(makeCrossword());
    const FontSpec before = settings_.puzzleFont;

    platform_.dialogHandlers.push_back([](QDialog& d) {
        auto& options = static_cast<CrosswordOptionsDialog&>(d);
        EXPECT_EQ(options.windowTitle(), QStringLiteral("Options"));
        EXPECT_EQ(options.fontLabel()->text(), QStringLiteral("(for clues and answer sheet)"));
        EXPECT_EQ(options.fontButton()->text(), QStringLiteral("Set &Font"));
        // OK without touching the font leaves the font and the dialog's changed flag as they were.
        options.okButton()->click();
        return options.result();
    });
    window_->trigger(ToolWindow::CmdOptions);
    EXPECT_EQ(settings_.puzzleFont, before);
    EXPECT_FALSE(window_->optionsDialog()->changed());

    // A cancelled font dialog closes the options as Cancel.
    platform_.fontAnswers.push_back(std::nullopt);
    platform_.dialogHandlers.push_back([](QDialog& d) {
        static_cast<CrosswordOptionsDialog&>(d).fontButton()->click();
        return d.result();
    });
    window_->trigger(ToolWindow::CmdOptions);
    // The font dialog opens preset with the current font, and cancelling it leaves the font
    // unchanged.
    EXPECT_EQ(platform_.fontPresets.back(), before);
    EXPECT_EQ(settings_.puzzleFont, before);

    const FontSpec chosen{"Courier New", 20, false, true};
    platform_.fontAnswers.push_back(chosen);
    platform_.dialogHandlers.push_back([](QDialog& d) {
        static_cast<CrosswordOptionsDialog&>(d).fontButton()->click();
        return d.result();
    });
    window_->trigger(ToolWindow::CmdOptions);
    // A chosen font is stored at once, and the first drawn item already uses it while the
    // crossword stays on show, without remaking.
    EXPECT_EQ(settings_.puzzleFont, chosen);
    const auto& items = window_->puzzleBox()->drawList().items;
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(std::get<DrawText>(items.front()).font, chosen);
    EXPECT_TRUE(window_->puzzleViewShown());
}

// The preview draws the sheets with the printer's own code: a crossword
// numbered with its clue lists, and the answer sheet.
TEST_F(CrosswordJobTest, PreviewShowsWhatThePrinterGets)
{
    typeRows(kJob);
    ASSERT_NO_FATAL_FAILURE(makeCrossword());
    // Mode 2 makes the printed sheet carry the Across list checked below.
    settings_.clueMode = 2;
    ASSERT_NO_FATAL_FAILURE(expectPreviewShowsThePrintedSheet(*window_, platform_, ToolWindow::CmdPrint));
    EXPECT_NE(platform_.recordedJobs.back()->printedLines().find("Across:"), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(expectPreviewShowsThePrintedSheet(*window_, platform_, ToolWindow::CmdPrintAnswers));
}

// Copy Puzzle in the puzzle view puts the crossword on the clipboard, but
// Paste has nowhere to go there: it stays off until the word list is back.
TEST_F(CrosswordWindowTest, CopyPuzzleLeavesPasteOffWhileTheCrosswordIsShown)
{
    typeRows({{QStringLiteral("castle"), {}}, {QStringLiteral("cat"), {}}});
    ASSERT_NO_FATAL_FAILURE(makeCrossword());
    window_->trigger(ToolWindow::CmdCopyPuzzle);
    EXPECT_FALSE(platform_.clipboard.isEmpty());
    EXPECT_FALSE(enabled(ToolWindow::CmdPaste));
    // The toolbar's Paste button follows the command and stays off too.
    EXPECT_FALSE(window_->toolbar()->isButtonEnabled(ToolWindow::ButtonPaste));

    window_->trigger(ToolWindow::CmdShowInput);
    ASSERT_FALSE(window_->puzzleViewShown());
    EXPECT_TRUE(enabled(ToolWindow::CmdPaste));
}

// Greek words typed into the boxes are laid and drawn as Greek capitals, one
// letter a cell: ΓΑΤΑ and ΤΑΞΗ share one cell.
TEST_F(CrosswordWindowTest, GreekWordsAreTypedLaidAndDrawnInCapitals)
{
    typeRows({{QStringLiteral("\u03b3\u03ac\u03c4\u03b1"), QStringLiteral("\u03b6\u03ce\u03bf")},
              {QStringLiteral("\u03c4\u03ac\u03be\u03b7"), QString()}});
    // The document keeps the words as typed, in lower case with accents; capitals appear only when
    // drawn.
    EXPECT_EQ(window_->document().rows()[0].word, "γάτα");
    EXPECT_EQ(window_->document().rows()[0].clue, "ζώο");
    ASSERT_NO_FATAL_FAILURE(makeCrossword());
    EXPECT_EQ(window_->document().puzzle().placedCount, 2);
    std::u32string letters;
    for (const auto& item : window_->puzzleBox()->drawList().items) {
        // Cells drawn as a single space are blank and are skipped, so only letters are collected.
        if (const auto* text = std::get_if<DrawText>(&item); text && text->text != " ")
            letters += decodeUtf8(text->text);
    }
    std::sort(letters.begin(), letters.end());
    std::u32string both = U"ΓΑΤΑΤΑΞΗ";
    std::sort(both.begin(), both.end());
    // Two 4-letter words sharing one cell give 7 letters. Each drawn letter must come from the
    // unaccented capitals of both words, so ά is expected drawn as Α.
    EXPECT_EQ(letters.size(), 7u);
    EXPECT_TRUE(std::includes(both.begin(), both.end(), letters.begin(), letters.end()));
}

}  // namespace
}  // namespace vantrel
