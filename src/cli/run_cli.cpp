/*
 * Parses the command line of the headless front end and runs one of three commands: make builds a
 * worksheet file from a words or text file, copy hands an existing worksheet to its tool, and
 * print renders a worksheet to a PDF, a PNG or SVG picture, or a print queue. Each command checks
 * its options and their combinations first, answering a misuse with a message on context.err and
 * kUsage. Only after that does it read input or pick the tool by the file's extension and pass a
 * request to that tool. The exit statuses kUsage, kRefused and kFileError keep usage mistakes,
 * refused input and file problems apart.
 */
#include "cli/run_cli.h"

#include <limits>
#include <ostream>

#include "cli/input_files.h"
#include "core/doc_paths.h"
#include "core/file_io.h"
#include "core/input_rules.h"
#include "core/unicode_text.h"

namespace vantrel::cli {

namespace {

// Returns the first registered tool whose extension the path carries, so the order of cliTools()
// decides any overlap; returns null for an unknown extension.
const CliTool* toolForFile(const std::string& path)
{
    for (const CliTool* tool : cliTools()) {
        if (hasAcceptedExtension(path, {tool->extension()}))
            return tool;
    }
    return nullptr;
}

int usageError(CliContext& context, const std::string& message)
{
    // Every usage error prints the same two lines and yields kUsage, which scripts read as exit
    // status 1.
    context.err << "vantrel-cli: " << message << "\n"
                << "Try 'vantrel-cli --help'.\n";
    return kUsage;
}

// A seed is any whole number that fits in 64 bits.
bool parseSeed(const std::string& text, std::uint64_t& seed)
{
    // An empty string is refused rather than read as 0.
    if (text.empty())
        return false;
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    seed = 0;
    // Only plain decimal digits are accepted: a sign, spaces or a hex prefix fail, while leading
    // zeros are fine ("007" gives 7).
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // This checks before multiplying, so the seed never wraps. From 1844674407370955161, digit
        // 5 gives the 64-bit maximum 18446744073709551615, but digit 6 fails because (kMax - 6) /
        // 10 is 1844674407370955160.
        if (seed > (kMax - digit) / 10)
            return false;
        seed = seed * 10 + digit;
    }
    return true;
}

// The message of an input file that cannot be read.
std::string inputReadMessage(FileErrorKind error)
{
    // A path that is not a regular file, such as a folder or a pipe, gets a hint to pass the input
    // as a file.
    if (error == FileErrorKind::BadFileMode)
        return "not a regular file: give the words or the text as a file";
    // Any other read error uses the shared read message, or a generic one when there is none.
    return readErrorMessage(error).value_or("Cannot read file.");
}

// What no box takes (double quotes, control characters) is dropped from the
// input as the boxes drop it; one warning line says so. A text box keeps
// tabs and line breaks, a word or clue box takes neither.
void reportDropped(CliContext& context, std::string_view input, bool tabsKept)
{
    bool quotes = false;
    bool controls = false;
    // Scans decoded code points and only records which kinds were found; it changes nothing in the
    // input and warns at most once per call.
    for (const char32_t c : decodeUtf8(input)) {
        if (c == '"')
            quotes = true;
        else if (!isPrintableCharacter(c) && !(tabsKept && (c == '\t' || c == '\r' || c == '\n')))
            controls = true;
    }
    if (!quotes && !controls)
        return;
    context.err << "Warning: dropped what the boxes do not take: "
                << (quotes && controls ? "double quotes and control characters"
                    : quotes           ? "double quotes"
                                       : "control characters")
                << "\n";
}

int runMake(const std::vector<std::string>& args, CliContext& context)
{
    // args[0] is "make" and args[1] the tool name, so the tool options start at index 2.
    if (args.size() < 2)
        return usageError(context, "make needs a tool name");
    const CliTool* tool = cliToolNamed(args[1]);
    if (!tool)
        return usageError(context, "unknown tool '" + args[1] + "'");

    MakeRequest request;
    std::string inputPath;
    std::string heading;
    std::string answerHeading;
    bool haveHeading = false;
    bool haveAnswerHeading = false;
    std::optional<std::uint64_t> seed;
    // Words tools read their input through --words and text tools through --text; the other flag
    // is then reported as unknown for the tool.
    const std::string inputOption = tool->takesWords() ? "--words" : "--text";
    const std::vector<OptionSpec> toolOptions = tool->makeOptions();

    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves i past it; returns false when
        // the option is the last argument.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size())
                return false;
            into = args[++i];
            return true;
        };
        // A repeated option overwrites the earlier value, so the last one given wins.
        if (a == inputOption) {
            if (!value(inputPath))
                return usageError(context, a + " needs a file");
        } else if (a == "-o") {
            if (!value(request.outPath))
                return usageError(context, "-o needs a file");
        } else if (a == "--seed") {
            std::string s;
            std::uint64_t n = 0;
            if (!value(s) || !parseSeed(s, n))
                return usageError(context, "--seed needs a whole number");
            seed = n;
        } else if (a == "--heading") {
            if (!value(heading))
                return usageError(context, "--heading needs a text");
            haveHeading = true;
        } else if (a == "--answer-heading") {
            if (!value(answerHeading))
                return usageError(context, "--answer-heading needs a text");
            haveAnswerHeading = true;
        } else if (a == "--extra-chars") {
            request.settings.extraCharsAllowed = true;
        } else {
            // Anything else must be one of the tool's own options; if two specs share a name, the
            // last one matches.
            const OptionSpec* spec = nullptr;
            for (const OptionSpec& o : toolOptions) {
                if (o.name == a)
                    spec = &o;
            }
            if (!spec)
                return usageError(context, "unknown option '" + a + "' for " + std::string(tool->name()));
            std::string v;
            // A flag that takes no value is stored with an empty string, so its presence in
            // request.options is what counts.
            if (spec->takesValue && !value(v))
                return usageError(context, a + " needs a value");
            request.options[a] = v;
        }
    }
    // Required arguments are checked only after the whole loop, so an option's own error is
    // reported first.
    if (inputPath.empty())
        return usageError(context, "make " + std::string(tool->name()) + " needs " + inputOption + " FILE");
    if (request.outPath.empty())
        return usageError(context, "make needs -o OUT");
    // Only a file of the tool's own type opens again as its worksheet.
    if (!hasAcceptedExtension(request.outPath, {tool->extension()}))
        return usageError(context, "-o: a " + std::string(tool->name()) + " worksheet file ends in " +
                                       std::string(tool->extension()));
    // Writing the worksheet over its own input is refused before anything is read.
    if (sameFile(inputPath, request.outPath))
        return usageError(context, "-o names the input file " + inputPath);

    // Headings are parsed before the input file is read, so a bad heading is refused even when the
    // input file is missing.
    if (haveHeading) {
        TextFile h = parseHeadingText(heading);
        if (!h.error.empty()) {
            context.err << "--heading: " << h.error << "\n";
            return kRefused;
        }
        request.settings.worksheetHeading = h.text;
    }
    if (haveAnswerHeading) {
        TextFile h = parseHeadingText(answerHeading);
        if (!h.error.empty()) {
            context.err << "--answer-heading: " << h.error << "\n";
            return kRefused;
        }
        request.settings.answerHeading = h.text;
    }

    const FileBytes input = readWholeFile(inputPath);
    // A text file over the size any reader takes holds far more than a text
    // box: refused for its length like any other text that is too long.
    if (input.error == FileErrorKind::BadContent && !tool->takesWords()) {
        context.err << inputPath << ": the text is longer than " << kMaxWorksheetFileSize
                    << " bytes; a text tool takes at most " << kTextBoxLimit
                    << " characters (a line break counts as two)\n";
        return kRefused;
    }
    if (!input.ok()) {
        context.err << inputPath << ": " << inputReadMessage(input.error) << "\n";
        return kFileError;
    }
    if (tool->takesWords()) {
        WordsFile words = parseWordsFile(input.bytes);
        if (!words.error.empty()) {
            context.err << inputPath << ": " << words.error << "\n";
            return kRefused;
        }
        // Words and clues are joined only to scan them for dropped characters; tabsKept is false
        // because word and clue boxes take no tabs or line breaks.
        std::string all;
        for (const WordRow& row : words.rows)
            all += row.word + row.clue;
        reportDropped(context, all, false);
        request.rows = std::move(words.rows);
    } else {
        TextFile text = parseTextFile(input.bytes);
        if (!text.error.empty()) {
            context.err << inputPath << ": " << text.error << "\n";
            return kRefused;
        }
        // As the text box counts it: without double quotes, a line break as two.
        const std::size_t length = typeIntoTextBox(text.text).size();
        if (length > kTextBoxLimit) {
            context.err << inputPath << ": the text is " << length << " characters long; a text tool takes at most "
                        << kTextBoxLimit << " (a line break counts as two)\n";
            return kRefused;
        }
        reportDropped(context, text.text, true);
        request.text = std::move(text.text);
    }

    // The seeded generator makes a run repeatable; without --seed the clock seeds it. The
    // unique_ptr keeps the generator alive while make uses the raw pointer.
    std::unique_ptr<Random> random;
    if (seed)
        random = std::make_unique<SeededRandom>(*seed);
    else
        random = std::make_unique<ClockRandom>();
    request.random = random.get();
    return tool->make(request, context);
}

int runCopy(const std::vector<std::string>& args, CliContext& context)
{
    // Exactly one argument after "copy" is accepted, and the worksheet's extension picks the tool.
    if (args.size() != 2)
        return usageError(context, "copy takes one worksheet file");
    const CliTool* tool = toolForFile(args[1]);
    if (!tool)
        return usageError(context, "'" + args[1] + "' is not a worksheet file (.vnw .vnx .vns .txm .txc .txs)");
    return tool->copy(args[1], context);
}

// The picture options of print: the file and its type, the heading's choice.
struct PictureRequest {
    // The picture file the sheet is drawn to.
    std::string path;
    // Empty when no picture was asked for; runPrint uses that to tell whether this is a picture
    // target.
    std::string option;  // "--png" or "--svg"
    // Cleared by --no-heading, which runPrint accepts only together with a picture option.
    bool heading = true;
};

// Draws the sheet as a picture: the tool prints to the "PDF" surface as
// always, and that surface is the picture's.
int printPicture(const CliTool& tool, PrintRequest request, const PictureRequest& picture, CliContext& context)
{
    const bool svg = picture.option == "--svg";
    const std::string extension = svg ? ".svg" : ".png";
    // A picture under another name would not open as one.
    if (!hasAcceptedExtension(picture.path, {extension}))
        return usageError(context, picture.option + ": a " + (svg ? "SVG" : "PNG") + " picture ends in " + extension);
    // This compares the worksheet path with the picture path so the worksheet is never drawn over
    // itself.
    if (sameFile(request.path, picture.path))
        return usageError(context, picture.option + " names the worksheet file " + request.path + " itself");
    // Only the copy gets the replaced openPdf, so the caller's context is unchanged; the lambda
    // refers to the original context, which outlives this call.
    CliContext pictured = context;
    pictured.openPdf = [&context, svg, heading = picture.heading](const std::string& path) {
        // Without an openPicture callback the surface is null, and the tool's print has to handle
        // that.
        return context.openPicture ? context.openPicture(path, svg, heading) : nullptr;
    };
    // The request is taken by value, so pointing pdfPath at the picture does not affect the
    // caller's request.
    request.pdfPath = picture.path;
    return tool.print(request, pictured);
}

int runPrint(const std::vector<std::string>& args, CliContext& context)
{
    PrintRequest request;
    PictureRequest picture;
    // Options may come before or after the worksheet path; the first argument that is not an
    // option becomes the path, and a second one is refused.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--pdf") {
            if (i + 1 >= args.size())
                return usageError(context, "--pdf needs a file");
            request.pdfPath = args[++i];
        } else if (a == "--png" || a == "--svg") {
            if (i + 1 >= args.size())
                return usageError(context, a + " needs a file");
            if (!picture.option.empty())
                return usageError(context, "print makes one picture: --png or --svg, not both");
            picture.option = a;
            picture.path = args[++i];
        } else if (a == "--no-heading") {
            picture.heading = false;
        } else if (a == "--printer") {
            // A name follows unless the next word is an option or the
            // worksheet file: alone it means the default printer.
            const bool named = i + 1 < args.size() && !args[i + 1].empty() && args[i + 1][0] != '-' &&
                               !(request.path.empty() && toolForFile(args[i + 1]));
            // An empty string still sets the optional, and an empty name means the default
            // printer.
            request.printer = named ? args[++i] : std::string();
        } else if (a == "--answers") {
            request.answers = true;
        } else if (a == "--clues") {
            if (i + 1 >= args.size())
                return usageError(context, "--clues needs words, clues or none");
            const std::string& v = args[++i];
            // The modes map to 1 for words, 2 for clues and 0 for none.
            if (v == "words")
                request.clueMode = 1;
            else if (v == "clues")
                request.clueMode = 2;
            else if (v == "none")
                request.clueMode = 0;
            else
                return usageError(context, "--clues takes words, clues or none");
        } else if (a == "--number-lines") {
            request.numberLines = true;
        } else if (a == "--double-space") {
            request.doubleSpace = true;
        } else if (a == "--single-space") {
            request.doubleSpace = false;
        } else if (a == "--fill-page") {
            request.fillPage = true;
        } else if (a == "--versions") {
            std::uint64_t n = 0;
            // The count goes through parseSeed, so only plain digits are accepted, and it must lie
            // between kMinVersions and kMaxVersions inclusive.
            if (i + 1 >= args.size() || !parseSeed(args[++i], n) || n < kMinVersions || n > kMaxVersions)
                return usageError(context, "--versions takes a number from " + std::to_string(kMinVersions) + " to " +
                                               std::to_string(kMaxVersions));
            request.versions = static_cast<int>(n);
        } else if (a == "--set") {
            std::uint64_t n = 0;
            if (i + 1 >= args.size() || !parseSeed(args[++i], n))
                return usageError(context, "--set needs a whole number");
            request.setNumber = n;
        } else if (a == "--both") {
            request.both = true;
        } else if (a == "--compact-key") {
            request.compactKey = true;
        } else if (!a.empty() && a[0] == '-') {
            return usageError(context, "unknown option '" + a + "' for print");
        } else if (request.path.empty()) {
            request.path = a;
        } else {
            return usageError(context, "print takes one worksheet file");
        }
    }
    if (request.path.empty())
        return usageError(context, "print needs a worksheet file");
    // The three flags are summed as 0 or 1 each, so exactly one target must be chosen; for example
    // --pdf together with --printer gives 2 and is refused.
    const int targets = !request.pdfPath.empty() + request.printer.has_value() + !picture.option.empty();
    if (targets == 0)
        return usageError(context, "print needs --pdf OUT.pdf, --png OUT.png, --svg OUT.svg or --printer [NAME]");
    if (targets > 1)
        return usageError(context, "print takes one of --pdf, --png, --svg and --printer");
    if (!picture.heading && picture.option.empty())
        return usageError(context, "--no-heading goes with --png or --svg");
    if (request.both && request.answers)
        return usageError(context, "print takes --answers or --both, not both");
    if (request.setNumber && !request.versions)
        return usageError(context, "--set goes with --versions");
    if (request.compactKey && !request.versions)
        return usageError(context, "--compact-key goes with --versions");
    if (request.compactKey && !request.answers && !request.both)
        return usageError(context, "--compact-key prints answer sheets: add --answers or --both");
    // A class set or a worksheet with its answer sheet becomes one multi-page document, so a
    // single picture cannot hold it.
    const bool oneJob = request.versions || request.both;
    if (oneJob && !picture.option.empty())
        return usageError(context, std::string(request.versions ? "--versions" : "--both") +
                                       " prints to --pdf or --printer, not to a picture");
    // The tool is chosen only after every option combination has been checked.
    const CliTool* tool = toolForFile(request.path);
    if (!tool)
        return usageError(context, "'" + request.path + "' is not a worksheet file (.vnw .vnx .vns .txm .txc .txs)");
    // Only a grid is scaled to fill the page.
    if (request.fillPage && tool->name() != "wordsearch" && tool->name() != "crossword" && tool->name() != "textmaze")
        return usageError(context, "--fill-page goes with wordsearch, crossword and text maze worksheets");
    // Only small grids and word lists share a page.
    if (request.compactKey && tool->name() != "wordsearch" && tool->name() != "crossword" &&
        tool->name() != "wordscrambler")
        return usageError(context, "--compact-key goes with wordsearch, crossword and wordscrambler worksheets");
    auto printSheets = [&](CliContext& target) {
        // Class sets and --both go through printClassSetSheets; every other print calls the tool's
        // print directly.
        return oneJob ? printClassSetSheets(*tool, request, target) : tool->print(request, target);
    };
    // Picture targets check their own extension and path in printPicture, so the PDF checks below
    // do not apply to them.
    if (!picture.option.empty())
        return printPicture(*tool, request, picture, context);
    if (request.printer) {
        // The job is titled with the document's name, as the windows title it.
        CliContext queued = context;
        queued.printQueue = request.printer;
        queued.printTitle = documentNameOf(request.path);
        return printSheets(queued);
    }
    // A PDF under another name (a worksheet's among them) would not open as one.
    if (!hasAcceptedExtension(request.pdfPath, {kPdfExtension}))
        return usageError(context, "--pdf: a PDF file ends in .pdf");
    if (sameFile(request.path, request.pdfPath))
        return usageError(context, "--pdf names the worksheet file " + request.path + " itself");
    return printSheets(context);
}

}  // namespace

std::string usageText()
{
    // The tool lists and option summaries here are plain text and must be edited by hand when
    // runMake, runPrint or the tools change; only the text box limit is inserted from its
    // constant.
    return "Usage:\n"
           "  vantrel-cli make TOOL (--words FILE | --text FILE) [options] -o OUT\n"
           "  vantrel-cli copy FILE\n"
           "  vantrel-cli print FILE (--pdf OUT.pdf | --printer [NAME]) [--answers] [print options]\n"
           "  vantrel-cli print FILE (--png OUT.png | --svg OUT.svg) [--answers] [--no-heading] [print options]\n"
           "  vantrel-cli print FILE --versions N [--set NUMBER] (--pdf OUT.pdf | --printer [NAME])\n"
           "                    [--answers | --both] [--compact-key] [print options]\n"
           "  vantrel-cli --help | --version\n"
           "\n"
           "Tools: wordsearch crossword wordscrambler (--words) and\n"
           "       textmaze codebreaker textscrambler (--text).\n"
           "A words file has one row per line, word<TAB>clue, at most 25 rows.\n"
           "A text file holds at most " +
           std::to_string(kTextBoxLimit) +
           " characters (a line break counts as two).\n"
           "\n"
           "Common options of make:\n"
           "  --seed N               repeatable puzzles\n"
           "  --heading TEXT         worksheet heading and instructions (LF for a new line)\n"
           "  --answer-heading TEXT  answer sheet heading\n"
           "  --extra-chars          word boxes take spaces, digits and punctuation\n"
           "\n"
           "Tool options of make:\n"
           "  wordsearch:    --size N (8..20) --directions DIGITS --case upper|lower --distracters\n"
           "  wordscrambler: --case typed|lower|upper\n"
           "  textmaze:      --across W --down H --fill C (one printable character)\n"
           "                 --case typed|upper|lower --spaced --boxed\n"
           "  codebreaker:   --move N (1..25) --code all|vowels|consonants --y-consonant\n"
           "                 --case typed|upper|lower --reveal LETTERS\n"
           "  textscrambler: --style letters|words|sentences --case typed|upper|lower\n"
           "\n"
           "Print options:\n"
           "  --pdf OUT.pdf          write the sheets to a PDF file\n"
           "  --printer [NAME]       send them to the print queue NAME (alone: the default printer)\n"
           "  --png OUT.png          a picture of the sheet's puzzle, 300 dpi on white\n"
           "  --svg OUT.svg          the same picture as SVG, its letters as text\n"
           "  --no-heading           the picture without the sheet's heading\n"
           "  --answers              the answer sheet instead of the worksheet\n"
           "  --both                 the worksheet, then the answer sheet, in one document\n"
           "  --versions N           a class set: N versions (2..40), each labelled \"Version A\", ...\n"
           "  --set NUMBER           the class set NUMBER again (without it a new one, told on stderr)\n"
           "  --compact-key          wordsearch, crossword, wordscrambler: four answer sheets a page\n"
           "  --clues words|clues|none  --number-lines  --double-space  --single-space\n"
           "  --fill-page            wordsearch, crossword, textmaze: the grid as large as the page holds\n"
           "\n"
           "Exit status: 0 done, 1 usage error, 2 input refused, 3 file error or printer refused.\n";
}

int runCli(const std::vector<std::string>& args, CliContext& context)
{
    // With no arguments at all, the usage error asks for a command.
    if (args.empty())
        return usageError(context, "no command given");
    const std::string& command = args[0];
    // Help and version go to standard output through writeStandardOutput, whose result is the exit
    // status.
    if (command == "--help" || command == "-h")
        return writeStandardOutput(context, usageText());
    if (command == "--version")
        return writeStandardOutput(context, std::string("vantrel-cli ") + VANTREL_VERSION + "\n");
    if (command == "make")
        return runMake(args, context);
    if (command == "copy")
        return runCopy(args, context);
    if (command == "print")
        return runPrint(args, context);
    // Commands are matched exactly and only in args[0], so an option placed before the command is
    // reported as an unknown command.
    return usageError(context, "unknown command '" + command + "'");
}

}  // namespace vantrel::cli
