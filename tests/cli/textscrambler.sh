#!/usr/bin/env bash
# vantrel-cli with the Text Scrambler, run from outside as a teacher's script
# would: make with a seed twice gives the same file, copy gives both texts,
# print gives a worksheet and an answer sheet as PDF, and refusals and damaged
# files end with the documented statuses and the tool's messages.
set -u
source "$(dirname "$0")/script_support.bash" textscrambler "$1" "${2:-}"
# Messages of the program, without the platform's own warnings.
messages() { grep -v '^QStandardPaths' || true; }
contains() { printf '%s\n' "$1" | grep -q -- "$2"; }

printf 'The cat sat on the mat. Caf\xc3\xa9 au lait, please!\nA well-known tale * ends here\n\nLast line\n' > "$work/text.txt"

"$cli" make textscrambler --text "$work/text.txt" --seed 6 --heading 'Put the words in order' -o "$work/a.txs"
check "make exits 0" [ $? -eq 0 ]
"$cli" make textscrambler --text "$work/text.txt" --seed 6 --heading 'Put the words in order' -o "$work/b.txs"
check "same seed gives the same file" cmp -s "$work/a.txs" "$work/b.txs"
# 17 lines, plus the four line breaks of the text as typed and the three kept
# in the scramble (the trailing one is cut before scrambling).
check "file has 17 lines plus those inside the two texts" [ "$(wc -l < "$work/a.txs")" -eq 24 ]
check "file is Windows-1252" grep -q $'Caf\xe9' "$work/a.txs"
"$cli" make textscrambler --text "$work/text.txt" --seed 7 -o "$work/c.txs"
check "another seed gives another scramble" bash -c '! cmp -s "$1" "$2"' _ "$work/a.txs" "$work/c.txs"

copy=$("$cli" copy "$work/a.txs")
check "copy exits 0" [ $? -eq 0 ]
check "copy starts with the heading" [ "$(printf '%s\n' "$copy" | head -n 1)" = "Put the words in order" ]
check "copy holds the text as typed, in UTF-8" contains "$copy" 'The cat sat on the mat. Café au lait, please!'
check "copy never shows the asterisk" bash -c '! printf "%s" "$1" | grep -q "[*]"' _ "$copy"

"$cli" make textscrambler --text "$work/text.txt" --seed 6 --style letters --case upper -o "$work/l.txs"
check "letters style exits 0" [ $? -eq 0 ]
lcopy=$("$cli" copy "$work/l.txs")
check "letters style keeps the hyphen in place in capitals" contains "$lcopy" '^A [A-Z]\{4\}-[A-Z]\{5\} '

"$cli" print "$work/a.txs" --pdf "$work/sheet.pdf" --number-lines 2>/dev/null
check "print exits 0" [ $? -eq 0 ]
sheet=$(pdftotext "$work/sheet.pdf" - 2>/dev/null)
check "worksheet shows the heading" contains "$sheet" "Put the words in order"
check "worksheet numbers the lines" contains "$sheet" "^ *3 *$\|^ *3 "

"$cli" print "$work/a.txs" --pdf "$work/answers.pdf" --answers --double-space 2>/dev/null
check "print --answers exits 0" [ $? -eq 0 ]
answers=$(pdftotext "$work/answers.pdf" - 2>/dev/null)
check "answer sheet has the suggested heading" contains "$answers" "a - Answer sheet"
check "answer sheet has the text as typed" contains "$answers" "The cat sat on the mat"
check "answer sheet hides the asterisk" bash -c '! printf "%s" "$1" | grep -q "[*]"' _ "$answers"

for i in $(seq 51); do echo "Line $i."; done > "$work/long.txt"
"$cli" make textscrambler --text "$work/long.txt" --style sentences -o "$work/long.txs" 2>"$work/err"
check "51 sentences are refused with status 2" [ $? -eq 2 ]
err=$(messages < "$work/err")
check "refusal gives the tool's message" [ "$err" = $'Too many sentences!\n(More than 50)' ]
check "refusal writes no file" [ ! -e "$work/long.txs" ]

"$cli" copy "$data/textscrambler/no_puzzle.txs" >/dev/null 2>&1
check "copy without a puzzle exits 2" [ $? -eq 2 ]
"$cli" print "$data/textscrambler/bad_style.txs" --pdf "$work/x.pdf" 2>"$work/err"
check "damaged file exits 3" [ $? -eq 3 ]
err=$(messages < "$work/err")
check "damaged file makes no PDF" [ ! -e "$work/x.pdf" ]
check "damaged file gives Error!" [ "$err" = "Error!" ]

finish
