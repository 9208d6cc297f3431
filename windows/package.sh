#!/usr/bin/env bash
# The Windows build's program folder, stripped, as a portable zip and as an
# NSIS installer:
#
#   package.sh BUILD_DIR VERSION OUT_DIR
#
# writes OUT_DIR/pentolo-VERSION-win64.zip (the folder pentolo-VERSION, which
# runs where it is unpacked and keeps its list beside the program) and
# OUT_DIR/pentolo-VERSION-setup.exe. The folder is what `cmake --install`
# puts there: the program, the DLLs and the platform plugin it loads, its
# fonts and the licences.
set -euo pipefail
[ $# -eq 3 ] || {
    echo "usage: $0 BUILD_DIR VERSION OUT_DIR" >&2
    exit 2
}
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
version=$2
mkdir -p "$3"
out=$(cd "$3" && pwd)
work=$build/package
name=pentolo-$version
stage=$work/$name

rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$stage" >/dev/null
# No debugging symbols nor symbol tables: a player has no use for them.
find "$stage" -type f \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# The zip: the folder as it is, its files' times those of the build.
rm -f "$out/$name-win64.zip"
(cd "$work" && python3 - "$out/$name-win64.zip" "$name" <<'PY'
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
rm -f "$out/$name-setup.exe"
makensis -V2 -NOCD -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" \
    -DICON="$here/../assets/pentolo.ico" -DSIZE_KB="$size_kb" -DOUTFILE="$out/$name-setup.exe" \
    "$here/pentolo.nsi"
echo "$out/$name-win64.zip"
echo "$out/$name-setup.exe"
