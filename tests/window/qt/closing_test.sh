#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One program in a real X server: its window appears, and closing it the way
# a window manager's close box does ends the program at once, with exit
# status 0. In the sanitizer build that status also says that neither
# sanitizer found anything while it ran and that nothing leaked at its end.
# Usage: closing_test.sh <program> <close_window helper>
set -euo pipefail

program=$1
close_window=$2
source "$(dirname "$0")/../../support/real_display.sh"
require_tools Xvfb xdotool
# The program itself runs inside the subshell below, which writes its pid.
also_on_exit='[ -s "$work/pid" ] && kill "$(cat "$work/pid")" 2>/dev/null'
start_virtual_display 1024x768

# The program runs in a subshell that writes down how it ended: waiting
# for it here would need a watchdog, and a zombie still answers kill -0.
(
    "$program" >"$work/program.log" 2>&1 &
    echo $! >"$work/pid"
    status=0
    wait $! || status=$?
    echo "$status" >"$work/status.new" && mv "$work/status.new" "$work/status"
) &
program_pid=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Cordalia de Fase" | head -n 1) ||
    { echo "the window never appeared"; cat "$work/program.log"; exit 1; }
"$close_window" "$window"

for _ in $(seq 1 200); do
    [ -e "$work/status" ] && break
    sleep 0.1
done
[ -e "$work/status" ] || { echo "the program still ran 20 s after its window was closed"; exit 1; }
status=$(cat "$work/status")
[ "$status" -eq 0 ] || { echo "the program ended with status $status"; cat "$work/program.log"; exit 1; }
echo "closed; the program ended with status 0"
