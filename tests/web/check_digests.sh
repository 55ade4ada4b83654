#!/bin/sh

# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# The web build's simulation shows what the Linux build's shows, in every
# state of the full sweep and of a seeded random run: each prints a digest of
# every box's text and every force arrow's end points over the states it
# visits (tests/support/scene_digest.h), and the digests must be equal. A
# random run of another seed must give another digest, or the digest would
# not tell runs apart.
#
# check_digests.sh <Linux tests/sim folder> <web sim-sweep> <web sim-random> <output folder> <emulator...>
set -eu

linux=$1 web_sweep=$2 web_random=$3 out=$4
shift 4
mkdir -p "$out"
seed=20261218 other_seed=20261219

# run <name> <command...>: runs a test program in the background, its output in <name>.log.
pids=
run() {
    name=$1
    shift
    "$@" > "$out/$name.log" 2>&1 &
    pids="$pids $!:$name"
}
run linux-sweep "$linux/sim-sweep" --full
run linux-random "$linux/sim-random" --seed $seed
run web-sweep "$@" "$web_sweep" --full
run web-random "$@" "$web_random" --seed $seed
run web-random-other "$@" "$web_random" --seed $other_seed
status=0
for entry in $pids; do
    if ! wait "${entry%%:*}"; then
        echo "FAIL: ${entry#*:} failed (see $out/${entry#*:}.log)"
        status=1
    fi
done
[ $status -eq 0 ] || exit 1

digests() { grep '^scene digest' "$out/$1.log" || true; }
for pair in sweep random; do
    echo "Linux $pair:"
    digests linux-$pair | sed 's/^/  /'
    echo "web $pair:"
    digests web-$pair | sed 's/^/  /'
    if [ -z "$(digests linux-$pair)" ]; then
        echo "FAIL: the Linux $pair printed no digest"
        status=1
    elif [ "$(digests linux-$pair)" != "$(digests web-$pair)" ]; then
        echo "FAIL: the web $pair's digests differ from the Linux $pair's"
        status=1
    fi
done
[ "$(digests linux-sweep | wc -l)" -eq 2 ] || { echo "FAIL: the sweep printed no digest of its every state and motions"; status=1; }
echo "web random, seed $other_seed:"
digests web-random-other | sed 's/^/  /'
# Another seed, as many events: the digest must change.
a=$(digests web-random | sed -n 's/.*: \([0-9a-f]\{16\}\) over.*/\1/p')
b=$(digests web-random-other | sed -n 's/.*: \([0-9a-f]\{16\}\) over.*/\1/p')
if [ -z "$b" ] || [ "$a" = "$b" ]; then
    echo "FAIL: seeds $seed and $other_seed give the same digest '$a': the digest does not tell runs apart"
    status=1
fi
exit $status
