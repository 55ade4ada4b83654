#!/bin/sh

# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Builds the Debian package of a build folder and holds it to Debian's policy
# as lintian reads it, with the informational, pedantic and experimental tags
# shown and any overrides ignored. An error or a warning fails the test, and
# so does any other tag that the list below does not allow.
#
# check_lintian.sh <cpack> <build folder>
set -eu

cpack=$1 build=$2

# The tags that may remain, one per line: "<tag> <why it may stay>". No error
# and no warning may be listed; today none of the others remains either.
allowed_tags=''

. "$(dirname "$0")/package_build.sh"

command -v lintian > /dev/null || fail "lintian is not installed (./scripts/setup.sh test installs it)"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

build_package "$cpack" "$build" "$tmp/package"

echo "== lintian --display-info --pedantic --display-experimental $(basename "$deb")"
status=0
lintian --no-cfg --ignore-lintian-env --no-override \
    --display-info --pedantic --display-experimental \
    --fail-on none --color never --tag-display-limit 0 \
    "$deb" > "$tmp/tags" 2> "$tmp/messages" || status=$?
cat "$tmp/tags"
# Lintian warns whenever it runs as root, as it does in this test set-up; any
# other message is unexpected.
grep -vxF 'running with root privileges is not recommended!' "$tmp/messages" > "$tmp/other-messages" || true
if [ -s "$tmp/other-messages" ]; then
    cat "$tmp/other-messages" >&2
    fail "lintian printed messages"
fi
[ "$status" -eq 0 ] || fail "lintian could not check the package (status $status)"

# allowed <tag>: whether the list above allows the tag.
allowed() {
    printf '%s\n' "$allowed_tags" | awk -v tag="$1" '$1 == tag { found = 1 } END { exit !found }'
}

failures=0
while IFS= read -r line; do
    case "$line" in
        [EW]:\ *)
            echo "FAIL: $line" >&2
            failures=$((failures + 1)) ;;
        [IPXC]:\ *)
            tag=$(printf '%s\n' "$line" | sed 's/^.: [^ ]*: \([^ ]*\).*/\1/')
            if allowed "$tag"; then
                echo "allowed: $line"
            else
                echo "FAIL: not in the list of allowed tags: $line" >&2
                failures=$((failures + 1))
            fi ;;
        *)
            echo "FAIL: lintian printed a line that is no tag: $line" >&2
            failures=$((failures + 1)) ;;
    esac
done < "$tmp/tags"

if [ "$failures" -ne 0 ]; then
    echo "$failures tag(s) failed" >&2
    exit 1
fi
echo "PASS"
