#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every WebAssembly module of the web build keeps the pictures' IEEE
# operations as written: it validates with SIMD and exceptions but without
# relaxed SIMD (whose fused multiply-adds and approximate operations may
# round differently on each machine), and no instruction fuses a multiply
# into an add. Each .js program's module sits beside it.
#   wasm_instructions_test.sh <program.js | module.wasm>...
set -euo pipefail
failed=0
for program in "$@"; do
    module=${program%.js}.wasm
    if [ ! -f "$module" ]; then
        echo "FAIL $program has no module $module"
        failed=1
        continue
    fi
    if ! wasm-validate --enable-exceptions "$module" 2>validate.log; then
        echo "FAIL $module needs more than WebAssembly with SIMD and exceptions:"
        head -5 validate.log
        failed=1
        continue
    fi
    # The text form names every instruction; relaxed SIMD's would only
    # disassemble with the feature turned on, so look with all of them.
    fused=$(wasm2wat --enable-all "$module" | grep -c -E '\b(relaxed_|[a-z0-9]+x[0-9]+\.q?fm[as]|[a-z0-9.]*madd|[a-z0-9.]*nmadd)' || true)
    if [ "$fused" -ne 0 ]; then
        echo "FAIL $module has $fused fused or relaxed instructions:"
        wasm2wat --enable-all "$module" | grep -E '\b(relaxed_|q?fm[as]|madd)' | head -5
        failed=1
        continue
    fi
    simd=$(wasm2wat --enable-all "$module" | grep -c -E '\bf64x2\.' || true)
    echo "ok   $(basename "$module"): $(stat -c %s "$module") bytes, $simd f64x2 instructions, none fused or relaxed"
done
rm -f validate.log
exit "$failed"
