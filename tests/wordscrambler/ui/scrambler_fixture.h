#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <memory>

#include "core/random.h"
#include "core/ui/word_list_editor.h"
#include "support/program_fixture.h"
#include "support/window_input.h"
#include "wordscrambler/ui/wordscrambler_window.h"
#include "wordsearch/ui/wordsearch_window.h"

namespace vantrel {

// The main menu, a Word Scrambler window and a Wordsearch window (the other
// end of the hand-over) over a scripted platform, in a temporary program
// folder. The Word Scrambler is brought up from the main menu and set up
// before each test; its shuffles come from a seeded generator.
class ScramblerWindowTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        startProgram("vantrel-scrambler-ui-");
        wordsearch_ = std::make_unique<WordsearchWindow>(*context_);
        window_ = std::make_unique<WordScramblerWindow>(*context_);
        window_->setRandom(random_);
        bringUp(*window_);
    }

    void TearDown() override
    {
        window_.reset();
        wordsearch_.reset();
        endProgram();
    }

    // Waits for the set-up of a window a Tools command brought up.
    static void waitForSetUp(ToolWindow& tool)
    {
        ASSERT_TRUE(QTest::qWaitFor([&tool] { return !tool.setupPending(); }, 5000));
        QApplication::processEvents();
    }

    WordListEditor& editor() { return window_->editor(); }
    ListBox* wordBox(int row) { return editor().wordBox(row); }
    QString label(int row) { return window_->scrambledLabel(row)->text(); }

    // Clicks into a box (a new edit burst) and types as a teacher would.
    void typeInto(ListBox* box, const QString& text) { clickAndType(box, text); }

    void typeWords(const QStringList& words)
    {
        for (int i = 0; i < words.size(); ++i)
            typeInto(wordBox(i), words[i]);
    }

    void flipExtraChars() { QTest::keyClick(wordBox(0), Qt::Key_D, Qt::ControlModifier); }

    bool enabled(ToolWindow::Command c) { return window_->commandEnabled(c); }
    bool printEnabled()
    {
        return enabled(ToolWindow::CmdPrint) && enabled(ToolWindow::CmdPrintAnswers) &&
               enabled(ToolWindow::CmdCopyPuzzle);
    }
    bool printDisabled()
    {
        return !enabled(ToolWindow::CmdPrint) && !enabled(ToolWindow::CmdPrintAnswers) &&
               !enabled(ToolWindow::CmdCopyPuzzle);
    }

    void scrambleAll() { window_->trigger(ToolWindow::CmdMake); }

    SeededRandom random_{17};
    std::unique_ptr<WordsearchWindow> wordsearch_;
    std::unique_ptr<WordScramblerWindow> window_;
};

}  // namespace vantrel
