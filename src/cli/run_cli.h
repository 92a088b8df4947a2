#pragma once

#include <string>
#include <vector>

#include "cli/cli_tool.h"

namespace vantrel::cli {

// Runs one vantrel-cli command line (without the program name) and returns
// its exit status.
int runCli(const std::vector<std::string>& args, CliContext& context);

std::string usageText();

}  // namespace vantrel::cli
