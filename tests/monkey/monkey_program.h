#pragma once

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app_settings.h"
#include "core/random.h"
#include "core/tool_kind.h"
#include "core/ui/app_context.h"
#include "core/ui/front_page.h"
#include "core/ui/scripted_platform.h"
#include "core/ui/tool_window.h"

class QWidget;

namespace vantrel {

constexpr int kMakingTimeoutMs = 120000;
constexpr int kSetUpTimeoutMs = 10000;

// Waits on the event loop until `done` holds; false after `ms`.
bool waitUntil(const std::function<bool()>& done, int ms);

// The tool whose own file `path` is, by its extension.
std::optional<ToolKind> ownerOf(const std::string& path);

// A text as one line of the log: line breaks and control characters shown.
std::string printable(const QString& text);

// A widget's class, and its object name where it has one.
std::string nameOf(const QWidget* w);

// The scripted platform, which also tells the monkey when the Open dialog
// comes up (the window is then as Open found it after its save prompt) and
// what the Open dialog answered.
class MonkeyPlatform : public ScriptedPlatform {
public:
    std::function<void(const FileDialogRequest&)> beforeFileDialog;
    std::vector<std::optional<std::string>> openChoices;
    // A save prompt was answered Yes.
    bool savePromptYes = false;

    MessageAnswer message(QWidget* parent, const QString& text, MessageButtons buttons, MessageIcon icon) override;
    std::optional<std::string> fileDialog(QWidget* parent, const FileDialogRequest& request) override;
};

// The program the monkey uses, and the folder it works in: the settings, the
// platform, the main menu and the tool windows (one, or all six on a tour),
// each window with a seeded generator of its own. The folder holds the
// worksheets the program saves and a copy of the test data's worksheet
// files (samples/), for the Open dialog's answers to point at.
//
// Protocol: makeFolder(), then start(); end(false) and start() again when
// the program ended itself; end(true) (or the destructor) at the very end,
// then the folder goes with removeFolder(). Everything between start() and
// end() belongs to the program in place: a restart makes every window,
// the platform and the context anew.
class MonkeyProgram {
public:
    // `only`: the one tool window of the run, or none for a tour.
    MonkeyProgram(std::uint32_t seed, std::optional<ToolKind> only) : seed_(seed), only_(only) {}
    ~MonkeyProgram() { end(true); }
    MonkeyProgram(const MonkeyProgram&) = delete;
    MonkeyProgram& operator=(const MonkeyProgram&) = delete;

    // Called when an Open or Save dialog of the platform comes up; set
    // before start(), kept across restarts.
    std::function<void(const FileDialogRequest&)> beforeFileDialog;

    void makeFolder();
    void removeFolder();
    // Starts the program at its main menu, or with the run's one tool window
    // open and set up: false when that set-up did not run.
    bool start();
    // Ends the program; the events it leaves are handled unless it is the
    // last end of the run.
    void end(bool last);

    const std::string& folder() const { return dir_; }
    AppSettings& settings() { return settings_; }
    MonkeyPlatform& platform() { return *platform_; }
    FrontPage& front() { return *front_; }
    // How often the program ended itself since the run began.
    long ends() const { return ends_; }

    // The window of a tool, null when this run has none.
    ToolWindow* window(int kind) const { return windows_[static_cast<std::size_t>(kind)].get(); }
    // The tool window in use, or null while the main menu is.
    ToolWindow* current() const;
    // -1 the main menu, 0 to 5 a tool, -2 none or more than one window.
    int visibleWindow() const;
    // Waits while the window in use is being set up: false when it was not
    // set up in time.
    bool waitForSetUp();

    // The test data's worksheet files copied into the folder, by name.
    const std::vector<std::string>& samples() const { return samples_; }
    // The worksheet files in the folder itself, by name.
    std::vector<std::string> worksheetFiles() const;

private:
    void copySamples();

    std::uint32_t seed_;
    std::optional<ToolKind> only_;
    std::string dir_;
    std::vector<std::string> samples_;
    AppSettings settings_;
    std::unique_ptr<MonkeyPlatform> platform_;
    std::unique_ptr<AppContext> context_;
    std::unique_ptr<FrontPage> front_;
    std::array<std::unique_ptr<ToolWindow>, 6> windows_;
    std::array<std::unique_ptr<SeededRandom>, 6> randoms_;
    long ends_ = 0;
    unsigned restarts_ = 0;
};

}  // namespace vantrel
