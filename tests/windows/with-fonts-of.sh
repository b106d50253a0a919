#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program with no fonts but those of the given Debian packages, so that what it
# checks holds for a machine with just those installed. An argument "a|b" stands for
# alternatives: the first that is installed is taken.
# Usage: with-fonts-of.sh PACKAGE[|ALTERNATIVE]... -- PROGRAM [ARGUMENTS...]
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/fonts"

while [ "$1" != "--" ]; do
    taken=
    for package in ${1//|/ }; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || continue
        dpkg-query -L "$package" | grep -E '\.(ttf|otf|pfb|t1)$' | while read -r file; do
            ln -s "$file" "$work/fonts/"
        done
        taken=$package
        break
    done
    [ -n "$taken" ] || { echo "FAIL: none of \"$1\" is installed" >&2; exit 1; }
    echo "fonts of $taken"
    shift
done
shift

# The system's rules (family aliases and the like) apply; only the fonts are restricted.
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$work/fonts</dir>
  <cachedir>$work/cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
CONF
export FONTCONFIG_FILE=$work/fonts.conf HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
for family in "Times New Roman" "Comic Sans MS" "MS Sans Serif"; do
    echo "fc-match \"$family\": $(fc-match "$family")"
done
"$@"
