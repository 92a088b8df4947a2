#!/usr/bin/env bash
# vantrel-cli's Text Maze from outside: make, copy and print as a teacher's
# script runs them.
set -u
source "$(dirname "$0")/script_support.bash" textmaze "$1" "${2:-}"

printf 'The quick brown fox jumps over the lazy dog.\nThen it sleeps.\n' >"$work/story.txt"
printf 'Hi, yo!\n' >"$work/short.txt"

"$cli" make textmaze --text "$work/story.txt" --seed 2 -o "$work/a.txm" 2>"$work/err"
check "make exits 0" test $? -eq 0
"$cli" make textmaze --text "$work/story.txt" --seed 2 -o "$work/b.txm" 2>>"$work/err"
check "same seed gives the same file" cmp -s "$work/a.txm" "$work/b.txm"
check "the file ends in CR LF lines" grep -q $'^ 20            20 \r$' "$work/a.txm"

"$cli" copy "$work/a.txm" >"$work/copy.txt"
check "copy exits 0" test $? -eq 0
check "copy ends with the text as typed" grep -q 'Then it sleeps.' "$work/copy.txt"
check "copy starts a row with the first letter" grep -q '^T  ' "$work/copy.txt"

"$cli" print "$work/a.txm" --pdf "$work/sheet.pdf" 2>>"$work/err"
check "print exits 0" test $? -eq 0
check "worksheet suggests instructions" sh -c "pdftotext '$work/sheet.pdf' - | grep -q 'Start at the top left corner'"

"$cli" print "$work/a.txm" --pdf "$work/answers.pdf" --answers --double-space 2>>"$work/err"
check "print --answers exits 0" test $? -eq 0
check "answer sheet holds the text" sh -c "pdftotext '$work/answers.pdf' - | grep -q 'The quick brown fox'"
check "answer sheet heading names the document" sh -c "pdftotext '$work/answers.pdf' - | grep -q 'a - Answer sheet'"

"$cli" make textmaze --text "$work/short.txt" -o "$work/c.txm" 2>"$work/refused"
check "too short exits 2" test $? -eq 2
check "too short says so" grep -qx 'Text too short!' "$work/refused"
check "a refusal writes no file" test ! -e "$work/c.txm"

"$cli" make textmaze --text "$work/story.txt" --across 21 -o "$work/c.txm" 2>"$work/refused"
check "box too big exits 2" test $? -eq 2
check "box too big says so" grep -qx 'Box too big!' "$work/refused"

"$cli" make textmaze --text "$work/story.txt" --seed 5 --across 15 --down 15 --fill '*' --case upper \
    --spaced --boxed --heading 'Find the way' -o "$work/d.txm" 2>>"$work/err"
check "make with every option exits 0" test $? -eq 0
check "options are stored" grep -q $'^ 42            1 \r$' "$work/d.txm"
"$cli" print "$work/d.txm" --pdf "$work/d.pdf" 2>>"$work/err"
check "boxed spaced worksheet prints" sh -c "pdftotext '$work/d.pdf' - | grep -q 'Find the way'"

head -c 100 "$work/a.txm" >"$work/broken.txm"
"$cli" copy "$work/broken.txm" >/dev/null 2>"$work/broken"
check "a damaged file exits 3" test $? -eq 3
check "a damaged file says Error!" grep -qx 'Error!' "$work/broken"

"$cli" copy "$data/textmaze/jump.txm" >"$work/jump.txt"
check "copy of a stored 4 x 4 maze" sh -c "sed -n 3p '$work/jump.txt' | grep -qx 'J  U  M  P  '"

finish
