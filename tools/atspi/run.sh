#!/bin/sh
# Starts Kwekelo under Xvfb with openbox and the accessibility bus on, and
# runs kwekelo_atspi.py against it. Usage: tools/atspi/run.sh [build/kwekelo]
# Needs: xvfb xauth openbox xdotool x11-utils dbus dbus-x11 at-spi2-core
#        python3-gi gir1.2-atspi-2.0
set -eu
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-build/kwekelo}")
exec xvfb-run -a -s '-screen 0 800x600x24' dbus-run-session -- sh -c '
    openbox >/dev/null 2>&1 &
    for i in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$1" >/dev/null 2>&1 &
    prog=$!
    status=0
    /usr/bin/python3 "$2" || status=$?
    kill $prog 2>/dev/null || true
    exit $status
' sh "$program" "$here/kwekelo_atspi.py"
