// A class set of 30 versions with worksheets and answer sheets, to PDF, with
// every tool, as `vantrel-cli print --versions 30 --both` does it. Three
// timings a tool: making the 30 versions, printing the 60 sheets of versions
// already made to a PDF file, and the whole command (open, make, print, save).
// The word tools get 25 animal words with clues, the Code Breaker and Text
// Scrambler a passage of some 300 letters, the Text Maze (whose box is small)
// its first sentence in a 20 by 20 grid. Counters: versions, pages, kB.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "cli/run_cli.h"
#include "core/class_set.h"
#include "core/file_io.h"
#include "core/ui/print/qt_print_surface.h"
#include "core/ui/qt_text_measure.h"

namespace {

using namespace vantrel;
using namespace vantrel::cli;

constexpr int kVersions = 30;
// Seed of the class set; BM_Whole passes the same value as the string "123456", so both must
// change together for make, print and whole to time the same versions.
constexpr std::uint64_t kSet = 123456;

// Written one per line as the word, a tab and a clue, the file the word tools get through --words.
const char* const kWords[] = {"elephant", "giraffe", "zebra",  "lion",    "tiger",    "monkey", "panda",
                              "koala",    "otter",   "beaver", "rabbit",  "squirrel", "badger", "hedgehog",
                              "donkey",   "camel",   "walrus", "penguin", "parrot",   "eagle",  "falcon",
                              "salmon",   "turtle",  "lizard", "spider"};

const char* const kPassage =
    "The quick brown fox jumps over the lazy dog near the river bank. Every morning the children walk to school "
    "along the old stone bridge.\nThey count the boats and wave to the fishermen who mend their nets in the sun. "
    "In the evening the lamps glow in the windows and the town grows quiet while the owls begin to call across "
    "the dark fields and woods.\n";

const std::filesystem::path& folder()
{
    // The static's initialiser runs once, on the first call; the process id in the name keeps
    // concurrent runs apart, and main removes the folder at the end.
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("vantrel-bench-set-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        // The named stream closes, and so flushes, when the lambda returns, before any make reads
        // words.txt; the other two files are flushed at the end of their own statements.
        std::ofstream words(d / "words.txt");
        for (const char* w : kWords)
            words << w << "\tA clue for " << w << "\n";
        std::ofstream(d / "passage.txt") << kPassage;
        std::ofstream(d / "maze.txt") << "The quick brown fox jumps over the lazy dog near the river bank.";
        return d;
    }();
    return dir;
}

CliContext quietContext(std::ostringstream& out, std::ostringstream& err)
{
    CliContext context{out, err, {}, nullptr};
    context.openPdf = [](const std::string& path) -> std::unique_ptr<PrintSurface> {
        return QtPrintSurface::forPdf(path);
    };
    // Static, so the pointer stored in the returned context stays valid after this function
    // returns.
    static const QtTextMeasure measure;
    context.measure = &measure;
    return context;
}

int runQuietly(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    CliContext context = quietContext(out, err);
    const int status = runCli(args, context);
    // Error text is shown only on failure; otherwise both streams are dropped so only the timings
    // print.
    if (status != kDone)
        std::cerr << err.str();
    return status;
}

// The tool's worksheet file, made once.
std::string sheetOf(const CliTool& tool)
{
    const std::string sheet = (folder() / ("sheet" + std::string(tool.extension()))).string();
    // Each tool's sheet is made once per folder: later calls find the file and skip the make.
    if (std::filesystem::exists(sheet))
        return sheet;
    std::vector<std::string> args = {"make", std::string(tool.name())};
    if (tool.takesWords()) {
        args.insert(args.end(), {"--words", (folder() / "words.txt").string()});
    } else if (tool.name() == "textmaze") {
        args.insert(args.end(), {"--text", (folder() / "maze.txt").string(), "--across", "20", "--down", "20"});
    } else {
        args.insert(args.end(), {"--text", (folder() / "passage.txt").string()});
    }
    // A fixed seed makes the same worksheet on every run.
    args.insert(args.end(), {"--seed", "1", "-o", sheet});
    // An empty path marks failure; callers check for it and skip the benchmark.
    return runQuietly(args) == kDone ? sheet : std::string();
}

void countPdf(benchmark::State& state, const std::string& pdf)
{
    const std::string bytes = readWholeFile(pdf).bytes;
    int pages = 0;
    // Each "/Type /Page" match counts unless its 12 bytes read "/Type /Pages", the page tree's own
    // entry; the search resumes one byte on, so three page objects and one Pages node count 3.
    for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1)) {
        if (bytes.compare(at, 12, "/Type /Pages") != 0)
            ++pages;
    }
    state.counters["pages"] = pages;
    state.counters["kB"] = static_cast<double>(bytes.size()) / 1024.0;
}

// The tool's class set of kVersions versions from its worksheet file, made
// into `settings`; null, with the benchmark skipped, when it cannot be made.
std::unique_ptr<VersionSource> madeVersions(benchmark::State& state, const CliTool& tool, AppSettings& settings)
{
    const std::string sheet = sheetOf(tool);
    if (sheet.empty()) {
        state.SkipWithError("the worksheet could not be made");
        return nullptr;
    }
    std::ostringstream out;
    std::ostringstream err;
    CliContext context = quietContext(out, err);
    PrintRequest request;
    request.path = sheet;
    int status = kDone;
    // settings goes to tool.versions by reference, and BM_Print reads its headings afterwards;
    // success here rests on a non-null source and on makeClassSet reporting made.
    auto source = tool.versions(request, context, settings, status);
    if (!source || !makeClassSet(*source, kVersions, kSet).made) {
        state.SkipWithError("the versions could not be made");
        return nullptr;
    }
    return source;
}

void BM_Make(benchmark::State& state, const CliTool* tool)
{
    // Each iteration times the whole make path: the sheet check, tool.versions on the file and the
    // 30 versions from makeClassSet.
    for (auto _ : state) {
        AppSettings settings;
        // On failure madeVersions has already skipped the benchmark, so this only stops.
        if (!madeVersions(state, *tool, settings))
            return;
    }
    state.counters["versions"] = kVersions;
}

void BM_Print(benchmark::State& state, const CliTool* tool)
{
    AppSettings settings;
    // The versions are made once before the loop, so the loop times the printing alone.
    const std::unique_ptr<VersionSource> source = madeVersions(state, *tool, settings);
    if (!source)
        return;
    ClassSetPrint print;
    print.count = kVersions;
    print.worksheetHeading = settings.worksheetHeading;
    print.answerHeading = settings.answerHeading;
    const std::string pdf = (folder() / (std::string(tool->name()) + "-print.pdf")).string();
    for (auto _ : state) {
        // Each iteration opens a new PDF surface on the same path and ends its document, so
        // countPdf reads the file the last iteration wrote.
        const auto surface = QtPrintSurface::forPdf(pdf);
        if (!printClassSet(*source, *surface, print).done) {
            state.SkipWithError("printing failed");
            return;
        }
        surface->endDocument();
    }
    countPdf(state, pdf);
}

void BM_Whole(benchmark::State& state, const CliTool* tool)
{
    // The worksheet is made before timing, so the whole command's timing starts from an existing
    // file.
    const std::string sheet = sheetOf(*tool);
    if (sheet.empty()) {
        state.SkipWithError("the worksheet could not be made");
        return;
    }
    const std::string pdf = (folder() / (std::string(tool->name()) + ".pdf")).string();
    const std::vector<std::string> args = {
        "print", sheet, "--versions", std::to_string(kVersions), "--set", "123456", "--both", "--pdf", pdf};
    for (auto _ : state) {
        if (runQuietly(args) != kDone) {
            state.SkipWithError("printing failed");
            return;
        }
    }
    countPdf(state, pdf);
}

}  // namespace

int main(int argc, char** argv)
{
    // Offscreen lets Qt run without a display; a platform the caller has already set is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt sees only the program name, so benchmark::Initialize still gets every command-line flag.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    // Three benchmarks per tool, registered before Initialize so that command-line filters can
    // select them by name.
    for (const CliTool* tool : cliTools()) {
        const std::string name(tool->name());
        benchmark::RegisterBenchmark(("BM_ClassSet/" + name + "/make").c_str(), BM_Make, tool)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_ClassSet/" + name + "/print").c_str(), BM_Print, tool)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_ClassSet/" + name + "/whole").c_str(), BM_Whole, tool)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs after every benchmark; folder() makes the folder here if no benchmark called it first.
    std::filesystem::remove_all(folder());
    return 0;
}
