#include <gtest/gtest.h>

#include <sstream>

#include "cli/run_cli.h"

namespace vantrel::cli {
namespace {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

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
    for (std::string& a : args) {
        if (a == "TOOL")
            a = std::string(tool.name());
        else if (a == "INPUT")
            a = tool.takesWords() ? "--words" : "--text";
    }
    return args;
}

TEST_P(UsageErrors, ExitOneWithAMessage)
{
    if (cliTools().empty())
        GTEST_SKIP() << "no tool in this build";
    const CliRun r = run(withBuiltTool(GetParam().args));
    EXPECT_EQ(r.status, kUsage);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find(GetParam().mentions), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UsageErrors,
    testing::Values(UsageRow{"NoCommand", {}, "no command"},
                    UsageRow{"UnknownCommand", {"draw"}, "unknown command"},
                    UsageRow{"UnknownTool", {"make", "sudoku", "--words", "w", "-o", "x"}, "unknown tool"},
                    UsageRow{"MissingInput", {"make", "TOOL", "-o", "x.vnw"}, "needs --"},
                    UsageRow{"MissingOut", {"make", "TOOL", "INPUT", "w"}, "-o"},
                    UsageRow{"BadSeed", {"make", "TOOL", "--seed", "x1", "INPUT", "w", "-o", "o"}, "--seed"},
                    UsageRow{"CopyOfForeignType", {"copy", "notes.txt"}, "not a worksheet"},
                    UsageRow{"CopyCaseSensitive", {"copy", "a.VNW"}, "not a worksheet"},
                    UsageRow{"PrintWithoutPdf", {"print", "a.vnw"}, "--pdf"},
                    UsageRow{"PrintBadClues", {"print", "a.vnw", "--pdf", "a.pdf", "--clues", "all"}, "--clues"}),
    [](const testing::TestParamInfo<UsageRow>& info) { return info.param.name; });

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
    const CliRun r = run(withBuiltTool({"make", "TOOL", "INPUT", "/nonexistent/words.txt", "-o", "/tmp/x.vnw"}));
    EXPECT_EQ(r.status, kFileError);
    EXPECT_NE(r.err.find("Path not found!"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace vantrel::cli
