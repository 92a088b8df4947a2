/*
 * The command-line tools' shared steps: finding a tool by name in the build's list, writing
 * worksheets and standard output, opening and ending print surfaces, reading make options and
 * printing class sets. Each helper writes its own failure to context.err and returns an ExitStatus
 * code, so a tool's command can return the helper's result as it stands. printClassSetSheets
 * chains the others: the tool's version source, the filled set, a surface from openPdfOrReport,
 * then endPdf.
 */
#include "cli/cli_tool.h"

#include <cerrno>
#include <ostream>

#include "core/file_io.h"

namespace vantrel::cli {

// Built once on first call; each name in the build's list expands to the address of the object
// that its folder's CliTool function returns, kept in the list's order.
const std::vector<const CliTool*>& cliTools()
{
    // The tools this build holds, listed by the build in their usual order.
    static const std::vector<const CliTool*> tools = {
#define VANTREL_CLI_TOOL(folder) &folder##CliTool(),
#include "cli_tool_list.inc"
#undef VANTREL_CLI_TOOL
    };
    return tools;
}

// Linear search over cliTools; the first tool whose name matches wins.
const CliTool* cliToolNamed(std::string_view name)
{
    for (const CliTool* tool : cliTools()) {
        if (tool->name() == name)
            return tool;
    }
    return nullptr;
}

int writeWorksheet(CliContext& context, const std::string& path, const std::string& bytes)
{
    const FileErrorKind error = saveFileReplacing(path, bytes);
    if (error == FileErrorKind::None)
        return kDone;
    reportMessage(context, writeErrorMessage(error));
    return kFileError;
}

int writeCopyText(CliContext& context, std::string_view text)
{
    return writeStandardOutput(context, text);
}

int writeStandardOutput(CliContext& context, std::string_view utf8)
{
    // errno is cleared so that a failed write reports this write's cause; a stream that fails
    // without setting errno is reported as EIO.
    errno = 0;
    context.out << utf8;
    context.out.flush();
    if (context.out)
        return kDone;
    const int error = errno != 0 ? errno : EIO;
    context.err << "standard output: " << writeErrorMessage(fileErrorFromErrno(error, FileDirection::Writing)) << "\n";
    return kFileError;
}

int openedForOutput(CliContext& context, bool readOk, std::string_view message, bool puzzleMade)
{
    // A failed read is checked first, so an unreadable file never gets the no-puzzle message.
    if (!readOk) {
        reportMessage(context, message);
        return kFileError;
    }
    if (!puzzleMade) {
        context.err << kNoPuzzleMessage << "\n";
        return kRefused;
    }
    return kDone;
}

std::unique_ptr<PrintSurface> openPdfOrReport(CliContext& context, const std::string& pdfPath)
{
    // A print queue overrides the PDF path, which is then neither checked nor used; without
    // openQueue the preset message about printers is what gets reported.
    if (context.printQueue) {
        std::string error = "Cannot print: this program was built without printers";
        std::unique_ptr<PrintSurface> surface;
        if (context.openQueue)
            surface = context.openQueue(*context.printQueue, context.printTitle, error);
        if (!surface)
            context.err << error << "\n";
        return surface;
    }
    // The target is checked before any surface opens, so a refused path gets no file written.
    if (const FileErrorKind refused = checkSaveTarget(pdfPath); refused != FileErrorKind::None) {
        reportMessage(context, writeErrorMessage(refused));
        return nullptr;
    }
    std::unique_ptr<PrintSurface> surface;
    if (context.openPdf)
        surface = context.openPdf(pdfPath);
    if (!surface)
        context.err << "Cannot write the PDF file " << pdfPath << "\n";
    return surface;
}

int endPdf(CliContext& context, PrintSurface& surface)
{
    // The surface's failure text is read only after endDocument; an empty text means the document
    // was written.
    surface.endDocument();
    const std::string failure = surface.failure();
    if (failure.empty())
        return kDone;
    reportMessage(context, failure);
    return kFileError;
}

std::string cutNote(std::string_view what, std::size_t limit)
{
    // For example, ("the clue of row 3", 20) gives "the clue of row 3 to 20 characters".
    return std::string(what) + " to " + std::to_string(limit) + " characters";
}

void reportCuts(CliContext& context, const std::vector<std::string>& notes)
{
    if (notes.empty())
        return;
    // Two notes print as "Warning: cut to what the boxes take: A, B" on one line; no notes print
    // nothing.
    context.err << "Warning: cut to what the boxes take:";
    for (std::size_t i = 0; i < notes.size(); ++i)
        context.err << (i == 0 ? " " : ", ") << notes[i];
    context.err << "\n";
}

void reportMessage(CliContext& context, std::string_view message)
{
    std::string text(message);
    // Messages join their lines with a line feed, some with CR LF or LF CR.
    std::string clean;
    // Every CR is dropped, so CR LF and LF CR both leave a single LF.
    for (char c : text) {
        if (c != '\r')
            clean += c;
    }
    context.err << clean << "\n";
}

std::optional<long> numberOption(CliContext& context, const MakeRequest& request, const std::string& name, long minimum,
                                 long maximum)
{
    const auto it = request.options.find(name);
    if (it == request.options.end())
        return std::nullopt;
    const std::string& value = it->second;
    long n = 0;
    // At most nine digits are taken, so n stays below 1,000,000,000 and cannot overflow; an empty
    // value, a sign or any other character fails. "021" reads as 21. An absent option returns
    // nullopt without a message.
    bool ok = !value.empty() && value.size() < 10;
    for (char c : value) {
        if (c < '0' || c > '9') {
            ok = false;
            break;
        }
        n = n * 10 + (c - '0');
    }
    if (!ok || n < minimum || n > maximum) {
        context.err << name << " takes a whole number from " << minimum << " to " << maximum << "\n";
        return std::nullopt;
    }
    return n;
}

std::optional<int> choiceOption(CliContext& context, const MakeRequest& request, const std::string& name,
                                const std::vector<std::string>& choices, int defaultIndex)
{
    const auto it = request.options.find(name);
    if (it == request.options.end())
        return defaultIndex;
    // Exact match on the whole value; the first matching choice gives the index.
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i] == it->second)
            return static_cast<int>(i);
    }
    context.err << name << " takes one of:";
    for (const auto& c : choices)
        context.err << " " << c;
    context.err << "\n";
    return std::nullopt;
}

bool flagOption(const MakeRequest& request, const std::string& name)
{
    // Only presence counts; any value the flag carries is ignored.
    return request.options.count(name) > 0;
}

// make, copy, print and versions all report this one message and give kUsage; versions also
// returns null.
int UnavailableCliTool::unavailable(CliContext& context) const
{
    context.err << "The " << name_ << " commands are not available in this version.\n";
    return kUsage;
}

int UnavailableCliTool::make(const MakeRequest&, CliContext& context) const
{
    return unavailable(context);
}

int UnavailableCliTool::copy(const std::string&, CliContext& context) const
{
    return unavailable(context);
}

int UnavailableCliTool::print(const PrintRequest&, CliContext& context) const
{
    return unavailable(context);
}

std::unique_ptr<VersionSource> UnavailableCliTool::versions(const PrintRequest&, CliContext& context, AppSettings&,
                                                            int& status) const
{
    status = unavailable(context);
    return nullptr;
}

int printClassSetSheets(const CliTool& tool, const PrintRequest& request, CliContext& context)
{
    AppSettings settings;
    int status = kDone;
    // When versions returns null it has already reported, and its status is returned unchanged.
    const std::unique_ptr<VersionSource> source = tool.versions(request, context, settings, status);
    if (!source)
        return status;

    ClassSetPrint print;
    // --both outranks --answers; with neither, only worksheets are printed.
    print.sheets = request.both      ? ClassSetSheets::Both
                   : request.answers ? ClassSetSheets::Answers
                                     : ClassSetSheets::Worksheets;
    print.compactKey = request.compactKey;
    print.worksheetHeading = settings.worksheetHeading;
    print.answerHeading = settings.answerHeading;
    if (request.versions) {
        std::uint64_t setNumber = 0;
        // Without --set, a clock-drawn number is printed so the same set can be made again.
        if (request.setNumber) {
            setNumber = *request.setNumber;
        } else {
            ClockRandom clock;
            setNumber = newSetNumber(clock);
            context.err << "class set " << setNumber << ": re-make with --set " << setNumber << "\n";
        }
        const ClassSetReport report = makeClassSet(*source, *request.versions, setNumber);
        // A set that could not be made is kRefused; a set that was made but carries a message is
        // printed anyway, after the message as a warning.
        if (!report.made) {
            reportMessage(context, report.message);
            return kRefused;
        }
        if (!report.message.empty()) {
            context.err << "Warning: ";
            reportMessage(context, report.message);
        }
        print.count = *request.versions;
    } else {
        // The puzzle as the file holds it, without version labels.
        source->takeCurrent(0);
        print.count = 1;
        print.labelled = false;
    }

    std::unique_ptr<PrintSurface> surface = openPdfOrReport(context, request.pdfPath);
    if (!surface)
        return kFileError;
    const SheetResult result = printClassSet(*source, *surface, print);
    if (!result.done) {
        // A failure without its own text gets the general print-failed message.
        reportMessage(context, result.message.empty() ? kPrintFailedMessage : result.message);
        return kFileError;
    }
    return endPdf(context, *surface);
}

}  // namespace vantrel::cli
