#pragma once

#include <functional>
#include <memory>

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
// the same with GetTitle and the answer-sheet heading. Preview in GetPrint or
// GetTitle stores what OK stores and shows the sheet's pages first; Print
// there goes on to the print dialog, Back returns to the heading dialog.
// Cancel in either dialog ends the job without printing (what GetPrint or
// GetTitle stored stays stored). An error while printing aborts the document;
// nothing is reported. A document whose end fails (a PDF file that cannot be
// written) beeps and shows the failure's message, and does not count as
// printed. Returns the choices after OK in the first dialog, or nothing when
// that dialog was cancelled; `printed` says whether the job ended.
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

enum class SheetKind { Worksheet, Answers };

// The steps before a tool draws on the printer, for a tool that draws its
// sheets whole (heading included) and ends the document itself: the heading
// dialog of `kind`, the preview of `sheet` when asked for, and the print
// dialog. `job` is null when either dialog was cancelled or the job could not
// start; otherwise the hourglass is on until finishPrintJob.
struct PrintStart {
    bool confirmed = false;
    PrintChoices choices;
    std::unique_ptr<PrintJob> job;
};
PrintStart startPrintJob(QWidget* parent, AppSettings& settings, Platform& platform, ToolKind tool, SheetKind kind,
                         const PrintChoices& choices, const PrintBody& sheet, const PrintConfirmed& confirmed = {});
// After the sheet was drawn and the document ended or aborted: the hourglass
// goes, and a document that did not get out whole is reported. True when the
// job was printed.
bool finishPrintJob(QWidget* parent, Platform& platform, PrintJob& job);

// Prints other sheets through a tool's own print flow: while one lives, the
// next job (its heading dialog, with the tool's choices, and the print
// dialog) previews and prints `sheets` in place of the tool's sheet, and ends
// the document itself; the tool's own code sees a job that did not start.
// Print Class Set and Print Worksheet and Answers use it around the tool's
// Print, so that every tool's choices and headings are asked as Print asks
// them. One lives at a time.
class PrintOverride {
public:
    explicit PrintOverride(PrintBody sheets);
    ~PrintOverride();
    PrintOverride(const PrintOverride&) = delete;
    PrintOverride& operator=(const PrintOverride&) = delete;

    bool confirmed() const { return confirmed_; }  // OK in the heading dialog
    bool printed() const { return printed_; }      // the job got out whole

    static PrintOverride* active();

private:
    friend PrintStart startPrintJob(QWidget*, AppSettings&, Platform&, ToolKind, SheetKind, const PrintChoices&,
                                    const PrintBody&, const PrintConfirmed&);
    PrintBody sheets_;
    bool confirmed_ = false;
    bool printed_ = false;
};

PrintJobOutcome runWorksheetJob(QWidget* parent, AppSettings& settings, Platform& platform, ToolKind tool,
                                const PrintChoices& choices, const PrintBody& body,
                                const PrintConfirmed& confirmed = {});
PrintJobOutcome runAnswerJob(QWidget* parent, AppSettings& settings, Platform& platform, ToolKind tool,
                             const PrintChoices& choices, const PrintBody& body, const PrintConfirmed& confirmed = {});

}  // namespace vantrel
