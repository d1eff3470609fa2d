#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows program that makes windows (a test) under wine, in a fresh
# wine session on a virtual X server, and ends with its status.
#   in_wine_session.sh <prefix> <dpi> <program.exe> [argument...]
set -euo pipefail
source "$(dirname "$0")/wine_session.sh"
start_wine_session "$1" "$2"
shift 2
status=0
wine "$@" </dev/null | tr -d '\r' || status=$?
exit "$status"
