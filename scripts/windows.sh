#!/usr/bin/env bash
# Builds the game for 64-bit Windows and packs it, on a Debian 12 machine:
# installs what it needs, builds Qt, libjpeg-turbo and GoogleTest for Windows
# once (scripts/windows-deps.sh keeps them in a cache), cross-builds the game
# and its tests (preset "windows", build/windows), and writes
#
#   dist/pentolo-<version>-win64.zip     the portable folder
#   dist/pentolo-<version>-setup.exe     the installer
#   dist/SHA256SUMS                      their checksums (sha256sum -c SHA256SUMS)
#
# Handed a certificate and its key, it signs the program, the uninstaller and
# the installer with Authenticode (windows/sign.sh):
#
#   PENTOLO_SIGN_CERT=cert.pem PENTOLO_SIGN_KEY=key.pem \
#   [PENTOLO_SIGN_PASS_FILE=password.txt] [PENTOLO_SIGN_TIMESTAMP=<RFC 3161 server>] \
#   bash scripts/windows.sh
#
#   bash scripts/windows.sh          build and pack
#   bash scripts/windows.sh test     ... and run the Windows tests under wine
#                                    (further arguments go to ctest)
#
# The tests compare the start screen with the Linux build's: PENTOLO_LINUX_PROGRAM
# names that program (test.sh hands in its debug build's), else the release
# build is made as play.sh makes it; and what a screen reader is told with what
# the Linux build tells it: PENTOLO_LINUX_READER_TEXTS names that build's
# reader_texts, else the release build makes it. PENTOLO_JOBS sets the parallel
# jobs of every build (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."

task=build
if [ "${1:-}" = test ]; then
    task=test
    shift
fi

scripts/setup.sh windows

# The libraries' prefixes, as qt=..., jpeg=..., gtest=... lines.
prefixes=$(bash scripts/windows-deps.sh)
prefix_of() { sed -n "s/^$1=//p" <<<"$prefixes"; }
PENTOLO_WINDOWS_PREFIX_PATH="$(prefix_of qt);$(prefix_of jpeg);$(prefix_of gtest)"
export PENTOLO_WINDOWS_PREFIX_PATH

jobs=()
[ -z "${PENTOLO_JOBS:-}" ] || jobs=(--parallel "$PENTOLO_JOBS")
if [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] && command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
# Configured afresh when the libraries' prefixes changed (a new Qt in the
# cache): the old cache would keep the old packages' folders.
if [ ! -f build/windows/build.ninja ] ||
    ! grep -qxF "CMAKE_PREFIX_PATH:UNINITIALIZED=$PENTOLO_WINDOWS_PREFIX_PATH" build/windows/CMakeCache.txt; then
    cmake --fresh --preset windows >/dev/null
fi
cmake --build --preset windows "${jobs[@]}"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
mkdir -p dist
if [ -n "${PENTOLO_SIGN_CERT:-}${PENTOLO_SIGN_KEY:-}" ]; then
    # Packed again and signed, into dist/ alone: the build's own packages,
    # which the tests take, stay unsigned.
    bash windows/package.sh build/windows "$version" dist --sign >/dev/null
else
    cp "build/windows/dist/pentolo-$version-win64.zip" "build/windows/dist/pentolo-$version-setup.exe" \
        build/windows/dist/SHA256SUMS dist/
fi
for f in "pentolo-$version-win64.zip" "pentolo-$version-setup.exe" SHA256SUMS; do
    echo "dist/$f"
done

if [ "$task" = test ]; then
    linux=${PENTOLO_LINUX_PROGRAM:-}
    reader_texts=${PENTOLO_LINUX_READER_TEXTS:-}
    release=()
    [ -n "$linux" ] || release+=(pentolo)
    [ -n "$reader_texts" ] || release+=(reader_texts)
    if [ ${#release[@]} -gt 0 ]; then
        if [ ! -f build/release/build.ninja ] ||
            ! grep -q '^PENTOLO_TESTS:BOOL=OFF$' build/release/CMakeCache.txt; then
            cmake --preset release >/dev/null
        fi
        # reader_texts is configured in the release build only when asked for.
        [ -n "${PENTOLO_LINUX_READER_TEXTS:-}" ] || cmake build/release -DPENTOLO_READER_TEXTS=ON >/dev/null
        cmake --build --preset release --target "${release[@]}" "${jobs[@]}"
        linux=${linux:-$PWD/build/release/pentolo}
        reader_texts=${reader_texts:-$PWD/build/release/tests/windows/reader_texts}
    fi
    cmake build/windows -DPENTOLO_LINUX_PROGRAM="$linux" \
        -DPENTOLO_LINUX_READER_TEXTS="$reader_texts" >/dev/null
    ctest --preset windows -j"${PENTOLO_TEST_JOBS:-2}" "$@"
fi
