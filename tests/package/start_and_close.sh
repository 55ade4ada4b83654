#!/bin/sh
# Starts a program on the current X display, waits for its window, closes it
# with File, Exit from the keyboard, and checks that the program ends with
# status 0 and prints nothing. Run under xvfb-run by check_package.sh.
#
# start_and_close.sh <program> <window class>
set -eu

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
window=$(timeout 20 xdotool search --sync --onlyvisible --name ' - Slantor\.' | head -n 1) \
    || fail "no window titled '... - Slantor. ...' appeared within 20 s"
echo "window: $(xdotool getwindowname "$window")"
# The desktop entry's StartupWMClass names the same window.
xdotool search --class "^$class\$" | grep -qx "$window" \
    || fail "the window's class is not '$class'"

# No window manager runs, so give the window the keyboard directly.
xdotool windowfocus --sync "$window"
xdotool key alt+f
sleep 0.5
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
