/*
 * Runs the textmaze command of vantrel-cli. `make` gathers --across, --down, --fill, --case,
 * --spaced and --boxed into a MazeOptionsInput, lets applyOptions accept or refuse it, then calls
 * startMaking and makeToEnd, and writes the file only if every step succeeds. `copy`, `print` and
 * `versions` share openMade, so each works only on a file that holds a made maze. `print` and
 * `versions` fill empty headings with the document's suggestions and pass the double-spacing and
 * fill-page choices along.
 */
#include <ostream>

#include "cli/cli_tool.h"
#include "core/input_rules.h"
#include "core/tool_files.h"
#include "core/unicode_text.h"
#include "textmaze/textmaze_file.h"
#include "textmaze/textmaze_document.h"
#include "textmaze/textmaze_versions.h"

namespace vantrel::cli {

namespace {

// vantrel-cli's Text Maze: the text is typed into the maze's text box, the
// options go through the options dialog's checks, and the maze is made with
// the same stepper the window runs, to its end.
class TextMazeCliTool : public CliTool {
public:
    std::string_view name() const override { return "textmaze"; }
    std::string_view extension() const override { return toolFiles(ToolKind::TextMaze).own; }
    bool takesWords() const override { return false; }

    // --spaced and --boxed are bare flags; the others take a value.
    std::vector<OptionSpec> makeOptions() const override
    {
        return {{"--across", true}, {"--down", true},    {"--fill", true},
                {"--case", true},   {"--spaced", false}, {"--boxed", false}};
    }

    int make(const MakeRequest& request, CliContext& context) const override;
    int copy(const std::string& path, CliContext& context) const override;
    int print(const PrintRequest& request, CliContext& context) const override;
    std::unique_ptr<VersionSource> versions(const PrintRequest& request, CliContext& context, AppSettings& app,
                                            int& status) const override;

private:
    // Opens a worksheet file as the Text Maze opens it; kDone when it holds a
    // made maze, else the status after reporting why not.
    static int openMade(TextMazeDocument& document, const std::string& path, CliContext& context);
};

// Reports a command-line mistake with the program prefix and returns kUsage, so callers can return
// its result directly.
int usage(CliContext& context, const std::string& message)
{
    context.err << "vantrel-cli: " << message << "\n";
    return kUsage;
}

int TextMazeCliTool::make(const MakeRequest& request, CliContext& context) const
{
    AppSettings app = request.settings;
    TextMazeDocument document(app);
    // Cut to kMazeTextLimit. The same text typed without a limit is counted in code points to
    // decide whether a cut note is due.
    document.setUp(typeIntoTextBox(request.text, kMazeTextLimit));
    if (decodeUtf8(typeIntoTextBox(request.text)).size() > kMazeTextLimit)
        reportCuts(context, {cutNote("the text", kMazeTextLimit)});
    // Restored after setUp, which runs on this same app.
    app.worksheetHeading = request.settings.worksheetHeading;
    app.answerHeading = request.settings.answerHeading;

    // Starts from the document's current dialog values, so options missing from the command line
    // keep them.
    MazeOptionsInput input = document.optionsInput();
    for (const char* name : {"--across", "--down"}) {
        const auto it = request.options.find(name);
        if (it == request.options.end())
            continue;
        // Only digits pass, such as "12"; "-3" or "1.5" are refused. The number's range is not
        // checked here.
        if (it->second.empty() || it->second.find_first_not_of("0123456789") != std::string::npos)
            return usage(context, std::string(name) + " takes a whole number");
        (std::string(name) == "--across" ? input.acrossText : input.downText) = it->second;
    }
    if (const auto it = request.options.find("--fill"); it != request.options.end()) {
        const std::string& given = it->second;
        const std::string fill = isValidUtf8(given) ? toNfc(given) : std::string();
        // After NFC a character and its combining mark count as one code point when they compose;
        // two characters such as "ab" are refused.
        if (!isValidUtf8(given) || decodeUtf8(fill).size() > 1 || !fillCodeOf(fill))
            return usage(context, "--fill takes one printable character");
        input.fillText = fill;
    }
    const std::optional<int> caseChoice = choiceOption(context, request, "--case", {"typed", "upper", "lower"}, 0);
    if (!caseChoice)
        return kUsage;
    // Cast by index, so typed 0, upper 1 and lower 2 must follow CaseMode's order.
    input.caseMode = static_cast<CaseMode>(*caseChoice);
    input.spaced = flagOption(request, "--spaced");
    input.boxed = flagOption(request, "--boxed");
    if (input.boxed && !input.spaced)
        return usage(context, "--boxed needs --spaced: boxed letters belong to the Spaced layout");

    // The options dialog's own checks run here; a refusal reports its message and writes nothing.
    const MazeOptionsOutcome options = document.applyOptions(input);
    if (!options.accepted) {
        reportMessage(context, options.message);
        return kRefused;
    }
    // Needs the options accepted first. request.random is dereferenced, so it must be set.
    const MakeStart start = document.startMaking(*request.random);
    if (start.status != MakeStartStatus::Started) {
        reportMessage(context, start.message);
        return kRefused;
    }
    // Runs the stepper to its end, and any state other than Finished is refused with its message.
    const MakeProgress done = document.makeToEnd();
    if (done.state != StepStatus::Finished) {
        reportMessage(context, done.message);
        return kRefused;
    }
    return writeWorksheet(context, request.outPath, document.fileBytes());
}

int TextMazeCliTool::openMade(TextMazeDocument& document, const std::string& path, CliContext& context)
{
    const FileResult opened = document.open(path);
    // kDone only when the file opened and holds a made maze.
    return openedForOutput(context, opened.ok(), opened.message, document.puzzleExists());
}

int TextMazeCliTool::copy(const std::string& path, CliContext& context) const
{
    AppSettings app;
    TextMazeDocument document(app);
    if (const int status = openMade(document, path, context); status != kDone)
        return status;
    return writeCopyText(context, document.copyPuzzleText());
}

int TextMazeCliTool::print(const PrintRequest& request, CliContext& context) const
{
    AppSettings app;
    TextMazeDocument document(app);
    if (const int status = openMade(document, request.path, context); status != kDone)
        return status;
    // Double spacing changes only when the option is given.
    if (request.doubleSpace)
        document.setDoubleSpace(*request.doubleSpace);
    app.fillPage = request.fillPage;
    // The heading dialogs' suggestions, taken as if confirmed with OK.
    if (request.answers && app.answerHeading.empty())
        app.answerHeading = document.suggestedAnswerHeading();
    // Only the heading of the sheet being printed is filled, and only when it is empty.
    if (!request.answers && app.worksheetHeading.empty())
        app.worksheetHeading = document.suggestedWorksheetHeading();

    std::unique_ptr<PrintSurface> surface = openPdfOrReport(context, request.pdfPath);
    if (!surface)
        return kFileError;
    if (request.answers)
        document.printAnswers(*surface);
    else
        document.printWorksheet(*surface);
    // endPdf gives the command's final status.
    return endPdf(context, *surface);
}

std::unique_ptr<VersionSource> TextMazeCliTool::versions(const PrintRequest& request, CliContext& context,
                                                         AppSettings& app, int& status) const
{
    // app is the caller's, so the headings and fillPage set here stay with it for the versions.
    TextMazeDocument document(app);
    status = openMade(document, request.path, context);
    if (status != kDone)
        return nullptr;
    if (request.doubleSpace)
        document.setDoubleSpace(*request.doubleSpace);
    app.fillPage = request.fillPage;
    // Both headings are filled, each only when empty.
    if (app.answerHeading.empty())
        app.answerHeading = document.suggestedAnswerHeading();
    if (app.worksheetHeading.empty())
        app.worksheetHeading = document.suggestedWorksheetHeading();
    return textmazeVersions(document, app);
}

}  // namespace

const CliTool& textmazeCliTool()
{
    // One shared instance, built on first use.
    static const TextMazeCliTool tool;
    return tool;
}

}  // namespace vantrel::cli
