/*
 * Returns one shared UnavailableCliTool named "wordsearch", extension ".vnw", flag true.
 */
#include "cli/core/cli_tool.h"

namespace vantrel::cli {

const CliTool& wordsearchCliTool()
{
    static const UnavailableCliTool tool("wordsearch", ".vnw", true);
    return tool;
}

}  // namespace vantrel::cli
