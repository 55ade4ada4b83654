#!/bin/sh
# Installs what building and testing Slantor needs and is missing (as root),
# then builds Slantor twice with warnings as errors, plainly and with
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test headless
# in both builds. Everything the tests need is installed, so a test that is
# skipped counts as failed here. Before that, it checks that a build without
# the test tools, as a distribution builds, configures and skips the tests
# that need them. Exits non-zero on any failure.
set -eu

cd "$(dirname "$0")/.."
./scripts/setup.sh test

export QT_QPA_PLATFORM=offscreen

ctest=$(command -v ctest)
tests_path=
# run_tests <build folder> [<ctest option>...]: runs the folder's tests, with
# $tests_path as their PATH when it is set, and prints their output; sets
# $failed to 1 when any failed, and lists the skipped ones (if any) in $skipped.
run_tests() {
    dir=$1
    shift
    {
        env ${tests_path:+PATH="$tests_path"} "$ctest" --test-dir "$dir" --output-on-failure "$@"
        echo $? > "$dir/ctest.status"
    } 2>&1 | tee "$dir/ctest.log"
    failed=0
    [ "$(cat "$dir/ctest.status")" -eq 0 ] || failed=1
    # CTest's summary: "The following tests did not run:", then "  12 - name (Skipped)".
    skipped=$(sed -n 's/^[[:space:]]*[0-9][0-9]* - \(.*\) (\(Skipped\|Disabled\))$/\1/p' "$dir/ctest.log")
}

# A build with only what compiling needs: the tests' programs hidden from
# configure (find_program searches none of these folders), and from the tests
# themselves, which then see a PATH with a shell alone. The configure must
# succeed, and each test that needs one of these programs (label "tools") must
# be skipped, naming what is missing; nothing is built.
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
tools_tests=$("$ctest" --test-dir "$dir" -N -L tools | sed -n 's/^ *Test *#[0-9]*: //p')
[ -n "$tools_tests" ] || { echo "FAIL: no test carries the label 'tools'" >&2; exit 1; }
tests_path=$PWD/$dir/shell-only
run_tests "$dir" -L tools -V
tests_path=
if [ "$failed" -ne 0 ] || [ "$skipped" != "$tools_tests" ]; then
    echo "FAIL: without the test tools, these tests must all be skipped:" $tools_tests >&2
    echo "      skipped:" $skipped >&2
    exit 1
fi
grep -q '^[0-9]*: SKIP: not installed: ' "$dir/ctest.log" || { echo "FAIL: the skipped tests name nothing missing" >&2; exit 1; }

for variant in plain sanitized; do
    if [ "$variant" = plain ]; then dir=build sanitize=OFF; else dir=build-sanitize sanitize=ON; fi
    echo "== $variant build in $dir"
    # BUILD_TESTING is named because run.sh turns it off in the same build/.
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSLANTOR_WERROR=ON -DSLANTOR_SANITIZE="$sanitize" \
        -DSLANTOR_BENCHMARKS=ON -DBUILD_TESTING=ON
    cmake --build "$dir" -j "$(nproc)"
    run_tests "$dir" -j "$(nproc)"
    [ "$failed" -eq 0 ] || { echo "FAIL: tests failed in the $variant build" >&2; exit 1; }
    if [ -n "$skipped" ]; then
        echo "FAIL: tests skipped in the $variant build, where everything they need is installed:" $skipped >&2
        exit 1
    fi
done
