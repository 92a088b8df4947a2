/*
 * Tests of runWorksheetJob and runAnswerJob driven through a ScriptedPlatform, whose lists of
 * dialog handlers, preview answers and print answers are filled before each run and stand in for
 * the user. One fixture checks the end of a job: a document whose end fails is reported once with
 * an Ok message, an exclamation icon and a beep, and it is not counted as printed. This includes a
 * PDF write cut short by a file size limit. A job that ends well says nothing. A fixture with one
 * parameter runs the preview step for both sheet kinds: printing from the preview, going back to
 * the heading dialog, and cancelling the print dialog that follows.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

#include "core/ui/heading_dialogs.h"
#include "core/ui/print/print_job.h"
#include "core/ui/scripted_platform.h"
#include "support/file_size_limit.h"
#include "support/file_lines.h"
#include "support/temp_folder.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// A print job whose document cannot be finished: the window says so and the
// job does not count as printed.
class FailedEndTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Presses OK on the heading dialog and hands back the dialog's result, so each test here
        // passes the heading step and reaches the print answer it queued.
        platform.dialogHandlers.push_back([](QDialog& d) {
            static_cast<HeadingDialogBase&>(d).okButton()->click();
            return d.result();
        });
    }

    AppSettings settings;
    ScriptedPlatform platform;
    TempFolder folder_{"vantrel-job-"};
    // Declared after folder_ because members initialise in declaration order, and the folder must
    // exist before its path is read.
    const std::string dir_ = folder_.path().string();
};

TEST_F(FailedEndTest, RecordingJobWhoseEndFailsIsReported)
{
    // A default answer; the body below calls back() on recordedJobs, so it relies on a recorded
    // surface already existing when the body runs.
    platform.printAnswers.push_back({});
    const PrintJobOutcome out =
        runWorksheetJob(nullptr, settings, platform, ToolKind::CodeBreaker, PrintChoices{}, [&](PrintSurface& s) {
            s.printText("body");
            // Sets the end of this recorded document to fail with the given text; the expectations
            // below check that exactly that text reaches the user.
            platform.recordedJobs.back()->failEndWith("Device error!");
        });
    EXPECT_TRUE(out.confirmed);
    EXPECT_FALSE(out.printed);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("Device error!"));
    EXPECT_EQ(platform.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(platform.beeps, 1);
    // The busy state taken for the job is given back on the failure path too.
    EXPECT_EQ(platform.busyDepth, 0);
}

TEST_F(FailedEndTest, PdfOnAFullDiskIsReportedAndTheOldFileKept)
{
    const std::string pdf = dir_ + "/sheet.pdf";
    // Old contents are written first, so the test can show that a failed write leaves the earlier
    // sheet in place.
    std::ofstream(pdf) << "the old sheet";
    platform.printAnswers.push_back({ScriptedPlatform::PrintAnswer::Pdf, pdf});

    // A file size limit makes the write fail as a full disk does, for root too.
    FileSizeLimit limit(512);
    // Asserted because, without a working limit, the write would succeed and the test would prove
    // nothing.
    ASSERT_TRUE(limit.holds());
    const PrintJobOutcome out = runAnswerJob(nullptr, settings, platform, ToolKind::CodeBreaker, PrintChoices{},
                                             [](PrintSurface& s) { s.printText("the new answers"); });
    // Lifted at once so the file reads in the checks below are not cut short as well.
    limit.lift();

    EXPECT_FALSE(out.printed);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("Device error!"));
    EXPECT_EQ(wholeFile(pdf), "the old sheet");
    // Exactly one entry in the folder: the failed write leaves no partial or extra file beside the
    // old sheet.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FailedEndTest, JobThatEndsWellSaysNothing)
{
    const std::string pdf = dir_ + "/sheet.pdf";
    platform.printAnswers.push_back({ScriptedPlatform::PrintAnswer::Pdf, pdf});
    const PrintJobOutcome out = runAnswerJob(nullptr, settings, platform, ToolKind::CodeBreaker, PrintChoices{},
                                             [](PrintSurface& s) { s.printText("answers"); });
    EXPECT_TRUE(out.printed);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.beeps, 0);
    // The PDF did not exist before, so the successful job created it.
    EXPECT_TRUE(fs::is_regular_file(pdf));
}

// ---- The preview step between the heading dialog and the print dialog

int clickPreview(QDialog& d)
{
    // Presses Preview instead of OK; the job then goes to the platform's preview answers.
    static_cast<HeadingDialogBase&>(d).previewButton()->click();
    return d.result();
}

struct PreviewCase {
    const char* name;
    SheetKind kind;
};

class PreviewTest : public testing::TestWithParam<PreviewCase> {
protected:
    // Chooses the runner by sheet kind. The body mixes text, a new line and a box so that the
    // recorded call lists can be compared call by call.
    PrintJobOutcome run()
    {
        const auto body = [](PrintSurface& s) {
            s.printText("the body");
            s.newLine();
            s.drawBox(100, 200, 300, 400);
        };
        // Counts confirmations; a run through the preview must still confirm exactly once.
        const auto confirmed = [this](const PrintChoices&) { ++confirmations; };
        return GetParam().kind == SheetKind::Worksheet
                   ? runWorksheetJob(nullptr, settings, platform, ToolKind::TextMaze, PrintChoices{}, body, confirmed)
                   : runAnswerJob(nullptr, settings, platform, ToolKind::TextMaze, PrintChoices{}, body, confirmed);
    }

    AppSettings settings;
    ScriptedPlatform platform;
    int confirmations = 0;
};

TEST_P(PreviewTest, PrintFromThePreviewPrintsWhatThePreviewShowed)
{
    platform.dialogHandlers.push_back(clickPreview);
    // True lets the preview go on to printing; the Back test pushes false to return to the heading
    // dialog.
    platform.previewAnswers.push_back(true);
    platform.printAnswers.push_back({});
    const PrintJobOutcome out = run();
    EXPECT_TRUE(out.confirmed);
    EXPECT_TRUE(out.printed);
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(platform.printDialogs, 1);
    ASSERT_EQ(platform.previewedSheets.size(), 1u);
    ASSERT_EQ(platform.recordedJobs.size(), 1u);
    const RecordingSurface& preview = *platform.previewedSheets[0];
    const RecordingSurface& printed = *platform.recordedJobs[0];
    EXPECT_TRUE(preview.ended());
    // The print must repeat the preview's calls exactly, and the next line checks that the box
    // arrived with its four numbers in order.
    EXPECT_EQ(preview.calls(), printed.calls());
    EXPECT_NE(std::find(printed.calls().begin(), printed.calls().end(), "box 100 200 300 400"), printed.calls().end());
    EXPECT_EQ(platform.busyDepth, 0);
    EXPECT_TRUE(platform.unexpected.empty());
}

TEST_P(PreviewTest, BackReturnsToTheHeadingDialogWithWhatItStored)
{
    const bool worksheet = GetParam().kind == SheetKind::Worksheet;
    // Types a heading into the field that this kind's dialog has, then leaves through Preview.
    platform.dialogHandlers.push_back([worksheet](QDialog& d) {
        if (worksheet)
            static_cast<GetPrintDialog&>(d).instText()->setPlainText(QStringLiteral("Read carefully"));
        else
            static_cast<GetTitleDialog&>(d).answerText()->setText(QStringLiteral("Key"));
        return clickPreview(d);
    });
    platform.previewAnswers.push_back(false);
    QString shownAgain;
    // Answers the heading dialog shown a second time: it reads back the field and then cancels.
    platform.dialogHandlers.push_back([&shownAgain, worksheet](QDialog& d) {
        shownAgain = worksheet ? static_cast<GetPrintDialog&>(d).instText()->toPlainText()
                               : static_cast<GetTitleDialog&>(d).answerText()->text();
        static_cast<HeadingDialogBase&>(d).cancelButton()->click();
        return d.result();
    });
    const PrintJobOutcome out = run();
    EXPECT_FALSE(out.confirmed);
    EXPECT_FALSE(out.printed);
    EXPECT_EQ(shownAgain, worksheet ? QStringLiteral("Read carefully") : QStringLiteral("Key"));
    // Cancelling the second heading dialog does not undo the heading that the first one stored in
    // settings.
    EXPECT_EQ(worksheet ? settings.worksheetHeading : settings.answerHeading, worksheet ? "Read carefully" : "Key");
    EXPECT_EQ(platform.printDialogs, 0);
    EXPECT_EQ(platform.previewedSheets.size(), 1u);
    EXPECT_TRUE(platform.unexpected.empty());
}

TEST_P(PreviewTest, PrintDialogCancelledAfterThePreviewPrintsNothing)
{
    platform.dialogHandlers.push_back(clickPreview);
    platform.previewAnswers.push_back(true);
    platform.printAnswers.push_back({ScriptedPlatform::PrintAnswer::Cancel, {}});
    const PrintJobOutcome out = run();
    EXPECT_TRUE(out.confirmed);
    EXPECT_FALSE(out.printed);
    // Cancelling at the print dialog records no job, even though the preview drew the sheet.
    EXPECT_TRUE(platform.recordedJobs.empty());
    EXPECT_EQ(platform.busyDepth, 0);
}

INSTANTIATE_TEST_SUITE_P(Sheets, PreviewTest,
                         testing::Values(PreviewCase{"Worksheet", SheetKind::Worksheet},
                                         PreviewCase{"Answers", SheetKind::Answers}),
                         [](const testing::TestParamInfo<PreviewCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vantrel
