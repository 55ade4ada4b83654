# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=sh disable=SC2034,SC2154 # reads the caller's variables, and sets some for it
# The steps that windows-qt.sh and web-qt.sh share: the cache looked up,
# Debian's qt6-base source fetched through private sources lists, configured,
# built and installed with the time of each step, and the build's record.
# Sourced, not run, by a script in scripts/; the caller sets $options (the
# configure options, as words) before qt_finish.
#
# The Qt folder goes to the caller on descriptor 3; everything else to
# standard error, never through a reopened /dev/stderr, which would truncate
# a log file that standard error is written to.
exec 3>&1 1>&2

repo=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}

# The configure options, last on both builds' lists, that take the libraries
# of fonts and images from Qt's own source: FreeType, HarfBuzz, libpng, zlib,
# PCRE2 and double-conversion, built into Qt as no Windows or web system has
# them.
qt_bundled_options="-DFEATURE_freetype=ON -DFEATURE_harfbuzz=ON -DFEATURE_png=ON \
 -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF \
 -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
 -DFEATURE_system_doubleconversion=OFF"

# qt_reuse_or_begin <name> <cache> <key> <platform>: the Qt of that key in the
# cache, $prefix (<cache>/qt-<upstream>-<platform>-<key>), with its record
# $info. Where it is built already it goes to the caller and the script ends;
# otherwise $work is an empty folder of its own, and the current one.
# <name> names the build in the progress lines ("Qt for Windows").
qt_reuse_or_begin() {
    name=$1 cache=$2
    prefix=$cache/qt-$upstream-$4-$3
    info=$prefix/qt-build-info.txt
    if [ -f "$info" ]; then
        echo "$name: reusing $prefix"
        echo "$prefix" >&3
        exit 0
    fi
    work=$cache/work-$3
    rm -rf "$work" "$prefix"
    mkdir -p "$work"
    cd "$work" || exit
}

# qt_fetch_source <version>: fetches and unpacks qt6-base=<version> into
# $work/src, through private sources lists with a deb-src entry for each deb
# entry of the system's apt (deb-src-sources.sh); the system's own lists are
# untouched. Sets $source_dir, and $fetched [s].
qt_fetch_source() {
    mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
    "$repo/scripts/deb-src-sources.sh" "$work/apt"
    # apt fetches as the unprivileged _apt user where it can; the folder is ours.
    chmod -R a+rwX "$work/apt"
    aptopts="-o Dir::Etc::sourcelist=$work/apt/sources.list -o Dir::Etc::sourceparts=$work/apt/sources.list.d \
 -o Dir::State::Lists=$work/apt/lists -o Dir::Cache=$work/apt/cache -o APT::Get::List-Cleanup=0"
    start=$(date +%s)
    # shellcheck disable=SC2086 # the options are words
    apt-get $aptopts update
    mkdir "$work/src"
    chmod a+rwx "$work/src"
    # shellcheck disable=SC2086
    (cd "$work/src" && apt-get $aptopts source "qt6-base=$1")
    source_dir=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
    fetched=$(($(date +%s) - start))
}

# qt_build <toolchain file> <install option, or ""> <configure option>...:
# configures $source_dir in $work/build for $prefix, builds it with $jobs
# jobs and installs it, each step logged in $work and its log's end shown when
# it fails. Sets $configured and $built [s].
qt_build() {
    toolchain=$1 install_option=$2
    shift 2
    start=$(date +%s)
    cmake -G Ninja -S "$source_dir" -B "$work/build" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        "$@" > "$work/configure.log" 2>&1 || { tail -n 60 "$work/configure.log" >&2; exit 1; }
    configured=$(($(date +%s) - start))
    echo "$name: configured in $configured s"

    start=$(date +%s)
    /usr/bin/time -o "$work/build.time" -f '%e s wall, %U s user, %S s system, %M KiB peak' \
        cmake --build "$work/build" -j "$jobs" > "$work/build.log" 2>&1 \
        || { tail -n 60 "$work/build.log" >&2; exit 1; }
    built=$(($(date +%s) - start))
    # shellcheck disable=SC2086 # no option is no word
    cmake --install "$work/build" $install_option > "$work/install.log" 2>&1 \
        || { tail -n 60 "$work/install.log" >&2; exit 1; }
    echo "$name: built in $built s ($(cat "$work/build.time"))"
}

# qt_finish <what> <compiler> <size>: writes the build's record, qt-build-info.txt
# (what was built, the compiler, every configure option, each step's time and
# the size), keeps the configure log beside it, removes $work and hands
# $prefix to the caller. The record is written last: a build without one is
# not taken from the cache.
qt_finish() {
    {
        echo "$1"
        echo "compiler: $2"
        echo "options: $options"
        echo "source fetched and unpacked: $fetched s"
        echo "configure: $configured s"
        echo "build: $(cat "$work/build.time") with $jobs jobs"
        echo "$3"
    } > "$info.part"
    mv "$info.part" "$info"
    cp "$work/configure.log" "$prefix/qt-configure.log"
    cat "$info"
    cd "$cache" || exit
    rm -rf "$work"
    echo "$prefix" >&3
}
