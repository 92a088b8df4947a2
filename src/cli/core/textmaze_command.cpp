/*
 * Returns one shared UnavailableCliTool named "textmaze", extension ".txm", flag false.
 */
#include "cli/core/cli_tool.h"

namespace vantrel::cli {

const CliTool& textmazeCliTool()
{
    static const UnavailableCliTool tool("textmaze", ".txm", false);
    return tool;
}

}  // namespace vantrel::cli
