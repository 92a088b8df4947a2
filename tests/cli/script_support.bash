# Shared by the vantrel-cli script tests, sourced as
#   source script_support.bash TOOL CLI DATA
# It sets `cli`, `data` and `work` (a temporary folder removed at exit), skips
# the script when this build holds no such tool, counts `check NAME COMMAND...`
# and `finish` prints the closing line and sets the exit status.
tool=$1
cli=$2
data=${3:-}
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.bash"

# A build made for other tools only has none of this tool's commands.
if "$cli" make "$tool" 2>&1 | grep -q "unknown tool"; then
    echo "$tool is not built here: skipped"
    echo "0 passed, 0 failed"
    exit 0
fi
