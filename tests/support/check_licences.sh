#!/bin/sh
# Checks that every file of the source tree names its licence and copyright
# as the REUSE specification asks and as distributions read them: in its
# first lines, or, for the files that cannot carry a comment, in .reuse/dep5
# (reuse lint, Debian's reuse).
#
# check_licences.sh <reuse> <source folder>
#
# In a git checkout reuse leaves out what git ignores, the build folders among
# them. Elsewhere (a release's tarball, or no git installed) it would read the
# build folders too, so it checks a copy of the tree without them.
set -eu

reuse=$1 source=$(cd "$2" && pwd -P)

if command -v git > /dev/null 2>&1 \
    && [ "$(git -C "$source" rev-parse --show-toplevel 2> /dev/null)" = "$source" ]; then
    cd "$source"
    exec "$reuse" lint
fi

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cd "$source"
# Build folders are those with a CMakeCache.txt.
find . -name CMakeCache.txt | sed 's|/CMakeCache\.txt$||' > "$copy/build-folders"
mkdir "$copy/tree"
tar -cf - --exclude-from="$copy/build-folders" --exclude=./.git --exclude=__pycache__ . | tar -xf - -C "$copy/tree"
cd "$copy/tree"
"$reuse" lint
