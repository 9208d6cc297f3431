#!/usr/bin/env bash
# Builds everything (Debug) and runs every test under ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
[ -f build/debug/build.ninja ] || cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug -j2 "$@"
