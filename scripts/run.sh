#!/bin/sh
# Installs what is missing (as root), builds Slantor and starts it.
set -eu

cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display is available: start Slantor under a virtual one with 'xvfb-run -a $(pwd)/build/src/app/slantor' (package xvfb)." >&2
    exit 1
fi

exec ./build/src/app/slantor
