#!/bin/sh

# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Starts Slantor for Windows on the current X display ($DISPLAY) with
# Qt's windows platform, waits for its window, ends it with File, Exit and
# checks that it ends with status 0 within 15 s. With SLANTOR_SCREENSHOT set,
# the screen is saved to that PNG file once the window is drawn.
#
# start_and_exit.sh <command that starts the program...>
set -eu
. "$(dirname "$0")/../support/find_window.sh"

if [ -z "${DISPLAY:-}" ]; then
    echo "FAIL: no X display for the program's window (scripts/windows.sh starts one)" >&2
    exit 1
fi
log=$(mktemp)
pid=

fail() {
    echo "FAIL: $*" >&2
    [ -s "$log" ] && sed 's/^/program: /' "$log" >&2
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -f "$log"
    exit 1
}

"$@" > "$log" 2>&1 &
pid=$!

# Its window, by the program's name in the title; Wine's first start in a
# prefix may take a while, so give up only after 60 s.
window=$(wait_for_window 60 ' - Slantor\.') \
    || fail "no window titled '... - Slantor. ...' appeared within 60 s"
echo "window: $(xdotool getwindowname "$window")"

if [ -n "${SLANTOR_SCREENSHOT:-}" ]; then
    # Drawn a moment after it shows.
    sleep 2
    import -window root "$SLANTOR_SCREENSHOT"
    echo "screenshot: $SLANTOR_SCREENSHOT"
fi

# No window manager runs: a click on the window gives it the keyboard. Alt+F
# opens the File menu and X chooses E&xit; the menu is Qt's own window, so the
# keys are sent until the program ends, a try each second.
eval "$(xdotool getwindowgeometry --shell "$window")"
tries=0
while kill -0 "$pid" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -le 15 ] || fail "the program is still running 15 s after File, Exit"
    xdotool mousemove "$((X + WIDTH / 2))" "$((Y + HEIGHT - 10))" click 1 2>/dev/null || true
    xdotool key alt+f 2>/dev/null || true
    sleep 0.3
    xdotool key x 2>/dev/null || true
    sleep 0.7
done
if wait "$pid"; then status=0; else status=$?; fi
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "the program ended with status 0 after File, Exit"
rm -f "$log"
