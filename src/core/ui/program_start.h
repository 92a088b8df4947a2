#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tool_kind.h"

class QApplication;
class QWidget;

namespace vantrel {

class AppContext;

// What the command line asks of the program: `vantrel [FILE]`, or one of
// --help and --version, which answer without a window.
struct ProgramArguments {
    bool help = false;
    bool version = false;
    std::optional<std::string> file;
    // A usage error, as printed on stderr; empty when the line is fine.
    std::string error;
};

// Reads the arguments after the program's name. Run before the toolkit
// starts it is asked only about --help and --version; run after it, Qt's own
// options are gone from the line.
ProgramArguments parseProgramArguments(const std::vector<std::string>& args);

// The text of --help and of --version, each ending in a line feed.
std::string programUsage();
std::string programVersionLine();

// Starts the toolkit. Without a display to show windows on (DISPLAY and
// WAYLAND_DISPLAY unset, or naming one that cannot be opened) it writes one
// line saying so to stderr and ends the process with status 1, where the
// toolkit would abort. Its own start-up warnings are held back until it is
// known to have started, so that the line stands alone.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv);

// When the splash gives way: the main menu, or, for a file named on the
// command line, the window of the tool that owns its extension with the file
// read as that tool's Open reads a chosen file (captions, folders and read
// failures alike). A file that does not exist, or that no tool of this build
// owns, brings up the main menu with a message saying so. `splash` (may be
// null) is closed as soon as the first window stands.
void showFirstWindow(AppContext& context, const std::optional<std::string>& file, QWidget* splash);

}  // namespace vantrel
