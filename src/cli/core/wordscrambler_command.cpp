/*
 * Returns one shared UnavailableCliTool named "wordscrambler", extension ".vns", flag true.
 */
#include "cli/core/cli_tool.h"

namespace vantrel::cli {

const CliTool& wordscramblerCliTool()
{
    static const UnavailableCliTool tool("wordscrambler", ".vns", true);
    return tool;
}

}  // namespace vantrel::cli
