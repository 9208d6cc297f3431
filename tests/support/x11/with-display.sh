#!/usr/bin/env bash
# Runs a command on the X server that xserver.sh started:
#   with-display.sh STATE_DIR command [args...]
set -euo pipefail
[ $# -ge 2 ] || {
    echo "usage: $0 STATE_DIR command [args...]" >&2
    exit 2
}
state=$1
shift
display=$(cat "$state/display" 2>/dev/null) || {
    echo "with-display.sh: no X server recorded in $state (did x11_start run?)" >&2
    exit 1
}
[[ "$display" =~ ^:[0-9]+$ ]] || {
    echo "with-display.sh: bad display '$display' in $state/display" >&2
    exit 1
}
export DISPLAY=$display
# Where the server's and window manager's process ids are, for a test that
# needs to hold the window manager up.
export PENTOLO_X11_STATE=$state
# Qt picks the X platform from DISPLAY; nothing may point it elsewhere.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
exec "$@"
