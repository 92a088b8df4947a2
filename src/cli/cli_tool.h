#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_settings.h"
#include "core/class_set.h"
#include "core/draw_list.h"
#include "core/print_surface.h"
#include "core/random.h"
#include "core/tool_files.h"

namespace vantrel::cli {

// Exit statuses of vantrel-cli.
enum ExitStatus : int {
    kDone = 0,
    kUsage = 1,
    kRefused = 2,    // the tool refused the input, or the file holds no puzzle
    kFileError = 3,  // a file could not be read or written
};

inline constexpr const char* kNoPuzzleMessage = "This file holds no made puzzle: make the puzzle first.";

// What the front end gives a command: its streams, a PDF surface on demand and
// the window-font measure the layouts use.
struct CliContext {
    std::ostream& out;
    std::ostream& err;
    // Opens a PDF print surface writing to the path; null when it cannot.
    std::function<std::unique_ptr<PrintSurface>(const std::string& pdfPath)> openPdf;
    const TextMeasure* measure = nullptr;
    // Opens a print surface whose document goes to a print queue (empty: the
    // default printer) as a job with the given title; null with the reason
    // (UTF-8) when the queue cannot take jobs.
    std::function<std::unique_ptr<PrintSurface>(const std::string& queue, const std::string& title, std::string& error)>
        openQueue = {};
    // Set by `print --printer`: the sheets go to this queue instead of the
    // PDF file, as a job titled `printTitle`.
    std::optional<std::string> printQueue = {};
    std::string printTitle = {};
    // Opens a print surface that writes a picture of the sheet to the path,
    // PNG or (`svg`) SVG, with or without its heading; null when it cannot.
    // `print --png` and `--svg` draw on it in place of the PDF surface.
    std::function<std::unique_ptr<PrintSurface>(const std::string& path, bool svg, bool heading)> openPicture = {};
};

// A tool option of `make`: its name with the dashes ("--size") and whether a
// value follows it.
struct OptionSpec {
    std::string name;
    bool takesValue = false;
};

// One row of a words file, in Windows-1252, exactly as the file gave it: the
// tool applies its own box rules.
struct WordRow {
    std::string word;
    std::string clue;
};

struct MakeRequest {
    std::vector<WordRow> rows;                   // word tools: up to 25 rows
    std::string text;                            // text tools: the passage, CR LF line breaks
    AppSettings settings;                        // headings and extra characters set from the options
    std::map<std::string, std::string> options;  // tool options; a flag maps to ""
    std::string outPath;
    Random* random = nullptr;  // seeded by --seed, else from the clock
};

struct PrintRequest {
    std::string path;
    std::string pdfPath;
    bool answers = false;
    std::optional<std::int16_t> clueMode;  // 1 words, 2 clues, 0 none
    std::optional<bool> numberLines;
    std::optional<bool> doubleSpace;
    bool fillPage = false;                    // the grid tools: the grid as large as the page holds
    std::optional<std::string> printer = {};  // --printer: a queue, empty for the default printer
    // A class set: --versions N versions of the set --set (else a new one).
    std::optional<int> versions = {};
    std::optional<std::uint64_t> setNumber = {};
    bool both = false;        // --both: the worksheets, then the answer sheets
    bool compactKey = false;  // --compact-key: the answer sheets four to a page
};

// One tool's commands. Each tool implements it in its own file.
class CliTool {
public:
    virtual ~CliTool() = default;
    virtual std::string_view name() const = 0;       // "wordsearch"
    virtual std::string_view extension() const = 0;  // ".vnw", from kToolFiles
    virtual bool takesWords() const = 0;             // --words (else --text)
    virtual std::vector<OptionSpec> makeOptions() const = 0;
    virtual int make(const MakeRequest& request, CliContext& context) const = 0;
    virtual int copy(const std::string& path, CliContext& context) const = 0;
    virtual int print(const PrintRequest& request, CliContext& context) const = 0;
    // Opens the worksheet as `print` does, with the print choices and the
    // headings `print` would take into `settings`, and hands its puzzle over
    // as the versions of a class set; null after reporting why not (`status`).
    virtual std::unique_ptr<VersionSource> versions(const PrintRequest& request, CliContext& context,
                                                    AppSettings& settings, int& status) const = 0;
};

// The six tools, in the order of the command line's tool names.
const std::vector<const CliTool*>& cliTools();

// The tool of that command-line name, nullptr when this build has none.
const CliTool* cliToolNamed(std::string_view name);

const CliTool& wordsearchCliTool();
const CliTool& crosswordCliTool();
const CliTool& wordscramblerCliTool();
const CliTool& textmazeCliTool();
const CliTool& codebreakerCliTool();
const CliTool& textscramblerCliTool();

// Shared steps of the tools' commands.

// Writes a worksheet file safely; on failure prints the writing message and
// returns kFileError.
int writeWorksheet(CliContext& context, const std::string& path, const std::string& bytes);

// Writes UTF-8 text to `out`; kFileError with a message when `out` does not
// take it whole (a full disk, a closed stdout, a file size limit).
int writeStandardOutput(CliContext& context, std::string_view utf8);

// Writes a Copy Puzzle text to `out`, as writeStandardOutput.
int writeCopyText(CliContext& context, std::string_view text);

// How opening a worksheet for copy or print ended: a failed read reports the
// tool's message (kFileError), a file without a made puzzle kNoPuzzleMessage
// (kRefused); otherwise kDone.
int openedForOutput(CliContext& context, bool readOk, std::string_view message, bool puzzleMade);

// Opens the PDF surface or reports why not (kFileError); null on failure. A
// path that names a folder, a device or any other file that is not a regular
// file is refused before anything is written. With the context's printQueue
// set, the surface sends the document to that queue instead, and a queue
// that does not exist is reported here.
std::unique_ptr<PrintSurface> openPdfOrReport(CliContext& context, const std::string& pdfPath);

// Ends the document (unless the sheet's printing ended it) and reports a PDF
// that could not be written or a job the queue refused: kFileError, else
// kDone.
int endPdf(CliContext& context, PrintSurface& surface);

// What typing the input into the boxes cut short, as a note ("the clue of row
// 3 to 20 characters"); reportCuts prints the notes on one warning line.
std::string cutNote(std::string_view what, std::size_t limit);
void reportCuts(CliContext& context, const std::vector<std::string>& notes);

// A message of the engine to stderr.
void reportMessage(CliContext& context, std::string_view message);

// A whole number option, with its range; reports a usage error when missing
// from range or not a number.
std::optional<long> numberOption(CliContext& context, const MakeRequest& request, const std::string& name, long minimum,
                                 long maximum);

// A choice option ("--case upper|lower"); the index of the value in `choices`
// or the default when absent; nullopt after a usage message.
std::optional<int> choiceOption(CliContext& context, const MakeRequest& request, const std::string& name,
                                const std::vector<std::string>& choices, int defaultIndex);

bool flagOption(const MakeRequest& request, const std::string& name);

// Prints a class set (request.versions) or the worksheet and answer sheet of
// the puzzle (request.both) in one document, to the PDF file or the context's
// print queue; reports the set number it picked when none was given.
int printClassSetSheets(const CliTool& tool, const PrintRequest& request, CliContext& context);

// A tool whose commands are not available yet: its file type and input come
// from its row of kToolFiles.
class UnavailableCliTool : public CliTool {
public:
    UnavailableCliTool(std::string name, ToolKind kind) : name_(std::move(name)), kind_(kind) {}
    std::string_view name() const override { return name_; }
    std::string_view extension() const override { return toolFiles(kind_).own; }
    bool takesWords() const override { return !isTextTool(kind_); }
    std::vector<OptionSpec> makeOptions() const override { return {}; }
    int make(const MakeRequest&, CliContext& context) const override;
    int copy(const std::string&, CliContext& context) const override;
    int print(const PrintRequest&, CliContext& context) const override;
    std::unique_ptr<VersionSource> versions(const PrintRequest&, CliContext& context, AppSettings&,
                                            int& status) const override;

private:
    int unavailable(CliContext& context) const;
    std::string name_;
    ToolKind kind_;
};

}  // namespace vantrel::cli
