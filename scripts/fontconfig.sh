# shellcheck shell=sh
# Fontconfig files that show the program a font set of their own, for the
# fonts-hidden test run and the benchmarks (sourced, not run).

# write_fonts_conf <file> <cache folder> [line...]: writes a fontconfig file
# that reads the system's configuration, then the given lines (an empty one is
# left out), and keeps its caches in <cache folder> (listed first, so that
# fontconfig writes there). The caches are written at once, by fc-list under
# that file, so that nothing measured later writes them: fc-cache would also
# prune the system's cache folder.
write_fonts_conf() {
    conf=$1
    cache=$2
    shift 2
    {
        echo '<?xml version="1.0"?>'
        echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
        echo '<fontconfig>'
        echo "  <cachedir>$cache</cachedir>"
        echo '  <include>/etc/fonts/fonts.conf</include>'
        for line in "$@"; do
            [ -z "$line" ] || printf '%s\n' "$line"
        done
        echo '</fontconfig>'
    } >"$conf"
    FONTCONFIG_FILE=$conf fc-list >/dev/null
}

# rejected_fonts <list file> <package>...: the lines of a fontconfig file that
# reject every font file of the installed packages, and those files in <list
# file>, one a line. A folder that holds only theirs is one glob, so that
# fontconfig leaves it out at the cost of one comparison per font; the others
# go file by file. Fails where a package is not installed.
rejected_fonts() {
    files=$1
    shift
    : >"$files"
    for package in "$@"; do
        dpkg-query -L "$package" | grep -E '\.(ttf|otf|ttc)$' >>"$files" || return 1
    done
    echo '  <selectfont><rejectfont>'
    sed 's|/[^/]*$||' "$files" | sort -u | while read -r folder; do
        theirs=$(grep -c "^$folder/[^/]*$" "$files")
        all=$(find "$folder" -maxdepth 1 -type f \( -name '*.ttf' -o -name '*.otf' -o -name '*.ttc' \) | wc -l)
        if [ "$theirs" -eq "$all" ]; then
            echo "    <glob>$folder/*</glob>"
        else
            grep "^$folder/[^/]*$" "$files" | sed 's|.*|    <glob>&</glob>|'
        fi
    done
    echo '  </rejectfont></selectfont>'
}
