#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
# Writes the Debian package's changelog from CHANGELOG.md, compressed as Debian ships it (gzip -9n: no
# name, no time, so the same text gives the same bytes):
#   debian-changelog.sh CHANGELOG.md PACKAGE "NAME <EMAIL>" OUT.gz
# "## VERSION (YYYY-MM-DD)" opens an entry, signed by the maintainer on that day. In it a line of text
# (or a paragraph) becomes a "* " item, "### Theme" a "* Theme:" item, and "- " (or "* ") lines the "- "
# items under it, their continuation lines (indented by two) kept with them. What comes before the first
# version is left out; any other line stops the build, so nothing is dropped unseen.
set -eu
[ $# -eq 4 ] || { echo "usage: $0 CHANGELOG.md PACKAGE 'NAME <EMAIL>' OUT.gz" >&2; exit 2; }
in=$1 package=$2 maintainer=$3 out=$4

LC_ALL=C awk -v package="$package" -v maintainer="$maintainer" -v source="$in" '
function fail(why) { printf "%s:%d: %s: %s\n", source, NR, why, $0 > "/dev/stderr"; failed = 1; exit 1 }
function sign() { if (version != "") printf "\n -- %s  %s\n", maintainer, date }
/^## / {
    if (!match($0, /^## [0-9][0-9A-Za-z.+~-]* \([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\)$/))
        fail("not \"## VERSION (YYYY-MM-DD)\"")
    sign()
    split($0, part, " ")
    day = substr(part[3], 2, 10)
    command = "date -u -R -d " day
    if ((command | getline date) <= 0) fail("no such day")
    close(command)
    version = part[2]
    printf "%s%s (%s) unstable; urgency=medium\n\n", (entries++ ? "\n" : ""), package, version
    next
}
version == "" { next }
/^$/ { text = 0; next }
/^### / { printf "  * %s:\n", substr($0, 5); text = 0; next }
/^[-*] / { printf "    - %s\n", substr($0, 3); more = "      "; next }
/^  [^ ]/ && more != "" { printf "%s%s\n", more, substr($0, 3); next }
/^[^ #*-]/ { printf "%s%s\n", (text ? "    " : "  * "), $0; text = 1; more = ""; next }
{ fail("not an item, a theme or a version") }
END {
    if (failed) exit 1
    if (!entries) { printf "%s: no \"## VERSION (YYYY-MM-DD)\" heading\n", source > "/dev/stderr"; exit 1 }
    sign()
}' "$in" > "$out.txt"
gzip -9n < "$out.txt" > "$out"
rm -f "$out.txt"
