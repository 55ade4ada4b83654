#!/bin/sh

# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Checks that the files keep the project's clang-format style, with the major
# version of clang-format the style is kept with; with another it exits 77,
# which CTest reports as skipped: each version formats some lines its own way.
#
# check_format.sh <major version> <clang-format> <file>...
set -eu

wanted=$1 clang_format=$2
shift 2

# "Debian clang-format version 14.0.6", "clang-format version 16.0.0 (...)".
version=$("$clang_format" --version | sed -n 's/.*clang-format version \([0-9][0-9]*\)\..*/\1/p' | head -n 1)
[ -n "$version" ] || { echo "FAIL: cannot read the version of $clang_format: $("$clang_format" --version)" >&2; exit 1; }
if [ "$version" != "$wanted" ]; then
    echo "SKIP: $clang_format is version $version; the style is kept with clang-format $wanted (Debian 12's)"
    exit 77
fi
exec "$clang_format" --dry-run --Werror "$@"
