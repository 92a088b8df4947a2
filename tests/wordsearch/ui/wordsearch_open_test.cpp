/*
 * Checks Open in the Wordsearch window. A file that cannot be read leaves window and document as
 * they were, opening records the clue choice so that leaving asks nothing, and a cancelled Open
 * still takes the edit snapshot. shown() gathers what a teacher sees (25 word and clue boxes, the
 * puzzle drawing, the caption, the Undo and Print states), so a test compares before and after in
 * a few lines. makeAndSavePlants() gives a saved puzzle to open over, and write() puts raw bytes
 * into the program folder.
 */
#include "window_fixture.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "support/file_lines.h"

namespace vantrel {
namespace {

// What the window shows, as a teacher sees it.
struct Shown {
    std::vector<QString> words, clues;
    std::vector<DrawItem> puzzle;
    bool puzzleView = false;
    QString caption;
    bool undo = false;
    bool print = false;
};

class WordsearchOpenTest : public WordsearchWindowTest {
protected:
    Shown shown()
    {
        Shown s;
        // All 25 rows of both columns are taken, empty ones included.
        for (int i = 0; i < 25; ++i) {
            s.words.push_back(wordBox(i)->text());
            s.clues.push_back(clueBox(i)->text());
        }
        // The drawing is read only while the puzzle view is up; otherwise the list stays empty.
        if (window_->puzzleViewShown())
            s.puzzle = window_->puzzleBox()->drawList().items;
        s.puzzleView = window_->puzzleViewShown();
        s.caption = window_->windowTitle();
        s.undo = enabled(ToolWindow::CmdUndo);
        s.print = enabled(ToolWindow::CmdPrint);
        return s;
    }

    std::string write(const std::string& name, const std::string& bytes)
    {
        // Binary mode keeps the bytes as given, "\r\n" included.
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }

    // A saved puzzle of three words with a clue: "plants.vnw".
    void makeAndSavePlants()
    {
        typeWords({QStringLiteral("stem"), QStringLiteral("leaf"), QStringLiteral("seed")});
        typeInto(clueBox(0), QStringLiteral("holds it up"));
        makePuzzle();
        // The Save As file dialog will answer with this path.
        platform_.fileAnswers.push_back(path("plants.vnw"));
        window_->trigger(ToolWindow::CmdSaveAs);
        ASSERT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Wordsearch Maker - plants"));
    }
};

// ---- A failed Open leaves the window as it was

struct FailedOpenCase {
    const char* name;
    bool halfOfThePlants;  // else an empty file
    bool wordListShown;    // else the puzzle
};

class FailedOpen : public WordsearchOpenTest, public ::testing::WithParamInterface<FailedOpenCase> {};

TEST_P(FailedOpen, ShowsTheDocumentOfBeforeAndNamesTheFile)
{
    const FailedOpenCase& c = GetParam();
    makeAndSavePlants();
    const std::string plants = wholeFile(path("plants.vnw"));
    // Half of the saved bytes, or none at all, so that the read fails either way.
    const std::string damaged =
        write("damaged.vnw", c.halfOfThePlants ? plants.substr(0, plants.size() / 2) : std::string());
    // Over the word list, an unsaved typed word makes Open ask first; No lets it go on without
    // saving.
    if (c.wordListShown) {
        window_->trigger(ToolWindow::CmdShowInput);
        typeInto(wordBox(3), QStringLiteral("root"));
        platform_.messageAnswers.push_back(MessageAnswer::No);  // Save changes to plants?
    }
    const Shown before = shown();
    // Kept to show that a failed read leaves the clue choice alone.
    const std::int16_t clueMode = settings_.clueMode;

    platform_.fileAnswers.push_back(damaged);
    window_->trigger(ToolWindow::CmdOpen);

    // The error message is the only one, apart from the save prompt when the list was edited.
    ASSERT_EQ(platform_.messages.size(), c.wordListShown ? 2u : 1u);
    EXPECT_EQ(platform_.messages.back().text, QStringLiteral("Cannot read file.\n") + QString::fromStdString(damaged));
    EXPECT_TRUE(shown().puzzle == before.puzzle);
    EXPECT_EQ(shown().puzzleView, before.puzzleView);
    EXPECT_EQ(shown().print, before.print);
    EXPECT_EQ(shown().words, before.words);
    EXPECT_EQ(shown().clues, before.clues);
    EXPECT_EQ(shown().caption, before.caption);
    // As after a cancelled Open: the prompt found the typed word.
    EXPECT_EQ(settings_.modified, c.wordListShown);
    EXPECT_EQ(shown().undo, before.undo);
    EXPECT_EQ(settings_.clueMode, clueMode);
    EXPECT_EQ(settings_.documentName, "plants");

    // The document is still the one before: Save writes it to its own file,
    // never over the damaged one.
    window_->trigger(ToolWindow::CmdSave);
    EXPECT_EQ(wholeFile(damaged), c.halfOfThePlants ? plants.substr(0, plants.size() / 2) : std::string());
    // Unedited, plants.vnw is written back byte for byte; edited, it holds the typed "root" line.
    if (!c.wordListShown)
        EXPECT_EQ(wholeFile(path("plants.vnw")), plants);
    else
        EXPECT_NE(wholeFile(path("plants.vnw")).find("root\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Files, FailedOpen,
                         ::testing::Values(FailedOpenCase{"HalfAFileOverThePuzzle", true, false},
                                           FailedOpenCase{"HalfAFileOverTheWordList", true, true},
                                           FailedOpenCase{"EmptyFileOverThePuzzle", false, false},
                                           FailedOpenCase{"EmptyFileOverTheWordList", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Opening records the saved state as the boxes show it

struct StoredChoiceCase {
    const char* name;
    const char* file;
    std::int16_t clueMode;  // after the Open
};

class OpenKeepsTheClueChoice : public WordsearchOpenTest, public ::testing::WithParamInterface<StoredChoiceCase> {};

TEST_P(OpenKeepsTheClueChoice, AndLeavingAsksNothing)
{
    // A list with clues saved with the hidden words as the clue choice.
    typeWords({QStringLiteral("owl"), QStringLiteral("emu")});
    typeInto(clueBox(0), QStringLiteral("hoots"));
    // Clue mode 1 is the choice saved in birds.vnw.
    settings_.clueMode = 1;
    platform_.fileAnswers.push_back(path("birds.vnw"));
    window_->trigger(ToolWindow::CmdSaveAs);
    {
        std::ofstream vnx(path("birds.vnx"), std::ios::binary);
        vnx << " 0             0 \r\n";
        // Each of the 25 rows is a word line, a quoted clue line and five " 0 " lines, and only
        // row 0 holds "owl" and "hoots".
        for (int i = 0; i < 25; ++i)
            vnx << (i == 0 ? "owl" : "") << "\r\n\"" << (i == 0 ? "hoots" : "")
                << "\"\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
    }
    // The list was just saved, so New asks nothing.
    window_->trigger(ToolWindow::CmdNew);
    ASSERT_TRUE(platform_.messages.empty());

    platform_.fileAnswers.push_back(path(GetParam().file));
    window_->trigger(ToolWindow::CmdOpen);
    ASSERT_TRUE(platform_.messages.empty());
    EXPECT_EQ(clueBox(0)->text(), QStringLiteral("hoots"));
    // The window's own file brings back its clue mode 1, while the crossword file sets 2.
    EXPECT_EQ(settings_.clueMode, GetParam().clueMode);

    const std::string saved = wholeFile(path("birds.vnw"));
    // No prompt and an unchanged birds.vnw show that the opened list was recorded as the saved
    // state.
    window_->trigger(ToolWindow::CmdNew);
    EXPECT_TRUE(platform_.messages.empty()) << platform_.messages.front().text.toStdString();
    EXPECT_EQ(wholeFile(path("birds.vnw")), saved);
}

INSTANTIATE_TEST_SUITE_P(Files, OpenKeepsTheClueChoice,
                         ::testing::Values(StoredChoiceCase{"OwnFile", "birds.vnw", 1},
                                           StoredChoiceCase{"CrosswordFile", "birds.vnx", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A cancelled Open takes the edit snapshot in both views

TEST_F(WordsearchOpenTest, CancelledOpenFromThePuzzleTakesTheSnapshotAndShowsThePuzzleAgain)
{
    typeWords({QStringLiteral("stem"), QStringLiteral("leaf")});
    makePuzzle();
    // Making alone leaves nothing to undo.
    ASSERT_FALSE(window_->document().undoAvailable());
    const std::vector<DrawItem> puzzle = window_->puzzleBox()->drawList().items;
    platform_.messageAnswers.push_back(MessageAnswer::No);  // Save file?
    // After No at the save prompt, nullopt cancels the file dialog.
    platform_.fileAnswers.push_back(std::nullopt);
    window_->trigger(ToolWindow::CmdOpen);
    EXPECT_TRUE(window_->puzzleViewShown());
    EXPECT_TRUE(window_->puzzleBox()->drawList().items == puzzle);
    // The cancelled Open still took the edit snapshot.
    EXPECT_TRUE(window_->document().undoAvailable());
    // In the puzzle view Undo stays off.
    EXPECT_FALSE(enabled(ToolWindow::CmdUndo));
}

}  // namespace
}  // namespace vantrel
