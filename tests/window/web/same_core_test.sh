#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web build's core in node against the build machine's: the pictures
# of every sheet under each lane code that runs in both, by their listing
# (which holds each canvas's hash), and the number readings, byte for byte.
# The portable and the baseline lanes must run in the page; AVX2 cannot.
#   same_core_test.sh <native core_probe> <core_probe.js> <emulator...>
set -euo pipefail
source "$(dirname "$0")/../../support/same_files.sh"
native=$1 web=$2
shift 2
rm -rf same_core
mkdir same_core
cd same_core

"$@" "$web" lanes >lanes-web.txt
# In the order of the table of lane codes, the fastest first.
printf '%s\n' "avx2 does not run" "baseline runs" "portable runs" "chosen baseline" >lanes-expected.txt
same "lane codes in the page: portable and baseline, baseline chosen" lanes-expected.txt lanes-web.txt

"$native" pictures pictures-native.bin >pictures-native.txt
"$@" "$web" pictures pictures-web.bin >pictures-web.txt
# The listing names the lane code in its second column.
awk '$2 == "portable" || $2 == "baseline"' pictures-native.txt >pictures-native-shared.txt
same "$(wc -l <pictures-web.txt) canvases, their hashes as the native ones'" pictures-native-shared.txt pictures-web.txt

"$native" numbers >numbers-native.txt
"$@" "$web" numbers >numbers-web.txt
same "$(wc -l <numbers-native.txt) number readings" numbers-native.txt numbers-web.txt

grep -q ' drawn ' pictures-web.txt && grep -q ' failure ' pictures-web.txt ||
    { echo "FAIL the probe drew no picture, or met no failure"; failed=1; }
exit "$failed"
