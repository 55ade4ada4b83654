# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

"""Every text of every catalogue has its glyphs among the page's fonts.

check_glyphs.py <page folder> <translations folder> <carried font>...

For each row of languages.txt, every character of every translation in its
catalogue (slantor_<catalogue>.ts) must be in the character map of one of the
fonts that the page draws that language with: the carried fonts (Liberation
Sans) and, where the language's script has one, its cut font beside the page
(slantor-font-<catalogue>.ttf or .otf, and its bold, -bold), each face on its
own. A language whose script needs a font
must have its cut one. Prints each language's count of characters and fonts;
exits 1 naming each character no font has.
"""

import glob
import os
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree

from fontTools.ttLib import TTFont


def rows(table):
    """(catalogue, font file) of each row of languages.txt."""
    with open(table, encoding="utf-8") as lines:
        for line in lines:
            fields = line.split()
            if fields and not fields[0].startswith("#"):
                yield fields[0], fields[4]


def characters(catalogue):
    """The characters that the catalogue's translations draw."""
    found = set()
    for translation in ElementTree.parse(catalogue).getroot().iter("translation"):
        forms = translation.findall("numerusform")
        for element in forms or [translation]:
            found.update("".join(element.itertext()))
    # Line breaks, tabs and spaces draw no glyph; nor do the marks that steer
    # direction and joining.
    return {c for c in found if unicodedata.category(c) not in ("Cc", "Zs", "Zl", "Zp", "Cf")}


def main():
    page, translations = sys.argv[1:3]
    carried = set()
    for font in sys.argv[3:]:
        carried.update(TTFont(font).getBestCmap())
    failures = 0
    for catalogue, font_file in rows(os.path.join(translations, "languages.txt")):
        cuts = sorted(glob.glob(os.path.join(page, "slantor-font-%s.*" % catalogue)))
        cuts += sorted(glob.glob(os.path.join(page, "slantor-font-%s-bold.*" % catalogue)))
        if font_file != "-" and not cuts:
            print("FAIL: %s: no cut font of its script beside the page" % catalogue)
            failures += 1
            continue
        if font_file == "-" and cuts:
            print("FAIL: %s needs no script font, yet has %s" % (catalogue, cuts))
            failures += 1
        # Each face draws the window's regular or its bold texts: each must have every glyph.
        cmaps = [set(carried) | set(TTFont(cut).getBestCmap()) for cut in cuts] or [set(carried)]
        wanted = characters(os.path.join(translations, "slantor_%s.ts" % catalogue))
        missing = sorted(c for c in wanted if any(ord(c) not in cmap for cmap in cmaps))
        print(
            "%s: %d characters, fonts: carried%s, missing %d"
            % (catalogue, len(wanted), "".join(" + " + os.path.basename(c) for c in cuts), len(missing))
        )
        for c in missing:
            print("FAIL: %s: U+%04X %s (%s) is in no font of the page" % (catalogue, ord(c), c, unicodedata.name(c, "?")))
        failures += len(missing)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
