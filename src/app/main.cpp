// The program: settings from their start-up values, the splash for 1500 ms,
// then the main menu; every window lives until the program ends.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

#include "core/app_settings.h"
#include "core/ui/app_context.h"
#include "core/ui/artwork.h"
#include "core/ui/front_page.h"
#include "core/ui/platform.h"
#ifdef VANTREL_WINDOW_WORDSEARCH
#include "wordsearch/ui/wordsearch_window.h"
#endif

int main(int argc, char** argv)
{
    using namespace vantrel;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(programIcon())));

    AppSettings settings = AppSettings::startUp(QCoreApplication::applicationDirPath().toStdString());
    QtPlatform platform;
    AppContext context(settings, platform);

    auto* splash = new SplashWindow;
    splash->show();

    FrontPage frontPage(context);
    context.setFrontPage(&frontPage);
    // Tools without a window yet keep their buttons and menu items disabled.
#ifdef VANTREL_WINDOW_WORDSEARCH
    WordsearchWindow wordsearch(context);
#endif

    QTimer::singleShot(1500, &frontPage, [&frontPage, splash] {
        frontPage.showMaximized();
        splash->close();
        splash->deleteLater();
    });
    return QApplication::exec();
}
