// Making a picture of a worksheet with every tool, as `vantrel-cli print
// --png` and `--svg` do it: open the worksheet file, draw the sheet on the
// picture surface, crop it, paint it as PNG at 300 dpi or as SVG, and save it.
// The word tools get twelve animal words, the text tools a passage of eight
// lines (the Text Maze, whose box is small, its first sentence). Counters: the picture's size in pixels and the file's size.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

#include "cli/run_cli.h"
#include "core/file_io.h"
#include "core/ui/print/puzzle_picture.h"
#include "core/ui/qt_text_measure.h"

namespace {

using namespace vantrel;
using namespace vantrel::cli;

const std::filesystem::path& folder()
{
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("vantrel-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        std::ofstream words(d / "words.txt");
        for (const char* w :
             {"cat", "dog", "horse", "zebra", "tiger", "lion", "camel", "mouse", "otter", "panda", "sheep", "goat"})
            words << w << "\tan animal\n";
        std::ofstream text(d / "text.txt");
        for (int i = 0; i < 8; ++i)
            text << "The pupils read a story about an old ship.\n";
        std::ofstream(d / "maze.txt") << "The pupils read a story.\n";
        return d;
    }();
    return dir;
}

int runQuietly(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    static const QtTextMeasure measure;
    CliContext context{out, err, {}, &measure};
    context.openPicture = [](const std::string& path, bool svg, bool heading) -> std::unique_ptr<PrintSurface> {
        return PictureSurface::forFile(path, svg ? PictureFormat::Svg : PictureFormat::Png, heading);
    };
    const int status = runCli(args, context);
    if (status != kDone)
        std::cerr << err.str();
    return status;
}

void BM_PrintPicture(benchmark::State& state, const CliTool* tool, bool svg)
{
    const std::string sheet = (folder() / ("sheet" + std::string(tool->extension()))).string();
    if (!std::filesystem::exists(sheet) &&
        runQuietly({"make", std::string(tool->name()), tool->takesWords() ? "--words" : "--text",
                    (folder() / (tool->takesWords()           ? "words.txt"
                                 : tool->name() == "textmaze" ? "maze.txt"
                                                              : "text.txt"))
                        .string(),
                    "--seed", "1", "-o", sheet}) != kDone) {
        state.SkipWithError("the worksheet could not be made");
        return;
    }
    const std::string out = (folder() / (std::string(tool->name()) + (svg ? ".svg" : ".png"))).string();
    const std::vector<std::string> args = {"print", sheet, svg ? "--svg" : "--png", out};
    for (auto _ : state) {
        if (runQuietly(args) != kDone) {
            state.SkipWithError("the picture failed");
            return;
        }
    }
    const std::string bytes = readWholeFile(out).bytes;
    state.counters["kB"] = static_cast<double>(bytes.size()) / 1024.0;
    if (!svg) {
        const QImage image = QImage::fromData(QByteArray::fromStdString(bytes), "PNG");
        state.counters["width"] = image.width();
        state.counters["height"] = image.height();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    for (const CliTool* tool : cliTools()) {
        for (const bool svg : {false, true}) {
            const std::string name = "BM_PrintPicture/" + std::string(tool->name()) + (svg ? "/svg" : "/png");
            benchmark::RegisterBenchmark(name.c_str(), BM_PrintPicture, tool, svg)->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder());
    return 0;
}
