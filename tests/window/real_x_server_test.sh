#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real cordalia-1024 in a real X server: a real pointer click on
# "Listo!" must draw curves on the plot, and the window must carry its title.
# Usage: real_x_server_test.sh <path to cordalia-1024>
set -euo pipefail

program=$1
for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-dependencies installs it)"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number into the pipe.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display_number=
read -r -t 20 display_number <"$work/display" || true
[ -n "$display_number" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$display_number"
unset WAYLAND_DISPLAY

"$program" >"$work/program.log" 2>&1 &
program_pid=$!

title="Cordalia de Fase!! (amateur)"
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Cordalia de Fase" | head -n 1) ||
    { echo "the window never appeared"; cat "$work/program.log"; exit 1; }
name=$(xdotool getwindowname "$window")
[ "$name" = "$title" ] || { echo "window title is '$name', not '$title'"; exit 1; }

# Where the plot and the run button stand in the client area of
# cordalia-1024, in pixels.
plot_left=40 plot_top=64 plot_side=533
run_x=$((688 + 209 / 2)) run_y=$((512 + 57 / 2))

eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y of the client area

# Black pixels of the plot off its middle row and column, where the axes of
# the default centre lie: marks of curves.
curve_pixels() {
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "${plot_side}x${plot_side}+$((X + plot_left))+$((Y + plot_top))" \
        +repage -colorspace Gray -compress none pgm:- |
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

before=$(curve_pixels)
[ "$before" -eq 0 ] || { echo "the plot shows $before curve pixels before any click"; exit 1; }

xdotool mousemove --window "$window" "$run_x" "$run_y" click 1

after=0
for _ in $(seq 1 40); do
    after=$(curve_pixels)
    [ "$after" -gt 1000 ] && break
    sleep 0.25
done
[ "$after" -gt 1000 ] || { echo "after the click the plot shows only $after curve pixels"; exit 1; }
echo "title '$name'; $after curve pixels after the click"
