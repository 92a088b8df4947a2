/*
 * Runs the two print jobs: a heading dialog, the confirmed callback, then the platform's print
 * dialog and the drawing of heading plus body. printOn is the shared tail of both jobs. It
 * brackets the print dialog and the drawing with the busy state, ends or aborts the document, and
 * reports a surface failure.
 */
#include "core/ui/print_job.h"

#include <exception>

#include "core/page_layout.h"
#include "core/ui/qt_text.h"
#include "core/ui/tool_catalogue.h"

namespace vantrel {

namespace {

// Returns true only when the platform gave a started job, the drawing threw no std::exception, the
// surface reports no failure and the job says it succeeded. Every return path first clears the
// busy state set at the top.
bool printOn(Platform& platform, QWidget* parent, const std::string& fileSuggestion,
             const std::function<void(PrintSurface&)>& all)
{
    platform.setBusy(true);
    std::unique_ptr<PrintJob> job = platform.printDialog(parent, fileSuggestion);
    if (!job) {
        platform.setBusy(false);
        return false;
    }
    PrintSurface& surface = job->surface();
    // A job that exists but did not start is still aborted, so its surface is closed before
    // returning.
    if (!job->started()) {
        surface.abortDocument();
        platform.setBusy(false);
        return false;
    }
    try {
        all(surface);
        surface.endDocument();
    } catch (const std::exception&) {
        surface.abortDocument();
        platform.setBusy(false);
        return false;
    }
    platform.setBusy(false);
    // A job that did not get out whole (a PDF file on a full disk) is no
    // success to keep quiet about, as a failed save is not.
    if (const std::string failure = surface.failure(); !failure.empty()) {
        platform.beep();
        platform.message(parent, toQString(failure), MessageButtons::Ok, MessageIcon::None);
        return false;
    }
    return job->succeeded();
}

}  // namespace

std::string printFileSuggestion(const AppSettings& settings, ToolKind tool)
{
    // With no document name and a tool titled Maze, currentFolder "docs/" gives "docs/Maze.pdf";
    // no separator is put between folder and name.
    const std::string name =
        settings.documentName.empty() ? toolEntry(tool).title.toStdString() : settings.documentName;
    return settings.currentFolder + name + ".pdf";
}

PrintJobOutcome runWorksheetJob(QWidget* parent, AppSettings& settings, Platform& platform, ToolKind tool,
                                const PrintChoices& choices, const PrintBody& body, const PrintConfirmed& confirmed)
{
    PrintJobOutcome outcome;
    GetPrintDialog dialog(settings, platform, parent);
    dialog.prepare(choices);
    // A rejected dialog returns the default outcome: confirmed and printed false, and the choices
    // left at their defaults.
    if (platform.runDialog(dialog) != QDialog::Accepted)
        return outcome;
    outcome.confirmed = true;
    outcome.choices = dialog.choices();
    if (confirmed)
        confirmed(outcome.choices);
    outcome.printed = printOn(platform, parent, printFileSuggestion(settings, tool), [&](PrintSurface& surface) {
        printHeadingBlock(surface, settings, tool);
        body(surface);
    });
    return outcome;
}

PrintJobOutcome runAnswerJob(QWidget* parent, AppSettings& settings, Platform& platform, ToolKind tool,
                             const PrintChoices& choices, const PrintBody& body, const PrintConfirmed& confirmed)
{
    PrintJobOutcome outcome;
    GetTitleDialog dialog(settings, platform, parent);
    dialog.prepare(choices);
    if (platform.runDialog(dialog) != QDialog::Accepted)
        return outcome;
    outcome.confirmed = true;
    outcome.choices = dialog.choices();
    if (confirmed)
        confirmed(outcome.choices);
    outcome.printed = printOn(platform, parent, printFileSuggestion(settings, tool), [&](PrintSurface& surface) {
        printAnswerHeading(surface, settings, tool);
        body(surface);
    });
    return outcome;
}

}  // namespace vantrel
