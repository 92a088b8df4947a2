/*
 * Forwards each print call of a tool window to the print_job functions, adding the parent window,
 * settings, platform and tool kind it holds. run picks the job by sheet kind, and start and finish
 * cover a sheet the tool draws itself.
 */
#include "core/ui/print/sheet_printer.h"

namespace vantrel {

PrintJobOutcome SheetPrinter::run(SheetKind kind, const PrintChoices& choices, const PrintBody& body,
                                  const PrintConfirmed& confirmed)
{
    // Only Worksheet takes the GetPrint path; every other kind gets the answer job with GetTitle.
    if (kind == SheetKind::Worksheet)
        return runWorksheetJob(&parent_, settings_, platform_, tool_, choices, body, confirmed);
    return runAnswerJob(&parent_, settings_, platform_, tool_, choices, body, confirmed);
}

PrintStart SheetPrinter::start(SheetKind kind, const PrintChoices& choices, const PrintBody& sheet,
                               const PrintConfirmed& confirmed)
{
    return startPrintJob(&parent_, settings_, platform_, tool_, kind, choices, sheet, confirmed);
}

bool SheetPrinter::finish(PrintJob& job)
{
    return finishPrintJob(&parent_, platform_, job);
}

PrintChoices SheetPrinter::fillPageChoices() const
{
    PrintChoices choices;
    choices.showFillPage = true;
    choices.fillPage = settings_.fillPage;
    return choices;
}

}  // namespace vantrel
