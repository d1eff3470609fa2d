#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web build reads a large sweep of texts exactly as the build
# machine's build does, bit for bit and error for error.
#   same_numbers_test.sh <native number_sweep> <number_sweep.js> <count> <emulator...>
set -euo pipefail
native=$1 web=$2 count=$3
shift 3
"$native" "$count" >numbers-native.txt
"$@" "$web" "$count" >numbers-web.txt
if ! cmp -s numbers-native.txt numbers-web.txt; then
    echo "FAIL the web build reads these texts otherwise (native <, web >):"
    diff numbers-native.txt numbers-web.txt | head -20 || true
    exit 1
fi
# A sweep that read everything as not a number would agree with itself.
read=$(grep -c '\] 0 ' numbers-native.txt || true)
out_of_range=$(grep -c '\] 2 ' numbers-native.txt || true)
echo "ok   $count texts read alike: $read as numbers, $out_of_range out of range"
[ "$read" -gt $((count / 4)) ] && [ "$out_of_range" -gt 0 ]
