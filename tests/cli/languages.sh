#!/usr/bin/env bash
# Worksheets in the pupils' own alphabet, through every tool from outside: a
# real word list and passage for each language makes a puzzle, copies it,
# prints worksheet and answers to PDF with the letters kept as text, and
# reads its own file back; a file Windows-1252 can hold is written as ever,
# one that needs more is marked UTF-8. Right-to-left text is refused.
set -u
# The letter classes below are lists of UTF-8 letters.
export LC_ALL=C.UTF-8
source "$(dirname "$0")/script_support.bash" wordsearch "$1" "${2:-}"

text() { pdftotext "$1" - 2>/dev/null; }
# What a step said on stderr, shown when it said anything (its check fails).
said() { [ -s "$work/err" ] && sed 's/^/  stderr: /' "$work/err"; true; }
marked() { [ "$(head -c 3 "$1" | od -An -tx1 | tr -d ' ')" = "efbbbf" ]; }

# name | marked file | letters that must reach every output | words | passage
languages=(
  "Polish|yes|[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]|żółw jeż łabędź ślimak źrebię pszczoła|Żółty żółw pełznie powoli przez łąkę. Jeż śpi pod liściem."
  "Czech|yes|[čďěňřšťůžČĎĚŇŘŠŤŮŽ]|čáp řeka šnek žába kůň ještěrka|Příliš žluťoučký kůň úpěl ďábelské ódy."
  "Turkish|yes|[çğıöşüÇĞİÖŞÜ]|kırmızı şiir ağaç gözlük İstanbul ılık|Kırmızı ağaçta iki küçük kuş şarkı söylüyor."
  "Romanian|yes|[ăâîșțĂÂÎȘȚ]|școală țară pâine mâță fată|Pâinea caldă și țara frumoasă așteaptă toamna."
  "Greek|yes|[αβγδεζηθικλμνξοπρστυφχψωςάέήίόύώϊϋΐΰΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΆΈΉΊΌΎΏΪΫ]|γάτα σκύλος θάλασσα ψάρι ήλιος ουρανός|Ο ήλιος λάμπει πάνω από τη θάλασσα. Η γάτα κοιμάται."
  "Russian|yes|[абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ]|кошка собака ёжик щука медведь рыба|Съешь же ещё этих мягких французских булок, да выпей чаю."
  "Ukrainian|yes|[абвгґдеєжзиіїйклмнопрстуфхцчшщьюяАБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ]|їжак ґудзик єнот кіт сова|Їжак ґречно привітав єнота біля річки."
  "German|no|[äöüßÄÖÜẞ]|Straße Fuß Käse Größe weiß|Der große Fuß steht auf der Straße."
  "French|no|[éèêàçœÉÈÊÀÇŒ]|éléphant garçon forêt cœur crêpe|Le garçon mange une crêpe à la forêt près du cœur."
)

tools=(wordsearch:vnw crossword:vnx wordscrambler:vns textmaze:txm codebreaker:txc textscrambler:txs)

for row in "${languages[@]}"; do
    IFS='|' read -r name mark letters words passage <<< "$row"
    tr ' ' '\n' <<< "$words" > "$work/$name.words"
    printf '%s\n' "$passage" > "$work/$name.text"
    for entry in "${tools[@]}"; do
        tool=${entry%%:*}
        out="$work/$name.${entry#*:}"
        case $tool in
            wordsearch|crossword|wordscrambler) input=(--words "$work/$name.words") ;;
            *) input=(--text "$work/$name.text") ;;
        esac
        "$cli" make "$tool" "${input[@]}" --seed 7 --heading "$name: $passage" -o "$out" 2> "$work/err"
        status=$?
        # A crossword may leave out a word that crosses no other, and says so.
        [ "$tool" = crossword ] && grep -q "^Sorry! I have only managed" "$work/err" && : > "$work/err"
        check "$name $tool: make exits 0" [ $status -eq 0 -a ! -s "$work/err" ]
        said
        if [ "$mark" = yes ]; then
            check "$name $tool: the file is marked UTF-8" marked "$out"
        else
            check "$name $tool: the file is Windows-1252 as ever" eval '! marked "$out" && ! iconv -f UTF-8 -t UTF-8 "$out" > /dev/null 2>&1'
        fi
        again="$work/again.${entry#*:}"
        "$cli" make "$tool" "${input[@]}" --seed 7 --heading "$name: $passage" -o "$again" 2> /dev/null
        check "$name $tool: the same seed writes the same file" cmp -s "$out" "$again"
        "$cli" copy "$out" > "$work/copy" 2> "$work/err"
        check "$name $tool: copy of the reopened file exits 0" [ $? -eq 0 -a ! -s "$work/err" ]
        said
        check "$name $tool: the copy holds the letters" grep -q "$letters" "$work/copy"
        check "$name $tool: the copy is UTF-8" iconv -f UTF-8 -t UTF-8 "$work/copy" -o /dev/null
        "$cli" print "$out" --pdf "$work/sheet.pdf" 2> "$work/err"
        check "$name $tool: print exits 0" [ $? -eq 0 -a ! -s "$work/err" ]
        said
        text "$work/sheet.pdf" > "$work/sheet.txt"
        check "$name $tool: the PDF gives the heading's letters back" grep -qF "$name: ${passage:0:12}" "$work/sheet.txt"
        # German and French code into the letters A to Z (ä as a, ß as ss): a
        # code breaker's worksheet keeps only what its alphabet leaves uncoded.
        if [ "$tool" != codebreaker ] || [ "$name" != German -a "$name" != French ]; then
            check "$name $tool: the PDF gives the puzzle's letters back" \
                [ "$(grep -o "$letters" "$work/sheet.txt" | wc -l)" -gt "$(grep -o "$letters" <<< "$name: $passage" | wc -l)" ]
        fi
        "$cli" print "$out" --answers --pdf "$work/answers.pdf" 2> "$work/err"
        check "$name $tool: print --answers exits 0" [ $? -eq 0 -a ! -s "$work/err" ]
        said
        check "$name $tool: the answer sheet gives the letters back" eval 'text "$work/answers.pdf" | grep -q "$letters"'
    done
done

# Right-to-left and joined scripts are refused by every tool, with the reason.
printf 'שלום\n' > "$work/hebrew.txt"
printf 'مرحبا بالعالم\n' > "$work/arabic.txt"
for entry in "${tools[@]}"; do
    tool=${entry%%:*}
    case $tool in
        wordsearch|crossword|wordscrambler) opt=--words ;;
        *) opt=--text ;;
    esac
    for file in hebrew arabic; do
        "$cli" make "$tool" $opt "$work/$file.txt" -o "$work/rtl.${entry#*:}" 2> "$work/err"
        status=$?
        check "$tool refuses $file text" [ $status -eq 2 -a ! -e "$work/rtl.${entry#*:}" ]
        check "$tool says why it refuses $file" grep -q "cannot hold right-to-left text" "$work/err"
    done
done
"$cli" make codebreaker --text "$work/Greek.text" --heading "שלום" -o "$work/rtl.txc" 2> "$work/err"
check "a right-to-left heading is refused" [ $? -eq 2 -a ! -e "$work/rtl.txc" ]
check "the heading's refusal says why" grep -q "right-to-left" "$work/err"

finish
