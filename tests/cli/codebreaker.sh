#!/usr/bin/env bash
# vantrel-cli make / copy / print for the Code Breaker, run as a teacher's
# script would: the same seed gives the same file, copy gives the Copy Puzzle
# text, print writes both sheets as PDF, and bad input changes nothing.
set -u
source "$(dirname "$0")/script_support.bash" codebreaker "$1" "${2:-}"

printf 'Dear class,\nthe treasure lies under the old oak tree.\n\nGood luck!\n' >"$work/T.txt"

"$cli" make codebreaker --text "$work/T.txt" --seed 4 -o "$work/a.txc" 2>"$work/err"
check "make exits 0" [ $? -eq 0 ]
"$cli" make codebreaker --text "$work/T.txt" --seed 4 -o "$work/b.txc" 2>/dev/null
check "same seed, same file" cmp -s "$work/a.txc" "$work/b.txc"
"$cli" make codebreaker --text "$work/T.txt" --seed 5 -o "$work/c.txc" 2>/dev/null
check "another seed, another key" bash -c "! cmp -s '$work/a.txc' '$work/c.txc'"
check "file starts with the quoted text" bash -c "head -c 12 '$work/a.txc' | grep -q '^\"Dear class,'"

copy=$("$cli" copy "$work/a.txc")
check "copy exits 0" [ $? -eq 0 ]
check "copy holds the text as typed" grep -q "the treasure lies under the old oak tree." <<<"$copy"
check "copy holds the key rows" grep -q "^A    B    C" <<<"$copy"

"$cli" make codebreaker --text "$work/T.txt" --seed 4 --move 1 --case upper --reveal e -o "$work/m.txc" 2>/dev/null
moved=$("$cli" copy "$work/m.txc" | sed -n 3p | tr -d '\r')
check "moved letters in upper case" [ "$moved" = "EFBS DMBTT," ]

"$cli" print "$work/a.txc" --pdf "$work/w.pdf" 2>/dev/null
check "worksheet pdf" [ -s "$work/w.pdf" ]
"$cli" print "$work/a.txc" --pdf "$work/k.pdf" --answers --number-lines --double-space 2>/dev/null
check "answer sheet pdf" [ -s "$work/k.pdf" ]
if command -v pdftotext >/dev/null; then
    check "worksheet shows the document name as heading" bash -c "pdftotext '$work/w.pdf' - | grep -q '^a$'"
    check "answer sheet shows the text" bash -c "pdftotext '$work/k.pdf' - | grep -q 'treasure'"
    check "answer sheet is numbered" bash -c "pdftotext -layout '$work/k.pdf' - | grep -q '3 *Good luck!'"
fi

"$cli" copy "$data/codebreaker/plain.txc" >/dev/null 2>"$work/err"
check "no puzzle: status 2" [ $? -eq 2 ]
"$cli" copy "$data/codebreaker/half_key.txc" >"$work/out" 2>"$work/err"
check "half key: status 3" [ $? -eq 3 ]
check "half key: Error!" grep -qx "Error!" "$work/err"
check "half key: nothing copied" [ ! -s "$work/out" ]
"$cli" print "$data/codebreaker/repeated_key.txc" --pdf "$work/bad.pdf" 2>/dev/null
check "repeated key: status 3" [ $? -eq 3 ]
check "repeated key: no pdf" [ ! -e "$work/bad.pdf" ]

: >"$work/empty.txt"
"$cli" make codebreaker --text "$work/empty.txt" -o "$work/e.txc" 2>/dev/null
check "empty text: status 2" [ $? -eq 2 ]
check "empty text: no file" [ ! -e "$work/e.txc" ]
"$cli" make codebreaker --text "$work/T.txt" --move 3 --code vowels -o "$work/v.txc" 2>/dev/null
check "move with vowels: status 1" [ $? -eq 1 ]

finish
