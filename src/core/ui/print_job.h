#pragma once

#include <functional>

#include "core/app_settings.h"
#include "core/print_surface.h"
#include "core/tool_kind.h"
#include "core/ui/heading_dialogs.h"
#include "core/ui/platform.h"

class QWidget;

namespace vantrel {

// The two print jobs every tool runs. A worksheet job shows GetPrint (set up
// with `choices`), then the print dialog with the hourglass, then prints the
// heading block and the tool's body and ends the document. An answer job does
// the same with GetTitle and the answer-sheet heading. Cancel in either
// dialog ends the job without printing (what GetPrint or GetTitle stored
// stays stored). An error while printing aborts the document; nothing is
// reported. Returns the choices after OK in the first dialog, or nothing
// when that dialog was cancelled; `printed` says whether the job ended.
struct PrintJobOutcome {
    bool confirmed = false;  // OK in GetPrint or GetTitle
    PrintChoices choices;
    bool printed = false;
};

using PrintBody = std::function<void(PrintSurface&)>;

PrintJobOutcome runWorksheetJob(QWidget* parent, AppSettings& settings, Platform& platform, ToolKind tool,
                                const PrintChoices& choices, const PrintBody& body);
PrintJobOutcome runAnswerJob(QWidget* parent, AppSettings& settings, Platform& platform, ToolKind tool,
                             const PrintChoices& choices, const PrintBody& body);

}  // namespace vantrel
