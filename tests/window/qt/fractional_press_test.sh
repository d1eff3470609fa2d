#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real cordalia-1024 in a real X server at a fractional scale factor:
# real presses on runs of neighbouring device pixels of the plot (the first
# six of a row, the first six of a column, the last column and the last
# row) must each seed the device pixel under the pointer. After them the
# plot on the screen must be, pixel for pixel, the core's own canvas after
# the same presses (written by reference_canvas): a press that seeded the
# pixel before would trace another curve.
# Usage: fractional_press_test.sh <path to cordalia-1024> <path to reference_canvas> <scale factor>
set -euo pipefail

program=$1
reference=$2
scale=$3
source "$(dirname "$0")/../../support/real_display.sh"
require_tools Xvfb xdotool import convert compare identify

device() { awk -v n="$1" -v s="$scale" 'BEGIN { printf "%d", n * s + 0.5 }'; }

start_virtual_display "$(device 1024)x$(device 768)"
export QT_SCALE_FACTOR=$scale

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Cordalia de Fase" | head -n 1) ||
    { echo "the window never appeared"; cat "$work/program.log"; exit 1; }

# The plot's corner in the client area, in device pixels.
plot_left=$(device 40) plot_top=$(device 64)
"$reference" 533 "$scale" "$work/start.pgm"
side=$(identify -format '%w' "$work/start.pgm")
last=$((side - 1))

presses=()
for k in 0 1 2 3 4 5; do presses+=("$k,200"); done
for k in 0 1 2 3 4 5; do presses+=("300,$k"); done
presses+=("$last,100" "100,$last" "$last,$last")

arguments=()
for press in "${presses[@]}"; do arguments+=("press=$press"); done
"$reference" 533 "$scale" "$work/pressed.pgm" "${arguments[@]}"

eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y of the client area
for press in "${presses[@]}"; do
    column=${press%,*} row=${press#*,}
    xdotool mousemove --window "$window" "$((plot_left + column))" "$((plot_top + row))" click 1
done

differing=
for _ in $(seq 1 40); do
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "${side}x${side}+$((X + plot_left))+$((Y + plot_top))" \
        +repage -colorspace Gray -depth 8 "$work/plot.pgm"
    differing=$(compare -metric AE "$work/plot.pgm" "$work/pressed.pgm" null: 2>&1 || true)
    [ "$differing" = 0 ] && break
    sleep 0.25
done
[ "$differing" = 0 ] || {
    echo "after ${#presses[@]} presses at scale $scale the plot differs from the core's canvas in $differing pixels"
    exit 1
}
echo "scale $scale: ${#presses[@]} presses on neighbouring device pixels of a ${side}-pixel plot, each seeded where it fell"
