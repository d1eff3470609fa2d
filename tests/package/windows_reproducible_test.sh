#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows packages are the same bytes however often they are made from
# the same sources: the build's archive, installer and MSI are made twice more,
# seconds later, from copies of the programs at other paths and with other
# file times, under other time zones, locales and umasks, and all three
# must match byte for byte. The archive's file times are the time the
# build took from the last commit, not the time of making.
# Usage: windows_reproducible_test.sh <make_windows_package.sh> <settings> <zip> <setup.exe> <msi>
set -euo pipefail

[ $# -eq 5 ] || { echo "usage: $0 <make_windows_package.sh> <settings> <zip> <setup.exe> <msi>" >&2; exit 2; }
maker=$1 settings=$2 zip=$3 setup=$4 msi=$5
skip=77
for tool in unzip zipinfo cmp; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is missing"; exit "$skip"; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The programs the build packaged, as the build made them (the packages
# hold them stripped).
mkdir "$work/programs"
(. "$settings" && cp "$input_1024" "$work/programs/cordalia-1024.exe" && cp "$input_800" "$work/programs/cordalia-800.exe")

# make_again <run> <time zone> <locale> <umask> <programs' file time>
make_again() {
    local run=$1 zone=$2 locale=$3 mask=$4 when=$5
    mkdir -p "$work/$run/in"
    cp "$work/programs/"*.exe "$work/$run/in/"
    touch -d "$when" "$work/$run/in/"*.exe
    if ! (umask "$mask" && TZ=$zone LC_ALL=$locale "$maker" "$settings" "$work/$run/out" \
        "$work/$run/in/cordalia-1024.exe" "$work/$run/in/cordalia-800.exe") >"$work/$run.log" 2>&1; then
        cat "$work/$run.log"
        fail "the $run making failed"
    fi
}
make_again again UTC C.UTF-8 022 now
# Past the archive's two-second clock, so that a time of making would show.
sleep 2
make_again "once more" XYZ-09:30 C 077 "2001-02-03 04:05:06"

for made in "$zip" "$setup" "$msi"; do
    name=$(basename "$made")
    for run in again "once more"; do
        copy="$work/$run/out/$name"
        [ -f "$copy" ] || { fail "the $run making made no $name"; continue; }
        if ! cmp "$made" "$copy"; then
            fail "$name made $run differs from the build's"
            if [[ $name == *.zip ]]; then
                diff <(zipinfo -v "$made" | tail -n +2) <(zipinfo -v "$copy" | tail -n +2) | head -n 40 || true
            fi
        fi
    done
done

# Every file of the archive carries the build's time, in UTC, to the two
# seconds an MS-DOS time can tell.
epoch=$(. "$settings" && cat "$epoch_file")
checked=0
while read -r when name; do
    seconds=$(TZ=UTC date -d "${when:0:4}-${when:4:2}-${when:6:2} ${when:9:2}:${when:11:2}:${when:13:2}" +%s)
    offset=$((seconds - epoch))
    [ "$offset" -ge -1 ] && [ "$offset" -le 1 ] ||
        fail "$name in the archive has the time $when, not that of the build, $(TZ=UTC date -d "@$epoch" +%Y%m%d.%H%M%S)"
    checked=$((checked + 1))
done < <(zipinfo -T "$zip" | awk '$1 ~ /^-/ && NF == 8 { print $7, $8 }')
[ "$checked" -eq 4 ] || fail "read the times of $checked files of the archive, not of its four"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "the build's archive, installer and MSI were made again byte for byte"
