#!/bin/sh
# SPDX-License-Identifier: MIT
# Signs a Windows program, installer or MSI in place with osslsigncode:
#   sign.sh <osslsigncode> <description> <file>
# with the certificate and key of the PKCS#12 file CORDALIA_SIGN_PKCS12,
# whose password is CORDALIA_SIGN_PASSWORD, and a time stamp from the
# Authenticode server CORDALIA_SIGN_TIMESTAMP when one is named. The
# password goes to osslsigncode in a file that only this user can read, not
# on a command line that other users of the machine could read; Debian 12's
# osslsigncode (2.5) reads no password from its standard input.
set -eu

[ $# -eq 3 ] || { echo "usage: $0 <osslsigncode> <description> <file>" >&2; exit 2; }
osslsigncode=$1 description=$2 file=$3
[ -n "${CORDALIA_SIGN_PKCS12:-}" ] || { echo "$0: CORDALIA_SIGN_PKCS12 names no certificate" >&2; exit 2; }
[ -f "$CORDALIA_SIGN_PKCS12" ] || { echo "$0: no certificate file $CORDALIA_SIGN_PKCS12" >&2; exit 1; }

signed="$file.signed"
rm -f "$signed"
password=$(umask 077 && mktemp)
trap 'rm -f "$password"' EXIT
trap 'exit 1' HUP INT TERM
printf '%s' "${CORDALIA_SIGN_PASSWORD:-}" >"$password"
set -- -pkcs12 "$CORDALIA_SIGN_PKCS12" -readpass "$password" -n "$description" -h sha256
if [ -n "${CORDALIA_SIGN_TIMESTAMP:-}" ]; then
    set -- "$@" -t "$CORDALIA_SIGN_TIMESTAMP"
fi
"$osslsigncode" sign "$@" -in "$file" -out "$signed" >/dev/null ||
    { rm -f "$signed"; echo "$0: osslsigncode could not sign $file" >&2; exit 1; }
mv -f "$signed" "$file"
