#include "core/ui/print_job.h"

#include <exception>

#include "core/page_layout.h"

namespace vantrel {

namespace {

bool printOn(Platform& platform, QWidget* parent, const std::function<void(PrintSurface&)>& all)
{
    platform.setBusy(true);
    std::unique_ptr<PrintJob> job = platform.printDialog(parent);
    if (!job) {
        platform.setBusy(false);
        return false;
    }
    PrintSurface& surface = job->surface();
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
    return job->succeeded();
}

}  // namespace

PrintJobOutcome runWorksheetJob(QWidget* parent, AppSettings& settings, Platform& platform, ToolKind tool,
                                const PrintChoices& choices, const PrintBody& body)
{
    PrintJobOutcome outcome;
    GetPrintDialog dialog(settings, platform, parent);
    dialog.prepare(choices);
    if (platform.runDialog(dialog) != QDialog::Accepted)
        return outcome;
    outcome.confirmed = true;
    outcome.choices = dialog.choices();
    outcome.printed = printOn(platform, parent, [&](PrintSurface& surface) {
        printHeadingBlock(surface, settings, tool);
        body(surface);
    });
    return outcome;
}

PrintJobOutcome runAnswerJob(QWidget* parent, AppSettings& settings, Platform& platform, ToolKind tool,
                             const PrintChoices& choices, const PrintBody& body)
{
    PrintJobOutcome outcome;
    GetTitleDialog dialog(settings, platform, parent);
    dialog.prepare(choices);
    if (platform.runDialog(dialog) != QDialog::Accepted)
        return outcome;
    outcome.confirmed = true;
    outcome.choices = dialog.choices();
    outcome.printed = printOn(platform, parent, [&](PrintSurface& surface) {
        printAnswerHeading(surface, settings, tool);
        body(surface);
    });
    return outcome;
}

}  // namespace vantrel
