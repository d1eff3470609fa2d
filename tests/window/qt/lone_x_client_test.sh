#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real programs as the only clients of an X server, started one after
# the other: such a server resets itself whenever its last client leaves and
# refuses connections meanwhile, so the programs' own check for a display
# must not be the client that leaves just before Qt connects.
# Usage: lone_x_client_test.sh <program>...
set -euo pipefail

source "$(dirname "$0")/../../support/real_display.sh"
require_tools Xvfb
start_virtual_display 1024x768

starts=12
failures=0
for program in "$@"; do
    name=$(basename "$program")
    for run in $(seq 1 "$starts"); do
        env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$display_number" "$program" >"$work/log" 2>&1 &
        program_pid=$!
        sleep 0.5
        if kill -0 "$program_pid" 2>/dev/null; then
            kill "$program_pid"
            wait "$program_pid" 2>/dev/null || true
        else
            status=0
            wait "$program_pid" || status=$?
            echo "FAIL $name, start $run: ended with status $status"
            cat "$work/log"
            failures=$((failures + 1))
        fi
        program_pid=
    done
    echo "$name: up in each of $starts starts"
done
[ "$failures" -eq 0 ]
