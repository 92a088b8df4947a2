#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app_settings.h"
#include "core/tool_kind.h"
#include "core/ui/platform.h"
#include "core/ui/tool_catalogue.h"

class QWidget;

namespace vantrel {

class FrontPage;
class ToolWindow;
class HelpWindow;

// A word list on its way between tools: rows 0 to 24, Windows-1252.
struct WordListRows {
    std::array<std::string, 25> words;
    std::array<std::string, 25> clues;

    bool operator==(const WordListRows&) const = default;
};

// What a tool gives up when it is left: its word list (word tools) or its
// text (text tools, Windows-1252 with CR LF line ends).
struct ToolInput {
    std::optional<WordListRows> list;
    std::optional<std::string> text;
};

// What a tool is handed when it is opened. With `wordsOnly` the list's words
// replace the tool's words and its clues stay as they are.
struct HandedInput {
    std::optional<WordListRows> list;
    bool wordsOnly = false;
    std::optional<std::string> text;
    // What the hand-over cut to fit the receiving boxes, one note each ("the
    // clue of row 3 to 16 characters"), for the receiving window to tell.
    std::vector<std::string> cuts = {};
};

// The hand-over rules between the tools: what `to` receives of what `from`
// gave up (nothing when the tools cannot share their input).
HandedInput handOver(ToolKind from, ToolKind to, const ToolInput& given);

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
