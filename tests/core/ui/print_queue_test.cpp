// The program's own print job sent to a real print queue: a print scheduler
// of the test's own (tests/support/cups_scheduler.sh) with a queue that turns
// each job into a PDF file, which is read back. Skipped, with the reason,
// where no scheduler can be started.
#include <gtest/gtest.h>

#include <QDialog>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cups/cups.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "core/random.h"
#include "core/ui/print/print_job.h"
#include "core/ui/scripted_platform.h"
#include "support/file_lines.h"
#include "support/pdf_text.h"
#include "support/temp_folder.h"
#include "support/window_input.h"
#include "wordscrambler/wordscrambler_output.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

const std::string kSchedulerScript = std::string(VANTREL_TEST_DATA) + "/../support/cups_scheduler.sh";

// The scheduler of this test program: started before the first test, stopped
// after the last (and by the script itself should the program die).
struct Scheduler {
    bool up = false;
    std::string why;     // why it is not up
    std::string folder;  // its folder (configuration, spool, logs)
    std::string queue;   // the PDF queue
    std::string out;     // where the queue writes its PDF files
};

Scheduler& scheduler()
{
    static Scheduler s;
    return s;
}

std::map<std::string, std::string> readEnvFile(const std::string& path)
{
    std::map<std::string, std::string> values;
    for (const std::string& line : textLines(wholeFile(path))) {
        const auto eq = line.find('=');
        if (eq != std::string::npos)
            values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
}

void startScheduler()
{
    Scheduler& s = scheduler();
    s.folder = makeTempFolder("vantrel-cups-").string();
    const std::string command =
        "bash '" + kSchedulerScript + "' start '" + s.folder + "' " + std::to_string(getpid()) + " 2>&1";
    std::string said;
    int status = -1;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, p))
            said += buffer;
        status = pclose(p);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        s.why = said.empty() ? "the scheduler script failed" : said;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 77)
            ADD_FAILURE() << "cups_scheduler.sh start: " << said;
        return;
    }
    auto env = readEnvFile(s.folder + "/env");
    s.queue = env["QUEUE"];
    s.out = env["QUEUE_OUT"];
    // Before the first question to the scheduler, by libcups in Qt's
    // printer support as well (it reads the server once a thread).
    setenv("CUPS_SERVER", env["CUPS_SERVER"].c_str(), 1);
    setenv("CUPS_SERVERROOT", env["CUPS_SERVERROOT"].c_str(), 1);
    cupsSetServer(nullptr);
    s.up = !s.queue.empty() && !s.out.empty();
    if (!s.up)
        s.why = "the scheduler script gave no queue";
}

// How many jobs the scheduler has had on the queue, done or not.
int jobsEver(const std::string& queue)
{
    cups_job_t* jobs = nullptr;
    const int all = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(all, jobs);
    return all;
}

// Waits until the queue has no job left to do; false after `seconds`.
bool queueIdle(const std::string& queue, int seconds)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
        cups_job_t* jobs = nullptr;
        const int active = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ACTIVE);
        cupsFreeJobs(active, jobs);
        if (active == 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// The PDF files the queue wrote whose names hold `token` (the job's title).
std::vector<fs::path> queueFiles(const std::string& token)
{
    std::vector<fs::path> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(scheduler().out, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.find(token) != std::string::npos && entry.path().extension() == ".pdf")
            found.push_back(entry.path());
    }
    return found;
}

class PrintQueueTest : public testing::Test {
protected:
    static void SetUpTestSuite() { startScheduler(); }
    static void TearDownTestSuite()
    {
        if (!scheduler().folder.empty()) {
            EXPECT_EQ(std::system(("bash '" + kSchedulerScript + "' stop '" + scheduler().folder + "'").c_str()), 0);
        }
    }

    void SetUp() override
    {
        if (!scheduler().up)
            GTEST_SKIP() << scheduler().why;
        // A title no other file in the queue's folder has.
        token_ = "VantrelQueue" + std::to_string(getpid()) + "x" + std::to_string(++jobs_);
        document_.setUp();
        settings_.documentName = token_;
        settings_.worksheetHeading = "Animals of the farm\r\nUnscramble each word.";
        settings_.answerHeading = "Farm answers";
        const char* words[] = {"elephant", "giraffe", "tortoise"};
        for (int i = 0; i < 3; ++i)
            document_.editWord(i, words[i]);
        SeededRandom random(11);
        document_.scrambleAllWords(random);
        ASSERT_TRUE(document_.puzzleExists());
    }

    void TearDown() override
    {
        for (const fs::path& file : queueFiles(token_))
            fs::remove(file);
    }

    // The text of the one PDF the queue made of this test's job.
    std::string printedText()
    {
        EXPECT_TRUE(queueIdle(scheduler().queue, 30)) << "the queue did not finish the job";
        const std::vector<fs::path> files = queueFiles(token_);
        if (files.size() != 1) {
            ADD_FAILURE() << files.size() << " files titled " << token_ << " in " << scheduler().out;
            return {};
        }
        return pdfText(files[0].string());
    }

    void answerWithQueue()
    {
        platform_.dialogHandlers.push_back(clickOk);
        platform_.printAnswers.push_back({ScriptedPlatform::PrintAnswer::Printer, std::string(), scheduler().queue});
    }

    static int jobs_;
    std::string token_;
    AppSettings settings_;
    WordScramblerDocument document_{settings_};
    ScriptedPlatform platform_;
};

int PrintQueueTest::jobs_ = 0;

TEST_F(PrintQueueTest, WorksheetReachesTheQueueWithHeadingAndScrambledWords)
{
    answerWithQueue();
    const PrintJobOutcome out = runWorksheetJob(nullptr, settings_, platform_, ToolKind::WordScrambler, PrintChoices{},
                                                [&](PrintSurface& s) { printScramblerWorksheetBody(s, document_); });
    EXPECT_TRUE(out.printed);
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_TRUE(platform_.unexpected.empty());
    const std::string text = printedText();
    for (const std::string& expected : {std::string("Animals of the farm"), std::string("Unscramble each word."),
                                        document_.label(0), document_.label(1), document_.label(2)})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in:\n" << text;
    // The worksheet hides the answers.
    EXPECT_EQ(text.find("elephant"), std::string::npos) << text;
}

TEST_F(PrintQueueTest, AnswerSheetReachesTheQueueWithItsHeadingAndTheWords)
{
    answerWithQueue();
    const PrintJobOutcome out = runAnswerJob(nullptr, settings_, platform_, ToolKind::WordScrambler, PrintChoices{},
                                             [&](PrintSurface& s) { printScramblerAnswerBody(s, document_); });
    EXPECT_TRUE(out.printed);
    EXPECT_TRUE(platform_.messages.empty());
    const std::string text = printedText();
    for (const std::string& expected :
         {std::string("Farm answers"), std::string("elephant"), std::string("giraffe"), std::string("tortoise")})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in:\n" << text;
    EXPECT_EQ(text.find("Animals of the farm"), std::string::npos) << text;
}

TEST_F(PrintQueueTest, JobTheQueueRefusesIsReportedInTheSchedulersWordsAndNotPrinted)
{
    const std::string queue = scheduler().queue;
    ASSERT_EQ(std::system(("cupsreject -r 'closed for the test' '" + queue + "'").c_str()), 0);
    answerWithQueue();
    const PrintJobOutcome out = runWorksheetJob(nullptr, settings_, platform_, ToolKind::WordScrambler, PrintChoices{},
                                                [&](PrintSurface& s) { printScramblerWorksheetBody(s, document_); });
    EXPECT_EQ(std::system(("cupsaccept '" + queue + "'").c_str()), 0);
    EXPECT_TRUE(out.confirmed);
    EXPECT_FALSE(out.printed);
    EXPECT_EQ(platform_.beeps, 1);
    ASSERT_EQ(platform_.messages.size(), 1u);
    const std::string message = platform_.messages[0].text.toStdString();
    EXPECT_NE(message.find(queue), std::string::npos) << message;
    EXPECT_NE(message.find("not accepting jobs"), std::string::npos) << message;
    EXPECT_EQ(platform_.busyDepth, 0);
    EXPECT_TRUE(queueIdle(queue, 30));
    EXPECT_TRUE(queueFiles(token_).empty());
}

TEST_F(PrintQueueTest, NameTheSchedulerDoesNotKnowGivesNoJob)
{
    // Qt would keep its default printer for an unknown name: the sheet must
    // not go there.
    EXPECT_EQ(printerJob(QStringLiteral("no-such-queue"), QString::fromStdString(token_)), nullptr);
    EXPECT_NE(printerJob(QString::fromStdString(scheduler().queue), QString::fromStdString(token_)), nullptr);
}

TEST_F(PrintQueueTest, AbortedJobSendsNothingToTheQueue)
{
    const std::string queue = scheduler().queue;
    const int before = jobsEver(queue);
    {
        std::unique_ptr<PrintJob> job = printerJob(QString::fromStdString(queue), QString::fromStdString(token_));
        ASSERT_NE(job, nullptr);
        ASSERT_TRUE(job->started());
        job->surface().printText("a sheet that is never finished");
        job->surface().abortDocument();
        EXPECT_FALSE(job->succeeded());
    }
    EXPECT_TRUE(queueIdle(queue, 30));
    EXPECT_EQ(jobsEver(queue), before);
    EXPECT_TRUE(queueFiles(token_).empty());
}

}  // namespace
}  // namespace vantrel
