#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "core/app_settings.h"
#include "core/handover.h"
#include "core/tool_kind.h"
#include "core/ui/platform.h"
#include "core/ui/tool_catalogue.h"

class QWidget;

namespace vantrel {

class FrontPage;
class ToolWindow;
class HelpWindow;

// The running program: the settings, the platform services and the seven
// windows, which live until the program ends and are only shown and hidden.
// It moves the user between the main menu and the tool windows, gives every
// window the window state of the one the user maximised or restored, flips
// `extraCharsAllowed` on Ctrl-D in any of them, and hands the input of a tool
// that is left to the tool that is opened (handOver). A Wordsearch list left
// for any tool but the Crossword Maker waits in the Crossword Maker's boxes:
// it is handed to that window at once, or held here until the window exists.
class AppContext : public QObject {
    Q_OBJECT
public:
    AppContext(AppSettings& settings, Platform& platform);
    ~AppContext() override;

    AppSettings& settings() { return settings_; }
    Platform& platform() { return platform_; }

    void setFrontPage(FrontPage* page) { frontPage_ = page; }
    FrontPage* frontPage() const { return frontPage_; }
    void addToolWindow(ToolKind kind, ToolWindow* window);
    ToolWindow* toolWindow(ToolKind kind) const { return tools_[static_cast<int>(kind)]; }
    bool hasTool(ToolKind kind) const { return toolWindow(kind) != nullptr; }

    // Shows the tool's window, which sets itself up 20 ms later, and hides
    // the window that asked.
    void openTool(ToolKind kind, QWidget* asker);

    // Tools menu of a tool window: save prompt, hand-over, open the target.
    void switchTool(ToolWindow& from, ToolKind to);

    // File > Main Menu of a tool window.
    void returnToMainMenu(ToolWindow& from);

    // Ends the program (after any save prompt the caller ran).
    void endProgram();
    bool ending() const { return ending_; }
    // What ending does; the program quits the event loop, tests record it.
    std::function<void()> onEnd;

    // Gives every other window the state (maximised or normal) of `source`.
    void shareWindowState(QWidget* source, Qt::WindowStates state);
    Qt::WindowStates windowState() const { return windowState_; }

    void showHelp(HelpPage page, QWidget* parent);
    void showAbout(QWidget* parent);
    HelpWindow* helpWindow(HelpPage page);

    // The list waiting for a Crossword window that does not exist yet.
    const std::optional<WordListRows>& parkedList() const { return parked_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isProgramWindow(QWidget* window) const;
    // Empties the tool that is left and passes its input on to `to`.
    void leave(ToolWindow& from, std::optional<ToolKind> to);
    void park(const WordListRows& list);

    AppSettings& settings_;
    Platform& platform_;
    FrontPage* frontPage_ = nullptr;
    std::array<ToolWindow*, 6> tools_{};
    std::array<std::unique_ptr<HelpWindow>, 8> help_;
    Qt::WindowStates windowState_ = Qt::WindowMaximized;
    bool sharing_ = false;
    bool ending_ = false;
    std::optional<WordListRows> parked_;
};

}  // namespace vantrel
