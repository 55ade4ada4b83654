#!/bin/sh
# Runs a test's command when every program and font it needs is installed;
# otherwise names what is missing and exits 77, which CTest reports as skipped
# (SKIP_RETURN_CODE). A build with only what compiling needs, as a
# distribution's package build has, then skips such tests instead of failing.
# scripts/setup.sh test installs them all.
#
# if_installed.sh <needed>=<Debian package>... -- <command> [<argument>...]
#   <needed> is a program: a path, or a name looked up on PATH when the test
#   runs; or font:<file>, a font file that fontconfig must list (fc-list, of
#   the package fontconfig, asks it).
set -eu

missing=""
nl='
'
# The font files that fontconfig lists, between newlines, read at the first
# font needed; "no" where fc-list is missing, which is named instead.
fonts=""
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    needed=${1%%=*} package=${1#*=}
    shift
    case "$needed" in
        font:*)
            if [ -z "$fonts" ]; then
                if command -v fc-list > /dev/null 2>&1; then
                    fonts=$nl$(fc-list --format '%{file}\n')$nl
                else
                    fonts=no
                    missing="$missing fc-list (package fontconfig),"
                fi
            fi
            file=${needed#font:}
            case "$fonts" in
                no | *"$nl$file$nl"*) ;;
                *) missing="$missing the font ${file##*/} (package $package)," ;;
            esac
            continue ;;
        */*) [ -f "$needed" ] && [ -x "$needed" ] ;;
        *) command -v "$needed" > /dev/null 2>&1 ;;
    esac || missing="$missing ${needed##*/} (package $package),"
done
[ $# -gt 0 ] || { echo "usage: $0 <program>=<package>... -- <command>..." >&2; exit 2; }
shift

if [ -n "$missing" ]; then
    missing=${missing%,}
    echo "SKIP: not installed:$missing"
    exit 77
fi
exec "$@"
