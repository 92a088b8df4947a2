// File > Print Class Set... and File > Print Worksheet and Answers, the same
// in every tool window. Both print several sheets in one job through the
// tool's own Print (or Print Answers): its heading dialog with its choices,
// then the print dialog, then the sheets of the class set in place of the
// tool's one sheet (PrintOverride). The document and its file stay as they
// are: the versions are made in copies of it.
#include <QDialog>
#include <algorithm>
#include <optional>

#include "core/class_set.h"
#include "core/page_layout.h"
#include "core/ui/class_set_dialog.h"
#include "core/ui/print/print_job.h"
#include "core/ui/qt_text.h"
#include "core/ui/tool_window.h"

namespace vantrel {

namespace {

// Prints `print` through the tool's Print or, for answer sheets alone, its
// Print Answers: with the headings and print choices (numbering, spacing,
// clues) that its dialog stored, in versions made anew from the document as
// it then is; the same set number makes the same versions as before. Without
// a set number the document's own puzzle is printed.
void printThroughToolJob(ToolWindow& window, const ClassSetPrint& print, std::optional<std::uint64_t> setNumber)
{
    AppSettings& settings = window.settings();
    const PrintOverride sheets([&window, &settings, print, setNumber](PrintSurface& surface) {
        const std::unique_ptr<VersionSource> source = window.classSetVersions();
        if (!source) {
            surface.abortDocument();
            return;
        }
        if (!setNumber)
            source->takeCurrent(0);
        else if (!makeClassSet(*source, print.count, *setNumber).made)
            surface.abortDocument();
        ClassSetPrint headed = print;
        headed.worksheetHeading =
            settings.worksheetHeading.empty() ? documentTitle(settings.documentName) : settings.worksheetHeading;
        headed.answerHeading =
            settings.answerHeading.empty() ? suggestedAnswerHeading(settings.documentName) : settings.answerHeading;
        printClassSet(*source, surface, headed);
    });
    if (print.sheets == ClassSetSheets::Answers)
        window.printAnswers();
    else
        window.printWorksheet();
}

}  // namespace

std::unique_ptr<VersionSource> ToolWindow::classSetVersions()
{
    return nullptr;
}

void ToolWindow::printClassSet()
{
    if (!commandEnabled(CmdPrintClassSet))
        return;
    const std::unique_ptr<VersionSource> source = classSetVersions();
    if (!source)
        return;

    ClockRandom clock;
    ClassSetDialog dialog(clock, this);
    ClassSetDialog::Choice start;
    start.count = std::clamp(settings().classSetVersions, kMinVersions, kMaxVersions);
    start.setNumber = newSetNumber(clock);
    dialog.prepare(start, source->hasCompactKey());
    if (runOwnDialog(dialog) != QDialog::Accepted)
        return;
    const ClassSetDialog::Choice choice = dialog.choice();
    settings().classSetVersions = choice.count;

    platform().setBusy(true);
    const ClassSetReport report = makeClassSet(*source, choice.count, choice.setNumber);
    platform().setBusy(false);
    if (!report.made) {
        platform().message(this, toQString(report.message), MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    if (!report.message.empty())
        platform().message(this, toQString(report.message), MessageButtons::Ok, MessageIcon::Exclamation);

    ClassSetPrint print;
    print.count = choice.count;
    print.sheets = choice.sheets;
    print.compactKey = choice.compactKey;
    printThroughToolJob(*this, print, choice.setNumber);
}

void ToolWindow::printWorksheetAndAnswers()
{
    if (!commandEnabled(CmdPrintBoth))
        return;
    if (!classSetVersions())
        return;
    ClassSetPrint print;
    print.count = 1;
    print.labelled = false;
    print.sheets = ClassSetSheets::Both;
    printThroughToolJob(*this, print, std::nullopt);
}

}  // namespace vantrel
