# Shared by the vantrel-cli script tests, sourced as
#   source script_support.bash TOOL CLI DATA
# It sets `cli`, `data` and `work` (a temporary folder removed at exit), skips
# the script when this build holds no such tool, counts `check NAME COMMAND...`
# and `finish` prints the closing line and sets the exit status.
tool=$1
cli=$2
data=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

check() {
    local name=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: $name"
    fi
}

finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}

# A build made for other tools only has none of this tool's commands.
if "$cli" make "$tool" 2>&1 | grep -q "unknown tool"; then
    echo "$tool is not built here: skipped"
    echo "0 passed, 0 failed"
    exit 0
fi
