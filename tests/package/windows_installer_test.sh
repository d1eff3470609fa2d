#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installer and the uninstaller where a real machine differs from a
# clean one, one scenario after another in one wine prefix, each ending
# with nothing of the program installed:
#   - a folder that cannot be written, one on a drive that does not exist,
#     and one whose name is a file: a non-zero status, nothing registered,
#     no entry, no file;
#   - a program of the installation open: the installer (also an upgrade)
#     and the uninstaller end non-zero and change no file, entry or key;
#   - a copy of the uninstaller in a folder of the user's, beside files of
#     the same names: those stay;
#   - a second folder while one is installed: refused, the first intact;
#   - a folder with parents the installer made, and one that was there
#     before: the uninstaller removes the first, not the second;
#   - an upgrade from an older build with one more file and one more
#     entry, made here: nothing of the older one is left; then that older
#     build over the newer one: refused.
# At the end the prefix holds no file and no key that it did not hold
# before.
# Usage: windows_installer_test.sh <settings> <cordalia-<version>-windows-x64.zip> <cordalia-<version>-setup.exe>
set -euo pipefail

[ $# -eq 3 ] || { echo "usage: $0 <settings> <zip> <setup.exe>" >&2; exit 2; }
settings=$(realpath "$1") zip=$(realpath "$2") setup=$(realpath "$3")
source "$(dirname "$0")/../support/real_display.sh"
require_tools unzip Xvfb xdotool timeout
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
started=$SECONDS
source "$(dirname "$0")/package_prefix.sh"

version=$(. "$settings" && echo "$version")
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\cordalia'
menu_dir="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Cordalia de Fase"
default_dir='C:\Program Files\Cordalia de Fase'
installed_files=(LEEME.txt LICENSE.txt cordalia-1024.exe cordalia-800.exe desinstalar.exe)

# C:\x\y as the path on this machine.
unix_path() { local p=${1#C:\\}; echo "$drive_c/${p//\\//}"; }
key_value() {
    "$wine64" reg query "$uninstall_key" /v "$1" 2>/dev/null | sed 's/\r$//' |
        awk -v name="$1" -F '    ' '$2 == name { print $4 }'
}
registered() { "$wine64" reg query "$uninstall_key" >/dev/null 2>&1; }
# What the program's installation is: its files with their sums, its
# entries and its key; a scenario that must change nothing compares it.
state() {
    local dir=$1
    (cd "$(unix_path "$dir")" 2>/dev/null && find . -type f -exec md5sum {} + | LC_ALL=C sort) || true
    ls -A "$menu_dir" 2>/dev/null || true
    "$wine64" reg query "$uninstall_key" 2>/dev/null | sed 's/\r$//' || true
}
expect_status() {
    local what=$1 expected=$2 actual=$3
    [ "$actual" = "$expected" ] || fail "$what ended with status $actual, not $expected"
}
nothing_installed() {
    local what=$1 dir=$2
    registered && fail "$what: the uninstall key is there"
    [ -e "$menu_dir" ] && fail "$what: the Start menu's folder is there: $(ls -A "$menu_dir" | tr '\n' ' ')"
    [ -e "$(unix_path "$dir")" ] && [ -n "$(ls -A "$(unix_path "$dir")")" ] &&
        fail "$what: $dir holds $(ls -A "$(unix_path "$dir")" | tr '\n' ' ')"
    return 0
}
install() { run_status "$1" /S "/D=$2"; }
# The quiet command the installer registered, as a deployment tool runs it.
uninstall() {
    local quiet
    quiet=$(key_value QuietUninstallString)
    [ -n "$quiet" ] || { echo 8; return; }
    run_command_line "$quiet"
}
uninstall_cleanly() {
    local what=$1 status
    status=$(uninstall)
    wait_for_wine "after uninstalling $what"
    expect_status "uninstalling $what" 0 "$status"
}
open_program() {
    local dir=$1 program=$2
    "$wine64" "$dir\\$program.exe" >>"$work/wine.log" 2>&1 &
    timeout 60 xdotool search --sync --onlyvisible --name '^Cordalia de Fase' >/dev/null 2>&1 ||
        fail "$program from $dir mapped no window within a minute"
}
close_programs() {
    "$wine64" taskkill /im cordalia-1024.exe >/dev/null 2>&1 || true
    "$wine64" taskkill /im cordalia-800.exe >/dev/null 2>&1 || true
    "$wine64" taskkill /im cordalia-vieja.exe >/dev/null 2>&1 || true
    wait_for_wine "after the programs were closed"
}

note_what_is_there

echo "== folders it cannot use"
mkdir -p "$drive_c/SoloLectura"
chmod 0555 "$drive_c/SoloLectura"
# Root writes anywhere but into an immutable folder.
read_only=yes
if [ "$(id -u)" -eq 0 ] && ! chattr +i "$drive_c/SoloLectura" 2>/dev/null; then
    read_only=
    echo "(no read-only folder for root here: chattr +i failed)"
fi
touch "$drive_c/Ocupado"
for dir in ${read_only:+'C:\SoloLectura'} 'Q:\Cordalia' 'C:\Ocupado' 'C:\Ocupado\Cordalia'; do
    status=$(install "$setup" "$dir")
    wait_for_wine "after installing into $dir"
    expect_status "installing into $dir" 4 "$status"
    nothing_installed "installing into $dir" "$default_dir"
    [[ $dir == C:* ]] && [ "$dir" != 'C:\Ocupado' ] && nothing_installed "installing into $dir" "$dir"
done
[ -n "$read_only" ] && chattr -i "$drive_c/SoloLectura" 2>/dev/null
rmdir "$drive_c/SoloLectura"
rm "$drive_c/Ocupado"

echo "== a program of the installation open"
dir='C:\Cordalia'
status=$(install "$setup" "$dir")
wait_for_wine "after the installation"
expect_status "installing into $dir" 0 "$status"
open_program "$dir" cordalia-800
state "$dir" >"$work/open-before.txt"
status=$(install "$setup" "$dir")
expect_status "installing again with cordalia-800 open" 3 "$status"
status=$(uninstall)
expect_status "uninstalling with cordalia-800 open" 3 "$status"
state "$dir" >"$work/open-after.txt"
diff "$work/open-before.txt" "$work/open-after.txt" >"$work/open-diff.txt" ||
    { fail "with cordalia-800 open, the installation changed:"; sed 's/^/    /' "$work/open-diff.txt"; }
close_programs
uninstall_cleanly "after closing cordalia-800"
nothing_installed "uninstalled after closing cordalia-800" "$dir"

echo "== a copy of the uninstaller elsewhere"
status=$(install "$setup" "$default_dir")
wait_for_wine "after the installation"
expect_status "installing into $default_dir" 0 "$status"
mine="$drive_c/users/Public/Mios"
mkdir -p "$mine"
cp "$(unix_path "$default_dir")/desinstalar.exe" "$mine/"
echo "mis notas" >"$mine/LEEME.txt"
echo "mi licencia" >"$mine/LICENSE.txt"
run_wine "the copy of the uninstaller" 'C:\users\Public\Mios\desinstalar.exe' /S || true
wait_for_wine "after the copy of the uninstaller"
for file in LEEME.txt LICENSE.txt; do
    [ -f "$mine/$file" ] || fail "the copy of the uninstaller deleted the user's $file beside it"
done
nothing_installed "uninstalled by a copy of its uninstaller" "$default_dir"
rm -rf "$mine"

echo "== a second folder"
status=$(install "$setup" "$default_dir")
wait_for_wine "after the installation"
state "$default_dir" >"$work/second-before.txt"
status=$(install "$setup" 'C:\Otra')
wait_for_wine "after installing into another folder"
expect_status "installing into a second folder" 5 "$status"
[ -e "$drive_c/Otra" ] && fail "the refused second installation made C:\\Otra"
state "$default_dir" >"$work/second-after.txt"
diff "$work/second-before.txt" "$work/second-after.txt" >"$work/second.diff" ||
    { fail "the refused second installation changed the first:"; sed 's/^/    /' "$work/second.diff"; }
uninstall_cleanly "the first installation"
nothing_installed "the first installation uninstalled" "$default_dir"

echo "== folders the installer made, and one that was there"
status=$(run_status "$setup" /S '/D=C:\Programas Ñandú\Cordalia')
wait_for_wine "after the installation"
expect_status "installing into C:\\Programas Ñandú\\Cordalia" 0 "$status"
[ -f "$drive_c/Programas Ñandú/Cordalia/cordalia-1024.exe" ] ||
    fail "the installation into C:\\Programas Ñandú\\Cordalia put no cordalia-1024.exe there"
# The path is no ASCII: the uninstaller runs from its temporary copy.
run_wine "the uninstaller" 'C:\Programas Ñandú\Cordalia\desinstalar.exe' /S || true
wait_for_wine "after the uninstallation"
[ -e "$drive_c/Programas Ñandú" ] && fail "the uninstaller left C:\\Programas Ñandú, which the installer made"
mkdir -p "$drive_c/Existente"
status=$(install "$setup" 'C:\Existente')
wait_for_wine "after the installation"
uninstall_cleanly 'C:\Existente'
run_wine "the next start of Windows" wineboot -r || true
wait_for_wine "after the next start"
[ -d "$drive_c/Existente" ] || fail "the uninstaller removed C:\\Existente, which was there before"
rmdir "$drive_c/Existente" 2>/dev/null || true

echo "== an upgrade from an older build, and back"
# The older build: this installer's script as version 0.9, with a third
# program file and its entry, from the archive's files.
older="$work/older"
mkdir -p "$older/stage"
unzip -q "$zip" -d "$older/stage"
cp "$older/stage/cordalia-800.exe" "$older/stage/cordalia-vieja.exe"
installer_script=$(. "$settings" && echo "$installer_script")
makensis=$(. "$settings" && echo "$makensis")
sed -e 's/^!define VERSION ".*"/!define VERSION "0.9"/' \
    -e 's/^\( *\)!insertmacro ${DO} "cordalia-800" \(.*\)$/&\n\1!insertmacro ${DO} "cordalia-vieja" "${TITLE} (vieja)"/' \
    "$installer_script" >"$older/installer.nsi"
grep -q cordalia-vieja "$older/installer.nsi" || fail "the older build's script got no third program"
"$makensis" -NOCONFIG -V1 -INPUTCHARSET UTF8 "-DSTAGE=$older/stage" "-DOUTFILE=$older/setup.exe" \
    "$older/installer.nsi" >"$older/makensis.log" 2>&1 || { cat "$older/makensis.log"; fail "makensis made no older build"; }
status=$(install "$older/setup.exe" "$default_dir")
wait_for_wine "after installing the older build"
expect_status "installing the older build" 0 "$status"
[ -f "$(unix_path "$default_dir")/cordalia-vieja.exe" ] || fail "the older build did not install its third program"
# Its program open: the upgrade changes nothing.
open_program "$default_dir" cordalia-vieja
state "$default_dir" >"$work/upgrade-before.txt"
status=$(install "$setup" "$default_dir")
expect_status "upgrading with cordalia-vieja open" 3 "$status"
state "$default_dir" >"$work/upgrade-after.txt"
diff "$work/upgrade-before.txt" "$work/upgrade-after.txt" >"$work/upgrade.diff" ||
    { fail "the refused upgrade changed the installation:"; sed 's/^/    /' "$work/upgrade.diff"; }
close_programs
status=$(install "$setup" "$default_dir")
wait_for_wine "after the upgrade"
expect_status "upgrading" 0 "$status"
[ "$(key_value DisplayVersion)" = "$version" ] || fail "after the upgrade the key names version $(key_value DisplayVersion)"
left=$(ls -A "$(unix_path "$default_dir")" | LC_ALL=C sort)
[ "$left" = "$(printf '%s\n' "${installed_files[@]}" | LC_ALL=C sort)" ] ||
    fail "after the upgrade the folder holds $(echo $left)"
[ -e "$menu_dir/Cordalia de Fase (vieja).lnk" ] && fail "the upgrade left the older build's third entry"
state "$default_dir" >"$work/downgrade-before.txt"
status=$(install "$older/setup.exe" "$default_dir")
wait_for_wine "after the downgrade"
expect_status "installing the older build over the newer one with /S" 6 "$status"
state "$default_dir" >"$work/downgrade-after.txt"
diff "$work/downgrade-before.txt" "$work/downgrade-after.txt" >"$work/downgrade.diff" ||
    { fail "the refused downgrade changed the installation:"; sed 's/^/    /' "$work/downgrade.diff"; }
uninstall_cleanly "the upgraded installation"

echo "== nothing left"
check_nothing_left "the scenarios"

echo "($((SECONDS - started)) s)"
[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "the installer and the uninstaller hold up where a machine differs from a clean one"
