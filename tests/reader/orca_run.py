# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

"""The typical run of a student with Orca, checked against what must be heard.

Starts Slantor with Orca 43 in a private headless session (reader_session),
does the typical run with the keyboard alone as a blind student would (Tab to
each slider, arrows, a held arrow key, Page Down to M2 = 10, Start and the end
of the motion, Reset, Space on both check boxes, a Start that does not move,
and Orca's flat review up the window to the picture's description), and
prints, step by step, what Orca said and the program's events it got. Then it
checks every step against RUN, the table of what must be heard, and the order
of Start's words against the lock that follows them; it exits 1 on any
difference. The transcript it prints last is the one in the README.

    /usr/bin/python3 orca_run.py PATH/TO/slantor [--keep] [--language ru|ar]

--keep leaves the session's folder with Orca's whole debug log in place.
Exits 77 (skipped) when a package it needs is not installed.
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import reader_session  # noqa: E402

# The words that Orca's speech is checked against. Orca ends an utterance
# with a full stop where it pauses. Key echo ("tab ", "left alt ") is left
# out: it is Orca's, and ends with a blank.

# The forces at the start values: 5 kg on both planes at 45 degrees.
BLOCK_AT_START = ("5 kilograms, on plane {plane} at 45 degrees from the vertical: weight 49.05 newtons down, "
                  "normal force 34.68 newtons away from the plane, along-plane force 34.68 newtons down the "
                  "slope, tension 34.68 newtons up the slope towards the pulley.")

# Each step: its label, the keys pressed (a list, or ("quickly", key, count)
# for a key held down), what must be heard, and how: "exactly" these
# utterances in this order, "ending" with them, or, for a held key, these
# "notices" and nothing else but numbers, the last notice last.
RUN = [
    ("the window opens", [], "ending", ["Start push button."]),
    ("Tab to Reset", ["Tab"], "exactly", ["Reset push button."]),
    ("Tab to Mass M1", ["Tab"], "exactly", ["Mass M1 panel.", "Mass M1 slider 5.", "kilograms."]),
    ("Tab to Angle of plane 1", ["Tab"], "exactly", ["Angle of plane 1 slider 45.", "degrees."]),
    ("Tab to Mass M2", ["Tab"], "exactly", ["Mass M2 panel.", "Mass M2 slider 5.", "kilograms."]),
    ("Tab to Angle of plane 2", ["Tab"], "exactly", ["Angle of plane 2 slider 45.", "degrees."]),
    ("Right arrow on Angle of plane 2", ["Right"], "exactly",
     ["46", "degrees, tension 34.38 newtons, normal force on M2 35.28 newtons."]),
    ("Left arrow on Angle of plane 2", ["Left"], "exactly",
     ["45", "degrees, tension 34.68 newtons, normal force on M2 34.68 newtons."]),
    # Orca says the focused slider's new number itself; the notice goes on
    # with the unit, so that no number is heard twice.
    # Six steps 30 ms apart: the first is told at once, the rest once, when
    # the key pauses, and last. Between them Orca reads numbers itself, as
    # many of the steps as it catches.
    ("Right arrow held on Angle of plane 2 (45 to 51)", ("quickly", "Right", 6), "notices",
     ["degrees, tension 34.38 newtons, normal force on M2 35.28 newtons.",
      "degrees, tension 32.78 newtons, normal force on M2 38.12 newtons."]),
    ("Left arrow held on Angle of plane 2 (51 to 45)", ("quickly", "Left", 6), "notices",
     ["degrees, tension 33.11 newtons, normal force on M2 37.57 newtons.",
      "degrees, tension 34.68 newtons, normal force on M2 34.68 newtons."]),
    ("Shift+Tab back to Mass M2", ["shift+Tab"], "exactly", ["Mass M2 slider 5.", "kilograms."]),
    ("Page Down on Mass M2 (5 to 7)", ["Page_Down"], "exactly",
     ["7", "kilograms, tension 40.46 newtons, normal force on M2 48.56 newtons."]),
    ("Page Down on Mass M2 (7 to 9)", ["Page_Down"], "exactly",
     ["9", "kilograms, tension 44.59 newtons, normal force on M2 62.43 newtons."]),
    ("Page Down on Mass M2 (9 to 10)", ["Page_Down"], "exactly",
     ["10", "kilograms, tension 46.24 newtons, normal force on M2 69.37 newtons."]),
    ("Alt+S: Start, the blocks move", ["alt+s"], "exactly",
     ["2.31 metres per second squared, block 1 moves up plane 1.",
      "The motion has ended, press Reset to continue."]),
    # Orca still takes Mass M2, which Start locked, for the focus: it reads
    # that slider's new value too.
    ("Alt+R: Reset", ["alt+r"], "exactly",
     ["5", "Start values restored, both masses 5 kilograms, both angles 45 degrees."]),
    # Start and Reset left no control with the focus: Tab starts again at Start.
    ("Tab through to Show Forces", ["Tab"] * 7, "ending", ["Forces and Labels panel.",
                                                          "Show Forces check box checked."]),
    ("Space on Show Forces", ["space"], "exactly", ["not checked", "Force arrows hidden."]),
    ("Tab to Show Labels", ["Tab"], "exactly", ["Show Labels check box checked."]),
    ("Space on Show Labels", ["space"], "exactly", ["not checked", "Force names hidden."]),
    ("Tab to Start", ["Tab"], "exactly", ["Start push button."]),
    # After Reset both masses are 5 kg on planes at 45 degrees: they balance.
    ("Space on Start: the blocks do not move", ["space"], "exactly",
     ["0.00 metres per second squared, the blocks stay at rest."]),
]

# Orca's flat review, from the line of the focus up the window a line at a
# time (keypad 8, then keypad 7): the picture's text must be among the lines.
REVIEW_KEYS = ["KP_Up"] + ["KP_Home"] * 25
REVIEW_LINES = [
    "Picture of the two blocks and their forces",
    "The blocks are at rest.",
    "Block 1, " + BLOCK_AT_START.format(plane=1),
    "Block 2, " + BLOCK_AT_START.format(plane=2),
    # Both boxes were unticked in the run.
    "The force arrows and their names are hidden.",
]

START_STEP = "Alt+S: Start, the blocks move"

# What a number may hold besides its digits (which Python's isdigit() knows in
# every script): a full stop, a comma, the Arabic decimal separator.
DECIMAL_SEPARATORS = str.maketrans("", "", ".,\u066b")

# A shorter run in the languages of other scripts and number forms, with
# Orca in the same language: the window, a slider's name, value and unit,
# the notice after a slider move with the locale's numbers, Start and Reset
# by their access keys, as the catalogue marks them.
LANGUAGE_RUNS = {
    "ru": (("ru", "ru_RU.UTF-8"), [
        ("the window opens", [], "ending", ["Пуск нажимаемая кнопка."]),
        ("Tab to Reset", ["Tab"], "exactly", ["Сброс нажимаемая кнопка."]),
        ("Tab to Mass M1", ["Tab"], "exactly", ["Масса M1 панель.", "Масса M1 бегунок 5.", "килограммов."]),
        # A number with decimals takes the genitive singular: "40,46 ньютона".
        ("Page Down on Mass M1 (5 to 7)", ["Page_Down"], "exactly",
         ["7", "килограммов, сила натяжения 40,46 ньютона, сила реакции опоры на M1 48,56 ньютона."]),
        ("Alt+П: Start, the blocks move", ["alt+Cyrillic_pe"], "exactly",
         ["1,16 метра на секунду в квадрате, брусок 1 движется вниз по плоскости 1.",
          "Движение окончено, нажмите «Сброс», чтобы продолжить."]),
        ("Alt+Б: Reset", ["alt+Cyrillic_be"], "exactly",
         ["5", "Начальные значения восстановлены, обе массы 5 килограммов, оба угла 45 градусов."]),
    ]),
    "ar": (("ar", "ar_EG.UTF-8"), [
        # The key in brackets, "ابدأ(&S)", is not read as part of the name.
        ("the window opens", [], "ending", ["ابدأ زر ضغط."]),
        ("Tab to Reset", ["Tab"], "exactly", ["رجوع زر ضغط."]),
        # Orca reads a slider's number itself, in Western digits; the program's
        # numbers come in the locale's own, with its separator and comma.
        ("Tab to Mass M1", ["Tab"], "exactly", ["الكتلة M1 شريط.", "الكتلة M1 مزلق 5.", "كيلوغرامات."]),
        ("Page Down on Mass M1 (5 to 7)", ["Page_Down"], "exactly",
         ["7", "كيلوغرامات، قوة الشد ٤٠٫٤٦ نيوتن، القوة العمودية على M1 ٤٨٫٥٦ نيوتن."]),
        ("Alt+S: Start, the blocks move", ["alt+s"], "exactly",
         ["١٫١٦ متر لكل ثانية تربيع، يتحرك الجسم 1 نزولًا على المستوى 1.", "انتهت الحركة، اضغط رجوع للمتابعة."]),
        ("Alt+R: Reset", ["alt+r"], "exactly",
         ["5", "استُعيدت القيم الابتدائية، كلتا الكتلتين ٥ كيلوغرامات، كلتا الزاويتين ٤٥ درجةً"]),
    ]),
}


class Step:
    """One thing the student does: its label, the keys, what Orca then said, its events and log."""

    def __init__(self, label, keys):
        self.label = label
        self.keys = keys
        self.spoken = []
        self.events = []
        self.log = []

    def texts(self):
        """What Orca said, without its key echo."""
        return [utterance.text.rstrip("\n") for utterance in self.spoken if not utterance.text.endswith(" ")]


def press(session, label, keys, quiet=0.6):
    """Presses keys, waits until Orca is done with them, and records the step."""
    step = Step(label, keys)
    mark = session.mark()
    if isinstance(keys, tuple):
        _, key, count = keys
        session.keys_quickly(key, count)
    else:
        for key in keys:
            session.key(key)
    if not session.settle(quiet=quiet, timeout=20.0):
        print("  (Orca was still busy 20 s after %s)" % label, flush=True)
    step.spoken = session.speech(mark)
    step.events = session.events(mark)
    step.log = session.entries(mark)
    show(step)
    return step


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
    keys = " ".join(step.keys) if isinstance(step.keys, list) else "%s x%d, 30 ms apart" % step.keys[1:]
    print("[%s] keys: %s" % (step.label, keys or "(none)"), flush=True)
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


def typical_run(session, run, review_lines):
    """Every step of run, then the flat review if there are review_lines; returns the steps."""
    steps = []
    for label, keys, _, _ in run:
        if not keys:
            step = Step(label, keys)
            session.settle()
            step.spoken = session.speech()
            step.events = session.events()
            show(step)
        else:
            # The motion takes a fraction of a second; Orca goes quiet only
            # after it has handled every control that Start locks.
            quiet = 1.0 if label.startswith("Alt+") else 0.6
            step = press(session, label, keys, quiet)
        steps.append(step)
    if not review_lines:
        return steps

    review = Step("flat review up the window", REVIEW_KEYS)
    for key in REVIEW_KEYS:
        part = press(session, "flat review: " + key, [key], quiet=0.4)
        review.spoken += part.spoken
        if any(review_lines[0] in text for text in part.texts()):
            break
    steps.append(review)
    return steps


def check(steps, run, review_lines):
    """The differences from what must be heard, as messages; empty when there are none."""
    faults = []
    by_label = {step.label: step for step in steps}
    for label, _, how, wanted in run:
        step = by_label.get(label)
        if step is None:
            faults.append("no step '%s' was run" % label)
            continue
        heard = step.texts()
        if how == "exactly" and heard != wanted:
            faults.append("'%s': expected to hear exactly %r, heard %r" % (label, wanted, heard))
        if how == "ending" and heard[-len(wanted):] != wanted:
            faults.append("'%s': expected to hear, last, %r, heard %r" % (label, wanted, heard))
        if how == "notices" and ([text for text in heard if not text.isdigit()] != wanted or heard[-1:] != wanted[-1:]):
            faults.append("'%s': expected to hear the notices %r, the last one last, and only numbers besides;"
                          " heard %r" % (label, wanted, heard))
        # Nothing is said twice: no utterance again, and no number both by
        # Orca and at the head of a notice.
        numbers = [text.split(" ")[0].rstrip(".,") for text in heard]
        numbers = [number for number in numbers if number.translate(DECIMAL_SEPARATORS).isdigit()]
        if len(set(heard)) != len(heard) or len(set(numbers)) != len(numbers):
            faults.append("'%s': heard something twice: %r" % (label, heard))
    if run is RUN:
        faults += check_start_order(by_label.get(START_STEP))
    review = by_label.get("flat review up the window")
    if review is not None:
        heard = review.texts()
        for line in review_lines:
            if not any(line in text for text in heard):
                faults.append("flat review: the picture's line %r was not heard in %r" % (line, heard))
    return faults


def check_start_order(step):
    """Start's words are said before Orca turns to the lock, and the end of the motion does not cut them off."""
    if step is None:
        return []
    started, ended = RUN[[label for label, _, _, _ in RUN].index(START_STEP)][3]
    said = [index for index, entry in enumerate(step.log) if "SPEECH OUTPUT: '" + started + "'" in entry]
    done = [index for index, entry in enumerate(step.log) if "SPEECH OUTPUT: '" + ended + "'" in entry]
    locks = [index for index, entry in enumerate(step.log)
             if "EVENT MANAGER: Dequeued object:state-changed:sensitive" in entry]
    if not (said and done and locks):
        return ["'%s': Start's words, the end's or the lock's events are missing from Orca's log" % START_STEP]
    faults = []
    if said[0] > locks[0]:
        faults.append("'%s': Orca turned to the lock's events before it said Start's words" % START_STEP)
    cut = [entry for entry in step.log[said[0]:done[0]] if "Interrupting presentation" in entry]
    if cut:
        faults.append("'%s': Orca's speech was interrupted between Start's words and the end's: %r"
                      % (START_STEP, cut))
    return faults


def transcript(steps):
    """What Orca said at each step, without key echo: the README's transcript."""
    lines = []
    for step in steps:
        lines.append("%s:" % step.label)
        for text in step.texts():
            lines.append("    %s" % text)
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", help="the slantor binary")
    parser.add_argument("--keep", action="store_true", help="keep the session's folder and logs")
    parser.add_argument("--language", choices=sorted(LANGUAGE_RUNS),
                        help="the shorter run in this language, in its locale, rather than the English one")
    arguments = parser.parse_args()
    reader_session.skip_unless_installed(with_orca=True, with_pyatspi=True)
    language, run, review_lines = None, RUN, REVIEW_LINES
    if arguments.language:
        language, run = LANGUAGE_RUNS[arguments.language]
        review_lines = []

    began = time.monotonic()
    with reader_session.ReaderSession(arguments.program, with_orca=True, keep=arguments.keep, language=language,
                                      echo=lambda message: print("# " + message, flush=True)) as session:
        print("# up after %.1f s" % (time.monotonic() - began), flush=True)
        steps = typical_run(session, run, review_lines)
        if session.program_process.poll() is not None:
            print("FAIL: the program ended during the run, status %s" % session.program_process.returncode)
            return 1
    print("# done after %.1f s" % (time.monotonic() - began), flush=True)

    print("== transcript", flush=True)
    for line in transcript(steps):
        print(line, flush=True)
    faults = check(steps, run, review_lines)
    for fault in faults:
        print("FAIL: " + fault, flush=True)
    if not faults:
        print("PASS: every step was heard as it must be (%d steps)" % len(steps))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
