/*
 * Returns one shared UnavailableCliTool named "textscrambler", extension ".txs", flag false.
 */
#include "cli/core/cli_tool.h"

namespace vantrel::cli {

const CliTool& textscramblerCliTool()
{
    static const UnavailableCliTool tool("textscrambler", ".txs", false);
    return tool;
}

}  // namespace vantrel::cli
