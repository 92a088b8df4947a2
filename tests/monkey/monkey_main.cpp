// main() of tests_monkey. Without options it runs its GoogleTest cases (the
// short runs and the kept seeds); with --window it runs the monkey once:
//
//   tests_monkey --window NAME [--seed N] [--actions N] [--verbose]
//
// NAME is wordsearch, crossword, wordscrambler, textmaze, codebreaker,
// textscrambler, tour (all six and the main menu) or all (each of those
// seven in turn). Without --seed a seed is drawn and printed.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "monkey/monkey_driver.h"

namespace {

// The offscreen platform's notes on what it cannot do, and widgets that did
// not take a click, would bury the report.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    if (type == QtWarningMsg &&
        (message.startsWith("This plugin does not support") || message.startsWith("Mouse event")))
        return;
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

int usage()
{
    std::fprintf(stderr, "usage: tests_monkey --window NAME [--seed N] [--actions N] [--verbose]\n"
                         "NAME: wordsearch crossword wordscrambler textmaze codebreaker textscrambler tour all\n");
    return 2;
}

int runFromCommandLine(int argc, char** argv)
{
    vantrel::MonkeyRun run;
    bool seeded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--window" && hasValue) {
            run.window = argv[++i];
        } else if (arg == "--seed" && hasValue) {
            run.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
            seeded = true;
        } else if (arg == "--actions" && hasValue) {
            run.actions = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--verbose") {
            run.verbose = true;
        } else {
            return usage();
        }
    }
    if (!seeded)
        run.seed = std::random_device{}();
    std::vector<std::string> windows = {run.window};
    if (run.window == "all")
        windows = {"wordsearch", "crossword", "wordscrambler", "textmaze", "codebreaker", "textscrambler", "tour"};
    bool ok = true;
    for (const std::string& window : windows) {
        run.window = window;
        const vantrel::MonkeyOutcome outcome = vantrel::runMonkey(run);
        std::printf("%s: seed=%u %ld actions in %.1f s (%.0f actions/s): %s\n", window.c_str(), run.seed,
                    outcome.actionsTaken, outcome.seconds,
                    outcome.seconds > 0 ? outcome.actionsTaken / outcome.seconds : 0.0,
                    outcome.ok ? "no invariant broken" : "FAILED");
        for (const auto& [what, count] : outcome.counts)
            std::printf("  %-45s %ld\n", what.c_str(), count);
        if (!outcome.ok) {
            std::printf("%s\n", outcome.failure.c_str());
            ok = false;
        }
        std::fflush(stdout);
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    qInstallMessageHandler(quietMessages);
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--window") == 0)
            return runFromCommandLine(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
