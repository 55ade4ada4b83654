#!/bin/sh

# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Builds Qt's qtbase for 64-bit Windows with Debian's mingw-w64 (posix
# threads), from Debian's own qt6-base source package, the same version as
# the qt6-base-dev installed here, whose moc, rcc and uic serve as the host
# tools (QT_HOST_PATH=/usr). Only what Slantor and its tests need is built:
# Core, Gui, Widgets and Test, with the windows and offscreen platforms.
#
# The result goes to a cache outside the repository and is reused by later
# runs: $SLANTOR_WINDOWS_CACHE, by default ~/.cache/slantor-windows. A
# finished build holds qt-build-info.txt (the source package's version, every
# configure option and the build's times and size). Its progress goes to
# standard error; standard output gets the Qt folder alone, for the caller.
#
# Needs the packages windows.sh installs: g++-mingw-w64-x86-64-posix,
# dpkg-dev, cmake, ninja-build, qt6-base-dev.
set -eu
# shellcheck source=scripts/qt-build.sh
. "$(dirname "$0")/qt-build.sh"
cache=${SLANTOR_WINDOWS_CACHE:-$HOME/.cache/slantor-windows}

# Everything left out is something Slantor does not use. OpenGL is left out
# with INPUT_opengl, which turns its dynamic loader off too. Direct2D stays,
# since the windows platform's DirectWrite font database is built with it, but
# the separate Direct2D platform plugin (direct2d1_1), a second build of the
# windows platform, is left out. Debian's source drops the Wintab headers, so
# pen tablets are left out.
# shellcheck disable=SC2086 # the shared options are words
set -- \
    -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=ON \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
    -DFEATURE_pkg_config=OFF \
    -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DINPUT_opengl=no -DFEATURE_vulkan=OFF \
    -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_glib=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
    $qt_bundled_options
options="$*"

# The cache is keyed by the source version, the options and the toolchain, so
# that a change to any of them builds afresh beside the old one.
key=$( (echo "$version $options"; cat "$repo/cmake/mingw-w64-x86_64.cmake") | sha256sum | cut -c1-12)
qt_reuse_or_begin "Qt for Windows" "$cache" "$key" mingw

qt_fetch_source "$version"

cp "$repo/cmake/mingw-w64-x86_64.cmake" "$work/toolchain.cmake"

qt_build "$work/toolchain.cmake" --strip "$@"

size=$(du -sm "$prefix" | cut -f1)
qt_finish "qtbase $upstream for x86_64 Windows, mingw-w64 posix, from Debian's qt6-base $version" \
    "$(x86_64-w64-mingw32-g++-posix -dumpfullversion) ($(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix))" \
    "installed, stripped: $size MiB"
