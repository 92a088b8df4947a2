#pragma once

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "core/ui/heading_dialogs.h"
#include "core/ui/scripted_platform.h"
#include "core/ui/tool_window.h"

namespace vantrel {

// Runs the window's Print or Print Answers through the preview (Preview in
// the heading dialog, Print in the preview, a recording printer) and checks
// that the preview drew exactly what the printer got, page for page.
inline void expectPreviewShowsThePrintedSheet(ToolWindow& window, ScriptedPlatform& platform,
                                              ToolWindow::Command command)
{
    const std::size_t previews = platform.previewedSheets.size();
    const std::size_t jobs = platform.recordedJobs.size();
    platform.dialogHandlers.push_back([](QDialog& d) {
        static_cast<HeadingDialogBase&>(d).previewButton()->click();
        return d.result();
    });
    platform.previewAnswers.push_back(true);
    platform.printAnswers.push_back({});
    window.trigger(command);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return platform.recordedJobs.size() > jobs && platform.recordedJobs.back()->ended(); }, 5000));
    ASSERT_EQ(platform.previewedSheets.size(), previews + 1);
    const RecordingSurface& preview = *platform.previewedSheets.back();
    const RecordingSurface& printed = *platform.recordedJobs.back();
    EXPECT_TRUE(preview.ended());
    EXPECT_GT(printed.calls().size(), 10u);
    EXPECT_EQ(preview.calls(), printed.calls());
}

}  // namespace vantrel
