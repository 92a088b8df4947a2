#!/usr/bin/env bash
# vantrel-cli with the Word Scrambler, run from outside as a teacher's script
# would: make with a seed twice gives the same file, copy gives the puzzle
# text, print gives a worksheet and an answer sheet as PDF, and bad input ends
# with the documented statuses.
set -u
source "$(dirname "$0")/script_support.bash" wordscrambler "$1" "${2:-}"

printf 'top-secret\nSt. Ives\n\nX-ray\naa\nParis\tcapital\n' > "$work/words.txt"

"$cli" make wordscrambler --words "$work/words.txt" --seed 5 --heading 'Unscramble the words' -o "$work/a.vns"
check "make exits 0" [ $? -eq 0 ]
"$cli" make wordscrambler --words "$work/words.txt" --seed 5 --heading 'Unscramble the words' -o "$work/b.vns"
check "same seed gives the same file" cmp -s "$work/a.vns" "$work/b.vns"
check "file has 68 lines" [ "$(wc -l < "$work/a.vns")" -eq 68 ]
check "hyphen and full stop stay in place" grep -q '^"...-......"' "$work/a.vns"

copy=$("$cli" copy "$work/a.vns")
check "copy exits 0" [ $? -eq 0 ]
check "copy starts with the heading" [ "$(printf '%s\n' "$copy" | head -n 1)" = "Unscramble the words" ]
check "copy lists the answers" bash -c 'printf "%s\n" "$1" | grep -q "  *Paris$"' _ "$copy"
check "X keeps its place in X-ray" bash -c 'printf "%s\n" "$1" | grep -q "^X-[ary]\{3\}  *X-ray$"' _ "$copy"
check "aa stays aa" bash -c 'printf "%s\n" "$1" | grep -q "^aa  *aa$"' _ "$copy"

"$cli" print "$work/a.vns" --pdf "$work/sheet.pdf" 2>/dev/null
check "print exits 0" [ $? -eq 0 ]
sheet=$(pdftotext "$work/sheet.pdf" - 2>/dev/null)
check "worksheet shows the heading" bash -c 'printf "%s\n" "$1" | grep -q "Unscramble the words"' _ "$sheet"
check "worksheet has answer lines" bash -c 'printf "%s\n" "$1" | grep -q "\.\.\.\.\.\.\.\.\.\."' _ "$sheet"

"$cli" print "$work/a.vns" --pdf "$work/answers.pdf" --answers --number-lines --double-space 2>/dev/null
check "print --answers exits 0" [ $? -eq 0 ]
answers=$(pdftotext "$work/answers.pdf" - 2>/dev/null)
check "answer sheet has the suggested heading" bash -c 'printf "%s\n" "$1" | grep -q "a - Answer sheet"' _ "$answers"
check "answer sheet has the words as typed" bash -c 'printf "%s\n" "$1" | grep -q "top-secret"' _ "$answers"

"$cli" make wordscrambler --words "$work/words.txt" --seed 5 --case upper -o "$work/upper.vns"
upper=$("$cli" copy "$work/upper.vns")
check "upper case shows capitals" bash -c 'printf "%s\n" "$1" | grep -q "^[A-Z]\{5\}  *Paris$"' _ "$upper"

"$cli" make wordscrambler --words "$work/words.txt" --case title -o "$work/x.vns" 2>/dev/null
check "unknown case is a usage error" [ $? -eq 1 ]

printf '\n\n' > "$work/empty.txt"
"$cli" make wordscrambler --words "$work/empty.txt" -o "$work/empty.vns" 2>/dev/null
check "a list without words is refused" [ $? -eq 2 ]

printf '"cat"\r\n"act"\r\n' > "$work/damaged.vns"
msg=$("$cli" copy "$work/damaged.vns" 2>&1 >/dev/null)
status=$?
check "damaged file exits 3" [ $status -eq 3 ]
check "damaged file says Cannot read file." [ "$msg" = "Cannot read file." ]

"$cli" copy "$work/missing.vns" 2>/dev/null
check "missing file exits 3" [ $? -eq 3 ]

# A Ukrainian list of thirty-letter words takes no cut (thirty letters are
# sixty bytes), and the scrambled forms hold the words' letters.
printf 'їжак\nабвгґдеєжзиіїйклмнопрстуфхцчш\n' > "$work/uk.txt"
"$cli" make wordscrambler --words "$work/uk.txt" --seed 3 --case upper -o "$work/uk.vns" 2> "$work/uk.err"
check "Ukrainian list: status 0" [ $? -eq 0 ]
check "Ukrainian list: nothing cut" bash -c "! grep -q ' to 30 characters' '$work/uk.err'"
check "Ukrainian list: file marked UTF-8" [ "$(head -c 3 "$work/uk.vns" | od -An -tx1 | tr -d ' ')" = "efbbbf" ]
"$cli" copy "$work/uk.vns" > "$work/uk.out"
check "Ukrainian list: answers as typed" grep -q "їжак$" "$work/uk.out"
check "Ukrainian list: labels in capitals" bash -c "LC_ALL=C.UTF-8 grep -qE '^[ЇЖАК]{4} +\.' '$work/uk.out'"

finish
