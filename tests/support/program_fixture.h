#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

#include "core/app_settings.h"
#include "core/ui/app_context.h"
#include "core/ui/front_page.h"
#include "core/ui/scripted_platform.h"
#include "core/ui/tool_window.h"
#include "support/temp_folder.h"

namespace vantrel {

// The program as a window test needs it: a temporary program folder, the
// settings of a fresh start, a scripted platform, the application context
// (which counts the ends of the program instead of quitting) and the main
// menu, shown. A fixture calls startProgram() in SetUp, makes its tool
// windows and brings one up; in TearDown it destroys its windows first, then
// calls endProgram(). A test of the real dialogs passes its own platform.
class ProgramFixture : public testing::Test {
protected:
    void startProgram(const std::string& prefix = "vantrel-ui-", Platform* platform = nullptr)
    {
        dir_ = makeTempFolder(prefix).string();
        settings_ = AppSettings::startUp(dir_);
        context_ = std::make_unique<AppContext>(settings_, platform ? *platform : static_cast<Platform&>(platform_));
        context_->onEnd = [this] { ++ends_; };
        front_ = std::make_unique<FrontPage>(*context_);
        context_->setFrontPage(front_.get());
        front_->show();
    }

    // Every dialog the test met was answered; the folder goes.
    void endProgram()
    {
        EXPECT_TRUE(platform_.unexpected.empty()) << platform_.unexpected.front();
        front_.reset();
        context_.reset();
        std::filesystem::remove_all(dir_);
    }

    // Opens the tool as from the main menu and waits until it is set up.
    void bringUp(ToolWindow& window)
    {
        context_->openTool(window.kind(), front_.get());
        ASSERT_TRUE(QTest::qWaitFor([&window] { return !window.setupPending(); }, 5000));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QApplication::processEvents();
    }

    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    std::string dir_;
    AppSettings settings_;
    ScriptedPlatform platform_;
    std::unique_ptr<AppContext> context_;
    std::unique_ptr<FrontPage> front_;
    int ends_ = 0;
};

// A table row's name for one tool: its title without spaces
// ("WordScrambler"), for the tables over the six tools.
inline std::string toolRowName(const testing::TestParamInfo<ToolKind>& info)
{
    return QString(toolEntry(info.param).title).remove(QLatin1Char(' ')).toStdString();
}

}  // namespace vantrel
