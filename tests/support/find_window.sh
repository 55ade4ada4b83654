# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Sourced by the tests that drive a real window on an X display.
#
# wait_for_window <seconds> <title pattern>: prints the id of the first
# visible window whose title matches the pattern as soon as there is one;
# returns 1 when none has appeared after <seconds>.
#
# Each try is a search of its own rather than one `xdotool search --sync`:
# Debian 12's xdotool ends a search with an X error (BadWindow) when any
# window on the display goes away while it reads it, as Wine's helper windows
# do while a new prefix starts, and a --sync search then gives up for good.
# A try that ends so is simply made again.
wait_for_window() {
    wait_seconds=$1 wait_pattern=$2
    wait_deadline=$(($(date +%s) + wait_seconds))
    while :; do
        wait_found=$(xdotool search --onlyvisible --name "$wait_pattern" 2> /dev/null | head -n 1) || true
        if [ -n "$wait_found" ]; then
            echo "$wait_found"
            return 0
        fi
        [ "$(date +%s)" -lt "$wait_deadline" ] || return 1
        sleep 0.2
    done
}
