#!/usr/bin/env bash
# Builds the game (Release) and starts it on the current desktop.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ]; then
    echo "pentolo: no display: DISPLAY is not set; run this from an X desktop session." >&2
    exit 1
fi

scripts/setup.sh
[ -f build/release/build.ninja ] || cmake --preset release >/dev/null
cmake --build --preset release --target pentolo

if ! xdpyinfo >/dev/null 2>&1; then
    echo "pentolo: no display: cannot open X display '$DISPLAY'." >&2
    exit 1
fi
exec build/release/pentolo
