#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/random.h"
#include "core/ui/heading_dialogs.h"
#include "core/ui/qt_text.h"
#include "core/ui/scripted_platform.h"
#include "core/ui/word_list_editor.h"
#include "crossword/ui/crossword_window.h"
#include "support/pdf_text.h"
#include "support/program_fixture.h"
#include "support/window_input.h"

namespace vantrel {

// The main menu and a Crossword window over a scripted platform, in a
// temporary program folder, with a seeded generator. The window is brought
// up as from the main menu and set up before each test.
class CrosswordWindowTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        startProgram("vantrel-xwd-");
        window_ = std::make_unique<CrosswordWindow>(*context_);
        window_->setRandom(random_);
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
    static void typeInto(ListBox* box, const QString& text) { clickAndType(box, text); }

    // Types rows of word and clue (an empty clue is not typed).
    void typeRows(const std::vector<std::pair<QString, QString>>& rows)
    {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            typeInto(wordBox(static_cast<int>(i)), rows[i].first);
            if (!rows[i].second.isEmpty())
                typeInto(clueBox(static_cast<int>(i)), rows[i].second);
        }
    }

    bool enabled(ToolWindow::Command c) { return window_->commandEnabled(c); }

    // Makes the crossword and waits until it is on show.
    void makeCrossword()
    {
        window_->trigger(ToolWindow::CmdMake);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->making(); }, 20000));
        ASSERT_TRUE(window_->puzzleViewShown());
    }

    SeededRandom random_{7};
    std::unique_ptr<CrosswordWindow> window_;
};

}  // namespace vantrel
