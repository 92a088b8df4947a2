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
// reported. A document whose end fails (a PDF file that cannot be written)
// beeps and shows the failure's message, and does not count as printed. Returns the choices after OK in the first dialog, or nothing
// when that dialog was cancelled; `printed` says whether the job ended.
struct PrintJobOutcome {
    bool confirmed = false;  // OK in GetPrint or GetTitle
    PrintChoices choices;
    bool printed = false;
};

using PrintBody = std::function<void(PrintSurface&)>;
// Runs after OK in GetPrint or GetTitle, before the print dialog, so that a
// tool whose body reads the confirmed choices (numbering, spacing) can take
// them first.
using PrintConfirmed = std::function<void(const PrintChoices&)>;

// What printing to a file suggests: `currentFolder` + the document's name (the
// tool's title when untitled) + ".pdf".
std::string printFileSuggestion(const AppSettings& settings, ToolKind tool);

PrintJobOutcome runWorksheetJob(QWidget* parent, AppSettings& settings, Platform& platform, ToolKind tool,
                                const PrintChoices& choices, const PrintBody& body,
                                const PrintConfirmed& confirmed = {});
PrintJobOutcome runAnswerJob(QWidget* parent, AppSettings& settings, Platform& platform, ToolKind tool,
                             const PrintChoices& choices, const PrintBody& body,
                             const PrintConfirmed& confirmed = {});

}  // namespace vantrel
