# SPDX-License-Identifier: MIT
# Sourced by the tests that run Windows programs with windows under wine.
#   start_wine_session <prefix> <dpi> [<width>x<height>]
# starts a fresh virtual X server, of the size given or one the windows fit
# on at that density, (tests/support/real_display.sh) and the
# prefix's wineserver with it, at the density given as the system's, and
# stops that wineserver, with every program of the session, on exit. The
# tests that use one prefix must run one at a time: a wineserver left from
# another display would refuse this one's windows.
source "$(dirname "${BASH_SOURCE[0]}")/../../support/real_display.sh"
require_tools Xvfb xdotool import convert compare wine wineserver

start_wine_session() {
    local prefix=$1 dpi=$2 screen=${3:-}
    if [ -z "$screen" ]; then
        if [ "$dpi" -gt 120 ]; then screen=1920x1200; else screen=1280x1024; fi
    fi
    start_virtual_display "$screen"
    export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DBUS_SESSION_BUS_ADDRESS=disabled:
    wineserver -k 2>/dev/null || true
    wineserver -w
    also_on_exit='wineserver -k 2>/dev/null'
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >/dev/null 2>&1
    wineserver -w
    wineserver -p </dev/null >/dev/null 2>&1
    # Wine's services, started here so that they hold no output of a test's.
    wine cmd /c exit </dev/null >/dev/null 2>&1
}
