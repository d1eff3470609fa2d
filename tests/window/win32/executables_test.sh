#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every program of the Windows build stands alone and computes as the
# Linux build does: it imports only Windows' own DLLs (linked statically,
# with none of MinGW's runtime DLLs beside it, wine ends it with status 53
# and says nothing), and it holds no fused multiply-add, in any of its
# instruction sets.
#   executables_test.sh <objdump> <program.exe>...
set -euo pipefail
objdump=$1
shift
failed=0
for program in "$@"; do
    name=$(basename "$program")
    dlls=$("$objdump" -p "$program" | awk '/DLL Name:/ { print tolower($3) }' | sort -u)
    foreign=$(grep -vxE '(kernel32|user32|gdi32|comctl32|ole32|oleaut32|oleacc|version|advapi32|shell32|msvcrt|ws2_32|api-ms-win-[a-z0-9-]+)\.dll' <<<"$dlls" || true)
    if [ -z "$foreign" ]; then
        echo "ok   $name imports only Windows' DLLs: $(tr '\n' ' ' <<<"$dlls")"
    else
        echo "FAIL $name imports $(tr '\n' ' ' <<<"$foreign")"
        failed=1
    fi
    fused=$("$objdump" -d --no-show-raw-insn "$program" | grep -cE '\sv?fn?m(add|sub)[0-9a-z]*\s' || true)
    if [ "$fused" = 0 ]; then
        echo "ok   $name has no fused multiply-add"
    else
        echo "FAIL $name has $fused fused multiply-adds"
        failed=1
    fi
done
exit "$failed"
