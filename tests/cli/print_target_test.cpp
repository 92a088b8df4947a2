/*
 * Drives the print command through runCli with both output hooks replaced. openPdf counts its
 * calls and records what is printed. openQueue notes the queue name and job title it is asked for,
 * then either refuses with queueError_ or hands out a recording surface whose end fails with
 * endFailure_, whenever those strings are set. SetUp first makes a worksheet named "Farm animals"
 * with the first tool in the build, so every test prints a real file; each test then sets the
 * failure strings it needs before calling run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <unistd.h>

#include "cli/run_cli.h"
#include "core/recording_surface.h"
#include "core/forwarding_surface.h"
#include "support/temp_folder.h"

namespace vantrel::cli {
namespace {

// `print` with --printer: which queue the sheets go to and with what title,
// how --printer and --pdf exclude each other, and how a queue that cannot
// take the job ends the command. The queue is a recording surface here; the
// real print system is met in print_to_queue.sh.
class PrintTarget : public testing::Test {
protected:
    void SetUp() override
    {
        // Without a tool no worksheet can be made, so every test of the fixture is skipped.
        if (cliTools().empty())
            GTEST_SKIP() << "no tool in this build";
        const CliTool& tool = *cliTools().front();
        std::ofstream(dir_ + "/input.txt") << (tool.takesWords() ? "cat\ndog\nhorse\n" : "The cat sat on the mat.\n");
        // The name holds a space; the queue tests expect it as the job title, without folder or
        // extension.
        worksheet_ = dir_ + "/Farm animals" + std::string(tool.extension());
        ASSERT_EQ(run({"make", std::string(tool.name()), tool.takesWords() ? "--words" : "--text", dir_ + "/input.txt",
                       "--seed", "3", "-o", worksheet_}),
                  kDone)
            << err_.str();
    }
    int run(std::vector<std::string> args)
    {
        // FILE and PDF are replaced by the worksheet's path and by out.pdf in the temp folder, so
        // rows can be written as constants before the folder exists.
        for (std::string& a : args) {
            if (a == "FILE")
                a = worksheet_;
            else if (a == "PDF")
                a = dir_ + "/out.pdf";
        }
        // Clearing the streams leaves err_ with only this run's messages, which several tests
        // compare exactly.
        out_.str({});
        err_.str({});
        FixedTextMeasure measure;
        CliContext context{out_, err_, {}, &measure};
        context.openPdf = [this](const std::string&) -> std::unique_ptr<PrintSurface> {
            ++pdfsOpened_;
            recorded_ = std::make_unique<RecordingSurface>();
            return std::make_unique<ForwardingSurface>(*recorded_);
        };
        // Queue and title are stored before any refusal, so a test can see what was asked even
        // when opening fails; on refusal the hook returns null with the message in `error`, which
        // the refusal test expects as the whole of stderr plus a line break.
        context.openQueue = [this](const std::string& queue, const std::string& title,
                                   std::string& error) -> std::unique_ptr<PrintSurface> {
            queue_ = queue;
            title_ = title;
            if (!queueError_.empty()) {
                error = queueError_;
                return nullptr;
            }
            recorded_ = std::make_unique<RecordingSurface>();
            // With endFailure_ set the surface opens normally but its end fails, as with a queue
            // that rejects a finished job.
            if (!endFailure_.empty())
                recorded_->failEndWith(endFailure_);
            return std::make_unique<ForwardingSurface>(*recorded_);
        };
        return runCli(args, context);
    }

    TempFolder folder_{"vantrel-target-"};
    const std::string dir_ = folder_.path().string();
    std::string worksheet_;
    std::ostringstream out_;
    std::ostringstream err_;
    std::unique_ptr<RecordingSurface> recorded_;
    int pdfsOpened_ = 0;
    // Optional, so that a queue never asked for differs from the default printer, which is the
    // empty name.
    std::optional<std::string> queue_;
    std::string title_;
    std::string queueError_;
    std::string endFailure_;
};

struct QueueRow {
    const char* name;
    std::vector<std::string> args;
    const char* queue;  // "" is the default printer
};

class PrintTargetQueue : public PrintTarget, public testing::WithParamInterface<QueueRow> {};

TEST_P(PrintTargetQueue, SendsTheSheetToTheQueueTitledWithTheDocumentsName)
{
    EXPECT_EQ(run(GetParam().args), kDone) << err_.str();
    ASSERT_TRUE(queue_.has_value());
    EXPECT_EQ(*queue_, GetParam().queue);
    EXPECT_EQ(title_, "Farm animals");
    EXPECT_EQ(pdfsOpened_, 0);
    ASSERT_NE(recorded_, nullptr);
    EXPECT_TRUE(recorded_->ended());
    EXPECT_FALSE(recorded_->texts().empty());
    EXPECT_TRUE(err_.str().empty()) << err_.str();
}

// A name after --printer is the queue, whether it comes before or after the file; --printer at the
// end, or followed by the worksheet or by another option, asks for the default printer.
INSTANTIATE_TEST_SUITE_P(Cases, PrintTargetQueue,
                         testing::Values(QueueRow{"Named", {"print", "FILE", "--printer", "lab"}, "lab"},
                                         QueueRow{"NamedBeforeTheFile", {"print", "--printer", "lab", "FILE"}, "lab"},
                                         QueueRow{"AloneAfterTheFile", {"print", "FILE", "--printer"}, ""},
                                         QueueRow{"AloneBeforeTheFile", {"print", "--printer", "FILE"}, ""},
                                         QueueRow{
                                             "AloneBeforeAnOption", {"print", "FILE", "--printer", "--answers"}, ""}),
                         [](const testing::TestParamInfo<QueueRow>& info) { return info.param.name; });

struct ConflictRow {
    const char* name;
    std::vector<std::string> args;
};

class PrintTargetConflict : public PrintTarget, public testing::WithParamInterface<ConflictRow> {};

// Both targets at once, or none, is a usage error naming --printer, reached before either hook is
// called and before out.pdf exists.
TEST_P(PrintTargetConflict, IsAUsageErrorThatPrintsNothing)
{
    EXPECT_EQ(run(GetParam().args), kUsage);
    EXPECT_NE(err_.str().find("--printer"), std::string::npos) << err_.str();
    EXPECT_FALSE(queue_.has_value());
    EXPECT_EQ(pdfsOpened_, 0);
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/out.pdf"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintTargetConflict,
    testing::Values(ConflictRow{"PdfThenPrinter", {"print", "FILE", "--pdf", "PDF", "--printer", "lab"}},
                    ConflictRow{"PrinterThenPdf", {"print", "FILE", "--printer", "lab", "--pdf", "PDF"}},
                    ConflictRow{"DefaultPrinterAndPdf", {"print", "FILE", "--printer", "--pdf", "PDF"}},
                    ConflictRow{"Neither", {"print", "FILE", "--answers"}}),
    [](const testing::TestParamInfo<ConflictRow>& info) { return info.param.name; });

// A queue that cannot be opened ends with kFileError and the hook's message as stderr's only line,
// and no PDF is opened in its place.
TEST_F(PrintTarget, QueueThatCannotBeOpenedIsStatusThreeWithItsWords)
{
    queueError_ = "Cannot print to lab: The printer or class does not exist.";
    EXPECT_EQ(run({"print", "FILE", "--printer", "lab"}), kFileError);
    EXPECT_EQ(err_.str(), queueError_ + "\n");
    EXPECT_EQ(pdfsOpened_, 0);
}

// Here the queue opens and the job is refused only when the surface ends; the message still
// becomes the whole of stderr.
TEST_F(PrintTarget, JobRefusedWhenItEndsIsStatusThreeWithTheWords)
{
    endFailure_ = "Cannot print to lab: Destination \"lab\" is not accepting jobs.";
    EXPECT_EQ(run({"print", "FILE", "--answers", "--printer", "lab"}), kFileError);
    EXPECT_EQ(err_.str(), endFailure_ + "\n");
}

TEST_F(PrintTarget, PdfStillGoesToItsFileWithoutAQueue)
{
    EXPECT_EQ(run({"print", "FILE", "--pdf", "PDF"}), kDone) << err_.str();
    EXPECT_EQ(pdfsOpened_, 1);
    EXPECT_FALSE(queue_.has_value());
}

}  // namespace
}  // namespace vantrel::cli
