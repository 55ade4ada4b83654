#!/bin/sh

# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Makes the Windows installer and checks it under Wine, once for all users and
# once for the current user, each in a fresh Wine prefix: a silent install
# puts the program, its Start-menu entry and its uninstall entry in place for
# whom it was asked; the installed program opens its window and ends with
# status 0 through File, Exit; the silent uninstall leaves no file, no entry
# and no registry key of Slantor behind.
#
# check_install.sh <cpack> <build folder> <start_and_exit.sh> <uninstall key>
# Needs an X display (DISPLAY) for the program's window.
set -eu

cpack=$1 build=$2 start_and_exit=$3 key=$4
work=$PWD/install-check

fail() {
    echo "FAIL: $*" >&2
    [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null || true
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
"$cpack" --config "$build/CPackConfig.cmake" -G NSIS -B "$work/package" > "$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack could not make the installer"; }
installer=$(find "$work/package" -maxdepth 1 -name 'slantor-*-win64.exe')
[ -f "$installer" ] || fail "cpack made no slantor-<version>-win64.exe"
echo "installer: $(basename "$installer"), $(stat -c %s "$installer") bytes"

export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"

# files: every file ("f ./path") and folder ("d ./path") of the prefix's
# drive C:, one a line.
files() {
    (cd "$WINEPREFIX/drive_c" && find . -printf '%y %p\n' | LC_ALL=C sort)
}

for mode in AllUsers CurrentUser; do
    echo "== install for $mode"
    export WINEPREFIX="$work/prefix-$mode"
    wineboot --init > /dev/null 2>&1 || fail "wineboot could not make a prefix"
    wineserver --wait
    files > "$work/before-$mode.txt"

    wine "$installer" /S "/$mode" || fail "the silent install for $mode failed with status $?"
    wineserver --wait
    case $mode in
        AllUsers)
            folder="$WINEPREFIX/drive_c/Program Files/Slantor"
            menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
            registry=system.reg ;;
        CurrentUser)
            folder=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Programs/Slantor' -type d)
            menu=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs' -type d)
            registry=user.reg ;;
    esac
    [ -f "$folder/slantor.exe" ] || fail "no slantor.exe where the install for $mode belongs ($folder)"
    for file in Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
                platforms/qwindows.dll styles/qwindowsvistastyle.dll qt.conf Uninstall.exe; do
        [ -f "$folder/$file" ] || fail "the install for $mode lacks $file"
    done
    [ -f "$menu/Slantor.lnk" ] || fail "no Start-menu entry Slantor.lnk in $menu"
    grep -qF "Uninstall\\\\$key]" "$WINEPREFIX/$registry" || fail "no uninstall entry $key in $registry"
    echo "installed: $(cd "$folder" && find . -type f | wc -l) files in ${folder#"$WINEPREFIX/"}"

    sh "$start_and_exit" wine "$folder/slantor.exe" \
        || fail "the installed program did not start and end cleanly"
    wineserver --wait

    # The uninstaller copies itself to the temporary folder and runs from
    # there, so that it can remove itself; that copy goes at the next start of
    # Windows, which wineboot plays.
    wine "$folder/Uninstall.exe" /S "/$mode" || fail "the silent uninstall for $mode failed with status $?"
    wineserver --wait
    wineboot --restart > /dev/null 2>&1 || fail "wineboot could not restart the prefix"
    wineserver --wait
    files > "$work/after-$mode.txt"
    [ ! -e "$folder" ] || fail "the uninstall for $mode left $folder: $(cd "$folder" && find . | tr '\n' ' ')"
    [ ! -e "$menu/Slantor.lnk" ] || fail "the uninstall for $mode left the Start-menu entry"
    left=$(grep -il slantor "$WINEPREFIX"/*.reg || true)
    [ -z "$left" ] || fail "the uninstall for $mode left registry keys: $(grep -i slantor "$WINEPREFIX"/*.reg)"
    # Every file and folder that is on drive C: now and was not before the
    # install. NSIS's uninstaller leaves the empty folder it ran from in the
    # user's temporary folder (~nsu<n>.tmp), on Windows as here: the only
    # thing allowed.
    new=$(LC_ALL=C comm -13 "$work/before-$mode.txt" "$work/after-$mode.txt" \
        | grep -v '^d \./users/[^/]*/Temp/~nsu[0-9]*\.tmp$' || true)
    [ -z "$new" ] || fail "the install and uninstall for $mode left these files: $new"
    echo "uninstalled for $mode: no file and no registry key left"
    wineserver --kill 2>/dev/null || true
    rm -rf "$WINEPREFIX"
done
rm -rf "$work"
