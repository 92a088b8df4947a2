#!/usr/bin/env bash
# vantrel-cli answers --version and --help, and refuses an unknown command
# with status 1.
set -u
cli=$1
fail() { echo "FAIL: $*"; exit 1; }
out=$("$cli" --version) || fail "--version exited $?"
[[ $out =~ ^vantrel-cli\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$out'"
"$cli" --help | grep -q "vantrel-cli make TOOL" || fail "--help"
"$cli" frobnicate 2>/dev/null
[ $? -eq 1 ] || fail "unknown command did not exit 1"
# An answer that cannot be written is a failed write, as for copy.
for option in --version --help; do
    "$cli" $option > /dev/full 2> /dev/null
    status=$?
    [ $status -eq 3 ] || fail "$option into /dev/full exited $status"
    "$cli" $option >&- 2> /dev/null
    status=$?
    [ $status -eq 3 ] || fail "$option into a closed stdout exited $status"
done
echo "1 passed, 0 failed"
