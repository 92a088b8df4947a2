// The program: settings from their start-up values, the splash for 1500 ms,
// then the main menu, or the tool of a file named on the command line; every
// window lives until the program ends.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <iostream>
#include <memory>
#include <vector>

#include "core/app_settings.h"
#include "core/file_io.h"
#include "core/program_data.h"
#include "core/ui/app_context.h"
#include "core/ui/artwork.h"
#include "core/ui/front_page.h"
#include "core/ui/platform.h"
#include "core/ui/program_start.h"
#include "core/ui/tool_window.h"
// The window headers of the tools this build holds, listed by the build.
#include "tool_window_includes.inc"

int main(int argc, char** argv)
{
    using namespace vantrel;
    // --help and --version answer without a display.
    const ProgramArguments asked = parseProgramArguments({argv + 1, argv + argc});
    if (asked.help || asked.version) {
        std::cout << (asked.help ? programUsage() : programVersionLine());
        return 0;
    }
    // A save cut short by a signal leaves no temporary file beside the worksheet.
    prepareSavesForSignals();
    const std::unique_ptr<QApplication> app = startApplication(argc, argv);
    const ProgramArguments args = parseProgramArguments({argv + 1, argv + argc});
    if (!args.error.empty()) {
        std::cerr << args.error << "\n";
        return 1;
    }
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(programIcon())));

    const std::string programFolder = QCoreApplication::applicationDirPath().toStdString();
    AppSettings settings = AppSettings::startUp(programFolder, firstFileFolder());
    settings.buttonsFolder = buttonsFolderFor(programFolder);
    QtPlatform platform;
    AppContext context(settings, platform);

    auto* splash = new SplashWindow;
    splash->show();

    FrontPage frontPage(context);
    context.setFrontPage(&frontPage);
    // Every tool window the build lists, made in its order. Tools without a
    // window keep their buttons and menu items disabled.
    std::vector<std::unique_ptr<ToolWindow>> windows;
#define VANTREL_TOOL_WINDOW(Kind, Class) windows.push_back(std::make_unique<Class>(context));
#include "tool_window_list.inc"
#undef VANTREL_TOOL_WINDOW

    // After the splash, the main menu or the tool of the file named.
    QTimer::singleShot(1500, &frontPage, [&context, &args, splash] {
        showFirstWindow(context, args.file, splash);
        splash->deleteLater();
    });
    const int status = QApplication::exec();
    // The windows go last made, first gone, before the main menu and the
    // context they use.
    while (!windows.empty())
        windows.pop_back();
    return status;
}
