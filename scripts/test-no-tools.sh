#!/bin/sh

# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Checks that a build with only what compiling needs, as a distribution builds
# Slantor, configures and skips the tests that need other programs: in
# build-no-tools/, the tests' programs are hidden from configure
# (find_program searches none of the folders of PATH), and from the tests
# themselves, which then see a PATH with a shell alone. The configure must
# succeed, and each test that needs one of these programs (label "tools")
# must be skipped, naming what is missing; nothing is built. test.sh runs it
# first. Exits non-zero on any failure.
set -eu

cd "$(dirname "$0")/.."
. ./scripts/ctest-results.sh

echo "== configure and skip without the test tools, in build-no-tools"
dir=build-no-tools
rm -rf "$dir"
mkdir "$dir"
hidden=$(printf '%s' "$PATH:/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin" | tr ':' ';')
cmake -S . -B "$dir" -DBUILD_TESTING=ON -DCMAKE_IGNORE_PATH="$hidden" \
    -DCMAKE_CXX_COMPILER="$(command -v c++)" -DCMAKE_MAKE_PROGRAM="$(command -v make)" \
    -DSLANTOR_GZIP="$(command -v gzip)" -DSLANTOR_READER_PYTHON=/nonexistent/python3 > "$dir/configure.log" 2>&1 \
    || { cat "$dir/configure.log" >&2; echo "FAIL: configuring without the test tools failed" >&2; exit 1; }
mkdir "$dir/shell-only"
ln -s "$(command -v sh)" "$dir/shell-only/sh"
tools_tests=$(ctest --test-dir "$dir" -N -L tools | sed -n 's/^ *Test *#[0-9]*: //p')
[ -n "$tools_tests" ] || { echo "FAIL: no test carries the label 'tools'" >&2; exit 1; }
ctest_run "$dir" PATH="$PWD/$dir/shell-only" QT_QPA_PLATFORM=offscreen -L tools -V
if [ "$failed" -ne 0 ] || [ "$skipped" != "$tools_tests" ]; then
    echo "FAIL: without the test tools, these tests must all be skipped:" $tools_tests >&2
    echo "      skipped:" $skipped >&2
    exit 1
fi
grep -q '^[0-9]*: SKIP: not installed: ' "$dir/ctest.log" || { echo "FAIL: the skipped tests name nothing missing" >&2; exit 1; }
