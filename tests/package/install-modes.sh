#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "cmake --install" under the umask 077 a cautious administrator has gives every user the
# program all the same: each folder it makes 0755, each file 0644 but the two programs 0755,
# install_manifest.txt aside. Folders that were there before keep the modes they had: they are
# other programs' too. Each case installs into a folder of its own with DESTDIR.
# Usage: install-modes.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}

# Each case: its name, then the folders under the prefix there before, each with its mode.
cases=(
    "a new prefix|"
    "a prefix with shared folders of other modes|share:2775 share/applications:750 lib:711"
)
for entry in "${cases[@]}"; do
    name=${entry%%|*}
    kept=${entry#*|}
    dest=$work/${name// /-}
    prefix=$dest/usr/local
    mkdir -p "$prefix"
    declare -A before=()
    for folder in $kept; do
        mkdir -p "$prefix/${folder%%:*}"
        chmod "${folder##*:}" "$prefix/${folder%%:*}"
        before[$prefix/${folder%%:*}]=$(stat -c %a "$prefix/${folder%%:*}")
    done
    (umask 077 && DESTDIR=$dest cmake --install "$build" --prefix /usr/local >"$work/log") ||
        { fail "$name: the install failed: $(cat "$work/log")"; continue; }
    while read -r mode type path; do
        case $type:${path#"$prefix"/} in
        d:*) want=${before[$path]:-755} ;;
        f:bin/curves | f:libexec/curves/curves-engine-process) want=755 ;;
        f:*) want=644 ;;
        *) want="a folder or a file" ;;
        esac
        [ "$mode" = "$want" ] || fail "$name: $path is $type $mode, not $want"
    done < <(find "$prefix" -mindepth 1 -printf '%m %y %p\n')
    [ -x "$prefix/bin/curves" ] && [ -s "$prefix/share/curves/1.txt" ] ||
        fail "$name: the install put no program or no run-time files under $prefix"
    [ "$status" -ne 0 ] || echo "ok: $name: every mode as it should be"
    unset before
done
exit "$status"
