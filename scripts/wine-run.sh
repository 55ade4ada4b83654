#!/bin/sh

# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Runs a Windows program under Wine as if Windows had started it with this
# environment: the cross build's CMAKE_CROSSCOMPILING_EMULATOR, through which
# CTest starts every test executable.
#
#   WINEPREFIX=<prepared prefix> wine-run.sh <program.exe> [<argument>...]
#
# Wine hands a Windows program none of the QT_* variables of the Linux
# environment, only WINEQT_* ones, which it renames QT_*. A test's own
# QT_QPA_PLATFORM or QT_SCALE_FACTOR would otherwise be dropped without a
# word, and the test would run under another platform or pixel ratio and pass
# for the wrong reason; so every QT_* variable is handed on as WINEQT_*.
#
# WINEPREFIX must name a prefix that windows.sh has prepared (wineboot): this
# script never touches the user's own ~/.wine. Under the offscreen platform,
# Qt on Windows reads fonts only from QT_QPA_FONTDIR, a folder of font files:
# SLANTOR_WINE_FONTS names one (windows.sh makes it).
set -eu

if [ $# -lt 1 ]; then
    echo "usage: $0 <program.exe> [<argument>...]" >&2
    exit 2
fi
if [ -z "${WINEPREFIX:-}" ] || [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "$0: WINEPREFIX must name a prepared Wine prefix (scripts/windows.sh makes one)" >&2
    exit 2
fi

# Qt Test writes to the Windows debug channel when there is no console;
# Qt's messages and the test log go to stderr instead.
export QT_FORCE_STDERR_LOGGING=1
if [ -n "${SLANTOR_WINE_FONTS:-}" ] && [ -z "${QT_QPA_FONTDIR:-}" ]; then
    export QT_QPA_FONTDIR="$SLANTOR_WINE_FONTS"
fi

# Each QT_<name>=<value> of the environment also as WINEQT_<name>.
for variable in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "export WINE$variable=\"\$$variable\""
done

export WINEARCH=win64
export WINEDEBUG="${WINEDEBUG:--all}"
# No installer dialogs for Mono or Gecko, which no Slantor program uses.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree=;mshtml=;winemenubuilder.exe=d}"
# The program's output goes through a file: a background process of Wine's
# own that the program starts (the desktop, its services) would otherwise keep
# the caller's output open after the program has ended, and CTest would wait
# for it until the test's time runs out.
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
wine "$@" < /dev/null > "$output" 2>&1 || status=$?
cat "$output"
exit "$status"
