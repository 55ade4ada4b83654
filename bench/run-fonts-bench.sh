#!/bin/sh
# What the fonts of the catalogues' other scripts cost at start-up, counted as
# run-bench.sh counts start-up: the instructions of Slantor's window under
# callgrind, from the process's start to its first frame, offscreen. Two
# pairs, each run alongside, run by run: English with fonts-noto-cjk and
# fonts-noto-ui-core visible to fontconfig against English with them hidden
# (a fontconfig file of its own that rejects every font file of the two
# packages, which leaves their folders out), and Japanese against English, both with them visible. Each pair
# with two font sets, as run-bench.sh has them: this machine's, and a
# desktop's (this machine's and Debian's fonts-noto-core, unpacked into the
# build folder; nothing is installed). Prints a Markdown table of the ratios
# with a line that names the machine. Takes some 3 minutes.
#
# Settings, from the environment: BENCH_CALLGRIND_RUNS (start-ups of each
# case, 3), BENCH_BUILD_DIR (build-bench).
set -eu

cd "$(dirname "$0")/.."
runs=${BENCH_CALLGRIND_RUNS:-3}
build=${BENCH_BUILD_DIR:-build-bench}

# What this needs beyond what Slantor needs: valgrind, fontconfig's tools and
# the two font packages (which scripts/setup.sh test installs too).
./scripts/setup.sh run >&2
missing=""
if ! command -v valgrind >/dev/null 2>&1; then
    missing="$missing valgrind"
fi
if ! command -v fc-list >/dev/null 2>&1; then
    missing="$missing fontconfig"
fi
# The font packages of the catalogues' other scripts, as
# translations/languages.txt names them.
. scripts/languages.sh
script_fonts=$(language_fonts translations/languages.txt)
for package in $script_fonts; do
    case "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)" in
        *" installed") ;;
        *) missing="$missing $package" ;;
    esac
done
if [ -n "$missing" ]; then
    install="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends$missing"
    if [ "$(id -u)" -ne 0 ]; then
        echo "The benchmark needs$missing. Run as root:" >&2
        echo "  $install" >&2
        exit 1
    fi
    echo "Installing:$missing" >&2
    sh -c "$install" >&2
fi

echo "Building bench-slantor in $build ..." >&2
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DSLANTOR_SANITIZE=OFF -DSLANTOR_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target bench-slantor >/dev/null
slantor=$build/bench/bench-slantor

# The desktop's font set, as run-bench.sh makes it (and in the same folder,
# which either script then finds ready): fonts-noto-core unpacked.
. bench/desktop_fonts.sh
unpack_desktop_fonts "$build"

# A fontconfig file for each font set, with and without the two packages: the
# system's configuration, the desktop's folder where it belongs, and for
# "without" every font file of the two packages rejected; with caches of its
# own in the build folder.
configs=$(cd "$build" && pwd)/script-fonts
mkdir -p "$configs"
# config SET FONTS: writes $configs/SET-FONTS.conf (SET: machine or desktop;
# FONTS: with or without).
config() {
    desktop=
    hidden=
    [ "$1" = machine ] || desktop="  <dir>$fonts/root/usr/share/fonts</dir>"
    # shellcheck disable=SC2086 # the packages are words
    [ "$2" = with ] || hidden=$(rejected_fonts "$configs/files" $script_fonts)
    write_fonts_conf "$configs/$1-$2.conf" "$configs/cache" "$desktop" "$hidden"
}
for set in machine desktop; do
    config "$set" with
    config "$set" without
    count_with=$(FONTCONFIG_FILE=$configs/$set-with.conf fc-list | wc -l)
    count_without=$(FONTCONFIG_FILE=$configs/$set-without.conf fc-list | wc -l)
    [ "$count_without" -lt "$count_with" ] || { echo "the fontconfig file hides no font" >&2; exit 1; }
    eval "count_${set}_with=\$count_with count_${set}_without=\$count_without"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
errors=$work/errors.log

# start SET CASE: one start-up to the first frame under callgrind with the
# font set; appends its instructions to $work/ir-SET-CASE. Cases: en-with,
# en-without, ja-with.
start() {
    set=$1 name=$2
    case "$name" in
        en-*) language="env -u LANGUAGE LC_ALL=en_US.UTF-8" ;;
        ja-*) language="env LANGUAGE=ja LC_ALL=ja_JP.UTF-8" ;;
    esac
    out=$work/callgrind-$set-$name-$i.out
    $language FONTCONFIG_FILE="$configs/$set-${name#*-}.conf" \
        valgrind --tool=callgrind "--dump-before=slantor::bench::firstFrameShown*" \
        --callgrind-out-file="$out" "$slantor" first-paint >/dev/null 2>>"$errors"
    [ -f "$out.1" ] || { echo "callgrind saw no first frame ($set, $name)" >&2; cat "$errors" >&2; exit 1; }
    awk '/^totals:/ { print $2 }' "$out.1" >>"$work/ir-$set-$name"
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
echo "Start-up under callgrind: $runs runs of each case, in turn ..." >&2
for i in $(seq "$runs"); do
    for set in machine desktop; do
        for name in en-with en-without ja-with; do
            start "$set" "$name"
        done
    done
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# ratio A B: A's instructions over B's, run by run: the median and range.
ratio() {
    paste "$work/ir-$1" "$work/ir-$2" | awk '{ print $1 / $2 }' | sort -g | awk '{ v[NR] = $1 } END {
        printf "%.3f (%.3f–%.3f)", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, v[1], v[NR] }'
}
# median_of CASE: the median of the case's instructions.
median_of() {
    sort -g "$work/ir-$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# met RATIO LIMIT
met() {
    if awk -v r="$1" -v l="$2" 'BEGIN { exit !(r <= l) }'; then echo yes; else echo "**no**"; fi
}
cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
qt=$(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo unknown)
echo "Machine: $cpu, $(nproc) cores; Qt $qt; $(date -u '+%Y-%m-%d %H:%M UTC'); load average $load_before before, $load_after after."
echo
echo "Start-up, offscreen, to the first frame; the number of font files in brackets, with the two packages / without them."
echo
echo "| # | Fonts | Start-up | Instructions (callgrind), median of $runs | Ratio, run by run: median (range) | Goal | Met |"
echo "|---|---|---|---|---|---|---|"
for set in machine desktop; do
    eval "count_with=\$count_${set}_with count_without=\$count_${set}_without"
    if [ "$set" = machine ]; then label="this machine's"; else label="a desktop's"; fi
    en_with=$(median_of "$set-en-with")
    en_without=$(median_of "$set-en-without")
    ja_with=$(median_of "$set-ja-with")
    fonts_ratio=$(awk -v a="$en_with" -v b="$en_without" 'BEGIN { print a / b }')
    japanese_ratio=$(awk -v a="$ja_with" -v b="$en_with" 'BEGIN { print a / b }')
    echo "| 7 | $label ($count_with / $count_without) | English, the two packages visible / hidden | $en_with / $en_without | $(ratio "$set-en-with" "$set-en-without") | ≤ 1.05 | $(met "$fonts_ratio" 1.05) |"
    echo "| 7 | $label ($count_with) | Japanese / English, both with them visible | $ja_with / $en_with | $(ratio "$set-ja-with" "$set-en-with") | ≤ 1.25 | $(met "$japanese_ratio" 1.25) |"
done
