#!/bin/sh

# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Checks scripts/deb-src-sources.sh on a table of apt configurations, one case
# each: the files it writes, word for word, and the entries apt reads from
# them (apt-get indextargets, which needs no network): a deb-src entry for
# each archive, suite and component of a deb entry, and nothing else.
#
# check_deb_src_sources.sh <deb-src-sources.sh> <apt-get>
set -eu

script=$1 apt_get=$2
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
failures=0

# start <name>: a new case; its apt configuration goes in $in (sources.list
# and sources.list.d/), the files expected in $want, the entries apt is
# expected to read in $want_entries ("type archive suite component", sorted).
start() {
    name=$1
    case_dir=$top/$(printf '%s' "$name" | tr -c 'A-Za-z0-9\n' '-')
    in=$case_dir/in want=$case_dir/want
    mkdir -p "$in/sources.list.d" "$want/sources.list.d"
    want_entries=$case_dir/want-entries
    : > "$want_entries"
}

# fail <what>: counts the case as failed.
fail() {
    echo "FAIL: $name: $1" >&2
    failures=$((failures + 1))
}

# check: derives the case's deb-src entries and compares.
check() {
    got=$case_dir/got
    if ! sh "$script" "$got" "$in/sources.list" "$in/sources.list.d" > "$case_dir/log" 2>&1; then
        fail "deb-src-sources.sh failed: $(cat "$case_dir/log")"
        return
    fi
    diff -ru "$want" "$got" >&2 || fail "the files written differ (- expected, + written)"
    mkdir -p "$case_dir/lists/partial" "$case_dir/cache"
    "$apt_get" -o Dir::Etc::sourcelist="$got/sources.list" -o Dir::Etc::sourceparts="$got/sources.list.d" \
        -o Dir::State::Lists="$case_dir/lists" -o Dir::Cache="$case_dir/cache" \
        indextargets --no-release-info --format '$(TARGET_OF) $(REPO_URI) $(RELEASE) $(COMPONENT)' 2>&1 \
        | sort -u > "$case_dir/entries"
    diff -u "$want_entries" "$case_dir/entries" >&2 || fail "apt reads other entries (- expected, + read)"
}

start "deb822 with several suites and Signed-By"
cat > "$in/sources.list.d/debian.sources" <<'END'
Types: deb
# The archive as it stood on the day the machine was made.
URIs: file:/srv/archive/debian
Suites: bookworm bookworm-updates
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

# Security updates.
Types: deb
URIs: file:/srv/archive/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
END
cat > "$want/sources.list.d/debian.sources" <<'END'
Types: deb-src
URIs: file:/srv/archive/debian
Suites: bookworm bookworm-updates
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: file:/srv/archive/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
END
cat > "$want_entries" <<'END'
deb-src file:/srv/archive/debian-security/ bookworm-security main
deb-src file:/srv/archive/debian/ bookworm contrib
deb-src file:/srv/archive/debian/ bookworm main
deb-src file:/srv/archive/debian/ bookworm-updates contrib
deb-src file:/srv/archive/debian/ bookworm-updates main
END
check

start "deb822 with an inline key, both types, a disabled and a source stanza"
cat > "$in/sources.list.d/mirror.sources" <<'END'
Types: deb deb-src
URIs: file:/srv/mirror/debian file:/srv/mirror2/debian
Suites: bookworm
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mDMEZfixtureFixtureFixture
 -----END PGP PUBLIC KEY BLOCK-----

types: deb
uris: file:/srv/old/debian
suites: bullseye
components: main
enabled: no

Types: deb-src
URIs: file:/srv/sources-only/debian
Suites: bookworm
Components: main
END
cat > "$want/sources.list.d/mirror.sources" <<'END'
Types: deb-src
URIs: file:/srv/mirror/debian file:/srv/mirror2/debian
Suites: bookworm
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mDMEZfixtureFixtureFixture
 -----END PGP PUBLIC KEY BLOCK-----

Types: deb-src
uris: file:/srv/old/debian
suites: bullseye
components: main
enabled: no
END
cat > "$want_entries" <<'END'
deb-src file:/srv/mirror/debian/ bookworm main
deb-src file:/srv/mirror2/debian/ bookworm main
END
check

start "one-line entries with options in brackets"
cat > "$in/sources.list" <<'END'
# As debootstrap writes it, and as people edit it.
deb [ arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg ] file:/srv/archive/debian bookworm main contrib
deb [trusted=yes] file:/srv/archive/debian bookworm-updates main
  deb file:/srv/archive/debian-security bookworm-security main
# deb file:/srv/archive/debian bookworm-backports main
deb-src file:/srv/archive/debian bookworm main

END
cat > "$want/sources.list" <<'END'
deb-src [ arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg ] file:/srv/archive/debian bookworm main contrib
deb-src [trusted=yes] file:/srv/archive/debian bookworm-updates main
  deb-src file:/srv/archive/debian-security bookworm-security main
END
cat > "$want_entries" <<'END'
deb-src file:/srv/archive/debian-security/ bookworm-security main
deb-src file:/srv/archive/debian/ bookworm contrib
deb-src file:/srv/archive/debian/ bookworm main
deb-src file:/srv/archive/debian/ bookworm-updates main
END
check

start "both forms, and files that apt does not read"
cat > "$in/sources.list" <<'END'
deb file:/srv/archive/debian bookworm main
END
cat > "$in/sources.list.d/security.list" <<'END'
deb file:/srv/archive/debian-security bookworm-security main
END
cat > "$in/sources.list.d/updates.sources" <<'END'
Types: deb
URIs: file:/srv/archive/debian
Suites: bookworm-updates
Components: main
END
cat > "$in/sources.list.d/sources-only.sources" <<'END'
Types: deb-src
URIs: file:/srv/sources-only/debian
Suites: bookworm
Components: main
END
echo "deb file:/srv/switched-off/debian bookworm main" > "$in/sources.list.d/off.list.disabled"
echo "deb file:/srv/badly-named/debian bookworm main" > "$in/sources.list.d/bad name.list"
cp "$in/sources.list.d/updates.sources" "$want/sources.list.d/updates.sources"
sed -i 's/^Types: deb$/Types: deb-src/' "$want/sources.list.d/updates.sources"
echo "deb-src file:/srv/archive/debian bookworm main" > "$want/sources.list"
echo "deb-src file:/srv/archive/debian-security bookworm-security main" > "$want/sources.list.d/security.list"
cat > "$want_entries" <<'END'
deb-src file:/srv/archive/debian-security/ bookworm-security main
deb-src file:/srv/archive/debian/ bookworm main
deb-src file:/srv/archive/debian/ bookworm-updates main
END
check

# A machine without a deb entry has nothing to match: the script fails, naming
# where it looked, and writes nothing.
name="no deb entry"
case_dir=$top/none
mkdir -p "$case_dir/in/sources.list.d"
printf '# deb file:/srv/archive/debian bookworm main\n' > "$case_dir/in/sources.list"
if sh "$script" "$case_dir/got" "$case_dir/in/sources.list" "$case_dir/in/sources.list.d" > "$case_dir/log" 2>&1; then
    fail "deb-src-sources.sh succeeded"
elif ! grep -q "no deb entry in $case_dir/in/sources.list" "$case_dir/log"; then
    fail "the message does not say where it looked: $(cat "$case_dir/log")"
fi
[ -z "$(find "$case_dir/got" -type f 2>/dev/null)" ] || fail "files were written"

[ "$failures" -eq 0 ] || { echo "FAIL: $failures failures" >&2; exit 1; }
echo "PASS: every case"
