/*
 * Handles the program's start: the command line, the --help and --version text, starting
 * QApplication with one clear line when no display opens, and the first window. startApplication
 * installs holdStartingMessage around the QApplication constructor. The handler and
 * startApplication share the file-scope noDisplayLine and heldMessages, both set before that
 * constructor runs. showFirstWindow opens the tool for a named file or falls back to the main
 * menu.
 */
#include "core/ui/program_start.h"

#include <QApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "core/doc_paths.h"
#include "core/tool_files.h"
#include "core/ui/app_context.h"
#include "core/ui/front_page.h"
#include "core/ui/tool_catalogue.h"
#include "core/ui/tool_window.h"

namespace vantrel {

namespace {

// An unset variable and an empty one both give an empty string.
std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The toolkit's messages while it starts: held back, and passed on once it
// has started; a fatal one means it found no display.
struct HeldMessage {
    QtMsgType type;
    // Owned copies, so that a QMessageLogContext can be rebuilt from them when the message is
    // replayed.
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};
// The handler installed before the holding one; held messages are replayed through it.
QtMessageHandler startingHandlerPrevious = nullptr;
// Points at a vector local to startApplication only while the QApplication constructor runs; null
// otherwise.
std::vector<HeldMessage>* heldMessages = nullptr;
std::string noDisplayLine;

// A fatal message ends the process at once with noDisplayLine and status 1, using _exit so no exit
// handlers or static destructors run on the half-started toolkit.
void holdStartingMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs(noDisplayLine.c_str(), stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
        _exit(1);
    }
    heldMessages->push_back(HeldMessage{type, context.file ? context.file : "", context.line,
                                        context.function ? context.function : "",
                                        context.category ? context.category : "", text});
}

// Joins the own extensions of the tools this build has, in menu order. One gives "a", two give "a
// or b", three give "a, b or c".
std::string extensionList(const AppContext& context)
{
    std::vector<std::string> built;
    for (ToolKind kind : menuOrder())
        if (context.hasTool(kind))
            built.push_back(toolEntry(kind).ownExtension);
    std::string list;
    for (std::size_t i = 0; i < built.size(); ++i) {
        if (i > 0)
            list += i + 1 == built.size() ? " or " : ", ";
        list += built[i];
    }
    return list;
}

}  // namespace

// Options match exactly. Any other argument longer than one character that starts with '-' is
// unknown, while a lone "-" is a file name. Only the first error is kept, and parsing goes on, so
// a later --help still sets its flag. A second file name keeps the first and sets an error.
ProgramArguments parseProgramArguments(const std::vector<std::string>& args)
{
    ProgramArguments out;
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--version") {
            out.version = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            if (out.error.empty())
                out.error = "vantrel: unknown option '" + arg + "'\nTry 'vantrel --help'.";
        } else if (arg.empty()) {
            continue;
        } else if (out.file) {
            if (out.error.empty())
                out.error =
                    "vantrel: one file at a time ('" + *out.file + "' and '" + arg + "' given)\nTry 'vantrel --help'.";
        } else {
            out.file = arg;
        }
    }
    return out;
}

std::string programUsage()
{
    std::string extensions;
    for (ToolKind kind : menuOrder())
        extensions += std::string(extensions.empty() ? "" : " ") + toolFiles(kind).own;
    return "Usage: vantrel [FILE]\n"
           "Makes puzzle worksheets for the classroom: crosswords, wordsearches, scrambled words,\n"
           "text mazes, coded texts and scrambled texts.\n"
           "\n"
           "  FILE        a worksheet file to open in the tool that made it\n"
           "              (" +
           extensions +
           ")\n"
           "  --help      show this text and end\n"
           "  --version   show the version and end\n"
           "\n"
           "vantrel-cli makes, copies and prints worksheets without a window.\n";
}

std::string programVersionLine()
{
    return std::string("vantrel ") + VANTREL_VERSION + "\n";
}

std::unique_ptr<QApplication> startApplication(int& argc, char** argv)
{
    const std::string platform = environment("QT_QPA_PLATFORM");
    const std::string display = environment("DISPLAY");
    const std::string wayland = environment("WAYLAND_DISPLAY");
    if (!platform.empty())
        noDisplayLine = "vantrel: cannot start the display platform '" + platform + "'.";
    else if (!display.empty())
        noDisplayLine = "vantrel: no display to show the windows on: cannot open the display " + display + ".";
    else if (!wayland.empty())
        noDisplayLine = "vantrel: no display to show the windows on: cannot open the Wayland display " + wayland + ".";
    else
        noDisplayLine = "vantrel: no display to show the windows on: neither DISPLAY nor WAYLAND_DISPLAY is set.";
    // With no platform name and no display variable there is nothing to try, so the process ends
    // before the toolkit is created.
    if (platform.empty() && display.empty() && wayland.empty()) {
        std::fprintf(stderr, "%s\n", noDisplayLine.c_str());
        std::exit(1);
    }

    std::vector<HeldMessage> held;
    heldMessages = &held;
    startingHandlerPrevious = qInstallMessageHandler(holdStartingMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(startingHandlerPrevious);
    heldMessages = nullptr;
    // Replayed in order only after the constructor returned, so a fatal start prints noDisplayLine
    // alone.
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(m.file.c_str(), m.line, m.function.c_str(), m.category.c_str());
        startingHandlerPrevious(m.type, context, m.text);
    }
    return app;
}

void showFirstWindow(AppContext& context, const std::optional<std::string>& file, QWidget* splash)
{
    FrontPage* front = context.frontPage();
    auto closeSplash = [splash] {
        if (splash)
            splash->close();
    };
    // Shows the front page maximized when there is one and closes the splash. A non-empty message
    // adds a beep and an exclamation box over the front page.
    auto showMainMenu = [&](const std::string& message) {
        if (front)
            front->showMaximized();
        closeSplash();
        if (message.empty())
            return;
        context.platform().beep();
        context.platform().message(front, QString::fromStdString(message), MessageButtons::Ok,
                                   MessageIcon::Exclamation);
    };
    if (!file) {
        showMainMenu({});
        return;
    }

    // A name given relative to the working folder becomes a full path, so
    // that the file dialogs later start in the file's folder.
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path full = fs::absolute(fs::path(*file), error);
    // If no absolute path can be formed, the name is used as given.
    std::string path = error ? *file : full.lexically_normal().string();
    // A trailing separator is dropped unless the path is that separator alone, as for the root.
    if (path.size() > 1 && path.back() == kPathSeparator)
        path.pop_back();
    // A file that cannot be looked at (a folder without access) goes on to
    // the tool, whose Open reports it as any failed read.
    const bool exists = fs::exists(fs::path(path), error);
    if (!exists && !error) {
        showMainMenu("File not found!\n" + path);
        return;
    }
    const std::optional<ToolKind> kind = toolOwningFile(path);
    // A file with no owning tool, or one whose tool this build lacks, gets the same message; the
    // extension sentence is left out when the list is empty.
    if (!kind || !context.hasTool(*kind)) {
        std::string message = "Vantrel cannot open " + fileNameOf(path) + ".";
        const std::string list = extensionList(context);
        if (!list.empty())
            message += "\nIt opens worksheet files ending in " + list + ".";
        showMainMenu(message);
        return;
    }
    // The splash closes only once the tool's window is open, and the file is read into that window
    // afterwards.
    context.openTool(*kind, nullptr);
    closeSplash();
    context.toolWindow(*kind)->openPath(path);
}

}  // namespace vantrel
