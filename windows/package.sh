#!/usr/bin/env bash
# The Windows build's program folder, stripped, as a portable zip and as an
# NSIS installer:
#
#   package.sh BUILD_DIR VERSION OUT_DIR [--sign]
#
# writes OUT_DIR/pentolo-VERSION-win64.zip (the folder pentolo-VERSION, which
# runs where it is unpacked and keeps its list beside the program),
# OUT_DIR/pentolo-VERSION-setup.exe and OUT_DIR/SHA256SUMS, the two files'
# checksums (`sha256sum -c SHA256SUMS` in OUT_DIR checks them). The folder is
# what `cmake --install` puts there: the program, the DLLs and the platform
# plugin it loads, its fonts and the licences.
#
# With --sign, pentolo.exe (before it is packed), the uninstaller and the
# installer are signed with Authenticode, by the certificate and key that the
# environment hands in (windows/sign.sh says how).
set -euo pipefail
sign=
if [ $# -eq 4 ] && [ "$4" = --sign ]; then
    sign=1
elif [ $# -ne 3 ]; then
    echo "usage: $0 BUILD_DIR VERSION OUT_DIR [--sign]" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
version=$2
mkdir -p "$3"
out=$(cd "$3" && pwd)
# A folder of this run's own: a signed packing may run beside the build's.
work=$(mktemp -d "$build/package.XXXXXX")
trap 'rm -rf "$work"' EXIT
name=pentolo-$version
stage=$work/$name

cmake --install "$build" --prefix "$stage" >/dev/null
# No debugging symbols nor symbol tables: a player has no use for them.
find "$stage" -type f \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
# Signed once stripped (stripping would drop the signature) and before it is
# packed, so that the zip and the installer carry the signed program.
[ -z "$sign" ] || bash "$here/sign.sh" "$stage/pentolo.exe"

# The three files are made in the work folder and put in OUT_DIR together at the
# end: a failed run (a signature refused) leaves no unsigned or unlisted file
# there.
made=$work/out
mkdir "$made"

# The zip: the folder as it is, its files' times those of the build.
(cd "$work" && python3 - "$made/$name-win64.zip" "$name" <<'PY'
import os, sys, zipfile
target, top = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    for folder, dirs, files in os.walk(top):
        dirs.sort()
        for f in sorted(files):
            z.write(os.path.join(folder, f))
PY
)

# The installer's file lists (pentolo.nsi): the files put into a folder beside
# the installed ones first (STAGE_FILES, into $Stage), then each file of the
# folder by its path (FOR_EACH_FILE MACRO) and each folder under it, deepest
# first (FOR_EACH_FOLDER MACRO), for the swap, its undoing and the uninstall.
files=$work/files.nsh
{
    echo '!macro STAGE_FILES'
    (cd "$stage" && find . -type d | sort) | while read -r d; do
        d=${d#./}
        [ "$d" = . ] && d=
        win=${d//\//\\}
        echo "    SetOutPath \"\$Stage${win:+\\$win}\""
        (cd "$stage/${d:-.}" && find . -maxdepth 1 -type f | sort) | while read -r f; do
            echo "    File \"$stage/${d:+$d/}${f#./}\""
        done
    done
    echo '!macroend'
    echo '!macro FOR_EACH_FILE MACRO'
    (cd "$stage" && find . -type f | sort) | while read -r f; do
        f=${f#./}
        echo "    !insertmacro \${MACRO} \"${f//\//\\}\""
    done
    echo '!macroend'
    echo '!macro FOR_EACH_FOLDER MACRO'
    (cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r d; do
        d=${d#./}
        echo "    !insertmacro \${MACRO} \"${d//\//\\}\""
    done
    echo '!macroend'
} >"$files"
size_kb=$(du -sk "$stage" | cut -f1)
# SIGN: makensis signs the uninstaller as it packs it (the installer writes it
# out as it is at install time).
makensis -V2 -NOCD -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" \
    -DICON="$here/../assets/pentolo.ico" -DSIZE_KB="$size_kb" -DOUTFILE="$made/$name-setup.exe" \
    ${sign:+-DSIGN="$here/sign.sh"} "$here/pentolo.nsi"
[ -z "$sign" ] || bash "$here/sign.sh" "$made/$name-setup.exe"

# The checksums a player compares with what they downloaded, by the files'
# names alone.
(cd "$made" && sha256sum "$name-win64.zip" "$name-setup.exe" >SHA256SUMS)
mv -f "$made/$name-win64.zip" "$made/$name-setup.exe" "$made/SHA256SUMS" "$out/"
echo "$out/$name-win64.zip"
echo "$out/$name-setup.exe"
echo "$out/SHA256SUMS"
