#!/usr/bin/env bash
# Plays one game and then several under valgrind and compares what each run
# lost (definitely, indirectly, possibly): it must not grow with the games
# played. Any other memory error valgrind finds fails the check too.
#
#   tst_leak_check.sh <stress_leak_games program> [games, default 5]
#
# Fails without valgrind (scripts/setup.sh installs it) and for a build with
# AddressSanitizer, which cannot run under valgrind: that build has no stress_leak_check
# test, since the sanitizer's own leak check covers it.
set -uo pipefail
program=$1
games=${2:-5}

if ! command -v valgrind >/dev/null; then
    echo "valgrind is not installed (see scripts/setup.sh)"
    exit 1
fi
if grep -qa __asan_init "$program"; then
    echo "built with AddressSanitizer: valgrind cannot run it"
    exit 1
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run <games>: the program under valgrind, its report in $work/<games>.log
run() {
    valgrind --leak-check=full --errors-for-leak-kinds=none --error-exitcode=99 \
        --suppressions="$(dirname "$0")/valgrind.supp" \
        --num-callers=40 --log-file="$work/$1.log" "$program" "$1" >"$work/$1.out" 2>&1
    local status=$?
    if [ $status -ne 0 ]; then
        echo "$1 game(s): exit status $status"
        cat "$work/$1.out" "$work/$1.log"
        exit 1
    fi
}

# lost <games> <kind>: the bytes of that kind in the run's summary (none: 0)
lost() {
    local bytes
    bytes=$(sed -n "s/.*$2: \([0-9,]*\) bytes.*/\1/p" "$work/$1.log" | tr -d ,)
    echo "${bytes:-0}"
}

run 1
run "$games"
status=0
printf '%-16s %10s %10s\n' "" "1 game" "$games games"
for kind in "definitely lost" "indirectly lost" "possibly lost" "still reachable"; do
    one=$(lost 1 "$kind")
    many=$(lost "$games" "$kind")
    printf '%-16s %10s %10s\n' "$kind" "$one" "$many"
    # What the program still holds at its end is shown, not judged.
    if [ "$kind" != "still reachable" ] && [ "$many" -gt "$one" ]; then status=1; fi
done
if [ $status -ne 0 ]; then
    echo "memory lost grows with the games played:"
    cat "$work/$games.log"
fi
exit $status
