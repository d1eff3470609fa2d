#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real cordalia-1024 in a real X server, at a scale factor: a real
# pointer click on "Listo!" must draw curves on the plot, and a real press
# on the plot must seed a curve there; after start-up, the click and the
# press the plot on the screen must be, pixel for pixel, the core's own
# canvas of the size the screen gives the plot (written by reference_canvas).
# The window must carry its title.
# Usage: real_x_server_test.sh <path to cordalia-1024> <path to reference_canvas> [scale factor, 1 unless given]
set -euo pipefail

program=$1
reference=$2
scale=${3:-1}
source "$(dirname "$0")/../../support/real_display.sh"
require_tools Xvfb xdotool import convert compare identify

# Device pixels for a length in the window's own pixels, rounded to nearest.
device() { awk -v n="$1" -v s="$scale" 'BEGIN { printf "%d", n * s + 0.5 }'; }


# A 1024 × 768 screen, the program's target, at the scale factor.
start_virtual_display "$(device 1024)x$(device 768)"
export QT_SCALE_FACTOR=$scale

"$program" >"$work/program.log" 2>&1 &
program_pid=$!

title="Cordalia de Fase!! (amateur)"
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Cordalia de Fase" | head -n 1) ||
    { echo "the window never appeared"; cat "$work/program.log"; exit 1; }
name=$(xdotool getwindowname "$window")
[ "$name" = "$title" ] || { echo "window title is '$name', not '$title'"; exit 1; }

# Where the plot and the run button stand in the client area of
# cordalia-1024, in the window's own pixels, and in device pixels.
logical_side=533
plot_left=$(device 40) plot_top=$(device 64)
run_x=$(device $((688 + 209 / 2))) run_y=$(device $((512 + 57 / 2)))
# The canvas pixel a real press goes to; odd, so that at a scale factor of 2
# the toolkit hands the press over at a position with a fraction.
press_column=301 press_row=157

"$reference" "$logical_side" "$scale" "$work/start.pgm"
"$reference" "$logical_side" "$scale" "$work/run.pgm" run
"$reference" "$logical_side" "$scale" "$work/press.pgm" run "press=$press_column,$press_row"
plot_side=$(identify -format '%w' "$work/start.pgm")

eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y of the client area

# The plot as the screen shows it, grey, in device pixels.
shot_plot() {
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "${plot_side}x${plot_side}+$((X + plot_left))+$((Y + plot_top))" \
        +repage -colorspace Gray -depth 8 "$work/plot.pgm"
}

# Black pixels of the plot off its middle row and column, where the axes of
# the default centre lie: marks of curves.
curve_pixels() {
    shot_plot
    convert "$work/plot.pgm" -compress none pgm:- |
        awk -v side="$plot_side" '
            NR == 1 { next }                         # P2
            !size_read { size_read = 1; next }       # width height
            !max_read { max_read = 1; next }         # maximum value
            { for (i = 1; i <= NF; i++) {
                  column = n % side; row = int(n / side); n++
                  if ($i == 0 && column != int(side / 2) && row != int(side / 2)) black++
              } }
            END { print black + 0 }'
}

# Pixels in which the plot on the screen differs from a reference picture;
# tried for a while, as the screen may not have caught up yet.
differing_from() {
    local differing=
    for _ in $(seq 1 20); do
        shot_plot
        differing=$(compare -metric AE "$work/plot.pgm" "$1" null: 2>&1 || true)
        [ "$differing" = 0 ] && break
        sleep 0.25
    done
    echo "$differing"
}

before=$(curve_pixels)
[ "$before" -eq 0 ] || { echo "the plot shows $before curve pixels before any click"; exit 1; }
differing=$(differing_from "$work/start.pgm")
[ "$differing" = 0 ] || { echo "at start the plot differs from the core's canvas in $differing pixels"; exit 1; }

xdotool mousemove --window "$window" "$run_x" "$run_y" click 1

after=0
for _ in $(seq 1 40); do
    after=$(curve_pixels)
    [ "$after" -gt 1000 ] && break
    sleep 0.25
done
[ "$after" -gt 1000 ] || { echo "after the click the plot shows only $after curve pixels"; exit 1; }
differing=$(differing_from "$work/run.pgm")
[ "$differing" = 0 ] || { echo "after the click the plot differs from the core's canvas in $differing pixels"; exit 1; }

xdotool mousemove --window "$window" "$((plot_left + press_column))" "$((plot_top + press_row))" click 1
differing=$(differing_from "$work/press.pgm")
[ "$differing" = 0 ] || { echo "after the press the plot differs from the core's canvas in $differing pixels"; exit 1; }

echo "scale $scale: title '$name'; a ${plot_side}-pixel plot, $after curve pixels after the click," \
    "equal to the core's canvas at start, after the click and after the press"
