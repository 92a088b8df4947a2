// Printing a long passage (20,000 characters, some 280 lines) to PDF with
// every text tool, worksheet and answer sheet, as `vantrel-cli print` does it:
// open the worksheet file, lay the sheet out on the PDF surface over as many
// pages as it needs, and save the PDF. The Text Maze, whose box takes 400
// characters, gets the passage's first 200 (a maze of 400 letters is seldom
// found). Counters: the pages of the PDF and its size.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

#include "cli/run_cli.h"
#include "core/file_io.h"
#include "core/ui/print/qt_print_surface.h"

namespace {

using namespace vantrel;
using namespace vantrel::cli;

std::string passage()
{
    const char* words[] = {"the",  "pupils", "read",  "a",     "long",  "story", "about", "an",  "old",
                           "ship", "that",   "sails", "north", "under", "grey",  "skies", "and", "finds"};
    std::string text;
    std::size_t line = 0;
    for (std::size_t i = 0; text.size() < 20000; ++i) {
        text += words[(i * 7 + i / 18) % 18];
        line += 1;
        if (line == 12) {
            text += ".\n";
            line = 0;
        } else {
            text += ' ';
        }
    }
    return text.substr(0, 20000);
}

const std::filesystem::path& folder()
{
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("vantrel-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        std::ofstream(d / "passage.txt") << passage();
        std::ofstream(d / "maze.txt") << passage().substr(0, 200);
        return d;
    }();
    return dir;
}

int runQuietly(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    CliContext context{out, err, {}, nullptr};
    context.openPdf = [](const std::string& path) -> std::unique_ptr<PrintSurface> {
        return QtPrintSurface::forPdf(path);
    };
    const int status = runCli(args, context);
    if (status != kDone)
        std::cerr << err.str();
    return status;
}

void BM_PrintPdf(benchmark::State& state, const CliTool* tool, bool answers)
{
    const std::string sheet = (folder() / ("sheet" + std::string(tool->extension()))).string();
    if (!std::filesystem::exists(sheet) &&
        runQuietly({"make", std::string(tool->name()), "--text",
                    (folder() / (tool->name() == "textmaze" ? "maze.txt" : "passage.txt")).string(), "--seed", "1",
                    "-o", sheet}) != kDone) {
        state.SkipWithError("the worksheet could not be made");
        return;
    }
    const std::string pdf = (folder() / (std::string(tool->name()) + (answers ? "-answers.pdf" : ".pdf"))).string();
    std::vector<std::string> args = {"print", sheet, "--pdf", pdf, "--number-lines"};
    if (answers)
        args.push_back("--answers");
    for (auto _ : state) {
        if (runQuietly(args) != kDone) {
            state.SkipWithError("printing failed");
            return;
        }
    }
    // Pages: the page objects of the PDF.
    const std::string bytes = readWholeFile(pdf).bytes;
    int pages = 0;
    for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1)) {
        if (bytes.compare(at, 12, "/Type /Pages") != 0)
            ++pages;
    }
    state.counters["pages"] = pages;
    state.counters["kB"] = static_cast<double>(bytes.size()) / 1024.0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    for (const CliTool* tool : cliTools()) {
        if (tool->takesWords())
            continue;
        for (const bool answers : {false, true}) {
            const std::string name = "BM_PrintPdf/" + std::string(tool->name()) + (answers ? "/answers" : "/worksheet");
            benchmark::RegisterBenchmark(name.c_str(), BM_PrintPdf, tool, answers)->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder());
    return 0;
}
