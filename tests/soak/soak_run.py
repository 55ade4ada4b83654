#!/usr/bin/python3

# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

"""Drives the real program with random key actions and samples its memory.

A long run as a classroom makes one: Start, Reset, Tab, the arrow and page
keys on the sliders, Space on the check boxes and buttons, and Help, Content
and Help, About opened and closed with the keyboard, at a pace drawn from
--pace. Every --sample seconds it prints the program's resident memory from
/proc/PID/status (VmRSS, RssAnon, RssFile, in KiB) and the number of actions
so far. At the end it prints the spread of VmRSS and RssAnon after the
warm-up, and exits 1 when either spreads more than --limit KiB or the program
died.

Run it on an X display of its own (xdotool types into the focused window):

    xvfb-run -a -s "-screen 0 1280x1024x24" tests/soak/soak_run.py build/src/app/slantor \\
        --minutes 65 --warmup 5 --pace 0.4:2.0 --sample 60 --csv soak.csv

--wrap puts a command before the program, e.g. --wrap "heaptrack -o /tmp/ht"
to find where memory goes at a fast pace (--pace 0.02:0.05); the memory is
then read from the program's own process, found through its window. With
--kill the run ends with SIGKILL instead of File, Exit, so that heaptrack lists
what the program still held as "leaked".
"""

import argparse
import os
import random
import shlex
import signal
import subprocess
import sys
import time

TITLE_WORD = "Slantor"
STATUS_FIELDS = ("VmRSS", "RssAnon", "RssFile")

# (weight, name, keys): each key or chord is pressed in turn.
ACTIONS = [
    (6, "start", ["alt+s"]),
    (6, "reset", ["alt+r"]),
    (10, "tab", ["Tab"]),
    (4, "shift-tab", ["shift+Tab"]),
    (14, "right", ["Right"]),
    (14, "left", ["Left"]),
    (5, "page-down", ["Next"]),
    (5, "page-up", ["Prior"]),
    (8, "space", ["space"]),
    (3, "help", None),
    (3, "about", None),
]


def xdotool(*arguments, check=True):
    result = subprocess.run(["xdotool", *arguments], capture_output=True, text=True, timeout=30)
    if check and result.returncode != 0:
        raise RuntimeError("xdotool %s: %s" % (" ".join(arguments), result.stderr.strip()))
    return result.stdout.strip()


def find_window(timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = xdotool("search", "--onlyvisible", "--name", TITLE_WORD, check=False).split()
        for window in found:
            name = xdotool("getwindowname", window, check=False)
            # The main window, not a Help or About box.
            if " - Slantor." in name:
                return window
        time.sleep(0.2)
    raise RuntimeError("the program's window did not show within %d s" % timeout)


def memory(pid):
    values = {}
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            key, _, rest = line.partition(":")
            if key in STATUS_FIELDS:
                values[key] = int(rest.split()[0])
    return values


def box_open():
    """Whether a Help or About box shows."""
    found = xdotool("search", "--onlyvisible", "--name", "^Slantor - ", check=False).split()
    return bool(found)


def press(keys):
    for key in keys:
        if "+" in key:
            # A hand presses the modifier a little before its key.
            modifier, _, rest = key.rpartition("+")
            xdotool("keydown", modifier)
            time.sleep(0.02)
            xdotool("key", rest)
            xdotool("keyup", modifier)
        else:
            xdotool("key", key)


def open_and_close_box(window, item, rng):
    press(["alt+h"])
    time.sleep(0.15)
    press([item])
    deadline = time.monotonic() + 5
    while not box_open() and time.monotonic() < deadline:
        time.sleep(0.05)
    opened = box_open()
    time.sleep(rng.uniform(0.1, 0.6))
    press([rng.choice(["Return", "Escape", "space"])])
    deadline = time.monotonic() + 5
    while box_open() and time.monotonic() < deadline:
        time.sleep(0.05)
    if box_open():
        press(["Escape"])
    xdotool("windowfocus", window, check=False)
    return opened


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--minutes", type=float, default=10.0, help="length of the run, warm-up included")
    parser.add_argument("--warmup", type=float, default=5.0, help="minutes left out of the spread")
    parser.add_argument("--pace", default="0.4:2.0", help="seconds between actions, drawn from MIN:MAX")
    parser.add_argument("--sample", type=float, default=60.0, help="seconds between memory samples")
    parser.add_argument("--limit", type=int, default=256, help="allowed spread after the warm-up [KiB]")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--wrap", default="", help="command put before the program")
    parser.add_argument("--csv", default=None, help="also write the samples to this file")
    parser.add_argument("--only", default=None,
                        help="comma-separated actions to draw from, e.g. help,about (default: all, by weight)")
    parser.add_argument("--kill", action="store_true",
                        help="end the program with SIGKILL, so that a wrapper such as heaptrack reports what it holds")
    arguments = parser.parse_args()
    if "DISPLAY" not in os.environ:
        print("no DISPLAY: run under xvfb-run -a", file=sys.stderr)
        return 2

    seed = arguments.seed if arguments.seed is not None else random.SystemRandom().randrange(1 << 31)
    rng = random.Random(seed)
    low, high = (float(part) for part in arguments.pace.split(":"))
    print("# seed %d, %.1f minutes, warm-up %.1f, pace %.2f to %.2f s" %
          (seed, arguments.minutes, arguments.warmup, low, high), flush=True)

    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
    command = shlex.split(arguments.wrap) + [arguments.program]
    process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    csv = open(arguments.csv, "w") if arguments.csv else None
    pid = None
    try:
        window = find_window(60)
        pid = int(xdotool("getwindowpid", window))
        xdotool("windowfocus", window)
        time.sleep(0.5)
        chosen = [action for action in ACTIONS
                  if arguments.only is None or action[1] in arguments.only.split(",")]
        if not chosen:
            raise RuntimeError("--only names no action: %s" % ", ".join(name for _, name, _ in ACTIONS))
        names = [name for _, name, _ in chosen]
        weights = [weight for weight, _, _ in chosen]
        counts = dict.fromkeys(names, 0)
        boxes_missed = 0
        samples = []
        began = time.monotonic()
        next_sample = began
        header = "minute,actions,VmRSS,RssAnon,RssFile"
        print(header, flush=True)
        if csv:
            print(header, file=csv, flush=True)
        while True:
            now = time.monotonic()
            if now >= next_sample:
                values = memory(pid)
                minute = (now - began) / 60.0
                samples.append((minute, values))
                line = "%.2f,%d,%d,%d,%d" % (minute, sum(counts.values()), values["VmRSS"], values["RssAnon"],
                                             values["RssFile"])
                print(line, flush=True)
                if csv:
                    print(line, file=csv, flush=True)
                next_sample += arguments.sample
                if minute >= arguments.minutes:
                    break
            if process.poll() is not None:
                print("FAIL: the program ended with %d" % process.returncode, flush=True)
                return 1
            name = rng.choices(names, weights)[0]
            counts[name] += 1
            if name in ("help", "about"):
                if not open_and_close_box(window, "c" if name == "help" else "a", rng):
                    boxes_missed += 1
            else:
                press(dict((n, k) for _, n, k in ACTIONS)[name])
            time.sleep(rng.uniform(low, high))
        print("# actions: %s; boxes that did not open: %d" %
              (", ".join("%s %d" % item for item in counts.items()), boxes_missed), flush=True)
        after = [values for minute, values in samples if minute >= arguments.warmup]
        failed = False
        for field in ("VmRSS", "RssAnon"):
            series = [values[field] for values in after]
            spread = max(series) - min(series)
            print("# %s after the warm-up: first %d, last %d, min %d, max %d, spread %d KiB (limit %d)" %
                  (field, series[0], series[-1], min(series), max(series), spread, arguments.limit), flush=True)
            failed = failed or spread > arguments.limit
        print("FAIL" if failed else "PASS", flush=True)
        return 1 if failed else 0
    finally:
        if arguments.kill and pid is not None and process.poll() is None:
            os.kill(pid, signal.SIGKILL)
            process.wait(timeout=60)
        if process.poll() is None:
            # File, Exit: a wrapper such as heaptrack then writes its data out.
            subprocess.run(["xdotool", "key", "Escape", "Escape"], capture_output=True)
            press(["alt+f"])
            time.sleep(0.2)
            press(["x"])
            try:
                process.wait(timeout=60)
            except subprocess.TimeoutExpired:
                pass
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        if csv:
            csv.close()


if __name__ == "__main__":
    sys.exit(main())
