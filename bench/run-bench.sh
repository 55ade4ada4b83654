#!/bin/sh

# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Builds the benchmark programs (optimised, without sanitizers, in build-bench/)
# and prints Markdown tables of ratios with a line that names the machine.
# Start-up is measured for Slantor's window, the bare Qt window with the same
# menus and client area, and the reference window (the bare window with every
# caption of Slantor's window), each to its first frame, twice: with this
# machine's fonts, and with a desktop's font set (this machine's fonts plus
# Debian's fonts-noto-core, unpacked into the build folder and reached through
# a fontconfig file of its own; nothing is installed). The motion's ticks and
# the idle window are measured with this machine's fonts. Offscreen: no
# display is needed. Takes 2 to 4 minutes.
#
# Settings, from the environment: BENCH_RUNS (interleaved rounds of start-ups
# with each font set, 30), BENCH_CALLGRIND_RUNS (start-ups of each program
# under callgrind with each font set, 3), BENCH_IDLE_MS (length of the idle
# watch, 10000), BENCH_MOTIONS (typical motions timed, 10), BENCH_BUILD_DIR
# (build-bench).
set -eu

cd "$(dirname "$0")/.."
runs=${BENCH_RUNS:-30}
callgrind_runs=${BENCH_CALLGRIND_RUNS:-3}
idle_ms=${BENCH_IDLE_MS:-10000}
motions=${BENCH_MOTIONS:-10}
build=${BENCH_BUILD_DIR:-build-bench}
# Ticks timed per measurement of one tick, and under callgrind (a tenth as many repaints).
tick_rounds=2000
callgrind_rounds=200

# What the benchmarks need beyond what Slantor needs: valgrind for callgrind,
# and fontconfig's tools for the desktop's font set.
./scripts/setup.sh run >&2
missing=""
if ! command -v valgrind >/dev/null 2>&1 || ! command -v callgrind_annotate >/dev/null 2>&1; then
    missing="$missing valgrind"
fi
if ! command -v fc-list >/dev/null 2>&1; then
    missing="$missing fontconfig"
fi
if [ -n "$missing" ]; then
    install="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends$missing"
    if [ "$(id -u)" -ne 0 ]; then
        echo "The benchmarks need$missing. Run as root:" >&2
        echo "  $install" >&2
        exit 1
    fi
    echo "Installing:$missing" >&2
    sh -c "$install" >&2
fi

echo "Building the benchmark programs in $build ..." >&2
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DSLANTOR_SANITIZE=OFF -DSLANTOR_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target bench-slantor bench-bare bench-reference bench-launch >/dev/null

slantor=$build/bench/bench-slantor
bare=$build/bench/bench-bare
reference=$build/bench/bench-reference
launch=$build/bench/bench-launch

# The desktop's font set: Debian's fonts-noto-core (some 270 font files, as a
# desktop with the usual languages has) unpacked into the build folder, and a
# fontconfig file that reads the system's configuration and adds that folder.
. bench/desktop_fonts.sh
unpack_desktop_fonts "$build"
write_fonts_conf "$fonts/fonts.conf" "$fonts/cache" "  <dir>$fonts/root/usr/share/fonts</dir>"
machine_fonts=$(fc-list | wc -l)
desktop_fonts=$(FONTCONFIG_FILE=$fonts/fonts.conf fc-list | wc -l)
# with_fonts SET COMMAND...: runs COMMAND with the font set "machine" or "desktop".
with_fonts() {
    if [ "$1" = desktop ]; then
        shift
        FONTCONFIG_FILE=$fonts/fonts.conf "$@"
    else
        shift
        "$@"
    fi
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# A runtime folder of its own keeps Qt from warning about a missing one.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
errors=$work/errors.log

# value KEY FILE: the number after KEY in a "name value" report.
value() {
    awk -v key="$1" '$1 == key { print $2; found = 1; exit } END { if (!found) exit 1 }' "$2" || {
        echo "no $1 in $2:" >&2
        cat "$2" "$errors" >&2
        exit 1
    }
}
# median: the median of the numbers on standard input.
median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) exit 1; print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# spread: the median of the numbers on standard input, and their range.
spread() {
    sort -g | awk '{ v[NR] = $1 } END {
        if (NR == 0) exit 1
        printf "%.3f (%.3f–%.3f)", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, v[1], v[NR] }'
}
# calc EXPRESSION: evaluates an awk expression.
calc() {
    awk "BEGIN { print $1 }"
}
fmt() {
    awk -v f="$1" -v x="$2" 'BEGIN { printf f, x }'
}
met() {
    if awk "BEGIN { exit !($1) }"; then echo yes; else echo "**no**"; fi
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# 1, 2, 3. Start-up to the first frame, with each font set: the instructions
# under callgrind, from the process's start to the call that reports the first
# frame (--dump-before writes what was counted up to it into OUT.1); then
# wall time and peak memory, the three programs taking turns.
for fontset in machine desktop; do
    echo "Start-up with the $fontset's fonts: $callgrind_runs runs of each under callgrind ..." >&2
    for i in $(seq "$callgrind_runs"); do
        for name in slantor reference bare; do
            eval "program=\$$name"
            out=$work/callgrind-$fontset-$name-$i.out
            with_fonts "$fontset" valgrind --tool=callgrind "--dump-before=slantor::bench::firstFrameShown*" \
                --callgrind-out-file="$out" "$program" first-paint >/dev/null 2>>"$errors"
            [ -f "$out.1" ] || { echo "callgrind saw no first frame of $name" >&2; cat "$errors" >&2; exit 1; }
            awk '/^totals:/ { print $2 }' "$out.1" >>"$work/ir-$fontset-$name"
        done
    done
    echo "Start-up with the $fontset's fonts: $runs rounds of each ..." >&2
    with_fonts "$fontset" "$launch" "$runs" "slantor=$slantor" "reference=$reference" "bare=$bare" \
        >"$work/launch-$fontset" 2>>"$errors"
done
# ir_ratio SET A B: A's instructions over B's, run by run: the median and range.
ir_ratio() {
    paste "$work/ir-$1-$2" "$work/ir-$1-$3" | awk '{ print $1 / $2 }' | spread
}
# ir_median SET NAME: the median of NAME's instructions.
ir_median() {
    median <"$work/ir-$1-$2"
}
# launch_ratio SET KEY: a ratio of bench-launch's rounds: the median, the
# quartiles and the range.
launch_ratio() {
    file=$work/launch-$1
    printf '%s (IQR %s–%s; %s–%s)' "$(fmt '%.3f' "$(value "$2" "$file")")" \
        "$(fmt '%.3f' "$(value "$2-q1" "$file")")" "$(fmt '%.3f' "$(value "$2-q3" "$file")")" \
        "$(fmt '%.3f' "$(value "$2-min" "$file")")" "$(fmt '%.3f' "$(value "$2-max" "$file")")"
}

# 5. Idle: three of each program at once, shown and left alone.
echo "Idle: ${idle_ms} ms with the window shown ..." >&2
for i in 1 2 3; do
    "$slantor" idle "$idle_ms" >"$work/idle-slantor-$i" 2>>"$errors" &
    "$bare" idle "$idle_ms" >"$work/idle-bare-$i" 2>>"$errors" &
done
wait
idle_slantor=$(for i in 1 2 3; do value idle-cpu-ms "$work/idle-slantor-$i"; done | median)
idle_bare=$(for i in 1 2 3; do value idle-cpu-ms "$work/idle-bare-$i"; done | median)
idle_extra=$(calc "$idle_slantor - $idle_bare")

# 4. One tick at device pixel ratios 1 and 2, in turn, five times each.
echo "One tick ..." >&2
for i in 1 2 3 4 5; do
    for ratio in 1 2; do
        QT_SCALE_FACTOR=$ratio "$slantor" tick "$tick_rounds" >"$work/tick-$ratio-$i" 2>>"$errors"
    done
done
# tick KEY RATIO: the median of KEY over the runs at that ratio.
tick() {
    for i in 1 2 3 4 5; do value "$1" "$work/tick-$2-$i"; done | median
}

# 4. The handler and one repaint in instructions, under callgrind, in one run.
echo "One tick under callgrind ..." >&2
QT_SCALE_FACTOR=1 valgrind --tool=callgrind --collect-atstart=no \
    "--toggle-collect=slantor::bench::deliverTick(*" "--toggle-collect=slantor::bench::repaintPicture(*" \
    --callgrind-out-file="$work/callgrind.out" "$slantor" tick "$callgrind_rounds" >"$work/callgrind" 2>>"$errors"
callgrind_annotate --inclusive=yes --threshold=100 "$work/callgrind.out" >"$work/callgrind.annotated" 2>>"$errors"
instructions() {
    awk -v name="$1" 'index($0, name) { gsub(",", "", $1); print $1; exit }' "$work/callgrind.annotated"
}
handler_ir=$(instructions "slantor::bench::deliverTick(")
repaint_ir=$(instructions "slantor::bench::repaintPicture(")
[ -n "$handler_ir" ] && [ -n "$repaint_ir" ] || { echo "callgrind found no tick or repaint" >&2; exit 1; }
handler_ir=$(calc "$handler_ir / $(value tick-rounds "$work/callgrind")")
repaint_ir=$(calc "$repaint_ir / $(value tick-repaints "$work/callgrind")")

# 6. Typical motions on the real timer.
echo "Motion: $motions typical runs ..." >&2
"$slantor" motion "$motions" >"$work/motion" 2>>"$errors"
motion_ms=$(value motion-median-ms "$work/motion")
motion_ticks=$(value motion-ticks "$work/motion")
period_ms=40
motion_ratio=$(calc "$motion_ms / ($motion_ticks * $period_ms)")

load_after=$(cut -d' ' -f1-3 /proc/loadavg)

cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
qt=$(qtpaths6 --qt-version 2>/dev/null || dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo unknown)
compiler=$(c++ --version | head -n 1)

echo "Machine: $cpu, $(nproc) cores; Qt $qt; $compiler; $(date -u '+%Y-%m-%d %H:%M UTC'); load average $load_before before, $load_after after."
echo
echo "Start-up, offscreen, from the process's start to the first frame, with this machine's fonts and with a desktop's (this machine's and fonts-noto-core); the number of font files in brackets."
echo
echo "| # | Fonts | Measure | Slantor / bare | Slantor / reference | Reference / bare | Goal | Met |"
echo "|---|---|---|---|---|---|---|---|"
# label SET: how the table names a font set.
label() {
    if [ "$1" = machine ]; then echo "this machine's ($machine_fonts)"; else echo "a desktop's ($desktop_fonts)"; fi
}
for fontset in machine desktop; do
    if [ "$fontset" = machine ]; then limit=1.52; else limit=1.35; fi
    to_bare=$(calc "$(ir_median "$fontset" slantor) / $(ir_median "$fontset" bare)")
    to_reference=$(calc "$(ir_median "$fontset" slantor) / $(ir_median "$fontset" reference)")
    echo "| 1 | $(label "$fontset") | Instructions (callgrind); median of $callgrind_runs runs of each (range) | $(ir_ratio "$fontset" slantor bare) | $(ir_ratio "$fontset" slantor reference) | $(ir_ratio "$fontset" reference bare) | ≤ $limit × bare; ≤ 1.20 × reference | $(met "$to_bare <= $limit"); $(met "$to_reference <= 1.20") |"
done
for fontset in machine desktop; do
    echo "| 2 | $(label "$fontset") | Wall time; median of $runs interleaved rounds (IQR; range) | $(launch_ratio "$fontset" slantor/bare-first-paint-ratio) | $(launch_ratio "$fontset" slantor/reference-first-paint-ratio) | $(launch_ratio "$fontset" reference/bare-first-paint-ratio) | reported | - |"
done
for fontset in machine desktop; do
    memory=$(value slantor/bare-maxrss-ratio "$work/launch-$fontset")
    echo "| 3 | $(label "$fontset") | Peak memory (maximum resident set) of the same runs; median of $runs rounds (IQR; range) | $(launch_ratio "$fontset" slantor/bare-maxrss-ratio) | $(launch_ratio "$fontset" slantor/reference-maxrss-ratio) | $(launch_ratio "$fontset" reference/bare-maxrss-ratio) | ≤ 1.10 × bare | $(met "$memory <= 1.10") |"
done
echo
echo "Running, with this machine's fonts, offscreen."
echo
echo "| # | Measure | Slantor | Bare Qt | Result | Goal | Met |"
echo "|---|---|---|---|---|---|---|"
for ratio in 1 2; do
    share=$(tick tick-share-percent $ratio)
    handler=$(tick tick-handler-ns $ratio)
    repaint=$(tick tick-repaint-ns $ratio)
    dpr=$(tick device-pixel-ratio $ratio)
    echo "| 4 | One tick at device pixel ratio $(fmt '%g' "$dpr"): the timer's handler plus the repaint of the drawing area; median of 5 runs | handler $(fmt '%.1f µs' "$(calc "$handler / 1000")"), repaint $(fmt '%.0f µs' "$(calc "$repaint / 1000")") | - | $(fmt '%.2f %%' "$share") of the 40 ms period | < 1 % | $(met "$share < 1") |"
done
echo "| 4 | The handler alone in instructions (callgrind), beside one repaint at ratio 1 | $(fmt '%.0f' "$handler_ir") per tick; repaint $(fmt '%.0f' "$repaint_ir") | - | handler / repaint $(fmt '%.4f' "$(calc "$handler_ir / $repaint_ir")") | stable count | - |"
echo "| 5 | Idle: CPU time (user + system) over $(fmt '%g' "$(calc "$idle_ms / 1000")") s with the window shown; median of 3 of each, run together | $(fmt '%.1f ms' "$idle_slantor") | $(fmt '%.1f ms' "$idle_bare") | $(fmt '%+.2f ms' "$idle_extra") | ≤ +10 ms | $(met "$idle_extra <= 10") |"
echo "| 6 | Tick timing: Start to the tick that stops the typical run (M1 5, M2 10, 45°, $motion_ticks ticks); median of $motions | $(fmt '%.1f ms' "$motion_ms") | - | ratio $(fmt '%.3f' "$motion_ratio") to $(calc "$motion_ticks * $period_ms") ms | ≤ 1.05 | $(met "$motion_ratio <= 1.05") |"
