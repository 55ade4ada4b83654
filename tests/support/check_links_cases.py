#!/usr/bin/env python3
"""Runs check_links.py on small folders of Markdown, one per case, and checks
that it reports exactly the broken links each holds: that the link check
fails on a broken link, and passes the links GitHub resolves.

check_links_cases.py <check_links.py>
"""

import os
import subprocess
import sys
import tempfile

# name: (the folder's files, the links reported as "<file>:<line>: <link>")
CASES = {
    "files, folders and images": (
        {"README.md": "See [the guide](docs/guide.md), [docs](docs/), [docs](docs) and\n"
                      "![the window](docs/window.png \"Slantor\") and [space](docs/a%20b.md).\n",
         "docs/guide.md": "Back to [the README](../README.md) and [the top](/README.md).\n",
         "docs/window.png": "",
         "docs/a b.md": ""},
        []),
    "a missing file, folder or image": (
        {"README.md": "[gone](docs/gone.md)\n\n![gone](docs/gone.png)\n[gone](nothing/)\n",
         "docs/guide.md": "[up](../../outside.md)\n"},
        ["README.md:1: docs/gone.md", "README.md:3: docs/gone.png", "README.md:4: nothing/",
         "docs/guide.md:1: ../../outside.md"]),
    "an image inside a link, and a reference": (
        {"README.md": "[![shot](shot.png)](missing.md)\n\n[guide]: docs/guide.md\n[old]: docs/old.md\n",
         "shot.png": "", "docs/guide.md": ""},
        ["README.md:1: missing.md", "README.md:4: docs/old.md"]),
    "HTML images and links": (
        {"README.md": "<img src=\"shot.png\" alt=\"x\"> <a href=\"gone.md\">x</a>\n", "shot.png": ""},
        ["README.md:1: gone.md"]),
    "headings' anchors as GitHub makes them": (
        {"README.md": "[a](#build-and-run) [b](docs/guide.md#the-slantor_harden-setting)\n"
                      "[c](docs/guide.md#how-the-tests-run-1) [d](#using-slantor)\n"
                      "[e](docs/guide.md#right-to-left-arabic-and-persian) [f](#Build-And-Run)\n"
                      "[g](docs/guide.md#sprachen) [h](docs/guide.md#español) [i](#here)\n"
                      "[j](docs/guide.md#wine-8.0) [k](docs/guide.md#wine-80)\n\n"
                      "## Build and run\n\nUsing Slantor\n---\n\n<a name=\"here\"></a>\n",
         "docs/guide.md": "# Guide\n\n## The `SLANTOR_HARDEN` setting\n\n## How the tests run\n\n"
                          "## How the tests run\n\n## Right to left: *Arabic* and Persian\n\n"
                          "## Sprachen ##\n\n## Español\n\n## Wine 8.0\n"},
        ["README.md:5: docs/guide.md#wine-8.0"]),
    "an anchor no heading has": (
        {"README.md": "[a](#windows) [b](docs/guide.md#how-the-tests-run-2) [c](docs/guide.md#guide)\n",
         "docs/guide.md": "# Guide\n\n## How the tests run\n\n## How the tests run\n"},
        ["README.md:1: #windows", "README.md:1: docs/guide.md#how-the-tests-run-2"]),
    "code, comments and addresses are not links": (
        {"README.md": "`[a](gone.md)` and <!-- [b](gone.md) -->\n\n```sh\n[c](gone.md)\n```\n\n"
                      "~~~\n![d](gone.png)\n~~~\n\n[e](https://example.org/gone.md) [f](mailto:a@b.c)\n"
                      "# `code` heading [g](gone.md)\n"},
        ["README.md:12: gone.md"]),
    "build folders and .git are left out": (
        {"README.md": "fine\n", "build/CMakeCache.txt": "", "build/notes.md": "[x](gone.md)\n",
         ".git/notes.md": "[x](gone.md)\n", "sub/notes.md": "[x](gone.md)\n"},
        ["sub/notes.md:1: gone.md"]),
}


def run(checker, name, files, expected):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as file:
                file.write(text)
        result = subprocess.run([sys.executable, checker, root], capture_output=True, text=True)
    reported = [line.rsplit(": ", 1)[0] for line in result.stdout.splitlines()[:-1]]
    wanted_status = 1 if expected else 0
    if reported != expected or result.returncode != wanted_status:
        print("FAIL: %s: exit %d (wanted %d), reported %s, wanted %s\n%s" %
              (name, result.returncode, wanted_status, reported, expected, result.stdout + result.stderr))
        return False
    print("PASS: %s" % name)
    return True


def main():
    checker = sys.argv[1]
    results = [run(checker, name, files, expected) for name, (files, expected) in CASES.items()]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
