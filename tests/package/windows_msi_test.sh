#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The MSI as a school's IT deploys it, under wine: msiexec /i … /qn puts
# the four files of the archive into Program Files and a Start-menu entry
# for each program into every user's menu, and registers the product; an
# older build of the same package, made here with the same script, is
# replaced by it (MajorUpgrade) and refused over it; msiexec /x … /qn
# leaves no file and no key of the program behind.
# Usage: windows_msi_test.sh <settings> <cordalia-<version>-windows-x64.zip> <cordalia-<version>-windows-x64.msi>
set -euo pipefail

[ $# -eq 3 ] || { echo "usage: $0 <settings> <zip> <msi>" >&2; exit 2; }
settings=$(realpath "$1") zip=$(realpath "$2") msi=$(realpath "$3")
source "$(dirname "$0")/../support/real_display.sh"
require_tools unzip Xvfb timeout
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
started=$SECONDS
source "$(dirname "$0")/package_prefix.sh"

version=$(. "$settings" && echo "$version")
install_dir="$drive_c/Program Files/Cordalia de Fase"
menu_dir="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Cordalia de Fase"
packaged=(LEEME.txt LICENSE.txt cordalia-1024.exe cordalia-800.exe)
mkdir "$work/archive"
unzip -q "$zip" -d "$work/archive"

# The older build: the same package as version 0.9, from the archive's
# files, with a product code of its own.
older="$work/older"
mkdir -p "$older/stage"
cp "$work/archive/"* "$older/stage/"
cp "$(. "$settings" && echo "$icon")" "$older/cordalia.ico"
sed -e 's/ Version="[^"]*"/ Version="0.9.0.0"/' \
    -e 's/<Product Id="[^"]*"/<Product Id="5E1C3B2A-0000-4000-8000-000000000009"/' \
    "$(. "$settings" && echo "$msi_script")" >"$older/installer.wxs"
(cd "$older" && wixl -a x64 -D Stage=stage -D Icon=cordalia.ico -o older.msi installer.wxs) >"$older/wixl.log" 2>&1 ||
    { cat "$older/wixl.log"; fail "wixl made no older build"; }

# A 64-bit package in Spanish (Spain), the language of its texts.
template=$(msiinfo suminfo "$msi" | sed -n 's/^Template: //p')
[ "$template" = "x64;3082" ] || fail "the MSI's platform and language are '$template', not x64;3082"

# The product's entries where "Apps and features" reads them.
registered_versions() {
    "$wine64" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
        sed 's/\r$//' | awk '/^HKEY/ { key = $0 } /DisplayName +REG_SZ +Cordalia de Fase$/ { found[key] = 1 }
            /DisplayVersion/ { version[key] = $3 } END { for (k in found) print version[k] }' | LC_ALL=C sort
}
msiexec() {
    local status
    status=$(run_status msiexec "$@")
    wait_for_wine "after msiexec $*"
    echo "$status"
}

note_what_is_there

echo "== the older build, then this one over it"
cp "$older/older.msi" "$drive_c/older.msi"
cp "$msi" "$drive_c/cordalia.msi"
status=$(msiexec /i 'C:\older.msi' /qn)
[ "$status" = 0 ] || fail "msiexec /i of the older build ended with status $status"
[ "$(registered_versions)" = "0.9.0.0" ] || fail "the older build registered versions $(registered_versions | tr '\n' ' ')"
status=$(msiexec /i 'C:\cordalia.msi' /qn)
[ "$status" = 0 ] || fail "msiexec /i ended with status $status"
[ "$(registered_versions)" = "$version" ] ||
    fail "after the upgrade the registered versions are $(registered_versions | tr '\n' ' '), not $version alone"

installed=$(ls -A "$install_dir" 2>/dev/null | LC_ALL=C sort || true)
[ "$installed" = "$(printf '%s\n' "${packaged[@]}" | LC_ALL=C sort)" ] ||
    fail "Program Files\\Cordalia de Fase holds $(echo $installed), not ${packaged[*]}"
for file in "${packaged[@]}"; do
    [ -f "$install_dir/$file" ] || continue
    cmp -s "$install_dir/$file" "$work/archive/$file" || fail "the installed $file is not the archive's"
done
# Per machine (ALLUSERS=1) the entries belong in every user's menu; wine's
# Windows Installer puts them into the user's own.
[ -d "$menu_dir" ] || menu_dir=$(find "$drive_c/users" -path "*/Start Menu/Programs/Cordalia de Fase" -type d | head -n 1)
entries=$(ls -A "$menu_dir" 2>/dev/null | LC_ALL=C sort || true)
[ "$entries" = "$(printf '%s\n' "Cordalia de Fase (1024).lnk" "Cordalia de Fase (800).lnk")" ] ||
    fail "the Start menu's folder holds $(echo $entries)"

echo "== the older build over this one"
status=$(msiexec /i 'C:\older.msi' /qn)
[ "$status" != 0 ] || fail "msiexec /i of the older build over this one succeeded"
[ "$(registered_versions)" = "$version" ] || fail "after the refused downgrade the registered versions are $(registered_versions | tr '\n' ' ')"
[ -f "$install_dir/cordalia-1024.exe" ] || fail "the refused downgrade removed cordalia-1024.exe"

echo "== uninstalled"
status=$(msiexec /x 'C:\cordalia.msi' /qn)
[ "$status" = 0 ] || fail "msiexec /x ended with status $status"
rm -f "$drive_c/older.msi" "$drive_c/cordalia.msi"
# Windows Installer's own folder for the packages it keeps may stay, empty.
check_nothing_left "the MSI" windows/Installer

echo "($((SECONDS - started)) s)"
[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "the MSI installs, upgrades, refuses a downgrade and uninstalls cleanly"
