#!/usr/bin/env bash
# The release preset builds the game alone: it configures on a machine without
# the test framework or Google Benchmark (`scripts/setup.sh game`), and builds
# no test.
#   tst_release_preset.sh SOURCE_DIR
set -euo pipefail
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$src"
if ! cmake --preset release -B "$tmp/build" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$tmp/log" 2>&1; then
    cat "$tmp/log"
    echo "FAIL the release preset does not configure without GoogleTest and Google Benchmark"
    exit 1
fi
targets=$(grep -oE "^build [a-z_]+:" "$tmp/build/build.ninja" | sed "s/^build //")
grep -q '^pentolo:' <<<"$targets" || {
    echo "FAIL the release preset has no pentolo target"
    exit 1
}
if grep -q '^bench_game:' <<<"$targets"; then
    echo "FAIL bench_game is built without Google Benchmark"
    exit 1
fi
if grep -qE 'libgtest|libQt6Test' "$tmp/build/build.ninja"; then
    echo "FAIL the release preset links tests:"
    grep -oE '[^ ]*(libgtest|libQt6Test)[^ ]*' "$tmp/build/build.ninja" | sort -u | head
    exit 1
fi
echo "ok   the release preset configures without GoogleTest and Google Benchmark and builds the game alone"
