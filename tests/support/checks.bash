# Shared by the shell tests, sourced: `work` is a temporary folder removed at
# exit, `check NAME COMMAND...` counts a check (and names it when it fails),
# and `finish` prints the closing line and sets the exit status.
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
