/*
 * Runs the codebreaker command of vantrel-cli as a CliTool. `make` turns a typed text into a Code
 * Breaker puzzle file, `copy` writes an opened file's Copy Puzzle text, `print` draws its
 * worksheet or answer sheet to a PDF, and `versions` hands the opened document to
 * codebreakerVersions. Every path goes through CodeBreakerDocument. `make` checks all options
 * first, then sets the document up from the text and fills its settings before makePuzzle, and it
 * reveals columns only once the puzzle exists. The output commands stop on any open status other
 * than kDone and then apply the print dialogs' choices through takePrintChoices.
 */
#include <ostream>
#include <set>

#include "cli/cli_tool.h"
#include "codebreaker/codebreaker_document.h"
#include "codebreaker/codebreaker_file.h"
#include "codebreaker/codebreaker_output.h"
#include "codebreaker/codebreaker_versions.h"
#include "core/input_rules.h"
#include "core/unicode_text.h"
#include "core/tool_files.h"
#include "core/page_layout.h"

namespace vantrel::cli {

namespace {

// Reported both for an all-blank text and when makePuzzle fails; make then returns kRefused.
constexpr const char* kEmptyTextMessage = "There is no text to code.";

// The code letters named by --reveal ("QXZ", any case, or letters of the
// text's own alphabet: "ΣΩ"): nullopt when it holds anything but letters.
std::optional<std::u32string> revealedLetters(const std::string& value)
{
    // Checked before decoding, so bytes that are not UTF-8 give nullopt instead of reaching toNfc
    // and decodeUtf8.
    if (!isValidUtf8(value))
        return std::nullopt;
    // NFC composes a letter typed with a separate combining mark into one code point before each
    // code point is tested.
    std::u32string letters = decodeUtf8(toNfc(value));
    // An empty value passes this loop and returns an empty string, so the reveal loop in make does
    // nothing.
    for (char32_t c : letters) {
        if (!isLetter(c))
            return std::nullopt;
    }
    return letters;
}

// The print choices as the print dialogs take them: the numbering box counts
// only for a text with line breaks, and an empty heading gets the suggested
// one.
void takePrintChoices(CodeBreakerDocument& document, const PrintRequest& request, AppSettings& app)
{
    // These are the values the dialogs would show, and an option left unset keeps them:
    // numberLines unset while shown as true stays true.
    const CodePrintChoices shown = document.printDialogChoices();
    document.acceptPrintChoices(request.numberLines.value_or(shown.numberLines),
                                request.doubleSpace.value_or(shown.doubleSpace));
    // Both headings are replaced by the document's suggestions, whatever app held before.
    app.worksheetHeading = document.suggestedWorksheetHeading();
    app.answerHeading = document.suggestedAnswerHeading();
}

class CodebreakerCliTool : public CliTool {
public:
    std::string_view name() const override { return "codebreaker"; }
    std::string_view extension() const override { return toolFiles(ToolKind::CodeBreaker).own; }
    bool takesWords() const override { return false; }

    std::vector<OptionSpec> makeOptions() const override
    {
        // The bool marks whether the option takes a value: --y-consonant is a bare flag, and the
        // others carry an argument.
        return {{"--move", true}, {"--code", true}, {"--y-consonant", false}, {"--case", true}, {"--reveal", true}};
    }

    int make(const MakeRequest& request, CliContext& context) const override
    {
        // Stays empty unless --move is given, so moveBy falls back to 0 below.
        std::optional<long> move;
        if (request.options.count("--move")) {
            // A value outside 1 to 25 gives nullopt, and the command ends with kUsage.
            move = numberOption(context, request, "--move", 1, 25);
            if (!move)
                return kUsage;
        }
        // The result is an index into the list, default 0 ("all"). It becomes settings.codeWhat by
        // a cast, so the list's order must match CodeWhat.
        const auto code = choiceOption(context, request, "--code", {"all", "vowels", "consonants"}, 0);
        if (!code)
            return kUsage;
        // A shift applies only when every letter is coded: --move 3 with --code vowels (index 1)
        // is refused.
        if (move && *code != 0) {
            context.err << "--move moves every letter: it cannot be used with --code vowels or consonants\n";
            return kUsage;
        }
        const auto caseChoice = choiceOption(context, request, "--case", {"typed", "upper", "lower"}, 0);
        if (!caseChoice)
            return kUsage;
        // Checked before the document exists, so an unusable --reveal ends the command before
        // anything is made.
        std::u32string reveal;
        if (const auto it = request.options.find("--reveal"); it != request.options.end()) {
            const auto letters = revealedLetters(it->second);
            if (!letters) {
                context.err << "--reveal takes the code letters to give away, A to Z\n";
                return kUsage;
            }
            reveal = *letters;
        }

        // Headings and caseMode are set on app after set-up, so the document must be built from
        // this same object.
        AppSettings app = request.settings;
        CodeBreakerDocument document(app);
        // The text is cut to kTextBoxLimit, as the text box would cut it.
        document.setUp(typeIntoTextBox(request.text, kTextBoxLimit));
        // Only a warning: the asterisks stay in the text given to setUp.
        if (request.text.find('*') != std::string::npos)
            context.err << "Warning: the answer sheet leaves out asterisks\n";
        // Set-up empties the headings; the command line's stand as if typed
        // into the Headings dialog afterwards.
        app.worksheetHeading = request.settings.worksheetHeading;
        app.answerHeading = request.settings.answerHeading;
        CodeSettings& settings = document.settings();
        // Options map by index: --code consonants is index 2, so codeWhat becomes the third
        // CodeWhat value.
        settings.codeWhat = static_cast<CodeWhat>(*code);
        settings.moveBy = static_cast<std::int16_t>(move.value_or(0));
        // Y counts as a vowel unless --y-consonant is given.
        settings.yIsVowel = !flagOption(request, "--y-consonant");
        app.caseMode = static_cast<std::int16_t>(*caseChoice);

        // A text of nothing but blanks is refused as an empty one.
        if (holdsOnlyBlanks(request.text) || !document.makePuzzle(*request.random)) {
            reportMessage(context, kEmptyTextMessage);
            return kRefused;
        }
        // Reveals come after makePuzzle. A column of 0 means the letter has no column in this
        // puzzle, and the command ends with kUsage without writing a file.
        for (char32_t letter : reveal) {
            const int column = document.columnOfCodeLetter(letter);
            if (column == 0) {
                context.err << "--reveal takes the code letters to give away, A to Z\n";
                return kUsage;
            }
            // Only unrevealed columns are clicked, so a letter named twice, as in --reveal QQ, is
            // not clicked a second time.
            if (!document.isRevealed(column))
                document.clickColumn(column);
        }
        // Written only after every revealed letter has been found.
        return writeWorksheet(context, request.outPath, writeCodeFile(document));
    }

    int copy(const std::string& path, CliContext& context) const override
    {
        AppSettings app;
        CodeBreakerDocument document(app);
        const int status = open(document, path, context);
        if (status != kDone)
            return status;
        return writeCopyText(context, copyPuzzleText(document));
    }

    int print(const PrintRequest& request, CliContext& context) const override
    {
        AppSettings app;
        CodeBreakerDocument document(app);
        const int status = open(document, request.path, context);
        if (status != kDone)
            return status;

        // Must follow a successful open, because the choices and suggested headings are read from
        // the opened document.
        takePrintChoices(document, request, app);

        // A null surface ends the command with kFileError before anything is drawn.
        const auto surface = openPdfOrReport(context, request.pdfPath);
        if (!surface)
            return kFileError;
        // The answer sheet pairs its own heading routine with the answer body; the worksheet uses
        // the heading block.
        if (request.answers) {
            printAnswerHeading(*surface, app, ToolKind::CodeBreaker);
            printCodeAnswerBody(*surface, document);
        } else {
            printHeadingBlock(*surface, app, ToolKind::CodeBreaker);
            printCodeWorksheetBody(*surface, document);
        }
        return endPdf(context, *surface);
    }

    // Status is returned through the reference and the pointer is null on any open failure, so the
    // caller must read status. The caller's app receives the print choices' headings.
    std::unique_ptr<VersionSource> versions(const PrintRequest& request, CliContext& context, AppSettings& app,
                                            int& status) const override
    {
        CodeBreakerDocument document(app);
        status = open(document, request.path, context);
        if (status != kDone)
            return nullptr;
        takePrintChoices(document, request, app);
        return codebreakerVersions(document, app);
    }

private:
    // Opens the file as the Code Breaker opens it; kDone only when it holds a
    // made puzzle.
    static int open(CodeBreakerDocument& document, const std::string& path, CliContext& context)
    {
        const FileResult result = document.open(path);
        // kDone needs the open to succeed and the document to hold a made puzzle; openedForOutput
        // folds both facts and the message into one status.
        return openedForOutput(context, result.ok(), result.message, document.puzzleExists());
    }
};

}  // namespace

const CliTool& codebreakerCliTool()
{
    // Built on the first call and shared by every later one.
    static const CodebreakerCliTool tool;
    return tool;
}

}  // namespace vantrel::cli
