#!/usr/bin/env bash
# Signs a Windows program in place with Authenticode (osslsigncode), with the
# certificate and key handed in by the environment, never kept in the tree:
#
#   PENTOLO_SIGN_CERT        the certificate, PEM, the chain after it if any
#   PENTOLO_SIGN_KEY         its private key, PEM or DER
#   PENTOLO_SIGN_PASS_FILE   the key's password, in a file (optional)
#   PENTOLO_SIGN_TIMESTAMP   an RFC 3161 timestamp server's address (optional):
#                            the signature then stays valid after the
#                            certificate expires
#
#   sign.sh FILE...
#
# windows/package.sh signs pentolo.exe and the installer with it, and makensis
# the uninstaller as it packs it into the installer.
set -euo pipefail
[ $# -ge 1 ] || {
    echo "usage: $0 FILE..." >&2
    exit 2
}
: "${PENTOLO_SIGN_CERT:?the certificate to sign with (PEM)}"
: "${PENTOLO_SIGN_KEY:?the private key of the certificate}"
for f in "$PENTOLO_SIGN_CERT" "$PENTOLO_SIGN_KEY" ${PENTOLO_SIGN_PASS_FILE:+"$PENTOLO_SIGN_PASS_FILE"}; do
    [ -r "$f" ] || {
        echo "$0: cannot read $f" >&2
        exit 1
    }
done

# The name and the web address Windows shows for the signed program: the About
# box's.
here=$(cd "$(dirname "$0")" && pwd)
url=$(sed -n 's|.*<string notr="true">\(https\?://[^<]*\)</string>.*|\1|p' "$here/../src/ui/About.ui" | head -n 1)
options=(-certs "$PENTOLO_SIGN_CERT" -key "$PENTOLO_SIGN_KEY" -h sha256 -n Pentolo ${url:+-i "$url"})
[ -z "${PENTOLO_SIGN_PASS_FILE:-}" ] || options+=(-readpass "$PENTOLO_SIGN_PASS_FILE")
[ -z "${PENTOLO_SIGN_TIMESTAMP:-}" ] || options+=(-ts "$PENTOLO_SIGN_TIMESTAMP")

for file in "$@"; do
    # osslsigncode writes a new file (it refuses to overwrite one), beside the old, which
    # is replaced only once the new is whole.
    scratch=$(mktemp -d "$(dirname "$file")/.signing.XXXXXX")
    signed=$scratch/$(basename "$file")
    if ! osslsigncode sign "${options[@]}" -in "$file" -out "$signed" >"$scratch/log" 2>&1; then
        cat "$scratch/log" >&2
        rm -rf "$scratch"
        echo "$0: could not sign $file" >&2
        exit 1
    fi
    chmod --reference="$file" "$signed"
    mv -f "$signed" "$file"
    rm -rf "$scratch"
done
