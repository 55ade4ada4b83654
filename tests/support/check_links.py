#!/usr/bin/env python3
"""Checks that every relative link and image in the Markdown files under a
folder resolves: the file or folder it names exists inside that folder and,
where the link names a heading (#part) of a Markdown file, that file has it,
by the anchors GitHub gives headings. Links with a scheme (https:, mailto:)
are not followed. Code (fenced blocks and `spans`) and HTML comments are not
read for links. Build folders (those with a CMakeCache.txt) and .git are
left out.

check_links.py <folder>

Prints each broken link as <file>:<line>: <link>: <why>, and exits 1 when
there is one.
"""

import os
import re
import sys
import unicodedata
import urllib.parse

MARKDOWN = (".md", ".markdown")

# A destination follows every "](", in links and images alike, nested or not.
INLINE = re.compile(r"\]\(\s*(<[^>\n]*>|[^)\s]*)")
# [label]: destination
REFERENCE = re.compile(r"^ {0,3}\[[^\]]+\]:\s*(<[^>\n]*>|\S+)", re.MULTILINE)
# <img src="..."> and <a href="...">
HTML_ATTRIBUTE = re.compile(r"<[a-zA-Z][^>]*?\b(?:src|href)\s*=\s*[\"']([^\"']*)[\"']")
HTML_ANCHOR = re.compile(r"<[a-zA-Z][^>]*?\b(?:id|name)\s*=\s*[\"']([^\"']+)[\"']")
HTML_COMMENT = re.compile(r"<!--.*?-->", re.DOTALL)
FENCE = re.compile(r"^ {0,3}(`{3,}|~{3,})")
CODE_SPAN = re.compile(r"(`+)(.+?)\1", re.DOTALL)
SCHEME = re.compile(r"^[a-zA-Z][a-zA-Z0-9+.-]*:")
ATX_HEADING = re.compile(r"^ {0,3}#{1,6}(?:[ \t]+(.*?))?(?:[ \t]+#+)?[ \t]*$")
SETEXT_UNDERLINE = re.compile(r"^ {0,3}(=+|-+)[ \t]*$")


def blank_code(text):
    """The text with fenced code blocks, code spans and HTML comments blanked
    out (newlines kept, so that line numbers stay), and the code spans'
    contents as a list for headings."""
    lines = text.split("\n")
    fence = None
    for number, line in enumerate(lines):
        match = FENCE.match(line)
        if fence is None and match:
            fence = match.group(1)
            lines[number] = ""
        elif fence is not None:
            if match and match.group(1)[0] == fence[0] and len(match.group(1)) >= len(fence):
                fence = None
            lines[number] = ""
    text = "\n".join(lines)
    text = HTML_COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), text)
    return CODE_SPAN.sub(lambda m: " " * len(m.group(0)) if "\n" not in m.group(0) else "\n" * m.group(0).count("\n"),
                         text)


def heading_text(source):
    """A heading's text as GitHub shows it: code spans keep their contents,
    links and images their text, emphasis and HTML tags go."""
    spans = []

    def keep(match):
        spans.append(match.group(2).strip())
        return "\0%d\0" % (len(spans) - 1)

    text = CODE_SPAN.sub(keep, source)
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", text)
    text = re.sub(r"<[^>]+>", "", text)
    text = re.sub(r"(?<!\w)[*_]+|[*_]+(?!\w)", "", text)
    return re.sub(r"\0(\d+)\0", lambda m: spans[int(m.group(1))], text)


def slug(text):
    """GitHub's anchor for a heading's text: lower case, every character but
    letters, digits, marks, "_", "-" and spaces left out, spaces made "-"."""
    kept = []
    for character in text.lower():
        if character in "_- " or unicodedata.category(character)[0] in "LNM":
            kept.append(character)
    return "".join(kept).replace(" ", "-")


def anchors(path, cache={}):
    """The anchors of a Markdown file: its headings' (a repeated one gets -1,
    -2... as on GitHub) and its HTML elements' ids and names."""
    if path in cache:
        return cache[path]
    with open(path, encoding="utf-8") as file:
        text = file.read()
    lines = blank_code(text).split("\n")
    raw = text.split("\n")
    found = set()
    counts = {}

    def add(heading):
        base = slug(heading_text(heading.strip()))
        name = base
        while name in found:
            counts[base] = counts.get(base, 0) + 1
            name = "%s-%d" % (base, counts[base])
        found.add(name)

    for number, line in enumerate(lines):
        # The blanked line tells whether it is code; the heading's own text
        # keeps its code spans.
        match = ATX_HEADING.match(line)
        if match:
            add(ATX_HEADING.match(raw[number]).group(1) or "")
        elif (number > 0 and SETEXT_UNDERLINE.match(line) and lines[number - 1].strip()
              and not ATX_HEADING.match(lines[number - 1])):
            # "---" under a paragraph line makes it a heading; under nothing
            # it is a rule.
            add(raw[number - 1])
    for match in HTML_ANCHOR.finditer(text):
        found.add(match.group(1))
    cache[path] = found
    return found


def destinations(text):
    """(line, destination) for every link and image of a Markdown text."""
    readable = blank_code(text)
    for pattern in (INLINE, REFERENCE, HTML_ATTRIBUTE):
        for match in pattern.finditer(readable):
            destination = match.group(1)
            if destination.startswith("<") and destination.endswith(">"):
                destination = destination[1:-1]
            yield readable.count("\n", 0, match.start(1)) + 1, destination


def check(root, path):
    """The broken links of one Markdown file, as messages."""
    with open(path, encoding="utf-8") as file:
        text = file.read()
    relative = os.path.relpath(path, root)
    broken = []
    for line, destination in sorted(destinations(text)):
        if not destination:
            broken.append("%s:%d: empty link" % (relative, line))
            continue
        if SCHEME.match(destination) or destination.startswith("//"):
            continue
        part, _, fragment = destination.partition("#")
        part = urllib.parse.unquote(part.split("?")[0])
        fragment = urllib.parse.unquote(fragment)
        if not part:
            target = path
        elif part.startswith("/"):
            target = os.path.normpath(os.path.join(root, part.lstrip("/")))
        else:
            target = os.path.normpath(os.path.join(os.path.dirname(path), part))
        if os.path.relpath(target, root).startswith(os.pardir):
            broken.append("%s:%d: %s: outside the repository" % (relative, line, destination))
        elif not os.path.exists(target):
            broken.append("%s:%d: %s: no such file or folder" % (relative, line, destination))
        elif fragment and os.path.isfile(target) and target.endswith(MARKDOWN):
            # GitHub finds an anchor whatever the case of the link's.
            if fragment.lower() not in {anchor.lower() for anchor in anchors(target)}:
                broken.append("%s:%d: %s: no heading with that anchor in %s" %
                              (relative, line, destination, os.path.relpath(target, root)))
    return broken


def markdown_files(root):
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(name for name in subfolders
                               if name != ".git" and name != "__pycache__"
                               and not os.path.exists(os.path.join(folder, name, "CMakeCache.txt")))
        for name in sorted(files):
            if name.endswith(MARKDOWN):
                yield os.path.join(folder, name)


def main():
    if len(sys.argv) != 2:
        print("usage: check_links.py <folder>", file=sys.stderr)
        return 2
    root = os.path.abspath(sys.argv[1])
    files = list(markdown_files(root))
    broken = [message for path in files for message in check(root, path)]
    for message in broken:
        print(message)
    print("%d broken link(s) in %d Markdown file(s) under %s" % (len(broken), len(files), root))
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
