# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# shellcheck shell=sh disable=SC2034,SC2154 # reads the caller's variables, and sets some for it
# The steps that windows-qt.sh and web-qt.sh share: Debian's qt6-base source
# fetched through private sources lists, then configured, built and installed
# with the time of each step. Sourced, not run: the caller has set $repo (the
# repository), $work (an empty folder of its own, the current folder), $prefix
# (where Qt is installed) and $jobs.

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

# qt_build <name> <toolchain file> <install option, or ""> <configure option>...:
# configures $source_dir in $work/build for $prefix, builds it with $jobs
# jobs and installs it, each step logged in $work and its log's end shown when
# it fails. <name> names the build in the progress lines ("Qt for Windows").
# Sets $configured and $built [s].
qt_build() {
    name=$1 toolchain=$2 install_option=$3
    shift 3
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
