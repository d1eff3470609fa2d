#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Two runs of ./package from the same commit, at different times, in
# different folders and with the files' times changed in between, make the
# same .deb to the byte; every file and archive member in it carries the
# time of that commit.
# Each run is on a copy of the sources as they are, committed in a
# repository of its own at the time of the tree's last commit. The
# dependencies are taken as installed (./test installs them): in the
# copies, scripts/install-dependencies is a stand-in that does nothing.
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
    local copy=$1 file_time=${2:-}
    mkdir -p "$copy"
    tar -C "$source_dir" --exclude=./build --exclude=./.git --exclude=./.cache -cf - . | tar -C "$copy" -xf -
    printf '#!/bin/sh\nexit 0\n' >"$copy/scripts/install-dependencies"
    [ -z "$file_time" ] || find "$copy" -exec touch -h -d "$file_time" {} +
    git -C "$copy" init -q
    git -C "$copy" add -A
    GIT_COMMITTER_DATE="@$epoch" GIT_AUTHOR_DATE="@$epoch" git -C "$copy" -c user.name=cordalia \
        -c user.email=cordalia@localhost -c commit.gpgsign=false commit -q -m "the tree as it is"
    (cd "$copy" && ./package) >"$copy.log" 2>&1 || { tail -n 40 "$copy.log"; echo "FAIL: ./package failed in $copy"; exit 1; }
    ls "$copy"/build/release/cordalia_*.deb
}
start=$(date +%s)
first=$(make_package "$work/first")
# Another folder, and every file of the sources a year older.
second=$(make_package "$work/second-copy" "@$((start - 366 * 86400))")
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
ar tv "$first" | grep -vqF "$(date -u -d "@$epoch" '+%b %e %H:%M %Y')" && fail "archive members with another time: $(ar tv "$first")"

[ "$failures" -eq 0 ] || { echo "$failures checks failed"; exit 1; }
