# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

"""Cuts a script's font down to what one language's window can draw.

cut_font.py <font file> <BCP 47 tag> <output> <catalogue> [<catalogue>...]

The catalogues are Slantor's .ts file of the language and Qt's own .qm file
of it (either may be missing for Qt's). The cut keeps the glyphs of every
character of their translations, of every digit the font has (the locale's
digits, Arabic-Indic and Devanagari among them), and of the separators and
direction marks that numbers are written with, with the OpenType tables that
shape them, and every name record (the font's copyright and licence among
them). A collection (Noto Sans CJK) gives the face that fontconfig draws the
language in, as the Linux window does. Run with Debian's Python and fonttools.
"""

import struct
import subprocess
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

# Besides the digits: the separators and signs that numbers are written with,
# and the marks that keep a number's direction in a right-to-left text.
NUMBER_MARKS = "+-.,%\u00a0\u066b\u066c\u060c\u061c\u066a\u200e\u200f\u202f\u2212"


def ts_texts(path):
    """Every translation of a Qt Linguist catalogue."""
    root = ElementTree.parse(path).getroot()
    for translation in root.iter("translation"):
        forms = translation.findall("numerusform")
        for element in forms or [translation]:
            yield "".join(element.itertext())


def qm_texts(path):
    """Every translation of a compiled Qt catalogue: its messages section
    (tag 0x69) holds records, a translation (tag 3) being a length and
    UTF-16BE text."""
    data = open(path, "rb").read()
    position = 16  # the file's magic
    while position + 5 <= len(data):
        tag = data[position]
        (length,) = struct.unpack(">I", data[position + 1 : position + 5])
        section = data[position + 5 : position + 5 + length]
        position += 5 + length
        if tag != 0x69:
            continue
        at = 0
        while at < len(section):
            record = section[at]
            at += 1
            if record == 1:  # the message's end
                continue
            if record == 3:  # a translation
                (size,) = struct.unpack(">I", section[at : at + 4])
                at += 4
                if size == 0xFFFFFFFF:
                    continue
                yield section[at : at + size].decode("utf-16-be")
                at += size
            elif record in (6, 7, 8):  # source text, context, comment: Latin-1 with a length
                (size,) = struct.unpack(">I", section[at : at + 4])
                at += 4 + size
            elif record == 5:  # a hash
                at += 4
            else:
                raise ValueError("%s: unknown record %d in the messages" % (path, record))


def face_index(font, tag):
    """The face of a collection that fontconfig gives the language, or 0."""
    answer = subprocess.run(
        ["fc-match", "-f", "%{file}\n%{index}", "sans-serif:lang=" + tag.lower()],
        capture_output=True,
        text=True,
        check=True,
    ).stdout.split("\n")
    return int(answer[1]) if answer[0] == font else 0


def main():
    font, tag, output = sys.argv[1:4]
    characters = set(NUMBER_MARKS)
    for catalogue in sys.argv[4:]:
        texts = ts_texts(catalogue) if catalogue.endswith(".ts") else qm_texts(catalogue)
        for text in texts:
            characters.update(text)
    # The Latin letters, which a CJK face draws the whole window with.
    characters.update(chr(code) for code in range(0x20, 0x7F))
    characters = {c for c in characters if unicodedata.category(c) not in ("Cc", "Zl", "Zp")}

    number = 0
    if font.endswith((".ttc", ".otc")):
        number = face_index(font, tag)
        with TTCollection(font) as collection:
            cmap = collection.fonts[number].getBestCmap()
    else:
        cmap = TTFont(font).getBestCmap()
    characters.update(chr(code) for code in cmap if unicodedata.category(chr(code)) == "Nd")

    options = subset.Options()
    options.font_number = number
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.glyph_names = False
    options.hinting = False
    source = subset.load_font(font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(source)
    subset.save_font(source, output, options)


if __name__ == "__main__":
    main()
