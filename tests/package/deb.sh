#!/usr/bin/env bash
# The Debian package as a user's machine gets it: `cpack -G DEB` into a
# temporary folder, unpacked with `dpkg -x` into a scratch root, and checked
# there: the control fields, the files (programs, pages, completion, icons,
# copyright, changelog, software-centre entry), the worksheet file types the
# desktop learns from it, the packaged programs running, the manual pages
# rendering, and lintian, appstreamcli and desktop-file-validate passing.
# Usage: deb.sh BUILD_DIR VERSION
set -u
build=$1
version=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.bash"

if ! (cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1); then
    cat "$work/cpack.log"
    echo "FAIL: cpack -G DEB"
    echo "0 passed, 1 failed"
    exit 1
fi
deb=$work/out/vantrel_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
    ls "$work/out"
    echo "FAIL: no $deb"
    echo "0 passed, 1 failed"
    exit 1
fi
# lintian takes seconds: it reads the package while the checks below run.
lintian --fail-on none --pedantic --info "$deb" >"$work/lintian.txt" 2>&1 &
lintian_pid=$!
root=$work/root
dpkg -x "$deb" "$root"
share=$root/usr/share
types=(crossword:.vnx wordsearch:.vnw wordscrambler:.vns textmaze:.txm codebreaker:.txc textscrambler:.txs)

# --- Control fields: who, what, where in the archive, and the libraries the
# programs link as dpkg-shlibdeps found them.
field() { dpkg-deb -f "$deb" "$1"; }
check "package name and version" test "$(field Package) $(field Version)" = "vantrel $version"
check "section" test "$(field Section)" = education
check "maintainer names the project" grep -q Vantrel <<<"$(field Maintainer)"
check "description with a long part" test "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 5
depends_on() {
    local p names
    names=$(field Depends | tr ',' '\n' | awk '{print $1}')
    for p in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libcups2 \
        qt6-qpa-plugins fonts-liberation; do
        grep -qxF "$p" <<<"$names" || { echo "Depends lacks $p: $(field Depends)"; return 1; }
    done
}
check "dependencies computed from the programs" depends_on

# --- The files, each where the desktop, man and bash look for it.
files_present() {
    local f
    for f in bin/vantrel bin/vantrel-cli share/applications/vantrel.desktop \
        share/metainfo/io.github.vantrel.Vantrel.metainfo.xml share/mime/packages/vantrel.xml \
        share/man/man1/vantrel.1.gz share/man/man1/vantrel-cli.1.gz \
        share/bash-completion/completions/vantrel-cli \
        share/doc/vantrel/copyright share/doc/vantrel/changelog.gz \
        share/vantrel/vantrel.png share/vantrel/Buttons/button16_4.bmp; do
        [ -s "$root/usr/$f" ] || { echo "missing usr/$f"; return 1; }
    done
    [ -x "$root/usr/bin/vantrel" ] && [ -x "$root/usr/bin/vantrel-cli" ]
}
check "files in place" files_present

check "copyright machine-readable, GPL-3+" grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
    "$share/doc/vantrel/copyright"
check "copyright license" grep -qx 'License: GPL-3+' "$share/doc/vantrel/copyright"
check "changelog names this version" test "$(zcat "$share/doc/vantrel/changelog.gz" | head -n 1 | cut -d' ' -f2)" = "($version)"

# Every icon of the theme's sizes is a PNG of that size; the scalable ones
# are SVG drawings.
icons_present() {
    local size t info
    for size in 16 22 24 32 48 64 128 256; do
        for icon in apps/vantrel "${types[@]/#/mimetypes/application-x-vantrel-}"; do
            icon=${icon%%:*}
            info=$(file -b "$share/icons/hicolor/${size}x${size}/$icon.png")
            [[ $info == "PNG image data, $size x $size,"* ]] || { echo "${size}x${size}/$icon.png: $info"; return 1; }
        done
    done
    for icon in apps/vantrel "${types[@]/#/mimetypes/application-x-vantrel-}"; do
        icon=${icon%%:*}
        info=$(file -b "$share/icons/hicolor/scalable/$icon.svg")
        [[ $info == "SVG Scalable Vector Graphics image"* ]] || { echo "scalable/$icon.svg: $info"; return 1; }
    done
}
check "icons at every size and scalable" icons_present

# --- The file types: the MIME database built from the package knows each
# extension (letter case included) with its icon, and the desktop entry and
# the software-centre entry both offer every type.
desktop=$share/applications/vantrel.desktop
metainfo=$share/metainfo/io.github.vantrel.Vantrel.metainfo.xml
mime_types_known() {
    update-mime-database "$share/mime" >"$work/mime.log" 2>&1 || { cat "$work/mime.log"; return 1; }
    local t name ext
    for t in "${types[@]}"; do
        name=${t%%:*}
        ext=${t#*:}
        grep -qx "50:application/x-vantrel-$name:\\*$ext:cs" "$share/mime/globs2" || { echo "no glob for $ext"; return 1; }
        grep -qx "application/x-vantrel-$name:application-x-vantrel-$name" "$share/mime/icons" ||
            { echo "no icon for $name"; return 1; }
        grep -q "^MimeType=.*application/x-vantrel-$name;" "$desktop" || { echo "desktop entry lacks $name"; return 1; }
        grep -q "<mediatype>application/x-vantrel-$name</mediatype>" "$metainfo" ||
            { echo "metainfo lacks $name"; return 1; }
    done
    [ "$(grep -c 'glob pattern' "$share/mime/packages/vantrel.xml")" -eq ${#types[@]} ] || {
        echo "the package declares other types than the six"
        return 1
    }
}
check "worksheet file types" mime_types_known
check "metainfo release is this version" grep -q "<release version=\"$version\"" "$metainfo"

# --- The packaged programs run from the scratch root.
check "packaged vantrel-cli --version" test "$("$root/usr/bin/vantrel-cli" --version)" = "vantrel-cli $version"
check "packaged vantrel --version" test "$("$root/usr/bin/vantrel" --version)" = "vantrel $version"

# --- The manual pages render without a warning from man or groff, have the
# sections a reader looks for, and name every option the programs' --help
# lists, so that a new option cannot be forgotten in its page.
page_renders() {
    local page=$1 section
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/man1/$page.1.gz" >"$work/$page.txt" 2>"$work/$page.err" ||
        { cat "$work/$page.err"; return 1; }
    [ ! -s "$work/$page.err" ] || { cat "$work/$page.err"; return 1; }
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" EXAMPLES "SEE ALSO"; do
        grep -qx "$section" "$work/$page.txt" || { echo "$page(1) lacks $section"; return 1; }
    done
}
options_documented() {
    local page=$1 option
    for option in $("$root/usr/bin/$page" --help | grep -oE -- '(^|[ [(|])--?[a-z][a-z-]*' | grep -oE -- '--?[a-z-]+' | sort -u); do
        grep -q -- "$option" "$work/$page.txt" || { echo "$page(1) lacks $option"; return 1; }
    done
}
for page in vantrel vantrel-cli; do
    check "man -l $page" page_renders $page
    check "$page(1) names every option of --help" options_documented $page
done

# --- Bash completion of vantrel-cli: what a Tab offers after each prefix.
# Each row: the words typed (the last one is completed), then the offers
# expected, with "!" before an offer that must be absent.
completion_table=(
    "|mak|make"
    "|make |crossword wordsearch wordscrambler textmaze codebreaker textscrambler"
    "|make textmaze --|--text --across --down --fill --spaced --boxed ! --size ! --words"
    "|make wordsearch --|--words --size --directions --distracters ! --text ! --across"
    "|make wordsearch --case |upper lower ! typed"
    "|make codebreaker --code |all vowels consonants"
    "|make textscrambler --style |letters words sentences"
    "|make wordsearch --words |words.txt ! a.vnw"
    "|make wordsearch --words words.txt -o |a.vnw ! b.txm ! words.txt"
    "|make textmaze --text story.txt -o |b.txm ! a.vnw"
    "|copy |a.vnw b.txm ! words.txt ! answers.pdf"
    "|print a.vnw --|--pdf --printer --answers --clues --number-lines"
    "|print a.vnw --pdf |answers.pdf ! a.vnw"
    "|print a.vnw --clues |words clues none"
)
completion_offers() {
    local typed=$1 expected=$2 offers word absent=0
    offers=$(cd "$work/files" && bash --norc --noprofile -c '
        source /usr/share/bash-completion/bash_completion
        source "$1"
        read -ra COMP_WORDS <<<"vantrel-cli $2"
        [[ $2 == *" " || -z $2 ]] && COMP_WORDS+=("")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMP_LINE="vantrel-cli $2"
        COMP_POINT=${#COMP_LINE}
        _vantrel_cli vantrel-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
        printf "%s\n" "${COMPREPLY[@]}"' _ "$share/bash-completion/completions/vantrel-cli" "$typed")
    for word in $expected; do
        if [ "$word" = "!" ]; then
            absent=1
            continue
        fi
        if [ $absent -eq 1 ]; then
            grep -qxF -- "$word" <<<"$offers" && { echo "'$typed' offers $word: $offers"; return 1; }
        else
            grep -qxF -- "$word" <<<"$offers" || { echo "'$typed' does not offer $word:" $offers; return 1; }
        fi
        absent=0
    done
}
if [ -f /usr/share/bash-completion/bash_completion ]; then
    mkdir "$work/files"
    touch "$work/files/"{a.vnw,b.txm,words.txt,answers.pdf}
    for row in "${completion_table[@]}"; do
        IFS='|' read -r _ typed expected <<<"$row"
        check "completion of '$typed'" completion_offers "$typed" "$expected"
    done
else
    echo "FAIL: bash-completion is not installed (scripts/setup.sh installs it)"
    failed=$((failed + 1))
fi

# --- The checkers Debian and the software centres use. Built without a
# contact address (the project has none of its own yet), lintian's only
# complaints left are the two about it: the maintainer field and the
# changelog's signature line name the project without an address. Built with
# one, none is left.
lintian_clean() {
    wait $lintian_pid || { cat "$work/lintian.txt"; return 1; }
    local left
    left=$(grep -E '^[EW]: ' "$work/lintian.txt" || true)
    if ! grep -qE '<[^<>@ ]+@[^<> ]+>$' <<<"$(field Maintainer)"; then
        left=$(grep -vE '^E: vantrel: malformed-contact Maintainer ' <<<"$left" |
            grep -vE '^W: vantrel: syntax-error-in-debian-changelog "(badly formatted trailer line|found eof where expected more change data or trailer)" \[usr/share/doc/vantrel/changelog.gz:[0-9]+\]$' || true)
    fi
    [ -z "$left" ] || { echo "$left"; return 1; }
}
# The changelog is signed by the package's maintainer.
signed_by_maintainer() {
    gzip -dc "$share/doc/vantrel/changelog.gz" | grep -qF -- " -- $(field Maintainer)  "
}
check "the changelog is signed by the maintainer" signed_by_maintainer
check "lintian: no error or warning" lintian_clean
# Built as Debian builds its packages: the checked string and memory functions.
fortified() {
    ! grep -E '^I: vantrel: hardening-no-fortify-functions' "$work/lintian.txt"
}
check "lintian: the programs use the checked C library functions" fortified
# A command that passes quietly; its output shown when it fails.
quietly() {
    "$@" >"$work/quiet.log" 2>&1 || { cat "$work/quiet.log"; return 1; }
}
check "appstreamcli validate" quietly appstreamcli validate --no-net --explain "$metainfo"
check "desktop-file-validate" quietly desktop-file-validate "$desktop"

finish
