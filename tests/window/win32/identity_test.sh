#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What Windows keeps with each program, read as Windows reads it (version
# functions and resources, under wine): file and product version 1.0.0.0,
# "1.00" in the texts, Spanish (Spain) in Unicode, the program's names,
# the copyright line, the icon's three images and the manifest's density
# awareness, common controls and the invoker's rights.
#   identity_test.sh <window_inspector.exe> <program.exe>... -- <emulator...>
set -euo pipefail
inspector=$1
shift
programs=()
while [ "$1" != "--" ]; do
    programs+=("$1")
    shift
done
shift
emulator=("$@")

failed=0
expect() {  # description, line expected in the inspector's answer
    if grep -qxF -- "$2" <<<"$answer"; then echo "ok   $1"; else echo "FAIL $1: no line '$2'"; failed=1; fi
}
for program in "${programs[@]}"; do
    name=$(basename "$program" .exe)
    answer=$("${emulator[@]}" "$inspector" identity "$program" | tr -d '\r')
    expect "$name: version 1.0.0.0" $'fixed\tfile=1.0.0.0\tproduct=1.0.0.0\tos=0x40004\ttype=1'
    expect "$name: Spanish (Spain), code page 1200" $'translation\t0x0C0A\t1200'
    expect "$name: FileVersion" $'string\tFileVersion\t1.00'
    expect "$name: ProductVersion" $'string\tProductVersion\t1.00'
    expect "$name: ProductName" $'string\tProductName\t'"$name"
    expect "$name: InternalName" $'string\tInternalName\t'"$name"
    expect "$name: OriginalFilename" $'string\tOriginalFilename\t'"$name.exe"
    expect "$name: LegalCopyright" $'string\tLegalCopyright\tCopyright (c) 2026 Taller Cordalia'
    icons=$(grep '^icon' <<<"$answer" | tr '\t' ' ' | tr '\n' ';')
    if [ "$icons" = "icon 32x32 1 bits;icon 32x32 4 bits;icon 16x16 4 bits;" ]; then
        echo "ok   $name: the icon's three images"
    else
        echo "FAIL $name: icon images are '$icons'"
        failed=1
    fi
    for wanted in '<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2' \
        'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
        '<requestedExecutionLevel level="asInvoker" uiAccess="false"/>'; do
        if grep -qF -- "$wanted" <<<"$answer"; then
            echo "ok   $name: manifest has $wanted"
        else
            echo "FAIL $name: manifest lacks $wanted"
            failed=1
        fi
    done
done
exit "$failed"
