#!/bin/sh

# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Starts a program on the current X display, waits for its window, checks the
# window's class and icon, closes it with File, Exit from the keyboard, and
# checks that the program ends with status 0 and prints nothing. Run under
# xvfb-run by check_package.sh.
#
# start_and_close.sh <program> <window class>
set -eu
. "$(dirname "$0")/../support/find_window.sh"

program=$1 class=$2
log=${XDG_RUNTIME_DIR:?}/program.log

fail() {
    echo "FAIL: $*" >&2
    [ -s "$log" ] && sed 's/^/program: /' "$log" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
}

"$program" > "$log" 2>&1 &
pid=$!

# Its window, by the program's name in the title; give up after 20 s.
window=$(wait_for_window 20 ' - Slantor\.') \
    || fail "no window titled '... - Slantor. ...' appeared within 20 s"
echo "window: $(xdotool getwindowname "$window")"
# The desktop entry's StartupWMClass names this window's class, case and all.
wm_class=$(xprop -id "$window" WM_CLASS)
[ "${wm_class##*, }" = "\"$class\"" ] || fail "the window's class is not '$class': $wm_class"
# The icon, built into the program, reaches the window.
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the window has no 32 x 32 icon"

# visible_windows: how many windows of the program are on the screen.
visible_windows() {
    xdotool search --onlyvisible --pid "$pid" | wc -l
}

# No window manager runs, so give the window the keyboard directly. Alt+F opens
# the File menu, a window of its own; X then chooses E&xit.
xdotool windowfocus --sync "$window"
xdotool key alt+f
tries=0
until [ "$(visible_windows)" -ge 2 ]; do
    tries=$((tries + 1))
    [ "$tries" -le 50 ] || fail "Alt+F opened no menu within 5 s"
    sleep 0.1
done
xdotool key x

# The program ends within 10 s.
tries=0
while kill -0 "$pid" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || fail "the program is still running 10 s after File, Exit"
    sleep 0.1
done
if wait "$pid"; then status=0; else status=$?; fi
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ ! -s "$log" ] || fail "the program printed messages"
echo "the program ended with status 0"
