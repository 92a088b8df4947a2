#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/scripted_platform.h"
#include "monkey/monkey_program.h"
#include "monkey/monkey_records.h"

class QAction;
class QDialog;
class QMainWindow;
class QMenu;
class QPushButton;
class QWidget;

namespace vantrel {

// The seeded teacher: every random choice of a run is drawn here, from one
// generator seeded with the run's seed, so that a seed replays the same
// actions in the same order. One turn scripts the answers of every dialog
// the action may meet (file names, fonts, printers, message boxes, and a
// handler that fills the program's own dialogs at random), takes one action
// in the window on show (keys, clicks, drags, menu items, toolbar buttons,
// the clipboard) and then lets a making run to its end or stops it.
//
// What the checks need of the action goes into its ActionNotes; the moment
// Open is chosen in a window goes to `openComing` at once, while the window
// still stands as Open finds it. Failures (a making or set-up that never
// ends) and counts go into the run's tally.
class MonkeyActor {
public:
    MonkeyActor(MonkeyProgram& program, MonkeyTally& tally, std::uint32_t seed,
                std::function<void(ToolWindow&)> openComing)
        : program_(program), tally_(tally), rng_(seed), openComing_(std::move(openComing))
    {
    }

    // One action, with its answers scripted before it and its making
    // settled after it: what was done, as a line of the log.
    std::string takeTurn(ActionNotes& notes);

private:
    // ---- Random choices
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T>
    const T& pick(const std::vector<T>& from)
    {
        return from[static_cast<std::size_t>(below(static_cast<int>(from.size())))];
    }

    // ---- Answers to the dialogs
    std::string damagedCopy();
    std::optional<std::string> fileAnswer();
    std::optional<FontSpec> fontAnswer();
    ScriptedPlatform::PrintAnswer printAnswer();
    void scriptAnswers();
    void changeControl(QDialog& d, std::string& what);
    int answerDialog(QDialog& d);

    // ---- Actions
    std::string menuCommand(QMainWindow& w);
    void noteCommand(QMainWindow& w, QAction* item);
    std::string toolbarButton(ToolWindow& w);
    std::string typeBurst(QWidget& w);
    QWidget* randomWidget(QWidget* root);
    QPoint randomPoint(QWidget* w);
    std::string clickSomewhere(ToolWindow& w);
    std::string dragSelect(ToolWindow& w);
    std::string putOnClipboard();
    std::string outputCommand(ToolWindow& w);
    std::string actInTool(ToolWindow& w);
    std::string actInMainMenu();
    std::string act();
    void settle(std::string& what);

    struct Key {
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
        const char* name;
    };
    Key randomKey();

    MonkeyProgram& program_;
    MonkeyTally& tally_;
    std::mt19937 rng_;
    std::function<void(ToolWindow&)> openComing_;
    // The notes of the action under way, and what its dialogs saw.
    ActionNotes* notes_ = nullptr;
    std::string dialogNotes_;
};

}  // namespace vantrel
