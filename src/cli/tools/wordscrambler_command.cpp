/*
 * Runs the Word Scrambler's command-line tool. make types each request row into a scrambler
 * document, refuses a list with no usable words, then scrambles and writes the document's bytes.
 * copy, print and versions open an existing file through the private open helper and pass the
 * document to the scrambler's output functions. Each path builds its own document over settings it
 * owns or is handed, so no state is kept between calls.
 */
#include <algorithm>
#include <memory>

#include "cli/cli_tool.h"
#include "core/input_rules.h"
#include "core/tool_files.h"
#include "wordscrambler/wordscrambler_document.h"
#include "wordscrambler/wordscrambler_input.h"
#include "wordscrambler/wordscrambler_output.h"
#include "wordscrambler/wordscrambler_versions.h"

namespace vantrel::cli {

namespace {

// Reported with kRefused when make finds no words to scramble.
inline constexpr const char* kNoWordsMessage = "There are no words to scramble.";

// `vantrel-cli` for the Word Scrambler: make scrambles a words file as Scramble
// All Words does and saves the `.vns` file; copy and print open a `.vns` file
// as the window opens it and give Copy Puzzle, Print or Print Answers.
class WordScramblerCliTool : public CliTool {
public:
    std::string_view name() const override { return "wordscrambler"; }
    std::string_view extension() const override { return toolFiles(ToolKind::WordScrambler).own; }
    bool takesWords() const override { return true; }
    std::vector<OptionSpec> makeOptions() const override { return {{"--case", true}}; }

    int make(const MakeRequest& request, CliContext& context) const override
    {
        // --case names WordCase 0, 1 and 2 in that order.
        const auto wordCase = choiceOption(context, request, "--case", {"typed", "lower", "upper"}, 0);
        // An unknown --case choice ends make with kUsage before any document is built.
        if (!wordCase)
            return kUsage;

        AppSettings settings = request.settings;
        WordScramblerDocument document(settings);
        document.setUp();
        // The headings and case mode go into `settings` only after setUp, so whatever setUp leaves
        // in those fields is replaced by the request's values.
        settings.worksheetHeading = request.settings.worksheetHeading;
        settings.answerHeading = request.settings.answerHeading;
        settings.caseMode = static_cast<std::int16_t>(*wordCase);

        std::vector<std::string> cuts;
        // Rows past kScramblerRowCount are dropped without a note. `taken` reports how much
        // typeIntoScramblerBox took in; past kScramblerWordLimit a note names the row counted from
        // 1, so index 0 is "row 1".
        for (std::size_t i = 0; i < request.rows.size() && i < kScramblerRowCount; ++i) {
            const std::string& word = request.rows[i].word;
            std::size_t taken = 0;
            document.editWord(static_cast<int>(i), typeIntoScramblerBox(word, settings.extraCharsAllowed, &taken));
            if (taken > kScramblerWordLimit)
                cuts.push_back(cutNote("the word of row " + std::to_string(i + 1), kScramblerWordLimit));
        }
        reportCuts(context, cuts);
        // Words of nothing but blanks are refused as no words at all.
        const bool blanksOnly = std::all_of(request.rows.begin(), request.rows.end(), [&](const WordRow& row) {
            return holdsOnlyBlanks(typeIntoScramblerBox(row.word, settings.extraCharsAllowed));
        });
        if (!document.hasWords() || blanksOnly) {
            reportMessage(context, kNoWordsMessage);
            return kRefused;
        }
        ClockRandom clock;
        // The request's random source is used when one is given; otherwise the clock-based one
        // made just above is used.
        document.scrambleAllWords(request.random ? *request.random : clock);
        return writeWorksheet(context, request.outPath, document.fileBytes());
    }

    int copy(const std::string& path, CliContext& context) const override
    {
        AppSettings settings;
        WordScramblerDocument document(settings);
        // Any status other than kDone from opening is returned as it stands, and nothing is
        // written.
        if (const int status = open(document, path, context); status != kDone)
            return status;
        return writeCopyText(context, scramblerCopyPuzzleText(document));
    }

    int print(const PrintRequest& request, CliContext& context) const override
    {
        AppSettings settings;
        WordScramblerDocument document(settings);
        if (const int status = open(document, request.path, context); status != kDone)
            return status;
        // A numbering or double-spacing choice given in the request wins; where none is given, the
        // document's own choice is kept.
        document.setPrintChoices(request.numberLines.value_or(document.numberLines()),
                                 request.doubleSpace.value_or(document.doubleSpace()));
        // The print dialogs' suggestions, as OK takes them.
        if (request.answers)
            settings.answerHeading = document.suggestedAnswerHeading();
        else
            settings.worksheetHeading = document.suggestedWorksheetHeading();

        std::unique_ptr<PrintSurface> surface = openPdfOrReport(context, request.pdfPath);
        if (!surface)
            return kFileError;
        if (request.answers)
            printScramblerAnswers(*surface, document);
        else
            printScramblerWorksheet(*surface, document);
        return endPdf(context, *surface);
    }

    std::unique_ptr<VersionSource> versions(const PrintRequest& request, CliContext& context, AppSettings& settings,
                                            int& status) const override
    {
        WordScramblerDocument document(settings);
        status = open(document, request.path, context);
        if (status != kDone)
            return nullptr;
        document.setPrintChoices(request.numberLines.value_or(document.numberLines()),
                                 request.doubleSpace.value_or(document.doubleSpace()));
        // Unlike print, this writes both suggested headings into the caller's settings, the same
        // settings the document was built over.
        settings.answerHeading = document.suggestedAnswerHeading();
        settings.worksheetHeading = document.suggestedWorksheetHeading();
        return wordscramblerVersions(document, settings);
    }

private:
    static int open(WordScramblerDocument& document, const std::string& path, CliContext& context)
    {
        document.setUp();
        const FileResult result = document.open(path);
        // openedForOutput gets the read's success and message, and whether the file holds a made
        // puzzle; its status is the result.
        return openedForOutput(context, result.ok(), result.message, document.puzzleExists());
    }
};

}  // namespace

const CliTool& wordscramblerCliTool()
{
    // A function-local static: it is built once, on the first call, and every caller gets the same
    // object.
    static const WordScramblerCliTool tool;
    return tool;
}

}  // namespace vantrel::cli
