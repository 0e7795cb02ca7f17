#!/usr/bin/env bash
# Runs a test program on a desktop with the openbox window manager, so that minimizing, close requests, focus, keys
# and clicks go through a real window manager: on the X display that DISPLAY names where one is given (a shared CI
# machine), one test at a time on it, with the window manager it has or openbox started on it; otherwise on a
# virtual X server of its own on a free display.
# Usage: run-desktop.sh PROGRAM [ARGUMENTS...]. Everything it starts is ended when it ends, and the desktop and
# the program together are given a time limit. A desktop that cannot be had fails the test: it never passes
# without one.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 program [arguments...]" >&2; exit 2; }
program=$1
shift
limit=${EXAM_DESKTOP_TEST_LIMIT:-150}

for tool in Xvfb openbox xdotool wmctrl xprop xwininfo timeout mkfifo flock; do
    command -v "$tool" >/dev/null || { echo "desktop test: $tool is missing; tools/install-deps.sh installs it" >&2; exit 1; }
done

scratch=$(mktemp -d)
started=()
finish() {
    local pid
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${started[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 1' INT TERM HUP

if [ -n "${DISPLAY:-}" ]; then
    # A display of the environment's: the tests on it take turns, since each moves the keyboard and the windows.
    exec 4>"${TMPDIR:-/tmp}/exam-desktop-test-$(id -u)-${DISPLAY//\//_}.lock"
    flock 4
    # The time limit runs from here (CTest's own limit of the test, from its start, holds the wait).
    SECONDS=0
    if ! xprop -root >/dev/null 2>&1; then
        echo "desktop test: the display $DISPLAY that DISPLAY names cannot be opened" >&2
        exit 1
    fi
else
    # Xvfb chooses a free display and writes its number on the descriptor once it takes connections.
    mkfifo "$scratch/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
    started+=($!)
    display=
    read -r -t $((limit / 3)) display <"$scratch/display" || true
    if [ -z "$display" ]; then
        echo "desktop test: the X server did not start" >&2
        cat "$scratch/xvfb.log" >&2
        exit 1
    fi
    export DISPLAY=":$display"
fi

# The window manager keeps its settings and cache in the scratch folder, away from the user's.
export XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache" XDG_DATA_HOME="$scratch/data"
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The manager names itself on the display before it has taken over the windows already there, and a window that
# the program maps in between may never be managed. So the program starts once the manager has run its start-up
# command, which it runs when it is ready to manage windows. A display that has a window manager already (one that
# names itself on the root window by a window that is there) keeps it.
manager=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
if [ -n "$manager" ] && xwininfo -id "$manager" >/dev/null 2>&1; then
    touch "$scratch/ready"
else
    openbox --sm-disable --startup "touch $(printf %q "$scratch/ready")" >"$scratch/openbox.log" 2>&1 &
    started+=($!)
fi
until [ -e "$scratch/ready" ]; do
    if ! kill -0 "${started[-1]}" 2>/dev/null; then
        echo "desktop test: the window manager ended while it started" >&2
        cat "$scratch/openbox.log" >&2
        exit 1
    fi
    if ((SECONDS > limit / 3)); then
        echo "desktop test: the window manager runs, but did not finish starting in $SECONDS seconds: the machine is too busy" >&2
        exit 1
    fi
    sleep 0.05
done

# The desktop has no session bus: the program reaches nothing of the user's session (nor the global menu or
# portal services that Qt would look for there, whose library leaves memory behind under the sanitizers).
export DBUS_SESSION_BUS_ADDRESS=disabled:
# The program has what is left of the time limit; in the background, so that a signal to this script ends it at
# once, and the program with it.
left=$((limit - SECONDS))
QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=1 timeout --kill-after=5 "$left" "$program" "$@" &
started=("$!" "${started[@]}")
status=0
wait "${started[0]}" || status=$?
[ "$status" -eq 124 ] && echo "desktop test: $program ran out of its $left seconds" >&2
exit "$status"
