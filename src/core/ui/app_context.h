#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/app_settings.h"
#include "core/tool_kind.h"
#include "core/ui/platform.h"

class QWidget;

namespace vantrel {

class FrontPage;
class ToolWindow;
class HelpWindow;

// The help windows, one per tool plus the general and printing pages.
enum class HelpPage { General, Crossword, Wordsearch, WordScrambler, TextMaze, CodeBreaker, TextScrambler, Printing };

// A word list on its way between tools: rows 0 to 24, Windows-1252.
struct WordListRows {
    std::array<std::string, 25> words;
    std::array<std::string, 25> clues;
};

// The running program: the settings, the platform services and the seven
// windows, which live until the program ends and are only shown and hidden.
// It moves the user between the main menu and the tool windows, gives every
// window the window state of the one the user maximised or restored, flips
// `extraCharsAllowed` on Ctrl-D in any of them, and holds the word list parked
// in the Crossword Maker's boxes while no Crossword window exists.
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

    // The list waiting in the Crossword Maker's boxes.
    WordListRows parkedList;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isProgramWindow(QWidget* window) const;

    AppSettings& settings_;
    Platform& platform_;
    FrontPage* frontPage_ = nullptr;
    std::array<ToolWindow*, 6> tools_{};
    std::array<std::unique_ptr<HelpWindow>, 8> help_;
    Qt::WindowStates windowState_ = Qt::WindowMaximized;
    bool sharing_ = false;
    bool ending_ = false;
};

// The tool titles as captions and menus show them.
QString toolTitle(ToolKind kind);

}  // namespace vantrel
