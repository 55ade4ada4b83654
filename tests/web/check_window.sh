#!/bin/sh

# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Takes the Linux window's picture on the current X display and has
# check_page.py compare the page's window in headless Chromium with it.
#
# check_window.sh <Linux slantor> <page folder> <output folder> [<checker>]
#
# The checker, by default check_page.py beside this file, is given the
# picture, the page folder and the output folder.
set -eu
. "$(dirname "$0")/../support/find_window.sh"

linux=$1 page=$2 out=$3
mkdir -p "$out"
log=$out/linux-program.log
pid=
fail() {
    echo "FAIL: $*" >&2
    [ -s "$log" ] && sed 's/^/program: /' "$log" >&2
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    exit 1
}
[ -n "${DISPLAY:-}" ] || fail "no X display for the Linux window (run under xvfb-run)"

# The browser's language is English (United States): the Linux program's too.
LC_ALL=en_US.UTF-8 LANGUAGE= QT_QPA_PLATFORM=xcb "$linux" > "$log" 2>&1 &
pid=$!
window=$(wait_for_window 30 ' - Slantor\.') || fail "no Linux window titled '... - Slantor. ...' within 30 s"
# Drawn a moment after it shows; no window manager runs, so the X window is
# the client area, menu bar included.
sleep 2
import -window "$window" "$out/linux-window.png"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

exec /usr/bin/python3 "${4:-$(dirname "$0")/check_page.py}" "$out/linux-window.png" "$page" "$out"
