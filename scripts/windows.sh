#!/bin/sh

# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Builds Slantor for 64-bit Windows on Debian 12 and tests it under Wine:
# installs what is missing (as root; as another user it prints the install
# line and stops), builds Qt for Windows once or reuses it (windows-qt.sh,
# cached in $SLANTOR_WINDOWS_CACHE, by default ~/.cache/slantor-windows),
# cross-builds Slantor and its tests in build-windows/ with warnings as
# errors, runs the tests under Wine, and leaves the installer
# slantor-<version>-win64.exe and the portable slantor-<version>-win64.zip in
# build-windows/package/. Exits non-zero when any test fails or is skipped.
set -eu

cd "$(dirname "$0")/.."
top=$PWD
. ./scripts/ctest-results.sh
./scripts/setup.sh windows

. ./scripts/stage-times.sh

qt=$(./scripts/windows-qt.sh)
[ -f "$qt/qt-build-info.txt" ] || { echo "FAIL: no Qt for Windows in '$qt'" >&2; exit 1; }
stage "Qt for Windows"

dir=build-windows
# The tests' Wine prefix, and the font folder the offscreen platform reads
# on Windows: the layout's font, Liberation Sans, and DejaVu for the rest.
export WINEPREFIX="$top/$dir/wine" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
export SLANTOR_WINE_FONTS="$top/$dir/fonts"
mkdir -p "$dir" "$SLANTOR_WINE_FONTS"
for font in /usr/share/fonts/truetype/liberation2/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf; do
    ln -sf "$font" "$SLANTOR_WINE_FONTS/"
done

cmake -G Ninja -S . -B "$dir" \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_PREFIX_PATH="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$top/scripts/wine-run.sh" \
    -DCMAKE_BUILD_TYPE=Release -DSLANTOR_WERROR=ON -DBUILD_TESTING=ON
cmake --build "$dir" -j "$(nproc)"
stage "cross-build of Slantor and its tests"

# A private X display for the whole run: Wine's desktop process, which the
# first program of a prefix starts, binds to the display it finds then, and
# the real window of windows-start and windows-install needs one.
rm -f "$dir/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$dir/display" > "$dir/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
tries=0
until [ -s "$dir/display" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || { echo "FAIL: Xvfb did not start" >&2; cat "$dir/xvfb.log" >&2; exit 1; }
    sleep 0.1
done
export DISPLAY=":$(cat "$dir/display")"
# One Wine server for the whole run, so that each test starts quickly.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init > /dev/null 2>&1
    # Its server ends on its own a moment later; only then can one be kept.
    wineserver --wait
fi
wineserver --persistent
# The first program in a prefix starts Wine's own services, which stay and
# would hold on to a test's output: start them here, on no output at all.
wine cmd /c exit < /dev/null > /dev/null 2>&1
trap 'WINEPREFIX="$top/$dir/wine" wineserver --kill 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true' EXIT
stage "Wine prefix"

# The offscreen platform for every test that does not choose its own.
ctest_run "$dir" QT_QPA_PLATFORM=offscreen -j "$(nproc)"
stage "tests under Wine"
[ "$failed" -eq 0 ] || { echo "FAIL: tests failed under Wine" >&2; exit 1; }
ctest_none_skipped "under Wine"

cpack --config "$dir/CPackConfig.cmake" -B "$dir/package"
rm -rf "$dir/package/_CPack_Packages"
stage "installer and zip"
ls -l "$dir"/package/slantor-*-win64.*
echo "== windows.sh: $(($(date +%s) - started)) s in all"
