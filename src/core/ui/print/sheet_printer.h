#pragma once

#include <memory>

#include "core/app_settings.h"
#include "core/tool_kind.h"
#include "core/ui/heading_dialogs.h"
#include "core/ui/platform.h"
#include "core/ui/print/print_job.h"

class QWidget;

namespace vantrel {

// The print call of one tool window: the print jobs of print_job.h with what
// every call passes the same (the window the dialogs stand over, the shared
// settings, the platform and the tool's kind) kept here once. It holds only
// references; the window that owns it outlives it. A window builds its
// choices and its body and calls run, or start and finish for a sheet it
// prints later on a timer of its own.
class SheetPrinter {
public:
    SheetPrinter(QWidget& parent, AppSettings& settings, Platform& platform, ToolKind tool)
        : parent_(parent), settings_(settings), platform_(platform), tool_(tool)
    {
    }

    // The worksheet or answer job: the heading dialog of `kind`, the print
    // dialog, and `body` below the heading.
    PrintJobOutcome run(SheetKind kind, const PrintChoices& choices, const PrintBody& body,
                        const PrintConfirmed& confirmed = {});
    // The steps before a tool draws its whole sheet itself, and the end of
    // such a job (startPrintJob and finishPrintJob).
    PrintStart start(SheetKind kind, const PrintChoices& choices, const PrintBody& sheet,
                     const PrintConfirmed& confirmed = {});
    bool finish(PrintJob& job);

    // The choices of a dialog that offers only Fill the page, ticked as the
    // settings last had it.
    PrintChoices fillPageChoices() const;

private:
    QWidget& parent_;
    AppSettings& settings_;
    Platform& platform_;
    ToolKind tool_;
};

}  // namespace vantrel
