#!/bin/sh
# Checks that a build whose machine lacks the fonts of the catalogues' other
# scripts, as a distribution's package build without them in its
# Build-Depends has, skips the tests that need them: the runs in a language
# whose script needs a font beside Liberation Sans (translations/languages.txt
# names the package) run once more under a fontconfig file that reads the
# system's configuration and rejects every font file of those packages. Each
# must be skipped, naming its font's package. test.sh runs it on its plain
# build, where those fonts are installed. Exits non-zero on any failure.
#
# test-no-fonts.sh <build folder>
set -eu

cd "$(dirname "$0")/.."
. ./scripts/ctest-results.sh
. ./scripts/languages.sh
. ./scripts/fontconfig.sh

dir=$1
echo "== the tests that need a font, with the languages' fonts hidden, in $dir"
packages=$(language_fonts translations/languages.txt)
[ -n "$packages" ] || { echo "FAIL: translations/languages.txt names no font package" >&2; exit 1; }

# The fontconfig file, with caches of its own, and what it leaves visible.
fonts=$PWD/$dir/fonts-hidden
rm -rf "$fonts"
mkdir -p "$fonts"
# shellcheck disable=SC2086 # the packages are words
rejected=$(rejected_fonts "$fonts/hidden" $packages) \
    || { echo "FAIL: the packages whose fonts this run hides are not all installed:" $packages >&2; exit 1; }
write_fonts_conf "$fonts/fonts.conf" "$fonts/cache" "$rejected"
FONTCONFIG_FILE=$fonts/fonts.conf fc-list --format '%{file}\n' | sort > "$fonts/listed"
[ -s "$fonts/listed" ] || { echo "FAIL: the fontconfig file hides every font" >&2; exit 1; }
! sort "$fonts/hidden" | comm -12 - "$fonts/listed" | grep . \
    || { echo "FAIL: the fontconfig file leaves the fonts above visible" >&2; exit 1; }

# The tests that name a font their command needs (support/if_installed.sh's
# font:<file>=<package>), one a line: <number> <name> <package>.
ctest --test-dir "$dir" -N -V | sed -n \
    -e 's/^\([0-9][0-9]*\): Test command: .*"font:[^"=]*=\([^"]*\)".*/font \1 \2/p' \
    -e 's/^ *Test *#\([0-9][0-9]*\): \(.*\)$/test \1 \2/p' |
    awk '$1 == "font" { package[$2] = $3 } $1 == "test" && ($2 in package) { print $2, $3, package[$2] }' \
    > "$fonts/tests"
# Among them, the glyph run of each language whose row names a font.
language_column translations/languages.txt 1 > "$fonts/languages"
language_column translations/languages.txt 4 | paste -d ' ' "$fonts/languages" - | while read -r language font; do
    [ "$font" = - ] || grep -q "^[0-9]* app-glyphs-$language $font\$" "$fonts/tests" \
        || { echo "FAIL: app-glyphs-$language does not name $font as a font it needs" >&2; exit 1; }
done

names=$(cut -d ' ' -f 2 "$fonts/tests")
ctest_run "$dir" FONTCONFIG_FILE="$fonts/fonts.conf" -V -R "^($(echo $names | tr ' ' '|'))\$"
if [ "$failed" -ne 0 ] || [ "$skipped" != "$names" ]; then
    echo "FAIL: with the languages' fonts hidden, these tests must all be skipped:" $names >&2
    echo "      skipped:" $skipped >&2
    exit 1
fi
while read -r number name package; do
    grep -q "^$number: SKIP: not installed: the font .* (package $package)\$" "$dir/ctest.log" \
        || { echo "FAIL: $name is skipped without naming $package" >&2; exit 1; }
done < "$fonts/tests"
echo "The tests that need a font are skipped without it, each naming its package:"
sed -n 's/^\([0-9][0-9]*\): SKIP: /\1 /p' "$dir/ctest.log" | while read -r number reason; do
    echo "  $(awk -v n="$number" '$1 == n { print $2 }' "$fonts/tests"): $reason"
done
