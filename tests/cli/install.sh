#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: the two programs in bin/, the
# toolbar bitmaps in share/vantrel/, the desktop entry, the worksheet file
# types and their icons where the desktop looks for them. The installed
# programs answer --version and --help from there, and the program started
# without a display says so in one line and ends with status 1.
set -u
cli=$1
build=$(dirname "$cli")
while [ ! -f "$build/CMakeCache.txt" ] && [ "$build" != / ]; do
    build=$(dirname "$build")
done
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.bash"

prefix=$work/prefix
if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "FAIL: cmake --install $build"
    echo "0 passed, 1 failed"
    exit 1
fi
share=$prefix/share
types=(crossword:.vnx wordsearch:.vnw wordscrambler:.vns textmaze:.txm codebreaker:.txc textscrambler:.txs)

check "programs in bin" test -x "$prefix/bin/vantrel" -a -x "$prefix/bin/vantrel-cli"
check "68 toolbar bitmaps" test "$(ls "$share"/vantrel/Buttons/button*_[1-4].bmp | wc -l)" -eq 68
check "program icon" test -s "$share/icons/hicolor/64x64/apps/vantrel.png"

icons_present() {
    local t size
    for t in "${types[@]}"; do
        for size in 32 48 64 128; do
            [ -s "$share/icons/hicolor/${size}x${size}/mimetypes/application-x-vantrel-${t%%:*}.png" ] || return 1
        done
    done
}
check "an icon per file type and size" icons_present

desktop=$share/applications/vantrel.desktop
check "desktop entry valid" desktop-file-validate "$desktop"
check "desktop entry passes the file" grep -qx 'Exec=vantrel %f' "$desktop"

# The database the desktop builds from the file types knows each extension,
# letter case included, and the desktop entry opens every type.
mime_types_known() {
    update-mime-database "$share/mime" >"$work/mime.log" 2>&1 || { cat "$work/mime.log"; return 1; }
    local t name ext
    for t in "${types[@]}"; do
        name=${t%%:*}
        ext=${t#*:}
        grep -qx "50:application/x-vantrel-$name:\\*$ext:cs" "$share/mime/globs2" || { echo "no glob for $ext"; return 1; }
        grep -q "MimeType=.*application/x-vantrel-$name;" "$desktop" || { echo "desktop lacks $name"; return 1; }
        grep -qx "application/x-vantrel-$name:application-x-vantrel-$name" "$share/mime/icons" ||
            { echo "no icon for $name"; return 1; }
    done
}
check "file types" mime_types_known

version=$(grep -m1 '^CMAKE_PROJECT_VERSION:' "$build/CMakeCache.txt" | cut -d= -f2)
check "installed vantrel-cli --version" test "$("$prefix/bin/vantrel-cli" --version)" = "vantrel-cli $version"
check "installed vantrel --version" test "$("$prefix/bin/vantrel" --version)" = "vantrel $version"
check "installed vantrel --help" test "$("$prefix/bin/vantrel" --help | head -n 1)" = "Usage: vantrel [FILE]"

# Without a display: one line on stderr, nothing on stdout, status 1.
no_display() {
    local expected=$1
    shift
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$prefix/bin/vantrel" >"$work/out" 2>"$work/err"
    local status=$?
    [ $status -eq 1 ] || { echo "status $status"; cat "$work/err"; return 1; }
    [ ! -s "$work/out" ] || { echo "stdout:"; cat "$work/out"; return 1; }
    [ "$(wc -l <"$work/err")" -eq 1 ] || { echo "stderr:"; cat "$work/err"; return 1; }
    grep -q "$expected" "$work/err" || { cat "$work/err"; return 1; }
}
check "no display set" no_display "neither DISPLAY nor WAYLAND_DISPLAY is set" -u DISPLAY
check "a display that cannot be opened" no_display "cannot open the display :4097" DISPLAY=:4097

finish
