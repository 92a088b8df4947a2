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

# With extra characters, a line break or a tab of the text is a space on the
# path: no grid row of the copy is broken, and no control character is in it.
printf 'Roses are red.\nViolets are blue.\n\tSugar is sweet.\n' > "$work/poem.txt"
"$cli" make textmaze --text "$work/poem.txt" --extra-chars --seed 1 -o "$work/poem.txm" 2> "$work/err"
check "line breaks in the path: status 0" test $? -eq 0
"$cli" copy "$work/poem.txm" > "$work/poem-copy.txt"
rows=$(tr -d '\r' < "$work/poem-copy.txt" | awk 'length($0) == 60' | wc -l)
check "line breaks in the path: 20 whole grid rows" test "$rows" -eq 20
# (The text itself, tab and all, follows the grid in the copy.)
check "line breaks in the path: no tab in the grid" bash -c "! head -n 40 '$work/poem-copy.txt' | grep -q \$'\t'"
check "line breaks in the path: no CR inside a row" bash -c "! head -n 40 '$work/poem-copy.txt' | grep -q \$'\r.'"
check "line breaks in the path: no cell holds a line break or tab" \
    bash -c "! grep -qE '^ (9|10|13) '\$'\r''\$' '$work/poem.txm'"

# The fill is one printable character.
for fill in $'\n' $'\t' $'\r' $'\x01' $'\x7f' ab; do
    "$cli" make textmaze --text "$work/story.txt" --fill "$fill" -o "$work/fill.txm" 2> "$work/err"
    status=$?
    shown=$(printf %q "$fill")
    check "--fill $shown: status 1" test $status -eq 1
    check "--fill $shown: says printable" grep -q "printable" "$work/err"
done
check "a refused fill writes no file" test ! -e "$work/fill.txm"

finish
