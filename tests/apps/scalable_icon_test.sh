#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The scalable icon shows the picture of the pixel icons: rendered at 32
# pixels by librsvg, as desktops render it, it has the colour of the
# 32-pixel PNG wherever that PNG is of one colour three pixels across.
# Slanted edges fall between the pixels' steps, so only such inner pixels
# must agree.
# Usage: scalable_icon_test.sh <icon directory>
set -euo pipefail

dir=$1
for tool in rsvg-convert convert; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-dependencies installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rsvg-convert -w 32 -h 32 "$dir/cordalia.svg" -o "$work/svg.png"
pixels() { convert "$1" -depth 8 txt:- | sed -n 's/^\([0-9]*\),\([0-9]*\): (\([^)]*\)).*/\1 \2 \3/p' | tr ',' ' '; }
pixels "$dir/cordalia-32.png" >"$work/png.txt"
pixels "$work/svg.png" >"$work/svg.txt"

awk '
    # Fully clear pixels count as one colour whatever their RGB.
    function key(r, g, b, a) { return a == 0 ? "clear" : r "," g "," b "," a }
    FNR == NR { png[$1, $2] = key($3, $4, $5, $6); next }
    { svg[$1, $2] = $3 " " $4 " " $5 " " $6 }
    END {
        inner = 0; wrong = 0
        for (y = 1; y < 31; y++) for (x = 1; x < 31; x++) {
            uniform = 1
            for (dy = -1; dy <= 1; dy++) for (dx = -1; dx <= 1; dx++)
                if (png[x + dx, y + dy] != png[x, y]) uniform = 0
            if (!uniform) continue
            inner++
            split(svg[x, y], s, " ")
            if (png[x, y] == "clear") { ok = s[4] <= 16 }
            else {
                split(png[x, y], p, ",")
                ok = 1
                for (i = 1; i <= 4; i++) if (p[i] - s[i] > 16 || s[i] - p[i] > 16) ok = 0
            }
            if (!ok) { wrong++; if (wrong <= 10) printf "pixel %d,%d: PNG %s, SVG %s\n", x, y, png[x, y], svg[x, y] }
        }
        printf "%d inner pixels, %d differ\n", inner, wrong
        if (inner < 400 || wrong > 0) exit 1
    }' "$work/png.txt" "$work/svg.txt"
