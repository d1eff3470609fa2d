#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows packages as a user meets them. The archive holds exactly the
# two programs, the read-me and the licence, each what its name says. The
# installer, run with /S under wine in a fresh 64-bit prefix on a virtual X
# server, finishes without asking anything, puts the same files under
# Program Files, a Start-menu entry for each program and its uninstaller's
# entry where "Apps and features" reads it; one program started from its
# entry maps its window and ends when it is closed; the uninstaller, run
# with the quiet command the installer registered, leaves no file and no
# registry key of the program behind.
# Usage: windows_package_test.sh <cordalia-<version>-windows-x64.zip> <cordalia-<version>-setup.exe>
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: $0 <cordalia-<version>-windows-x64.zip> <cordalia-<version>-setup.exe>" >&2; exit 2; }
zip=$(realpath "$1") setup=$(realpath "$2")
skip=77

source "$(dirname "$0")/../support/real_display.sh"
require_tools unzip Xvfb xdotool timeout od

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The version is the one in the packages' names, and both names agree.
zip_name=$(basename "$zip")
[[ $zip_name =~ ^cordalia-([0-9][0-9A-Za-z.+~-]*)-windows-x64\.zip$ ]] ||
    { echo "FAIL: $zip_name is not named cordalia-<version>-windows-x64.zip"; exit 1; }
version=${BASH_REMATCH[1]}
[ "$(basename "$setup")" = "cordalia-$version-setup.exe" ] ||
    fail "the installer $(basename "$setup") is not named cordalia-$version-setup.exe after the archive"
echo "version $version"

programs=(cordalia-1024 cordalia-800)
texts=(LEEME.txt LICENSE.txt)
packaged=(LEEME.txt LICENSE.txt cordalia-1024.exe cordalia-800.exe)

# A 64-bit Windows program with a window and no console, whose version
# data names it as the file it is: a program of another platform, one
# that opens a console beside its window, or the other program under this
# one's name all fail.
check_windows_program() {
    local file=$1 name=$2 pe machine subsystem
    [ "$(head -c 2 "$file")" = MZ ] || { fail "$name is no Windows program"; return; }
    pe=$(od -An -t u4 -j 60 -N 4 "$file" | tr -d ' ')
    [ "$(od -An -t x1 -j "$pe" -N 4 "$file" | tr -d ' ')" = 50450000 ] ||
        { fail "$name has no PE header"; return; }
    machine=$(od -An -t x2 -j $((pe + 4)) -N 2 "$file" | tr -d ' ')
    [ "$machine" = 8664 ] || fail "$name is not for x86-64 (machine 0x$machine)"
    subsystem=$(od -An -t u2 -j $((pe + 24 + 68)) -N 2 "$file" | tr -d ' ')
    [ "$subsystem" = 2 ] || fail "$name is not a windowed program (subsystem $subsystem)"
}
# Without the symbol table that debugging data comes with: a stripped
# program has neither a pointer to one nor symbols in its COFF header.
check_stripped() {
    local file=$1 name=$2 pe table symbols
    pe=$(od -An -t u4 -j 60 -N 4 "$file" | tr -d ' ')
    table=$(od -An -t u4 -j $((pe + 12)) -N 4 "$file" | tr -d ' ')
    symbols=$(od -An -t u4 -j $((pe + 16)) -N 4 "$file" | tr -d ' ')
    [ "$table" = 0 ] && [ "$symbols" = 0 ] ||
        fail "$name is not stripped: $symbols symbols at $table, $(stat -c %s "$file") bytes"
}
check_names_itself() {
    local file=$1 name=$2
    # The version data's texts are UTF-16: without their zero bytes a key
    # and its value stand side by side. (grep reads to the end: under
    # pipefail, -q would fail the pipe when tr is cut off.)
    tr -d '\000' <"$file" | grep -aF "OriginalFilename$name" >/dev/null ||
        fail "$name's version data does not name it $name"
}
check_text() {
    local file=$1 name=$2
    iconv -f UTF-8 -t UTF-8 "$file" >/dev/null 2>&1 || fail "$name is not UTF-8"
    [ "$(tail -c 2 "$file" | od -An -t x1 | tr -d ' ')" = 0d0a ] || fail "$name does not end with a line end"
    # Windows' own editor shows a bare LF as no line end at all.
    if grep -qaE $'(^|[^\r])$' "$file"; then fail "$name has lines that do not end in CRLF"; fi
}

echo "== the archive"
unzip -tq "$zip" >/dev/null || fail "the archive does not test as whole"
listing=$(unzip -Z1 "$zip")
if [ "$listing" != "$(printf '%s\n' "${packaged[@]}")" ]; then
    fail "the archive holds other files than ${packaged[*]}:"
    echo "$listing" | sed 's/^/    /'
fi
mkdir "$work/archive"
unzip -q "$zip" -d "$work/archive"
for program in "${programs[@]}"; do
    [ -f "$work/archive/$program.exe" ] || continue
    check_windows_program "$work/archive/$program.exe" "$program.exe"
    check_names_itself "$work/archive/$program.exe" "$program.exe"
    check_stripped "$work/archive/$program.exe" "$program.exe"
done
for text in "${texts[@]}"; do
    [ -f "$work/archive/$text" ] && check_text "$work/archive/$text" "$text"
done
if [ -f "$work/archive/LICENSE.txt" ]; then
    [ "$(head -n 1 "$work/archive/LICENSE.txt")" = $'MIT License\r' ] || fail "LICENSE.txt does not start with its title"
    grep -qa '^Copyright (c) [0-9]' "$work/archive/LICENSE.txt" || fail "LICENSE.txt names no copyright holder"
    grep -qa 'Permission is hereby granted, free of charge' "$work/archive/LICENSE.txt" ||
        fail "LICENSE.txt lacks the licence's text"
fi
if [ -f "$work/archive/LEEME.txt" ]; then
    for word in "$version" cordalia-1024.exe cordalia-800.exe "cordalia-$version-setup.exe" English; do
        grep -qaF -- "$word" "$work/archive/LEEME.txt" || fail "LEEME.txt does not mention $word"
    done
fi
check_windows_program "$setup" "the installer"

echo "== installed under wine"
source "$(dirname "$0")/package_prefix.sh"

install_dir_windows='C:\Program Files\Cordalia de Fase'
install_dir="$drive_c/Program Files/Cordalia de Fase"
menu_dir="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Cordalia de Fase"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\cordalia'
# Whatever the installer, the program and the uninstaller add to the
# prefix shows against this.
note_what_is_there

run_wine "the installer run with /S" "$setup" /S || { tail -n 20 "$work/wine.log"; exit 1; }
wait_for_wine "after the installation"

installed=$(ls -A "$install_dir" 2>/dev/null | LC_ALL=C sort || true)
expected_installed=$(printf '%s\n' "${packaged[@]}" desinstalar.exe | LC_ALL=C sort)
if [ "$installed" != "$expected_installed" ]; then
    fail "$install_dir_windows holds other files than $(echo $expected_installed):"
    echo "$installed" | sed 's/^/    /'
fi
for file in "${packaged[@]}"; do
    [ -f "$install_dir/$file" ] || continue
    cmp -s "$install_dir/$file" "$work/archive/$file" || fail "the installed $file is not the archive's"
done
if [ -f "$install_dir/desinstalar.exe" ]; then
    check_windows_program "$install_dir/desinstalar.exe" "the uninstaller"
    # Its own description, not the installer's it was made from.
    tr -d '\000' <"$install_dir/desinstalar.exe" | grep -aF "FileDescriptionDesinstalador de Cordalia de Fase" >/dev/null ||
        fail "the uninstaller's version data does not describe it as the uninstaller"
fi
tr -d '\000' <"$setup" | grep -aF "FileDescriptionInstalador de Cordalia de Fase" >/dev/null ||
    fail "the installer's version data does not describe it as the installer"

entries=$(ls -A "$menu_dir" 2>/dev/null | LC_ALL=C sort || true)
expected_entries=$(printf '%s\n' "Cordalia de Fase (1024).lnk" "Cordalia de Fase (800).lnk")
if [ "$entries" != "$expected_entries" ]; then
    fail "the Start menu's folder Cordalia de Fase holds other entries than the two programs':"
    echo "$entries" | sed 's/^/    /'
fi
for program in "${programs[@]}"; do
    entry="$menu_dir/Cordalia de Fase (${program#cordalia-}).lnk"
    [ -f "$entry" ] || continue
    # A shortcut names its target, the installed program, and its icon's
    # file, the uninstaller with the installation's large icon, once as
    # ANSI and once as UTF-16 text.
    text=$(tr -d '\000' <"$entry")
    grep -aF "$install_dir_windows\\$program.exe" >/dev/null <<<"$text" ||
        fail "the Start-menu entry of $program does not start the installed $program.exe"
    grep -aF "$install_dir_windows\\desinstalar.exe" >/dev/null <<<"$text" ||
        fail "the Start-menu entry of $program does not show the installation's icon"
done

# The uninstaller's entry, value by value as "Apps and features" reads it.
if ! "$wine64" reg query "$uninstall_key" >"$work/key.txt" 2>>"$work/wine.log"; then
    fail "the installer registered no uninstaller under $uninstall_key"
fi
value_of() { sed 's/\r$//' "$work/key.txt" | awk -v name="$1" -F '    ' '$2 == name { print $3 " " $4 }'; }
while IFS='|' read -r name expected; do
    actual=$(value_of "$name")
    [ "$actual" = "$expected" ] || fail "the uninstall key's $name is '$actual', not '$expected'"
done <<EOF
DisplayName|REG_SZ Cordalia de Fase
DisplayVersion|REG_SZ $version
Publisher|REG_SZ Taller Cordalia
DisplayIcon|REG_SZ $install_dir_windows\\desinstalar.exe,0
InstallLocation|REG_SZ $install_dir_windows
UninstallString|REG_SZ "$install_dir_windows\\desinstalar.exe"
QuietUninstallString|REG_SZ "$install_dir_windows\\desinstalar.exe" /S _?=$install_dir_windows
NoModify|REG_DWORD 0x1
NoRepair|REG_DWORD 0x1
EOF
# In KiB: at least the installed files, and little more.
estimated=$(value_of EstimatedSize)
if [[ $estimated =~ ^REG_DWORD\ (0x[0-9a-f]+)$ ]]; then
    estimated=$((BASH_REMATCH[1]))
    bytes=0
    for file in "${packaged[@]}"; do
        [ -f "$install_dir/$file" ] && bytes=$((bytes + $(stat -c %s "$install_dir/$file")))
    done
    least=$(((bytes + 1023) / 1024))
    [ "$estimated" -ge "$least" ] && [ "$estimated" -le $((least + ${#packaged[@]})) ] ||
        fail "the uninstall key's EstimatedSize is $estimated KiB for $least KiB of files"
else
    fail "the uninstall key's EstimatedSize is '$estimated', not a REG_DWORD"
fi

echo "== a program started from the Start menu"
entry="$menu_dir/Cordalia de Fase (1024).lnk"
if [ -f "$entry" ]; then
    run_wine "starting the Start-menu entry of cordalia-1024" start /unix "$entry" || true
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Cordalia de Fase' 2>/dev/null | head -n 1 || true)
    if [ -z "$window" ]; then
        fail "cordalia-1024, started from its Start-menu entry, mapped no window within a minute"
    else
        echo "window $window: $(xdotool getwindowname "$window")"
        # Wine names the Windows program in the process's command line.
        pid=$(xdotool getwindowpid "$window" 2>/dev/null || true)
        if [ -n "$pid" ] && [ -r "/proc/$pid/cmdline" ]; then
            tr '\0' ' ' <"/proc/$pid/cmdline" | grep -F "$install_dir_windows\\cordalia-1024.exe" >/dev/null ||
                fail "the window is not the installed cordalia-1024.exe's: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
        fi
        # A close as the window's close box sends it.
        run_wine "closing cordalia-1024" taskkill /im cordalia-1024.exe || true
        for _ in $(seq 1 60); do
            xdotool search --onlyvisible --name '^Cordalia de Fase' >/dev/null 2>&1 || break
            sleep 0.5
        done
        xdotool search --onlyvisible --name '^Cordalia de Fase' >/dev/null 2>&1 &&
            fail "cordalia-1024 did not close its window within 30 seconds of being asked"
    fi
fi
wait_for_wine "after the program was closed"

echo "== uninstalled under wine"
quiet=$(value_of QuietUninstallString)
quiet=${quiet#REG_SZ }
# As a deployment tool runs it, whose status is the uninstallation's.
status=$(run_command_line "$quiet")
[ "$status" -eq 0 ] || fail "the uninstaller, run with its quiet command, ended with status $status"
wait_for_wine "after the uninstallation"

# The uninstaller, run where it lies, goes at Windows' next start with its
# folder; nothing else is left.
left=$(ls -A "$install_dir" 2>/dev/null || true)
[ -z "$left" ] || [ "$left" = desinstalar.exe ] ||
    fail "$install_dir_windows is still there: $(echo $left)"
[ -e "$menu_dir" ] && fail "the Start menu's folder Cordalia de Fase is still there"
"$wine64" reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstall key $uninstall_key is still there"
wait_for_wine "after reading the registry"
# Only the next start of Windows removes the uninstaller, which it does.
check_nothing_left "the uninstallation"

echo
[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "the Windows packages install, run and uninstall cleanly"
