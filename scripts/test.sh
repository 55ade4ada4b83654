#!/bin/sh
# Installs what building and testing Slantor needs and is missing (as root),
# then builds Slantor twice with warnings as errors, plainly and with
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test headless
# in both builds. Everything the tests need is installed, so a test that is
# skipped counts as failed here. Before that, test-no-tools.sh checks that a
# build without the test tools, as a distribution builds, configures and
# skips the tests that need them; after it, test-no-fonts.sh that the plain
# build skips the tests that need the languages' fonts where fontconfig has
# not those fonts. Exits non-zero on any failure.
set -eu

cd "$(dirname "$0")/.."
./scripts/setup.sh test

./scripts/test-no-tools.sh

. ./scripts/ctest-results.sh
export QT_QPA_PLATFORM=offscreen

for variant in plain sanitized; do
    if [ "$variant" = plain ]; then dir=build sanitize=OFF; else dir=build-sanitize sanitize=ON; fi
    echo "== $variant build in $dir"
    # BUILD_TESTING is named because run.sh turns it off in the same build/.
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSLANTOR_WERROR=ON -DSLANTOR_SANITIZE="$sanitize" \
        -DSLANTOR_BENCHMARKS=ON -DBUILD_TESTING=ON
    cmake --build "$dir" -j "$(nproc)"
    ctest_run "$dir" -j "$(nproc)"
    [ "$failed" -eq 0 ] || { echo "FAIL: tests failed in the $variant build" >&2; exit 1; }
    ctest_none_skipped "in the $variant build"
done

./scripts/test-no-fonts.sh build
