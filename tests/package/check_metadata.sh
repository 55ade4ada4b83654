#!/bin/sh

# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Writes the desktop entry and the metainfo through the build's own CMake code
# with unusual publisher's settings, and checks them with the validators and
# with what AppStream reads back; and checks that bad settings are refused.
#
# check_metadata.sh <cmake> <desktop_metadata.cmake>
set -eu

cmake=$1 script=$2
app_id=org.example.Slantor
# AppStream asks for a first paragraph of some length.
paragraph="Slantor shows the forces on two blocks that rest on two inclined planes, and how they move."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

fail() {
    echo "FAIL [$name]: $*" >&2
    failures=$((failures + 1))
}

# write <case> <-Dsetting=value...>: writes both files into $out for the
# project's defaults overridden by the settings given; cmake's status.
write() {
    name=$1
    shift
    out=$tmp/$(printf '%s' "$name" | tr -c 'a-z0-9' '-')
    mkdir -p "$out"
    "$cmake" -DOUTPUT_DIR="$out" -DSLANTOR_APP_ID=$app_id \
        -DSLANTOR_PUBLISHER="Slantor Project" -DSLANTOR_EMAIL=slantor@example.org \
        -DSLANTOR_MAINTAINER= -DSLANTOR_HOMEPAGE=https://slantor.example.org/ \
        -DSLANTOR_SCREENSHOT_URL= -DSLANTOR_SUMMARY="Newton's second law on two inclined planes" \
        -DSLANTOR_DESCRIPTION="$paragraph;$paragraph" \
        -DSLANTOR_VERSION=1.0.0 -DSLANTOR_RELEASE_DATE=2026-12-15 \
        "$@" -P "$script" > "$out/cmake.log" 2>&1
}

# valid <case> <-Dsetting=value...>: the files are written, both validators pass
# them without a remark, and $out/read.yml holds what AppStream reads back.
valid() {
    if ! write "$@"; then
        fail "the settings are refused: $(cat "$out/cmake.log")"
        return 1
    fi
    desktop=$out/$app_id.desktop metainfo=$out/$app_id.metainfo.xml
    report=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$report" ] \
        || fail "desktop-file-validate: $report"
    report=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1) \
        || fail "appstreamcli validate: $report"
    appstreamcli convert "$metainfo" "$out/read.yml" > /dev/null 2>&1 \
        || fail "AppStream cannot read the metainfo"
}

# reads <text>, lacks <text>: whether what AppStream read back holds the text.
reads() { grep -qF -- "$1" "$out/read.yml" || fail "AppStream does not read '$1'"; }
lacks() { ! grep -qF -- "$1" "$out/read.yml" || fail "AppStream reads '$1'"; }

# refused <case> <part of the message> <-Dsetting=value...>
refused() {
    name=$1 message=$2
    shift 2
    if write "$name" "$@"; then
        fail "the settings are accepted"
    elif ! grep -qF -- "$message" "$out/cmake.log"; then
        fail "the message does not name '$message': $(cat "$out/cmake.log")"
    fi
}

if valid "neutral settings"; then
    reads "Slantor Project"
    reads "Newton's second law on two inclined planes"
    lacks "Screenshots"
    grep -qF "<update_contact>slantor@example.org</update_contact>" "$metainfo" \
        || fail "the contact is not SLANTOR_EMAIL"
fi
# AppStream reads the release's day back as the time of its start in UTC.
if valid "another release, on a leap day" -DSLANTOR_VERSION=2.10.3 -DSLANTOR_RELEASE_DATE=2028-02-29; then
    reads "version: 2.10.3"
    reads "unix-timestamp: $(date -u -d 2028-02-29 +%s)"
fi
if valid "publisher's name with XML's special characters" \
        -DSLANTOR_PUBLISHER="Smith & Sons <Physics> \"Ltd\"" \
        -DSLANTOR_MAINTAINER="Jane Doe <jane@example.org>"; then
    reads "Smith & Sons <Physics>"
    grep -qF "<update_contact>jane@example.org</update_contact>" "$metainfo" \
        || fail "the contact is not the maintainer's address"
fi
if valid "summary and paragraphs with XML's special characters" \
        -DSLANTOR_SUMMARY="Forces & <arrows> on two planes" \
        -DSLANTOR_DESCRIPTION="Masses < 10 kg & angles > 0 give the forces that the arrows of the drawing show to scale, in newtons.;A \"quoted\" second paragraph."; then
    reads "Forces & <arrows> on two planes"
    [ "$(grep -c '<p>' "$metainfo")" -eq 2 ] || fail "the description is not two paragraphs"
fi
if valid "screenshot address with a query" \
        -DSLANTOR_SCREENSHOT_URL="https://example.org/slantor.png?size=2&lang=en"; then
    reads "https://example.org/slantor.png?size=2&lang=en"
fi
if valid "translations with special characters" -DSLANTOR_METADATA_LANGUAGES="de;pt_BR" \
        -DSLANTOR_GENERIC_NAME_de="Kräfte & Ebenen" -DSLANTOR_SUMMARY_de="Kräfte <an> zwei Ebenen" \
        -DSLANTOR_DESCRIPTION_de="Erster Absatz über zwei schiefe Ebenen, ihre Kräfte und die Bewegung zweier Klötze.;Zweiter Absatz." \
        -DSLANTOR_GENERIC_NAME_pt_BR="Planos" -DSLANTOR_SUMMARY_pt_BR="Forças em dois planos" \
        -DSLANTOR_DESCRIPTION_pt_BR="Primeiro parágrafo sobre dois planos inclinados, suas forças e o movimento de dois blocos.;Segundo."; then
    reads "Kräfte <an> zwei Ebenen"
    reads "Forças em dois planos"
    grep -qx 'GenericName\[de\]=Kräfte & Ebenen' "$desktop" || fail "GenericName[de] is not written"
    grep -qx 'Comment\[pt_BR\]=Forças em dois planos' "$desktop" || fail "Comment[pt_BR] is not written"
    [ "$(grep -c '<p xml:lang="de">' "$metainfo")" -eq 2 ] || fail "the description is not two paragraphs in German"
fi
# AppStream refuses a summary over two lines; the desktop entry takes it escaped.
if write "summary over two lines" -DSLANTOR_SUMMARY="Forces on
two planes"; then
    report=$(desktop-file-validate "$out/$app_id.desktop" 2>&1) && [ -z "$report" ] \
        || fail "desktop-file-validate: $report"
    grep -qx 'Comment=Forces on\\ntwo planes' "$out/$app_id.desktop" || fail "the comment is not escaped"
else
    fail "the settings are refused: $(cat "$out/cmake.log")"
fi

refused "ID without a dot" SLANTOR_APP_ID -DSLANTOR_APP_ID=Slantor
refused "ID with a blank" SLANTOR_APP_ID "-DSLANTOR_APP_ID=org.example.Slantor App"
refused "ID part that starts with a digit" SLANTOR_APP_ID -DSLANTOR_APP_ID=org.example.2Slantor
refused "home page without a scheme" SLANTOR_HOMEPAGE -DSLANTOR_HOMEPAGE=slantor.example.org
refused "no home page" SLANTOR_HOMEPAGE -DSLANTOR_HOMEPAGE=
refused "screenshot as a local file" SLANTOR_SCREENSHOT_URL -DSLANTOR_SCREENSHOT_URL=file:///tmp/slantor.png
refused "version with letters" SLANTOR_VERSION -DSLANTOR_VERSION=1.0rc1
refused "no version" SLANTOR_VERSION -DSLANTOR_VERSION=
refused "release day in another order" SLANTOR_RELEASE_DATE -DSLANTOR_RELEASE_DATE=15.12.2026
refused "release day in month 13" SLANTOR_RELEASE_DATE -DSLANTOR_RELEASE_DATE=2026-13-01
refused "translated description with a paragraph missing" "SLANTOR_DESCRIPTION_de" -DSLANTOR_METADATA_LANGUAGES=de \
    -DSLANTOR_GENERIC_NAME_de=Ebenen -DSLANTOR_SUMMARY_de=Kräfte -DSLANTOR_DESCRIPTION_de="Nur ein Absatz."
refused "language listed without its summary" "SLANTOR_SUMMARY_de" -DSLANTOR_METADATA_LANGUAGES=de \
    -DSLANTOR_GENERIC_NAME_de=Ebenen "-DSLANTOR_DESCRIPTION_de=Erster Absatz.;Zweiter Absatz."
refused "maintainer without an address" "maintainer line" "-DSLANTOR_MAINTAINER=Jane Doe"
refused "publisher's name that breaks the maintainer line" "maintainer line" "-DSLANTOR_PUBLISHER=Smith <Physics>"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "PASS"
