#!/bin/sh

# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Builds Qt's qtbase for the web (wasm-emscripten) with Debian's emscripten,
# from Debian's own qt6-base source package, the same version as the
# qt6-base-dev installed here, whose moc, rcc and uic serve as the host tools
# (QT_HOST_PATH=/usr). Static and single-threaded, as Qt's web platform is
# without SharedArrayBuffer, optimized for size, and with only what Slantor and
# its tests need: Core, Gui, Widgets and Test (and OpenGL, through which the
# web platform draws every window with WebGL).
#
# The result goes to a cache outside the repository and is reused by later
# runs: $SLANTOR_WEB_CACHE, by default ~/.cache/slantor-web. A finished build
# holds qt-build-info.txt (the source package's version, the compiler, every
# configure option and the build's times and size) and emsdk/, the folder
# shaped like an emsdk install that Qt's CMake looks for in $EMSDK, made of
# links to Debian's emscripten. Its progress goes to standard error; standard
# output gets the Qt folder alone, for the caller.
#
# Needs the packages web.sh installs: emscripten, dpkg-dev, cmake,
# ninja-build, time, qt6-base-dev.
set -eu
# shellcheck source=scripts/qt-build.sh
. "$(dirname "$0")/qt-build.sh"
cache=${SLANTOR_WEB_CACHE:-$HOME/.cache/slantor-web}
emscripten=$(dpkg-query -W -f='${Version}' emscripten)

# Everything left out is something Slantor does not use. The web platform
# has no threads without SharedArrayBuffer (and the cross-origin headers a
# server would have to send for it), and draws through OpenGL ES (WebGL),
# which therefore stays.
# shellcheck disable=SC2086 # the shared options are words
set -- \
    -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF \
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
    -DFEATURE_optimize_size=ON \
    -DFEATURE_thread=OFF \
    -DFEATURE_pkg_config=OFF \
    -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_glib=OFF -DFEATURE_fontconfig=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
    $qt_bundled_options
options="$*"

# The cache is keyed by the source version, the options and the compiler, so
# that a change to any of them builds afresh beside the old one.
key=$(echo "$version $emscripten $options" | sha256sum | cut -c1-12)
qt_reuse_or_begin "Qt for the web" "$cache" "$key" wasm
mkdir -p "$prefix"

# Qt's CMake finds emscripten through $EMSDK as an emsdk install lays it out:
# $EMSDK/.emscripten names the compiler's folder relative to $EMSDK, where it
# runs emcc and finds cmake/Modules/Platform/Emscripten.cmake. Debian's
# emscripten lives in /usr/share/emscripten with its programs in /usr/bin, so
# the folder is made of links to them; it stays with the Qt it builds, for the
# programs built against that Qt.
emsdk=$prefix/emsdk
mkdir -p "$emsdk/upstream/emscripten"
for file in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
    ln -s "$file" "$emsdk/upstream/emscripten/"
done
for program in emcc em++ emar emranlib emcmake emconfigure emmake em-config emsize emnm; do
    [ ! -e "/usr/bin/$program" ] || ln -sf "/usr/bin/$program" "$emsdk/upstream/emscripten/$program"
done
echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" > "$emsdk/.emscripten"
export EMSDK="$emsdk"
# Debian's emcc runs "${EMSDK_PYTHON:-python3}", whichever python3 comes first
# on PATH: Debian's own is the one its modules are installed for.
export EMSDK_PYTHON=/usr/bin/python3
# Emscripten's optimizer runs under the machine's Node with Debian's acorn,
# which a Node not built by Debian does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

qt_fetch_source "$version"

qt_build /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake "" "$@"

size=$(du -sm --exclude=emsdk "$prefix" | cut -f1)
qt_finish "qtbase $upstream for wasm-emscripten, static, single-threaded, from Debian's qt6-base $version" \
    "$(emcc --version | head -n 1) (Debian's emscripten $emscripten)" "installed: $size MiB"
