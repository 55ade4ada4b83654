#!/bin/sh

# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Installs what building and running Slantor needs and is missing (as root),
# builds the program alone, without its tests and benchmarks, and starts it.
set -eu

cd "$(dirname "$0")/.."
./scripts/setup.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DSLANTOR_BENCHMARKS=OFF
cmake --build build -j "$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display is available: start Slantor under a virtual one with 'xvfb-run -a $(pwd)/build/src/app/slantor' (package xvfb)." >&2
    exit 1
fi

exec ./build/src/app/slantor
