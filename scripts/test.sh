#!/bin/sh
# Installs what building and testing Slantor needs and is missing (as root),
# then builds Slantor twice with warnings as errors, plainly and with
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test headless
# in both builds. Exits non-zero on any failure.
set -eu

cd "$(dirname "$0")/.."
./scripts/setup.sh test

export QT_QPA_PLATFORM=offscreen
for variant in plain sanitized; do
    if [ "$variant" = plain ]; then dir=build sanitize=OFF; else dir=build-sanitize sanitize=ON; fi
    echo "== $variant build in $dir"
    # BUILD_TESTING is named because run.sh turns it off in the same build/.
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSLANTOR_WERROR=ON -DSLANTOR_SANITIZE="$sanitize" \
        -DSLANTOR_BENCHMARKS=ON -DBUILD_TESTING=ON
    cmake --build "$dir" -j "$(nproc)"
    ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
done
