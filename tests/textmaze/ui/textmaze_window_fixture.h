#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "core/random.h"
#include "core/ui/making_runner.h"
#include "core/ui/text_editor.h"
#include "support/program_fixture.h"
#include "support/window_input.h"
#include "textmaze/ui/textmaze_options_dialog.h"
#include "textmaze/ui/textmaze_window.h"

namespace vantrel {

// The main menu and a Text Maze window over a scripted platform, in a
// temporary program folder; the window is brought up from the main menu and
// set up before each test, with a seeded random source.
class TextMazeWindowTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        startProgram("vantrel-maze-ui-");
        settings_.currentFolder = dir_ + "/";
        window_ = std::make_unique<TextMazeWindow>(*context_);
        window_->setRandom(random_);
        bringUp();
    }

    void TearDown() override
    {
        window_.reset();
        endProgram();
    }

    void bringUp() { ProgramFixture::bringUp(*window_); }

    TextEditor& editor() { return window_->editor(); }
    TextBox* box() { return editor().box(); }
    TextMazeDocument& doc() { return window_->document(); }

    // Key presses carrying each character, as a keyboard sends them.
    void type(const QString& text) { sendChars(box(), text); }

    bool enabled(ToolWindow::Command c) { return window_->commandEnabled(c); }

    // Makes the maze and waits until the run has ended.
    void make()
    {
        window_->trigger(ToolWindow::CmdMake);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->making(); }, 30000));
        QApplication::processEvents();
    }

    // Opens the options dialog and lets `fill` set its controls before OK.
    void options(std::function<void(TextMazeOptionsDialog&)> fill)
    {
        platform_.dialogHandlers.push_back([fill](QDialog& d) {
            auto& dialog = static_cast<TextMazeOptionsDialog&>(d);
            fill(dialog);
            dialog.okButton()->click();
            return dialog.result();
        });
        window_->trigger(ToolWindow::CmdOptions);
    }

    SeededRandom random_{12345};
    std::unique_ptr<TextMazeWindow> window_;
};

}  // namespace vantrel
