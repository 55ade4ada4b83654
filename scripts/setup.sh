#!/bin/sh

# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Installs the Debian 12 packages that Slantor needs and that are missing, as
# root; as another user it prints the install line and fails.
#
#   setup.sh run    what building and running the program needs (run.sh)
#   setup.sh test   that, and what the tests need as well (test.sh)
#   setup.sh windows   what the Windows build and its tests under Wine need (windows.sh)
#   setup.sh web   what the web build and its tests in Node and Chromium need (web.sh)
set -eu

case "${1:-}" in
    run|test|windows|web) ;;
    *)
        echo "usage: $0 run|test|windows|web" >&2
        exit 2 ;;
esac

# The languages with a catalogue, their locales and fonts.
. "$(dirname "$0")/languages.sh"
languages=$(dirname "$0")/../translations/languages.txt

# The compiler, CMake, Qt's development files (Qt Test among them), Qt's
# translation tools that build the catalogues (qt6-tools-dev brings lrelease
# and lupdate), Qt's own catalogues for the standard buttons, and the font
# that the layout is measured for.
packages="cmake g++ make qt6-base-dev qt6-tools-dev qt6-translations-l10n fonts-liberation2"
if [ "$1" = test ]; then
    # The whole session under valgrind's memcheck.
    packages="$packages valgrind"
    # The package tests: cpack's dependency reading (dpkg-dev), file and
    # readelf (binutils), the desktop entry and metainfo validators,
    # hardening-check (devscripts), lintian, and a virtual X display with the
    # tools that find, drive and inspect the program's window.
    packages="$packages dpkg-dev file binutils desktop-file-utils appstream devscripts lintian xvfb xauth xdotool x11-utils"
    # The screen-reader tests: Orca, the AT-SPI bus and registry, a pyatspi
    # client in Debian's Python, and a private session bus with dbus-send.
    packages="$packages orca at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi dbus-daemon dbus-bin"
    # Qt's private headers, through which the accessibility tests switch
    # accessibility on under the offscreen platform, as Qt's own tests do.
    packages="$packages qt6-base-private-dev"
    # The check that every C++ source file keeps the project's format.
    packages="$packages clang-format"
    # The check that every file names its licence and copyright (reuse lint).
    packages="$packages reuse"
    # The fonts of the catalogues' other scripts, which the package recommends
    # and app-glyphs checks every text against: the fourth column of
    # translations/languages.txt (Han, Kana and Hangul from fonts-noto-cjk,
    # Arabic and Devanagari from fonts-noto-ui-core). Without them Chinese,
    # Japanese, Korean and Hindi draw empty boxes, and the runs in those
    # languages are skipped.
    packages="$packages $(language_fonts "$languages" | tr '\n' ' ')"
    # fc-list, through which those runs ask fontconfig for their font (Qt's
    # GUI library depends on it, so a build has it already).
    packages="$packages fontconfig"
    # The C library's data for the locales the tests run in (generated below).
    packages="$packages locales"
fi
if [ "$1" = windows ]; then
    # Qt for Windows from Debian's source package (apt-get source unpacks it
    # with dpkg-dev), built with the mingw-w64 cross compiler and Ninja, and
    # timed; the program's icon and version information are read back with
    # icoutils.
    packages="$packages dpkg-dev g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64"
    packages="$packages ninja-build time icoutils"
    # The tests under Wine, its offscreen fonts (Liberation and DejaVu), and a
    # virtual X display with xdotool for the real window; NSIS for the installer.
    packages="$packages wine64 wine fonts-dejavu-core xvfb xdotool nsis"
fi

if [ "$1" = web ]; then
    # Qt for the web from Debian's source package (apt-get source unpacks it
    # with dpkg-dev), built with Debian's emscripten (which brings its clang,
    # lld, binaryen and Node) and Ninja, and timed.
    packages="$packages dpkg-dev emscripten ninja-build time"
    # The tests: the simulation's under Node (emscripten's own), the page in
    # headless Chromium driven through WebDriver, its picture read with
    # Python's imaging library and NumPy, and the Linux window's picture to
    # compare it with, taken on a virtual X display (ImageMagick's import).
    packages="$packages chromium chromium-driver python3-selenium python3-pil python3-numpy"
    packages="$packages xvfb xauth xdotool imagemagick"
    # The scripts' fonts (the fourth column of translations/languages.txt),
    # cut down with fonttools' pyftsubset to the glyphs the catalogues use,
    # the page fetching each only for its language; the Linux windows in those
    # languages, which the page is compared with, draw with them too.
    packages="$packages fonttools fontconfig $(language_fonts "$languages" | tr '\n' ' ')"
fi

missing=""
for package in $packages; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    case "$status" in
        *" installed") ;;
        *) missing="$missing $package" ;;
    esac
done

if [ -n "$missing" ]; then
    install="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends$missing"
    if [ "$(id -u)" -ne 0 ]; then
        echo "Slantor needs packages that are not installed. Run as root:" >&2
        echo "  $install" >&2
        exit 1
    fi
    echo "Installing:$missing"
    sh -c "$install"
fi

# The locales that the tests run in (LC_ALL in tests/app/CMakeLists.txt), one
# for each language with a catalogue and the ones that must keep the English
# texts, generated where they are missing: without them the C library keeps
# to the C locale, while Qt reads the language from LC_ALL all the same, so
# that a run would test a mixture that no user has.
if [ "$1" = test ]; then
    locales="en_US cs_CZ sw_KE $(language_column "$languages" 2 | sed 's/\.UTF-8$//' | tr '\n' ' ')"
    installed=$(locale -a)
    missing=""
    for locale in $locales; do
        # locale -a writes UTF-8 as utf8.
        printf '%s\n' "$installed" | grep -qx "$locale.utf8" || missing="$missing $locale"
    done
    if [ -n "$missing" ]; then
        if [ "$(id -u)" -ne 0 ]; then
            echo "The tests need locales that are not generated:$missing. Run as root:" >&2
            echo "  for l in$missing; do echo \"\$l.UTF-8 UTF-8\" >> /etc/locale.gen; done && locale-gen --keep-existing" >&2
            exit 1
        fi
        echo "Generating the locales:$missing"
        for locale in $missing; do
            grep -qx "$locale.UTF-8 UTF-8" /etc/locale.gen 2>/dev/null || echo "$locale.UTF-8 UTF-8" >> /etc/locale.gen
        done
        # Only the missing ones: the others stay as they are.
        locale-gen --keep-existing > /dev/null
    fi
fi
