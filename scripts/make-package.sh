#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package in a tree of its own, with Debian's hardening flags, without the
# tests and tools, and prints the package's path. Its Maintainer field names whoever builds it,
# as Debian's own tools do: DEBFULLNAME and DEBEMAIL (or -DCURVES_MAINTAINER="Name <address>").
# Usage: [DEBFULLNAME=... DEBEMAIL=...] scripts/make-package.sh [BUILD_DIR [extra cmake arguments...]]
# (the packages it needs: scripts/install-packages.sh scripts/build-packages.txt)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-package}
shift || true

# cpack rewrites the tree's install_manifest.txt: a tree installed with "cmake --install"
# would lose the list its files are removed by. Trees made here are marked as such.
mark=$build/.package-tree
if [ -e "$build/install_manifest.txt" ] && [ ! -e "$mark" ]; then
    echo "make-package.sh: $build was installed with cmake --install; package from another tree" >&2
    exit 1
fi
# What cpack makes takes the umask: its staging folders (usr/ in the package) and the modes
# of the archive's members. A package is the same, and open to everyone, whoever builds it.
umask 022
mkdir -p "$build"
touch "$mark"

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# Reproducible: the same sources give the same package. Qt's resource compiler and cpack
# stamp files with this time instead of the build's; it is the changelog's latest entry's.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$root/packaging/changelog" -S Timestamp)
export SOURCE_DATE_EPOCH
flags() { (cd "$root" && dpkg-buildflags --get "$1"); }
# The build tree's path, like the sources' (dpkg-buildflags maps those), stays out of the
# objects: the debug information it would name goes when the package is stripped, but the
# build ID, taken before, would still differ between two trees. So would it with a run path
# to the build tree (its length padded for the one installed), which nothing here needs, and
# with moc's files naming the headers by their path from the build tree.
cxxflags="$(flags CPPFLAGS) $(flags CXXFLAGS) -ffile-prefix-map=$(realpath "$build")=."
ldflags=$(flags LDFLAGS)

maintainer=()
if [ -n "${DEBEMAIL:-}" ]; then
    maintainer=("-DCURVES_MAINTAINER=${DEBFULLNAME:-${DEBEMAIL%@*}} <$DEBEMAIL>")
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_TESTING=OFF -DCURVES_BUILD_TOOLS=OFF -DCMAKE_SKIP_RPATH=ON -DCMAKE_AUTOMOC_PATH_PREFIX=ON \
    "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" \
    "-DCMAKE_SHARED_LINKER_FLAGS=$ldflags" "-DCMAKE_MODULE_LINKER_FLAGS=$ldflags" \
    "-DCMAKE_STRIP=$root/packaging/strip.sh" "${maintainer[@]}" "$@" >/dev/null
if ! grep -q '^CURVES_MAINTAINER:STRING=.' "$build/CMakeCache.txt"; then
    echo "make-package.sh: say who maintains the package: DEBFULLNAME=\"Your Name\" DEBEMAIL=you@example.org $0" >&2
    exit 2
fi
cmake --build "$build" -j "$(nproc)"
# The run-time folders have Cyrillic names, which cpack's archiver cannot store under the
# C locale a fresh login or a service may have.
(cd "$build" && rm -f ./*.deb && LC_ALL=C.UTF-8 cpack >/dev/null)
ls "$build"/curves_*.deb
