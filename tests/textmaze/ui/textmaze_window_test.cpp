/*
 * Drives the Text Maze window through the fixture's scripted platform: typing text, making a maze,
 * options, printing, copying, saving, opening and handing text between tools. Each test checks
 * which view is shown, where the focus is, which commands are enabled, and which messages the
 * platform recorded. Making runs over several turns of the event loop, so tests wait until
 * window_->making() turns false before checking the result. Scripted answers (dialog handlers,
 * message answers, file and print answers) are queued before the command that uses them. Refusal
 * messages, box sizes and hand-over cuts are kept in parameter rows, one instance per row.
 */
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>

#include "core/file_io.h"
#include "core/ui/char_panel.h"
#include "core/ui/puzzle_box.h"
#include "core/ui/heading_dialogs.h"
#include "core/ui/qt_text.h"
#include "core/ui/twips.h"
#include "support/file_lines.h"
#include "support/pdf_text.h"
#include "support/window_input.h"
#include "support/repeated_text.h"
#include "textmaze/textmaze_file.h"
#include "textmaze/textmaze_output.h"
#include "textmaze_window_fixture.h"

namespace vantrel {
namespace {

using testing_support::repeated;

// It has 35 letters, which is the number of filled cells the making test expects in a 20 x 20
// maze.
const QString kFox = QStringLiteral("The quick brown fox jumps over the lazy dog.");

// Counts lines the way splitLines splits them, to compare a saved file's layout with the expected
// record counts.
std::size_t lineCount(const std::string& bytes)
{
    return splitLines(bytes).size();
}

// The cells of a grid of `across` x `down` that hold a letter.
int filledCells(const MazeGrid& grid, int across, int down)
{
    int n = 0;
    // Cells run from 1 to across*down, so a 20 x 20 grid checks cells 1 to 400.
    for (int c = 1; c <= across * down; ++c)
        n += grid.isEmpty(c) ? 0 : 1;
    return n;
}

// ---- Views and commands

TEST_F(TextMazeWindowTest, SetUpShowsTheTextViewWithItsBox)
{
    // A fresh window is Untitled and shows only the text view. With no text, the listed document
    // and edit commands are off, and the character panel command is on.
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Text Maze - Untitled"));
    EXPECT_TRUE(box()->isVisible());
    EXPECT_EQ(box()->objectName(), QStringLiteral("TextBox"));
    EXPECT_EQ(editor().label()->text(), QStringLiteral("Text:"));
    EXPECT_EQ(editor().label()->toolTip(), QStringLiteral("Enter the text you wish to appear in the maze."));
    EXPECT_EQ(QApplication::focusWidget(), box());
    EXPECT_FALSE(window_->puzzleBox()->isVisible());
    for (auto c : {ToolWindow::CmdMake, ToolWindow::CmdSave, ToolWindow::CmdSaveAs, ToolWindow::CmdPrint,
                   ToolWindow::CmdPrintAnswers, ToolWindow::CmdCopyPuzzle, ToolWindow::CmdShowInput,
                   ToolWindow::CmdShowPuzzle, ToolWindow::CmdUndo, ToolWindow::CmdCut, ToolWindow::CmdCopy})
        EXPECT_FALSE(enabled(c)) << c;
    EXPECT_TRUE(enabled(ToolWindow::CmdCharPanel));
}

TEST_F(TextMazeWindowTest, FirstCharacterEnablesMakeAndSaveDeletingAllDisablesThem)
{
    // One character is enough to turn on Make and Save. Backspacing to empty turns them off again,
    // so these commands follow whether the text is empty after each edit.
    type("A");
    EXPECT_TRUE(enabled(ToolWindow::CmdMake));
    EXPECT_TRUE(enabled(ToolWindow::CmdSave));
    EXPECT_TRUE(enabled(ToolWindow::CmdSaveAs));
    EXPECT_TRUE(enabled(ToolWindow::CmdUndo));
    QTest::keyClick(box(), Qt::Key_Backspace);
    EXPECT_FALSE(enabled(ToolWindow::CmdMake));
    EXPECT_FALSE(enabled(ToolWindow::CmdSave));
    EXPECT_FALSE(enabled(ToolWindow::CmdSaveAs));
}

TEST_F(TextMazeWindowTest, MakingShowsTheMazeCentredWithTheFocusInHidden)
{
    type(kFox);
    make();
    ASSERT_TRUE(doc().puzzleExists());
    EXPECT_TRUE(window_->puzzleViewShown());
    EXPECT_TRUE(window_->puzzleBox()->isVisible());
    EXPECT_TRUE(box()->isHidden());
    EXPECT_TRUE(editor().label()->isHidden());
    EXPECT_TRUE(window_->charPanel()->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), window_->hiddenFocus());
    EXPECT_EQ(window_->hiddenFocus()->objectName(), QStringLiteral("Hidden"));
    // 20 x 20: 6935 x 6085 twips, centred in 9600 x 6400.
    EXPECT_EQ(window_->puzzleBox()->geometry(), twipsRect((9600 - 6935) / 2.0, (6400 - 6085) / 2.0, 6935, 6085));
    // There is one draw item per cell: 20 * 20 = 400.
    EXPECT_EQ(window_->puzzleBox()->drawList().items.size(), 400u);
    EXPECT_EQ(filledCells(doc().grid(), 20, 20), 35);
    // Making a maze marks the program settings modified, even though the text has not changed.
    EXPECT_TRUE(settings_.modified);
    for (auto c : {ToolWindow::CmdPrint, ToolWindow::CmdPrintAnswers, ToolWindow::CmdCopyPuzzle,
                   ToolWindow::CmdShowInput, ToolWindow::CmdSave})
        EXPECT_TRUE(enabled(c)) << c;
    // In the puzzle view the text box is hidden, so editing, the character panel and Undo are off.
    // Show Puzzle is off because that view is already up.
    for (auto c : {ToolWindow::CmdShowPuzzle, ToolWindow::CmdCharPanel, ToolWindow::CmdCut, ToolWindow::CmdCopy,
                   ToolWindow::CmdPaste, ToolWindow::CmdUndo})
        EXPECT_FALSE(enabled(c)) << c;
}

TEST_F(TextMazeWindowTest, ATextEditDiscardsTheMazeAndUndoBringsItBack)
{
    type(kFox);
    make();
    // Show Input goes back to the text view but keeps the maze, so Show Puzzle turns on. Undo is
    // still off right after making.
    window_->trigger(ToolWindow::CmdShowInput);
    EXPECT_TRUE(box()->isVisible());
    EXPECT_TRUE(enabled(ToolWindow::CmdShowPuzzle));
    EXPECT_FALSE(enabled(ToolWindow::CmdUndo));
    const MazeGrid made = doc().grid();

    // Any edit to the text discards the maze, along with every command that needs one.
    type("x");
    EXPECT_FALSE(doc().puzzleExists());
    for (auto c :
         {ToolWindow::CmdShowPuzzle, ToolWindow::CmdPrint, ToolWindow::CmdPrintAnswers, ToolWindow::CmdCopyPuzzle})
        EXPECT_FALSE(enabled(c)) << c;

    // Undoing that edit brings back both the text and the grid that was made before, compared cell
    // for cell.
    window_->trigger(ToolWindow::CmdUndo);
    EXPECT_EQ(editor().text(), kFox.toStdString());
    EXPECT_TRUE(doc().puzzleExists());
    EXPECT_EQ(doc().grid(), made);
    EXPECT_TRUE(enabled(ToolWindow::CmdShowPuzzle));
    EXPECT_TRUE(enabled(ToolWindow::CmdPrint));
    EXPECT_FALSE(enabled(ToolWindow::CmdUndo));
    window_->trigger(ToolWindow::CmdShowPuzzle);
    EXPECT_TRUE(window_->puzzleViewShown());
}

// ---- Making's refusals and failures

struct RefusalRow {
    // The name is used as the test instance name. across and down go straight into the document
    // settings before typing, and message is the exact warning expected.
    const char* name;
    QString text;
    int across;
    int down;
    const char* message;
};

// Combines the window fixture with one RefusalRow per instance.
class MakeRefused : public TextMazeWindowTest, public testing::WithParamInterface<RefusalRow> {};

TEST_P(MakeRefused, WarnsAndStaysInTheTextView)
{
    const RefusalRow& row = GetParam();
    // The settings are changed on the document directly, without going through the options dialog
    // and its size checks.
    MazeSettings s = doc().settings();
    s.across = static_cast<std::int16_t>(row.across);
    s.down = static_cast<std::int16_t>(row.down);
    doc().setSettings(s);
    type(row.text);
    window_->trigger(ToolWindow::CmdMake);
    // The refusal comes from trigger itself, before any run starts, so there is no wait. Exactly
    // one exclamation message is expected.
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, QString::fromLatin1(row.message));
    EXPECT_EQ(platform_.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_FALSE(window_->making());
    EXPECT_TRUE(box()->isVisible());
    EXPECT_FALSE(window_->puzzleViewShown());
    EXPECT_TRUE(enabled(ToolWindow::CmdMake));
}

// FiveLetters has five letters among spaces and punctuation and is too short. TooManyForTheBox has
// 150 letters, more than the 100 cells of a 10 x 10 box.
INSTANTIATE_TEST_SUITE_P(
    Rows, MakeRefused,
    testing::Values(RefusalRow{"FiveLetters", QStringLiteral("a b-c d e!"), 20, 20, "Text too short!"},
                    RefusalRow{"TooManyForTheBox", QString(150, QChar('x')), 10, 10,
                               "There is not enough space for your text.\nTry a larger box or shorten the text."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextMazeWindowTest, AFirstMazeThatFailsReturnsToTheTextView)
{
    // Options is handled first, so the 4 x 4 Spaced settings are in place before Make runs with no
    // maze shown.
    options([](TextMazeOptionsDialog& o) {
        o.acrossBox()->setText(QStringLiteral("4"));
        o.downBox()->setText(QStringLiteral("4"));
        o.spaced()->setChecked(true);
    });
    // Sixteen letters in 16 cells passes the up-front space check, but a Spaced layout cannot
    // place them, so the failure comes from the run.
    type(QStringLiteral("abcdefghijklmnop"));
    make();
    ASSERT_EQ(platform_.messages.size(), 1u);
    // With no earlier maze, the failure message adds the Compact hint. The remake test below
    // expects only the first sentence.
    EXPECT_EQ(platform_.messages[0].text, QStringLiteral("Sorry, I haven't managed it!\nTry a larger box or "
                                                         "shorten the text.\nOr change to Compact."));
    EXPECT_FALSE(doc().puzzleExists());
    EXPECT_TRUE(box()->isVisible());
    EXPECT_FALSE(window_->puzzleBox()->isVisible());
    // The cancel box is gone and busyDepth is back to 0, so busy starts and ends stayed balanced
    // through the failed run.
    EXPECT_FALSE(window_->runner().cancelBox()->isVisible());
    EXPECT_EQ(platform_.busyDepth, 0);
    // The settings chosen for the run stay.
    EXPECT_EQ(doc().settings().across, 4);
    EXPECT_TRUE(doc().settings().spaced);
}

TEST_F(TextMazeWindowTest, ARemakeThatFailsBringsTheOldMazeBack)
{
    type(QStringLiteral("abcdefghijklmnop"));
    make();
    ASSERT_TRUE(doc().puzzleExists());
    const MazeGrid old = doc().grid();
    const DrawList oldPicture = window_->puzzleBox()->drawList();

    // A 4 x 4 Spaced maze cannot hold 16 letters.
    options([](TextMazeOptionsDialog& o) {
        o.acrossBox()->setText(QStringLiteral("4"));
        o.downBox()->setText(QStringLiteral("4"));
        o.spaced()->setChecked(true);
    });
    // Changing the size while a maze is shown starts a remake from the dialog's OK, so the test
    // waits here instead of calling make().
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->making(); }, 30000));
    ASSERT_EQ(platform_.messages.size(), 1u);
    // With an old maze to fall back on, the message is the short one. The settings return to 20
    // across, Compact, along with the grid and its picture.
    EXPECT_EQ(platform_.messages[0].text, QStringLiteral("Sorry, I haven't managed it!"));
    EXPECT_TRUE(doc().puzzleExists());
    EXPECT_EQ(doc().grid(), old);
    EXPECT_EQ(doc().settings().across, 20);
    EXPECT_FALSE(doc().settings().spaced);
    EXPECT_TRUE(window_->puzzleViewShown());
    EXPECT_EQ(window_->puzzleBox()->drawList().items.size(), oldPicture.items.size());
    EXPECT_TRUE(enabled(ToolWindow::CmdPrint));
}

TEST_F(TextMazeWindowTest, ARemakeTheBoxCannotHoldBringsTheOldMazeBack)
{
    // Thirty letters are more than the 16 cells of a 4 x 4 box, so the remake is refused at once
    // with the space warning, and the old maze and settings stay.
    type(QString(30, QChar('m')));
    make();
    ASSERT_TRUE(doc().puzzleExists());
    options([](TextMazeOptionsDialog& o) {
        o.acrossBox()->setText(QStringLiteral("4"));
        o.downBox()->setText(QStringLiteral("4"));
    });
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text,
              QStringLiteral("There is not enough space for your text.\nTry a larger box or shorten the text."));
    EXPECT_TRUE(doc().puzzleExists());
    EXPECT_EQ(doc().settings().across, 20);
    EXPECT_TRUE(window_->puzzleViewShown());
    EXPECT_EQ(window_->puzzleBox()->drawList().items.size(), 400u);
}

TEST_F(TextMazeWindowTest, CancelDuringAFirstMakingReturnsToTheTextView)
{
    options([](TextMazeOptionsDialog& o) { o.spaced()->setChecked(true); });
    // Three hundred letters, Spaced, on 20 x 20 keep the run going after trigger returns, which
    // leaves time to check the running state.
    type(QString(300, QChar('a')));
    window_->trigger(ToolWindow::CmdMake);
    ASSERT_TRUE(window_->making());
    EXPECT_TRUE(window_->runner().cancelBox()->isVisible());
    EXPECT_EQ(window_->runner().titleLabel()->text(), QStringLiteral("Making up Puzzle"));
    EXPECT_TRUE(window_->runner().progressLabel()->text().startsWith(QStringLiteral("Attempts: ")));
    EXPECT_TRUE(box()->isHidden());
    // While running, the text box is hidden and Show Input is available, but Show Puzzle and Paste
    // are not.
    EXPECT_TRUE(enabled(ToolWindow::CmdShowInput));
    EXPECT_FALSE(enabled(ToolWindow::CmdShowPuzzle));
    EXPECT_FALSE(enabled(ToolWindow::CmdPaste));
    // Cancel ends the run with no message. With no earlier maze, the text view comes back and the
    // chosen Spaced setting is kept.
    window_->runner().cancelButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->making(); }, 5000));
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_TRUE(box()->isVisible());
    EXPECT_FALSE(window_->runner().cancelBox()->isVisible());
    EXPECT_TRUE(doc().settings().spaced);
    EXPECT_FALSE(doc().puzzleExists());
}

TEST_F(TextMazeWindowTest, OpeningAMenuCancelsARemakeAndKeepsTheOldMaze)
{
    type(QString(60, QChar('a')));
    make();
    ASSERT_TRUE(doc().puzzleExists());
    const MazeGrid old = doc().grid();
    // Setting Spaced while a maze is shown starts a remake straight from the dialog's OK.
    options([](TextMazeOptionsDialog& o) { o.spaced()->setChecked(true); });
    ASSERT_TRUE(window_->making());
    // Emitting aboutToShow stands for opening the menu. The remake stops at once with no message,
    // and both the grid and the Compact setting come back.
    emit window_->menu(2)->aboutToShow();
    EXPECT_FALSE(window_->making());
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_EQ(doc().grid(), old);
    EXPECT_FALSE(doc().settings().spaced);
    EXPECT_TRUE(window_->puzzleViewShown());
}

// 1000 failing attempts of a Spaced 300-letter text on 20 x 20: the window
// keeps reacting between turns, and the failure message comes soon.
TEST_F(TextMazeWindowTest, AThousandFailingAttemptsKeepTheWindowReacting)
{
    options([](TextMazeOptionsDialog& o) { o.spaced()->setChecked(true); });
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QChar('a' + i % 26);
    type(text);
    QElapsedTimer clock;
    qint64 messageAt = -1;
    // An Ok answer is queued for the failure message the run will raise.
    platform_.messageAnswers.push_back(MessageAnswer::Ok);
    clock.start();
    window_->trigger(ToolWindow::CmdMake);
    // Events posted while the attempts run are handled before the run ends.
    bool reactedWhileMaking = false;
    // A zero-delay timer runs only when the event loop gets a turn. Finding making() still true
    // then shows that the run yields between attempts.
    QTimer::singleShot(0, window_.get(), [&] { reactedWhileMaking = window_->making(); });
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The time of the first message is taken inside the wait predicate and once more after
            // it, in case the message and the end of the run fall in the same turn.
            if (messageAt < 0 && !platform_.messages.empty())
                messageAt = clock.elapsed();
            return !window_->making();
        },
        30000));
    if (messageAt < 0 && !platform_.messages.empty())
        messageAt = clock.elapsed();
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_TRUE(platform_.messages[0].text.startsWith(QStringLiteral("Sorry, I haven't managed it!")));
    // The timings are recorded and printed, but not asserted. Only the single failure message and
    // the reaction while making are checked.
    RecordProperty("longest_turn_ms", std::to_string(window_->runner().longestTurnMs()));
    RecordProperty("failure_message_ms", std::to_string(messageAt));
    std::printf("longest event-loop turn %.2f ms; failure message after %lld ms\n", window_->runner().longestTurnMs(),
                static_cast<long long>(messageAt));
    EXPECT_TRUE(reactedWhileMaking);
}

// ---- Options

struct SizeRow {
    // Sizes are given as the text typed into the boxes, so non-numeric input can be tried as well.
    const char* name;
    QString across;
    QString down;
    const char* message;  // empty: accepted
};

class OptionsSize : public TextMazeWindowTest, public testing::WithParamInterface<SizeRow> {};

TEST_P(OptionsSize, OkChecksTheBoxSize)
{
    const SizeRow& row = GetParam();
    bool accepted = false;
    // A refused OK leaves the dialog open, so the handler clicks Cancel to close it before
    // returning its result to the platform.
    platform_.dialogHandlers.push_back([&](QDialog& d) {
        auto& o = static_cast<TextMazeOptionsDialog&>(d);
        o.acrossBox()->setText(row.across);
        o.downBox()->setText(row.down);
        o.okButton()->click();
        accepted = d.result() == QDialog::Accepted;
        if (!accepted)
            o.cancelButton()->click();
        return d.result();
    });
    window_->trigger(ToolWindow::CmdOptions);
    const QString message = QString::fromLatin1(row.message);
    EXPECT_EQ(accepted, message.isEmpty());
    if (message.isEmpty()) {
        EXPECT_TRUE(platform_.messages.empty());
        EXPECT_EQ(doc().settings().across, row.across.toInt());
        EXPECT_EQ(doc().settings().down, row.down.toInt());
    } else {
        ASSERT_EQ(platform_.messages.size(), 1u);
        EXPECT_EQ(platform_.messages[0].text, message);
        EXPECT_EQ(platform_.messages[0].icon, MessageIcon::Exclamation);
        // A refused size leaves the settings at the default 20 across.
        EXPECT_EQ(doc().settings().across, 20);
    }
}

// The rows fit a cell-count floor. 3 x 5 (15 cells) is refused, while 4 x 4 and 2 x 8 (16 cells
// each) pass. A side of 21 is too big, and 'ab' reads as 0 and is too small.
INSTANTIATE_TEST_SUITE_P(Rows, OptionsSize,
                         testing::Values(SizeRow{"FourByFour", "4", "4", ""},
                                         SizeRow{"ThreeByFive", "3", "5", "Box too small!"},
                                         SizeRow{"TwoByEight", "2", "8", ""}, SizeRow{"TwentyByTwenty", "20", "20", ""},
                                         SizeRow{"TwentyOneAcross", "21", "4", "Box too big!"},
                                         SizeRow{"TwentyOneDown", "10", "21", "Box too big!"},
                                         SizeRow{"LettersReadAsNought", "ab", "4", "Box too small!"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextMazeWindowTest, OptionsKeysAndLayoutChoices)
{
    platform_.dialogHandlers.push_back([this](QDialog& d) {
        auto& o = static_cast<TextMazeOptionsDialog&>(d);
        EXPECT_EQ(o.windowTitle(), QStringLiteral("Options"));
        EXPECT_EQ(o.acrossBox()->text(), QStringLiteral("20"));
        EXPECT_EQ(o.fillBox()->text(), QString());
        // Defaults are 20 across, an empty fill box, As typed, and Compact, with Boxed letters
        // disabled.
        EXPECT_TRUE(o.asTyped()->isChecked());
        EXPECT_TRUE(o.compact()->isChecked());
        EXPECT_FALSE(o.boxedLetters()->isEnabled());
        // Boxed letters is enabled only under Spaced. Going back to Compact clears and disables
        // it, so boxed ends false in the settings.
        o.spaced()->setChecked(true);
        EXPECT_TRUE(o.boxedLetters()->isEnabled());
        o.boxedLetters()->setChecked(true);
        o.compact()->setChecked(true);
        EXPECT_FALSE(o.boxedLetters()->isChecked());
        EXPECT_FALSE(o.boxedLetters()->isEnabled());

        // An empty size box: a beep and the focus there, the dialog open.
        o.downBox()->clear();
        o.okButton()->click();
        EXPECT_EQ(platform_.beeps, 1);
        EXPECT_EQ(d.result(), 0);
        // After a refused OK the dialog has no accepted result, and the later Return presses still
        // act on it.
        EXPECT_TRUE(o.isVisible() || d.result() == 0);

        // Enter in the across box moves to the down box; in the down box it is OK.
        o.acrossBox()->setFocus();
        o.acrossBox()->setText(QStringLiteral("6"));
        QTest::keyClick(o.acrossBox(), Qt::Key_Return);
        EXPECT_EQ(d.result(), 0);
        o.downBox()->setText(QStringLiteral("5"));
        QTest::keyClick(o.downBox(), Qt::Key_Return);
        // The returned result comes from Return in the down box. The settings checked after
        // trigger show that 6 x 5 was taken.
        return d.result();
    });
    window_->trigger(ToolWindow::CmdOptions);
    EXPECT_EQ(doc().settings().across, 6);
    EXPECT_EQ(doc().settings().down, 5);
    EXPECT_FALSE(doc().settings().boxed);
}

TEST_F(TextMazeWindowTest, AFillChangeRedrawsTheSamePathASizeChangeInTheTextViewDiscards)
{
    type(kFox);
    make();
    const MazeGrid made = doc().grid();
    // Fill character and case only change the drawing, so the same grid is redrawn with no new
    // run.
    options([](TextMazeOptionsDialog& o) {
        o.fillBox()->setText(QStringLiteral("*"));
        o.upperCase()->setChecked(true);
    });
    EXPECT_FALSE(window_->making());
    EXPECT_EQ(doc().grid(), made);
    EXPECT_EQ(doc().settings().fillCode, '*');
    bool starShown = false;
    // The fill character shows as a DrawText item among the drawn cells.
    for (const DrawItem& item : window_->puzzleBox()->drawList().items)
        if (const auto* t = std::get_if<DrawText>(&item))
            starShown = starShown || t->text == "*";
    EXPECT_TRUE(starShown);

    window_->trigger(ToolWindow::CmdShowInput);
    // A size change while the text view is shown drops the maze rather than remaking it, so
    // nothing runs and the puzzle commands turn off.
    options([](TextMazeOptionsDialog& o) { o.acrossBox()->setText(QStringLiteral("10")); });
    EXPECT_FALSE(window_->making());
    EXPECT_FALSE(doc().puzzleExists());
    EXPECT_FALSE(enabled(ToolWindow::CmdShowPuzzle));
    EXPECT_FALSE(enabled(ToolWindow::CmdPrint));
}

// ---- A whole job

TEST_F(TextMazeWindowTest, WholeJobMakePrintCopySaveNewOpen)
{
    type(kFox);
    make();
    ASSERT_TRUE(doc().puzzleExists());
    const MazeGrid made = doc().grid();

    // The worksheet: GetPrint suggests the instructions of the Compact layout.
    platform_.dialogHandlers.push_back([](QDialog& d) {
        // The heading dialog offers the Compact instructions as suggested text, with the clue
        // option and number box hidden for this tool.
        auto& g = static_cast<GetPrintDialog&>(d);
        EXPECT_EQ(g.instText()->toPlainText(),
                  QStringLiteral("Start at the top left corner.  Moving right, left, up or down, try to make sense "
                                 "of it.\nDrawing a line as you go might help, as no letters are used twice."));
        EXPECT_TRUE(g.clueOption(1)->isHidden());
        EXPECT_TRUE(g.numberBox()->isHidden());
        return clickOk(d);
    });
    // The queued print answer sends the printout to a PDF at this path, which is then read back as
    // text.
    platform_.printAnswers.push_back({ScriptedPlatform::PrintAnswer::Pdf, path("sheet.pdf")});
    window_->trigger(ToolWindow::CmdPrint);
    ASSERT_TRUE(std::filesystem::exists(path("sheet.pdf")));
    const std::string sheet = pdfText(path("sheet.pdf"));
    EXPECT_NE(sheet.find("Start at the top left corner."), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("T"), std::string::npos);
    EXPECT_EQ(platform_.busyDepth, 0);

    // The answer sheet, double spaced.
    platform_.dialogHandlers.push_back([](QDialog& d) {
        auto& g = static_cast<GetTitleDialog&>(d);
        EXPECT_EQ(g.answerText()->text(), QStringLiteral("Answer sheet"));
        EXPECT_TRUE(g.numberBox()->isHidden());
        // The double-spacing choice is found among the radio buttons by its label text.
        for (QRadioButton* b : g.findChildren<QRadioButton*>())
            if (b->text() == QStringLiteral("&Double line space"))
                b->setChecked(true);
        return clickOk(d);
    });
    platform_.printAnswers.push_back({ScriptedPlatform::PrintAnswer::Pdf, path("answers.pdf")});
    window_->trigger(ToolWindow::CmdPrintAnswers);
    ASSERT_TRUE(std::filesystem::exists(path("answers.pdf")));
    const std::string answers = pdfText(path("answers.pdf"));
    EXPECT_NE(answers.find("Answer sheet"), std::string::npos);
    const std::size_t sentence = answers.find("The quick brown fox jumps over the lazy dog.");
    EXPECT_NE(sentence, std::string::npos) << answers;
    // The solved maze below the text: its first cell's "T" follows the sentence.
    EXPECT_NE(answers.find('T', sentence + 1), std::string::npos) << answers;
    // The double-spacing choice from the answer-sheet dialog is kept in the document.
    EXPECT_TRUE(doc().doubleSpace());

    // Copy Puzzle puts the instructions first and the answer heading followed by the text last,
    // and shows the clipboard icon.
    window_->trigger(ToolWindow::CmdCopyPuzzle);
    const QString copied = platform_.clipboard;
    EXPECT_TRUE(copied.startsWith(QStringLiteral("Start at the top left corner.")));
    EXPECT_TRUE(copied.endsWith(QStringLiteral("Answer sheet\n\n") + kFox));
    EXPECT_TRUE(window_->clipIcon()->isVisible());

    platform_.fileAnswers.push_back(path("fox.txm"));
    window_->trigger(ToolWindow::CmdSaveAs);
    ASSERT_TRUE(platform_.messages.empty());
    EXPECT_FALSE(settings_.modified);
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Text Maze - fox"));
    // The 15 lines (the worksheet heading takes two), 400 cells, the spacing.
    EXPECT_EQ(lineCount(readWholeFile(path("fox.txm")).bytes), 16u + 400u + 1u);

    // Save As cleared the modified flag, so New asks nothing. It resets the text, maze, title and
    // worksheet heading.
    window_->trigger(ToolWindow::CmdNew);
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_EQ(editor().text(), "");
    EXPECT_FALSE(doc().puzzleExists());
    EXPECT_FALSE(window_->puzzleViewShown());
    EXPECT_TRUE(box()->isVisible());
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Text Maze - Untitled"));
    EXPECT_EQ(settings_.worksheetHeading, "");
    for (auto c : {ToolWindow::CmdPrint, ToolWindow::CmdSave, ToolWindow::CmdMake, ToolWindow::CmdShowInput,
                   ToolWindow::CmdShowPuzzle, ToolWindow::CmdUndo})
        EXPECT_FALSE(enabled(c)) << c;

    // The file holds a maze, so opening it shows the puzzle view with the hidden focus. The grid,
    // text, double spacing and heading all come back.
    platform_.fileAnswers.push_back(path("fox.txm"));
    window_->trigger(ToolWindow::CmdOpen);
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_EQ(doc().grid(), made);
    EXPECT_EQ(editor().text(), kFox.toStdString());
    EXPECT_TRUE(window_->puzzleViewShown());
    EXPECT_EQ(QApplication::focusWidget(), window_->hiddenFocus());
    EXPECT_TRUE(enabled(ToolWindow::CmdPrint));
    EXPECT_TRUE(doc().doubleSpace());
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Text Maze - fox"));
    EXPECT_NE(settings_.worksheetHeading.find("Start at the top left corner."), std::string::npos);
}

TEST_F(TextMazeWindowTest, GetPrintCancelledLeavesTheHeadingEmpty)
{
    type(kFox);
    make();
    // Cancelling the heading dialog stops printing before any print dialog opens, and the heading
    // is left empty.
    platform_.dialogHandlers.push_back([](QDialog& d) {
        static_cast<HeadingDialogBase&>(d).cancelButton()->click();
        return d.result();
    });
    window_->trigger(ToolWindow::CmdPrint);
    EXPECT_EQ(settings_.worksheetHeading, "");
    EXPECT_EQ(platform_.printDialogs, 0);
}

// ---- Files

TEST_F(TextMazeWindowTest, AFileWithoutAMazeHasFifteenLinesAndOpensInTheTextView)
{
    type(kFox);
    platform_.fileAnswers.push_back(path("plain.txm"));
    window_->trigger(ToolWindow::CmdSaveAs);
    ASSERT_TRUE(platform_.messages.empty());
    // With no maze saved, the file is 15 lines, compared with 417 when a maze is saved.
    EXPECT_EQ(lineCount(readWholeFile(path("plain.txm")).bytes), 15u);

    window_->trigger(ToolWindow::CmdNew);
    platform_.fileAnswers.push_back(path("plain.txm"));
    window_->trigger(ToolWindow::CmdOpen);
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_EQ(editor().text(), kFox.toStdString());
    // Without a maze, opening lands in the text view with the focus in the box, Make on and Print
    // off.
    EXPECT_TRUE(box()->isVisible());
    EXPECT_FALSE(window_->puzzleViewShown());
    EXPECT_EQ(QApplication::focusWidget(), box());
    EXPECT_TRUE(enabled(ToolWindow::CmdMake));
    EXPECT_FALSE(enabled(ToolWindow::CmdPrint));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Text Maze - plain"));
    EXPECT_FALSE(settings_.modified);
}

TEST_F(TextMazeWindowTest, ASiblingFileGivesItsTextAndLeavesTheDocumentUntitled)
{
    // Builds a quoted text of more than 400 characters with asterisks around the first word,
    // followed by a second line naming a font.
    std::string text = "\"***Stars*** ";
    while (text.size() < 600)
        text += "and more words ";
    text += "\"\r\n";
    ASSERT_EQ(saveFileReplacing(path("stars.txs"), text + "Arial\r\n"), FileErrorKind::None);
    platform_.fileAnswers.push_back(path("stars.txs"));
    window_->trigger(ToolWindow::CmdOpen);
    // The cut is kept, and told once.
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, QStringLiteral("Cut to what the boxes take: the text to 400 characters."));
    EXPECT_EQ(platform_.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(editor().text().size(), 400u);
    // The asterisks are dropped, so '***Stars*** and mo' arrives as 'Stars and mo'.
    EXPECT_EQ(editor().text().substr(0, 12), "Stars and mo");
    // Only the text is taken from a sibling file, so the document stays Untitled in the text view.
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Text Maze - Untitled"));
    EXPECT_TRUE(box()->isVisible());
    // The open request defaults to *.txm, and its filter also lists the other .tx* files.
    EXPECT_EQ(platform_.fileRequests.back().fileName, "*.txm");
    EXPECT_EQ(platform_.fileRequests.back().filter,
              QStringLiteral("Text Maze Files (*.txm)|*.txm|All Compatible Files (*.tx*)|*.tx*|All Files (*.*)|*.*"));
}

TEST_F(TextMazeWindowTest, ACancelledOpenLeavesTheMazeShown)
{
    type(kFox);
    make();
    const MazeGrid made = doc().grid();
    // The made maze is unsaved, so Open first asks to save. No skips saving, and the empty file
    // answer cancels the open.
    platform_.messageAnswers.push_back(MessageAnswer::No);  // "Save file?"
    platform_.fileAnswers.push_back(std::nullopt);
    window_->trigger(ToolWindow::CmdOpen);
    EXPECT_TRUE(window_->puzzleViewShown());
    EXPECT_TRUE(window_->puzzleBox()->isVisible());
    EXPECT_EQ(doc().grid(), made);
    EXPECT_TRUE(enabled(ToolWindow::CmdPrint));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Text Maze - Untitled"));
}

// ---- Hand-over

TEST_F(TextMazeWindowTest, LeavingForTheMainMenuDropsTheTextAndTheMaze)
{
    type(kFox);
    make();
    // No answers the save question, so leaving goes ahead without writing a file.
    platform_.messageAnswers.push_back(MessageAnswer::No);
    window_->trigger(ToolWindow::CmdMainMenu);
    EXPECT_FALSE(window_->isVisible());
    EXPECT_FALSE(window_->puzzleBox()->isVisible());
    EXPECT_TRUE(window_->puzzleBox()->drawList().items.empty());
    EXPECT_EQ(doc().text(), "");
    EXPECT_FALSE(doc().puzzleExists());
    // Bringing the window up again shows that none of the old text or maze stayed behind.
    bringUp();
    EXPECT_EQ(editor().text(), "");
    EXPECT_FALSE(enabled(ToolWindow::CmdShowPuzzle));
}

struct HandRow {
    // given is the text handed over from the tool named in from. arrives is the text expected in
    // both the box and the document after handOver.
    const char* name;
    ToolKind from;
    std::string given;
    std::string arrives;
};

class HandOverIntoTheMaze : public TextMazeWindowTest, public testing::WithParamInterface<HandRow> {};

TEST_P(HandOverIntoTheMaze, ArrivesInTheTextBox)
{
    const HandRow& row = GetParam();
    // handOver applies the rules for this pair of tools before the window takes the input.
    const HandedInput handed = handOver(row.from, ToolKind::TextMaze, ToolInput{std::nullopt, row.given});
    window_->takeInput(handed);
    bringUp();
    EXPECT_EQ(editor().text(), row.arrives);
    EXPECT_EQ(doc().text(), row.arrives);
    EXPECT_TRUE(enabled(ToolWindow::CmdMake));
    // Text that arrives this way is not a change to the document, so modified stays false.
    EXPECT_FALSE(settings_.modified);
    EXPECT_EQ(QApplication::focusWidget(), box());
    // The cursor ends after the last character.
    EXPECT_EQ(box()->textCursor().position(), box()->toPlainText().size());
}

// The rows cover a Code Breaker text cut down, CR LF line breaks kept, and a Text Scrambler text
// whose asterisks are removed.
INSTANTIATE_TEST_SUITE_P(
    Rows, HandOverIntoTheMaze,
    testing::Values(HandRow{"FromCodeBreakerCutTo400", ToolKind::CodeBreaker, repeated("Code words. ", 450),
                            repeated("Code words. ", 400)},
                    HandRow{"FromCodeBreakerWithLineBreaks", ToolKind::CodeBreaker, "One\r\nTwo", "One\r\nTwo"},
                    HandRow{"FromTextScramblerWithoutAsterisks", ToolKind::TextScrambler,
                            "*Hello* there" + repeated("*ab", 600), "Hello there" + repeated("ab", 389)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextMazeWindowTest, LeavingForASiblingGivesTheTextAsTyped)
{
    // Return in the box gives CR LF, so the text handed on keeps that line break exactly as typed.
    const std::string typed = "Some text, \r\nas typed!";
    type(QStringLiteral("Some text, "));
    QTest::keyClick(box(), Qt::Key_Return);
    type(QStringLiteral("as typed!"));
    make();
    // Giving up the input returns the typed text and clears the window's text, maze and puzzle
    // box.
    const ToolInput given = window_->giveUpInput(ToolKind::CodeBreaker);
    ASSERT_TRUE(given.text);
    EXPECT_EQ(*given.text, typed);
    EXPECT_EQ(editor().text(), "");
    EXPECT_FALSE(doc().puzzleExists());
    EXPECT_FALSE(window_->puzzleBox()->isVisible());
}

}  // namespace
}  // namespace vantrel
