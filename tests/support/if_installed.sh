#!/bin/sh
# Runs a test's command when every program it needs is installed; otherwise
# names what is missing and exits 77, which CTest reports as skipped
# (SKIP_RETURN_CODE). A build with only what compiling needs, as a
# distribution's package build has, then skips such tests instead of failing.
# scripts/setup.sh test installs them all.
#
# if_installed.sh <program>=<Debian package>... -- <command> [<argument>...]
#   <program> is a path, or a name looked up on PATH when the test runs.
set -eu

missing=""
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    program=${1%%=*} package=${1#*=}
    shift
    case "$program" in
        */*) [ -f "$program" ] && [ -x "$program" ] ;;
        *) command -v "$program" > /dev/null 2>&1 ;;
    esac || missing="$missing ${program##*/} (package $package),"
done
[ $# -gt 0 ] || { echo "usage: $0 <program>=<package>... -- <command>..." >&2; exit 2; }
shift

if [ -n "$missing" ]; then
    missing=${missing%,}
    echo "SKIP: not installed:$missing"
    exit 77
fi
exec "$@"
