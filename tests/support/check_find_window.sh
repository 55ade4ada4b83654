#!/bin/sh

# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Checks wait_for_window (find_window.sh) on a real X display where windows
# come and go all the time, as Wine's helper windows do while a prefix starts:
# a window that appears a moment later is found, and a title that never
# appears gives up after the time it was given. Run under xvfb-run.
#
# check_find_window.sh
set -eu
. "$(dirname "$0")/find_window.sh"

title='Test - Slantor. window'
churn= target=
cleanup() {
    [ -n "$churn" ] && kill "$churn" 2> /dev/null || true
    [ -n "$target" ] && kill "$target" 2> /dev/null || true
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Thirty short-lived windows a second, each gone after one second.
(
    while :; do
        for window in 1 2 3; do
            xmessage -timeout 1 churn > /dev/null 2>&1 &
        done
        sleep 0.1
    done
) &
churn=$!
sleep 1.5

# The fault this guards against: one search that meets a window going away
# ends with an X error. Where xdotool copes with that itself, there is nothing
# to show.
errors=0 try=0
while [ "$try" -lt 100 ]; do
    try=$((try + 1))
    xdotool search --onlyvisible --name "$title" 2>&1 > /dev/null | grep -q BadWindow && errors=$((errors + 1))
done
if [ "$errors" -eq 0 ]; then
    echo "SKIP: this xdotool met no BadWindow error in 100 searches among windows that come and go"
    exit 77
fi
echo "plain searches that ended with BadWindow: $errors of 100"

# A window that appears two seconds later is found, among the others.
(
    sleep 2
    exec xmessage -title "$title" target > /dev/null 2>&1
) &
target=$!
start=$(date +%s)
window=$(wait_for_window 15 ' - Slantor\.') || fail "the window that appeared after 2 s was not found within 15 s"
[ "$(xdotool getwindowname "$window")" = "$title" ] || fail "found window $window is not the one titled '$title'"
echo "found '$title' after $(($(date +%s) - start)) s"
kill "$target"
target=

# A title that never appears: it gives up after the 3 s it was given, not
# before, and not much later.
start=$(date +%s)
if window=$(wait_for_window 3 ' - Nothing such\.'); then
    fail "found window $window for a title no window has"
fi
waited=$(($(date +%s) - start))
[ "$waited" -ge 3 ] && [ "$waited" -le 6 ] || fail "gave up after $waited s instead of 3 s"
echo "gave up on an absent title after $waited s"
