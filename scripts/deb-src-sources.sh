#!/bin/sh

# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Writes the deb-src entries that match the machine's deb entries, so that a
# source package comes from the same archives, suites and components, with
# the same keys, as the binary packages installed here:
#
#   deb-src-sources.sh <folder> [<sources.list> <sources.list.d>]
#
# writes <folder>/sources.list and <folder>/sources.list.d/, for apt's
# Dir::Etc::sourcelist and Dir::Etc::sourceparts. Without the last two, it
# reads the files that apt's own configuration names (apt-config). Both forms
# that apt reads are turned, each in its own form: a one-line entry "deb
# [options] URI suite components" (sources.list and sources.list.d/*.list,
# as debootstrap writes) becomes the same line with deb-src; a deb822 stanza
# (sources.list.d/*.sources) whose Types include deb becomes the same stanza
# with "Types: deb-src". Every other field (URIs, Suites, Components,
# Signed-By, a key written inline, Enabled) is kept as it is; comments and
# entries that are deb-src already are left out. Fails when the machine has no
# deb entry.
set -eu

[ $# -eq 1 ] || [ $# -eq 3 ] || { echo "usage: $0 <folder> [<sources.list> <sources.list.d>]" >&2; exit 2; }
out=$1
if [ $# -eq 3 ]; then
    list=$2 parts=$3
else
    eval "$(apt-config shell list Dir::Etc::sourcelist/f parts Dir::Etc::sourceparts/d)"
fi

# one_line <file>: the file's deb lines as deb-src lines.
one_line() {
    awk '/^[ \t]*deb[ \t]/ { sub(/deb/, "deb-src"); print }' "$1"
}

# deb822 <file>: the file's stanzas of Types deb as stanzas of Types deb-src.
deb822() {
    awk '
        function flush() {
            if (n > 0 && deb) {
                if (written) print ""
                for (i = 1; i <= n; i++) print kept[i]
                written = 1
            }
            n = 0; deb = 0; types = 0
        }
        function read_types(words,    w, k, count) {
            count = split(words, w)
            for (k = 1; k <= count; k++) if (w[k] == "deb") deb = 1
        }
        /^#/ { next }
        /^[ \t]*$/ { flush(); next }
        /^[ \t]/ {
            if (types) read_types($0)
            else kept[++n] = $0
            next
        }
        {
            colon = index($0, ":")
            types = colon > 0 && tolower(substr($0, 1, colon - 1)) == "types"
            if (types) {
                read_types(substr($0, colon + 1))
                kept[++n] = "Types: deb-src"
            } else kept[++n] = $0
        }
        END { flush() }
    ' "$1"
}

# write <text> <file>: writes the text, when there is any, to the file.
write() {
    [ -n "$1" ] || return 0
    printf '%s\n' "$1" > "$2"
    entries=1
}

rm -rf "$out/sources.list" "$out/sources.list.d"
mkdir -p "$out/sources.list.d"
entries=0
if [ -f "$list" ]; then
    write "$(one_line "$list")" "$out/sources.list"
fi
# apt reads the folder's files in name order, those named with letters,
# digits, "_", "-" and "." and ending in .list or .sources alone.
for file in "$parts"/*; do
    name=${file##*/}
    [ -f "$file" ] || continue
    case $name in
        *[!A-Za-z0-9_.-]*) ;;
        *.list) write "$(one_line "$file")" "$out/sources.list.d/$name" ;;
        *.sources) write "$(deb822 "$file")" "$out/sources.list.d/$name" ;;
    esac
done
[ "$entries" -eq 1 ] || { echo "$0: no deb entry in $list or $parts" >&2; exit 1; }
