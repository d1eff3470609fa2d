#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Ends the wineservers of the test prefixes, and with them any wine program
# a test left running.
#   stop_wine.sh <prefix>...
for prefix in "$@"; do
    [ -d "$prefix" ] && WINEPREFIX=$prefix wineserver -k 2>/dev/null
done
exit 0
