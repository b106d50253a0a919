#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a private X server, with the reference browser's engine in trouble:
# documents that are a FIFO, a folder, empty or cut short, damaged archives that only the engine
# finds damaged, and a document swapped with a FIFO while it is opened; the page process killed
# while a document is on screen or stopped; the zygote killed; XDG_RUNTIME_DIR unset with TMPDIR
# missing; process, file and address-space limits too tight for the engine (as an ordinary
# user); and (as root, in a private mount namespace) /dev/shm full or
# read-only, with and without a usable temporary folder. In every case the program stays up,
# the browser area shows a notice or the document, "Выход" ends the program with status 0
# within a bounded time, and none of its processes and none of its files in the temporary
# folder are left. SIGTERM and SIGINT end it and its engine with nothing left in the
# temporary folder or (as root) in /dev/shm.
# Usage: faults.sh PROGRAM DATA_DIR
set -euo pipefail

program=$(realpath "$1")
data=$(realpath "$2")
work=$(mktemp -d)
launch=()
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"

scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
source "$scripts/private-session.sh"
source "$scripts/private-x-server.sh"
end_on_exit "$work"

fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/program.log" ] && tail -n 20 "$work/program.log" >&2
    [ -n "${FAULTS_SHOT:-}" ] && import -window root "$FAULTS_SHOT"
    exit 1
}

start_private_x_server "$work" || fail "Xvfb did not start"

# A run folder with the program's run-time files and documents.
run_folder() { # name
    mkdir -p "$work/$1/tmp" "$work/$1/shm"
    cp -r "$data"/. "$work/$1/"
    documents="$work/$1/e/Новая папка"
}

# Starts the program in a run folder, its temporary folder inside it, through the command in
# `launch` if there is one (it ends by running its arguments); with a mode, in a
# private mount namespace whose /dev/shm is a 256 KiB tmpfs made full or read-only, for
# "no-memory" with a read-only temporary folder as well, and for "own" the run folder's shm/.
# Every process of the run carries its mark, so what it leaves running can be found.
start_program() { # folder [full|readonly|no-memory|own]
    local folder=$1 mode=${2:-}
    mark=CURVES_E2E_FAULTS_RUN=$folder
    local run=(env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u QT_QPA_PLATFORM "$mark"
        HOME="$work/home" XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$folder/tmp" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
        "${launch[@]}" "$program")
    case $mode in
    "") ;;
    own) run=("$scripts/private-shm.sh" "$folder/shm" "${run[@]}") ;;
    no-memory) run=("$scripts/private-shm.sh" --readonly-tmp "$folder/tmp" readonly "${run[@]}") ;;
    *) run=("$scripts/private-shm.sh" "$mode" "${run[@]}") ;;
    esac
    (cd "$folder" && exec "${run[@]}") >"$work/program.log" 2>&1 &
    app=$!
    pids+=($app)
    main=$(find_window "Кривые второго порядка")
}

# The id of the visible window with this title, within SECONDS. A search ends with an X
# error when another window goes while it runs, so it is asked again until the time is up.
visible_window() { # title seconds
    local id
    for _ in $(seq $(($2 * 5))); do
        id=$(window_id "$1")
        [ -z "$id" ] || { echo "$id"; return 0; }
        sleep 0.2
    done
    return 1
}

find_window() { # title
    visible_window "$1" 20 || fail "window \"$1\" did not appear"
}

alive() { kill -0 "$app" 2>/dev/null || fail "the program ended: $*"; }

# Opens the reference on curve 1 to 4 through the menu. Keys sent while a just started
# program is still settling its focus can be lost: then, and only if no such window exists at
# all (the keys would reach it instead), the menu is closed and walked again.
open_reference() { # curve
    local keys=(F10 Right Down Right)
    for _ in $(seq 2 "$1"); do keys+=(Down); done
    for _ in 1 2; do
        xdotool windowfocus --sync "$main"
        for key in "${keys[@]}" Return; do
            xdotool key "$key"
            sleep 0.15
        done
        reference=$(visible_window "Математическая справка" 20) && return 0
        alive "opening the reference"
        [ -z "$(xdotool search --name "^Математическая справка\$" 2>/dev/null || true)" ] || break
        xdotool key Escape Escape
    done
    fail "window \"Математическая справка\" did not appear"
}

# The fraction of dark pixels in the reference window's browser area: none for an empty
# page, a little for a one-line notice, much for a document.
ink() {
    import -window "$reference" "$work/shot.png"
    convert "$work/shot.png" -crop 633x678+16+16 -colorspace gray -threshold 60% \
        -format '%[fx:1-mean]' info:
}

shows() { # notice|document fraction
    case $1 in
        notice) awk -v g="$2" 'BEGIN { exit !(g > 0.0005 && g < 0.01) }' ;;
        document) awk -v g="$2" 'BEGIN { exit !(g >= 0.01) }' ;;
        either) awk -v g="$2" 'BEGIN { exit !(g > 0.0005) }' ;;
    esac
}

expect_browser() { # notice|document|either what
    local want=$1 what=$2 got
    for _ in $(seq 40); do
        sleep 0.5
        alive "$what"
        got=$(ink)
        shows "$want" "$got" && break
    done
    shows "$want" "$got" || fail "$what: the browser area does not show a $want (dark fraction $got)"
    echo "ok: $what: a $want (dark fraction $got)"
}

# Presses a key in a window until the window is gone; a key sent while the window system
# is still settling focus can be lost. Each press is given 10 s: under the sanitizers, on a
# loaded machine, the engine's page can take seconds to go with its window.
press_until_gone() { # window key what
    for _ in 1 2 3; do
        xdotool windowfocus --sync "$1" key "$2" 2>/dev/null || true
        for _ in $(seq 100); do
            xdotool getwindowname "$1" >/dev/null 2>&1 && xdotool search --onlyvisible --name . |
                grep -qx "$1" || return 0
            sleep 0.1
        done
    done
    fail "$3 did not close its window"
}

back() { press_until_gone "$reference" alt+Cyrillic_en '"Назад"'; }

# The run's processes but the program itself: the engine's.
engine_processes() { processes_with "$mark" | grep -vx "$app" || true; }

# The engine's page processes: the processes at the bottom of what its sandboxed zygote has
# forked (the zygote inside the sandbox sits in between when the sandbox is on, and is at the
# bottom itself when no page is served).
page_processes() {
    local pid line zygote= up
    for pid in $(pgrep -P "$app"); do
        line=$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null) || continue
        [[ $line == *--type=zygote* && $line != *--no-zygote-sandbox* ]] && zygote=$pid
    done
    [ -n "$zygote" ] || return 0
    for pid in $(engine_processes); do
        [ -z "$(pgrep -P "$pid")" ] || continue
        up=$pid
        while [ -n "$up" ] && [ "$up" -gt 1 ] && [ "$up" != "$zygote" ]; do
            up=$(ps -o ppid= -p "$up" | tr -d ' ')
        done
        [ "$up" != "$zygote" ] || [[ $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null) == *--type=zygote* ]] ||
            echo "$pid"
    done
    return 0
}

# Each of the engine's processes ends within 5 s of the program.
expect_ended() { # pids what
    local pid
    for pid in $1; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -0 "$pid" 2>/dev/null &&
            fail "engine process $pid outlived $2 by 5 s: $(ps -o stat,args -p "$pid" | cut -c1-160)"
    done
    return 0
}

# "Выход" (Alt+В), then: ended with status 0 within 10 s, no process of it left, nothing in
# its temporary folder.
# engine=yes (the default), no or any: whether the engine's processes must be running, must
# not be, or may be either way.
quit_program() { # folder
    local engine status=0
    engine=$(engine_processes)
    case ${engine_expected:-yes} in
    yes) [ -n "$engine" ] || fail "no engine processes were running" ;;
    no) [ -z "$engine" ] || fail "engine processes were running: $(ps -o comm= -p "${engine//$'\n'/,}" | tr '\n' ' ')" ;;
    esac
    press_until_gone "$main" alt+Cyrillic_ve '"Выход"'
    for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app" 2>/dev/null && fail "the program did not end within 10 s of its main window closing"
    wait "$app" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    expect_ended "$engine" "the program"
    [ -z "$(find "$1/tmp" -mindepth 1)" ] || fail "left in the temporary folder: $(find "$1/tmp" -mindepth 1)"
    echo "ok: \"Выход\" ended the program with status 0, nothing of it left"
}

# --- documents that cannot be shown ------------------------------------------------------
run_folder broken
rm "$documents/окружность.mht" "$documents/эллипс.mht"
mkfifo "$documents/окружность.mht"
mkdir "$documents/эллипс.mht"
: >"$documents/прабола.mht"
head -c 8000 "$data/e/Новая папка/гипербола.mht" >"$documents/гипербола.mht"
start_program "$work/broken"
what=("" "a FIFO" "a folder" "an empty file" "a file cut short")
for curve in 1 2 3 4; do
    open_reference "$curve"
    expect_browser notice "${what[$curve]} in place of document $curve"
    back
done
engine_expected=any quit_program "$work/broken"

# --- the page process killed while its document is on screen, or stopped ---------------------
# A killed one gives the notice at once; a stopped one, which tells nothing, ends when its
# window closes. Either way the next opening shows its document.
for signal in KILL STOP; do
    run_folder "signal-page-$signal"
    start_program "$work/signal-page-$signal"
    open_reference 1
    expect_browser document "before SIG$signal to the page process: the circle's document"
    victims=$(page_processes)
    [ -n "$victims" ] || fail "no page process found"
    kill -s "$signal" $victims
    [ "$signal" = STOP ] || expect_browser notice "the page process killed"
    back
    open_reference 2
    expect_browser document "after SIG$signal to the page process: the next opening"
    back
    alive "after the next opening"
    quit_program "$work/signal-page-$signal"
done

# --- the engine's zygote killed: no page process can start any more -------------------------
run_folder zygote
start_program "$work/zygote"
open_reference 1
expect_browser document "before the zygote is killed: the circle's document"
back
for pid in $(pgrep -P "$app"); do
    line=$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null) || continue
    [[ $line == *--type=zygote* && $line != *--no-zygote-sandbox* ]] && kill -9 "$pid"
done
open_reference 2
expect_browser notice "the zygote killed: the next opening"
back
engine_expected=any quit_program "$work/zygote"

# --- the engine's zygote stopped while a page process serves a window ------------------------
# The engine asks its zygote about the closed window's page process on the main thread: the
# program must not wedge. The next opening shows the notice within 8 s and "Выход" ends the
# program ("quit"), or SIGTERM, sent while the main thread may still wait, ends it within 10 s
# ("TERM"); either way no process of the engine, the stopped zygote included, is left.
# The zygote, and with the sandbox on the zygote inside it, which forks the page processes.
engine_zygote() {
    local pid line
    for pid in $(engine_processes); do
        line=$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null) || continue
        [[ $line == *--type=zygote* && $line != *--no-zygote-sandbox* ]] && echo "$pid"
    done
    return 0
}

zygote_stopped_during_retire() { # quit|TERM
    local name=stopped-zygote-$1 zygote engine start
    run_folder "$name"
    start_program "$work/$name"
    open_reference 1
    expect_browser document "before the zygote is stopped: the circle's document"
    zygote=$(engine_zygote)
    [ -n "$zygote" ] || fail "no zygote found"
    kill -STOP $zygote
    engine=$(engine_processes)
    back
    # The closed window's page process ends by itself or is ended after 5 s.
    for _ in $(seq 100); do [ -n "$(page_processes)" ] || break; sleep 0.1; done
    if [ "$1" = TERM ]; then
        kill -TERM "$app"
        for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
        kill -0 "$app" 2>/dev/null && fail "SIGTERM did not end the program within 10 s of the zygote stopping"
        expect_ended "$engine" "SIGTERM"
        [ -z "$(find "$work/$name/tmp" -mindepth 1)" ] || fail "left in the temporary folder: $(find "$work/$name/tmp" -mindepth 1)"
        echo "ok: the zygote stopped, SIGTERM ended the program and its engine, nothing left"
        return 0
    fi
    start=$SECONDS
    open_reference 2
    expect_browser notice "the zygote stopped during a retire: the next opening"
    [ $((SECONDS - start)) -le 8 ] || fail "the notice took $((SECONDS - start)) s to come"
    back
    engine_expected=any quit_program "$work/$name"
    expect_ended "$engine" "the program"
}

# --- TMPDIR naming a missing folder, XDG_RUNTIME_DIR set ------------------------------------
# The document's private copy goes to /tmp, not to a folder made from the missing name or at
# the root; it lives only while the engine reads it, so the root is watched meanwhile.
missing_tmpdir() {
    local name=missing-tmpdir watcher seen=$work/missing-tmpdir-seen
    run_folder "$name"
    launch=(env TMPDIR="$work/$name/missing")
    start_program "$work/$name"
    launch=()
    (while :; do compgen -G '/curves-*' >>"$seen" || true; done) &
    watcher=$!
    pids+=($watcher)
    open_reference 2
    expect_browser document "TMPDIR missing: the ellipse's document"
    kill "$watcher"
    wait "$watcher" 2>/dev/null || true
    [ ! -s "$seen" ] || fail "a document's copy was made at the root: $(sort -u "$seen" | head -3)"
    back
    quit_program "$work/$name"
    [ ! -e "$work/$name/missing" ] || fail "the missing temporary folder was made"
    echo "ok: with TMPDIR missing, the document's copy was made in neither the missing folder nor the root"
}

# --- as root, the empty "locales" folder the engine's zygote makes beside the helper ---------
# One left by an earlier run goes when the program starts the engine, the zygote's own once
# the first document is shown, and none comes back when the program is killed: nothing of it
# stays beside the helper, however the program ends.
helper_locales_as_root() {
    local name=locales locales engine
    locales=$(dirname "$program")/../libexec/curves/locales
    [ -d "$(dirname "$locales")" ] || { echo "skipped: no helper beside the program"; return 0; }
    [ ! -e "$locales" ] || fail "a locales folder is beside the helper before the case"
    mkdir "$locales"
    run_folder "$name"
    start_program "$work/$name"
    open_reference 1
    expect_browser document "as root: the circle's document"
    [ ! -e "$locales" ] || fail "as root the locales folder stays beside the helper while the engine runs"
    engine=$(engine_processes)
    kill -KILL "$app"
    wait "$app" 2>/dev/null || true
    expect_ended "$engine" "the program killed"
    [ ! -e "$locales" ] || fail "as root the program killed left the locales folder beside the helper"
    echo "ok: as root no locales folder stays beside the helper, the program killed included"
}

for ending in quit TERM; do zygote_stopped_during_retire "$ending"; done
missing_tmpdir
if [ "$(id -u)" -eq 0 ]; then helper_locales_as_root; fi

# --- archives whole to the check that the engine cannot show --------------------------------
run_folder damaged
sed -i '0,/^Content-Type: text\/html\r$/{/^Content-Type: text\/html\r$/d}' "$documents/эллипс.mht"
sed -i '0,/^Content-Transfer-Encoding: quoted-printable\r$/s//Content-Transfer-Encoding: base64\r/' \
    "$documents/прабола.mht"
start_program "$work/damaged"
open_reference 2
expect_browser notice "the ellipse's archive without its page's Content-Type"
back
open_reference 3
expect_browser notice "the parabola's page marked base64"
back
engine_expected=any quit_program "$work/damaged"

# --- the document swapped between a whole archive and a FIFO while it is opened -------------
run_folder swapped
cp "$documents/эллипс.mht" "$work/swapped/whole.mht"
(
    while :; do
        ln -f "$work/swapped/whole.mht" "$documents/.next" && mv -f "$documents/.next" "$documents/эллипс.mht"
        mkfifo "$documents/.next" && mv -f "$documents/.next" "$documents/эллипс.mht"
    done
) 2>/dev/null &
swapper=$!
pids+=($swapper)
start_program "$work/swapped"
for round in $(seq 10); do
    open_reference 2
    expect_browser either "the ellipse's document swapped with a FIFO, opening $round"
    back
done
kill "$swapper"
wait "$swapper" 2>/dev/null || true
engine_expected=any quit_program "$work/swapped"

# --- XDG_RUNTIME_DIR unset and TMPDIR naming a missing folder --------------------------------
run_folder no-runtime
before=$(ls -d /tmp/curves-runtime-* 2>/dev/null || true)
launch=(env -u XDG_RUNTIME_DIR TMPDIR="$work/no-runtime/missing")
start_program "$work/no-runtime"
launch=()
open_reference 1
expect_browser document "without XDG_RUNTIME_DIR: the circle's document"
back
quit_program "$work/no-runtime"
[ ! -e "$work/no-runtime/missing" ] || fail "the missing temporary folder was made"
[ "$(ls -d /tmp/curves-runtime-* 2>/dev/null || true)" = "$before" ] ||
    fail "left a private run-time folder in /tmp"
[ -z "$(find / -maxdepth 1 -name 'runtime-*')" ] || fail "made a run-time folder at the root"
echo "ok: without XDG_RUNTIME_DIR and with TMPDIR missing, nothing made outside a private folder"

# --- a signal while the start-up error box is up ---------------------------------------------
# Without "1.txt" an error box is shown before the main window. A signal then ends the box and
# the program with the signal's status within 5 s, nothing left in the temporary folder.
signal_during_error_box() { # signal
    local name=box-$1 status=0
    run_folder "$name"
    rm "$work/$name/1.txt"
    mark=CURVES_E2E_FAULTS_RUN=$work/$name
    (cd "$work/$name" && exec env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u QT_QPA_PLATFORM "$mark" \
        HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/$name/tmp" \
        DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" "$program") >"$work/program.log" 2>&1 &
    app=$!
    pids+=($app)
    visible_window "Кривые второго порядка. Законы физики и математики." 20 >/dev/null ||
        fail "the error box for the missing 1.txt did not appear"
    kill -s "$1" "$app"
    for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app" 2>/dev/null && fail "SIG$1 during the start-up error box did not end the program"
    wait "$app" || status=$?
    [ "$status" -eq $((128 + $(kill -l "$1"))) ] || fail "after SIG$1 the program ended with status $status"
    [ -z "$(find "$work/$name/tmp" -mindepth 1)" ] || fail "left in the temporary folder: $(find "$work/$name/tmp" -mindepth 1)"
    echo "ok: SIG$1 during the start-up error box ended the program with its status"
}

# --- the X server killed while a document is on screen ----------------------------------------
# The program ends by itself within 10 s, not by a signal, and its engine with it, leaving
# nothing in the temporary folder, where the private run-time folder is made without
# XDG_RUNTIME_DIR. The case has an X server of its own.
x_server_killed() { # with|without (XDG_RUNTIME_DIR)
    local name=x-server-$1 display=$DISPLAY server status=0 engine left
    run_folder "$name"
    mkdir -p "$work/$name/x"
    start_private_x_server "$work/$name/x" || fail "the case's Xvfb did not start"
    server=${pids[-1]}
    [ "$1" = with ] || launch=(env -u XDG_RUNTIME_DIR)
    start_program "$work/$name"
    launch=()
    open_reference 1
    expect_browser document "$1 XDG_RUNTIME_DIR, before the X server is killed"
    [ "$1" = with ] || [ -n "$(find "$work/$name/tmp" -maxdepth 1 -name 'curves-runtime-*')" ] ||
        fail "no private run-time folder in the temporary folder"
    engine=$(engine_processes)
    kill -KILL "$server"
    wait "$server" 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app" 2>/dev/null && fail "the program outlived its X server by 10 s"
    wait "$app" || status=$?
    [ "$status" -gt 0 ] && [ "$status" -lt 128 ] ||
        fail "with its X server gone the program ended with status $status"
    expect_ended "$engine" "the X server"
    left=$(find "$work/$name/tmp" -mindepth 1)
    [ -z "$left" ] || fail "the X server killed $1 XDG_RUNTIME_DIR left: $left"
    export DISPLAY=$display
    echo "ok: the X server killed $1 XDG_RUNTIME_DIR: the program ended with status $status, nothing left"
}

for signal in TERM HUP; do signal_during_error_box "$signal"; done
for runtime in with without; do x_server_killed "$runtime"; done

# --- limits the engine cannot start under: the notice, the engine not started -----------------
# As an ordinary user (root is exempt from the process limit); as root, as nobody.
if [ "$(id -u)" -eq 0 ]; then
    as_user=(runuser -u nobody -m --)
    chmod 755 "$work"
else
    as_user=()
fi
limits=(--nproc=40 --nofile=40 --as=$((1 << 30)))
# AddressSanitizer reserves terabytes for its shadow memory: such a build cannot start at all
# under an address-space limit.
if ldd "$program" | grep -q libasan; then
    limits=("${limits[@]:0:2}")
    echo "skipped: the address-space limit (a sanitizer build cannot start under one)"
fi
for limit in "${limits[@]}"; do
    name=limit${limit%%=*}
    run_folder "$name"
    mkdir -p "$work/$name/home" "$work/$name/runtime"
    chmod 700 "$work/$name/runtime"
    [ "$(id -u)" -ne 0 ] || chown -R nobody "$work/$name"
    launch=("${as_user[@]}" prlimit "$limit" env HOME="$work/$name/home"
        XDG_CACHE_HOME="$work/$name/home/.cache" XDG_RUNTIME_DIR="$work/$name/runtime")
    start_program "$work/$name"
    launch=()
    open_reference 2
    expect_browser notice "under prlimit $limit"
    back
    for pid in $(engine_processes); do
        [[ $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null) != *QtWebEngineProcess* ]] ||
            fail "under prlimit $limit the engine was started"
    done
    engine_expected=any quit_program "$work/$name"
done

private_mounts=
if "$scripts/private-shm.sh" empty true 2>/dev/null; then
    private_mounts=1
fi

# SIGTERM and SIGINT end the program and its engine, leaving nothing in the temporary folder
# nor (where a private mount namespace gives it a /dev/shm of its own to look at) in /dev/shm.
for signal in TERM INT; do
    run_folder "signal-$signal"
    start_program "$work/signal-$signal" ${private_mounts:+own}
    open_reference 1
    expect_browser document "before SIG$signal: the circle's document"
    engine=$(engine_processes)
    kill -s "$signal" "$app"
    for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app" 2>/dev/null && fail "SIG$signal did not end the program"
    expect_ended "$engine" "SIG$signal"
    left=$(find "$work/signal-$signal/shm" "$work/signal-$signal/tmp" -mindepth 1)
    [ -z "$left" ] || fail "SIG$signal left files in /dev/shm or the temporary folder: $left"
    echo "ok: SIG$signal ended the program and its engine, nothing left in /dev/shm or the temporary folder"
done

# --- /dev/shm full or read-only ----------------------------------------------------------
if [ -z "$private_mounts" ]; then
    echo "skipped: /dev/shm cases (a private mount namespace is not permitted here)"
    exit 0
fi
for mode in full readonly; do
    run_folder "shm-$mode"
    start_program "$work/shm-$mode" "$mode"
    open_reference 2
    expect_browser document "/dev/shm $mode: the ellipse's document"
    back
    quit_program "$work/shm-$mode"
done
# Neither /dev/shm nor the temporary folder can serve: the engine is not started at all.
run_folder no-memory
start_program "$work/no-memory" no-memory
open_reference 2
expect_browser notice "/dev/shm and the temporary folder read-only"
back
engine_expected=no quit_program "$work/no-memory"
