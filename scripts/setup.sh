#!/bin/sh
# Installs what Slantor needs to build and run on Debian 12, as root; as another
# user it prints the install line and fails. Used by run.sh and test.sh.
set -eu

cd "$(dirname "$0")/.."

packages="cmake g++ make qt6-base-dev fonts-liberation2"
# The whole session under valgrind's memcheck.
packages="$packages valgrind"
# The package test: cpack's dependency reading, the desktop file validators,
# hardening-check (devscripts) and a virtual X display to start the program on.
packages="$packages dpkg-dev file binutils desktop-file-utils appstream devscripts xvfb xauth xdotool x11-utils"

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
