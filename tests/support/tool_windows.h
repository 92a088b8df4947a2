#pragma once

// The tool windows of this build, for the window tests. The build lists them
// in two generated files that the program's main() reads as well:
// tool_window_includes.inc (their headers) and tool_window_list.inc (one
// VANTREL_TOOL_WINDOW(Kind, Class) a window, in the order the program makes
// them). makeToolWindow makes one window by its kind; kBuiltToolWindows holds
// the kinds, for the tables over the tools. A test that needs all six at once
// is built under VANTREL_EVERY_TOOL_WINDOW, which the build sets from the same
// list.

#include <memory>
#include <vector>

#include "core/ui/tool_window.h"
#include "tool_window_includes.inc"

namespace vantrel {

// The kinds of the tool windows built, in the program's order.
inline const std::vector<ToolKind> kBuiltToolWindows = {
#define VANTREL_TOOL_WINDOW(Kind, Class) ToolKind::Kind,
#include "tool_window_list.inc"
#undef VANTREL_TOOL_WINDOW
};

// The tool's own window, when this build has it; null otherwise.
inline std::unique_ptr<ToolWindow> makeToolWindow(ToolKind kind, AppContext& context)
{
#define VANTREL_TOOL_WINDOW(Kind, Class)                                                                               \
    if (kind == ToolKind::Kind)                                                                                        \
        return std::make_unique<Class>(context);
#include "tool_window_list.inc"
#undef VANTREL_TOOL_WINDOW
    return nullptr;
}

}  // namespace vantrel
