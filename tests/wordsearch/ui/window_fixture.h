#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "core/app_settings.h"
#include "core/ui/app_context.h"
#include "core/ui/front_page.h"
#include "core/ui/picture_toolbar.h"
#include "core/ui/qt_text.h"
#include "core/ui/scripted_platform.h"
#include "core/ui/word_list_editor.h"
#include "support/program_fixture.h"
#include "support/window_input.h"
#include "wordsearch/ui/wordsearch_window.h"

namespace vantrel {

// The main menu and a Wordsearch window over a scripted platform, in a
// temporary program folder. The Wordsearch window is brought up as from the
// main menu and set up before each test.
class WordsearchWindowTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        startProgram();
        window_ = std::make_unique<WordsearchWindow>(*context_);
        bringUp(*window_);
    }

    void TearDown() override
    {
        window_.reset();
        endProgram();
    }

    WordListEditor& editor() { return window_->editor(); }
    ListBox* wordBox(int row) { return editor().wordBox(row); }
    ListBox* clueBox(int row) { return editor().clueBox(row); }

    // Clicks into a box (a new edit burst) and types as a teacher would.
    void typeInto(ListBox* box, const QString& text) { clickAndType(box, text); }

    void typeWords(const QStringList& words)
    {
        for (int i = 0; i < words.size(); ++i)
            typeInto(wordBox(i), words[i]);
    }

    // Edit > Paste as a teacher reaches it: the Edit menu opens first.
    void paste()
    {
        emit window_->menu(1)->aboutToShow();
        window_->trigger(ToolWindow::CmdPaste);
    }

    bool enabled(ToolWindow::Command c) { return window_->commandEnabled(c); }

    // Makes the puzzle and waits until it is on screen.
    void makePuzzle()
    {
        window_->trigger(ToolWindow::CmdMake);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->making() && window_->puzzleViewShown(); }, 10000));
    }

    std::unique_ptr<WordsearchWindow> window_;
};

}  // namespace vantrel
