/*
 * Exercises TextMazeDocument, the state behind the maze window: typing text, applying options,
 * running a make in steps, cancelling, undo, new, save and open, and comparison with the saved
 * state. The document works on the AppSettings passed to its constructor, writing the modified
 * flag, fonts, headings, case and document name there, so tests read them back from app. A make
 * begins with startMaking and then runs through makeAttempt steps or makeToEnd; a cancel requested
 * between steps ends the run at the next attempt. Several tests check what comes back when a first
 * make or a remake fails or is cancelled.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/file_io.h"
#include "support/temp_folder.h"
#include "textmaze/textmaze_document.h"

namespace vantrel {
namespace {

// Sixteen letters fill a 4 by 4 box exactly.
const std::string kSixteen = "abcdefghijklmnop";

class MazeDocument : public testing::Test {
protected:
    // Each test starts as a fresh visit with no handed-over text.
    void SetUp() override { document.setUp(""); }

    // Makes the maze to the end and, on success, shows it as the window does.
    MakeProgress make(Random& random)
    {
        // Asserts the run started, runs it to the end, then draws only when a maze is there to
        // show: a finished run or a failed remake that put the old maze back.
        const MakeStart start = document.startMaking(random);
        EXPECT_EQ(start.status, MakeStartStatus::Started) << start.message;
        const MakeProgress done = document.makeToEnd();
        if (done.state == StepStatus::Finished || done.mazeRestored)
            document.drawMaze(measure);
        return done;
    }

    MazeOptionsOutcome options(const std::string& across, const std::string& down, bool spaced)
    {
        // Starts from the document's current input, so only size and spacing change; acceptance is
        // reported in the outcome.
        MazeOptionsInput input = document.optionsInput();
        input.acrossText = across;
        input.downText = down;
        input.spaced = spaced;
        return document.applyOptions(input);
    }

    // Shared with the document, which writes into it; tests inspect it directly.
    AppSettings app;
    TextMazeDocument document{app};
    FixedTextMeasure measure;
    // Seed 3 gives the same attempts on every run.
    SeededRandom random{3};
};

TEST_F(MazeDocument, RefusalChangesNothing)
{
    document.editText("Hi there");  // 7 letters
    ASSERT_TRUE(options("2", "8", false).accepted);
    // Captured after the first make, to show that the refusal below leaves the settings untouched.
    const MazeSettings before = document.settings();
    const MakeStart start = document.startMaking(random);
    EXPECT_EQ(start.status, MakeStartStatus::Started);
    document.makeToEnd();

    document.editText("Hi, yo!");  // 4 letters
    const MakeStart refused = document.startMaking(random);
    // Four letters are too short, so the run is refused without starting.
    EXPECT_EQ(refused.status, MakeStartStatus::Refused);
    EXPECT_EQ(refused.message, "Text too short!");
    EXPECT_FALSE(document.making());
    EXPECT_EQ(document.settings(), before);

    app.extraCharsAllowed = true;  // now the spaces and punctuation count
    // With spaces and punctuation allowed, "Hi, yo!" counts all seven characters.
    EXPECT_EQ(document.startMaking(random).status, MakeStartStatus::Started);
}

TEST_F(MazeDocument, SuccessMarksTheDocument)
{
    document.editText(kSixteen);
    ASSERT_TRUE(options("4", "4", false).accepted);
    // A layout change stays pending after new options until a make finishes.
    EXPECT_TRUE(document.layoutChanged());
    const MakeProgress done = make(random);
    ASSERT_EQ(done.state, StepStatus::Finished);
    EXPECT_TRUE(document.puzzleExists());
    EXPECT_TRUE(app.modified);
    EXPECT_FALSE(document.layoutChanged());
    EXPECT_FALSE(document.appearanceChanged());
    // Grid cells are numbered from 1; the first holds the text's first letter.
    EXPECT_EQ(document.grid().cell(1), 'a');
    // Success records a snapshot that includes the maze.
    ASSERT_TRUE(document.snapshot().has_value());
    EXPECT_TRUE(document.snapshot()->puzzleExists);
}

TEST_F(MazeDocument, FailureOfAFirstSpacedMazeHasThreeLines)
{
    document.editText(kSixteen);
    ASSERT_TRUE(options("4", "4", true).accepted);
    const MakeProgress done = make(random);
    EXPECT_EQ(done.state, StepStatus::Failed);
    // Sixteen spaced letters never fit a 4 by 4 box; the run stops after 1001 attempts.
    EXPECT_EQ(done.attemptCount, 1001);
    EXPECT_EQ(done.message,
              "Sorry, I haven't managed it!\nTry a larger box or shorten the text.\nOr change to Compact.");
    // No earlier maze existed, so nothing is restored and the failed run's settings remain.
    EXPECT_FALSE(done.mazeRestored);
    EXPECT_FALSE(document.puzzleExists());
    EXPECT_EQ(document.settings().across, 4);  // the run's settings stay
    EXPECT_FALSE(document.making());
}

TEST_F(MazeDocument, FailureOfAFirstCompactMazeHasTwoLines)
{
    // 400 letters cannot be placed compactly in the default box; without spacing the message has
    // no third line about Compact.
    document.editText(std::string(400, 'x'));
    const MakeProgress done = make(random);
    EXPECT_EQ(done.state, StepStatus::Failed);
    EXPECT_EQ(done.message, "Sorry, I haven't managed it!\nTry a larger box or shorten the text.");
}

TEST_F(MazeDocument, FailedRemakeBringsBackTheOldMazeAndSettings)
{
    document.editText(kSixteen);
    ASSERT_EQ(make(random).state, StepStatus::Finished);
    const MazeGrid oldGrid = document.grid();
    const MazeSettings oldSettings = document.settings();

    ASSERT_TRUE(options("4", "4", true).accepted);
    // Changing the shown maze to a spaced 4 by 4 layout asks for a new make.
    ASSERT_EQ(document.afterOptions(true), OptionsAction::MakeAgain);
    const MakeProgress done = make(random);
    EXPECT_EQ(done.state, StepStatus::Failed);
    // A failed remake gives only the first line of the message and puts back the old grid and
    // settings.
    EXPECT_EQ(done.message, "Sorry, I haven't managed it!");
    EXPECT_TRUE(done.mazeRestored);
    EXPECT_TRUE(document.puzzleExists());
    EXPECT_EQ(document.grid(), oldGrid);
    EXPECT_EQ(document.settings(), oldSettings);
}

TEST_F(MazeDocument, CancelOfAFirstMazeKeepsTheRunSettings)
{
    document.editText(kSixteen);
    ASSERT_TRUE(options("5", "5", false).accepted);
    // A seed whose first attempt runs into a dead end, so that the run is
    // still going when Cancel comes.
    SeededRandom deadEnd{2};
    ASSERT_EQ(document.startMaking(deadEnd).status, MakeStartStatus::Started);
    // One attempt ends without finishing, so the run is still going.
    ASSERT_EQ(document.makeAttempt().state, StepStatus::Running);
    document.requestCancel();
    const MakeProgress done = document.makeAttempt();
    // The cancel takes effect at the next attempt.
    EXPECT_EQ(done.state, StepStatus::Cancelled);
    EXPECT_FALSE(done.mazeRestored);
    EXPECT_FALSE(document.puzzleExists());
    EXPECT_EQ(document.settings().across, 5);
    // No cell from 1 to 400 holds anything after the cancel.
    for (int n = 1; n <= 400; ++n)
        ASSERT_TRUE(document.grid().isEmpty(n));
}

TEST_F(MazeDocument, CancelOfARemakeBringsBackTheOldMazeAndFont)
{
    document.editText(kSixteen);
    ASSERT_EQ(make(random).state, StepStatus::Finished);
    const MazeGrid oldGrid = document.grid();
    const FontSpec oldFont = app.puzzleFont;

    MazeOptionsInput input = document.optionsInput();
    input.acrossText = "6";
    // The font change belongs to the same options and must be undone too.
    input.puzzleFont.size = 20;
    ASSERT_TRUE(document.applyOptions(input).accepted);
    ASSERT_EQ(document.startMaking(random).status, MakeStartStatus::Started);
    document.requestCancel();
    const MakeProgress done = document.makeAttempt();
    EXPECT_EQ(done.state, StepStatus::Cancelled);
    EXPECT_TRUE(done.mazeRestored);
    EXPECT_EQ(document.grid(), oldGrid);
    // After the cancel the size is again the 20 across of the old maze, not the 6 just applied,
    // and the font is the one from before.
    EXPECT_EQ(document.settings().across, 20);
    EXPECT_EQ(app.puzzleFont, oldFont);
}

TEST_F(MazeDocument, AMazeOfAnEarlierTextNeverComesBackBesideANewOne)
{
    document.editText(kSixteen);
    ASSERT_EQ(make(random).state, StepStatus::Finished);
    // Editing the text discards the maze at once.
    document.editText(kSixteen + "q");
    EXPECT_FALSE(document.puzzleExists());
    ASSERT_EQ(document.startMaking(random).status, MakeStartStatus::Started);
    document.requestCancel();
    const MakeProgress done = document.makeAttempt();
    // Cancel has no maze to restore, since the earlier one belonged to the other text.
    EXPECT_FALSE(done.mazeRestored);
    EXPECT_FALSE(document.puzzleExists());
}

TEST_F(MazeDocument, LayoutChangeInTheTextViewDiscardsTheMaze)
{
    document.editText(kSixteen);
    ASSERT_EQ(make(random).state, StepStatus::Finished);
    ASSERT_TRUE(options("10", "10", false).accepted);
    // With false, as from the text view, a layout change discards the maze instead of asking for a
    // new make.
    EXPECT_EQ(document.afterOptions(false), OptionsAction::DiscardMaze);
    EXPECT_FALSE(document.puzzleExists());
}

TEST_F(MazeDocument, FillChangeRedrawsTheSamePath)
{
    document.editText(kSixteen);
    ASSERT_EQ(make(random).state, StepStatus::Finished);
    const MazeGrid grid = document.grid();
    MazeOptionsInput input = document.optionsInput();
    input.fillText = "*";
    ASSERT_TRUE(document.applyOptions(input).accepted);
    // A fill change needs only a redraw: the grid and its path are unchanged.
    EXPECT_EQ(document.afterOptions(true), OptionsAction::Redraw);
    EXPECT_EQ(document.grid(), grid);
    EXPECT_TRUE(document.puzzleExists());
}

TEST_F(MazeDocument, UndoBeforeAnySnapshotKeepsFontAndSettings)
{
    app.documentName = "Story";
    document.editText("first text");
    // Records the text and document name while no maze exists.
    document.recordUndo();
    document.editText("second");
    app.documentName = "";
    ASSERT_TRUE(options("6", "6", false).accepted);
    app.puzzleFont.size = 18;
    // undo reports false and leaves nothing more to undo, yet it brings back the text and document
    // name; the size and font changed after the record stay.
    EXPECT_FALSE(document.undo());
    EXPECT_FALSE(document.undoAvailable());
    EXPECT_EQ(document.text(), "first text");
    EXPECT_EQ(app.documentName, "Story");
    EXPECT_EQ(document.settings().across, 6);
    EXPECT_EQ(app.puzzleFont.size, 18);
}

TEST_F(MazeDocument, UndoAfterAnEditBringsTheMazeBack)
{
    document.editText(kSixteen);
    ASSERT_EQ(make(random).state, StepStatus::Finished);
    const MazeGrid grid = document.grid();
    document.recordUndo();
    document.editText("something else entirely");
    ASSERT_TRUE(options("8", "8", false).accepted);
    // With a maze recorded, undo brings back the text, the grid and that maze's settings, dropping
    // the 8 by 8 options.
    EXPECT_TRUE(document.undo());
    EXPECT_EQ(document.text(), kSixteen);
    EXPECT_TRUE(document.puzzleExists());
    EXPECT_EQ(document.grid(), grid);
    EXPECT_EQ(document.settings().across, 20);
}

TEST_F(MazeDocument, NewResetsTheDocumentButKeepsFontsAndSpacing)
{
    document.editText(kSixteen);
    MazeOptionsInput input = document.optionsInput();
    input.caseMode = CaseMode::UpperCase;
    input.fillText = "-";
    ASSERT_TRUE(document.applyOptions(input).accepted);
    // UpperCase is stored in app as 1.
    EXPECT_EQ(app.caseMode, 1);  // the one process-wide case setting
    ASSERT_EQ(make(random).state, StepStatus::Finished);
    app.worksheetHeading = "Heading";
    app.answerHeading = "Answers";
    app.documentName = "Story";
    app.puzzleFont.size = 16;
    document.setDoubleSpace(true);

    // New clears the text, maze, snapshot's maze, settings, case, headings and name, and keeps the
    // puzzle font size and double spacing.
    document.newDocument();
    EXPECT_EQ(document.text(), "");
    EXPECT_FALSE(document.puzzleExists());
    EXPECT_FALSE(document.snapshot()->puzzleExists);
    EXPECT_EQ(document.settings(), MazeSettings{});
    EXPECT_EQ(app.caseMode, 0);
    EXPECT_EQ(app.worksheetHeading, "");
    EXPECT_EQ(app.answerHeading, "");
    EXPECT_EQ(app.documentName, "");
    EXPECT_EQ(app.puzzleFont.size, 16);
    EXPECT_TRUE(document.doubleSpace());
    // A new document matches its saved state.
    EXPECT_FALSE(document.compareWithSaved());
}

TEST_F(MazeDocument, SavedStateComparison)
{
    document.editText("Some text here");
    document.recordSaved();
    // modified is cleared so the comparisons below depend on the settings themselves, not on that
    // flag.
    app.modified = false;
    EXPECT_FALSE(document.compareWithSaved());
    app.answerHeading = "Changed";
    // A changed answer heading counts as a difference; putting it back counts as none.
    EXPECT_TRUE(document.compareWithSaved());
    app.modified = false;
    app.answerHeading.clear();
    EXPECT_FALSE(document.compareWithSaved());
    // A change in the heading font counts as well.
    app.headingFont.italic = true;
    EXPECT_TRUE(document.compareWithSaved());
}

TEST_F(MazeDocument, SaveAndOpenKeepTheMaze)
{
    const TempFolder folder("vantrel-txm-doc-");
    const std::string path = folder.file("maze-doc-test.txm");
    document.editText(kSixteen);
    app.worksheetHeading = "My heading";
    ASSERT_EQ(make(random).state, StepStatus::Finished);
    // Saving names the document after the file without its extension and clears modified.
    ASSERT_TRUE(document.saveTo(path).ok());
    EXPECT_EQ(app.documentName, "maze-doc-test");
    EXPECT_FALSE(app.modified);
    const MazeGrid grid = document.grid();

    AppSettings otherApp;
    // A second document with its own settings opens the file as a new session would.
    TextMazeDocument other(otherApp);
    const FileResult opened = other.open(path);
    ASSERT_TRUE(opened.ok()) << opened.message;
    EXPECT_TRUE(other.puzzleExists());
    EXPECT_EQ(other.grid(), grid);
    EXPECT_EQ(other.text(), kSixteen);
    EXPECT_EQ(otherApp.worksheetHeading, "My heading");
    EXPECT_EQ(otherApp.documentName, "maze-doc-test");
    EXPECT_TRUE(other.snapshot().has_value());
    // A freshly opened file matches its saved state.
    EXPECT_FALSE(other.compareWithSaved());
}

TEST_F(MazeDocument, FailedSaveKeepsTheDocumentModified)
{
    document.editText(kSixteen);
    app.modified = true;
    // A path inside a folder that does not exist cannot be written.
    const FileResult saved = document.saveTo("/no-such-folder/x/story.txm");
    ASSERT_FALSE(saved.ok());
    EXPECT_FALSE(saved.message.empty());
    EXPECT_TRUE(app.modified);
    // The failure marks the save as cancelled and leaves the document modified and unnamed.
    EXPECT_TRUE(app.saveCancelled);
    EXPECT_EQ(app.documentName, "");
}

TEST_F(MazeDocument, LeavingHandsOverTheTextAsTyped)
{
    document.editText("Text, as typed");
    // leave hands back the text unchanged and empties the document.
    EXPECT_EQ(document.leave(), "Text, as typed");
    EXPECT_EQ(document.text(), "");
    EXPECT_FALSE(document.puzzleExists());
}

TEST_F(MazeDocument, EachVisitStartsSingleSpacedAndSavesItSo)
{
    document.editText(kSixteen);
    document.setDoubleSpace(true);
    ASSERT_EQ(make(random).state, StepStatus::Finished);
    // The file's last line is the spacing, -1 for double.
    ASSERT_TRUE(document.fileBytes().ends_with("\r\n-1 \r\n"));

    // The next visit of the tool, with a text handed over.
    document.setUp(kSixteen);
    EXPECT_FALSE(document.doubleSpace());
    ASSERT_EQ(make(random).state, StepStatus::Finished);
    const std::string bytes = document.fileBytes();
    EXPECT_TRUE(bytes.ends_with("\r\n 0 \r\n")) << bytes.substr(bytes.size() - 20);
}

TEST_F(MazeDocument, SetUpCutsAHandedTextTo400)
{
    // A handed text of 450 characters is cut to 400.
    document.setUp(std::string(450, 'a'));
    EXPECT_EQ(document.text().size(), 400u);
}

}  // namespace
}  // namespace vantrel
