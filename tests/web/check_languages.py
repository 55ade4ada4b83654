# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

"""The page speaks the language the browser or the address asks for, as the
Linux program does in the same language.

check_languages.py <Linux slantor> <page folder> <output folder> [<case>...]

Run on an X display (xvfb-run). For each case the Linux program's window is
taken with LANGUAGE and LC_ALL set as a Linux user of that language would
set them, and the page is opened in headless Chromium with the case's
preferred languages and address; a screenshot must show the Linux window's
picture within the allowance of web-window (browser.py), found by the
canvas's bounding box, the menu bar and the client area each on its
own (see parts()). The Linux picture of each language but English must
itself differ from the English one by that allowance, so that a page left in
English cannot pass. The script fonts fetched (the performance entries named
slantor-font-*) must be the case's own, or none. The pictures stay in the
output folder. Runs the named cases, or every case. Exits 1 on any failure
or console error.
"""

import os
import subprocess
import sys
import time

import numpy
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402 - found beside this file

WAIT_SECONDS = 60

# name: (the browser's preferred languages, the address's query, the Linux
# program's LANGUAGE and LC_ALL, the faces of the script font the page fetches).
CASES = {
    "en": ("en-US", "", "", "en_US.UTF-8", []),
    "lang-de": ("en-US", "?lang=de", "de", "de_DE.UTF-8", []),
    "lang-ar": ("en-US", "?lang=ar", "ar", "ar_EG.UTF-8", ["slantor-font-ar.ttf", "slantor-font-ar-bold.ttf"]),
    "lang-pt-BR": ("en-US", "?lang=pt-BR", "pt_BR", "pt_BR.UTF-8", []),
    "lang-zh-Hant-TW": ("en-US", "?lang=zh-Hant-TW", "zh_TW", "zh_TW.UTF-8", ["slantor-font-zh_TW.otf", "slantor-font-zh_TW-bold.otf"]),
    "lang-unknown": ("en-US", "?lang=tlh", "", "en_US.UTF-8", []),
    "browser-sw-de": ("sw,de", "", "sw:de", "sw_KE.UTF-8", []),
    "browser-ja": ("ja", "", "ja", "ja_JP.UTF-8", ["slantor-font-ja.otf", "slantor-font-ja-bold.otf"]),
}


def linux_window(program, language, locale, path):
    """Takes the Linux program's window in the language as a picture."""
    environment = dict(os.environ, LANGUAGE=language, LC_ALL=locale, QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + 30
        window = ""
        while not window and time.monotonic() < deadline:
            found = subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--pid", str(process.pid), "--name", "Slantor"],
                capture_output=True,
                text=True,
            )
            window = found.stdout.split("\n")[0].strip()
            time.sleep(0.2)
        if not window:
            raise RuntimeError("no Linux window with LANGUAGE=%s LC_ALL=%s within 30 s" % (language, locale))
        # Drawn a moment after it shows.
        time.sleep(2)
        subprocess.run(["import", "-window", window, path], check=True)
    finally:
        process.kill()
        process.wait()
    return numpy.asarray(Image.open(path).convert("RGB"), dtype=numpy.int16)


def parts(picture):
    """The menu bar and the client area below it, each found on its own: a
    window wider than the Linux one (Qt's web platform gives the main window
    the whole canvas) lays its menu bar out to the canvas's width, which sets a
    right-to-left menu at the canvas's right. The menu bar ends at the first
    row of one colour other than the background's (its bottom line)."""
    background = picture[0, 0]
    for row in range(1, picture.shape[0] // 4):
        line = picture[row]
        if numpy.all(line == line[0]) and numpy.any(line[0] != background):
            return [picture[: row + 1], picture[row + 1 :]]
    return [picture]


def canvas_box(driver):
    """The canvas's bounding box in the viewport, in whole pixels."""
    box = driver.execute_script(
        "const c = document.querySelector('canvas'); if (!c) return null;"
        "const r = c.getBoundingClientRect(); return [r.left, r.top, r.width, r.height];"
    )
    return None if box is None else [int(round(v)) for v in box]


def page_window(server, name, languages, query, picture, out):
    """Opens the page and returns (share, block, fonts fetched, console errors)."""
    height, width = picture.shape[:2]
    chromium = browser.Browser(1024, 768, language=languages)
    try:
        started = time.monotonic()
        chromium.driver.get(server.url("slantor.html" + query))
        share, block, shot, window = 1.0, 1.0, None, None
        while time.monotonic() - started < WAIT_SECONDS:
            shot = chromium.screenshot()
            box = canvas_box(chromium.driver)
            if box is not None and box[2] >= width and box[3] >= height:
                # The window stands in the canvas; Qt may draw it anywhere inside.
                left, top = box[0], box[1]
                inside = shot[top : top + box[3], left : left + box[2]]
                share, block, window = 0.0, 0.0, []
                for part in parts(picture):
                    part_share, x, y = browser.find_picture(inside, part)
                    found = inside[y : y + part.shape[0], x : x + part.shape[1]]
                    share = max(share, part_share)
                    block = max(block, browser.worst_block(found, part))
                    window.append(found)
                window = numpy.concatenate(window) if len(window) > 1 else window[0]
                if share <= browser.MOST_DIFFERING and block <= browser.MOST_DIFFERING_IN_BLOCK:
                    break
            time.sleep(0.5)
        Image.fromarray(shot.astype(numpy.uint8)).save(os.path.join(out, name + "-page.png"))
        if window is not None:
            Image.fromarray(window.astype(numpy.uint8)).save(os.path.join(out, name + "-web-window.png"))
        fonts = chromium.driver.execute_script(
            "return performance.getEntriesByType('resource').map(e => e.name.split('/').pop())"
            ".filter(n => n.startsWith('slantor-font-'));"
        )
        environment = chromium.driver.execute_script("return window.slantorLanguageEnvironment;")
        errors = [
            entry
            for entry in chromium.console()
            if entry.get("level") == "SEVERE" and "/favicon.ico " not in entry.get("message", "")
        ]
        print("%s: handed %s, %.1f s" % (name, environment, time.monotonic() - started))
        return share, block, fonts, errors
    finally:
        chromium.close()


def main():
    program, page, out = sys.argv[1:4]
    names = sys.argv[4:] or list(CASES)
    unknown = [name for name in names if name not in CASES]
    if unknown:
        print("FAIL: no such cases: %s" % ", ".join(unknown))
        return 1
    os.makedirs(out, exist_ok=True)
    server = browser.Server(page)
    failures = []
    english = None
    try:
        # English first: every other language's Linux picture is told from it.
        for name in ["en"] + [name for name in names if name != "en"]:
            languages, query, language, locale, wanted_fonts = CASES[name]
            picture = linux_window(program, language, locale, os.path.join(out, name + "-linux-window.png"))
            if english is None:
                english = picture
            elif picture.shape == english.shape and browser.worst_block(picture, english) <= browser.MOST_DIFFERING_IN_BLOCK:
                if locale != "en_US.UTF-8":
                    failures.append("%s: the Linux window is not told from the English one" % name)
            share, block, fonts, errors = page_window(server, name, languages, query, picture, out)
            print(
                "%s: browser %s, address '%s': %.2f %% of the window's pixels differ, at most %.0f %% of a square; "
                "fonts fetched %s" % (name, languages, query, 100 * share, 100 * block, fonts)
            )
            if share > browser.MOST_DIFFERING or block > browser.MOST_DIFFERING_IN_BLOCK:
                failures.append("%s: no screenshot shows the Linux window in that language" % name)
            if fonts != wanted_fonts:
                failures.append("%s: fetched the fonts %s, not %s" % (name, fonts, wanted_fonts))
            for entry in errors:
                failures.append("%s: console error: %s" % (name, entry.get("message")))
    finally:
        server.close()
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
