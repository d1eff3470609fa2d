#!/bin/sh
# SPDX-License-Identifier: MIT
# Makes the web site's archive:
#   make_web_package.sh <site> <out.zip> <folder name> <epoch file> <copyright.in> <LEEME.txt> <zip>
# The same inputs give the same bytes: the files are staged afresh with
# fixed permissions and the epoch file's time, and listed in one order, in
# UTC, without the extra fields that would carry owners and other times.
set -eu
[ $# -eq 7 ] || { echo "usage: $0 <site> <out.zip> <folder> <epoch file> <copyright.in> <LEEME.txt> <zip>" >&2; exit 2; }
site=$1 out=$2 folder=$3 epoch_file=$4 copyright=$5 readme=$6 zip=$7
epoch=$(cat "$epoch_file")

work=$(mktemp -d "${TMPDIR:-/tmp}/cordalia-web-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
stage="$work/$folder"
mkdir "$stage"
cp "$site"/* "$stage/"
cp "$readme" "$stage/LEEME.txt"
# The licence as plain text from the copyright file's template: its holder,
# and the licence's paragraph without the format's indentation and its
# " ." for an empty line.
{
    sed -n 's/^Copyright: /Copyright (c) /p' "$copyright" | head -n 1
    echo
    awk '/^License: Expat$/ { n++; next } n == 2 && /^ / { sub(/^ /, ""); if ($0 == ".") $0 = ""; print; next }
         n == 2 { exit }' "$copyright"
} >"$stage/LICENSE.txt"
chmod 0755 "$stage"
chmod 0644 "$stage"/*
touch -d "@$epoch" "$stage"/* "$stage"

rm -f "$out"
(cd "$work" && find "$folder" | LC_ALL=C sort | LC_ALL=C TZ=UTC "$zip" -X -D -q -9 "$work/site.zip" -@)
mv "$work/site.zip" "$out"
