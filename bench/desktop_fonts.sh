# Sourced by the benchmark scripts: the desktop's font set, Debian's
# fonts-noto-core (some 270 font files, as a desktop with the usual languages
# has) unpacked into the build folder once, and nothing installed; and the
# fontconfig files that show a font set to the program measured
# (scripts/fontconfig.sh).

. scripts/fontconfig.sh

# unpack_desktop_fonts <build folder>: sets fonts to <build>/desktop-fonts, and
# unpacks the package into $fonts/root unless it is there already.
unpack_desktop_fonts() {
    fonts=$(cd "$1" && pwd)/desktop-fonts
    [ -d "$fonts/root/usr/share/fonts" ] && return 0
    echo "Unpacking fonts-noto-core into $fonts ..." >&2
    rm -rf "$fonts"
    mkdir -p "$fonts/download"
    if ! (cd "$fonts/download" && apt-get download -o APT::Sandbox::User="$(id -un)" fonts-noto-core >&2); then
        if [ "$(id -u)" -ne 0 ]; then
            echo "apt-get could not fetch fonts-noto-core; as root, run apt-get update first." >&2
            exit 1
        fi
        apt-get update >&2
        (cd "$fonts/download" && apt-get download -o APT::Sandbox::User="$(id -un)" fonts-noto-core >&2)
    fi
    dpkg-deb -x "$fonts"/download/fonts-noto-core_*.deb "$fonts/root"
    rm -rf "$fonts/download"
}
