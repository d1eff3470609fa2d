# SPDX-License-Identifier: MIT
# Sourced by the tests that run the real programs in a virtual X server.
# It makes $work, a folder that is removed on exit together with the
# program started as $program_pid and the server, and offers:
#   require_tools TOOL...        exit 1 naming the first tool missing
#   start_virtual_display WxH    a virtual X server on a display it picks
#                                itself, as $display_number; exported as
#                                DISPLAY, with WAYLAND_DISPLAY unset
# A test that starts more than $program_pid adds its own clean-up as
# commands in $also_on_exit.

require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-dependencies installs it)"; exit 1; }
    done
}

work=$(mktemp -d)
xvfb_pid=
program_pid=
also_on_exit=
_end_real_display() {
    [ -n "$also_on_exit" ] && { eval "$also_on_exit" || true; }
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap _end_real_display EXIT

start_virtual_display() {
    # Xvfb writes the number of the display it found free into the pipe.
    # Without -noreset, as X servers are by default: the server resets when
    # its last client leaves.
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    display_number=
    read -r -t 20 display_number <"$work/display" || true
    [ -n "$display_number" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
    export DISPLAY=":$display_number"
    unset WAYLAND_DISPLAY
}
