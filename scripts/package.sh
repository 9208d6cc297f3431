#!/usr/bin/env bash
# Builds the Debian package of the game from the debian/ folder and checks it
# with lintian: no error and no warning.
#
#   bash scripts/package.sh      the .deb and its .changes land in dist/
#
# PENTOLO_DIST names another folder for them (the package test uses its own).
# dpkg-buildpackage writes beside the source folder, so the build runs on a
# copy of the tracked files in a temporary folder: nothing lands in the
# project but the output folder.
set -euo pipefail
cd "$(dirname "$0")/.."
project=$PWD
dist=${PENTOLO_DIST:-$project/dist}

# The tools, then the Build-Depends of debian/control: only what is missing.
tools=(dpkg-dev debhelper lintian fakeroot git)
missing=()
for p in "${tools[@]}"; do
    dpkg-query -W -f='${db:Status-Abbrev}' "$p" 2>/dev/null | grep -q '^ii' || missing+=("$p")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
# dpkg-checkbuilddeps names what is unmet, with version bounds (an empty list
# when all are there).
unmet=$(dpkg-checkbuilddeps -B 2>&1 | sed -n 's/.*Unmet build dependencies: //p') || true
if [ -n "$unmet" ]; then
    echo "Installing the build dependencies: $unmet"
    $sudo apt-get update -qq
    # One name a word: version bounds dropped, the first of alternatives taken.
    read -r -a packages <<<"$(echo "$unmet" | sed -E 's/ \([^)]*\)//g; s/ \| [^ ]+//g')"
    $sudo apt-get install -y -qq --no-install-recommends "${packages[@]}" >/dev/null
fi

# The same folder each time, so that ccache (when it is there) finds the same
# paths in the compiler's command line; one build at a time uses it.
work=${TMPDIR:-/tmp}/pentolo-package-$(id -u)
exec 9>"$work.lock"
flock 9
rm -rf "$work"
mkdir "$work"
trap 'rm -rf "$work"' EXIT
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
source_dir=$work/pentolo-${version%-*}
mkdir "$source_dir"
# The tracked files as they are in the working tree, edits included; not the
# build folders.
while IFS= read -r -d '' f; do
    [ -e "$f" ] && printf '%s\0' "$f"
done < <(git ls-files -z --cached --others --exclude-standard) |
    tar --null -T - -cf - | tar -C "$source_dir" -xf -

if [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] && command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
# No debugging-symbols package: a player has no use for it.
export DEB_BUILD_OPTIONS="noddebs ${DEB_BUILD_OPTIONS:-}"

(cd "$source_dir" && dpkg-buildpackage -us -uc -b -J"$(nproc)") >"$work/build.log" 2>&1 || {
    tail -n 40 "$work/build.log" >&2
    echo "package.sh: dpkg-buildpackage failed" >&2
    exit 1
}

arch=$(dpkg --print-architecture)
deb=pentolo_${version}_$arch.deb
changes=pentolo_${version}_$arch.changes
mkdir -p "$dist"
rm -f "$dist"/pentolo_*.deb "$dist"/pentolo_*.changes "$dist"/pentolo_*.buildinfo
cp "$work/$deb" "$work/$changes" "$work/pentolo_${version}_$arch.buildinfo" "$dist/"

# lintian reads the package and the upload's description; its tags of all
# levels are shown, and an error or a warning fails the build.
echo "lintian $dist/$deb"
lintian --fail-on error,warning --display-info "$dist/$changes"
echo "Built $dist/$deb"
