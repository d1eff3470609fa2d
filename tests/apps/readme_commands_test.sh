#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's lines for a machine without a desktop work when pasted as
# they stand: run by bash as one block, they end with status 0, and of the
# two pictures they take the second shows the window with curves the first
# lacks. The build line is left to a stand-in cmake, and the program is the
# one built here. The X server is made slow to start, as on a busy machine:
# a line that does not wait for it fails.
# Usage: readme_commands_test.sh <README.md> <cordalia-1024>
set -euo pipefail

readme=$1 program=$2
for tool in Xvfb xdotool import compare identify; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-dependencies installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The first indented block under the heading, without its indent.
awk '/^### Without a desktop$/ { inside = 1; next }
     inside && /^#/ { exit }
     inside && /^    / { print substr($0, 5); seen = 1; next }
     inside && seen && !/^$/ { exit }' "$readme" >"$work/commands.sh"
[ -s "$work/commands.sh" ] || { echo "FAIL: the README has no commands under \"Without a desktop\""; exit 1; }
echo "the README's commands:"
sed 's/^/    /' "$work/commands.sh"

# Stand-ins: cmake builds nothing (the program is built already), Xvfb
# starts two seconds late, and import keeps every picture it takes,
# numbered.
mkdir -p "$work/bin" "$work/tree/build/release/apps"
ln -s "$(realpath "$program")" "$work/tree/build/release/apps/cordalia-1024"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/cmake"
cat >"$work/bin/import" <<STANDIN
#!/bin/sh
$(command -v import) "\$@" || exit
n=\$(ls "$work"/picture-*.png 2>/dev/null | wc -l)
cp "\${*##* }" "$work/picture-\$((n + 1)).png"
STANDIN
printf '#!/bin/sh\nsleep 2\nexec %s "$@"\n' "$(command -v Xvfb)" >"$work/bin/Xvfb"
chmod +x "$work/bin/cmake" "$work/bin/import" "$work/bin/Xvfb"

status=0
(cd "$work/tree" && env -i PATH="$work/bin:$PATH" HOME="$work" XDG_RUNTIME_DIR="$work" timeout 30 bash "$work/commands.sh") \
    >"$work/out" 2>&1 || status=$?
cat "$work/out"
[ "$status" -eq 0 ] || { echo "FAIL: the commands ended with status $status"; exit 1; }

[ -f "$work/picture-1.png" ] && [ -f "$work/picture-2.png" ] || { echo "FAIL: the commands took no two pictures"; exit 1; }
[ "$(identify -format '%wx%h' "$work/picture-2.png")" = 1280x1024 ] || { echo "FAIL: the picture is not of the screen"; exit 1; }
# The first picture shows the window already, its light grey all around.
grey=$(convert "$work/picture-1.png" -fill white -opaque 'rgb(224,224,224)' -fill black +opaque white \
    -format '%[fx:round(mean*w*h)]' info:)
[ "$grey" -gt 100000 ] || { echo "FAIL: the first picture shows $grey pixels of the window's grey, not the window"; exit 1; }
# "Listo!" draws curves: thousands of pixels change.
changed=$(compare -metric AE "$work/picture-1.png" "$work/picture-2.png" null: 2>&1 || true)
[ "${changed%%.*}" -gt 1000 ] 2>/dev/null || { echo "FAIL: the press changed $changed pixels"; exit 1; }
echo "the press on \"Listo!\" changed $changed pixels of the screen"
# Nothing is left running: the server's socket is gone.
display=$(cat "$work/tree/display.txt")
for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X$display" ] || break; sleep 0.1; done
[ ! -e "/tmp/.X11-unix/X$display" ] || { echo "FAIL: the X server on :$display still runs"; exit 1; }
