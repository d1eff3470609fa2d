#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from the build tree as ./package does, and
# checks it the way Debian and a desktop would: lintian without an error or
# a warning, every file in place, the dependencies, stripped programs, the
# desktop entries, the AppStream metainfo and the manual pages valid, and
# both programs, extracted from the package, showing their window in a
# virtual X server.
# Usage: package_test.sh <cpack> <build directory> <source directory> <version> <icon sizes, comma-separated>
set -euo pipefail

cpack=$1 build_dir=$2 source_dir=$3 version=$4 icon_sizes=$5
skip=77

if ! command -v dpkg-deb >/dev/null; then
    echo "SKIPPED: dpkg-deb is missing, so no Debian package can be looked at here"
    exit "$skip"
fi
source "$(dirname "$0")/../support/real_display.sh"
require_tools dpkg-shlibdeps lintian desktop-file-validate appstreamcli man readelf Xvfb xdotool

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Into a folder of its own, so that the package ./package left in the build
# tree stays as it was.
"$cpack" --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; echo "FAIL: cpack did not make the package"; exit 1; }
arch=$(dpkg --print-architecture)
deb="$work/out/cordalia_${version}-1_${arch}.deb"
[ -f "$deb" ] || { ls "$work/out"; echo "FAIL: no $(basename "$deb")"; exit 1; }
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# lintian: errors and warnings fail; the infos are shown for the log.
lintian --display-info --show-overrides "$deb" 2>/dev/null | tee "$work/lintian.txt" || true
grep -E '^[EW]: ' "$work/lintian.txt" && fail "lintian reports errors or warnings"
lintian --fail-on error,warning "$deb" >/dev/null 2>&1 || fail "lintian fails the package"

# Every file a user's install needs.
dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's,^\./,/,' >"$work/contents.txt"
expected=(
    /usr/share/doc/cordalia/copyright
    /usr/share/doc/cordalia/changelog.Debian.gz
)
for program in cordalia-1024 cordalia-800; do
    id="org.example.tallercordalia.${program//-/_}"
    expected+=(
        "/usr/bin/$program"
        "/usr/share/applications/$program.desktop"
        "/usr/share/metainfo/$id.metainfo.xml"
        "/usr/share/man/man1/$program.1.gz"
        "/usr/share/man/es/man1/$program.1.gz"
        "/usr/share/icons/hicolor/scalable/apps/$program.svg"
    )
    for size in ${icon_sizes//,/ }; do
        expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$program.png")
    done
done
for path in "${expected[@]}"; do
    grep -qxF "$path" "$work/contents.txt" || fail "the package lacks $path"
done

# Read into variables first: under pipefail a grep -q that stops reading
# early could fail the pipe it ends.
field() { dpkg-deb -f "$deb" "$1"; }
# The libraries are what the package depends on; what the programs run
# without is recommended.
depends=$(field Depends | tr ',' '\n')
for dependency in libqt6widgets6 libc6; do
    grep -qE "^ *$dependency( |$)" <<<"$depends" || fail "Depends lacks $dependency: $(field Depends)"
done
for dependency in qt6-wayland qt6-translations-l10n fonts-liberation; do
    grep -qE "^ *$dependency( |$)" <<<"$depends" && fail "Depends holds $dependency, which the programs run without"
done
[ "$(field Recommends)" = "qt6-wayland, qt6-translations-l10n, fonts-liberation" ] ||
    fail "Recommends is '$(field Recommends)', not qt6-wayland, qt6-translations-l10n, fonts-liberation"
[ "$(field Version)" = "${version}-1" ] || fail "Version is '$(field Version)'"

root="$work/root"
dpkg-deb -x "$deb" "$root"

# The copyright file in the machine-readable format, naming the licence.
copyright="$root/usr/share/doc/cordalia/copyright"
[ "$(sed -n 1p "$copyright")" = 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ] ||
    fail "the copyright file is not in the machine-readable format"
grep -q '^License: Expat$' "$copyright" || fail "the copyright file names no MIT (Expat) licence"
changelog=$(zcat "$root/usr/share/doc/cordalia/changelog.Debian.gz")
[[ "${changelog%%$'\n'*}" == "cordalia (${version}-1) "* ]] || fail "the changelog's first entry is not for ${version}-1"

for program in cordalia-1024 cordalia-800; do
    binary="$root/usr/bin/$program"
    sections=$(readelf -S -W "$binary")
    grep -qE '\.symtab|\.debug_' <<<"$sections" && fail "$program carries a symbol table or debug data"

    desktop="$root/usr/share/applications/$program.desktop"
    out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate rejects $program.desktop"
    [ -z "$out" ] || fail "desktop-file-validate on $program.desktop says: $out"
    # One main category, so a menu lists each program once.
    grep -qxE 'Categories=(Education|Science);Math;' "$desktop" || fail "$program.desktop: $(grep Categories "$desktop")"
    # The desktop's busy feedback ends when the window shows, matched by its class.
    grep -qx 'StartupNotify=true' "$desktop" || fail "$program.desktop does not ask for startup notification"
    grep -qx "StartupWMClass=$program" "$desktop" || fail "$program.desktop: $(grep StartupWMClass "$desktop")"

    id="org.example.tallercordalia.${program//-/_}"
    metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
    out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli rejects $id: $out"
    grep -E '^ *[EW]: ' <<<"$out" && fail "appstreamcli warns about $id"
    # Spanish, and the screen each program is laid out for, which tells
    # the two apart.
    grep -qE '<lang( [^>]*)?>es</lang>' "$metainfo" || fail "$id names no Spanish in <languages>"
    case $program in
        cordalia-1024) width=1024 height=768 ;;
        cordalia-800) width=800 height=600 ;;
    esac
    requires=$(sed -n '/<requires>/,/<\/requires>/p' "$metainfo")
    grep -qF "<display_length compare=\"ge\" side=\"longest\">$width</display_length>" <<<"$requires" &&
        grep -qF "<display_length compare=\"ge\" side=\"shortest\">$height</display_length>" <<<"$requires" ||
        fail "$id does not require a display of $width × $height: $requires"
    # The screenshot the metainfo names is one the project ships.
    shot=$(sed -n 's,.*<image>.*/screenshots/\([^<]*\)</image>.*,\1,p' "$metainfo")
    [ -n "$shot" ] && [ -f "$source_dir/apps/identity/screenshots/$shot" ] ||
        fail "$id names screenshot '$shot', which apps/identity/screenshots lacks"

    other=cordalia-800
    [ "$program" = cordalia-1024 ] || other=cordalia-1024
    for language in en es; do
        if [ "$language" = en ]; then
            page="$root/usr/share/man/man1/$program.1.gz"
            sections=("OPTIONS" "EXIT STATUS" "ENVIRONMENT" "SEE ALSO")
        else
            page="$root/usr/share/man/es/man1/$program.1.gz"
            sections=("OPCIONES" "ESTADO DE SALIDA" "ENTORNO" "VÉASE TAMBIÉN")
        fi
        text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$work/man.err") ||
            fail "man cannot show $page"
        [ -s "$work/man.err" ] && fail "man warns about $page: $(cat "$work/man.err")"
        for phrase in "$program" "Listo!" "Borrar Todo" "0,0005" "Escala" "no es un número" "--help" \
            DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR LANG "$other(1)"; do
            grep -qF -- "$phrase" <<<"$text" || fail "$page never says '$phrase'"
        done
        for section in "${sections[@]}"; do
            grep -qx -- "$section" <<<"$text" || fail "$page has no section $section"
        done
        # The exit statuses, each in its own paragraph.
        for status in 0 1; do
            grep -qE "^ +$status +[[:upper:]]" <<<"$text" || fail "$page does not say what status $status means"
        done
    done
done
# man -L finds each language where the pages were put.
for language in en es; do
    page=$(MANPATH="$root/usr/share/man" man -L "$language" -w cordalia-1024 2>/dev/null) || true
    case "$language:$page" in
        en:*/man/man1/cordalia-1024.1.gz | es:*/man/es/man1/cordalia-1024.1.gz) ;;
        *) fail "man -L $language finds '$page'" ;;
    esac
done
out=$(appstreamcli validate-tree --no-net "$root" 2>&1) || fail "appstreamcli rejects the installed tree: $out"

# The programs as installed, in a real X server.
start_virtual_display 1024x768
export QT_QPA_PLATFORM=xcb

for program in cordalia-1024 cordalia-800; do
    "$root/usr/bin/$program" >"$work/$program.log" 2>&1 &
    program_pid=$!
    # The server resets when the previous program leaves, and a client that
    # connects during the reset is turned away; once this program holds its
    # connection no reset comes, so a refused search is only tried again.
    window=
    for _ in 1 2 3; do
        window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Cordalia de Fase' 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        sleep 0.5
    done
    if [ -n "$window" ]; then
        kill -0 "$program_pid" 2>/dev/null || fail "$program ended after showing its window"
        echo "$program from the package shows '$(xdotool getwindowname "$window")'"
    else
        fail "$program from the package never showed its window: $(cat "$work/$program.log")"
    fi
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=
done

[ "$failures" -eq 0 ] || { echo "$failures checks failed"; exit 1; }
echo "the package passes every check"
