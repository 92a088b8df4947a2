// vantrel-cli: the headless front end. It needs Qt only to write PDF files and
// to measure text in the window font, so it runs on the offscreen platform;
// sheets for a print queue go to the print scheduler as a PDF.
#include <QGuiApplication>
#include <QHashSeed>
#include <cstdlib>
#include <iostream>

#include "cli/cups_queue.h"
#include "cli/run_cli.h"
#include "core/file_io.h"
#include "core/ui/print/puzzle_picture.h"
#include "core/ui/print/qt_print_surface.h"
#include "core/ui/qt_text_measure.h"

namespace {

// Qt's own chatter (a missing runtime folder, font cache notes) is no message
// of ours: scripts read stderr for the tool's words only.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::cerr << message.toStdString() << "\n";
        std::abort();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    // Killed mid-save, leave no temporary file beside the output.
    vantrel::prepareSavesForSignals();
    vantrel::QtTextMeasure measure;
    vantrel::cli::CliContext context{std::cout, std::cerr, {}, &measure};

    // Only printing and measuring need a QGuiApplication; --help, --version
    // and copy run without one.
    std::unique_ptr<QGuiApplication> app;
    const bool needsQt = !args.empty() && (args[0] == "print" || args[0] == "make");
    if (needsQt) {
        // The PDF writer lists its fonts in the order of a hash: with a fixed
        // seed the same sheets give the same bytes, run after run (a class
        // set made again from its number is the same file).
        QHashSeed::setDeterministicGlobalSeed();
        qInstallMessageHandler(quietQtMessages);
        if (!std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int qtArgc = 1;
        static char name[] = "vantrel-cli";
        static char* qtArgv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
    }
    context.openPdf = [](const std::string& path) -> std::unique_ptr<vantrel::PrintSurface> {
        return vantrel::QtPrintSurface::forPdf(path);
    };
    context.openPicture = [](const std::string& path, bool svg,
                             bool heading) -> std::unique_ptr<vantrel::PrintSurface> {
        return vantrel::PictureSurface::forFile(path, svg ? vantrel::PictureFormat::Svg : vantrel::PictureFormat::Png,
                                                heading);
    };
    context.openQueue = vantrel::cli::openQueueSurface;
    return vantrel::cli::runCli(args, context);
}
