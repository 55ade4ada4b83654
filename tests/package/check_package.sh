#!/bin/sh
# Builds the Debian package of a build folder and checks it as a user would get
# it: its control fields; its files, unpacked into a temporary folder, against
# the desktop entry and metainfo validators and against what cmake --install
# puts in place; the hardening of the packaged program; and the program itself,
# started under a virtual X display, whose window must appear and which must
# end with status 0 when closed from its menu.
#
# check_package.sh <cpack> <build folder> <application ID> <maintainer line>
#                  <home page> <FORTIFY probe program> <cmake>
set -eu

cpack=$1 build=$2 app_id=$3 maintainer=$4 homepage=$5 probe=$6 cmake=$7
here=$(cd "$(dirname "$0")" && pwd)

. "$here/package_build.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The package.
build_package "$cpack" "$build" "$tmp/package"
echo "== $(basename "$deb")"
dpkg-deb --field "$deb"

# Built again under another umask and time zone (a POSIX rule, which needs no
# time zone files), the package has the same bytes.
echo "== the package again, with umask 002 in New Zealand's time"
mkdir "$tmp/again"
(umask 002 && export TZ=NZST-12NZDT,M9.5.0,M4.1.0/3 && build_package "$cpack" "$build" "$tmp/again/package")
cmp "$deb" "$tmp/again/package/$(basename "$deb")" || fail "the package's bytes depend on the umask or the time zone"

# has_dependency <package>: whether Depends names the package (any version).
has_dependency() {
    dpkg-deb --field "$deb" Depends | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//' | grep -qx "$1"
}
# has_recommendation <package>: whether Recommends names the package.
has_recommendation() {
    dpkg-deb --field "$deb" Recommends | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//' | grep -qx "$1"
}
has_dependency libqt6widgets6 || fail "Depends lacks the Qt Widgets library (libqt6widgets6)"
has_dependency fonts-liberation2 || fail "Depends lacks fonts-liberation2, the layout's font"
has_dependency qt6-translations-l10n || fail "Depends lacks qt6-translations-l10n, Qt's catalogues for the standard buttons"
# The program's languages, and the font packages their scripts need beside
# Liberation Sans, as translations/languages.txt lists them.
. "$here/../../scripts/languages.sh"
table=$here/../../translations/languages.txt
languages=$(language_column "$table" 1)
font_packages=$(language_fonts "$table")
[ -n "$languages" ] && [ -n "$font_packages" ] || fail "translations/languages.txt lists no language or no font"
# The fonts of the other scripts are recommended, not required: the program
# works without them in the languages that Liberation Sans writes.
for fonts in $font_packages; do
    has_recommendation "$fonts" || fail "Recommends lacks $fonts, the fonts of the catalogues' other scripts"
    ! has_dependency "$fonts" || fail "Depends names $fonts, which the program can do without"
done
[ "$(dpkg-deb --field "$deb" Maintainer)" = "$maintainer" ] || fail "Maintainer is not '$maintainer'"
[ "$(dpkg-deb --field "$deb" Homepage)" = "$homepage" ] || fail "Homepage is not '$homepage'"

# Its files, where the desktop looks for them.
root=$tmp/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/slantor
desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
icon32=$root/usr/share/icons/hicolor/32x32/apps/$app_id.png
icon_svg=$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg
manual=$root/usr/share/man/man1/slantor.1.gz
changelog=$root/usr/share/doc/slantor/changelog.gz
for file in "$program" "$desktop" "$metainfo" "$icon32" "$icon_svg" "$manual" "$changelog" \
        "$root/usr/share/doc/slantor/copyright"; do
    [ -f "$file" ] || fail "the package lacks ${file#"$root"}"
done
# Compressed without the name and time of the file (gzip -n), so that every
# build gives the same bytes: no flags, and a time of 0.
for file in "$manual" "$changelog"; do
    header=$(od -An -tx1 -N8 "$file" | tr -d ' \n')
    [ "$header" = 1f8b080000000000 ] || fail "${file#"$root"} is not compressed by gzip -n: header $header"
done
[ -x "$program" ] || fail "the program is not executable"
# It finds its libraries where the system keeps them, not by a search path of its own.
! readelf -d "$program" | grep -qE 'RPATH|RUNPATH' || fail "the program carries a library search path"

echo "== desktop-file-validate"
report=$(desktop-file-validate "$desktop" 2>&1) || { echo "$report" >&2; fail "the desktop entry is invalid"; }
[ -z "$report" ] || { echo "$report" >&2; fail "desktop-file-validate has remarks"; }
# Both speak the program's languages.
for language in $languages; do
    for key in Name GenericName Comment; do
        grep -q "^$key\[$language\]=." "$desktop" || fail "the desktop entry lacks $key[$language]"
    done
    grep -q "<summary xml:lang=\"$language\">" "$metainfo" || fail "the metainfo lacks a summary in $language"
    [ "$(grep -c "<p xml:lang=\"$language\">" "$metainfo")" -eq "$(grep -c '<p>' "$metainfo")" ] \
        || fail "the metainfo lacks description paragraphs in $language"
done
echo "== appstreamcli validate --no-net --strict"
appstreamcli validate --no-net --strict "$metainfo" || fail "the metainfo is invalid"

# cmake --install, stripping as cpack does, puts the same files in the same
# places, but for the documents: the package carries Debian's copyright file
# and changelog, a plain install (which a distribution packages its own way)
# the licence and the changelog as they come.
echo "== cmake --install --strip, against the package"
prefix=$tmp/prefix
if ! "$cmake" --install "$build" --prefix "$prefix" --strip > "$tmp/install.log" 2>&1; then
    cat "$tmp/install.log" >&2
    fail "cmake --install failed"
fi
docs=share/doc/slantor
for file in copyright changelog.gz; do
    [ ! -e "$prefix/$docs/$file" ] || fail "cmake --install puts Debian's $docs/$file in place"
done
for file in LICENSE NEWS; do
    [ -f "$prefix/$docs/$file" ] || fail "cmake --install lacks $docs/$file"
    [ ! -e "$root/usr/$docs/$file" ] || fail "the package carries $docs/$file beside Debian's documents"
done
cmp -s "$prefix/$docs/LICENSE" "$here/../../LICENSE" || fail "the installed $docs/LICENSE is not LICENSE"
# The package's changelog is NEWS's entries in Debian's form: each item line of
# NEWS indented by two more blanks.
sed -n '/^Slantor [0-9]/,$p' "$prefix/$docs/NEWS" | grep -v '^Slantor \|^$' | sed 's/^/  /' > "$tmp/news-items"
gzip -dc "$changelog" | grep '^  ' > "$tmp/changelog-items"
diff "$tmp/news-items" "$tmp/changelog-items" || fail "the package's changelog does not carry NEWS's items"
mkdir "$tmp/compared"
cp -a "$root/usr" "$tmp/compared/package"
cp -a "$prefix" "$tmp/compared/install"
rm "$tmp/compared/package/$docs/copyright" "$tmp/compared/package/$docs/changelog.gz" \
    "$tmp/compared/install/$docs/LICENSE" "$tmp/compared/install/$docs/NEWS"
diff -r "$tmp/compared/package" "$tmp/compared/install" || fail "cmake --install and the package install different files"

# The desktop entry starts the packaged program and names the packaged icons.
[ "$(sed -n 's/^Exec=//p' "$desktop")" = slantor ] || fail "the desktop entry does not start 'slantor'"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$app_id" ] || fail "the desktop entry's icon is not '$app_id'"
window_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$window_class" ] || fail "the desktop entry names no window class (StartupWMClass)"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $app_id.desktop"
file -b "$icon32" | grep -q '^PNG image data, 32 x 32,' || fail "the 32 x 32 icon is not a 32 x 32 PNG: $(file -b "$icon32")"
file -b "$icon_svg" | grep -q '^SVG Scalable Vector Graphics image' || fail "the scalable icon is not an SVG: $(file -b "$icon_svg")"

# Hardening. FORTIFY checks only calls whose buffer size the compiler knows, and
# Slantor makes none (its copies are std::string's), so the packaged program
# shows only unchecked ones; the probe, built with the same flags, makes one.
echo "== hardening-check --nocfprotection --nofortify (packaged program)"
hardening-check --nocfprotection --nofortify "$program" || fail "the packaged program is not hardened"
echo "== hardening-check --nocfprotection (FORTIFY probe)"
hardening-check --nocfprotection "$probe" || fail "the build's flags do not harden a program"

# The program, on a virtual display. Qt must pick the X display, not the
# offscreen platform the other tests use, and keeps its runtime files here.
mkdir -m 700 "$tmp/runtime"
echo "== start and close under Xvfb"
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp/runtime" \
    xvfb-run -a -s '-screen 0 1024x768x24' sh "$here/start_and_close.sh" "$program" "$window_class" \
    || fail "the packaged program did not start and close cleanly"
echo "PASS"
