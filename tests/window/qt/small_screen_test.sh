#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real cordalia-1024 on an 800 x 600 screen, smaller than its window:
# the window opens with its top-left corner on the screen, where its title
# bar can be reached, and centred as far as the screen allows.
# Usage: small_screen_test.sh <path to cordalia-1024>
set -euo pipefail

program=$1
source "$(dirname "$0")/../../support/real_display.sh"
require_tools Xvfb xdotool

start_virtual_display 800x600
"$program" >"$work/program.log" 2>&1 &
program_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Cordalia de Fase" | head -n 1) ||
    { echo "the window never appeared"; cat "$work/program.log"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
# With no window manager there is no frame: the client area is where the
# window's outer corner was asked to be.
[ "$X" -eq 0 ] && [ "$Y" -eq 0 ] || { echo "on an 800 x 600 screen the window opened at ($X, $Y)"; exit 1; }
echo "on an 800 x 600 screen the ${WIDTH} x ${HEIGHT} window opened at ($X, $Y)"
