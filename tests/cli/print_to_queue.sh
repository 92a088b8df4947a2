#!/usr/bin/env bash
# vantrel-cli print --printer: the sheets go to a print queue of a scheduler
# this script starts for itself (tests/support/cups_scheduler.sh), whose queue
# writes each job as a PDF file that is read back; a missing queue, no default
# printer and a refused job end with status 3 and the scheduler's words, and
# --printer with --pdf is a usage error. Skipped (status 77) where no
# scheduler can be started.
set -u
source "$(dirname "$0")/script_support.bash" wordscrambler "$1" "${2:-}"
source "$(dirname "$0")/../support/cups_scheduler.sh"

sched=$(mktemp -d /tmp/vantrel-cups.XXXXXX)
trap 'cups_stop "$sched"; rm -rf "$work"' EXIT
cups_start "$sched" $$
started=$?
[ "$started" -eq 0 ] || exit "$started"
source "$sched/env"
export CUPS_SERVER CUPS_SERVERROOT
# No default printer from the environment or the user's own settings.
unset LPDEST PRINTER
export HOME=$work LC_ALL=C

# A title (the worksheet's name) that no other file of the queue's folder has.
token=Farm$$x$RANDOM
printf 'elephant\ngiraffe\ntortoise\n' > "$work/words.txt"
"$cli" make wordscrambler --words "$work/words.txt" --seed 3 --heading 'Animals of the farm' \
    --answer-heading 'Farm answers' -o "$work/$token.vns" 2>/dev/null
check "make exits 0" [ $? -eq 0 ]

# The files the queue wrote for job title $1, once it has nothing left to do.
queue_files() {
    local i
    for i in $(seq 300); do
        [ -z "$(lpstat -o "$QUEUE" 2>/dev/null)" ] && break
        sleep 0.1
    done
    find "$QUEUE_OUT" -maxdepth 1 -name "*$1*.pdf" 2>/dev/null
}
# The text of the one file the queue wrote for title $1; the file is removed.
queue_text() {
    local files
    files=$(queue_files "$1")
    if [ -z "$files" ] || [ "$(printf '%s\n' "$files" | wc -l)" -ne 1 ]; then
        echo "no single file for $1 in $QUEUE_OUT: $files" >&2
        return
    fi
    pdftotext "$files" - 2>/dev/null
    rm -f "$files"
}
has() { printf '%s\n' "$1" | grep -q -- "$2"; }

# The worksheet and the answer sheet, to a named queue.
"$cli" print "$work/$token.vns" --printer "$QUEUE" 2> "$work/err"
check "worksheet to the queue: status 0" [ $? -eq 0 ]
check "worksheet to the queue: nothing on stderr" [ ! -s "$work/err" ]
sheet=$(queue_text "$token")
check "worksheet to the queue: heading" has "$sheet" "Animals of the farm"
check "worksheet to the queue: answer lines" has "$sheet" '\.\.\.\.\.\.\.\.\.\.'
check "worksheet to the queue: no answers" bash -c '! printf "%s\n" "$1" | grep -q elephant' _ "$sheet"

"$cli" print "$work/$token.vns" --answers --printer "$QUEUE" 2> "$work/err"
check "answers to the queue: status 0" [ $? -eq 0 ]
answers=$(queue_text "$token")
check "answers to the queue: heading" has "$answers" "Farm answers"
for word in elephant giraffe tortoise; do
    check "answers to the queue: $word" has "$answers" "$word"
done

# --printer alone: the default printer, none at first.
"$cli" print "$work/$token.vns" --printer 2> "$work/err"
check "no default printer: status 3" [ $? -eq 3 ]
check "no default printer: one line that says so" \
    bash -c '[ "$(wc -l < "$1")" -eq 1 ] && grep -q "default printer" "$1"' _ "$work/err"
check "no default printer: no job" [ -z "$(queue_files "$token")" ]

lpadmin -d "$QUEUE"
check "default printer set" [ $? -eq 0 ]
for order in before after; do
    if [ "$order" = before ]; then
        "$cli" print --printer "$work/$token.vns" 2> "$work/err"
    else
        "$cli" print "$work/$token.vns" --answers --printer 2> "$work/err"
    fi
    check "--printer alone $order the file: status 0" [ $? -eq 0 ]
    text=$(queue_text "$token")
    if [ "$order" = before ]; then
        check "--printer alone $order the file: the worksheet" has "$text" "Animals of the farm"
    else
        check "--printer alone $order the file: the answers" has "$text" "Farm answers"
    fi
done

# A queue the scheduler does not have.
"$cli" print "$work/$token.vns" --printer no-such-queue 2> "$work/err"
check "missing queue: status 3" [ $? -eq 3 ]
check "missing queue: one line naming the queue and the scheduler's words" \
    bash -c '[ "$(wc -l < "$1")" -eq 1 ] && grep -q "no-such-queue: The printer or class does not exist" "$1"' \
    _ "$work/err"

# A queue that takes no jobs.
cupsreject -r 'closed for the test' "$QUEUE"
"$cli" print "$work/$token.vns" --printer "$QUEUE" 2> "$work/err"
check "refused job: status 3" [ $? -eq 3 ]
check "refused job: one line with the scheduler's words" \
    bash -c '[ "$(wc -l < "$1")" -eq 1 ] && grep -q "$2: .*not accepting jobs" "$1"' _ "$work/err" "$QUEUE"
cupsaccept "$QUEUE"
check "refused job: no file" [ -z "$(queue_files "$token")" ]

# Usage errors: --pdf with --printer, and neither.
for args in "--pdf $work/x.pdf --printer $QUEUE" "--printer $QUEUE --pdf $work/x.pdf" "--printer --pdf $work/x.pdf" ""; do
    # shellcheck disable=SC2086
    "$cli" print "$work/$token.vns" $args 2> "$work/err"
    check "usage error for '$args': status 1" [ $? -eq 1 ]
    check "usage error for '$args': --help named" grep -q -- "--help" "$work/err"
done
check "usage errors: no PDF file" [ ! -e "$work/x.pdf" ]
check "usage errors: no job" [ -z "$(queue_files "$token")" ]

check "--help lists --printer" bash -c '"$1" --help | grep -q -- "--printer \[NAME\]"' _ "$cli"

finish
