/*
 * Returns one shared UnavailableCliTool named "codebreaker", extension ".txc", flag false.
 */
#include "cli/core/cli_tool.h"

namespace vantrel::cli {

const CliTool& codebreakerCliTool()
{
    static const UnavailableCliTool tool("codebreaker", ".txc", false);
    return tool;
}

}  // namespace vantrel::cli
