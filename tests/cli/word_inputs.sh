#!/usr/bin/env bash
# vantrel-cli's words files as scripts and editors write them, run with the
# Wordsearch Maker: other line ends, a byte-order mark, empty lines after the
# last row; what the boxes cut is said on one warning line; option values.
set -u
source "$(dirname "$0")/script_support.bash" wordsearch "$1" "${2:-}"

printf 'cat\rdog\rhorse\r' > "$work/cr.txt"
"$cli" make wordsearch --words "$work/cr.txt" --seed 1 -o "$work/cr.vnw" 2> "$work/err"
check "CR line ends: status 0" [ $? -eq 0 ]
copy=$("$cli" copy "$work/cr.vnw" | tr -d '\r')
words=$(grep -A2 '^Words:$' <<< "$copy" | tail -n 1 | tr -s ' ' '\n' | sort | tr '\n' ' ')
check "CR line ends: three words" [ "$words" = "cat dog horse " ]

printf '\xef\xbb\xbfcat\ndog\n' > "$work/bom.txt"
"$cli" make wordsearch --words "$work/bom.txt" --seed 1 -o "$work/bom.vnw" 2> "$work/err"
check "byte-order mark: status 0" [ $? -eq 0 ]
check "byte-order mark: no message" [ ! -s "$work/err" ]

for i in $(seq 25); do echo "word$i" | tr 0-9 a-j; done > "$work/25.txt"
printf '\n\n' >> "$work/25.txt"
"$cli" make wordsearch --words "$work/25.txt" --seed 1 -o "$work/25.vnw" 2> "$work/err"
check "25 rows and empty lines: status 0" [ $? -eq 0 ]
echo extra >> "$work/25.txt"
"$cli" make wordsearch --words "$work/25.txt" --seed 1 -o "$work/26.vnw" 2> "$work/err"
check "a word after the 25th row: status 2" [ $? -eq 2 ]
check "a word after the 25th row: names its line" grep -q "line 28" "$work/err"

printf 'cat\tpet\nabcdefghijklmnopqrstuvwxy\tan animal that hunts mice\n' > "$work/long.txt"
"$cli" make wordsearch --words "$work/long.txt" --seed 1 -o "$work/long.vnw" 2> "$work/err"
check "long word and clue: status 0" [ $? -eq 0 ]
check "long word and clue: one warning line" [ "$(grep -c '^Warning:' "$work/err")" -eq 1 ]
check "long word and clue: says what was cut" \
    grep -q "the word of row 2 to 20 characters, the clue of row 2 to 20 characters" "$work/err"
"$cli" make wordsearch --words "$work/bom.txt" --seed 1 -o "$work/short.vnw" 2> "$work/err"
check "nothing cut: no warning" bash -c "! grep -q Warning '$work/err'"

"$cli" make wordsearch --words "$work/bom.txt" --seed 18446744073709551615 -o "$work/seed.vnw" 2> /dev/null
check "20-digit seed: status 0" [ $? -eq 0 ]
"$cli" make wordsearch --words "$work/bom.txt" --size abc -o "$work/size.vnw" 2> /dev/null
check "--size abc: status 1" [ $? -eq 1 ]
if ! "$cli" make textmaze 2>&1 | grep -q "unknown tool"; then
    printf 'A text for the maze.\n' > "$work/maze.txt"
    "$cli" make textmaze --text "$work/maze.txt" --across abc -o "$work/m.txm" 2> /dev/null
    check "--across abc: status 1" [ $? -eq 1 ]
    "$cli" make textmaze --text "$work/maze.txt" --down 7x -o "$work/m.txm" 2> /dev/null
    check "--down 7x: status 1" [ $? -eq 1 ]
fi

finish
