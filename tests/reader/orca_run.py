"""The typical run of a student with Orca, and what Orca says at each step.

Starts Slantor with Orca 43 in a private headless session (reader_session),
walks the controls with the keyboard as a blind student would, and prints, step
by step, every utterance Orca logged. Then it checks the words that must be
heard at each step (HEARD below) and exits 1 if one is missing.

    /usr/bin/python3 orca_run.py PATH/TO/slantor [--keep]

--keep leaves the session's folder with Orca's whole debug log in place.
Exits 77 (skipped) when a package it needs is not installed.
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import reader_session  # noqa: E402

# The most Tab presses it takes to reach a control, even from no focus at all:
# the focus chain has eight controls.
MAX_TABS = 8


class Step:
    """One thing the student does: its label, the keys, what Orca then said and the events it got."""

    def __init__(self, label, keys):
        self.label = label
        self.keys = keys
        self.spoken = []
        self.events = []

    def texts(self):
        """What Orca said, as plain texts."""
        return [utterance.text for utterance in self.spoken]


def press(session, steps, label, keys, quiet=0.6):
    """Presses keys, waits until Orca is done with them, and records the step."""
    step = Step(label, keys)
    mark = session.mark()
    for key in keys:
        session.key(key)
    if not session.settle(quiet=quiet, timeout=20.0):
        print("  (Orca was still busy 20 s after %s)" % label, flush=True)
    step.spoken = session.speech(mark)
    step.events = session.events(mark)
    steps.append(step)
    show(step)
    return step


def tab_to(session, steps, label, name):
    """Presses Tab until Orca names the control name; records each press."""
    for count in range(1, MAX_TABS + 1):
        step = press(session, steps, "%s (Tab %d)" % (label, count), ["Tab"])
        if any(name in text for text in step.texts()):
            return step
    raise reader_session.SessionError("%d Tab presses did not reach %s" % (MAX_TABS, name))


def verdict(event):
    """What Orca did with an event: dropped at once (and why) or handled by its script."""
    if event.verdict and event.verdict.startswith("Ignoring"):
        return "DROPPED (%s)" % event.verdict
    return "handled"


def show(step):
    """Prints what Orca said at the step, then the program's events it got.

    Lock and unlock events (state-changed:sensitive) come by the dozen and are
    counted; every other event is listed with what Orca decided about it.
    """
    print("[%s] keys: %s" % (step.label, " ".join(step.keys) or "(none)"), flush=True)
    if not step.spoken:
        print("    (silence)", flush=True)
    for utterance in step.spoken:
        print("    %s  %r" % (utterance.stamp, utterance.text), flush=True)
    sensitive = [event for event in step.events if event.kind == "object:state-changed:sensitive"]
    for event in step.events:
        if event not in sensitive:
            print("      event %s %s: %s" % (event.kind, event.source, verdict(event)), flush=True)
    if sensitive:
        print("      event object:state-changed:sensitive x%d (%s ... %s)"
              % (len(sensitive), sensitive[0].source, sensitive[-1].source), flush=True)


def typical_run(session):
    """The run: every control in turn, a setup that moves, Reset, the check boxes, a Start that does not move."""
    steps = []
    start_up = Step("the window opens", [])
    session.settle()
    start_up.spoken = session.speech()
    start_up.events = session.events()
    steps.append(start_up)
    show(start_up)

    press(session, steps, "Tab to Reset", ["Tab"])
    press(session, steps, "Tab to Mass M1", ["Tab"])
    press(session, steps, "Tab to Angle of plane 1", ["Tab"])
    press(session, steps, "Tab to Mass M2", ["Tab"])
    press(session, steps, "Tab to Angle of plane 2", ["Tab"])
    press(session, steps, "Right arrow on Angle of plane 2", ["Right"])
    press(session, steps, "Left arrow on Angle of plane 2", ["Left"])
    press(session, steps, "Shift+Tab back to Mass M2", ["shift+Tab"])
    press(session, steps, "Page Down on Mass M2 (5 to 7)", ["Page_Down"])
    press(session, steps, "Page Down on Mass M2 (7 to 9)", ["Page_Down"])
    press(session, steps, "Page Down on Mass M2 (9 to 10)", ["Page_Down"])
    # The motion takes a fraction of a second; Orca goes quiet only after it
    # has handled every control that Start locks.
    press(session, steps, "Alt+S: Start, the blocks move", ["alt+s"], quiet=1.0)
    press(session, steps, "Alt+R: Reset", ["alt+r"], quiet=1.0)
    tab_to(session, steps, "Tab to Show Forces", "Show Forces")
    press(session, steps, "Space on Show Forces", ["space"])
    press(session, steps, "Tab to Show Labels", ["Tab"])
    press(session, steps, "Space on Show Labels", ["space"])
    tab_to(session, steps, "Tab to Start", "Start")
    # After Reset both masses are 5 kg on planes at 45 degrees: they balance.
    press(session, steps, "Space on Start: the blocks do not move", ["space"], quiet=1.0)
    return steps


# What must be heard today, step by step: each text must be part of one
# utterance of the step whose label begins with the key.
HEARD = {
    "the window opens": ["Start push button"],
    "Tab to Reset": ["Reset push button"],
    "Tab to Mass M1": ["Mass M1 slider"],
    "Tab to Angle of plane 1": ["Angle of plane 1 slider"],
    "Tab to Mass M2": ["Mass M2 slider"],
    "Tab to Angle of plane 2": ["Angle of plane 2 slider"],
    "Right arrow on Angle of plane 2": ["46"],
    "Left arrow on Angle of plane 2": ["45"],
    "Shift+Tab back to Mass M2": ["Mass M2 slider"],
    "Page Down on Mass M2 (5 to 7)": ["7"],
    "Page Down on Mass M2 (7 to 9)": ["9"],
    "Page Down on Mass M2 (9 to 10)": ["10"],
    "Tab to Show Forces": ["Show Forces check box checked"],
    "Space on Show Forces": ["not checked"],
    "Tab to Show Labels": ["Show Labels check box checked"],
    "Space on Show Labels": ["not checked"],
    "Tab to Start": ["Start push button"],
}


# Steps whose keys must reach the program: it sends Orca at least one event.
REACHED = ["Alt+S: Start", "Alt+R: Reset", "Space on Show Forces", "Space on Show Labels", "Space on Start"]


def check(steps):
    """The missing words, as messages; empty when everything was heard."""
    faults = []
    for key in REACHED:
        matching = [step for step in steps if step.label.startswith(key)]
        if not matching or not any(step.events for step in matching):
            faults.append("'%s': the program sent Orca no event: the keys did not reach it" % key)
    for key, wanted in HEARD.items():
        matching = [step for step in steps if step.label.startswith(key)]
        if not matching:
            faults.append("no step '%s' was run" % key)
            continue
        texts = [text for step in matching for text in step.texts()]
        for words in wanted:
            if not any(words in text for text in texts):
                faults.append("'%s': expected to hear '%s', heard %r" % (key, words, texts))
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", help="the slantor binary")
    parser.add_argument("--keep", action="store_true", help="keep the session's folder and logs")
    arguments = parser.parse_args()
    reader_session.skip_unless_installed(with_orca=True, with_pyatspi=True)

    began = time.monotonic()
    with reader_session.ReaderSession(arguments.program, with_orca=True, keep=arguments.keep,
                                      echo=lambda message: print("# " + message, flush=True)) as session:
        print("# up after %.1f s" % (time.monotonic() - began), flush=True)
        steps = typical_run(session)
        if session.program_process.poll() is not None:
            print("FAIL: the program ended during the run, status %s" % session.program_process.returncode)
            return 1
    print("# done after %.1f s" % (time.monotonic() - began), flush=True)

    faults = check(steps)
    for fault in faults:
        print("FAIL: " + fault, flush=True)
    if not faults:
        print("PASS: every step said what it must today (%d checks)" % (sum(map(len, HEARD.values())) + len(REACHED)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
