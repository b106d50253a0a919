#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Run as root: runs COMMAND in a desktop session of its own (scripts/private-session.sh) as an
# ordinary user, "curves-tests", with BUILD_DIR its own meanwhile. The browser engine's
# sandbox is on only for such a user (as root the engine runs without it), so this is how a
# run as root sees what the tests meet when a user with sudo runs them. The user is made for
# the run and removed after it unless it was there before; BUILD_DIR is its owner's again
# afterwards, whatever the command made in it. Where a folder above the sources is closed to
# other users (root's home), the command runs in a mount namespace of its own in which that
# folder is an open, empty one holding nothing but the sources.
# Usage: scripts/as-unprivileged-user.sh BUILD_DIR COMMAND [ARGS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:?build directory}")
shift
if [ "$(id -u)" -ne 0 ]; then
    echo "as-unprivileged-user.sh: only root can run a command as another user" >&2
    exit 2
fi
case $build/ in
"$root"/*) ;;
*)
    echo "as-unprivileged-user.sh: $build is not inside the sources, $root" >&2
    exit 2
    ;;
esac

# One run at a time per machine: each would make or remove the same user.
exec 8>/tmp/curves-tests-user.lock
flock 8
user=curves-tests
made=0
if ! id -u "$user" >/dev/null 2>&1; then
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
    made=1
fi
owner=$(stat -c %u:%g "$build")
restore() {
    chown -R "$owner" "$build"
    if [ "$made" -eq 1 ]; then userdel "$user"; fi
}
trap restore EXIT
chown -R "$user:" "$build"

# The highest folder above the sources that the user cannot enter, if any.
closed=
dir=$root
while [ "$dir" != / ]; do
    dir=$(dirname "$dir")
    runuser -u "$user" -- test -x "$dir" || closed=$dir
done
as_user=(runuser -u "$user" -- bash -c 'source "$0/scripts/private-session.sh" && in_private_session "$@"' "$root" "$@")
if [ -z "$closed" ]; then
    "${as_user[@]}"
    exit
fi
unshare --mount --propagation private bash -euo pipefail -c '
    closed=$1 root=$2
    shift 2
    held=$(mktemp -d)
    mount --bind "$root" "$held"
    mount -t tmpfs -o mode=0755 curves-tests "$closed"
    (umask 022 && mkdir -p "$root")
    mount --bind "$held" "$root"
    umount "$held"
    rmdir "$held"
    "$@"' bash "$closed" "$root" "${as_user[@]}"
