#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz", clang) and runs them side by side,
# each for a bounded time from a copy of its seed corpus and kept crashes:
#
#   bash fuzz/fuzz.sh [SECONDS] [TARGET...]     60 s by default; topten and jpeg
#
# A crash, leak, hang or sanitizer report fails the run; libFuzzer writes the
# input to build/fuzz/crashes/<target>/. Keep it as a regression case in
# fuzz/regressions/<target>/, where the tests replay it in every build.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
[[ "$seconds" =~ ^[0-9]+$ ]] || {
    echo "usage: $0 [SECONDS] [TARGET...]" >&2
    exit 2
}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(topten jpeg)
for t in "${targets[@]}"; do
    [ -d "fuzz/corpus/$t" ] || {
        echo "fuzz.sh: no fuzz target '$t'" >&2
        exit 2
    }
done

[ -f build/fuzz/build.ninja ] || cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
# The decoder's legitimate worst case (8192 x 8192) allocates 256 MB at once.
declare -A options=([jpeg]=-malloc_limit_mb=512)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pids=()
for t in "${targets[@]}"; do
    mkdir -p "$work/$t" "build/fuzz/crashes/$t"
    find "fuzz/corpus/$t" "fuzz/regressions/$t" -type f ! -name '.*' -exec cp {} "$work/$t/" \;
    # shellcheck disable=SC2086 # the options are words
    "build/fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
        -artifact_prefix="build/fuzz/crashes/$t/" ${options[$t]:-} "$work/$t" \
        >"$work/$t.log" 2>&1 &
    pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
    t=${targets[$i]}
    if wait "${pids[$i]}"; then
        echo "fuzz_$t: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$work/$t.log" | tail -n 1)"
    else
        status=1
        echo "fuzz_$t FAILED; its log ends:"
        tail -n 80 "$work/$t.log"
    fi
done
exit $status
