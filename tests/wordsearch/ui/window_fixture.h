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
#include <unistd.h>

#include "core/app_settings.h"
#include "core/ui/app_context.h"
#include "core/ui/front_page.h"
#include "core/ui/picture_toolbar.h"
#include "core/ui/qt_text.h"
#include "core/ui/scripted_platform.h"
#include "core/ui/word_list_editor.h"
#include "wordsearch/ui/wordsearch_window.h"

namespace vantrel {

// The main menu and a Wordsearch window over a scripted platform, in a
// temporary program folder. The Wordsearch window is brought up as from the
// main menu and set up before each test.
class WordsearchWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vantrel-ui-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        settings_ = AppSettings::startUp(dir_);
        context_ = std::make_unique<AppContext>(settings_, platform_);
        context_->onEnd = [this] { ++ends_; };
        front_ = std::make_unique<FrontPage>(*context_);
        context_->setFrontPage(front_.get());
        window_ = std::make_unique<WordsearchWindow>(*context_);
        front_->show();
        context_->openTool(ToolKind::Wordsearch, front_.get());
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->setupPending(); }, 5000));
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        QApplication::processEvents();
    }

    void TearDown() override
    {
        EXPECT_TRUE(platform_.unexpected.empty()) << platform_.unexpected.front();
        window_.reset();
        front_.reset();
        context_.reset();
        std::filesystem::remove_all(dir_);
    }

    WordListEditor& editor() { return window_->editor(); }
    ListBox* wordBox(int row) { return editor().wordBox(row); }
    ListBox* clueBox(int row) { return editor().clueBox(row); }

    // Clicks into a box (a new edit burst) and types as a teacher would.
    void typeInto(ListBox* box, const QString& text)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 2, box->height() / 2));
        QApplication::processEvents();
        typeChars(box, text);
    }

    // Key presses carrying each character, as a keyboard sends them (any
    // character, not only those on a US keyboard).
    static void typeChars(QWidget* w, const QString& text)
    {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &release);
        }
    }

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

    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    std::string dir_;
    AppSettings settings_;
    ScriptedPlatform platform_;
    std::unique_ptr<AppContext> context_;
    std::unique_ptr<FrontPage> front_;
    std::unique_ptr<WordsearchWindow> window_;
    int ends_ = 0;
};

}  // namespace vantrel
