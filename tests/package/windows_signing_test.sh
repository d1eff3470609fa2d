#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Signing is one setting away: with a throwaway self-signed certificate,
# made here, in CORDALIA_SIGN_PKCS12 and its password in
# CORDALIA_SIGN_PASSWORD, the maker signs both programs (in the archive
# and as installed), the uninstaller that the installer writes, the
# installer and the MSI, each signature good for osslsigncode verify with
# that certificate as its root, and no file of the password left behind.
# The build's own packages, made without a certificate, carry no signature
# at all.
# Usage: windows_signing_test.sh <make_windows_package.sh> <settings> <zip> <setup.exe> <msi>
set -euo pipefail

[ $# -eq 5 ] || { echo "usage: $0 <make_windows_package.sh> <settings> <zip> <setup.exe> <msi>" >&2; exit 2; }
maker=$(realpath "$1") settings=$(realpath "$2") zip=$(realpath "$3") setup=$(realpath "$4") msi=$(realpath "$5")
source "$(dirname "$0")/../support/real_display.sh"
require_tools openssl osslsigncode unzip Xvfb timeout
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

signed_by() {
    osslsigncode verify -CAfile "$work/certificate.pem" -in "$1" >"$work/verify.log" 2>&1
}

echo "== without a certificate"
mkdir "$work/unsigned"
unzip -q "$zip" cordalia-1024.exe cordalia-800.exe -d "$work/unsigned"
for file in "$work/unsigned/cordalia-1024.exe" "$work/unsigned/cordalia-800.exe" "$setup" "$msi"; do
    osslsigncode verify -in "$file" >"$work/verify.log" 2>&1 && fail "$(basename "$file"), made without a certificate, is signed"
    grep -qi "no signature" "$work/verify.log" || { fail "osslsigncode does not find $(basename "$file") unsigned:"; sed 's/^/    /' "$work/verify.log"; }
done

echo "== with one"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Prueba de firma de Cordalia" \
    -keyout "$work/key.pem" -out "$work/certificate.pem" >/dev/null 2>&1
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/certificate.pem" -out "$work/certificate.p12" \
    -passout pass:contraseña-de-prueba
mkdir "$work/out" "$work/tmp"
(. "$settings" && cp "$input_1024" "$input_800" "$work/")
if ! TMPDIR="$work/tmp" CORDALIA_SIGN_PKCS12="$work/certificate.p12" CORDALIA_SIGN_PASSWORD=contraseña-de-prueba \
    "$maker" "$settings" "$work/out" "$work/$(. "$settings" && basename "$input_1024")" \
    "$work/$(. "$settings" && basename "$input_800")" >"$work/maker.log" 2>&1; then
    cat "$work/maker.log"
    fail "the maker could not sign the packages"
fi
if grep -rlF contraseña-de-prueba "$work/tmp" >"$work/left.log"; then
    fail "the password was left in:"
    sed 's/^/    /' "$work/left.log"
fi
signed_zip=$(ls "$work/out/"*.zip) signed_setup=$(ls "$work/out/"*-setup.exe) signed_msi=$(ls "$work/out/"*.msi)
mkdir "$work/signed"
unzip -q "$signed_zip" -d "$work/signed"
for file in "$work/signed/cordalia-1024.exe" "$work/signed/cordalia-800.exe" "$signed_setup" "$signed_msi"; do
    signed_by "$file" || { fail "$(basename "$file") is not signed:"; sed 's/^/    /' "$work/verify.log"; }
done

echo "== installed"
source "$(dirname "$0")/package_prefix.sh"
run_wine "the signed installer" "$signed_setup" /S '/D=C:\Cordalia' || true
wait_for_wine "after the installation"
for file in desinstalar.exe cordalia-1024.exe cordalia-800.exe; do
    installed="$drive_c/Cordalia/$file"
    [ -f "$installed" ] || { fail "the signed installer installed no $file"; continue; }
    signed_by "$installed" || { fail "the installed $file is not signed:"; sed 's/^/    /' "$work/verify.log"; }
done

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "with a certificate every program, the uninstaller, the installer and the MSI are signed; without, none"
