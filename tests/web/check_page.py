# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

"""The page in headless Chromium shows Slantor's window as Linux draws it.

check_page.py <Linux window's picture> <page folder> <output folder>

Serves the page's folder on 127.0.0.1, opens slantor.html in Debian's
Chromium, and takes screenshots until one shows the Linux window's picture
(its client area with the menu bar, at one device pixel per layout pixel):
at most 3 % of its pixels may differ by more than 48 in a channel, and at
most half of any 8 x 8 square (see browser.py). The last
screenshot and the place found are kept in the output folder. So that a
window of the right colour alone cannot pass, the Linux picture must have
more than twice as many pixels away from its background colour as may
differ. Exits 1 when no screenshot shows the window within 60 s, or when the
browser's console reports an error.
"""

import os
import sys
import time

import numpy
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402 - found beside this file

WAIT_SECONDS = 60


def main():
    picture_file, page, out = sys.argv[1:4]
    picture = numpy.asarray(Image.open(picture_file).convert("RGB"), dtype=numpy.int16)
    height, width = picture.shape[:2]
    print("Linux window: %d x %d" % (width, height))

    # The share of the picture away from its most common colour, the window's
    # background: what a blank window would get wrong.
    colours, counts = numpy.unique(picture.reshape(-1, 3), axis=0, return_counts=True)
    background = colours[numpy.argmax(counts)]
    ink = browser.differing(picture, numpy.broadcast_to(background, picture.shape))
    print("Linux window: %.1f %% of its pixels away from its background %s" % (100 * ink, tuple(background)))
    if ink <= 2 * browser.MOST_DIFFERING:
        print("FAIL: the Linux picture is too plain to tell a drawn window from a blank one")
        return 1

    server = browser.Server(page)
    chromium = browser.Browser(1024, 768)
    status = 1
    try:
        started = time.monotonic()
        chromium.driver.get(server.url("slantor.html"))
        best = (1.0, 0, 0)
        block = 1.0
        shot = None
        while time.monotonic() - started < WAIT_SECONDS:
            shot = chromium.screenshot()
            best = browser.find_picture(shot, picture)
            share, left, top = best
            block = browser.worst_block(shot[top : top + height, left : left + width], picture)
            if share <= browser.MOST_DIFFERING and block <= browser.MOST_DIFFERING_IN_BLOCK:
                break
            time.sleep(0.5)
        seconds = time.monotonic() - started
        Image.fromarray(shot.astype(numpy.uint8)).save(os.path.join(out, "web-page.png"))
        share, left, top = best
        print(
            "page: the window's picture best at (%d, %d), %.2f %% of its pixels differing by more than %d, "
            "at most %.0f %% of a %d x %d square, after %.1f s"
            % (left, top, 100 * share, browser.CHANNEL_TOLERANCE, 100 * block, browser.BLOCK, browser.BLOCK, seconds)
        )
        window = shot[top : top + height, left : left + width]
        Image.fromarray(window.astype(numpy.uint8)).save(os.path.join(out, "web-window.png"))
        # The browser asks for /favicon.ico by itself when a page names no icon,
        # as the page Qt makes does not: that answer is not the page's error.
        errors = [
            entry
            for entry in chromium.console()
            if entry.get("level") == "SEVERE" and "/favicon.ico " not in entry.get("message", "")
        ]
        for entry in errors:
            print("console error: %s" % entry.get("message"))
        if share > browser.MOST_DIFFERING or block > browser.MOST_DIFFERING_IN_BLOCK:
            print("FAIL: no screenshot within %d s shows the Linux window (see %s)" % (WAIT_SECONDS, out))
        elif errors:
            print("FAIL: the browser's console reports errors")
        else:
            status = 0
    finally:
        chromium.close()
        server.close()
    return status


if __name__ == "__main__":
    sys.exit(main())
