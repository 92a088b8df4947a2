#!/usr/bin/env bash
# A print scheduler of the tests' own: a cupsd with its configuration, spool,
# cache, state and logs in one temporary folder, listening only on a local
# socket there, with one queue that turns every job into a PDF file
# (cups-pdf). The machine's own scheduler and settings are never touched.
#
#   cups_scheduler.sh start DIR [OWNER_PID]
#       starts it in DIR (made if missing; left empty by the caller) and returns once it takes
#       jobs. DIR/env then holds, as shell assignments:
#         CUPS_SERVER      the socket, for every client of the scheduler
#         CUPS_SERVERROOT  DIR/conf, so that no lpoptions of the machine apply
#         QUEUE            the PDF queue's name
#         QUEUE_OUT        the folder its PDF files go to (cups-pdf names a
#                          file after the job's title)
#       When OWNER_PID ends, the scheduler is stopped and DIR removed, so a
#       test that dies leaves nothing running. Status 77 with a message on
#       stderr when the scheduler cannot be had here (cupsd or cups-pdf not
#       installed, or no answer within a few seconds); DIR is removed then.
#   cups_scheduler.sh stop DIR
#       stops it and removes DIR.
#
# A bash test may source this file and call cups_start and cups_stop.
set -u

cups_ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
cups_queue=vantrel-pdf

cups_skip() {
    echo "SKIPPED: no print scheduler for this test: $*" >&2
    return 77
}

# The folder cups-pdf writes the current user's jobs to: the Out line of its
# configuration, with ${HOME} and ${USER} filled in.
cups_out_folder() {
    local user home out
    user=$(id -un)
    home=$(getent passwd "$user" | cut -d: -f6)
    out=$(sed -n 's/^[[:space:]]*Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n 1)
    [ -n "$out" ] || out='/var/spool/cups-pdf/${USER}'
    out=${out//'${HOME}'/$home}
    out=${out//'${USER}'/$user}
    printf '%s\n' "$out"
}

cups_stop() {
    local dir=$1 pid
    if [ -f "$dir/cupsd.pid" ]; then
        pid=$(cat "$dir/cupsd.pid")
        kill "$pid" 2>/dev/null
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null
    fi
    if [ -f "$dir/watch.pid" ]; then
        kill "$(cat "$dir/watch.pid")" 2>/dev/null
    fi
    rm -rf "$dir"
}

cups_start() {
    local dir=$1 owner=${2:-$$} cupsd pid
    cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
    [ -x "$cupsd" ] || { cups_skip "cupsd is not installed (cups-daemon)"; return; }
    [ -x /usr/lib/cups/backend/cups-pdf ] && [ -f "$cups_ppd" ] ||
        { cups_skip "cups-pdf is not installed (printer-driver-cups-pdf)"; return; }
    command -v lpadmin > /dev/null && command -v lpstat > /dev/null ||
        { cups_skip "lpadmin and lpstat are not installed (cups-client)"; return; }
    [ "$(id -u)" -eq 0 ] || { cups_skip "cups-pdf writes its files only for a scheduler run as root"; return; }

    mkdir -p "$dir" || return 1
    # The filters run as lp and must reach the spool inside.
    chmod 0755 "$dir"
    mkdir -p "$dir/conf/ppd" "$dir/log" "$dir/cache" "$dir/state" "$dir/spool/tmp"
    cat > "$dir/conf/cups-files.conf" <<EOF
ServerRoot $dir/conf
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/state/printcap
FileDevice No
EOF
    cat > "$dir/conf/cupsd.conf" <<EOF
Listen $dir/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF
    export CUPS_SERVER=$dir/cups.sock
    export CUPS_SERVERROOT=$dir/conf
    # Started apart from the caller's output, so that a test runner that
    # reads it is never held open by the scheduler.
    setsid "$cupsd" -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" \
        < /dev/null > "$dir/log/cupsd.out" 2>&1 &
    pid=$!
    echo "$pid" > "$dir/cupsd.pid"
    (
        while kill -0 "$owner" 2>/dev/null && kill -0 "$pid" 2>/dev/null; do sleep 1; done
        kill "$pid" 2>/dev/null
        sleep 1
        kill -9 "$pid" 2>/dev/null
        rm -rf "$dir"
    ) < /dev/null > /dev/null 2>&1 &
    echo $! > "$dir/watch.pid"

    local up=0
    for _ in $(seq 100); do
        if [ -S "$dir/cups.sock" ] && LC_ALL=C lpstat -r 2>/dev/null | grep -q "is running"; then
            up=1
            break
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ "$up" -ne 1 ]; then
        local why
        why=$(tail -n 3 "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null | tr '\n' ' ')
        cups_stop "$dir"
        cups_skip "cupsd did not come up: $why"
        return
    fi
    # The queue turns a PDF job into PostScript for cups-pdf; pdftocairo (the
    # other renderers draw the letters as pictures) keeps the text of the PDF
    # it writes readable.
    if ! lpadmin -p "$cups_queue" -E -v cups-pdf:/ -P "$cups_ppd" -o pdftops-renderer-default=pdftocairo \
        > "$dir/log/lpadmin.out" 2>&1; then
        local why
        why=$(cat "$dir/log/lpadmin.out")
        cups_stop "$dir"
        cups_skip "the PDF queue could not be added: $why"
        return
    fi
    {
        printf 'CUPS_SERVER=%q\n' "$CUPS_SERVER"
        printf 'CUPS_SERVERROOT=%q\n' "$CUPS_SERVERROOT"
        printf 'QUEUE=%q\n' "$cups_queue"
        printf 'QUEUE_OUT=%q\n' "$(cups_out_folder)"
    } > "$dir/env"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    case "${1:-}" in
    start)
        [ $# -ge 2 ] || { echo "usage: $0 start DIR [OWNER_PID]" >&2; exit 1; }
        cups_start "$2" "${3:-$PPID}"
        exit $?
        ;;
    stop)
        [ $# -eq 2 ] || { echo "usage: $0 stop DIR" >&2; exit 1; }
        cups_stop "$2"
        ;;
    *)
        echo "usage: $0 start DIR [OWNER_PID] | stop DIR" >&2
        exit 1
        ;;
    esac
fi
