#!/usr/bin/env bash
# Starts or stops the X server (Xvfb) and window manager (openbox) that the
# real-desktop tests run on.
#
#   xserver.sh start STATE_DIR   writes display, xvfb.pid and openbox.pid there
#   xserver.sh stop STATE_DIR    ends both processes and removes those files
#
# The screen is 1280 x 1024 at 24 bits, or PENTOLO_X11_SCREEN ("1600x1200x24").
#
# Every wait is bounded; a failure says what did not come up.
set -euo pipefail

usage() {
    echo "usage: $0 start|stop STATE_DIR" >&2
    exit 2
}
[ $# -eq 2 ] || usage
action=$1
state=$2
[ -n "$state" ] || usage

fail() {
    echo "xserver.sh: $*" >&2
    exit 1
}

# Whether pid is a live (not zombie) process running the program named.
is_running() {
    local pid=$1 name=$2 stat
    [[ "$pid" =~ ^[0-9]+$ ]] || return 1
    [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = "$name" ] || return 1
    stat=$(cat "/proc/$pid/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

# Polls a command every 0.1 s for at most the given seconds.
wait_until() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# Ends the process recorded in pidfile if it still runs that program: TERM,
# then KILL after 5 s.
end_process() {
    local pidfile=$1 name=$2 pid
    [ -f "$pidfile" ] || return 0
    pid=$(cat "$pidfile")
    if is_running "$pid" "$name"; then
        kill -TERM "$pid" 2>/dev/null || true
        if ! wait_until 5 eval "! is_running $pid $name"; then
            echo "xserver.sh: $name ($pid) ignored TERM, killing it" >&2
            kill -KILL "$pid" 2>/dev/null || true
            wait_until 5 eval "! is_running $pid $name" || fail "$name ($pid) does not end"
        fi
    fi
    rm -f "$pidfile"
}

stop() {
    local display=""
    [ -f "$state/display" ] && display=$(cat "$state/display")
    end_process "$state/openbox.pid" openbox
    end_process "$state/xvfb.pid" Xvfb
    # A killed server leaves its lock and socket behind.
    if [[ "$display" =~ ^:([0-9]+)$ ]]; then
        local n=${BASH_REMATCH[1]}
        if [ -f "/tmp/.X$n-lock" ] && ! is_running "$(tr -d ' ' <"/tmp/.X$n-lock")" Xvfb; then
            rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"
        fi
    fi
    rm -f "$state/display" "$state/xvfb.log" "$state/openbox.log"
    rm -rf "$state/openbox-home"
    rmdir "$state" 2>/dev/null || true
}

wm_is_up() {
    xprop -display "$1" -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# Prints the end of a log to stderr, to show why something did not start.
show_log() {
    [ -f "$1" ] && sed 's/^/    /' "$1" | tail -n 20 >&2
    return 0
}

start() {
    local tool
    for tool in Xvfb xdpyinfo xprop openbox; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (see scripts/setup.sh)"
    done
    # Leftovers of a run that was interrupted before its stop.
    stop
    mkdir -p "$state"

    local n xvfb="" display=""
    for ((n = 90; n < 190; n++)); do
        if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then
            continue
        fi
        Xvfb ":$n" -noreset -screen 0 "${PENTOLO_X11_SCREEN:-1280x1024x24}" -nolisten tcp \
            </dev/null >"$state/xvfb.log" 2>&1 &
        xvfb=$!
        # Up when it answers; gone when another run took the number first.
        if ! wait_until 10 eval "xdpyinfo -display :$n || ! is_running $xvfb Xvfb"; then
            kill -KILL "$xvfb" 2>/dev/null || true
            show_log "$state/xvfb.log"
            fail "Xvfb :$n did not answer within 10 s"
        fi
        if is_running "$xvfb" Xvfb; then
            display=":$n"
            break
        fi
        wait "$xvfb" 2>/dev/null || true
    done
    [ -n "$display" ] || fail "no free display number from :90 to :189"
    echo "$xvfb" >"$state/xvfb.pid"
    echo "$display" >"$state/display"

    # openbox keeps its configuration and cache in the state directory, not in
    # the user's home, and starts from its packaged default configuration.
    mkdir -p "$state/openbox-home"
    local config=/etc/xdg/openbox/rc.xml
    [ -f "$config" ] || fail "openbox's default configuration $config is missing"
    DISPLAY=$display XDG_CONFIG_HOME="$state/openbox-home" XDG_CACHE_HOME="$state/openbox-home" \
        openbox --config-file "$config" </dev/null >"$state/openbox.log" 2>&1 &
    echo $! >"$state/openbox.pid"
    if ! wait_until 10 wm_is_up "$display"; then
        show_log "$state/openbox.log"
        stop
        fail "openbox did not come up on $display within 10 s"
    fi
    echo "X server on $display with openbox"
}

case $action in
start) start ;;
stop) stop ;;
*) usage ;;
esac
