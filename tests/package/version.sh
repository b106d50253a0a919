#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The project's version (CMake's project()) is the one the changelog's latest entry, both
# manual pages, the metainfo's latest release and the program's --version give, and the
# dates agree too: changing the version without a changelog entry fails here.
# Usage: version.sh VERSION CHANGELOG METAINFO PROGRAM MANPAGE.gz...
set -euo pipefail
version=$1 changelog=$2 metainfo=$3 program=$4
shift 4
status=0
expect() { # what got
    if [ "$2" = "$version" ]; then echo "ok: $1 says $2"; else
        echo "FAIL: $1 says \"$2\", the project $version" >&2
        status=1
    fi
}

expect "the changelog's latest entry" "$(dpkg-parsechangelog -l "$changelog" -S Version)"
released=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
for page in "$@"; do
    heading=$(zcat "$page" | grep -m1 '^\.TH ')
    read -r _ _ _ date _ <<<"$heading"
    expect "$page" "$(sed -n 's/^[^"]*"curves \([^"]*\)".*/\1/p' <<<"$heading")"
    [ "$date" = "$released" ] || { echo "FAIL: $page is dated $date, the changelog $released" >&2; status=1; }
done
release=$(grep -m1 -o '<release [^>]*>' "$metainfo")
expect "the metainfo's latest release" "$(sed 's/.*version="\([^"]*\)".*/\1/' <<<"$release")"
[[ $release == *"date=\"$released\""* ]] || { echo "FAIL: the metainfo's release $release is not dated $released" >&2; status=1; }
expect "curves --version" "$("$program" --version | sed 's/^curves //')"
exit "$status"
