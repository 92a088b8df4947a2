/*
 * Returns one shared UnavailableCliTool named "crossword", extension ".vnx", flag true.
 */
#include "cli/core/cli_tool.h"

namespace vantrel::cli {

const CliTool& crosswordCliTool()
{
    static const UnavailableCliTool tool("crossword", ".vnx", true);
    return tool;
}

}  // namespace vantrel::cli
