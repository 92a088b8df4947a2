#include <gtest/gtest.h>

#include <sstream>

#include "cli/core/run_cli.h"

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

TEST_P(UsageErrors, ExitOneWithAMessage)
{
    const CliRun r = run(GetParam().args);
    EXPECT_EQ(r.status, kUsage);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find(GetParam().mentions), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UsageErrors,
    testing::Values(UsageRow{"NoCommand", {}, "no command"},
                    UsageRow{"UnknownCommand", {"draw"}, "unknown command"},
                    UsageRow{"UnknownTool", {"make", "sudoku", "--words", "w", "-o", "x"}, "unknown tool"},
                    UsageRow{"MissingInput", {"make", "wordsearch", "-o", "x.vnw"}, "--words"},
                    UsageRow{"MissingOut", {"make", "wordsearch", "--words", "w"}, "-o"},
                    UsageRow{"BadSeed", {"make", "wordsearch", "--seed", "x1", "--words", "w", "-o", "o"}, "--seed"},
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
    const CliRun r = run({"make", "wordsearch", "--words", "/nonexistent/words.txt", "-o", "/tmp/x.vnw"});
    EXPECT_EQ(r.status, kFileError);
    EXPECT_NE(r.err.find("Path not found!"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace vantrel::cli
