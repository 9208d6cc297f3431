#!/usr/bin/env bash
# Builds the game for the web: a page that any static web server serves.
#
#   bash scripts/web.sh           dist/pentolo-<version>-web/ and its zip
#   bash scripts/web.sh test ...  the same, then the page's tests in headless
#                                 Chromium (ctest --preset web, with ctest's
#                                 arguments: -R <regex>, ...)
#
# Installs what is missing (scripts/setup.sh web: Debian's emscripten, Chromium
# and its driver), builds Qt's base and libjpeg-turbo for WebAssembly once into
# ~/.cache/pentolo/web (scripts/web-deps.sh), then the game with the web preset
# into build/web. PENTOLO_JOBS limits the parallel jobs. The tests compare the
# page with the Linux build's windows: the release build's program, or
# PENTOLO_LINUX_PROGRAM.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

task=build
if [ "${1:-}" = test ]; then
    task=test
    shift
fi

scripts/setup.sh web

prefixes=$(bash scripts/web-deps.sh)
prefix_of() { sed -n "s/^$1=//p" <<<"$prefixes"; }
export PENTOLO_WEB_QT=$(prefix_of qt) PENTOLO_WEB_JPEG=$(prefix_of jpeg) EMSDK=$(prefix_of emsdk)
# Debian's emcc runs on Debian's node modules; its system libraries come prebuilt.
export NODE_PATH=/usr/share/nodejs EMSCRIPTEN=/usr/share/emscripten

jobs=()
[ -z "${PENTOLO_JOBS:-}" ] || jobs=(--parallel "$PENTOLO_JOBS")
# Configured afresh when Qt's prefix changed (a new Qt in the cache).
if [ ! -f build/web/build.ninja ] ||
    ! grep -qF "$PENTOLO_WEB_QT/lib/cmake/Qt6/qt.toolchain.cmake" build/web/CMakeCache.txt; then
    cmake --fresh --preset web >/dev/null
fi
cmake --build --preset web "${jobs[@]}"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/web/CMakeCache.txt)
mkdir -p dist
rm -rf "dist/pentolo-$version-web"
cp -r "build/web/dist/pentolo-$version-web" "build/web/dist/pentolo-$version-web.zip" dist/
echo "dist/pentolo-$version-web"
echo "dist/pentolo-$version-web.zip"

if [ "$task" = test ]; then
    linux=${PENTOLO_LINUX_PROGRAM:-}
    if [ -z "$linux" ]; then
        if [ ! -f build/release/build.ninja ] ||
            ! grep -q '^PENTOLO_TESTS:BOOL=OFF$' build/release/CMakeCache.txt; then
            cmake --preset release >/dev/null
        fi
        cmake --build --preset release --target pentolo "${jobs[@]}"
        linux=$PWD/build/release/pentolo
    fi
    cmake build/web -DPENTOLO_LINUX_PROGRAM="$linux" >/dev/null
    ctest --preset web "$@"
fi
