# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

"""The two forms users get, in headless Chromium: build-web/site/ served on
127.0.0.1 and build-web/slantor.html opened from file://.

check_forms.py <Linux window's picture> <web build folder> <output folder>

Each case opens a form in a viewport and checks that the page shows the Linux
window's picture (as check_page.py compares them), centred in the viewport and
inside it, with the window's title as the page's title and its canvas's name,
the loading line gone, and no error on the console. Besides: the site in
another page's <iframe>; the single file fetching nothing (the page's
resource timing entries); a device pixel ratio of 2, drawn with two canvas
pixels a layout pixel; a 4K viewport; and File, Exit leaving the ended line,
whose button starts Slantor again, and Alt+S pressing Start once a Help box
has closed. On an upright phone (390 x 844, at device
pixel ratios 1 and 3) the window must be shown whole, scaled down by
min(1, viewport width / window width, viewport height / window height), with
the hint to turn the device sideways, which shows nowhere else, and a tap
on its Start pressing it. The
screenshots stay in the output folder.
"""

import os
import sys
import tempfile
import time

import numpy
from PIL import Image
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402 - found beside this file

WAIT_SECONDS = 60
# The page's state as its script leaves it: title, canvas name and size, the
# loading line, and the resources it fetched.
PAGE_STATE = """
const canvas = document.getElementById("slantor-canvas");
const status = document.getElementById("slantor-status");
return {
    title: document.title,
    label: canvas.getAttribute("aria-label"),
    canvasHidden: canvas.hidden,
    backing: [canvas.width, canvas.height],
    layout: [canvas.clientWidth, canvas.clientHeight],
    ratio: window.devicePixelRatio,
    statusHidden: status.hidden,
    statusText: status.textContent,
    sideways: !document.getElementById("slantor-sideways").hidden,
    resources: performance.getEntriesByType("resource").map((entry) => entry.name),
    origin: location.origin,
};
"""

# name, form, viewport width and height, device pixel ratio, framed in an <iframe>
CASES = [
    ("site", "site", 1024, 768, 1, False),
    ("site in an iframe", "site", 1024, 768, 1, True),
    ("single file", "single", 1024, 768, 1, False),
    ("device pixel ratio 2", "site", 1024, 768, 2, False),
    ("4K viewport", "site", 3840, 2160, 1, False),
    ("upright phone", "site", 390, 844, 1, False),
    ("upright phone at device pixel ratio 3", "single", 390, 844, 3, False),
]
# The iframe's place and size on its host page.
FRAME_LEFT, FRAME_TOP, FRAME_WIDTH, FRAME_HEIGHT = 40, 30, 900, 700


def shrunk(shot, ratio):
    """A screenshot taken at a device pixel ratio, averaged to layout pixels."""
    if ratio == 1:
        return shot
    rows = shot.shape[0] // ratio * ratio
    columns = shot.shape[1] // ratio * ratio
    shot = shot[:rows, :columns]
    return shot.reshape(rows // ratio, ratio, columns // ratio, ratio, 3).mean(axis=(1, 3))


def wait_for_window(chromium, picture, ratio):
    """The last screenshot (in layout pixels) and where the window stands in
    it, once one shows it or the time is up: (shot, agrees, left, top)."""
    height, width = picture.shape[:2]
    started = time.monotonic()
    while True:
        shot = shrunk(chromium.screenshot(), ratio)
        # A coarser first search in a large screenshot, as fine in the end.
        share, left, top = browser.find_picture(shot, picture, 4 if shot.shape[1] <= 2048 else 8)
        block = browser.worst_block(shot[top : top + height, left : left + width], picture)
        agrees = share <= browser.MOST_DIFFERING and block <= browser.MOST_DIFFERING_IN_BLOCK
        if agrees or time.monotonic() - started > WAIT_SECONDS:
            print("  window best at (%d, %d): %.2f %% differing, at most %.0f %% of a square, after %.1f s"
                  % (left, top, 100 * share, 100 * block, time.monotonic() - started))
            return shot, agrees, left, top
        time.sleep(0.5)


def run_case(case, full_picture, build, server, host_folder, out):
    name, form, width, height, ratio, framed = case
    # Where the window does not fit, it is shown scaled down as a whole: the
    # Linux window's picture scaled down as the browser scales the canvas.
    area_width, area_height = (FRAME_WIDTH, FRAME_HEIGHT) if framed else (width, height)
    scale = min(1, area_width / full_picture.shape[1], area_height / full_picture.shape[0])
    picture = full_picture
    if scale < 1:
        size = (round(full_picture.shape[1] * scale), round(full_picture.shape[0] * scale))
        picture = numpy.asarray(
            Image.fromarray(full_picture.astype(numpy.uint8)).resize(size, Image.Resampling.BILINEAR), dtype=numpy.int16
        )
    print("%s: %s, %d x %d at device pixel ratio %g%s" % (name, form, width, height, ratio, ", in an iframe" if framed else ""))
    failures = []
    chromium = browser.Browser(width, height)
    try:
        chromium.driver.execute_cdp_cmd(
            "Emulation.setDeviceMetricsOverride",
            {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": False},
        )
        if form == "single":
            chromium.driver.get("file://" + os.path.abspath(os.path.join(build, "slantor.html")))
        elif framed:
            chromium.driver.get(server.url("host.html"))
        else:
            chromium.driver.get(server.url("site/index.html"))
        shot, agrees, left, top = wait_for_window(chromium, picture, ratio)
        Image.fromarray(shot.astype(numpy.uint8)).save(os.path.join(out, name.replace(" ", "-") + ".png"))
        if not agrees:
            failures.append("no screenshot shows the Linux window")
        if framed:
            chromium.driver.switch_to.frame(chromium.driver.find_element(By.TAG_NAME, "iframe"))
            area = (FRAME_LEFT, FRAME_TOP, FRAME_WIDTH, FRAME_HEIGHT)
        else:
            area = (0, 0, width, height)
        state = chromium.driver.execute_script(PAGE_STATE)
        window_height, window_width = picture.shape[:2]
        # Centred to within the rounding of the half of an odd difference.
        centre_left = area[0] + (area[2] - window_width) / 2
        centre_top = area[1] + (area[3] - window_height) / 2
        if abs(left - centre_left) > 1.5 or abs(top - centre_top) > 1.5:
            failures.append("the window stands at (%d, %d), not centred at (%g, %g)" % (left, top, centre_left, centre_top))
        if left < area[0] or top < area[1] or left + window_width > area[0] + area[2] or top + window_height > area[1] + area[3]:
            failures.append("the window is not inside the viewport")
        if state["sideways"] != (scale < 0.75):
            failures.append("the sideways hint %s at scale %.2f" % ("shows" if state["sideways"] else "is hidden", scale))
        if " - Slantor." not in state["title"]:
            failures.append("the page's title is %r, not the window's" % state["title"])
        # document.title reads the title with its runs of spaces as one.
        if state["label"] is None or " ".join(state["label"].split()) != state["title"]:
            failures.append("the canvas is named %r, not with the title %r" % (state["label"], state["title"]))
        if not state["statusHidden"]:
            failures.append("the loading line still shows: %r" % state["statusText"])
        if scale == 1 and state["backing"] != [round(state["layout"][0] * ratio), round(state["layout"][1] * ratio)]:
            failures.append("the canvas has %s pixels for %s layout pixels at ratio %g" % (state["backing"], state["layout"], ratio))
        if form == "single":
            if state["resources"]:
                failures.append("the single file fetched %s" % state["resources"])
        else:
            # The site loads the program's files, each named with the version
            # and a hash of its content, from its own origin.
            if not any(entry.endswith(".wasm") for entry in state["resources"]):
                failures.append("the site fetched no WebAssembly: %s" % state["resources"])
            for entry in state["resources"]:
                if not entry.startswith(state["origin"] + "/"):
                    failures.append("a request left the origin: %s" % entry)
                elif entry.rsplit(".", 1)[-1] in ("js", "wasm", "png") and "-1." not in entry:
                    failures.append("a file without the version in its name: %s" % entry)
        errors = [entry for entry in chromium.console() if entry.get("level") == "SEVERE"]
        failures.extend("console error: %s" % entry.get("message") for entry in errors)
    finally:
        chromium.close()
    return failures


def exit_and_start_again(picture, server, out):
    """File, Exit takes the window away and leaves the ended line; its button
    starts Slantor again."""
    print("File, Exit: site, 1024 x 768")
    failures = []
    chromium = browser.Browser(1024, 768)
    try:
        chromium.driver.get(server.url("site/index.html"))
        _, agrees, left, top = wait_for_window(chromium, picture, 1)
        if not agrees:
            return ["no screenshot shows the Linux window before File, Exit"]
        canvas = chromium.driver.find_element(By.ID, "slantor-canvas")
        # The menu bar's File, then its Exit by its access key.
        ActionChains(chromium.driver).move_to_element_with_offset(canvas, left + 12 - 512, top + 9 - 384).click().perform()
        time.sleep(0.5)
        ActionChains(chromium.driver).send_keys("x").perform()
        time.sleep(1)
        state = chromium.driver.execute_script(PAGE_STATE)
        shot = chromium.screenshot()
        Image.fromarray(shot.astype(numpy.uint8)).save(os.path.join(out, "ended.png"))
        if not state["canvasHidden"]:
            failures.append("the window's canvas still shows after File, Exit")
        if state["statusHidden"] or "Slantor has ended." not in state["statusText"]:
            failures.append("no ended line after File, Exit: %r" % state["statusText"])
        print("  ended line: %r" % state["statusText"])
        if share_away(shot, shot[0, 0]) > 0.5:
            failures.append("the page is not plain after File, Exit")
        buttons = chromium.driver.find_elements(By.CSS_SELECTOR, "#slantor-status button")
        if not buttons:
            failures.append("the ended line has no button to start again")
        else:
            buttons[0].send_keys(Keys.ENTER)
            _, agrees, _, _ = wait_for_window(chromium, picture, 1)
            if not agrees:
                failures.append("the button does not start Slantor again")
        errors = [entry for entry in chromium.console() if entry.get("level") == "SEVERE"]
        failures.extend("console error: %s" % entry.get("message") for entry in errors)
    finally:
        chromium.close()
    return failures


# The Start button's centre and the acceleration's box (left, top, width,
# height) in the Linux window's picture, in its pixels: with the start-up's
# equal masses and angles Start moves nothing, but writes 0.00 in the box.
START_BUTTON = (562, 418)
ACCELERATION_BOX = (131, 62, 46, 20)


def acceleration_written(chromium, picture, left, top, scale, act):
    """Whether the acceleration's box differs from the start-up picture's once
    act() has run: Start has been pressed."""
    act()
    time.sleep(1.5)
    shot = chromium.screenshot()
    box = [round(value * scale) for value in ACCELERATION_BOX]
    shown = shot[top + box[1] : top + box[1] + box[3], left + box[0] : left + box[0] + box[2]]
    before = picture[box[1] : box[1] + box[3], box[0] : box[0] + box[2]]
    share = browser.differing(shown, before)
    print("  after it: %.0f %% of the acceleration box's pixels differ from the start-up picture" % (100 * share))
    return share > 0.05


def start_on_a_phone(picture, server, out):
    """On an upright phone a click on the scaled window's Start presses it: the page hands the program the pointer as if unscaled."""
    print("Start tapped on the scaled window: site, 390 x 844")
    chromium = browser.Browser(390, 844)
    try:
        chromium.driver.get(server.url("site/index.html"))
        scale = min(1, 390 / picture.shape[1], 844 / picture.shape[0])
        size = (round(picture.shape[1] * scale), round(picture.shape[0] * scale))
        small = numpy.asarray(
            Image.fromarray(picture.astype(numpy.uint8)).resize(size, Image.Resampling.BILINEAR), dtype=numpy.int16
        )
        _, agrees, left, top = wait_for_window(chromium, small, 1)
        if not agrees:
            return ["no screenshot shows the scaled window"]
        x, y = left + START_BUTTON[0] * scale, top + START_BUTTON[1] * scale
        chromium.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})

        def tap():
            chromium.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
            time.sleep(0.1)
            chromium.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

        if not acceleration_written(chromium, small, left, top, scale, tap):
            return ["a tap on Start in the scaled window does not press it"]
        return []
    finally:
        chromium.close()


def keyboard_after_help(picture, server, out):
    """After the Help box closes, the keyboard is the window's again: Alt+S
    presses Start."""
    print("Help, Content, then Alt+S: site, 1024 x 768")
    chromium = browser.Browser(1024, 768)
    try:
        chromium.driver.get(server.url("site/index.html"))
        _, agrees, left, top = wait_for_window(chromium, picture, 1)
        if not agrees:
            return ["no screenshot shows the window"]
        canvas = chromium.driver.find_element(By.ID, "slantor-canvas")
        ActionChains(chromium.driver).move_to_element_with_offset(canvas, left + 49 - 512, top + 9 - 384).click().perform()
        time.sleep(0.5)
        ActionChains(chromium.driver).send_keys("c").perform()
        time.sleep(1)
        shot = chromium.screenshot()
        Image.fromarray(shot.astype(numpy.uint8)).save(os.path.join(out, "help-box.png"))
        height, width = picture.shape[:2]
        if browser.differing(shot[top : top + height, left : left + width], picture) <= browser.MOST_DIFFERING:
            return ["Help, Content shows no box"]
        ActionChains(chromium.driver).send_keys(Keys.ENTER).perform()
        time.sleep(1)

        def start():
            ActionChains(chromium.driver).key_down(Keys.ALT).send_keys("s").key_up(Keys.ALT).perform()

        if not acceleration_written(chromium, picture, left, top, 1, start):
            return ["Alt+S after the Help box closed does not press Start"]
        return []
    finally:
        chromium.close()


def share_away(shot, colour):
    return browser.differing(shot, numpy.broadcast_to(colour, shot.shape))


def main():
    picture_file, build, out = sys.argv[1:4]
    picture = numpy.asarray(Image.open(picture_file).convert("RGB"), dtype=numpy.int16)
    print("Linux window: %d x %d" % (picture.shape[1], picture.shape[0]))
    host_folder = tempfile.mkdtemp(prefix="slantor-host-")
    os.symlink(os.path.abspath(os.path.join(build, "site")), os.path.join(host_folder, "site"))
    with open(os.path.join(host_folder, "host.html"), "w", encoding="utf-8") as file:
        file.write(
            '<!doctype html><html><head><meta charset="utf-8"><title>A course page</title>'
            '<link rel="icon" href="data:,"></head>'
            '<body style="margin:0;background:#fff">'
            '<iframe src="site/index.html" style="position:absolute;left:%dpx;top:%dpx;border:0"'
            ' width="%d" height="%d"></iframe></body></html>' % (FRAME_LEFT, FRAME_TOP, FRAME_WIDTH, FRAME_HEIGHT)
        )
    server = browser.Server(host_folder)
    failed = 0
    try:
        for case in CASES:
            failures = run_case(case, picture, build, server, host_folder, out)
            for failure in failures:
                print("  FAIL: %s" % failure)
            failed += bool(failures)
        for check in (exit_and_start_again, start_on_a_phone, keyboard_after_help):
            failures = check(picture, server, out)
            for failure in failures:
                print("  FAIL: %s" % failure)
            failed += bool(failures)
    finally:
        server.close()
    print("%d of %d cases failed (screenshots in %s)" % (failed, len(CASES) + 3, out))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
