#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real programs as native Wayland clients of a headless Weston: each
# gives its window the title, commits a picture to it, is put on the
# compositor's output (mapped), and is still up a few seconds later with
# nothing alarming said.
# Usage: wayland_test.sh <program>...
set -euo pipefail

command -v weston >/dev/null || { echo "missing weston (scripts/install-dependencies installs it)"; exit 1; }

# A runtime directory and socket of its own: no other compositor is touched.
work=$(mktemp -d)
chmod 700 "$work"
weston_pid=
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$work"
socket=cordalia-wayland-test
weston --backend=headless-backend.so --socket="$socket" --no-config --idle-time=0 \
    --log="$work/weston.log" >/dev/null 2>&1 &
weston_pid=$!
for _ in $(seq 1 100); do
    [ -S "$work/$socket" ] && break
    sleep 0.1
done
[ -S "$work/$socket" ] || { echo "weston did not start"; cat "$work/weston.log"; exit 1; }

title='Cordalia de Fase!! (amateur)'
failures=0
fail() {
    echo "FAIL $1"
    failures=$((failures + 1))
}

for program in "$@"; do
    name=$(basename "$program")
    log="$work/$name.log"
    # The client's side of the protocol goes to standard error, line by line.
    env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
        "$program" 2>"$log" >/dev/null &
    program_pid=$!

    # The window's surface: the one its xdg_surface, and so its toplevel, was made from.
    surface=
    mapped=no
    for _ in $(seq 1 200); do
        kill -0 "$program_pid" 2>/dev/null || break
        if [ -z "$surface" ]; then
            surface=$(sed -n 's/.*-> xdg_wm_base@[0-9]*\.get_xdg_surface(new id xdg_surface@[0-9]*, \(wl_surface@[0-9]*\)).*/\1/p' "$log" | head -n 1)
        fi
        if [ -n "$surface" ] && grep -q "] $surface\.enter(wl_output@" "$log"; then
            mapped=yes
            break
        fi
        sleep 0.1
    done

    if [ "$mapped" = yes ]; then
        grep -qF -- "set_title(\"$title\")" "$log" || fail "$name: the window's title is not '$title'"
        grep -q -- "-> $surface\.attach(wl_buffer@" "$log" || fail "$name: no picture attached to the window"
        grep -q -- "-> $surface\.commit()" "$log" || fail "$name: nothing committed to the window"
        if [ "$name" = cordalia-800 ]; then
            grep -q -- '-> xdg_toplevel@[0-9]*\.set_maximized()' "$log" || fail "$name: not asked to be maximised"
        fi
        sleep 3
        kill -0 "$program_pid" 2>/dev/null || fail "$name: ended by itself"
    else
        fail "$name: the window was never mapped"
    fi
    # Qt's own messages are the lines that are not protocol.
    if grep -v '^\[' "$log" | grep -iE 'fatal|abort|error|could not|failed|warning'; then
        fail "$name: said something alarming"
    fi
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=
    [ "$mapped" = yes ] && echo "$name: mapped as $surface, still up after 3 s"
done

[ "$failures" -eq 0 ] || { echo "$failures failures"; tail -n 20 "$work/weston.log"; exit 1; }
