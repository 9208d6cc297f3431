#!/usr/bin/env bash
# Builds everything and runs every test under ctest, twice: in the Debug build
# and in the Debug build under AddressSanitizer and UndefinedBehaviorSanitizer
# (preset "asan"), where a sanitizer report from any process fails the run.
# Between the two it builds the Windows build and runs its tests under wine
# (scripts/windows.sh test) and the page and its tests in headless Chromium
# (scripts/web.sh test), then each fuzz target for a minute (fuzz/fuzz.sh),
# so that the run ends on ctest's summary. Arguments go to ctest, the Windows
# build's and the page's too.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh test

[ -f build/debug/build.ninja ] || cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug -j2 "$@"

# The Windows build under wine: its unit and window tests, the zip and the
# installer on the desktop, the start screen and what a screen reader is told
# against this Linux build's.
PENTOLO_LINUX_PROGRAM=$PWD/build/debug/pentolo \
    PENTOLO_LINUX_READER_TEXTS=$PWD/build/debug/tests/windows/reader_texts \
    bash scripts/windows.sh test "$@"

# The page in headless Chromium: the start screen against this Linux build's, a
# game by clicks, Boss, the list kept by the browser, a German browser, a second tab.
PENTOLO_LINUX_PROGRAM=$PWD/build/debug/pentolo bash scripts/web.sh test "$@"

bash fuzz/fuzz.sh 60

# The asan test preset sends the reports of AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer here, one file per process, so that a report from
# a process a test started and did not watch (its output thrown away, its exit
# code never read) counts too. The sanitizer runtimes are linked statically in
# that build: with GCC's shared ones, UndefinedBehaviorSanitizer ignores its
# log_path and writes to standard error only.
[ -f build/asan/build.ninja ] || cmake --preset asan >/dev/null
cmake --build --preset asan
reports=build/asan/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
status=0
ctest --preset asan -j2 "$@" || status=$?
if compgen -G "$reports/*" >/dev/null; then
    echo "Sanitizer reports:" >&2
    cat "$reports"/* >&2
    status=1
fi
[ "$status" -eq 0 ] || exit "$status"
