#!/bin/sh
# SPDX-License-Identifier: MIT
# Makes the Windows packages of both programs:
#   make_windows_package.sh <settings> <out-dir> [<cordalia-1024.exe> <cordalia-800.exe>]
# gives <out-dir>/cordalia-<version>-windows-x64.zip,
# <out-dir>/cordalia-<version>-setup.exe and
# <out-dir>/cordalia-<version>-windows-x64.msi. <settings> is the file that
# windows_package.cmake writes for the build; the two programs are the
# build's unless given (the reproducibility test hands in copies).
#
# With CORDALIA_SIGN_PKCS12 and CORDALIA_SIGN_PASSWORD in the environment
# (and CORDALIA_SIGN_TIMESTAMP, optionally) both programs, the uninstaller,
# the installer and the MSI are signed (sign.sh). Without them:
# The same inputs give the same bytes whenever, wherever and by whomever
# this runs: the files are staged afresh under their packaged names, with
# fixed permissions and the time in the settings' epoch file; the archive
# lists them in one order, in UTC, without the extra fields that would
# carry owners and other times; the installer keeps no file times
# (installer.nsi) and reads no configuration of the machine's; the MSI's
# time of making and its package code are put right (msi_summary.pl).
set -eu

if [ $# -ne 2 ] && [ $# -ne 4 ]; then
    echo "usage: $0 <settings> <out-dir> [<cordalia-1024.exe> <cordalia-800.exe>]" >&2
    exit 2
fi
# shellcheck source=/dev/null
. "$1"
out_dir=$2
if [ $# -eq 4 ]; then
    input_1024=$3
    input_800=$4
fi

epoch=$(cat "$epoch_file")
case $epoch in
    '' | *[!0-9]*) echo "$epoch_file holds no time: '$epoch'" >&2; exit 1 ;;
esac

# Signed when a certificate is given (sign.sh), else not at all: then the
# packages are the same bytes from one commit.
signing=
if [ -n "${CORDALIA_SIGN_PKCS12:-}" ]; then
    [ -n "$osslsigncode" ] || { echo "CORDALIA_SIGN_PKCS12 is set, but there is no osslsigncode to sign with" >&2; exit 1; }
    signing=yes
fi
sign() {
    [ -z "$signing" ] || "$sign_script" "$osslsigncode" "$title" "$1"
}

work=$(mktemp -d "${TMPDIR:-/tmp}/cordalia-windows-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
stage="$work/stage"
mkdir "$stage"

# The archive's and the installer's contents, under the names they have
# there; installer.nsi names the same files.
cp "$input_1024" "$stage/cordalia-1024.exe"
cp "$input_800" "$stage/cordalia-800.exe"
cp "$readme" "$stage/LEEME.txt"
cp "$licence" "$stage/LICENSE.txt"
# Without the symbols and the debugging data, more than half of each
# program, which no one who runs it needs. strip writes the time into the
# program's header: the epoch's, not the time of making.
SOURCE_DATE_EPOCH=$epoch "$strip" --strip-all "$stage/cordalia-1024.exe" "$stage/cordalia-800.exe"
sign "$stage/cordalia-1024.exe"
sign "$stage/cordalia-800.exe"
chmod 0755 "$stage/cordalia-1024.exe" "$stage/cordalia-800.exe"
chmod 0644 "$stage/LEEME.txt" "$stage/LICENSE.txt"
touch -d "@$epoch" "$stage"/*

# -X: no owners and no extra times; sorted names as C sorts them; -MM:
# a name that matches no file is an error, not a warning.
(cd "$stage" && LC_ALL=C TZ=UTC "$zip" -X -D -MM -q -9 "$work/archive.zip" \
    LEEME.txt LICENSE.txt cordalia-1024.exe cordalia-800.exe)

# -NOCONFIG: nothing from the machine's nsisconf.nsh; -WX: a warning is
# as bad as an error.
zip_name="cordalia-$version-windows-x64.zip"
setup_name="cordalia-$version-setup.exe"
# The uninstaller's own description, and its signature, as makensis
# writes it, before it is packed; makensis runs the line with the shell.
finish_uninstaller="\"$perl\" \"$uninstaller_description\" \"%1\" \"Instalador de $title   \" \"Desinstalador de $title\""
if [ -n "$signing" ]; then
    finish_uninstaller="$finish_uninstaller && \"$sign_script\" \"$osslsigncode\" \"$title\" \"%1\""
fi
LC_ALL=C TZ=UTC "$makensis" -NOCONFIG -WX -V2 -INPUTCHARSET UTF8 \
    "-DSTAGE=$stage" "-DOUTFILE=$work/$setup_name" "-DICON=$icon" "-DFINISH_UNINSTALLER=$finish_uninstaller" \
    "$installer_script" >"$work/makensis.log" 2>&1 ||
    { cat "$work/makensis.log" >&2; echo "makensis could not make the installer" >&2; exit 1; }
sign "$work/$setup_name"

# wixl takes its files by paths relative to where it runs.
msi_name="cordalia-$version-windows-x64.msi"
mkdir "$work/msi"
cp "$icon" "$work/msi/cordalia.ico"
first=$(date +%s)
(cd "$work" && LC_ALL=C TZ=UTC "$wixl" -a x64 -D Stage=stage -D Icon=msi/cordalia.ico \
    -o "msi/$msi_name" "$msi_script") >"$work/wixl.log" 2>&1 ||
    { cat "$work/wixl.log" >&2; echo "wixl could not make the MSI" >&2; exit 1; }
last=$(date +%s)
code=$("$msiinfo" suminfo "$work/msi/$msi_name" | sed -n 's/^Revision number (UUID): //p')
"$perl" "$msi_summary" "$work/msi/$msi_name" "$first" "$last" "$epoch" "$code"
sign "$work/msi/$msi_name"

mkdir -p "$out_dir"
# Each file appears whole or not at all.
cp "$work/archive.zip" "$out_dir/.$zip_name.tmp"
mv -f "$out_dir/.$zip_name.tmp" "$out_dir/$zip_name"
cp "$work/$setup_name" "$out_dir/.$setup_name.tmp"
mv -f "$out_dir/.$setup_name.tmp" "$out_dir/$setup_name"
cp "$work/msi/$msi_name" "$out_dir/.$msi_name.tmp"
mv -f "$out_dir/.$msi_name.tmp" "$out_dir/$msi_name"
