#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice from clean trees, the second time from a copy of the
# sources under umask 077, finds the two byte for byte the same and every mode in it the
# standard one, then checks it as a school's administrator would meet it: lintian (pedantic)
# finds no error or warning, and every other tag it or the AppStream validator reports is
# explained in the README; the desktop entry and the metainfo validate, compose and name the
# same categories. Then, as root (or with sudo without a password), it installs the package
# onto this machine, starts the installed program from an empty home in a folder that holds
# none of its files, opens a motion window and a reference document and sees no error box,
# ends it with "Выход", purges the package and finds nothing of it left behind, nor anything
# new in the whole tree.
# Usage: check-package.sh [BUILD_DIR [extra cmake arguments...]]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/private-session.sh"
enter_private_session "$0" "$@"
build=$(realpath -m "${1:-$root/build-package}")
shift || true
work=$(mktemp -d)
source "$root/scripts/private-x-server.sh"
end_on_exit "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# --- the package and its metadata ---------------------------------------------------------
# Built from a clean tree, twice, the second time in another folder: the same sources give
# the same bytes. The folder is on the same file system: cpack's Installed-Size adds up the
# sizes the file system gives the folders too. Under the C locale, as a fresh login or a
# service may have it.
second=$build-second
for tree in "$build" "$second"; do
    if [ -e "$tree/.package-tree" ]; then
        rm -rf "$tree"
    elif [ -e "$tree" ] && [ -n "$(ls -A "$tree")" ]; then
        fail "$tree is not a tree scripts/make-package.sh made; the check builds the package in a clean one"
    fi
done
# Whoever builds the package maintains it; a check run by nobody in particular names itself,
# at an address of the domain kept for names that are none.
if [ -z "${DEBEMAIL:-}" ]; then
    export DEBFULLNAME="Curves package check" DEBEMAIL=package-check@curves.invalid
fi
deb=$(LC_ALL=C "$root/scripts/make-package.sh" "$build" "$@" | tail -n 1)
echo "ok: built $deb"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "${DEBFULLNAME:-${DEBEMAIL%@*}} <$DEBEMAIL>" ] ||
    fail "the package's maintainer is $(dpkg-deb -f "$deb" Maintainer), not whoever built it, $DEBEMAIL"
# The second from a copy of the sources such as "git clone" makes under the umask 077 of a
# cautious administrator (folders 0700, files 0600), built under that umask too: the modes in
# the package are the install rules' alone.
(
    umask 077
    mkdir "$work/sources"
    tar -C "$root" --exclude=./.git --exclude='./build*' -cf - . |
        tar -C "$work/sources" --no-same-permissions -xf -
    LC_ALL=C "$work/sources/scripts/make-package.sh" "$second" "$@" | tail -n 1
) >"$work/second-deb"
again=$(cat "$work/second-deb")
if ! cmp -s "$deb" "$again"; then
    dpkg-deb -x "$deb" "$work/first"
    dpkg-deb -x "$again" "$work/second"
    fail "two builds of the same sources differ: $(diff -rq "$work/first" "$work/second" | head -n 5)" \
        "$(diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$again") | head -n 6)" \
        "$(diff <(dpkg-deb -I "$deb") <(dpkg-deb -I "$again") | head -n 6)"
fi
rm -rf "$second" "$work/sources"
echo "ok: a second build, from a copy of the sources under umask 077, gives the same bytes"

# Every folder 0755, every file 0644 but the two programs, all root's.
dpkg-deb -c "$deb" | while read -r mode owner _ _ _ path; do
    case $mode:$path in
    d*:*) want=drwxr-xr-x ;;
    -*:./usr/bin/curves | -*:./usr/libexec/curves/curves-engine-process) want=-rwxr-xr-x ;;
    *) want=-rw-r--r-- ;;
    esac
    [ "$mode $owner" = "$want root/root" ] || echo "$mode $owner $path"
done >"$work/modes"
[ ! -s "$work/modes" ] || fail "files and folders of non-standard modes or owners: $(head -n 5 "$work/modes")"
echo "ok: every folder 0755, every file 0644 but the programs 0755, all root's"

# Tags that are not errors or warnings may stay only where the README says why.
explained() { # tag-lines...
    local tag
    for tag in $(awk '{ print $3 }' <<<"$1" | sort -u); do
        grep -q -- "\`$tag\`" "$root/README.md" || fail "tag $tag is not explained in the README: $1"
    done
}
tags=$(lintian --pedantic --display-info --display-experimental "$deb" 2>/dev/null | grep -E '^[EWIPX]: ' || true)
grep -E '^[EW]: ' <<<"$tags" && fail "lintian reports errors or warnings"
[ -z "$tags" ] || explained "$tags"
echo "ok: lintian --pedantic: no error or warning${tags:+; explained: $(awk '{ print $3 }' <<<"$tags" | sort -u | xargs)}"

dpkg-deb -x "$deb" "$work/unpacked"
desktop-file-validate "$work"/unpacked/usr/share/applications/*.desktop || fail "desktop entry"
metainfo=$(appstreamcli validate --pedantic --strict --no-net --format=yaml "$work"/unpacked/usr/share/metainfo/*.xml) ||
    fail "metainfo: $metainfo"
notes=$(sed -n 's/^- tag: *//p' <<<"$metainfo" | awk '{ print "P: curves: " $1 }')
[ -z "$notes" ] || explained "$notes"
echo "ok: desktop entry and metainfo validate"
# A software centre lists the metainfo's categories, a desktop menu the entry's: the same.
entry_categories=$(sed -n 's/^Categories=//p' "$work"/unpacked/usr/share/applications/*.desktop | tr ';' '\n' | sed '/^$/d' | sort)
metainfo_categories=$(sed -n 's|.*<category>\(.*\)</category>.*|\1|p' "$work"/unpacked/usr/share/metainfo/*.xml | sort)
[ "$entry_categories" = "$metainfo_categories" ] ||
    fail "categories differ: desktop entry $(echo $entry_categories), metainfo $(echo $metainfo_categories)"
echo "ok: the desktop entry and the metainfo name the same categories: $(echo $entry_categories)"
appstreamcli compose --no-net --result-root="$work/catalog" --origin=curves "$work/unpacked" >"$work/compose.log" 2>&1 ||
    fail "compose: $(cat "$work/compose.log")"
zgrep -q '<id>ru.curves.Curves</id>' "$work"/catalog/usr/share/swcatalog/xml/curves.xml.gz ||
    fail "the composed catalog lacks the program: $(cat "$work/compose.log")"
echo "ok: the metainfo composes"

# --- installed onto this machine ----------------------------------------------------------
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! sudo -n true 2>/dev/null; then
        echo "SKIPPED: installing the package needs root or sudo without a password"
        exit 0
    fi
    sudo=(sudo -n)
fi

# One check at a time per machine; a package someone installed is not this test's to remove.
exec 9>/tmp/curves-package-check.lock
flock 9
if dpkg-query -W -f='${Status}' curves 2>/dev/null | grep -q 'install ok installed'; then
    fail "the package curves is already installed here; the check installs and purges it"
fi
apt_get() { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -qq "$@"; }
purge() { apt_get purge curves >/dev/null 2>&1 || true; }
trap 'purge; for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; wait 2>/dev/null || true; rm -rf "$work"' EXIT
# The whole tree (read as root) but the virtual file systems, the temporary folders, the
# sources with their build trees and the bookkeeping apt and dpkg keep of every package; with
# CURVES_PACKAGE_CHECK_SKIP, the folders of other work going on meanwhile on a shared machine.
tree() {
    local skip=(/proc /sys /dev /run /tmp /var/tmp "${TMPDIR:-/tmp}" "$root" /var/lib/dpkg
        /var/lib/apt /var/cache/apt /var/cache/debconf /var/log ${CURVES_PACKAGE_CHECK_SKIP:-})
    local prune=() path
    for path in "${skip[@]}"; do prune+=(-o -path "$(realpath -m "$path")"); done
    { "${sudo[@]}" find / -xdev \( -false "${prune[@]}" \) -prune -o -print 2>/dev/null || true; } |
        LC_ALL=C sort
}
tree >"$work/tree-before"
apt_get install --no-install-recommends "$deb" >/dev/null
echo "ok: installed"
dpkg -L curves >"$work/files"

start_private_x_server "$work" || fail "Xvfb did not start"
mkdir -p "$work/home" "$work/elsewhere"
(cd "$work/elsewhere" && exec env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u QT_QPA_PLATFORM \
    HOME="$work/home" XDG_CACHE_HOME="$work/home/.cache" /usr/bin/curves) \
    >"$work/program.log" 2>&1 &
app=$!
pids+=($app)

wait_for() { # title
    local id
    for _ in $(seq 300); do
        id=$(window_id "$1")
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$app" 2>/dev/null || fail "the program ended while waiting for \"$1\": $(cat "$work/program.log")"
        sleep 0.1
    done
    fail "window \"$1\" did not appear"
}
# Error boxes carry the application's title.
no_error_box() {
    [ -z "$(window_id "Кривые второго порядка. Законы физики и математики.")" ] || {
        import -window root "$work/error.png"
        fail "an error box appeared $1"
    }
}
keys() { # window keys...
    xdotool windowfocus --sync "$1"
    shift
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.2
    done
}

main=$(wait_for "Кривые второго порядка")
sleep 1
no_error_box "at start-up"
echo "ok: the main window opened with no error box"

keys "$main" F10 Down Return
demo=$(wait_for "Демонстрация")
sleep 1
no_error_box "in the demonstration"
keys "$demo" alt+Cyrillic_en # "&Назад"
echo "ok: the demonstration opened with no error box"

keys "$main" F10 Right Down Right Return
reference=$(wait_for "Математическая справка")
eval "$(xdotool getwindowgeometry --shell "$reference")"
# The document's area turns from blank white to text once the engine has loaded it.
for _ in $(seq 60); do
    sleep 0.5
    import -window root "$work/reference.png"
    white=$(convert "$work/reference.png" -crop "633x678+$((X + 16))+$((Y + 16))" +repage \
        -fuzz 12% -fill black +opaque white -colorspace gray -format '%[fx:mean]' info:)
    awk -v w="$white" 'BEGIN { exit !(w < 0.99) }' && break
done
awk -v w="$white" 'BEGIN { exit !(w < 0.99) }' || fail "the reference document stayed blank (white $white)"
no_error_box "in the reference window"
keys "$reference" alt+Cyrillic_en
echo "ok: the reference document opened (white fraction $white)"

keys "$main" alt+Cyrillic_ve # "&Выход"
status=0
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not end after Alt+В"
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/program.log")"
# Mesa's shader cache is the graphics driver's, kept by every OpenGL program.
left=$(cd "$work/home" && find . -mindepth 1 -not -path ./.cache -not -path './.cache/mesa_shader_cache*' | head -n 5)
[ -z "$left" ] || fail "the program wrote into its home folder: $left"
echo "ok: \"Выход\" ended the program with status 0, nothing written into its home"

# --- purged: nothing of it stays ----------------------------------------------------------
apt_get purge curves >/dev/null
dpkg-query -W -f='${Status}' curves 2>/dev/null | grep -q 'install ok installed' && fail "curves is still installed"
while IFS= read -r path; do
    [ -e "$path" ] || continue
    dpkg -S "$path" >/dev/null 2>&1 || echo "$path"
done <"$work/files" >"$work/left"
[ ! -s "$work/left" ] || fail "left behind after purge: $(cat "$work/left")"
# Nor anything else: what the program and its engine made while they ran. The caches the
# desktop's triggers keep for every package (the icon theme's, the applications' MIME types',
# the manual pages' index) are not the package's to remove.
tree >"$work/tree-after"
LC_ALL=C comm -13 "$work/tree-before" "$work/tree-after" |
    grep -vxE '/usr/share/icons/hicolor/icon-theme.cache|/usr/share/applications/mimeinfo.cache|/var/cache/man(/.*)?' \
        >"$work/new" || true
[ ! -s "$work/new" ] || fail "made by the package or the program and left after purge: $(head -n 20 "$work/new")"
echo "ok: purged, nothing left behind: the whole tree ($(wc -l <"$work/tree-after") paths) is as before"
