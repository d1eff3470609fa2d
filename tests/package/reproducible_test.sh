#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Two runs of ./package from the same commit, at different times, in
# different folders, with the files' times changed in between and under
# umasks 0022 and 0027, make the same .deb to the byte; every file and
# archive member in it carries the time of that commit, every folder in it
# is 0755 and every member of the archive 0644.
# Each run is on a copy of the sources as they are, committed in a
# repository of its own at the time of the tree's last commit. The
# dependencies are taken as installed (./test installs them): in the
# copies, scripts/install-dependencies is a stand-in that does nothing. So
# is scripts/package-windows, which would cross-build both programs for
# Windows in each copy: the Windows packages are made twice more, and
# compared, by the Windows build's own windows_reproducible_test.
# Usage: reproducible_test.sh <source directory>
set -euo pipefail
export TZ=UTC

source_dir=$1
for tool in git dpkg-deb ar cmp tar; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-dependencies installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

epoch=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null) || epoch=1700000000
echo "the commit's time: $epoch ($(date -d "@$epoch"))"

# Each build takes a few cores, not all of them: other tests run beside it.
jobs=$(nproc)
[ "$jobs" -le 4 ] || jobs=4
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}
# As ./package is run: the time comes from the commit, never from here.
unset SOURCE_DATE_EPOCH

make_package() {
    local copy=$1 mask=$2 file_time=${3:-}
    mkdir -p "$copy"
    tar -C "$source_dir" --exclude=./build --exclude=./.git --exclude=./.cache -cf - . | tar -C "$copy" -xf -
    printf '#!/bin/sh\nexit 0\n' >"$copy/scripts/install-dependencies"
    printf '#!/bin/sh\nexit 0\n' >"$copy/scripts/package-windows"
    [ -z "$file_time" ] || find "$copy" -exec touch -h -d "$file_time" {} +
    git -C "$copy" init -q
    git -C "$copy" add -A
    GIT_COMMITTER_DATE="@$epoch" GIT_AUTHOR_DATE="@$epoch" git -C "$copy" -c user.name=cordalia \
        -c user.email=cordalia@localhost -c commit.gpgsign=false commit -q -m "the tree as it is"
    (umask "$mask" && cd "$copy" && ./package) >"$copy.log" 2>&1 || { tail -n 40 "$copy.log"; echo "FAIL: ./package failed in $copy"; exit 1; }
    ls "$copy"/build/release/cordalia_*.deb
}
start=$(date +%s)
first=$(make_package "$work/first" 0022)
# Another folder, every file of the sources a year older, and a umask that
# keeps everything from others.
second=$(make_package "$work/second-copy" 0027 "@$((start - 366 * 86400))")
echo "two packages made in $(($(date +%s) - start)) s"

if cmp "$first" "$second"; then
    echo "both packages are the same to the byte: $(sha256sum <"$first" | cut -d' ' -f1)"
else
    fail "the two packages differ"
    # Where: the archive's members, then the files.
    for deb in "$first" "$second"; do
        dir="$deb.parts"
        mkdir -p "$dir/root"
        (cd "$dir" && ar x "$deb")
        dpkg-deb -x "$deb" "$dir/root"
    done
    for member in $(cd "$first.parts" && ls); do
        [ -f "$first.parts/$member" ] || continue
        cmp -s "$first.parts/$member" "$second.parts/$member" || echo "member $member differs"
    done
    diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$second") || true
    (cd "$first.parts/root" && find . -type f) | while read -r file; do
        cmp -s "$first.parts/root/$file" "$second.parts/root/$file" || echo "file $file differs"
    done
fi

# Every file and folder in the package carries the package's time.
expected=$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M')
others=$(dpkg-deb -c "$first" | awk -v t="$expected" '($4 " " $5) != t')
[ -z "$others" ] || fail "entries with another time than $expected: $(head -n 3 <<<"$others")"
# Folders as Debian ships them, in both packages; the files' own modes
# are package_test's.
for deb in "$first" "$second"; do
    folders=$(dpkg-deb -c "$deb" | awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"')
    [ -z "$folders" ] || fail "folders not 0755 in $deb: $(head -n 3 <<<"$folders")"
    members=$(ar tv "$deb" | awk '$1 != "rw-r--r--"')
    [ -z "$members" ] || fail "archive members not 0644 in $deb: $members"
done
ar tv "$first" | grep -vqF "$(date -u -d "@$epoch" '+%b %e %H:%M %Y')" && fail "archive members with another time: $(ar tv "$first")"

[ "$failures" -eq 0 ] || { echo "$failures checks failed"; exit 1; }
