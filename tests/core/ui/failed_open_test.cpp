/*
 * Drives a ToolWindow through FrameTest's scripted platform. It checks that a failed Open leaves
 * the document, caption, settings and commands as they were, and that the save prompt writes only
 * on Yes. Message and file-dialog answers are queued in platform_ before each trigger and consumed
 * in order, so the pushes must match the prompts the command shows. DocumentFrameTest starts each
 * test from a saved "orchard" document with one more edit, and wholeFile reads back what lies on
 * disk.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <filesystem>
#include <fstream>
#include <functional>

#include "frame_fixture.h"
#include "support/file_lines.h"

namespace vantrel {
namespace {

// A named document ("orchard", saved in the program folder) with one more
// edit since the save: modified, with Undo on offer.
class DocumentFrameTest : public FrameTest {
protected:
    // The file answer must be queued before Save As consumes it. The "x" typed after saving leaves
    // "apple" on disk and "applex" in the window, so the document is modified.
    void SetUp() override
    {
        FrameTest::SetUp();
        type(QStringLiteral("apple"));
        platform_.fileAnswers.push_back(path("orchard.vnw"));
        window_->trigger(ToolWindow::CmdSaveAs);
        type(QStringLiteral("x"));
        saved_ = wholeFile(path("orchard.vnw"));
        ASSERT_EQ(saved_, "apple");
    }

    // Disk content of orchard after the save, used to prove that later prompts wrote nothing.
    std::string saved_;
};

// ---- A failed Open leaves the window as it was

struct DamagedCase {
    const char* name;
    // Written raw to the chosen file; both cases are expected to fail reading.
    const char* bytes;
};

class FailedOpen : public DocumentFrameTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(FailedOpen, PutsTheWindowBackAndNamesTheFile)
{
    std::filesystem::create_directory(path("elsewhere"));
    const std::string damaged = path("elsewhere/damaged.vnw");
    std::ofstream(damaged, std::ios::binary) << GetParam().bytes;
    const bool undoBefore = enabled(ToolWindow::CmdUndo);
    ASSERT_TRUE(undoBefore);

    // This prompt is the first message, so the read error is messages[1].
    platform_.messageAnswers.push_back(MessageAnswer::No);  // Save changes to orchard?
    platform_.fileAnswers.push_back(damaged);
    window_->trigger(ToolWindow::CmdOpen);

    // Exactly two messages: the save prompt and the read error, with nothing else shown.
    ASSERT_EQ(platform_.messages.size(), 2u);
    EXPECT_EQ(platform_.messages[1].text, QStringLiteral("Cannot read file.\n") + QString::fromStdString(damaged));
    EXPECT_EQ(platform_.beeps, 1);
    EXPECT_EQ(window_->text(), "applex");
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Wordsearch Maker - orchard"));
    EXPECT_EQ(settings_.documentName, "orchard");
    EXPECT_EQ(settings_.documentPath, path("orchard.vnw"));
    EXPECT_TRUE(settings_.modified);
    EXPECT_EQ(enabled(ToolWindow::CmdUndo), undoBefore);
    EXPECT_TRUE(enabled(ToolWindow::CmdSave));
    // The next dialog opens beside the file that was chosen.
    EXPECT_EQ(settings_.currentFolder, path("elsewhere/"));

    // Still the old document: leaving asks about it, and No writes nothing.
    platform_.messageAnswers.push_back(MessageAnswer::No);
    // New must ask about orchard again, which shows that the old document is still the current
    // one.
    window_->trigger(ToolWindow::CmdNew);
    ASSERT_EQ(platform_.messages.size(), 3u);
    EXPECT_EQ(platform_.messages[2].text, QStringLiteral("Save changes to orchard?"));
    EXPECT_EQ(wholeFile(path("orchard.vnw")), saved_);
    EXPECT_EQ(wholeFile(damaged), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, FailedOpen,
                         ::testing::Values(DamagedCase{"CutShort", "!half a pear"}, DamagedCase{"Empty", ""}),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DocumentFrameTest, AToolThatKeepsNothingLeavesWhatWasReadUntitled)
{
    // With this off, the window takes what was read from "!pear" ("pear") as an untitled document
    // and clears its path.
    window_->keepsForFailedRead = false;
    std::ofstream(path("damaged.vnw"), std::ios::binary) << "!pear";
    platform_.messageAnswers.push_back(MessageAnswer::No);
    platform_.fileAnswers.push_back(path("damaged.vnw"));
    window_->trigger(ToolWindow::CmdOpen);
    EXPECT_EQ(window_->text(), "pear");
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Wordsearch Maker - Untitled"));
    EXPECT_TRUE(settings_.documentPath.empty());
}

TEST_F(FrameTest, AFailedOpenFromThePuzzleViewKeepsThePuzzleView)
{
    type(QStringLiteral("plum"));
    window_->setPuzzle(true, true);
    std::ofstream(path("damaged.vnw"), std::ios::binary) << "";
    platform_.messageAnswers.push_back(MessageAnswer::No);  // Save file?
    platform_.fileAnswers.push_back(path("damaged.vnw"));
    window_->trigger(ToolWindow::CmdOpen);
    EXPECT_EQ(window_->text(), "plum");
    // The puzzle view stays: Show Input and Print are on, and Show Puzzle is off.
    EXPECT_TRUE(enabled(ToolWindow::CmdShowInput));
    EXPECT_TRUE(enabled(ToolWindow::CmdPrint));
    EXPECT_FALSE(enabled(ToolWindow::CmdShowPuzzle));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vantrel - Wordsearch Maker - Untitled"));
}

// ---- The save prompt writes only after Yes

// How an action that replaces the document is started, and whether it went
// on (the prompt let it).
struct LeaveCase {
    const char* name;
    // Starts the action that replaces the document on the given window.
    std::function<void(ToolWindow&)> run;
};

struct PromptAnswerCase {
    const char* name;
    MessageAnswer answer;
    // Whether this answer must leave "applex" in orchard's file.
    bool written;
};

class PromptNeverWritesUnasked : public DocumentFrameTest,
                                 public ::testing::WithParamInterface<std::tuple<LeaveCase, PromptAnswerCase>> {};

TEST_P(PromptNeverWritesUnasked, OnlyYesWrites)
{
    const auto& [leave, answer] = GetParam();
    // Gives the ToolsMenu case a Crossword tool to switch to.
    addTool(ToolKind::Crossword);
    platform_.messageAnswers.push_back(answer.answer);
    // An Open that goes on is cancelled in its dialog; an Exit or a close
    // that goes on ends the program (counted, not quit).
    platform_.fileAnswers.push_back(std::nullopt);
    // No and Cancel must not rewrite the file even with the same bytes, so its modification time
    // is checked too.
    const auto before = std::filesystem::last_write_time(path("orchard.vnw"));
    leave.run(*window_);

    ASSERT_GE(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, QStringLiteral("Save changes to orchard?"));
    EXPECT_EQ(wholeFile(path("orchard.vnw")), answer.written ? std::string("applex") : saved_);
    if (!answer.written) {
        EXPECT_EQ(std::filesystem::last_write_time(path("orchard.vnw")), before);
    }
    // An answer can go unused, such as the file answer after Cancel. Clearing the queues keeps
    // leftovers from reaching later actions.
    platform_.fileAnswers.clear();
    platform_.messageAnswers.clear();
}

// Six ways out times three answers gives 18 cases, named like "OpenCancel".
INSTANTIATE_TEST_SUITE_P(
    EveryWayOut, PromptNeverWritesUnasked,
    ::testing::Combine(
        ::testing::Values(LeaveCase{"New", [](ToolWindow& w) { w.trigger(ToolWindow::CmdNew); }},
                          LeaveCase{"Open", [](ToolWindow& w) { w.trigger(ToolWindow::CmdOpen); }},
                          LeaveCase{"MainMenu", [](ToolWindow& w) { w.trigger(ToolWindow::CmdMainMenu); }},
                          LeaveCase{"Exit", [](ToolWindow& w) { w.trigger(ToolWindow::CmdExit); }},
                          LeaveCase{"CloseBox", [](ToolWindow& w) { w.close(); }},
                          LeaveCase{"ToolsMenu",
                                    [](ToolWindow& w) { w.context().switchTool(w, ToolKind::Crossword); }}),
        ::testing::Values(PromptAnswerCase{"No", MessageAnswer::No, false},
                          PromptAnswerCase{"Cancel", MessageAnswer::Cancel, false},
                          PromptAnswerCase{"Yes", MessageAnswer::Yes, true})),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name; });

TEST_F(DocumentFrameTest, OpeningWritesNothing)
{
    std::ofstream(path("pear.vnw"), std::ios::binary) << "pear";
    platform_.messageAnswers.push_back(MessageAnswer::No);
    platform_.fileAnswers.push_back(path("pear.vnw"));
    window_->trigger(ToolWindow::CmdOpen);
    EXPECT_EQ(window_->text(), "pear");
    // The opened document is unmodified: leaving it asks nothing and writes
    // nothing, to either file.
    window_->trigger(ToolWindow::CmdNew);
    // Only the prompt about orchard was shown; New on the freshly opened file asked nothing.
    EXPECT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(wholeFile(path("pear.vnw")), "pear");
    EXPECT_EQ(wholeFile(path("orchard.vnw")), saved_);
}

}  // namespace
}  // namespace vantrel
