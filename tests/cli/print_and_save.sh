#!/usr/bin/env bash
# vantrel-cli printing and saving with damaged disks, odd paths and long
# texts, run with the Code Breaker: a failure is never reported as success,
# the old file stays whole, no temporary file is left, nothing but a regular
# file is ever replaced, and a long text prints on as many pages as it needs.
set -u
source "$(dirname "$0")/script_support.bash" codebreaker "$1" "${2:-}"

# Temporary files of saves left in a folder.
leftovers() { find "$1" -maxdepth 1 -name '.vantrel-save-*' | wc -l; }
same() { [ "$(cat "$1")" = "$2" ]; }

printf 'Dear class,\nthe treasure lies under the old oak tree.\n' > "$work/T.txt"
"$cli" make codebreaker --text "$work/T.txt" --seed 4 -o "$work/s.txc" 2>/dev/null
check "make exits 0" [ $? -eq 0 ]
cp "$work/s.txc" "$work/s.orig"

# Over a file size limit the write fails (the signal it raises is ignored):
# status 3 with the write message, old files whole, no temporary file.
printf 'the old sheet' > "$work/old.pdf"
printf 'the old picture' > "$work/old.png"
printf 'the old picture' > "$work/old.svg"
for i in $(seq 40); do echo "Line $i of a passage long enough to pass a kilobyte."; done > "$work/long.txt"
"$cli" make codebreaker --text "$work/long.txt" --seed 4 -o "$work/long.txc" 2> /dev/null
for what in worksheet pdf png svg copy; do
    case $what in
    worksheet) ( ulimit -f 1; "$cli" make codebreaker --text "$work/long.txt" -o "$work/s.txc" ) 2> "$work/err" ;;
    pdf) ( ulimit -f 1; "$cli" print "$work/s.txc" --pdf "$work/old.pdf" ) 2> "$work/err" ;;
    png) ( ulimit -f 1; "$cli" print "$work/long.txc" --png "$work/old.png" ) 2> "$work/err" ;;
    svg) ( ulimit -f 1; "$cli" print "$work/long.txc" --svg "$work/old.svg" ) 2> "$work/err" ;;
    copy) ( ulimit -f 1; "$cli" copy "$work/long.txc" > "$work/copied.txt" ) 2> "$work/err" ;;
    esac
    status=$?
    check "file size limit, $what: status 3, not killed" [ "$status" -eq 3 ]
    check "file size limit, $what: the write message" grep -q "Device error!" "$work/err"
    check "file size limit, $what: no temporary file" [ "$(leftovers "$work")" -eq 0 ]
done
check "file size limit: old worksheet kept" cmp -s "$work/s.txc" "$work/s.orig"
check "file size limit: old PDF kept" same "$work/old.pdf" "the old sheet"
check "file size limit: old PNG kept" same "$work/old.png" "the old picture"
check "file size limit: old SVG kept" same "$work/old.svg" "the old picture"

# A file the user may not write is not replaced, though its folder is
# writable: status 3 with the message of a denied write, as the shell refuses
# it. Run as an unprivileged user, since root may write anything.
if [ "$(id -u)" -eq 0 ] && command -v setpriv > /dev/null && id nobody > /dev/null 2>&1; then
    as_user() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
    mkdir "$work/mine"
    cp "$work/s.orig" "$work/mine/mine.txc"
    printf 'my old sheet' > "$work/mine/mine.pdf"
    cp "$work/T.txt" "$work/mine/T.txt"
    chmod 444 "$work/mine/mine.txc" "$work/mine/mine.pdf"
    chmod 755 "$work"
    chmod 777 "$work/mine"
    as_user "$cli" make codebreaker --text "$work/mine/T.txt" -o "$work/mine/mine.txc" 2> "$work/err"
    check "write-protected worksheet: status 3" [ $? -eq 3 ]
    check "write-protected worksheet: the denied-write message" grep -qx "Path not found!" "$work/err"
    check "write-protected worksheet: kept" cmp -s "$work/mine/mine.txc" "$work/s.orig"
    as_user "$cli" print "$work/mine/mine.txc" --pdf "$work/mine/mine.pdf" 2> "$work/err"
    check "write-protected PDF: status 3" [ $? -eq 3 ]
    check "write-protected PDF: kept" same "$work/mine/mine.pdf" "my old sheet"
    printf 'my old picture' > "$work/mine/mine.png"
    chmod 444 "$work/mine/mine.png"
    as_user "$cli" print "$work/mine/mine.txc" --png "$work/mine/mine.png" 2> "$work/err"
    check "write-protected PNG: status 3" [ $? -eq 3 ]
    check "write-protected PNG: kept" same "$work/mine/mine.png" "my old picture"
    check "write-protected: no temporary file" [ "$(leftovers "$work/mine")" -eq 0 ]
    chmod 644 "$work/mine/mine.pdf"
    chown nobody "$work/mine/mine.pdf"
    as_user "$cli" print "$work/mine/mine.txc" --pdf "$work/mine/mine.pdf" 2> "$work/err"
    check "writable PDF of the user: status 0" [ $? -eq 0 ]
    # Root keeps its rights over a write-protected file.
    "$cli" make codebreaker --text "$work/mine/T.txt" -o "$work/mine/mine.txc" 2> "$work/err"
    check "write-protected worksheet, as root: status 0" [ $? -eq 0 ]
    check "write-protected worksheet, as root: keeps its mode" [ "$(stat -c %a "$work/mine/mine.txc")" = 444 ]
    chmod 700 "$work"
else
    echo "not root or no setpriv: the write-protection checks are skipped"
fi

# --pdf takes only a name that ends in .pdf, and writes nothing else.
cp "$work/s.txc" "$work/other.txs"
for name in other.txs sheet sheet.PDF sheet.pdf.txt; do
    "$cli" print "$work/s.txc" --pdf "$work/$name" 2> "$work/err"
    check "--pdf $name: status 1" [ $? -eq 1 ]
    check "--pdf $name: names .pdf" grep -q '\.pdf' "$work/err"
done
check "--pdf over another worksheet: kept" cmp -s "$work/other.txs" "$work/s.txc"
check "--pdf with another name: nothing written" bash -c "[ ! -e '$work/sheet' ] && [ ! -e '$work/sheet.PDF' ]"

# A PDF that cannot be written whole: status 3, the old PDF as it was.
printf 'the old sheet' > "$work/old.pdf"
( trap '' XFSZ; ulimit -f 1; "$cli" print "$work/s.txc" --pdf "$work/old.pdf" ) 2> "$work/err"
check "file too large for the PDF: status 3" [ $? -eq 3 ]
check "file too large for the PDF: the write error" grep -qx "Device error!" "$work/err"
check "file too large for the PDF: old PDF kept" same "$work/old.pdf" "the old sheet"
check "file too large for the PDF: no temporary file" [ "$(leftovers "$work")" -eq 0 ]
( trap '' XFSZ; ulimit -f 1; "$cli" make codebreaker --text "$work/long.txt" -o "$work/s.txc" ) 2> "$work/err"
check "file too large for the worksheet: status 3" [ $? -eq 3 ]
check "file too large for the worksheet: old file kept" cmp -s "$work/s.txc" "$work/s.orig"
check "file too large for the worksheet: no temporary file" [ "$(leftovers "$work")" -eq 0 ]

# Outputs that are no regular file are refused before anything is written.
mkdir "$work/dir.pdf"
"$cli" print "$work/s.txc" --pdf "$work/dir.pdf" 2> "$work/err"
check "PDF into a folder: status 3" [ $? -eq 3 ]
check "PDF into a folder: a message" [ -s "$work/err" ]
"$cli" print "$work/s.txc" --pdf "$work/dir.pdf/" 2> "$work/err"
check "PDF named as a folder: status 1" [ $? -eq 1 ]
check "folder left empty" [ -z "$(ls -A "$work/dir.pdf")" ]
mkdir "$work/dir.svg"
"$cli" print "$work/s.txc" --svg "$work/dir.svg" 2> "$work/err"
check "SVG into a folder: status 3" [ $? -eq 3 ]
check "SVG into a folder: left empty" [ -z "$(ls -A "$work/dir.svg")" ]
mkfifo "$work/fifo.pdf" "$work/fifo.txc"
timeout 60 "$cli" print "$work/s.txc" --pdf "$work/fifo.pdf" 2> "$work/err"
check "PDF onto a FIFO: status 3" [ $? -eq 3 ]
check "PDF onto a FIFO: still a FIFO" [ -p "$work/fifo.pdf" ]
timeout 60 "$cli" make codebreaker --text "$work/T.txt" -o "$work/fifo.txc" 2> "$work/err"
check "worksheet onto a FIFO: status 3" [ $? -eq 3 ]
check "worksheet onto a FIFO: still a FIFO" [ -p "$work/fifo.txc" ]
# (A link to a FIFO stands for a link to a device: a test that went wrong
# must not replace the system's devices.)
ln -s fifo.pdf "$work/link-to-fifo.pdf"
timeout 60 "$cli" print "$work/s.txc" --pdf "$work/link-to-fifo.pdf" 2> "$work/err"
check "PDF onto a link to a FIFO: status 3" [ $? -eq 3 ]
check "PDF onto a link to a FIFO: link kept" [ -L "$work/link-to-fifo.pdf" ]
check "PDF onto a link to a FIFO: FIFO kept" [ -p "$work/fifo.pdf" ]
if command -v python3 > /dev/null; then
    python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$work/sock.pdf"
    "$cli" print "$work/s.txc" --pdf "$work/sock.pdf" 2> /dev/null
    check "PDF onto a socket: status 3" [ $? -eq 3 ]
    check "PDF onto a socket: still a socket" [ -S "$work/sock.pdf" ]
fi
printf 'old' > "$work/real.pdf"
ln -s real.pdf "$work/link.pdf"
"$cli" print "$work/s.txc" --pdf "$work/link.pdf" 2> /dev/null
check "PDF through a link to a file: status 0" [ $? -eq 0 ]
check "PDF through a link to a file: link kept" [ -L "$work/link.pdf" ]
check "PDF through a link to a file: the file replaced" [ "$(head -c 5 "$work/real.pdf")" = "%PDF-" ]

# Standard output that takes nothing.
"$cli" copy "$work/s.txc" > /dev/full 2> "$work/err"
check "copy to a full device: status 3" [ $? -eq 3 ]
check "copy to a full device: a message" grep -q "standard output" "$work/err"
"$cli" copy "$work/s.txc" >&- 2> "$work/err"
check "copy to a closed stdout: status 3" [ $? -eq 3 ]

# The printed worksheet is not the worksheet file; the output has the tool's type.
"$cli" print "$work/s.txc" --pdf "$work/s.txc" 2> /dev/null
check "PDF over its own worksheet: status 1" [ $? -eq 1 ]
check "PDF over its own worksheet: worksheet kept" cmp -s "$work/s.txc" "$work/s.orig"
for out in ws.txt ws.TXC ws.txs ws; do
    "$cli" make codebreaker --text "$work/T.txt" -o "$work/$out" 2> "$work/err"
    check "make -o $out: status 1" [ $? -eq 1 ]
    check "make -o $out: names .txc" grep -q '\.txc' "$work/err"
    check "make -o $out: nothing written" [ ! -e "$work/$out" ]
done

# A FIFO as input is refused at once.
timeout 60 "$cli" make codebreaker --text "$work/fifo.pdf" -o "$work/f.txc" 2> "$work/err"
check "FIFO as input: status 3, without waiting" [ $? -eq 3 ]
check "FIFO as input: says why" grep -q "not a regular file" "$work/err"

# One text limit: a longer text is refused, the longest one reads back.
yes 'The quick brown fox jumps over the lazy dog.' | head -c 9000000 > "$work/huge.txt"
"$cli" make codebreaker --text "$work/huge.txt" -o "$work/huge.txc" 2> "$work/err"
check "9 MB text: status 2" [ $? -eq 2 ]
check "9 MB text: names the limit" grep -q "32000" "$work/err"
check "9 MB text: no file" [ ! -e "$work/huge.txc" ]
# Over the size any reader takes it is refused for its length the same way.
yes 'The quick brown fox jumps over the lazy dog.' | head -c 17000000 > "$work/huger.txt"
"$cli" make codebreaker --text "$work/huger.txt" -o "$work/huge.txc" 2> "$work/err"
check "17 MB text: status 2" [ $? -eq 2 ]
check "17 MB text: names the limit" grep -q "32000" "$work/err"
check "17 MB text: no file" [ ! -e "$work/huge.txc" ]
rm -f "$work/huger.txt" "$work/huge.txt"
yes 'The quick brown fox jumps over the lazy dog.' | head -c 31000 > "$work/most.txt"
"$cli" make codebreaker --text "$work/most.txt" -o "$work/most.txc" 2> /dev/null
check "31 kB text: status 0" [ $? -eq 0 ]
"$cli" copy "$work/most.txc" > /dev/null
check "31 kB text: reads back" [ $? -eq 0 ]

# A long text goes on over as many pages as it needs, the key after it.
for i in $(seq 60); do echo "Line $i of the passage."; done > "$work/sixty.txt"
"$cli" make codebreaker --text "$work/sixty.txt" --move 1 -o "$work/sixty.txc" 2> /dev/null
"$cli" print "$work/sixty.txc" --pdf "$work/sixty.pdf" 2> /dev/null
check "60 lines: worksheet status 0" [ $? -eq 0 ]
pages=$(pdfinfo "$work/sixty.pdf" 2> /dev/null | awk '/^Pages:/ { print $2 }')
check "60 lines: worksheet on two pages" [ "${pages:-0}" -eq 2 ]
check "60 lines: last line coded on the worksheet" bash -c "pdftotext '$work/sixty.pdf' - | grep -q 'Mjof 60 pg uif qbttbhf.'"
check "60 lines: key on the last page" bash -c "pdftotext -f 2 -l 2 -layout '$work/sixty.pdf' - | grep -q 'A *B *C *D'"
"$cli" print "$work/sixty.txc" --pdf "$work/sixty-answers.pdf" --answers 2> /dev/null
check "60 lines: answers status 0" [ $? -eq 0 ]
check "60 lines: every line on the answer sheet" \
    [ "$(pdftotext "$work/sixty-answers.pdf" - | grep -o 'Line [0-9]* of the passage\.' | sort -u | wc -l)" -eq 60 ]

# New PDFs take the umask, a printed-over PDF keeps its mode.
( umask 022; "$cli" print "$work/s.txc" --pdf "$work/m.pdf" 2> /dev/null )
check "new PDF with umask 022: 644" [ "$(stat -c %a "$work/m.pdf")" = 644 ]
chmod 640 "$work/m.pdf"
( umask 077; "$cli" print "$work/s.txc" --pdf "$work/m.pdf" 2> /dev/null )
check "printed-over PDF keeps 640" [ "$(stat -c %a "$work/m.pdf")" = 640 ]
( umask 077; "$cli" print "$work/s.txc" --pdf "$work/n.pdf" 2> /dev/null )
check "new PDF with umask 077: 600" [ "$(stat -c %a "$work/n.pdf")" = 600 ]

# Killed mid-save, the CLI takes its temporary file with it. slow_fsync makes
# the save linger while its temporary file exists.
if [ -n "${VANTREL_SLOW_FSYNC:-}" ] && [ -f "$VANTREL_SLOW_FSYNC" ]; then
    set -m  # so that a background job takes SIGINT
    ulimit -c 0  # SIGQUIT leaves no core file
    mkdir "$work/sig"
    # Every signal that ends the program by default takes the temporary
    # file with it.
    for sig in TERM HUP INT QUIT PIPE ALRM USR1 USR2; do
        for what in pdf worksheet; do
            # Each row judges its own run: nothing left by an earlier one.
            rm -f "$work/sig"/.vantrel-save-*
            printf 'old' > "$work/sig/out.pdf"
            cp "$work/s.orig" "$work/sig/out.txc"
            if [ "$what" = pdf ]; then
                LD_PRELOAD="$VANTREL_SLOW_FSYNC" "$cli" print "$work/s.txc" --pdf "$work/sig/out.pdf" 2> /dev/null &
            else
                LD_PRELOAD="$VANTREL_SLOW_FSYNC" "$cli" make codebreaker --text "$work/long.txt" \
                    -o "$work/sig/out.txc" 2> /dev/null &
            fi
            pid=$!
            for _ in $(seq 600); do
                [ "$(leftovers "$work/sig")" -gt 0 ] && break
                sleep 0.05
            done
            check "SIG$sig during the $what save: caught it saving" [ "$(leftovers "$work/sig")" -eq 1 ]
            kill -s "$sig" "$pid"
            wait "$pid" 2> /dev/null
            status=$?
            check "SIG$sig during the $what save: ended by the signal" [ "$status" -eq $((128 + $(kill -l "$sig"))) ]
            check "SIG$sig during the $what save: no temporary file" [ "$(leftovers "$work/sig")" -eq 0 ]
            check "SIG$sig during the $what save: old files kept" \
                bash -c "[ \"\$(cat '$work/sig/out.pdf')\" = old ] && cmp -s '$work/sig/out.txc' '$work/s.orig'"
        done
    done
    # A signal in the moment after the temporary file is made, before the
    # save has taken its name (slowed down here as a loaded machine may).
    for what in pdf worksheet; do
        rm -f "$work/sig"/.vantrel-save-*
        printf 'old' > "$work/sig/out.pdf"
        cp "$work/s.orig" "$work/sig/out.txc"
        if [ "$what" = pdf ]; then
            VANTREL_SLOW_MKSTEMP=1 LD_PRELOAD="$VANTREL_SLOW_FSYNC" "$cli" print "$work/s.txc" \
                --pdf "$work/sig/out.pdf" 2> /dev/null &
        else
            VANTREL_SLOW_MKSTEMP=1 LD_PRELOAD="$VANTREL_SLOW_FSYNC" "$cli" make codebreaker \
                --text "$work/long.txt" -o "$work/sig/out.txc" 2> /dev/null &
        fi
        pid=$!
        for _ in $(seq 600); do
            [ "$(leftovers "$work/sig")" -gt 0 ] && break
            sleep 0.05
        done
        kill -s TERM "$pid"
        wait "$pid" 2> /dev/null
        status=$?
        check "SIGTERM just after the $what save's temporary file is made: ended by it" [ "$status" -eq 143 ]
        check "SIGTERM just after the $what save's temporary file is made: no temporary file" \
            [ "$(leftovers "$work/sig")" -eq 0 ]
    done
    set +m
else
    echo "slow_fsync not given: the signal checks are skipped"
fi

finish
