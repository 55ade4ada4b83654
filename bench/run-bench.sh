#!/bin/sh
# Builds the benchmark programs (optimised, without sanitizers, in build-bench/),
# runs Slantor's window and a bare Qt window with the same menus and client area
# side by side, and prints a Markdown table of medians and ratios with a line
# that names the machine. Offscreen: no display is needed. Takes 2 to 4 minutes.
#
# Settings, from the environment: BENCH_RUNS (start-ups of each program, 30),
# BENCH_IDLE_MS (length of the idle watch, 10000), BENCH_MOTIONS (typical
# motions timed, 10), BENCH_BUILD_DIR (build-bench).
set -eu

cd "$(dirname "$0")/.."
runs=${BENCH_RUNS:-30}
idle_ms=${BENCH_IDLE_MS:-10000}
motions=${BENCH_MOTIONS:-10}
build=${BENCH_BUILD_DIR:-build-bench}
# Ticks timed per measurement of one tick, and under callgrind (a tenth as many repaints).
tick_rounds=2000
callgrind_rounds=200

# What the benchmarks need beyond what Slantor needs: valgrind for callgrind.
./scripts/setup.sh run >&2
if ! command -v valgrind >/dev/null 2>&1 || ! command -v callgrind_annotate >/dev/null 2>&1; then
    install="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends valgrind"
    if [ "$(id -u)" -ne 0 ]; then
        echo "The benchmarks need valgrind. Run as root:" >&2
        echo "  $install" >&2
        exit 1
    fi
    echo "Installing: valgrind" >&2
    sh -c "$install" >&2
fi

echo "Building the benchmark programs in $build ..." >&2
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DSLANTOR_SANITIZE=OFF -DSLANTOR_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target bench-slantor bench-bare bench-launch >/dev/null

slantor=$build/bench/bench-slantor
bare=$build/bench/bench-bare
launch=$build/bench/bench-launch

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

# 4. Idle: three of each program at once, shown and left alone.
echo "Idle: ${idle_ms} ms with the window shown ..." >&2
for i in 1 2 3; do
    "$slantor" idle "$idle_ms" >"$work/idle-slantor-$i" 2>>"$errors" &
    "$bare" idle "$idle_ms" >"$work/idle-bare-$i" 2>>"$errors" &
done
wait
idle_slantor=$(for i in 1 2 3; do value idle-cpu-ms "$work/idle-slantor-$i"; done | median)
idle_bare=$(for i in 1 2 3; do value idle-cpu-ms "$work/idle-bare-$i"; done | median)
idle_extra=$(calc "$idle_slantor - $idle_bare")

# 1, 2. Start-up and peak memory: the two programs in turn.
echo "Start-up: $runs runs of each ..." >&2
"$launch" "$runs" "slantor=$slantor" "bare=$bare" >"$work/launch" 2>>"$errors"

# 3. One tick at device pixel ratios 1 and 2, in turn, five times each.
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

# 3. The handler and one repaint in instructions, under callgrind, in one run.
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

# 5. Typical motions on the real timer.
echo "Motion: $motions typical runs ..." >&2
"$slantor" motion "$motions" >"$work/motion" 2>>"$errors"
motion_ms=$(value motion-median-ms "$work/motion")
motion_ticks=$(value motion-ticks "$work/motion")
period_ms=40
motion_ratio=$(calc "$motion_ms / ($motion_ticks * $period_ms)")

load_after=$(cut -d' ' -f1-3 /proc/loadavg)

startup_ratio=$(value first-paint-ratio "$work/launch")
memory_ratio=$(value maxrss-ratio "$work/launch")
cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
qt=$(qtpaths6 --qt-version 2>/dev/null || dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo unknown)
compiler=$(c++ --version | head -n 1)

echo "Machine: $cpu, $(nproc) cores; Qt $qt; $compiler; $(date -u '+%Y-%m-%d %H:%M UTC'); load average $load_before before, $load_after after."
echo
echo "| # | Measure | Slantor | Bare Qt | Result | Goal | Met |"
echo "|---|---|---|---|---|---|---|"
echo "| 1 | Start-up: process start to the first frame painted, then quit; median over $runs alternating runs each (offscreen) | $(fmt '%.0f ms' "$(value slantor-first-paint-ms "$work/launch")") | $(fmt '%.0f ms' "$(value bare-first-paint-ms "$work/launch")") | ratio $(fmt '%.3f' "$startup_ratio") | ≤ 1.10 | $(met "$startup_ratio <= 1.10") |"
echo "| 2 | Peak memory: maximum resident set of the same runs, median (offscreen) | $(fmt '%.0f kB' "$(value slantor-maxrss-kb "$work/launch")") | $(fmt '%.0f kB' "$(value bare-maxrss-kb "$work/launch")") | ratio $(fmt '%.3f' "$memory_ratio") | ≤ 1.10 | $(met "$memory_ratio <= 1.10") |"
for ratio in 1 2; do
    share=$(tick tick-share-percent $ratio)
    handler=$(tick tick-handler-ns $ratio)
    repaint=$(tick tick-repaint-ns $ratio)
    dpr=$(tick device-pixel-ratio $ratio)
    echo "| 3 | One tick at device pixel ratio $(fmt '%g' "$dpr"): the timer's handler plus the repaint of the drawing area; median of 5 runs (offscreen) | handler $(fmt '%.1f µs' "$(calc "$handler / 1000")"), repaint $(fmt '%.0f µs' "$(calc "$repaint / 1000")") | - | $(fmt '%.2f %%' "$share") of the 40 ms period | < 1 % | $(met "$share < 1") |"
done
echo "| 3 | The handler alone in instructions (callgrind), beside one repaint at ratio 1 (offscreen) | $(fmt '%.0f' "$handler_ir") per tick; repaint $(fmt '%.0f' "$repaint_ir") | - | handler / repaint $(fmt '%.4f' "$(calc "$handler_ir / $repaint_ir")") | stable count | - |"
echo "| 4 | Idle: CPU time (user + system) over $(fmt '%g' "$(calc "$idle_ms / 1000")") s with the window shown; median of 3 of each, run together (offscreen) | $(fmt '%.1f ms' "$idle_slantor") | $(fmt '%.1f ms' "$idle_bare") | $(fmt '%+.2f ms' "$idle_extra") | ≤ +10 ms | $(met "$idle_extra <= 10") |"
echo "| 5 | Tick timing: Start to the tick that stops the typical run (M1 5, M2 10, 45°, $motion_ticks ticks); median of $motions (offscreen) | $(fmt '%.1f ms' "$motion_ms") | - | ratio $(fmt '%.3f' "$motion_ratio") to $(calc "$motion_ticks * $period_ms") ms | ≤ 1.05 | $(met "$motion_ratio <= 1.05") |"
