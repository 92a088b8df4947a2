#include "cli/cli_tool.h"

#include <ostream>

#include "core/input_rules.h"
#include "core/tool_files.h"
#include "textscrambler/textscrambler_document.h"
#include "textscrambler/textscrambler_output.h"
#include "textscrambler/textscrambler_versions.h"

namespace vantrel::cli {

namespace {

constexpr const char* kEmptyTextMessage = "There is no text to scramble.";

// The Text Scrambler from the command line: `make` types the text into the
// tool's box, scrambles it and saves the .txs file as the tool saves it;
// `copy` and `print` open a .txs file as the tool opens it and give its Copy
// Puzzle text or its worksheet or answer sheet.
class TextScramblerCliTool : public CliTool {
public:
    std::string_view name() const override { return "textscrambler"; }
    std::string_view extension() const override { return toolFiles(ToolKind::TextScrambler).own; }
    bool takesWords() const override { return false; }

    std::vector<OptionSpec> makeOptions() const override { return {{"--style", true}, {"--case", true}}; }

    int make(const MakeRequest& request, CliContext& context) const override
    {
        const auto style = choiceOption(context, request, "--style", {"letters", "words", "sentences"}, 1);
        if (!style)
            return kUsage;
        const auto caseChoice = choiceOption(context, request, "--case", {"typed", "upper", "lower"}, 0);
        if (!caseChoice)
            return kUsage;

        AppSettings settings = request.settings;
        TextScramblerDocument document(settings);
        document.setUp(typeIntoTextBox(request.text, kTextBoxLimit));
        // An asterisk ends a section of the text and is never printed.
        if (request.text.find('*') != std::string::npos)
            context.err << "Warning: the sheets leave out asterisks (an asterisk ends a section of the text)\n";
        settings.worksheetHeading = request.settings.worksheetHeading;
        settings.answerHeading = request.settings.answerHeading;
        settings.caseMode = static_cast<std::int16_t>(*caseChoice);
        document.setScrambleStyle(static_cast<ScrambleStyle>(*style + 1));

        // The window keeps Make Puzzle disabled while the text box is empty;
        // a text of nothing but blanks makes no puzzle either.
        if (!document.hasText() || holdsOnlyBlanks(request.text)) {
            reportMessage(context, kEmptyTextMessage);
            return kRefused;
        }
        SeededRandom fallback(0);
        Random& random = request.random ? *request.random : fallback;
        const ScrambleResult result = document.makePuzzle(random);
        if (!result.ok) {
            reportMessage(context, result.message);
            return kRefused;
        }
        return writeWorksheet(context, request.outPath, document.fileBytes());
    }

    int copy(const std::string& path, CliContext& context) const override
    {
        AppSettings settings;
        TextScramblerDocument document(settings);
        if (const int status = open(document, path, context); status != kDone)
            return status;
        return writeCopyText(context, copyPuzzleText(document));
    }

    int print(const PrintRequest& request, CliContext& context) const override
    {
        AppSettings settings;
        TextScramblerDocument document(settings);
        if (const int status = open(document, request.path, context); status != kDone)
            return status;

        // The dialog as the teacher would confirm it: its suggested heading,
        // the numbering box only where it can be ticked, the spacing choice.
        const TextScramblerPrintOffer offer =
            request.answers ? document.answerPrintOffer() : document.worksheetPrintOffer();
        const bool numberLines = offer.numberingEnabled && request.numberLines.value_or(offer.numberingTicked);
        const bool doubleSpace = request.doubleSpace.value_or(offer.doubleSpace);
        if (request.answers)
            document.confirmAnswerPrint(offer.heading, numberLines, doubleSpace);
        else
            document.confirmWorksheetPrint(offer.heading, numberLines, doubleSpace);

        std::unique_ptr<PrintSurface> surface = openPdfOrReport(context, request.pdfPath);
        if (!surface)
            return kFileError;
        if (request.answers)
            printTextScramblerAnswers(*surface, document);
        else
            printTextScramblerWorksheet(*surface, document);
        return endPdf(context, *surface);
    }

    // The worksheet's dialog decides the numbering and spacing of both sheets.
    std::unique_ptr<VersionSource> versions(const PrintRequest& request, CliContext& context, AppSettings& settings,
                                            int& status) const override
    {
        TextScramblerDocument document(settings);
        status = open(document, request.path, context);
        if (status != kDone)
            return nullptr;
        const TextScramblerPrintOffer answers = document.answerPrintOffer();
        const TextScramblerPrintOffer offer = document.worksheetPrintOffer();
        const bool numberLines = offer.numberingEnabled && request.numberLines.value_or(offer.numberingTicked);
        const bool doubleSpace = request.doubleSpace.value_or(offer.doubleSpace);
        document.confirmAnswerPrint(answers.heading, numberLines, doubleSpace);
        document.confirmWorksheetPrint(offer.heading, numberLines, doubleSpace);
        return textscramblerVersions(document, settings);
    }

private:
    static int open(TextScramblerDocument& document, const std::string& path, CliContext& context)
    {
        const FileResult opened = document.open(path);
        return openedForOutput(context, opened.ok(), opened.message, document.puzzleExists());
    }
};

}  // namespace

const CliTool& textscramblerCliTool()
{
    static const TextScramblerCliTool tool;
    return tool;
}

}  // namespace vantrel::cli
