#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The site's archive holds the site, the read-me and the licence under one
# folder, and is the same bytes when made again from a copy of the site
# with other file times, under another time zone, locale and umask.
#   web_package_test.sh <make_web_package.sh> <site> <copyright.in> <LEEME.txt> <zip>
set -euo pipefail
maker=$1 site=$2 copyright=$3 readme=$4 zip=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo 1700000000 >"$work/epoch"

"$maker" "$site" "$work/one.zip" cordalia-web "$work/epoch" "$copyright" "$readme" "$zip"
cp -r "$site" "$work/copy"
touch -d '2001-02-03 04:05' "$work/copy"/*
(umask 077 && TZ=Asia/Kolkata LC_ALL=C.UTF-8 "$maker" "$work/copy" "$work/two.zip" cordalia-web "$work/epoch" \
    "$copyright" "$readme" "$zip")

failed=0
if cmp -s "$work/one.zip" "$work/two.zip"; then
    echo "ok   made twice, the same $(stat -c %s "$work/one.zip") bytes"
else
    echo "FAIL made twice, the archives differ"
    failed=1
fi
listed=$(unzip -Z1 "$work/one.zip" | LC_ALL=C sort | tr '\n' ' ')
expected=$( (echo cordalia-web/LEEME.txt; echo cordalia-web/LICENSE.txt
    for f in "$site"/*; do echo "cordalia-web/$(basename "$f")"; done) | LC_ALL=C sort | tr '\n' ' ')
if [ "$listed" = "$expected" ]; then
    echo "ok   it holds the site, LEEME.txt and LICENSE.txt: $listed"
else
    echo "FAIL it holds $listed instead of $expected"
    failed=1
fi
unzip -p "$work/one.zip" cordalia-web/LICENSE.txt | grep -q 'Permission is hereby granted' ||
    { echo "FAIL LICENSE.txt has no licence"; failed=1; }
exit "$failed"
