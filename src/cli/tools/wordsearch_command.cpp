/*
 * Runs the Wordsearch Maker's command-line tool. make reads --size, --directions, --case and
 * --distracters, and types each row's word and clue into a document. It then sets the grid options
 * after setUp and runs the generator from the request's random source to its end before writing
 * the file. copy, print and versions open a file through openForOutput; print and versions pass
 * the request's print choices through takePrintRequest. A fixed text measure is used when the
 * context gives none.
 */
#include <memory>
#include <ostream>

#include "cli/cli_tool.h"
#include "core/page_layout.h"
#include "core/input_rules.h"
#include "core/unicode_text.h"
#include "core/tool_files.h"
#include "wordsearch/wordsearch_document.h"
#include "wordsearch/wordsearch_file.h"
#include "wordsearch/wordsearch_generator.h"
#include "wordsearch/wordsearch_output.h"
#include "wordsearch/wordsearch_versions.h"

namespace vantrel::cli {

namespace {

// Reported with kRefused when the generator cannot start because no word was typed.
constexpr const char* kNoWordsMessage = "There are no words to hide: type at least one word.";

// "--directions": one to eight digits 0 or 1, at least one of them 1.
std::optional<std::int32_t> parseDirections(const std::string& text)
{
    // The digits are read as a decimal number, so "00000101" gives 101 and leading zeros drop out.
    // At most eight digits keep the value at or below 11111111, well inside an int32.
    if (text.empty() || text.size() > 8)
        return std::nullopt;
    std::int32_t value = 0;
    for (char c : text) {
        if (c != '0' && c != '1')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // All zeros, such as "000", reads as 0 and is refused.
    if (value == 0)
        return std::nullopt;
    return value;
}

// Opens a worksheet as the Wordsearch Maker opens it; reports a read failure
// (kFileError) or a file without a made puzzle (kRefused).
int openForOutput(WordsearchDocument& document, const std::string& path, CliContext& context)
{
    const FileResult read = document.open(path);
    return openedForOutput(context, read.ok(), read.message, document.puzzleExists());
}

// The print request's choices in the settings, and the headings the print
// dialogs suggest where none is set, as pressing OK there would.
void takePrintRequest(AppSettings& app, const PrintRequest& request)
{
    // The clue mode is replaced only when the request names one, while fillPage is always taken
    // from the request.
    if (request.clueMode)
        app.clueMode = *request.clueMode;
    app.fillPage = request.fillPage;
    // A heading already in the settings is kept; an empty one gets the title derived from
    // app.documentName.
    if (app.worksheetHeading.empty())
        app.worksheetHeading = documentTitle(app.documentName);
    if (app.answerHeading.empty())
        app.answerHeading = suggestedAnswerHeading(app.documentName);
}

class WordsearchCliTool : public CliTool {
public:
    std::string_view name() const override { return "wordsearch"; }
    std::string_view extension() const override { return toolFiles(ToolKind::Wordsearch).own; }
    bool takesWords() const override { return true; }

    std::vector<OptionSpec> makeOptions() const override
    {
        return {{"--size", true}, {"--directions", true}, {"--case", true}, {"--distracters", false}};
    }

    int make(const MakeRequest& request, CliContext& context) const override
    {
        AppSettings app = request.settings;
        WordsearchDocument document(app);

        std::int16_t size = 20;
        // The size is 20 unless --size is given. numberOption holds it between kWordsearchMinSize
        // and kWordsearchMaxSize, and a value out of range ends make with kUsage.
        if (request.options.count("--size")) {
            const auto n = numberOption(context, request, "--size", kWordsearchMinSize, kWordsearchMaxSize);
            if (!n)
                return kUsage;
            size = static_cast<std::int16_t>(*n);
        }
        std::int32_t directions = kDefaultDirections;
        if (const auto it = request.options.find("--directions"); it != request.options.end()) {
            const auto value = parseDirections(it->second);
            if (!value) {
                context.err << "--directions takes up to eight digits 0 or 1, at least one of them 1\n";
                return kUsage;
            }
            directions = *value;
        }
        // Choice 0 is "upper" and 1 is "lower"; without --case the choice is 0.
        const auto letterCase = choiceOption(context, request, "--case", {"upper", "lower"}, 0);
        if (!letterCase)
            return kUsage;

        std::vector<std::string> cuts;
        // Rows past kWordsearchRows are dropped without a note.
        for (std::size_t row = 0; row < request.rows.size() && row < kWordsearchRows; ++row) {
            const WordRow& r = request.rows[row];
            document.setWord(static_cast<int>(row), typeIntoWordBox(r.word, app.extraCharsAllowed));
            document.setClue(static_cast<int>(row), typeIntoClueBox(r.clue));
            const std::string name = "row " + std::to_string(row + 1);
            // The cut test counts Unicode characters, not bytes, of the text typed with a last
            // argument of 0, and compares the count with the box limit. Clues are checked the same
            // way against kClueBoxLimit.
            if (decodeUtf8(typeIntoWordBox(r.word, app.extraCharsAllowed, 0)).size() > kWordBoxLimit)
                cuts.push_back(cutNote("the word of " + name, kWordBoxLimit));
            if (decodeUtf8(typeIntoClueBox(r.clue, 0)).size() > kClueBoxLimit)
                cuts.push_back(cutNote("the clue of " + name, kClueBoxLimit));
        }
        reportCuts(context, cuts);
        // setUp runs after the words and clues are set and before the grid options. Size,
        // directions, headings, case and distracters therefore hold the values given here,
        // whatever setUp leaves.
        document.setUp();
        app.worksheetHeading = request.settings.worksheetHeading;
        app.answerHeading = request.settings.answerHeading;
        document.settings().size = size;
        document.settings().directions = directions;
        app.caseMode = *letterCase == 1 ? kWordsearchLowerCase : kWordsearchUpperCase;
        app.distracters = flagOption(request, "--distracters");

        // There is no clock fallback here: without a random source, make ends with kUsage before
        // generating.
        if (!request.random)
            return kUsage;
        auto run = document.startMaking(*request.random);
        // startMaking gives no run when there are no words to hide.
        if (!run) {
            context.err << kNoWordsMessage << "\n";
            return kRefused;
        }
        run->runToEnd();
        // The file is written before the finish message is shown. When writing fails, the message
        // is not shown and the write status is returned instead.
        const int status = writeWorksheet(context, request.outPath, document.fileBytes());
        if (status != kDone)
            return status;
        if (!run->finishMessage().empty())
            reportMessage(context, run->finishMessage());
        return kDone;
    }

    int copy(const std::string& path, CliContext& context) const override
    {
        AppSettings app;
        WordsearchDocument document(app);
        if (const int status = openForOutput(document, path, context); status != kDone)
            return status;
        return writeCopyText(context, copyPuzzleText(document));
    }

    int print(const PrintRequest& request, CliContext& context) const override
    {
        AppSettings app;
        WordsearchDocument document(app);
        if (const int status = openForOutput(document, request.path, context); status != kDone)
            return status;
        takePrintRequest(app, request);

        std::unique_ptr<PrintSurface> surface = openPdfOrReport(context, request.pdfPath);
        if (!surface)
            return kFileError;
        const FixedTextMeasure fallback;
        // The context's measure is used when it has one; otherwise a FixedTextMeasure is used that
        // lasts only as long as this call.
        const TextMeasure& measure = context.measure ? *context.measure : fallback;
        if (request.answers)
            printAnswers(*surface, document, measure);
        else
            printWorksheet(*surface, document, measure);
        return endPdf(context, *surface);
    }

    std::unique_ptr<VersionSource> versions(const PrintRequest& request, CliContext& context, AppSettings& app,
                                            int& status) const override
    {
        WordsearchDocument document(app);
        status = openForOutput(document, request.path, context);
        if (status != kDone)
            return nullptr;
        takePrintRequest(app, request);
        // Static, so this fallback lives on after versions returns, unlike the local one in print.
        static const FixedTextMeasure fallback;
        return wordsearchVersions(document, app, context.measure ? *context.measure : fallback);
    }
};

}  // namespace

const CliTool& wordsearchCliTool()
{
    // Built once, on the first call, and shared by every caller.
    static const WordsearchCliTool tool;
    return tool;
}

}  // namespace vantrel::cli
