#!/usr/bin/env bash
# vantrel-cli make crossword, copy and print from outside: the same seed gives
# the same file, copy gives the grid and clues, print writes both sheets.
set -u
source "$(dirname "$0")/script_support.bash" crossword "$1" "${2:-}"

# Each check here is one shell expression.
check() {
    if eval "$2"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $1"; fi
}

printf 'elephant\tBig and grey\ntiger\tStriped cat\nlion\tKing of the jungle\ngiraffe\tLong neck\n\nzebra\tStripes\nhippo\tRiver horse\n' >"$work/W.txt"

"$cli" make crossword --words "$work/W.txt" --seed 3 -o "$work/a.vnx" 2>"$work/make.err"
check "make exits 0" "[ $? -eq 0 ]"
"$cli" make crossword --words "$work/W.txt" --seed 3 -o "$work/b.vnx" 2>/dev/null
check "same seed gives the same file" "cmp -s '$work/a.vnx' '$work/b.vnx'"
check "file has CR LF lines and the crossword" "[ \$(wc -l <'$work/a.vnx') -ge 590 ] && head -1 '$work/a.vnx' | grep -q \$'\\r\$'"

"$cli" copy "$work/a.vnx" >"$work/copy.txt"
check "copy exits 0" "[ $? -eq 0 ]"
check "copy lists the clues" "grep -q '^Across:\$' '$work/copy.txt' && grep -q 'Long neck' '$work/copy.txt'"
check "copy grid lines are 40 characters" "[ \$(sed -n '2,21p' '$work/copy.txt' | awk '{ print length(\$0) }' | sort -u) = 40 ]"

"$cli" print "$work/a.vnx" --pdf "$work/sheet.pdf" 2>/dev/null
check "print exits 0" "[ $? -eq 0 ]"
check "worksheet PDF has the clues" "pdftotext '$work/sheet.pdf' - | grep -q 'Across:'"
"$cli" print "$work/a.vnx" --pdf "$work/answers.pdf" --answers 2>/dev/null
check "answers print exits 0" "[ $? -eq 0 ]"
check "answer sheet has the letters and its heading" "pdftotext '$work/answers.pdf' - | grep -q 'Answer sheet' && pdftotext '$work/answers.pdf' - | grep -q 'E'"
"$cli" print "$work/a.vnx" --pdf "$work/words.pdf" --clues words 2>/dev/null
check "worksheet with the words" "pdftotext '$work/words.pdf' - | grep -q 'giraffe'"

printf 'cat\nxyz\n' >"$work/partial.txt"
"$cli" make crossword --words "$work/partial.txt" --seed 1 -o "$work/p.vnx" 2>"$work/p.err"
check "partial crossword is written with status 0" "[ $? -eq 0 ] && [ -s '$work/p.vnx' ]"
check "partial crossword reports Sorry" "grep -q 'Sorry! I have only managed' '$work/p.err'"

printf '\n\n' >"$work/empty.txt"
"$cli" make crossword --words "$work/empty.txt" -o "$work/e.vnx" 2>/dev/null
check "no words is refused with status 2" "[ $? -eq 2 ] && [ ! -e '$work/e.vnx' ]"

printf ' 30            2 \r\n' >"$work/bad.vnx"
"$cli" copy "$work/bad.vnx" >/dev/null 2>"$work/bad.err"
check "damaged file gives status 3" "[ $? -eq 3 ] && grep -q 'Error opening file!' '$work/bad.err'"

# A Russian list: the file is marked UTF-8 and the crossword holds the words
# in Cyrillic capitals, crossing on the same letters.
printf 'кошка\tмяукает\nсобака\tлает\nяблоко\tфрукт\n' >"$work/ru.txt"
"$cli" make crossword --words "$work/ru.txt" --seed 2 -o "$work/ru.vnx" 2>"$work/ru.err"
check "Russian list: status 0, nothing cut" "[ $? -eq 0 ] && ! grep -q ' to [0-9]* characters' '$work/ru.err'"
check "Russian list: file marked UTF-8" "[ \"\$(head -c 3 '$work/ru.vnx' | od -An -tx1 | tr -d ' ')\" = efbbbf ]"
"$cli" copy "$work/ru.vnx" >"$work/ru.out"
check "Russian list: capitals in the grid" "grep -q 'К О Ш К А' '$work/ru.out' || grep -q 'С О Б А К А' '$work/ru.out'"
check "Russian list: clues as typed" "grep -q ' мяукает$' '$work/ru.out'"

finish
