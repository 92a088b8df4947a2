#!/usr/bin/env bash
# vantrel-cli print --versions, --set, --both and --compact-key from outside:
# a class set in one PDF, labelled version by version, made again the same
# by its number; the worksheet and answer sheet of one puzzle in one PDF; and
# the usage errors of the new options.
set -u
source "$(dirname "$0")/script_support.bash" crossword "$1" "${2:-}"

pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ { print $2 }'; }
text() { pdftotext -layout "$1" - 2>/dev/null; }
# The PDF without its creation date, the one part that differs between runs.
undated() { sed -e 's|/CreationDate ([^)]*)|/CreationDate ()|' "$1"; }
has() { text "$1" | grep -q -- "$2"; }
lacks() { ! text "$1" | grep -q -- "$2"; }

words=""
for w in elephant giraffe zebra lion tiger monkey panda koala otter beaver rabbit squirrel badger \
    hedgehog donkey camel walrus penguin parrot eagle falcon salmon turtle lizard spider; do
    words+="$w	A clue for $w"$'\n'
done
printf '%s' "$words" > "$work/W.txt"
"$cli" make crossword --words "$work/W.txt" --seed 3 -o "$work/a.vnx" 2> /dev/null
check "make exits 0" [ $? -eq 0 ]

# Without --set a new set is made and its number told on stderr, alone.
"$cli" print "$work/a.vnx" --versions 30 --both --pdf "$work/set.pdf" 2> "$work/err"
check "class set exits 0" [ $? -eq 0 ]
set_number=$(sed -n 's/^class set \([0-9]*\): re-make with --set \([0-9]*\)$/\1 \2/p' "$work/err")
check "stderr tells the set number twice, the same" \
    [ -n "$set_number" -a "${set_number% *}" = "${set_number#* }" -a "$(wc -l < "$work/err")" -eq 1 ]
set_number=${set_number% *}
check "30 worksheets and 30 answer sheets" [ "$(pages "$work/set.pdf")" -eq 60 ]
text "$work/set.pdf" > "$work/set.txt"
check "first worksheet labelled" grep -q "a - Version A" "$work/set.txt"
check "thirtieth worksheet labelled AD" grep -q "a - Version AD" "$work/set.txt"
check "answer sheets labelled" grep -q "Answer sheet - Version AD" "$work/set.txt"
check "no version AE" lacks "$work/set.pdf" "Version AE"
check "the worksheet file is unchanged" cmp -s "$work/a.vnx" <("$cli" make crossword --words "$work/W.txt" \
    --seed 3 -o "$work/b.vnx" 2> /dev/null && cat "$work/b.vnx")

# The same number makes the same set, to the byte but for the creation date.
"$cli" print "$work/a.vnx" --versions 30 --both --set "$set_number" --pdf "$work/again.pdf" 2> "$work/err"
check "--set exits 0, quiet" [ $? -eq 0 -a ! -s "$work/err" ]
check "--set gives the same PDF" cmp -s <(undated "$work/set.pdf") <(undated "$work/again.pdf")
"$cli" print "$work/a.vnx" --versions 30 --both --set $((set_number + 1)) --pdf "$work/other.pdf" 2> /dev/null
check "another number gives another set" [ "$(text "$work/set.pdf")" != "$(text "$work/other.pdf")" ]

# The compact key: four answer sheets a page, 30 versions on 8 pages.
"$cli" print "$work/a.vnx" --versions 30 --set 5 --answers --compact-key --pdf "$work/key.pdf" 2> /dev/null
check "compact key exits 0" [ $? -eq 0 ]
check "compact key of 30 versions on 8 pages" [ "$(pages "$work/key.pdf")" -eq 8 ]
check "compact key labels the last version" has "$work/key.pdf" "Version AD"
"$cli" print "$work/a.vnx" --versions 5 --set 5 --both --compact-key --pdf "$work/both_key.pdf" 2> /dev/null
check "5 worksheets, then 2 key pages" [ "$(pages "$work/both_key.pdf")" -eq 7 ]

# --both alone: the puzzle's worksheet, then its answer sheet, unlabelled.
"$cli" print "$work/a.vnx" --both --pdf "$work/both.pdf" 2> "$work/err"
check "--both exits 0, quiet" [ $? -eq 0 -a ! -s "$work/err" ]
check "--both: two pages" [ "$(pages "$work/both.pdf")" -eq 2 ]
check "--both: the answer sheet" has "$work/both.pdf" "Answer sheet"
check "--both: no version label" lacks "$work/both.pdf" "Version"
"$cli" print "$work/a.vnx" --pdf "$work/sheet.pdf" 2> /dev/null
check "--both starts with the worksheet as print prints it" \
    [ "$(pdftotext -l 1 -layout "$work/both.pdf" - | head -c 400)" = "$(text "$work/sheet.pdf" | head -c 400)" ]

# One word of two letters scrambles one way only: said, and printed.
printf 'ab\n' > "$work/one.txt"
"$cli" make wordscrambler --words "$work/one.txt" --seed 1 -o "$work/one.vns" 2> /dev/null
"$cli" print "$work/one.vns" --versions 3 --set 1 --pdf "$work/one.pdf" 2> "$work/err"
check "alike versions: exit 0" [ $? -eq 0 ]
check "alike versions: named on stderr" grep -q "^Warning: Versions B and C came out the same as an earlier version" \
    "$work/err"
check "alike versions: all printed" [ "$(pages "$work/one.pdf")" -eq 3 ]

# Every tool prints a class set of its own kind of puzzle.
printf 'The quick brown fox jumps over the lazy dog near the river bank every morning.\n' > "$work/P.txt"
for tool in wordsearch crossword wordscrambler textmaze codebreaker textscrambler; do
    case $tool in
    wordsearch) input=(--words "$work/W.txt") ext=vnw ;;
    crossword) input=(--words "$work/W.txt") ext=vnx ;;
    wordscrambler) input=(--words "$work/W.txt") ext=vns ;;
    textmaze) input=(--text "$work/P.txt" --across 20 --down 20) ext=txm ;;
    codebreaker) input=(--text "$work/P.txt") ext=txc ;;
    textscrambler) input=(--text "$work/P.txt") ext=txs ;;
    esac
    "$cli" make "$tool" "${input[@]}" --seed 9 -o "$work/t.$ext" 2> /dev/null
    "$cli" print "$work/t.$ext" --versions 3 --set 77 --both --pdf "$work/t.pdf" 2> "$work/err"
    check "$tool: class set exits 0 without a warning" [ $? -eq 0 -a ! -s "$work/err" ]
    check "$tool: three worksheets and three answer sheets" [ "$(pages "$work/t.pdf")" -ge 6 ]
    check "$tool: labelled to version C" has "$work/t.pdf" "Version C"
done

# Usage errors: status 1, the message, nothing written.
usage_case() {
    local name=$1 message=$2
    shift 2
    "$cli" print "$@" 2> "$work/err"
    local status=$?
    check "$name: status 1" [ "$status" -eq 1 ]
    check "$name: message" grep -qF -- "$message" "$work/err"
    check "$name: nothing written" [ ! -e "$work/bad.pdf" ]
}
printf 'A short text for the maze.\n' > "$work/T.txt"
"$cli" make textmaze --text "$work/T.txt" --seed 2 -o "$work/m.txm" 2> /dev/null
usage_case "one version" "--versions takes a number from 2 to 40" "$work/a.vnx" --versions 1 --pdf "$work/bad.pdf"
usage_case "41 versions" "--versions takes a number from 2 to 40" "$work/a.vnx" --versions 41 --pdf "$work/bad.pdf"
usage_case "versions not a number" "--versions takes a number" "$work/a.vnx" --versions many --pdf "$work/bad.pdf"
usage_case "set not a number" "--set needs a whole number" "$work/a.vnx" --versions 3 --set 12x --pdf "$work/bad.pdf"
usage_case "set alone" "--set goes with --versions" "$work/a.vnx" --set 12 --pdf "$work/bad.pdf"
usage_case "compact key of one puzzle" "--compact-key goes with --versions" "$work/a.vnx" --answers --compact-key \
    --pdf "$work/bad.pdf"
usage_case "compact key without answers" "--compact-key prints answer sheets" "$work/a.vnx" --versions 3 \
    --compact-key --pdf "$work/bad.pdf"
usage_case "compact key of a text tool" "--compact-key goes with wordsearch, crossword and wordscrambler" \
    "$work/m.txm" --versions 3 --both --compact-key --pdf "$work/bad.pdf"
usage_case "answers and both" "--answers or --both" "$work/a.vnx" --answers --both --pdf "$work/bad.pdf"
usage_case "versions to a picture" "--versions prints to --pdf or --printer" "$work/a.vnx" --versions 3 \
    --png "$work/bad.png"

finish
