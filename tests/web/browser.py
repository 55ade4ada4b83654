# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

"""What the page's tests share: a local server for the page's folder, Debian's
Chromium headless under its WebDriver, and the search for a picture of the
window inside a screenshot of the page."""

import functools
import http.server
import os
import shutil
import tempfile
import threading

import numpy
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

# Two pictures of the window agree when at most this share of their pixels
# differ by more than this much in any channel: the allowance for the two
# font engines' anti-aliasing (Linux's fontconfig and FreeType, Qt's own
# FreeType in the page).
CHANNEL_TOLERANCE = 48
MOST_DIFFERING = 0.03
# That allowance alone lets a different text through: the German window
# differs from the English one in only 2.5 % of its pixels. Anti-aliasing
# differs in pixels here and there along the glyphs' edges, a different glyph
# in whole patches; so, besides, no square of BLOCK x BLOCK pixels may differ
# in more than MOST_DIFFERING_IN_BLOCK of its pixels (measured: at most 30 %
# for the same window, 86 % for the German one against the English).
BLOCK = 8
MOST_DIFFERING_IN_BLOCK = 0.5


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the folder, logging nothing for each request."""

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass


class Server:
    """The page's folder on 127.0.0.1, at a port of the system's choosing."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def url(self, name):
        return "http://127.0.0.1:%d/%s" % (self.httpd.server_address[1], name)

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Browser:
    """Debian's Chromium, headless, with a new empty profile, a viewport of the
    given size at one device pixel per layout pixel, and nothing of its own
    on the network."""

    def __init__(self, width, height, language="en-US"):
        self.profile = tempfile.mkdtemp(prefix="slantor-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in (
            "--headless=new",
            "--disable-gpu",
            # WebGL, which Qt's web platform draws with, in software.
            "--enable-unsafe-swiftshader",
            "--disable-quic",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--user-data-dir=" + self.profile,
            "--window-size=%d,%d" % (width, height),
            "--force-device-scale-factor=1",
            "--accept-lang=" + language,
        ):
            options.add_argument(argument)
        if os.geteuid() == 0:
            # Chromium's sandbox refuses to start as root.
            options.add_argument("--no-sandbox")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        # The viewport itself, whatever the window's frame takes in this mode.
        self.driver.execute_cdp_cmd(
            "Emulation.setDeviceMetricsOverride",
            {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False},
        )

    def screenshot(self):
        """The viewport as an array of rows of RGB pixels."""
        from io import BytesIO

        from PIL import Image

        png = self.driver.get_screenshot_as_png()
        return numpy.asarray(Image.open(BytesIO(png)).convert("RGB"), dtype=numpy.int16)

    def console(self):
        """The browser console's messages since the last call."""
        return self.driver.get_log("browser")

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)


def differing(first, second):
    """The share of pixels of two equal-sized pictures that differ by more than
    CHANNEL_TOLERANCE in any channel."""
    return float(numpy.mean(numpy.any(numpy.abs(first - second) > CHANNEL_TOLERANCE, axis=2)))


def worst_block(first, second):
    """The largest share of differing pixels (as differing() counts them) in
    any square of BLOCK x BLOCK pixels, the squares tiling the pictures from
    their top left corner."""
    differs = numpy.any(numpy.abs(first - second) > CHANNEL_TOLERANCE, axis=2)
    rows = differs.shape[0] // BLOCK * BLOCK
    columns = differs.shape[1] // BLOCK * BLOCK
    squares = differs[:rows, :columns].reshape(rows // BLOCK, BLOCK, columns // BLOCK, BLOCK)
    return float(squares.mean(axis=(1, 3)).max())


def _shrunk(picture, factor):
    rows = picture.shape[0] // factor * factor
    columns = picture.shape[1] // factor * factor
    picture = picture[:rows, :columns].astype(numpy.float32)
    return picture.reshape(rows // factor, factor, columns // factor, factor, 3).mean(axis=(1, 3))


def find_picture(screenshot, picture, factor=4):
    """Where the picture stands in the screenshot: (share of differing pixels,
    left, top) at the place where it agrees best. A search on both shrunk by
    the factor finds the place to within the factor; the best share of
    differing pixels around it decides."""
    height, width = picture.shape[:2]
    if screenshot.shape[0] < height or screenshot.shape[1] < width:
        return 1.0, 0, 0
    small_shot = _shrunk(screenshot, factor)
    small_picture = _shrunk(picture, factor)
    windows = numpy.lib.stride_tricks.sliding_window_view(small_shot, small_picture.shape)[:, :, 0]
    # The mean absolute difference at each place, a row of places at a time.
    costs = numpy.empty(windows.shape[:2], dtype=numpy.float32)
    for row in range(windows.shape[0]):
        costs[row] = numpy.abs(windows[row] - small_picture).mean(axis=(1, 2, 3))
    top, left = numpy.unravel_index(numpy.argmin(costs), costs.shape)
    best = (1.0, 0, 0)
    for y in range(max(0, top * factor - factor), min(screenshot.shape[0] - height, top * factor + factor) + 1):
        for x in range(max(0, left * factor - factor), min(screenshot.shape[1] - width, left * factor + factor) + 1):
            share = differing(screenshot[y : y + height, x : x + width], picture)
            if share < best[0]:
                best = (share, x, y)
    return best
