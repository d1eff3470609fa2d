#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The pictures of the window in the tree, which the README and the software
# centres show, are the programs as they are: made again from the programs
# built here by scripts/make-screenshots, they are the same pixel for pixel.
# Usage: screenshots_test.sh <source directory> <folder of the programs>
set -euo pipefail

source_dir=$1 programs=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$source_dir/scripts/make-screenshots" --programs "$programs" --into "$work"

failures=0
for program in cordalia-1024 cordalia-800; do
    kept="$source_dir/apps/identity/screenshots/$program.png"
    made="$work/$program.png"
    if [ "$(identify -format '%wx%h' "$kept")" != "$(identify -format '%wx%h' "$made")" ]; then
        echo "FAIL: $program.png is $(identify -format '%wx%h' "$kept"), the window $(identify -format '%wx%h' "$made")"
        failures=$((failures + 1))
        continue
    fi
    differing=$(compare -metric AE "$kept" "$made" null: 2>&1 || true)
    if [ "$differing" != 0 ]; then
        echo "FAIL: $program.png differs from the window in $differing pixels: run scripts/make-screenshots, look at the pictures and commit them"
        failures=$((failures + 1))
    else
        echo "$program.png is the window as it is"
    fi
done
[ "$failures" -eq 0 ]
