/*
 * Runs runCli end to end on in-memory streams, covering help and version, usage errors, refused
 * input and output files, seeds, the warnings for cut or dropped input, and the text length limit
 * shared by making and reading. The free run() sets no output hook and serves commands that stop
 * before printing. The CliFiles fixture adds a temporary folder and an openPdf hook that counts
 * opens, keeps the last recording surface, and can set its page height or make its end fail. Tests
 * use the tools the build holds, often only the first, and skip when there is none, so a build
 * with fewer tools still runs them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/run_cli.h"
#include "core/input_rules.h"
#include "core/recording_surface.h"
#include "core/forwarding_surface.h"
#include "support/file_lines.h"
#include "support/temp_folder.h"

namespace vantrel::cli {
namespace {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// No output hook is set, so the commands given here are only those that end before printing: help,
// version, and usage or file errors.
CliRun run(std::vector<std::string> args)
{
    std::ostringstream out;
    std::ostringstream err;
    FixedTextMeasure measure;
    CliContext context{out, err, {}, &measure};
    const int status = runCli(args, context);
    return {status, out.str(), err.str()};
}

TEST(RunCli, HelpAndVersion)
{
    const CliRun help = run({"--help"});
    EXPECT_EQ(help.status, kDone);
    EXPECT_NE(help.out.find("vantrel-cli make TOOL"), std::string::npos);
    const CliRun version = run({"--version"});
    EXPECT_EQ(version.status, kDone);
    // The version line must be exactly the program name, the build's VANTREL_VERSION and a line
    // break.
    EXPECT_EQ(version.out, std::string("vantrel-cli ") + VANTREL_VERSION + "\n");
}

struct UsageRow {
    const char* name;
    std::vector<std::string> args;
    const char* mentions;
};

class UsageErrors : public testing::TestWithParam<UsageRow> {};

// Rows name TOOL and INPUT for whichever tool this build holds first, and
// INPUT-option, so that a build narrowed to one tool runs them too.
std::vector<std::string> withBuiltTool(std::vector<std::string> args)
{
    const CliTool& tool = *cliTools().front();
    // OUT becomes /tmp/x with the tool's own extension, so the output name passes the extension
    // check and the row fails only for its own reason; a tool whose extension is .vnw gets
    // /tmp/x.vnw.
    for (std::string& a : args) {
        if (a == "TOOL")
            a = std::string(tool.name());
        else if (a == "INPUT")
            a = tool.takesWords() ? "--words" : "--text";
        else if (a == "OUT")
            a = "/tmp/x" + std::string(tool.extension());
    }
    return args;
}

// Each row must end with kUsage, print nothing on stdout, and put the row's `mentions` text
// somewhere in stderr.
TEST_P(UsageErrors, ExitOneWithAMessage)
{
    if (cliTools().empty())
        GTEST_SKIP() << "no tool in this build";
    const CliRun r = run(withBuiltTool(GetParam().args));
    EXPECT_EQ(r.status, kUsage);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find(GetParam().mentions), std::string::npos) << r.err;
}

// SeedPast64Bits gives 2^64, one past the largest 64-bit unsigned value; CopyCaseSensitive shows
// that an upper-case extension is no worksheet; the Png and Svg rows show that image targets
// exclude each other, the PDF and the printer, and must end in their own lower-case extension.
INSTANTIATE_TEST_SUITE_P(
    Cases, UsageErrors,
    testing::Values(UsageRow{"NoCommand", {}, "no command"}, UsageRow{"UnknownCommand", {"draw"}, "unknown command"},
                    UsageRow{"UnknownTool", {"make", "sudoku", "--words", "w", "-o", "x"}, "unknown tool"},
                    UsageRow{"MissingInput", {"make", "TOOL", "-o", "x.vnw"}, "needs --"},
                    UsageRow{"MissingOut", {"make", "TOOL", "INPUT", "w"}, "-o"},
                    UsageRow{"BadSeed", {"make", "TOOL", "--seed", "x1", "INPUT", "w", "-o", "o"}, "--seed"},
                    UsageRow{"SeedPast64Bits",
                             {"make", "TOOL", "--seed", "18446744073709551616", "INPUT", "w", "-o", "o"},
                             "--seed"},
                    UsageRow{"CopyOfForeignType", {"copy", "notes.txt"}, "not a worksheet"},
                    UsageRow{"CopyCaseSensitive", {"copy", "a.VNW"}, "not a worksheet"},
                    UsageRow{"PrintWithoutPdf", {"print", "a.vnw"}, "--pdf"},
                    UsageRow{"PrintBadClues", {"print", "a.vnw", "--pdf", "a.pdf", "--clues", "all"}, "--clues"},
                    UsageRow{"PngWithoutFile", {"print", "a.vnw", "--png"}, "--png needs a file"},
                    UsageRow{"PngAndSvg", {"print", "a.vnw", "--png", "a.png", "--svg", "a.svg"}, "not both"},
                    UsageRow{"PngAndPdf", {"print", "a.vnw", "--png", "a.png", "--pdf", "a.pdf"}, "one of"},
                    UsageRow{"SvgAndPrinter", {"print", "a.vnw", "--svg", "a.svg", "--printer"}, "one of"},
                    UsageRow{"PngOfAnotherName", {"print", "a.vnw", "--png", "a.svg"}, "ends in .png"},
                    UsageRow{"SvgOfAnotherName", {"print", "a.vnw", "--svg", "a.SVG"}, "ends in .svg"},
                    UsageRow{"NoHeadingOnPaper",
                             {"print", "a.vnw", "--pdf", "a.pdf", "--no-heading"},
                             "--no-heading goes with --png or --svg"}),
    [](const testing::TestParamInfo<UsageRow>& info) { return info.param.name; });

// Each tool treats the input option of the other kind as an unknown option, a usage error whose
// message quotes that option.
TEST(RunCli, EachToolTakesOnlyItsOwnKindOfInput)
{
    for (const CliTool* tool : cliTools()) {
        const std::string wrong = tool->takesWords() ? "--text" : "--words";
        const CliRun r = run({"make", std::string(tool->name()), wrong, "in.txt", "-o", "out"});
        EXPECT_EQ(r.status, kUsage) << tool->name();
        EXPECT_NE(r.err.find("unknown option '" + wrong + "'"), std::string::npos) << r.err;
    }
}

TEST(RunCli, UnreadableInputIsAFileError)
{
    if (cliTools().empty())
        GTEST_SKIP() << "no tool in this build";
    const CliRun r = run(withBuiltTool({"make", "TOOL", "INPUT", "/nonexistent/words.txt", "-o", "OUT"}));
    EXPECT_EQ(r.status, kFileError);
    EXPECT_NE(r.err.find("Path not found!"), std::string::npos) << r.err;
}

// Runs with real files in a folder of its own; printing goes to a recording
// surface.
class CliFiles : public testing::Test {
protected:
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    void write(const std::string& name, const std::string& bytes) const
    {
        // Binary mode writes the bytes exactly as given, so CR LF pairs and control bytes reach
        // the file unchanged.
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

    static std::string contents(const std::string& p) { return wholeFile(p); }

    // Every PDF the command opens replaces `recorded`, so after a run it holds the last print.
    // endFailure and a positive pageHeight, set before the run, are applied to each new surface,
    // and pdfPath keeps the name the CLI asked for.
    CliRun runHere(const std::vector<std::string>& args)
    {
        std::ostringstream out;
        std::ostringstream err;
        FixedTextMeasure measure;
        CliContext context{out, err, {}, &measure};
        context.openPdf = [this](const std::string& pdf) -> std::unique_ptr<PrintSurface> {
            ++pdfsOpened;
            recorded = std::make_unique<RecordingSurface>();
            if (!endFailure.empty())
                recorded->failEndWith(endFailure);
            if (pageHeight > 0)
                recorded->setPageHeight(pageHeight);
            pdfPath = pdf;
            return std::make_unique<ForwardingSurface>(*recorded);
        };
        const int status = runCli(args, context);
        return {status, out.str(), err.str()};
    }

    // A worksheet of the first tool this build holds, made from a short input.
    std::string makeWorksheet(const std::string& name)
    {
        const CliTool& tool = *cliTools().front();
        write("input.txt", tool.takesWords() ? "cat\ndog\nhorse\n" : "The cat sat on the mat.\n");
        const std::string out = path(name + std::string(tool.extension()));
        const CliRun r = runHere({"make", std::string(tool.name()), tool.takesWords() ? "--words" : "--text",
                                  path("input.txt"), "--seed", "3", "-o", out});
        // EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value; a
        // failed make still returns the path.
        EXPECT_EQ(r.status, kDone) << r.err;
        return out;
    }

    TempFolder folder_{"vantrel-cli-"};
    const std::string dir_ = folder_.path().string();
    std::unique_ptr<RecordingSurface> recorded;
    std::string endFailure;
    // Zero keeps the surface's own page height.
    double pageHeight = 0;
    std::string pdfPath;
    int pdfsOpened = 0;
};

TEST_F(CliFiles, MakeWritesOnlyTheToolsOwnExtension)
{
    for (const CliTool* tool : cliTools()) {
        const std::string own(tool->extension());
        write("input.txt", tool->takesWords() ? "cat\ndog\n" : "The cat sat.\n");
        const std::string input = tool->takesWords() ? "--words" : "--text";
        std::string upper = own;
        // toupper must be given an unsigned char value, hence the cast.
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // For each tool, four wrong names are tried: .txt, its own extension upper-cased, `other`,
        // and no extension at all. Each must be a usage error that names the right extension and
        // writes no file. `other` is .vnx for a .vnw tool and .vnw for any other, so own .vnw
        // gives .VNW and .vnx.
        const std::string other = own == ".vnw" ? ".vnx" : ".vnw";
        const std::string name(tool->name());
        for (const std::string& bad : {std::string(".txt"), upper, other, std::string("")}) {
            SCOPED_TRACE(name + " -o " + name + bad);
            const CliRun r = runHere({"make", name, input, path("input.txt"), "-o", path(name + bad)});
            EXPECT_EQ(r.status, kUsage);
            EXPECT_NE(r.err.find(own), std::string::npos) << r.err;
            EXPECT_FALSE(std::filesystem::exists(path(name + bad)));
        }
        const CliRun good = runHere({"make", name, input, path("input.txt"), "-o", path(name + own)});
        EXPECT_EQ(good.status, kDone) << tool->name() << ": " << good.err;
    }
}

TEST_F(CliFiles, OutputThatIsTheInputIsRefused)
{
    if (cliTools().empty())
        GTEST_SKIP() << "no tool in this build";
    const std::string sheet = makeWorksheet("sheet");
    const std::string before = contents(sheet);

    // The worksheet printed onto itself, also by another name for it.
    CliRun r = runHere({"print", sheet, "--pdf", sheet});
    EXPECT_EQ(r.status, kUsage);
    EXPECT_NE(r.err.find("--pdf"), std::string::npos) << r.err;
    // A hard link gives the worksheet a second name that ends in .pdf, so the name check passes
    // and only the file's identity can refuse it; no PDF may be opened and the worksheet must stay
    // unchanged.
    ASSERT_EQ(::link(sheet.c_str(), path("other.pdf").c_str()), 0);
    r = runHere({"print", sheet, "--pdf", path("other.pdf")});
    EXPECT_EQ(r.status, kUsage);
    EXPECT_EQ(pdfsOpened, 0);
    EXPECT_EQ(contents(sheet), before);

    // An input file named like the worksheet it would become.
    const CliTool& tool = *cliTools().front();
    // This time the input file itself carries the tool's extension and is also named as the
    // output.
    const std::string input = path("in" + std::string(tool.extension()));
    write("in" + std::string(tool.extension()), tool.takesWords() ? "cat\n" : "A text.\n");
    r = runHere({"make", std::string(tool.name()), tool.takesWords() ? "--words" : "--text", input, "-o", input});
    EXPECT_EQ(r.status, kUsage);
    EXPECT_NE(r.err.find("input file"), std::string::npos) << r.err;
    EXPECT_EQ(contents(input), tool.takesWords() ? "cat\n" : "A text.\n");
}

TEST_F(CliFiles, PdfTargetThatIsNoRegularFileIsRefusedBeforeWriting)
{
    if (cliTools().empty())
        GTEST_SKIP() << "no tool in this build";
    const std::string sheet = makeWorksheet("sheet");
    std::filesystem::create_directory(path("folder.pdf"));
    ASSERT_EQ(::mkfifo(path("fifo.pdf").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(path("fifo.pdf").c_str(), path("link.pdf").c_str()), 0);
    struct Row {
        std::string pdf;
        int status;
        const char* message;
    };
    // Each target must be refused with its exact message and status, none of them by opening a
    // PDF, and the FIFO and the folder must survive, so the checks come before anything is
    // written. A symlink to the FIFO is refused just like the FIFO itself.
    const Row rows[] = {
        {path("folder.pdf"), kFileError, "Path not found!\n"},
        // A name that ends in a separator is no PDF file's name.
        {path("folder.pdf") + "/", kUsage, "vantrel-cli: --pdf: a PDF file ends in .pdf\nTry 'vantrel-cli --help'.\n"},
        {path("fifo.pdf"), kFileError, "Bad file name!\n"},
        {path("link.pdf"), kFileError, "Bad file name!\n"},
        {path("missing/x.pdf"), kFileError, "Path not found!\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pdf);
        const CliRun r = runHere({"print", sheet, "--pdf", row.pdf});
        EXPECT_EQ(r.status, row.status);
        EXPECT_EQ(r.err, row.message);
    }
    EXPECT_EQ(pdfsOpened, 0);
    EXPECT_TRUE(std::filesystem::is_fifo(path("fifo.pdf")));
    EXPECT_TRUE(std::filesystem::is_directory(path("folder.pdf")));
}

TEST_F(CliFiles, PdfThatCannotBeFinishedIsAFileError)
{
    if (cliTools().empty())
        GTEST_SKIP() << "no tool in this build";
    const std::string sheet = makeWorksheet("sheet");
    endFailure = "Device error!";
    // Runs once for the worksheet and once with --answers; the empty string adds no argument.
    for (const char* answers : {"", "--answers"}) {
        std::vector<std::string> args = {"print", sheet, "--pdf", path("out.pdf")};
        if (*answers)
            args.push_back(answers);
        const CliRun r = runHere(args);
        EXPECT_EQ(r.status, kFileError) << answers;
        EXPECT_EQ(r.err, "Device error!\n");
        ASSERT_TRUE(recorded);
        // The end must still have been called even though it fails.
        EXPECT_TRUE(recorded->ended());
    }
}

TEST_F(CliFiles, InputThatIsNoRegularFileIsRefusedWithoutWaiting)
{
    if (cliTools().empty())
        GTEST_SKIP() << "no tool in this build";
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    const CliTool& tool = *cliTools().front();
    // Opening a FIFO without a writer would wait for ever.
    auto run = std::async(std::launch::async, [&] {
        return runHere({"make", std::string(tool.name()), tool.takesWords() ? "--words" : "--text", path("fifo"), "-o",
                        path("out" + std::string(tool.extension()))});
    });
    // If the command is stuck, opening the FIFO for writing lets its blocked open return, so that
    // the future, whose destructor waits for the task, can finish before the test fails.
    if (run.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        const int fd = ::open(path("fifo").c_str(), O_WRONLY);  // lets the read end
        ::close(fd);
        FAIL() << "the command waited on the FIFO";
    }
    const CliRun r = run.get();
    EXPECT_EQ(r.status, kFileError);
    EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
}

// An output stream that takes nothing, like a full disk or a closed stdout.
class RefusingBuffer : public std::streambuf {
protected:
    // Both refuse every byte, so any write through an ostream over this buffer fails and sets
    // badbit.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// copy writes the worksheet to stdout; a stream that takes nothing must give kFileError and a
// message naming standard output.
TEST_F(CliFiles, CopyToAnOutputThatTakesNothingIsAFileError)
{
    if (cliTools().empty())
        GTEST_SKIP() << "no tool in this build";
    const std::string sheet = makeWorksheet("sheet");
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    std::ostringstream err;
    FixedTextMeasure measure;
    CliContext context{out, err, {}, &measure};
    EXPECT_EQ(runCli({"copy", sheet}, context), kFileError);
    EXPECT_NE(err.str().find("standard output"), std::string::npos) << err.str();
}

TEST(RunCli, HelpAndVersionIntoAnOutputThatTakesNothingAreAFileError)
{
    for (const char* command : {"--help", "--version"}) {
        RefusingBuffer refusing;
        std::ostream out(&refusing);
        std::ostringstream err;
        FixedTextMeasure measure;
        CliContext context{out, err, {}, &measure};
        EXPECT_EQ(runCli({command}, context), kFileError) << command;
        EXPECT_NE(err.str().find("standard output"), std::string::npos) << err.str();
    }
}

TEST_F(CliFiles, SeedTakesEverySixtyFourBitNumber)
{
    if (cliTools().empty())
        GTEST_SKIP() << "no tool in this build";
    const CliTool& tool = *cliTools().front();
    write("input.txt", tool.takesWords() ? "cat\ndog\n" : "The cat sat.\n");
    const std::string input = tool.takesWords() ? "--words" : "--text";
    const std::string out = path("out" + std::string(tool.extension()));
    // 18446744073709551615 is 2^64 - 1, the largest value that fits; 2^64, a 20-digit value above
    // it, a negative number and an exponent form must all be usage errors.
    EXPECT_EQ(runHere({"make", std::string(tool.name()), input, path("input.txt"), "--seed", "18446744073709551615",
                       "-o", out})
                  .status,
              kDone);
    for (const char* bad : {"18446744073709551616", "99999999999999999999", "-1", "1e5"}) {
        const CliRun r =
            runHere({"make", std::string(tool.name()), input, path("input.txt"), "--seed", bad, "-o", out});
        EXPECT_EQ(r.status, kUsage) << bad;
    }
}

// The lines of a run's stderr that start "Warning:", each with its line end.
std::string warningLines(const std::string& err)
{
    std::string warnings;
    for (const std::string& line : textLines(err)) {
        // rfind from position 0 can only match at the start, so this is a starts-with test. Each
        // kept line gets its break back, so rows compare against their warning plus a line break,
        // and no warning gives an empty string.
        if (line.rfind("Warning:", 0) == 0)
            warnings += line + "\n";
    }
    return warnings;
}

struct CutRow {
    const char* tool;
    std::string input;
    const char* warning;  // empty: nothing is cut
};

class CutWarnings : public CliFiles, public testing::WithParamInterface<CutRow> {};

// Typing into the boxes cuts what is too long, as the window does, and says so
// on one line.
TEST_P(CutWarnings, OneLineSaysWhatWasCut)
{
    const CutRow& row = GetParam();
    const CliTool* tool = cliToolNamed(row.tool);
    if (!tool)
        GTEST_SKIP() << row.tool << " is not in this build";
    write("input.txt", row.input);
    const CliRun r = runHere({"make", row.tool, tool->takesWords() ? "--words" : "--text", path("input.txt"), "--seed",
                              "2", "-o", path("out" + std::string(tool->extension()))});
    // Making must succeed either way; only the stderr line differs between cut and whole rows.
    EXPECT_EQ(r.status, kDone) << r.err;
    EXPECT_EQ(warningLines(r.err), *row.warning ? std::string(row.warning) + "\n" : "") << r.err;
}

// Rows come in pairs at each boundary: a crossword clue of 81 characters is cut to 80 while one of
// 80 stays whole, and a maze text of 12 + 389 = 401 characters is cut to 400 while 12 + 388 = 400
// stays whole. In the second wordsearch row both the 25-letter word and the 25-character clue are
// cut to 20, named on the one line. Names join tool, Cut or Whole, and index, as crosswordCut2.
INSTANTIATE_TEST_SUITE_P(
    Cases, CutWarnings,
    testing::Values(
        CutRow{"wordsearch", "cat\tpet\ndog\n", ""},
        CutRow{"wordsearch", "cat\tpet\n" + std::string(25, 'e') + "\tan animal that hunts mice\n",
               "Warning: cut to what the boxes take: the word of row 2 to 20 characters, the clue of row 2 to 20 "
               "characters"},
        CutRow{"crossword", "cat\t" + std::string(81, 'c') + "\ndog\tbarks\n",
               "Warning: cut to what the boxes take: the clue of row 1 to 80 characters"},
        CutRow{"crossword", "cat\t" + std::string(80, 'c') + "\ndog\tbarks\n", ""},
        CutRow{"wordscrambler", "cat\n" + std::string(31, 'w') + "\n",
               "Warning: cut to what the boxes take: the word of row 2 to 30 characters"},
        // Spaces leave the maze short, so that it is quickly made.
        CutRow{"textmaze", "The cat sat." + std::string(389, ' '),
               "Warning: cut to what the boxes take: the text to 400 characters"},
        CutRow{"textmaze", "The cat sat." + std::string(388, ' '), ""}),
    [](const testing::TestParamInfo<CutRow>& info) {
        return std::string(info.param.tool) + (*info.param.warning ? "Cut" : "Whole") + std::to_string(info.index);
    });

struct InputRow {
    const char* name;
    const char* tool;
    std::string input;
    bool extraChars;
    int status;
    const char* warning;  // the one warning line expected, empty for none
};

class InputRules : public CliFiles, public testing::WithParamInterface<InputRow> {};

// Input is taken as the boxes take it: blanks alone are no input, what no box
// takes is dropped and said once, and nothing that is no printable character
// reaches the worksheet or the copy.
TEST_P(InputRules, AreTheBoxRules)
{
    const InputRow& row = GetParam();
    const CliTool* tool = cliToolNamed(row.tool);
    if (!tool)
        GTEST_SKIP() << row.tool << " is not in this build";
    write("input.txt", row.input);
    const std::string out = path("out" + std::string(tool->extension()));
    std::vector<std::string> args = {
        "make", row.tool, tool->takesWords() ? "--words" : "--text", path("input.txt"), "--seed", "2", "-o", out};
    if (row.extraChars)
        args.push_back("--extra-chars");
    const CliRun r = runHere(args);
    EXPECT_EQ(r.status, row.status) << r.err;
    EXPECT_EQ(warningLines(r.err), *row.warning ? std::string(row.warning) + "\n" : "") << r.err;
    // A refused input writes no file; otherwise both the saved file and copy's output are scanned
    // byte by byte.
    if (row.status != kDone) {
        EXPECT_FALSE(std::filesystem::exists(out));
        return;
    }
    const std::string saved = contents(out);
    const CliRun copied = runHere({"copy", out});
    ASSERT_EQ(copied.status, kDone) << copied.err;
    for (const std::string& text : {saved, copied.out}) {
        for (char c : text) {
            const auto u = static_cast<unsigned char>(c);
            // Bytes from 128 up pass this check, as do CR, LF and tab; 127, DEL, is checked
            // separately because it is above 31.
            EXPECT_TRUE(u >= 32 || c == '\r' || c == '\n' || c == '\t') << "control code " << int(u);
            EXPECT_NE(u, 127);
        }
    }
}

constexpr const char* kDroppedQuotes = "Warning: dropped what the boxes do not take: double quotes";
constexpr const char* kDroppedControls = "Warning: dropped what the boxes do not take: control characters";

// Blank or empty input is refused with no warning. Quotes and control characters are dropped with
// a single line, which names both when both occur. Asterisks give a warning whose words differ
// between the Text Scrambler and the Code Breaker.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputRules,
    testing::Values(
        InputRow{"WordScramblerBlanks", "wordscrambler", "   \n \t \n", true, kRefused, ""},
        InputRow{"CodeBreakerBlanks", "codebreaker", "  \n\t\n   \n", false, kRefused, ""},
        InputRow{"TextScramblerBlanks", "textscrambler", " \r\n \r\n\t", false, kRefused, ""},
        InputRow{"CodeBreakerEmpty", "codebreaker", "", false, kRefused, ""},
        InputRow{"CodeBreakerQuotes", "codebreaker", "He said \"hi\" to me.\n", false, kDone, kDroppedQuotes},
        InputRow{"TextScramblerControls", "textscrambler", "Ring\x07 the bell.\x1B[2J Now!\n", false, kDone,
                 kDroppedControls},
        InputRow{"TextMazeControls", "textmaze", "Ring\x01 the\x7F bell, ring it well.\n", true, kDone,
                 kDroppedControls},
        InputRow{"TextMazeBoth", "textmaze", "Ring \"the\"\x1B bell, ring it well.\n", true, kDone,
                 "Warning: dropped what the boxes do not take: double quotes and control characters"},
        InputRow{"TextScramblerAsterisks", "textscrambler", "One part* and another.\n", false, kDone,
                 "Warning: the sheets leave out asterisks (an asterisk ends a section of the text)"},
        InputRow{"CodeBreakerAsterisks", "codebreaker", "Hello * world.\n", false, kDone,
                 "Warning: the answer sheet leaves out asterisks"},
        InputRow{"WordsearchQuotesInAClue", "wordsearch", "cat\ta \"pet\"\ndog\n", false, kDone, kDroppedQuotes},
        InputRow{"CrosswordControlInAWord", "crossword", "ca\x1Bt\tpet\ndog\tbarks\n", false, kDone, kDroppedControls}),
    [](const testing::TestParamInfo<InputRow>& info) { return info.param.name; });

TEST_F(CliFiles, NumberOptionThatIsNoNumberIsAUsageError)
{
    for (const CliTool* tool : cliTools()) {
        // Only --size, --move, --across and --down are tried, each with "abc" as its value; a tool
        // that has none of them checks nothing.
        for (const OptionSpec& option : tool->makeOptions()) {
            if (option.name != "--size" && option.name != "--move" && option.name != "--across" &&
                option.name != "--down")
                continue;
            SCOPED_TRACE(std::string(tool->name()) + " " + option.name);
            write("input.txt", tool->takesWords() ? "cat\ndog\n" : "The cat sat.\n");
            const CliRun r =
                runHere({"make", std::string(tool->name()), tool->takesWords() ? "--words" : "--text",
                         path("input.txt"), option.name, "abc", "-o", path("out" + std::string(tool->extension()))});
            EXPECT_EQ(r.status, kUsage) << r.err;
        }
    }
}

// Every text tool takes a text up to the shared limit, and what it writes
// from one reads back; a longer text is refused and nothing is written.
TEST_F(CliFiles, TextLimitIsSharedByMakeAndTheReaders)
{
    // `any` records whether a text tool exists, so the test ends as skipped rather than passed
    // when none does.
    bool any = false;
    for (const CliTool* tool : cliTools()) {
        if (tool->takesWords())
            continue;
        any = true;
        SCOPED_TRACE(tool->name());
        // Lines of 98 characters and a line break, every word another.
        std::string text;
        // Each word is three letters, the word number written in base 26 with the lowest digit
        // first: word 0 is aaa, word 1 is baa, word 27 is bba, so none of the first 17576 repeat.
        int word = 0;
        while (text.size() + 100 <= kTextBoxLimit) {
            std::string line;
            // Words take four characters each, so the inner loop stops at 92 after 23 words, and 6
            // q's bring the line to 98, plus CR LF to 100.
            while (line.size() < 92) {
                line += static_cast<char>('a' + word % 26);
                line += static_cast<char>('a' + word / 26 % 26);
                line += static_cast<char>('a' + word / 676 % 26);
                line += ' ';
                ++word;
            }
            text += line + std::string(98 - line.size(), 'q') + "\r\n";
        }
        // The outer loop adds 100-character lines while one more fits, leaving fewer than 100
        // characters to fill with y's up to exactly kTextBoxLimit.
        text += std::string(kTextBoxLimit - text.size(), 'y');
        // typeIntoTextBox must keep every byte, so the file holds exactly as much as the box
        // takes.
        ASSERT_EQ(typeIntoTextBox(text).size(), kTextBoxLimit);
        write("long.txt", text);
        CliRun r;
        // The Text Maze cuts its text to 400 characters, the others keep it all.
        if (tool->name() != "textmaze") {
            const std::string out = path("long" + std::string(tool->extension()));
            r = runHere({"make", std::string(tool->name()), "--text", path("long.txt"), "--seed", "1", "-o", out});
            EXPECT_EQ(r.status, kDone) << r.err;
            r = runHere({"copy", out});
            EXPECT_EQ(r.status, kDone) << r.err;
            // The copy holds the whole text and more, so nothing was cut on the way.
            EXPECT_GT(r.out.size(), kTextBoxLimit);
        }

        // One character past the limit must be refused with kRefused, with the limit named in the
        // message and no file left behind.
        write("longer.txt", text + "z");
        const std::string refused = path("longer" + std::string(tool->extension()));
        r = runHere({"make", std::string(tool->name()), "--text", path("longer.txt"), "-o", refused});
        EXPECT_EQ(r.status, kRefused);
        EXPECT_NE(r.err.find(std::to_string(kTextBoxLimit)), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(refused));
    }
    if (!any)
        GTEST_SKIP() << "no text tool in this build";
}

// A worksheet file whose text is longer than the tool's box takes is no file
// a text tool wrote: it is refused as damaged (status 3), whatever tool opens
// it. Just within the limit it opens, and as a file without a made puzzle it
// is then refused for that (status 2).
TEST_F(CliFiles, TextOverTheBoxLimitInAFileIsDamage)
{
    bool any = false;
    for (const CliTool* tool : cliTools()) {
        if (tool->takesWords())
            continue;
        any = true;
        SCOPED_TRACE(tool->name());
        write("short.txt", "The cat sat on the mat, and the dog sat on the log.");
        const std::string made = path("made" + std::string(tool->extension()));
        ASSERT_EQ(
            runHere({"make", std::string(tool->name()), "--text", path("short.txt"), "--seed", "1", "-o", made}).status,
            kDone);
        // The file's lines up to its settings, with line 10 (whether a
        // puzzle exists) saying none.
        const std::size_t settingsEnd = tool->name() == "codebreaker" ? 13 : tool->name() == "textscrambler" ? 14 : 15;
        // Lines are cut after the settings and given their CR LF endings back, so the file keeps
        // only its lines up to settingsEnd.
        std::vector<std::string> lines = splitLines(contents(made));
        ASSERT_GE(lines.size(), settingsEnd);
        lines.resize(settingsEnd);
        for (std::string& line : lines)
            line += "\r\n";
        lines[9] = " 0 \r\n";
        // For the Text Maze the length that counts is 400, its cut; for the others it is
        // kTextBoxLimit.
        const std::size_t limit = tool->name() == "textmaze" ? 400 : kTextBoxLimit;
        for (const std::size_t length : {limit, limit + 1}) {
            std::string text;
            // Repeating "cat sat " and cutting gives exactly `length` characters: 400 is 50
            // copies, and 401 ends with one extra c.
            while (text.size() < length)
                text += "cat sat ";
            text.resize(length);
            // The first line carries the text inside double quotes.
            lines[0] = "\"" + text + "\"\r\n";
            std::string bytes;
            for (const std::string& line : lines)
                bytes += line;
            const std::string file = path("long" + std::string(tool->extension()));
            write("long" + std::string(tool->extension()), bytes);
            const CliRun r = runHere({"copy", file});
            // At the limit the file reads but holds no puzzle, so copy refuses it with kRefused;
            // one more character is damage, kFileError; neither case prints anything.
            EXPECT_EQ(r.status, length == limit ? kRefused : kFileError) << length << ": " << r.err;
            EXPECT_TRUE(r.out.empty());
        }
    }
    if (!any)
        GTEST_SKIP() << "no text tool in this build";
}

}  // namespace
}  // namespace vantrel::cli
