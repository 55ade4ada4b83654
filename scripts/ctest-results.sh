# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=sh
# Runs a build's tests and reads CTest's results; sourced by test.sh,
# test-no-tools.sh and windows.sh.

# ctest_skipped <log>: prints the names of the tests that a CTest log's
# summary lists as not run, one a line. The summary reads "The following
# tests did not run:", then a line such as "  12 - name (Skipped)" for each.
ctest_skipped() {
    sed -n 's/^[[:space:]]*[0-9][0-9]* - \(.*\) (\(Skipped\|Disabled\))$/\1/p' "$1"
}

# ctest_run <build folder> [<NAME=value>...] [<ctest option>...]: runs the
# folder's tests, each NAME=value in their environment, prints their output
# and keeps it in <build folder>/ctest.log. Sets $failed to 1 when CTest
# reports a failure or finds no test (0 otherwise), and $skipped to the tests
# not run (see ctest_skipped). CTest itself is found on the caller's PATH, so
# a NAME=value may set the tests' PATH.
ctest_run() {
    dir=$1
    shift
    ctest=$(command -v ctest)
    # "$@" becomes: the NAME=values, CTest and its options, for env.
    options=0
    for arg; do
        shift
        case $options$arg in
            0[A-Za-z_]*=*) set -- "$@" "$arg" ;;
            0*) options=1; set -- "$@" "$ctest" --test-dir "$dir" --output-on-failure --no-tests=error "$arg" ;;
            *) set -- "$@" "$arg" ;;
        esac
    done
    [ "$options" -eq 1 ] || set -- "$@" "$ctest" --test-dir "$dir" --output-on-failure --no-tests=error
    # The status goes through a file, as a pipeline's is tee's; it is written
    # even when CTest fails, which under set -e would end the braces' shell.
    rm -f "$dir/ctest.status"
    {
        status=0
        env "$@" || status=$?
        echo "$status" > "$dir/ctest.status"
    } 2>&1 | tee "$dir/ctest.log"
    failed=0
    [ "$(cat "$dir/ctest.status")" -eq 0 ] || failed=1
    skipped=$(ctest_skipped "$dir/ctest.log")
}

# ctest_none_skipped <where>: fails, naming them, when the last ctest_run
# skipped tests <where> ("in the plain build"), where everything the tests
# need is installed.
ctest_none_skipped() {
    [ -z "$skipped" ] || {
        echo "FAIL: tests skipped $1, where everything they need is installed:" $skipped >&2
        exit 1
    }
}
