#!/usr/bin/env bash
# The Wordsearch commands of vantrel-cli from outside: make with a seed is
# repeatable, copy prints the puzzle, print writes worksheet and answer PDFs,
# and bad input gets the right exit status.
set -u
source "$(dirname "$0")/script_support.bash" wordsearch "$1" "${2:-}"

printf 'elephant\tbig and grey\ngiraffe\tlong neck\r\nzebra\n\nlion\troars\n' > "$work/words.txt"

"$cli" make wordsearch --words "$work/words.txt" --seed 7 --answer-heading "Answer key" -o "$work/a.vnw" 2> "$work/make.err"
check "make exits 0" [ $? -eq 0 ]
"$cli" make wordsearch --words "$work/words.txt" --seed 7 --answer-heading "Answer key" -o "$work/b.vnw"
check "same seed, same file" cmp -s "$work/a.vnw" "$work/b.vnw"
"$cli" make wordsearch --words "$work/words.txt" --seed 8 -o "$work/c.vnw"
check "another seed, another puzzle" bash -c "! cmp -s '$work/a.vnw' '$work/c.vnw'"
check "file has CR LF lines" grep -q $'\r$' "$work/a.vnw"
check "a 20 x 20 puzzle has 151 + 400 + 15 lines" [ "$(wc -l < "$work/a.vnw")" -eq 566 ]

out=$("$cli" copy "$work/a.vnw")
check "copy exits 0" [ $? -eq 0 ]
check "copy lists the clues" grep -q "^big and grey" <<< "$out"
check "copy has 20 letter rows" [ "$(grep -cE '^([A-Z]  ){20}$' <<< "$out")" -eq 20 ]

"$cli" print "$work/a.vnw" --pdf "$work/a.pdf"
check "print exits 0" [ $? -eq 0 ]
check "worksheet PDF" bash -c "pdftotext '$work/a.pdf' - | grep -q 'Clues:'"
"$cli" print "$work/a.vnw" --pdf "$work/answers.pdf" --answers
check "answers PDF" bash -c "pdftotext '$work/answers.pdf' - | grep -q 'Answer key'"
check "answer sheet has no list" bash -c "! pdftotext '$work/answers.pdf' - | grep -q 'Clues:'"
"$cli" print "$work/a.vnw" --pdf "$work/words.pdf" --clues words
check "--clues words" bash -c "pdftotext '$work/words.pdf' - | grep -q 'Words:'"

"$cli" make wordsearch --words "$work/words.txt" --seed 3 --size 8 --directions 11110000 --case lower \
    --distracters -o "$work/small.vnw" 2> "$work/small.err"
check "options accepted" [ $? -eq 0 ]
check "size raised to the longest word" bash -c "head -1 '$work/small.vnw' | grep -qE '^ 11110000 +1 +8 '"

printf 'abcdefgh\nijklmnop\nqrstuvwx\nyzabcdef\nghijklmn\nopqrstuv\nwxyzabcd\nefghijkl\nmnopqrst\n' > "$work/crowded.txt"
"$cli" make wordsearch --words "$work/crowded.txt" --seed 1 --size 8 -o "$work/crowded.vnw" 2> "$work/crowded.err"
check "partial puzzle still exits 0" [ $? -eq 0 ]
check "partial puzzle reported" grep -q "Sorry! I have only managed" "$work/crowded.err"
check "partial puzzle written" [ -s "$work/crowded.vnw" ]

"$cli" make wordsearch --words "$work/words.txt" --size 30 -o "$work/x.vnw" 2> /dev/null
check "bad size is a usage error" [ $? -eq 1 ]
printf '\t just a clue\n' > "$work/empty.txt"
"$cli" make wordsearch --words "$work/empty.txt" -o "$work/x.vnw" 2> /dev/null
check "no words is refused" [ $? -eq 2 ]
check "nothing written on refusal" [ ! -e "$work/x.vnw" ]

printf 'nonsense\r\n' > "$work/broken.vnw"
"$cli" copy "$work/broken.vnw" > /dev/null 2> "$work/broken.err"
check "damaged file is a file error" [ $? -eq 3 ]
check "damaged file message" grep -qx "Cannot read file." "$work/broken.err"

"$cli" copy "$data/wordsearch/older.vnw" > "$work/older.txt"
check "older layout copies" grep -q "^Animals" "$work/older.txt"

# Words with digits and punctuation crossing others: every word reads back
# across or down from the grid (a 7 once lay on the W of WAITER4S).
printf 'tossing\nmott5\nwaiter4s\ndon1t\nit2s\ncat3s\no7clock\nrock8n9roll\nheckles\nvictor\nsally\ntable\nplanked\nhidden\nmarching\n' > "$work/extra.txt"
"$cli" make wordsearch --words "$work/extra.txt" --seed 9 --size 13 --extra-chars --case upper \
    --directions 00000101 -o "$work/extra.vnw" 2> "$work/err"
check "extra characters: status 0" [ $? -eq 0 ]
check "extra characters: every word fitted" [ ! -s "$work/err" ]
"$cli" copy "$work/extra.vnw" | tr -d '\r' | grep -v '^$' | head -n 13 | sed 's/  //g; s/ $//' > "$work/grid.txt"
# The columns, each as one line.
awk '{ for (i = 1; i <= length($0); i++) col[i] = col[i] substr($0, i, 1) } END { for (i = 1; i <= 13; i++) print col[i] }' \
    "$work/grid.txt" > "$work/columns.txt"
for word in TOSSING MOTT5 WAITER4S DON1T IT2S CAT3S O7CLOCK ROCK8N9ROLL HECKLES VICTOR SALLY TABLE PLANKED HIDDEN MARCHING; do
    check "extra characters: $word reads back" grep -qF "$word" "$work/grid.txt" "$work/columns.txt"
done

# A Greek list: nothing is cut or refused, the file is marked UTF-8, and the
# grid holds Greek capitals only (the words without accents, the fill from
# the 24 letters).
printf 'γάτα\tνιαουρίζει\nσκύλος\tγαβγίζει\nθάλασσα\n' > "$work/greek.txt"
"$cli" make wordsearch --words "$work/greek.txt" --seed 4 --size 10 -o "$work/greek.vnw" 2> "$work/greek.err"
check "Greek list: status 0" [ $? -eq 0 ]
check "Greek list: every word fitted" bash -c "! grep -q Sorry '$work/greek.err'"
check "Greek list: nothing cut" bash -c "! grep -q ' to 20 characters' '$work/greek.err'"
check "Greek list: file marked UTF-8" [ "$(head -c 3 "$work/greek.vnw" | od -An -tx1 | tr -d ' ')" = "efbbbf" ]
"$cli" copy "$work/greek.vnw" > "$work/greek.out"
check "Greek list: ten rows of Greek capitals" \
    [ "$(LC_ALL=C.UTF-8 grep -cE '^([ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ]  ){10}$' "$work/greek.out")" -eq 10 ]
check "Greek list: the clues as typed" grep -q " νιαουρίζει" "$work/greek.out"

finish
