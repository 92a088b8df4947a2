#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "cli/run_cli.h"
#include "core/recording_surface.h"
#include "support/temp_folder.h"

namespace vantrel::cli {
namespace {

// Copy Puzzle of every tool, with headings and a text of two lines each:
// the copied text ends every line with a line feed alone, those inside the
// headings and the text included.
TEST(CopyLineEnds, EveryToolCopiesWithLineFeedsOnly)
{
    const TempFolder folder("vantrel-copy-ends-");
    const std::string dir = folder.path().string();
    for (const CliTool* tool : cliTools()) {
        const std::string name(tool->name());
        SCOPED_TRACE(name);
        const std::string input = dir + "/input.txt";
        std::ofstream(input, std::ios::binary)
            << (tool->takesWords() ? "cat\tpet\ndog\tbarks\nhorse\tneighs\n" : "The cat sat.\r\nThe dog ran.\r\n");
        const std::string sheet = dir + "/sheet" + std::string(tool->extension());
        std::ostringstream out;
        std::ostringstream err;
        FixedTextMeasure measure;
        CliContext make{out, err, {}, &measure};
        ASSERT_EQ(runCli({"make", name, tool->takesWords() ? "--words" : "--text", input, "--seed", "5", "--heading",
                          "Name:\nDate:", "--answer-heading", "Key\nAll of it", "-o", sheet},
                         make),
                  kDone)
            << err.str();

        std::ostringstream copied;
        CliContext copy{copied, err, {}, &measure};
        ASSERT_EQ(runCli({"copy", sheet}, copy), kDone) << err.str();
        const std::string text = copied.str();
        EXPECT_EQ(text.find('\r'), std::string::npos) << text;
        EXPECT_NE(text.find("Name:\nDate:\n"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace vantrel::cli
