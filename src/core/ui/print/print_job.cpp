/*
 * Runs the print flow the tools share. confirmSheet loops over the heading dialog and the preview;
 * startPrintJob then opens the print dialog and returns a job with the hourglass on; the caller
 * draws; finishPrintJob turns the hourglass off and reports a document that failed.
 * runWorksheetJob and runAnswerJob wrap a tool's body with its heading and drive that whole
 * sequence. A file-level pointer holds the live PrintOverride, which startPrintJob uses up once to
 * run the same flow with the override's sheets and record the outcome on it.
 */
#include "core/ui/print/print_job.h"

#include <exception>

#include "core/page_layout.h"
#include "core/ui/qt_text.h"
#include "core/ui/tool_catalogue.h"

namespace vantrel {

namespace {

// Draws `sheet` and ends the document; an error aborts it.
void drawWhole(PrintSurface& surface, const PrintBody& sheet)
{
    // Only exceptions derived from std::exception are caught, and they abort the document instead
    // of ending it.
    try {
        sheet(surface);
        surface.endDocument();
    } catch (const std::exception&) {
        surface.abortDocument();
    }
}

// Shows the heading dialog of `kind` until the teacher prints or cancels:
// Preview shows the sheet and Back brings the dialog up again with what it
// stored. The choices are those of the last OK or Preview.
bool confirmSheet(QWidget* parent, AppSettings& settings, Platform& platform, SheetKind kind,
                  const PrintChoices& choices, const PrintBody& sheet, const PrintConfirmed& confirmed,
                  PrintChoices& chosen)
{
    // The first dialog opens on the caller's choices; each later round opens on those stored last.
    chosen = choices;
    for (;;) {
        int result = 0;
        if (kind == SheetKind::Worksheet) {
            GetPrintDialog dialog(settings, platform, parent);
            dialog.prepare(chosen);
            result = platform.runDialog(dialog);
            // Choices are read for Preview as well as OK, so Back reopens the dialog with what
            // Preview stored.
            if (result != QDialog::Rejected)
                chosen = dialog.choices();
        } else {
            GetTitleDialog dialog(settings, platform, parent);
            dialog.prepare(chosen);
            result = platform.runDialog(dialog);
            if (result != QDialog::Rejected)
                chosen = dialog.choices();
        }
        if (result == QDialog::Rejected)
            return false;
        // The callback runs after each OK or Preview, so a preview drawn next already uses the new
        // choices.
        if (confirmed)
            confirmed(chosen);
        if (result != HeadingDialogBase::kPreviewResult)
            return true;
        // True means Print in the preview; false means Back, which starts the loop again.
        if (platform.previewSheet(parent, sheet))
            return true;
    }
}

// Set by the newest PrintOverride, and cleared by its destructor or when startPrintJob uses it up.
PrintOverride* activeOverride = nullptr;

}  // namespace

PrintOverride::PrintOverride(PrintBody sheets) : sheets_(std::move(sheets))
{
    activeOverride = this;
}

PrintOverride::~PrintOverride()
{
    // The pointer is left alone when a job already used this override or a newer one replaced it.
    if (activeOverride == this)
        activeOverride = nullptr;
}

PrintOverride* PrintOverride::active()
{
    return activeOverride;
}

std::string printFileSuggestion(const AppSettings& settings, ToolKind tool)
{
    const std::string name =
        settings.documentName.empty() ? toolEntry(tool).title.toStdString() : settings.documentName;
    // No separator is added: the folder "/home/a/docs/" and the name "Maze" give
    // "/home/a/docs/Maze.pdf".
    return settings.currentFolder + name + ".pdf";
}

PrintStart startPrintJob(QWidget* parent, AppSettings& settings, Platform& platform, ToolKind tool, SheetKind kind,
                         const PrintChoices& choices, const PrintBody& sheet, const PrintConfirmed& confirmed)
{
    PrintStart start;
    if (PrintOverride* other = activeOverride) {
        // Used once: the tool's own sheet is not drawn, the override's is.
        activeOverride = nullptr;
        // The caller's sheet is never drawn; both the preview and the printer draw the override's
        // sheets, which end the document themselves.
        const PrintBody whole = [other](PrintSurface& surface) { drawWhole(surface, other->sheets_); };
        PrintStart own = startPrintJob(parent, settings, platform, tool, kind, choices, whole, confirmed);
        other->confirmed_ = own.confirmed;
        if (own.job) {
            whole(own.job->surface());
            other->printed_ = finishPrintJob(parent, platform, *own.job);
        }
        // start.job stays null, so the tool sees a job that did not start.
        start.confirmed = own.confirmed;
        start.choices = own.choices;
        return start;
    }
    start.confirmed = confirmSheet(parent, settings, platform, kind, choices, sheet, confirmed, start.choices);
    if (!start.confirmed)
        return start;
    // On a returned job the hourglass stays on until finishPrintJob.
    platform.setBusy(true);
    std::unique_ptr<PrintJob> job = platform.printDialog(parent, printFileSuggestion(settings, tool));
    // A job that did not start has its document aborted and is dropped, so callers only ever get a
    // started job or null.
    if (job && !job->started()) {
        job->surface().abortDocument();
        job.reset();
    }
    if (!job)
        platform.setBusy(false);
    start.job = std::move(job);
    return start;
}

bool finishPrintJob(QWidget* parent, Platform& platform, PrintJob& job)
{
    platform.setBusy(false);
    // A job that did not get out whole (a PDF file on a full disk) is no
    // success to keep quiet about, as a failed save is not.
    if (const std::string failure = job.surface().failure(); !failure.empty()) {
        platform.beep();
        platform.message(parent, toQString(failure), MessageButtons::Ok, MessageIcon::Exclamation);
        return false;
    }
    return job.succeeded();
}

namespace {

PrintJobOutcome runHeadedJob(QWidget* parent, AppSettings& settings, Platform& platform, ToolKind tool, SheetKind kind,
                             const PrintChoices& choices, const PrintBody& body, const PrintConfirmed& confirmed)
{
    // The lambda captures by reference and is used only within this call, for the preview and then
    // for the printer.
    const PrintBody sheet = [&](PrintSurface& surface) {
        drawWhole(surface, [&](PrintSurface& s) {
            if (kind == SheetKind::Worksheet)
                printHeadingBlock(s, settings, tool);
            else
                printAnswerHeading(s, settings, tool);
            body(s);
        });
    };
    PrintStart start = startPrintJob(parent, settings, platform, tool, kind, choices, sheet, confirmed);
    PrintJobOutcome outcome;
    outcome.confirmed = start.confirmed;
    outcome.choices = start.choices;
    // Without a job, printed stays false.
    if (!start.job)
        return outcome;
    sheet(start.job->surface());
    outcome.printed = finishPrintJob(parent, platform, *start.job);
    return outcome;
}

}  // namespace

// The two jobs differ only in SheetKind, which picks GetPrint and the heading block, or GetTitle
// and the answer heading.
PrintJobOutcome runWorksheetJob(QWidget* parent, AppSettings& settings, Platform& platform, ToolKind tool,
                                const PrintChoices& choices, const PrintBody& body, const PrintConfirmed& confirmed)
{
    return runHeadedJob(parent, settings, platform, tool, SheetKind::Worksheet, choices, body, confirmed);
}

PrintJobOutcome runAnswerJob(QWidget* parent, AppSettings& settings, Platform& platform, ToolKind tool,
                             const PrintChoices& choices, const PrintBody& body, const PrintConfirmed& confirmed)
{
    return runHeadedJob(parent, settings, platform, tool, SheetKind::Answers, choices, body, confirmed);
}

}  // namespace vantrel
