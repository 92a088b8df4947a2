#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/random.h"
#include "core/tool_kind.h"
#include "core/ui/app_context.h"
#include "core/ui/tool_window.h"

namespace vantrel {

class InputEditor;

// What the monkey needs to know of one tool beyond the frame, one row per
// tool: how to make its window, where its document keeps the input and the
// puzzle, and how to read one of its files into a fresh document. Everything
// else (commands, dialogs, typing, clicks) the driver finds through the
// frame and the widgets, the same way for every tool.
struct MonkeyTool {
    ToolKind kind;
    const char* name;  // as --window takes it
    std::function<std::unique_ptr<ToolWindow>(AppContext&)> make;
    // The window draws its random numbers from `random` (kept by the caller).
    std::function<void(ToolWindow&, Random&)> setRandom;
    // The input the document holds: a word list or a text (CR LF breaks).
    std::function<ToolInput(ToolWindow&)> input;
    // What the input boxes show, in the same form.
    std::function<ToolInput(ToolWindow&)> shownInput;
    std::function<bool(ToolWindow&)> puzzleExists;
    std::function<bool(ToolWindow&)> puzzleShown;
    // The input view is on show (the Edit commands act on it).
    std::function<bool(ToolWindow&)> inputShown;
    // Work the window finishes on a timer of its own, apart from making.
    std::function<bool(ToolWindow&)> busy;
    // The file the window's document would write now (call only where the
    // window itself just wrote it: a tool may tidy its document on writing).
    std::function<std::string(ToolWindow&)> documentBytes;
    // Reads `path` into a fresh document over settings of a fresh start and
    // writes it again: the bytes, or nothing when the read failed.
    std::function<std::optional<std::string>(const std::string& path)> readBack;
    // Open makes Save available even without words, until a word is edited.
    bool savableAfterOpen = false;
};

const MonkeyTool& monkeyTool(ToolKind kind);
// The tool named as --window takes it ("wordsearch", "textmaze", ...).
const MonkeyTool* monkeyToolNamed(const std::string& name);

// True when the input holds no word or no text.
bool inputEmpty(const ToolInput& input);
// The input in one line for a failure report.
std::string describeInput(const ToolInput& input);

}  // namespace vantrel
