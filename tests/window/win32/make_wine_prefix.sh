#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the wine prefixes the Windows build's tests run in, unless they are
# there already for this version of wine, and starts the core prefix's
# wineserver for the whole test run.
#   make_wine_prefix.sh <core prefix> <window prefix>
# The first start of wine makes a prefix and takes far longer than a test
# should wait. Wine's own fonts ("MS Sans Serif", Tahoma for its dialogs,
# Marlett for the title bar's buttons) are copied in, as Debian's wine does
# not find them where fonts-wine puts them. The window prefix is the core
# prefix again, its files linked rather than copied (it is large), apart
# from the registry, which each prefix writes for itself.
set -euo pipefail
prefix=$1 window_prefix=$2
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DBUS_SESSION_BUS_ADDRESS=disabled: WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY

for tool in wine wineboot wineserver; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-dependencies installs wine)"; exit 1; }
done
fonts=/usr/share/wine/fonts
[ -f "$fonts/tahoma.ttf" ] || { echo "missing wine's fonts in $fonts (scripts/install-dependencies installs fonts-wine)"; exit 1; }

made_by="$(wine --version) with $(ls "$fonts" | wc -l) fonts"
stamp="$prefix.made-by"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$made_by" ] && [ -d "$prefix/drive_c/windows/Fonts" ] &&
    [ -d "$window_prefix/drive_c" ]; then
    echo "the prefixes are there ($made_by)"
else
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    WINEPREFIX=$window_prefix wineserver -k 2>/dev/null || true
    rm -rf "$prefix" "$window_prefix" "$stamp"
    mkdir -p "$(dirname "$prefix")"
    start=$SECONDS
    # No 32-bit wine is installed, and none is needed: wineboot's complaint
    # about syswow64 is only noise.
    WINEPREFIX=$prefix wineboot --init >"$prefix.log" 2>&1 || { cat "$prefix.log"; exit 1; }
    WINEPREFIX=$prefix wineserver -w
    cp "$fonts"/* "$prefix/drive_c/windows/Fonts/"
    cp -al "$prefix" "$window_prefix"
    for registry in "$prefix"/*.reg; do
        cp --remove-destination "$registry" "$window_prefix/"
    done
    echo "$made_by" >"$stamp"
    echo "made the prefixes in $((SECONDS - start)) s ($made_by)"
fi

# One wineserver for all the core's tests, instead of one started (and
# stopped again) by each; stop_wine.sh ends it. The first program started
# also starts wine's own services, which stay with the server and keep
# that program's output open: a test's output would never end, so they
# are started here, writing nowhere.
# A server still running from an earlier run refuses to start another, and
# serves as well.
WINEPREFIX=$prefix wineserver -p </dev/null >/dev/null 2>&1 || true
WINEPREFIX=$prefix wine cmd /c exit </dev/null >/dev/null 2>&1
