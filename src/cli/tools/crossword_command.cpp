// vantrel-cli's crossword commands: make a .vnx from a words file, copy its
// Copy Puzzle text, print its worksheet or answer sheet to PDF. Each goes
// through the same document model the Crossword Maker window uses.
#include <ostream>

#include "cli/cli_tool.h"
#include "core/input_rules.h"
#include "core/unicode_text.h"
#include "core/tool_files.h"
#include "crossword/crossword_document.h"
#include "crossword/crossword_maker.h"
#include "crossword/crossword_sheets.h"
#include "crossword/crossword_versions.h"

namespace vantrel::cli {

namespace {

// Used both when no row holds a usable word and when the maker lays nothing; both cases return
// kRefused.
constexpr const char* kNoWordsMessage = "There are no words of 1 to 20 letters to make a crossword from.";

class CrosswordCliTool : public CliTool {
public:
    std::string_view name() const override { return "crossword"; }
    std::string_view extension() const override { return toolFiles(ToolKind::Crossword).own; }
    bool takesWords() const override { return true; }
    std::vector<OptionSpec> makeOptions() const override { return {}; }

    int make(const MakeRequest& request, CliContext& context) const override
    {
        // A copy that the document is built from; the headings are put back into it after set-up
        // and typing.
        AppSettings settings = request.settings;
        CrosswordDocument document(settings);
        // Set-up comes first, before any row is filled.
        document.setUp();
        // The rows arrive as if typed into the boxes.
        std::vector<std::string> cuts;
        // Given rows beyond kCrosswordRows are dropped without a note.
        for (std::size_t row = 0; row < request.rows.size() && row < kCrosswordRows; ++row) {
            const int r = static_cast<int>(row);
            const WordRow& given = request.rows[row];
            // The stored word is cut to the box limit. The check below types the same word again
            // with a limit of 0 and counts its code points, so a word one code point over
            // kWordBoxLimit adds a note.
            document.setWord(r, typeIntoWordBox(given.word, settings.extraCharsAllowed));
            document.setClue(r, typeIntoClueBox(given.clue, kCrosswordClueLimit));
            // Notes count rows from 1: index 0 is named "row 1".
            const std::string name = "row " + std::to_string(row + 1);
            if (decodeUtf8(typeIntoWordBox(given.word, settings.extraCharsAllowed, 0)).size() > kWordBoxLimit)
                cuts.push_back(cutNote("the word of " + name, kWordBoxLimit));
            if (decodeUtf8(typeIntoClueBox(given.clue, 0)).size() > kCrosswordClueLimit)
                cuts.push_back(cutNote("the clue of " + name, kCrosswordClueLimit));
        }
        // All cut notes are reported together once every row is typed, and the command still goes
        // on.
        reportCuts(context, cuts);
        // Restored from the request after set-up and typing, so the saved file carries the command
        // line's headings.
        settings.worksheetHeading = request.settings.worksheetHeading;
        settings.answerHeading = request.settings.answerHeading;
        // Checked before the maker runs, so an empty word list never reaches it.
        if (!document.hasWords()) {
            reportMessage(context, kNoWordsMessage);
            return kRefused;
        }

        CrosswordMaker maker(document, *request.random, false);
        maker.run();
        // Words can exist and yet none be laid, and that case gets the same refusal.
        if (maker.nothingToLay()) {
            reportMessage(context, kNoWordsMessage);
            return kRefused;
        }
        // Any other message from the maker is reported, but the file is still written.
        if (maker.message())
            reportMessage(context, *maker.message());
        return writeWorksheet(context, request.outPath, document.fileBytes());
    }

    int copy(const std::string& path, CliContext& context) const override
    {
        AppSettings settings;
        CrosswordDocument document(settings);
        if (const int status = open(document, path, context); status != kDone)
            return status;
        // Built from the opened rows and puzzle with default settings, since copy takes no
        // options.
        const CrosswordSheets sheets(document.rows(), document.puzzle(), settings);
        return writeCopyText(context, sheets.copyPuzzleText());
    }

    int print(const PrintRequest& request, CliContext& context) const override
    {
        AppSettings settings;
        CrosswordDocument document(settings);
        if (const int status = open(document, request.path, context); status != kDone)
            return status;
        // clueMode changes only when it is given, while fillPage is always taken from the request.
        if (request.clueMode)
            settings.clueMode = *request.clueMode;
        settings.fillPage = request.fillPage;
        // The headings the print dialogs offer when none is set.
        if (request.answers)
            settings.answerHeading = document.suggestedAnswerHeading();
        else
            settings.worksheetHeading = document.suggestedWorksheetHeading();

        std::unique_ptr<PrintSurface> surface = openPdfOrReport(context, request.pdfPath);
        if (!surface)
            return kFileError;
        const CrosswordSheets sheets(document.rows(), document.puzzle(), settings);
        // Only the sheet asked for is drawn.
        const CrosswordPrintResult result =
            request.answers ? sheets.printAnswers(*surface) : sheets.printWorksheet(*surface);
        // A failed print is reported with its own message, or kPrintFailedMessage when that is
        // empty, and returns kFileError without ending the PDF.
        if (!result.done) {
            reportMessage(context, result.message.empty() ? kPrintFailedMessage : result.message);
            return kFileError;
        }
        return endPdf(context, *surface);
    }

    std::unique_ptr<VersionSource> versions(const PrintRequest& request, CliContext& context, AppSettings& settings,
                                            int& status) const override
    {
        CrosswordDocument document(settings);
        status = open(document, request.path, context);
        if (status != kDone)
            return nullptr;
        if (request.clueMode)
            settings.clueMode = *request.clueMode;
        settings.fillPage = request.fillPage;
        // Both headings are set here, whereas print sets only the one for the sheet it draws.
        settings.answerHeading = document.suggestedAnswerHeading();
        settings.worksheetHeading = document.suggestedWorksheetHeading();
        return crosswordVersions(document, settings);
    }

private:
    static int open(CrosswordDocument& document, const std::string& path, CliContext& context)
    {
        // Set up before opening, in the same order as make.
        document.setUp();
        const FileResult result = document.open(path);
        return openedForOutput(context, result.ok(), result.message, document.puzzleExists());
    }
};

}  // namespace

const CliTool& crosswordCliTool()
{
    // One shared instance, built on first use.
    static const CrosswordCliTool tool;
    return tool;
}

}  // namespace vantrel::cli
