#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages named in the given lists (one a line) that are not installed
# yet, through sudo unless run as root, and leaves the system's font cache current.
# Usage: scripts/install-packages.sh LIST...
set -euo pipefail

missing=()
for list in "$@"; do
  while read -r pkg; do
    [ -n "$pkg" ] || continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done <"$list"
done

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  # Through env: sudo drops the caller's environment, and with it a DEBIAN_FRONTEND set before it.
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A font package that changes a font folder after fontconfig has built its system cache (the
# URW fonts rewrite X11/Type1) leaves that cache stale, and fontconfig then writes a cache of
# its own into the home of every user who cannot update the system one: the program's too.
# Stale is what a lookup from an empty cache folder shows by writing into it.
if command -v fc-list >/dev/null; then
  probe=$(mktemp -d)
  XDG_CACHE_HOME=$probe fc-list >/dev/null 2>&1 || true
  if [ -n "$(ls -A "$probe")" ]; then
    echo "Updating the system's font cache"
    "${sudo[@]}" fc-cache -s
  fi
  rm -rf "$probe"
fi
