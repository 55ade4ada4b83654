# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

"""Makes the two forms of the page from the program's .js and .wasm.

make_page.py --version V --program <build folder>/slantor --template page.html
             --script page.js --icon slantor.png --translations <folder>
             --site <folder> --single <file>

The site's folder gets index.html and the files it loads, each named with the
version and the first hex digits of its content's SHA-256, so that a proxy
never hands out an old file with a new page; the single file has the
WebAssembly (base64), the script and the icon in it and fetches nothing. The
page's own texts (context slantor::web) come from every catalogue.
"""

import argparse
import base64
import hashlib
import json
import os
import shutil
import xml.etree.ElementTree as ElementTree

# The page's texts, by the key page.js asks for, in the program's English.
PAGE_TEXTS = {
    "loading": "Loading Slantor…",
    "webgl": "Slantor needs WebGL, which this browser does not offer: turn on its hardware acceleration, "
    "or open Slantor in another browser.",
}
CONTEXT = "slantor::web"


def page_texts(folder):
    """The page's texts in English and in every catalogue's language."""
    texts = {"en": dict(PAGE_TEXTS)}
    for name in sorted(os.listdir(folder)):
        if not (name.startswith("slantor_") and name.endswith(".ts")):
            continue
        language = name[len("slantor_") : -len(".ts")]
        found = {}
        for context in ElementTree.parse(os.path.join(folder, name)).getroot().iter("context"):
            if context.findtext("name") != CONTEXT:
                continue
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                    continue
                for key, source in PAGE_TEXTS.items():
                    if message.findtext("source") == source and translation.text:
                        found[key] = translation.text
        texts[language] = found
    return texts


def versioned(name, data, version):
    stem, extension = os.path.splitext(name)
    return "%s-%s-%s%s" % (stem, version, hashlib.sha256(data).hexdigest()[:10], extension)


def script_element(source):
    """A <script> element holding the source, which must not close it early."""
    return "<script>\n%s\n</script>" % source.replace("</script", "<\\/script")


def main():
    parser = argparse.ArgumentParser()
    for option in ("version", "program", "template", "script", "icon", "translations", "site", "single"):
        parser.add_argument("--" + option, required=True)
    arguments = parser.parse_args()

    with open(arguments.program + ".js", "rb") as file:
        runtime = file.read()
    with open(arguments.program + ".wasm", "rb") as file:
        wasm = file.read()
    with open(arguments.icon, "rb") as file:
        icon = file.read()
    with open(arguments.template, encoding="utf-8") as file:
        template = file.read()
    with open(arguments.script, encoding="utf-8") as file:
        script = file.read()
    texts = json.dumps(page_texts(arguments.translations), ensure_ascii=False, sort_keys=True)

    def page(icon_address, wasm_part, runtime_part):
        filled = template
        for key, value in (
            ("@ICON@", icon_address),
            ("@TEXTS@", texts.replace("</", "<\\/")),
            ("@WASM@", wasm_part),
            ("@RUNTIME@", runtime_part),
            ("@SCRIPT@", script.replace("</script", "<\\/script")),
        ):
            filled = filled.replace(key, value)
        return filled

    names = {
        "runtime": versioned("slantor.js", runtime, arguments.version),
        "wasm": versioned("slantor.wasm", wasm, arguments.version),
        "icon": versioned("slantor.png", icon, arguments.version),
    }
    if os.path.isdir(arguments.site):
        shutil.rmtree(arguments.site)
    os.makedirs(arguments.site)
    for key, data in (("runtime", runtime), ("wasm", wasm), ("icon", icon)):
        with open(os.path.join(arguments.site, names[key]), "wb") as file:
            file.write(data)
    with open(os.path.join(arguments.site, "index.html"), "w", encoding="utf-8") as file:
        file.write(
            page(
                names["icon"],
                '<script>window.slantorWasm = "%s";</script>' % names["wasm"],
                '<script src="%s"></script>' % names["runtime"],
            )
        )

    with open(arguments.single, "w", encoding="utf-8") as file:
        file.write(
            page(
                "data:image/png;base64," + base64.b64encode(icon).decode("ascii"),
                '<script type="application/octet-stream" id="slantor-wasm">%s</script>'
                % base64.b64encode(wasm).decode("ascii"),
                script_element(runtime.decode("utf-8")),
            )
        )


if __name__ == "__main__":
    main()
