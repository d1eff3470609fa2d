#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build's core under wine against the build machine's, byte
# for byte: the pictures of every sheet under every lane code, the number
# readings, and which lane codes run and which one is chosen.
#   same_core_test.sh <native core_probe> <core_probe.exe> <emulator...>
set -euo pipefail
source "$(dirname "$0")/../../support/same_files.sh"
native=$1 windows=$2
shift 2
emulator=("$@")
work=same_core
rm -rf "$work"
mkdir "$work"
cd "$work"

# A Windows program writes its line ends as CR LF.
under_wine() { "${emulator[@]}" "$windows" "$@" | tr -d '\r'; }

"$native" lanes >lanes-native.txt
under_wine lanes >lanes-windows.txt
same "lane codes: $(tr '\n' ' ' <lanes-native.txt)" lanes-native.txt lanes-windows.txt

"$native" pictures pictures-native.bin >pictures-native.txt
under_wine pictures pictures-windows.bin >pictures-windows.txt
same "$(wc -l <pictures-native.txt) canvases, as listed" pictures-native.txt pictures-windows.txt
same "their $(stat -c %s pictures-native.bin) bytes of pixels" pictures-native.bin pictures-windows.bin

"$native" numbers >numbers-native.txt
under_wine numbers >numbers-windows.txt
same "$(wc -l <numbers-native.txt) number readings" numbers-native.txt numbers-windows.txt

# A probe that drew nothing would agree with itself.
grep -q ' drawn ' pictures-native.txt && grep -q ' failure ' pictures-native.txt ||
    { echo "FAIL the probe drew no picture, or met no failure"; failed=1; }
exit "$failed"
