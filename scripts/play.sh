#!/usr/bin/env bash
# Builds the game (Release) and starts it on the current desktop.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ]; then
    echo "pentolo: no display: DISPLAY is not set; run this from an X desktop session." >&2
    exit 1
fi

# Only what building and playing need: no test framework, no X server of its own.
scripts/setup.sh game
# A release folder configured before the preset turned the tests off would
# still want the test framework: configure it again.
if [ ! -f build/release/build.ninja ] || ! grep -q '^PENTOLO_TESTS:BOOL=OFF$' build/release/CMakeCache.txt; then
    cmake --preset release >/dev/null
fi
cmake --build --preset release --target pentolo

if ! xdpyinfo >/dev/null 2>&1; then
    echo "pentolo: no display: cannot open X display '$DISPLAY'." >&2
    exit 1
fi
exec build/release/pentolo
