# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

"""The page takes the keyboard, the mouse and touch as the Linux window does.

check_input.py <Linux slantor> <page folder> <output folder>

Runs on an X display (xvfb-run). Each scenario below is a list of user
inputs, played once on the Linux program's window (xdotool, its picture
taken from the screen) and once on the page in headless Chromium (WebDriver
for keys and the mouse, the DevTools protocol for touch). After each step
marked to be compared, the page's window must show the Linux window's
picture, with web-window's allowance (browser.py). So that a step that does
nothing cannot pass, a step marked to change the picture must leave a Linux
picture that the allowance tells from the one before. The window is found in
the page's canvas by its start-up picture, wherever the page puts the canvas.
At the end no request may have left the page's origin, and the console must
show no error. Every picture is kept in the output folder.
"""

import os
import subprocess
import sys
import time

import numpy
from PIL import Image
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402 - found beside this file

# The window's design (window_layout.h, in layout units of 1/12 pixel): a
# control's centre in the window's picture is its place in the client area
# plus the menu bar's height, which is the picture's height less the client
# area's.
LAYOUT_UNITS_PER_PIXEL = 12
CLIENT_HEIGHT = 5052 // LAYOUT_UNITS_PER_PIXEL


def centre_of(left, top, width, height):
    return ((left + width // 2) // LAYOUT_UNITS_PER_PIXEL, (top + height // 2) // LAYOUT_UNITS_PER_PIXEL)


START = centre_of(6312, 4656, 948, 324)
RESET = centre_of(408, 840, 660, 252)
# The Mass M1 slider (its frame at 5256, 672, the slider at 408, 288 in it,
# 1140 by 156): its thumb at 5 kg, the middle, and near its right end, inside
# the step arrow.
M1_THUMB = centre_of(5256 + 408, 672 + 288, 1140, 156)
M1_RIGHT_END = ((5256 + 408 + 1140) // LAYOUT_UNITS_PER_PIXEL - 14, M1_THUMB[1])

# How long a step's effect takes to show: a button's access key shows the
# press for a moment before it clicks.
SETTLE_SECONDS = 0.8
# How long the page may take to show a step's picture.
PAGE_PATIENCE_SECONDS = 10
# Longer than any motion from the design's masses and angles at 40 ms a tick.
MOTION_SECONDS = 3.0

SELENIUM_KEYS = {
    "Tab": Keys.TAB,
    "Right": Keys.ARROW_RIGHT,
    "Left": Keys.ARROW_LEFT,
    "Page_Down": Keys.PAGE_DOWN,
    "Home": Keys.HOME,
    "End": Keys.END,
    "space": Keys.SPACE,
    "Escape": Keys.ESCAPE,
}


def keys(*names):
    return ("keys", names)


def click(point):
    return ("click", point)


def drag(start, end):
    """A mouse drag on Linux, a finger's on the page."""
    return ("drag", start, end)


def wait(seconds):
    return ("wait", seconds)


# A step: (name, input, what is checked after it). "changes": the page shows
# the Linux picture, which differs from that of the last step compared; "same": the page shows
# the Linux picture; "page-changes": the page's own picture differs from the
# one before (a box Linux opens as a window of its own, a motion under way);
# "page-still": the page's picture equals the one before; "exits": the Linux
# program ends with status 0; None: nothing.
SCENARIOS = {
    # Mass M2 to 10 by keys (Start holds the focus: Tab to Reset, M1, alpha,
    # M2), Start by the mouse, the motion's end, Reset by the mouse.
    "typical-run-mouse": [
        ("M2 to 10 by keys", keys("Tab", "Tab", "Tab", "Tab", "Page_Down", "Page_Down", "Right"), "changes"),
        ("Start clicked", click(START), None),
        ("the motion's end", wait(MOTION_SECONDS), "changes"),
        ("Reset clicked", click(RESET), "changes"),
    ],
    # The same by keys alone, Start and Reset by their access keys.
    "typical-run-keys": [
        ("M2 to 10 by keys", keys("Tab", "Tab", "Tab", "Tab", "Page_Down", "Page_Down", "Right"), "changes"),
        ("Alt+S", keys("alt+s"), None),
        ("the motion's end", wait(MOTION_SECONDS), "changes"),
        ("Alt+R", keys("alt+r"), "changes"),
    ],
    # 1 and 4 kg at 86 and 89 degrees: the slowest motion, 143 ticks (5.7 s).
    # Reset a second into it stops it: the picture stays the Linux window's.
    "reset-during-motion": [
        ("M1 to 1", keys("Tab", "Tab", "Left", "Left", "Left", "Left"), "changes"),
        ("alpha to 86", keys("Tab", "End", "Left", "Left", "Left", "Left"), "changes"),
        ("M2 to 4", keys("Tab", "Left"), "changes"),
        ("beta to 89", keys("Tab", "End", "Left"), "changes"),
        ("Alt+S", keys("alt+s"), None),
        ("moving", wait(1.0), "page-changes"),
        ("still moving", wait(0.5), "page-changes"),
        ("Alt+R during the motion", keys("alt+r"), "changes"),
        ("no tick after Reset", wait(1.0), "page-still"),
    ],
    # Tab from Start through the controls, each taking a key that shows:
    # Reset, M1, alpha, M2, beta, Show Forces, Show Labels, and round to Start.
    "tab-order": [
        ("Tab Tab: M1 takes End", keys("Tab", "Tab", "End"), "changes"),
        ("Tab: alpha takes End", keys("Tab", "End"), "changes"),
        ("Tab: M2 takes End", keys("Tab", "End"), "changes"),
        ("Tab: beta takes Home", keys("Tab", "Home"), "changes"),
        ("Tab: Show Forces takes Space", keys("Tab", "space"), "changes"),
        ("Tab: Show Labels takes Space", keys("Tab", "space"), "changes"),
        ("Tab: Start takes Space", keys("Tab", "space"), None),
        ("the motion's end", wait(MOTION_SECONDS), "changes"),
        ("Tab: Reset takes Space", keys("Tab", "space"), "changes"),
    ],
    # The menus' access keys and their items. Headless Chromium has no menu
    # of its own, so Alt+F reaches the window there (docs/web.md). The page
    # draws the open menus in a larger font than Linux: only the page's own
    # pictures tell that they open.
    "menus": [
        ("Alt+H", keys("alt+h"), "page-changes"),
        ("Escape", keys("Escape"), "same"),
        ("Alt+F", keys("alt+f"), "page-changes"),
        ("Escape", keys("Escape"), "same"),
    ],
    # Each box opens by its menu's access keys and closes with Escape, on a
    # page of its own: the keyboard's return after a box is the page's.
    "help-box": [
        ("Alt+H, C", keys("alt+h", "c"), "page-changes"),
        ("Escape closes Help", keys("Escape"), "same"),
    ],
    "about-box": [
        ("Alt+H, A", keys("alt+h", "a"), "page-changes"),
        ("Escape closes About", keys("Escape"), "same"),
    ],
    # File, Exit: the Linux program ends with status 0; the page's window
    # takes no key after it. (What the page shows then is the page's own.)
    "exit": [
        ("Alt+F", keys("alt+f"), "page-changes"),
        ("X", keys("x"), "exits"),
        ("M2 to 10 by keys after Exit", keys("Tab", "Tab", "Tab", "Tab", "Page_Down", "Page_Down", "Right"), "page-still"),
    ],
    # A finger drags Mass M1's thumb to the slider's right end.
    "touch-slider": [
        ("M1's thumb dragged", drag(M1_THUMB, M1_RIGHT_END), "changes"),
    ],
}


def xdotool(*arguments):
    return subprocess.run(("xdotool",) + arguments, check=True, capture_output=True, text=True).stdout


class LinuxWindow:
    """The Linux program on the current X display, in English (United States)."""

    def __init__(self, program, log):
        environment = dict(os.environ, LC_ALL="en_US.UTF-8", LANGUAGE="", QT_QPA_PLATFORM="xcb")
        self.log = open(log, "w")
        self.process = subprocess.Popen([program], env=environment, stdout=self.log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 30
        self.window = None
        while time.monotonic() < deadline and not self.window:
            found = subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--name", r" - Slantor\."], capture_output=True, text=True
            )
            self.window = found.stdout.split()[0] if found.stdout.split() else None
            time.sleep(0.2)
        if not self.window:
            raise RuntimeError("no Linux window titled '... - Slantor. ...' within 30 s")
        time.sleep(2)
        # No window manager runs: the program's window is the client area with
        # the menu bar, and it takes the keyboard once focused.
        xdotool("windowfocus", self.window)
        geometry = dict(
            line.split("=") for line in xdotool("getwindowgeometry", "--shell", self.window).split() if "=" in line
        )
        self.left, self.top = int(geometry["X"]), int(geometry["Y"])
        self.width, self.height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    def picture(self):
        # From the screen, so that a menu open over the window is in it.
        png = subprocess.run(
            [
                "import",
                "-window",
                "root",
                "-crop",
                "%dx%d+%d+%d" % (self.width, self.height, self.left, self.top),
                "+repage",
                "png:-",
            ],
            check=True,
            capture_output=True,
        ).stdout
        from io import BytesIO

        return numpy.asarray(Image.open(BytesIO(png)).convert("RGB"), dtype=numpy.int16)

    def play(self, step):
        kind = step[0]
        if kind == "keys":
            for name in step[1]:
                xdotool("key", "--clearmodifiers", name)
                time.sleep(0.1)
        elif kind == "click":
            x, y = self.point(step[1])
            xdotool("mousemove", "--window", self.window, str(x), str(y), "click", "1")
        elif kind == "drag":
            (x0, y0), (x1, y1) = self.point(step[1]), self.point(step[2])
            xdotool("mousemove", "--window", self.window, str(x0), str(y0), "mousedown", "1")
            for i in range(1, 11):
                time.sleep(0.03)
                xdotool("mousemove", "--window", self.window, str(x0 + (x1 - x0) * i // 10), str(y0 + (y1 - y0) * i // 10))
            xdotool("mouseup", "1")
        elif kind == "wait":
            time.sleep(step[1])

    def point(self, design):
        return design[0], design[1] + self.height - CLIENT_HEIGHT

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        self.log.close()


class Page:
    """The page in Chromium, its window found in the canvas by its start-up picture."""

    def __init__(self, chromium, url, startup):
        self.chromium = chromium
        self.driver = chromium.driver
        self.height, self.width = startup.shape[:2]
        self.driver.get(url)
        started = time.monotonic()
        while True:
            shot = chromium.screenshot()
            canvas = self.canvas()
            if canvas:
                left, top, right, bottom = canvas
                share, x, y = browser.find_picture(shot[top:bottom, left:right], startup)
                if agree(shot[top + y : top + y + self.height, left + x : left + x + self.width], startup):
                    self.left, self.top = left + x, top + y
                    break
            if time.monotonic() - started > 60:
                raise RuntimeError("the page showed no window like the Linux one within 60 s")
            time.sleep(0.5)

    def canvas(self):
        """The canvas's bounding box in viewport pixels, clipped to the viewport, or None."""
        box = self.driver.execute_script(
            "const c = document.querySelector('canvas'); if (!c) return null;"
            "const r = c.getBoundingClientRect();"
            "return [Math.max(0, Math.floor(r.left)), Math.max(0, Math.floor(r.top)),"
            " Math.min(innerWidth, Math.ceil(r.right)), Math.min(innerHeight, Math.ceil(r.bottom))];"
        )
        if not box or box[2] - box[0] < self.width or box[3] - box[1] < self.height:
            return None
        return box

    def picture(self):
        shot = self.chromium.screenshot()
        return shot[self.top : self.top + self.height, self.left : self.left + self.width]

    def picture_like(self, expected):
        """The window's picture once it agrees with the expected one, or the last after the patience."""
        started = time.monotonic()
        while True:
            picture = self.picture()
            if agree(picture, expected) or time.monotonic() - started > PAGE_PATIENCE_SECONDS:
                return picture
            time.sleep(0.3)

    def play(self, step):
        kind = step[0]
        if kind == "keys":
            for name in step[1]:
                chain = ActionChains(self.driver)
                if name.startswith("alt+"):
                    chain.key_down(Keys.ALT).send_keys(name[4:]).key_up(Keys.ALT)
                else:
                    chain.send_keys(SELENIUM_KEYS.get(name, name))
                chain.perform()
                time.sleep(0.1)
        elif kind == "click":
            x, y = self.point(step[1])
            action = ActionBuilder(self.driver)
            action.pointer_action.move_to_location(x, y)
            action.pointer_action.click()
            action.perform()
        elif kind == "drag":
            (x0, y0), (x1, y1) = self.point(step[1]), self.point(step[2])
            self.touch("touchStart", x0, y0)
            for i in range(1, 11):
                time.sleep(0.03)
                self.touch("touchMove", x0 + (x1 - x0) * i // 10, y0 + (y1 - y0) * i // 10)
            self.touch("touchEnd")
        elif kind == "wait":
            time.sleep(step[1])

    def touch(self, kind, x=None, y=None):
        points = [] if x is None else [{"x": x, "y": y, "id": 1}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def point(self, design):
        return self.left + design[0], self.top + design[1] + self.height - CLIENT_HEIGHT


def agree(first, second):
    if first.shape != second.shape:
        return False
    return (
        browser.differing(first, second) <= browser.MOST_DIFFERING
        and browser.worst_block(first, second) <= browser.MOST_DIFFERING_IN_BLOCK
    )


# Two Linux pictures come from the same engine: a step changed the window when
# at least this many pixels differ by more than the channel tolerance (a
# name label of two letters, as Show Labels hides it, is about 40).
LEAST_CHANGED_PIXELS = 20


def linux_changed(first, second):
    return int(numpy.sum(numpy.any(numpy.abs(first - second) > browser.CHANNEL_TOLERANCE, axis=2))) >= LEAST_CHANGED_PIXELS


def describe(first, second):
    return "%.2f %% of the pixels differ, at most %.0f %% of a square" % (
        100 * browser.differing(first, second),
        100 * browser.worst_block(first, second),
    )


def save(picture, out, name):
    Image.fromarray(picture.astype(numpy.uint8)).save(os.path.join(out, name))


def file_name(scenario, index, side):
    return "%s-%02d-%s.png" % (scenario, index, side)


def linux_pictures(program, scenario, steps, out):
    """The Linux window's picture at start-up and after each step."""
    window = LinuxWindow(program, os.path.join(out, scenario + "-linux.log"))
    try:
        pictures = [window.picture()]
        for name, step, check in steps:
            if window.process.poll() is not None:
                # The program has ended: nothing to play or take on Linux.
                pictures.append(None)
                continue
            window.play(step)
            time.sleep(SETTLE_SECONDS)
            if check == "exits":
                try:
                    status = window.process.wait(10)
                except subprocess.TimeoutExpired:
                    raise RuntimeError("%s: the Linux program still runs 10 s later" % name) from None
                if status != 0:
                    raise RuntimeError("%s: the Linux program ended with status %d" % (name, status))
                pictures.append(None)
            else:
                pictures.append(window.picture())
        return pictures
    finally:
        window.close()


def run_scenario(chromium, server, program, scenario, steps, out):
    """Plays a scenario on both sides; returns its faults."""
    faults = []
    linux = linux_pictures(program, scenario, steps, out)
    for index, picture in enumerate(linux):
        if picture is not None:
                save(picture, out, file_name(scenario, index, "linux"))
    page = Page(chromium, server.url("slantor.html"), linux[0])
    print("%s: the page's window found at (%d, %d)" % (scenario, page.left, page.top))
    before = page.picture()
    save(before, out, file_name(scenario, 0, "web"))
    # The Linux picture a step marked "changes" must differ from: that of the
    # last step compared, or of the start-up.
    reference = linux[0]
    for index, (name, step, check) in enumerate(steps, start=1):
        page.play(step)
        time.sleep(SETTLE_SECONDS)
        expected = linux[index]
        if check in ("changes", "same"):
            now = page.picture_like(expected)
            if not agree(now, expected):
                faults.append("%s, %s: the page differs from the Linux window (%s)" % (scenario, name, describe(now, expected)))
            if check == "changes" and not linux_changed(expected, reference):
                faults.append("%s, %s: the Linux window's picture did not change" % (scenario, name))
            reference = expected
            print("%s, %s: %s from Linux's" % (scenario, name, describe(now, expected)))
        else:
            now = page.picture()
            if check == "page-changes" and agree(now, before):
                faults.append("%s, %s: the page's picture did not change" % (scenario, name))
            if check == "page-still" and not agree(now, before):
                faults.append("%s, %s: the page's picture changed (%s)" % (scenario, name, describe(now, before)))
            if check:
                print("%s, %s: %s from the page's picture before" % (scenario, name, describe(now, before)))
        save(now, out, file_name(scenario, index, "web"))
        before = now
    return faults


def foreign_requests(driver, origin):
    """Every resource the page asked for outside its own origin."""
    names = driver.execute_script(
        "return performance.getEntries().filter(e => e.entryType === 'navigation' || e.entryType === 'resource')"
        ".map(e => e.name)"
    )
    return [name for name in names if not (name.startswith(origin + "/") or name == origin)], len(names)


def main():
    program, folder, out = sys.argv[1:4]
    os.makedirs(out, exist_ok=True)
    chosen = sys.argv[4:] or list(SCENARIOS)
    server = browser.Server(folder)
    origin = server.url("")[:-1]
    chromium = browser.Browser(1024, 768)
    faults = []
    try:
        chromium.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        for scenario in chosen:
            try:
                faults += run_scenario(chromium, server, program, scenario, SCENARIOS[scenario], out)
            except RuntimeError as error:
                faults.append("%s: %s" % (scenario, error))
            foreign, count = foreign_requests(chromium.driver, origin)
            print("%s: %d requests, %d outside %s" % (scenario, count, len(foreign), origin))
            faults += ["%s: a request left the page's origin: %s" % (scenario, name) for name in foreign]
            if count == 0:
                faults.append("%s: the page's performance entries name no request at all" % scenario)
            for entry in chromium.console():
                if entry.get("level") == "SEVERE" and "/favicon.ico " not in entry.get("message", ""):
                    faults.append("%s: console error: %s" % (scenario, entry.get("message")))
    finally:
        chromium.close()
        server.close()
    for fault in faults:
        print("FAIL: " + fault)
    print("pictures in %s" % out)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
