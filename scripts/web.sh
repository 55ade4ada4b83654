#!/bin/sh

# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Builds Slantor for the web on Debian 12 and tests it under Node and in
# headless Chromium: installs what is missing (as root; as another user it
# prints the install line and stops), builds Qt for the web once or reuses it
# (web-qt.sh, cached in $SLANTOR_WEB_CACHE, by default ~/.cache/slantor-web),
# builds the Linux program whose window the page is compared with in
# build-web/linux/, builds Slantor and its tests for the web in build-web/
# with warnings as errors, and runs the tests: the simulation's under Node,
# the page in Chromium. The page is build-web/src/app/slantor.html with the
# files beside it. Exits non-zero when any test fails or is skipped.
set -eu

cd "$(dirname "$0")/.."
top=$PWD
./scripts/setup.sh web
. ./scripts/ctest-results.sh

. ./scripts/stage-times.sh

qt=$(./scripts/web-qt.sh)
[ -f "$qt/qt-build-info.txt" ] || { echo "FAIL: no Qt for the web in '$qt'" >&2; exit 1; }
stage "Qt for the web"

dir=build-web
# With the simulation's sweep and random run, whose digests the web build's
# must equal (web-sim-digests).
cmake -G Ninja -S . -B "$dir/linux" -DCMAKE_BUILD_TYPE=Release -DSLANTOR_WERROR=ON -DBUILD_TESTING=ON
cmake --build "$dir/linux" --target slantor sim-sweep sim-random -j "$(nproc)"
stage "the Linux program"

# Qt's CMake finds emscripten through the emsdk-shaped folder web-qt.sh made;
# Debian's emcc runs with Debian's python, and emscripten's optimizer with
# Debian's acorn, which a Node not built by Debian does not look for.
export EMSDK="$qt/emsdk" EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# The tests run under Node, whose fetch() emscripten's runtime would take the
# program's .wasm file with, as in a browser: without it, the runtime reads the
# file.
"$qt/bin/qt-cmake" -G Ninja -S . -B "$dir" \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DSLANTOR_WERROR=ON -DBUILD_TESTING=ON \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" \
    -DSLANTOR_WEB_LINUX_PROGRAM="$top/$dir/linux/src/app/slantor" \
    -DSLANTOR_WEB_LINUX_SIM_TESTS="$top/$dir/linux/tests/sim"
cmake --build "$dir" -j "$(nproc)"
stage "web build of Slantor and its tests"
for file in "$dir"/src/app/slantor.wasm "$dir"/src/app/slantor.js; do
    echo "$file: $(stat -c %s "$file") bytes, $(gzip -9 -c "$file" | wc -c) with gzip -9"
done

ctest_run "$dir" -j "$(nproc)"
stage "tests under Node and in Chromium"
[ "$failed" -eq 0 ] || { echo "FAIL: web tests failed" >&2; exit 1; }
ctest_none_skipped "in the web build"
echo "== web.sh: $(($(date +%s) - started)) s in all"
