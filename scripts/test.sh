#!/bin/sh
# Installs what is missing (as root), builds Slantor with warnings as errors and
# runs every test headless. Exits non-zero on any failure.
set -eu

cd "$(dirname "$0")/.."
./scripts/setup.sh -DSLANTOR_WERROR=ON

export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
