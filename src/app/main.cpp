// The program: settings from their start-up values, the splash for 1500 ms,
// then the main menu, or the tool of a file named on the command line; every
// window lives until the program ends.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <iostream>
#include <memory>

#include "core/app_settings.h"
#include "core/file_io.h"
#include "core/program_data.h"
#include "core/ui/app_context.h"
#include "core/ui/artwork.h"
#include "core/ui/front_page.h"
#include "core/ui/platform.h"
#include "core/ui/program_start.h"
#ifdef VANTREL_WINDOW_CROSSWORD
#include "crossword/ui/crossword_window.h"
#endif
#ifdef VANTREL_WINDOW_WORDSEARCH
#include "wordsearch/ui/wordsearch_window.h"
#endif
#ifdef VANTREL_WINDOW_TEXTMAZE
#include "textmaze/ui/textmaze_window.h"
#endif
#ifdef VANTREL_WINDOW_CODEBREAKER
#include "codebreaker/ui/codebreaker_window.h"
#endif
#ifdef VANTREL_WINDOW_WORDSCRAMBLER
#include "wordscrambler/ui/wordscrambler_window.h"
#endif
#ifdef VANTREL_WINDOW_TEXTSCRAMBLER
#include "textscrambler/ui/textscrambler_window.h"
#endif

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
    // Tools without a window yet keep their buttons and menu items disabled.
#ifdef VANTREL_WINDOW_CROSSWORD
    CrosswordWindow crossword(context);
#endif
#ifdef VANTREL_WINDOW_WORDSEARCH
    WordsearchWindow wordsearch(context);
#endif
#ifdef VANTREL_WINDOW_TEXTMAZE
    TextMazeWindow textMaze(context);
#endif
#ifdef VANTREL_WINDOW_CODEBREAKER
    CodeBreakerWindow codeBreaker(context);
#endif
#ifdef VANTREL_WINDOW_WORDSCRAMBLER
    WordScramblerWindow wordScrambler(context);
#endif
#ifdef VANTREL_WINDOW_TEXTSCRAMBLER
    TextScramblerWindow textScrambler(context);
#endif

    // After the splash, the main menu or the tool of the file named.
    QTimer::singleShot(1500, &frontPage, [&context, &args, splash] {
        showFirstWindow(context, args.file, splash);
        splash->deleteLater();
    });
    return QApplication::exec();
}
