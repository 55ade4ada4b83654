# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Shared by the package checks (sourced, not run): how a check fails, and the
# Debian package built from a build folder into a folder of the check's own.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# build_package <cpack> <build folder> <output folder>: builds the package and
# sets $deb to its one .deb.
build_package() {
    if ! "$1" --config "$2/CPackConfig.cmake" -B "$3" > "$3.log" 2>&1; then
        cat "$3.log" >&2
        fail "cpack could not build the package"
    fi
    set -- "$3"/*.deb
    [ $# -eq 1 ] && [ -f "$1" ] || fail "cpack made no single .deb: $*"
    deb=$1
}
