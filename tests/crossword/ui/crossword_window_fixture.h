#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "core/app_settings.h"
#include "core/random.h"
#include "core/ui/app_context.h"
#include "core/ui/front_page.h"
#include "core/ui/heading_dialogs.h"
#include "core/ui/qt_text.h"
#include "core/ui/scripted_platform.h"
#include "core/ui/word_list_editor.h"
#include "crossword/ui/crossword_window.h"
#include "support/pdf_text.h"
#include "support/window_input.h"

namespace vantrel {

// The main menu and a Crossword window over a scripted platform, in a
// temporary program folder, with a seeded generator. The window is brought
// up as from the main menu and set up before each test.
class CrosswordWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vantrel-xwd-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        settings_ = AppSettings::startUp(dir_);
        context_ = std::make_unique<AppContext>(settings_, platform_);
        context_->onEnd = [this] { ++ends_; };
        front_ = std::make_unique<FrontPage>(*context_);
        context_->setFrontPage(front_.get());
        window_ = std::make_unique<CrosswordWindow>(*context_);
        window_->setRandom(random_);
        front_->show();
        bringUp(*window_);
    }

    void TearDown() override
    {
        EXPECT_TRUE(platform_.unexpected.empty()) << platform_.unexpected.front();
        window_.reset();
        front_.reset();
        context_.reset();
        std::filesystem::remove_all(dir_);
    }

    // Opens a tool from the main menu and waits for its set-up.
    void bringUp(ToolWindow& window)
    {
        context_->openTool(window.traits().kind, front_.get());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.setupPending(); }, 5000));
        window.activateWindow();
        QApplication::processEvents();
    }

    WordListEditor& editor() { return window_->editor(); }
    ListBox* wordBox(int row) { return editor().wordBox(row); }
    ListBox* clueBox(int row) { return editor().clueBox(row); }

    // Clicks into a box (a new edit burst) and types as a teacher would.
    static void typeInto(ListBox* box, const QString& text)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 2, box->height() / 2));
        QApplication::processEvents();
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &release);
        }
    }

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

    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    std::string dir_;
    AppSettings settings_;
    ScriptedPlatform platform_;
    SeededRandom random_{7};
    std::unique_ptr<AppContext> context_;
    std::unique_ptr<FrontPage> front_;
    std::unique_ptr<CrosswordWindow> window_;
    int ends_ = 0;
};

}  // namespace vantrel
