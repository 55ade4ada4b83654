# shellcheck shell=sh
# The shell's reader of translations/languages.txt, the table of the languages
# Slantor speaks besides English, one row each (its header names the columns).
# Sourced, not run.

# language_column <table> <n>: the table's <n>th column, one row a line, in
# the table's order.
language_column() {
    sed -e '/^[[:space:]]*#/d' -e '/^[[:space:]]*$/d' "$1" | tr -s ' \t' '  ' | cut -d ' ' -f "$2"
}

# language_fonts <table>: the font packages that the languages' scripts need
# beside Liberation Sans, each once, one a line.
language_fonts() {
    language_column "$1" 4 | grep -vx -- - | sort -u
}
