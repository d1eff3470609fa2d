#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The programs carry Debian's hardening, as hardening-check (devscripts)
# reads it from the executables: position-independent, stack protector,
# fortified libc calls, read-only relocations, immediate binding and
# control-flow protection.
#
# Control-flow protection is marked on an executable only when every object
# linked into it is, the C library's start files included; where those are
# built without it (Debian 12's), no program of the system can be marked,
# so there that one check is replaced by the code itself: every global
# function of the program starts with the landing instruction that
# -fcf-protection puts there.
# Usage: hardening_test.sh <the C++ compiler> <program>...
set -euo pipefail

compiler=$1
shift

for tool in hardening-check readelf objdump nm; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-dependencies installs it)"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

options=()
if [ "$(uname -m)" = x86_64 ]; then
    start_file=$("$compiler" -print-file-name=Scrt1.o)
    if ! readelf -n "$start_file" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK'; then
        echo "the C library's $start_file is built without control-flow protection: the programs' own code is checked for it instead"
        options+=(--nocfprotection)
    fi
fi

for program in "$@"; do
    name=$(basename "$program")
    report=$(hardening-check "${options[@]}" "$program" 2>&1) || fail "$name: hardening-check fails: $report"
    echo "$report"

    if [ "${#options[@]}" -gt 0 ]; then
        # The first instruction of each function, by name.
        objdump -d --no-show-raw-insn "$program" |
            awk '/^[0-9a-f]+ <[^@>]*>:$/ { name = substr($2, 2, length($2) - 3); getline; print name, $2 }' \
                >"$work/first"
        # The global functions the program's own sources define; the C
        # runtime's own are none of them.
        nm --defined-only "$program" | awk '$2 == "T" { print $3 }' |
            grep -vxE '_start|_init|_fini' | sort -u >"$work/global"
        [ -s "$work/global" ] || fail "$name: no global functions to look at (stripped?)"
        unguarded=$(awk 'FNR == NR { global[$1] = 1; next } ($1 in global) && $2 != "endbr64" { print $1 }' \
            "$work/global" "$work/first")
        grep -qx main "$work/global" || fail "$name: main is not among the functions looked at"
        [ -z "$unguarded" ] || fail "$name: functions without control-flow protection: $(head -n 5 <<<"$unguarded")"
        echo "$name: $(wc -l <"$work/global") global functions, each with control-flow protection"
    fi
done

[ "$failures" -eq 0 ] || { echo "$failures checks failed"; exit 1; }
