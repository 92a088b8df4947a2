#include "cli/core/cli_tool.h"

namespace vantrel::cli {

const CliTool& textMazeCliTool()
{
    static const UnavailableCliTool tool("textmaze", ".txm", false);
    return tool;
}

}  // namespace vantrel::cli
