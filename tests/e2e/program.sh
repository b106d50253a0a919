#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the real program as a user does, under a private X server: opens every window
# through the menu with the keyboard, works its controls with the pointer, checks on
# screenshots that each shows what it must, leaves with "Выход", and checks that the
# program ended with status 0, printed nothing on stderr, left no process behind and wrote
# nothing into its home folder, /tmp or /dev/shm. Runs in a desktop session of its own (a session bus). Started in
# a folder of its run-time files, the program reads them there; started anywhere else, from
# DATA_DIR, which must be the program's data folder ../share/curves.
# Usage: program.sh PROGRAM DATA_DIR [SHOTS_DIR]
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
source "$scripts/private-session.sh"
enter_private_session "$0" "$@"

program=$(realpath "$1")
data=$(realpath "$2")
work=$(mktemp -d)
shots=${3:-$work/shots}
mkdir -p "$shots" "$work/home" "$work/tmp" "$work/elsewhere"
[ "$data" = "$(realpath "$(dirname "$program")/../share/curves")" ] ||
    { echo "FAIL: $data is not the data folder of $program" >&2; exit 1; }

source "$scripts/private-x-server.sh"
end_on_exit "$work"

# Every process of the program's carries this, so what it leaves running can be found.
mark=CURVES_E2E_PROGRAM=$work

fail() {
    echo "FAIL: $*" >&2
    kill $(processes_with "$mark") 2>/dev/null || true
    exit 1
}

# A private server on a free display, so the test neither needs nor disturbs a desktop.
start_private_x_server "$work" || fail "Xvfb did not start"

# --- looking at the screen --------------------------------------------------------------
shot() { import -window root "$shots/$1.png"; }

# Fraction of the pixels of a rectangle of a screenshot within FUZZ (12%) of a colour.
fraction() { # shot x y w h colour
    local differing
    convert "$shots/$1.png" -crop "${4}x${5}+${2}+${3}" +repage "$work/crop.png"
    convert -size "${4}x${5}" "xc:$6" "$work/solid.png"
    differing=$(compare -metric AE -fuzz "${FUZZ:-12%}" "$work/crop.png" "$work/solid.png" null: 2>&1 || true)
    awk -v d="${differing%% *}" -v t="$(($4 * $5))" 'BEGIN { printf "%.4f", 1 - d / t }'
}

# Whether that fraction is above (>) or below (<) a limit.
fraction_is() { # shot x y w h colour op limit
    awk -v g="$(fraction "$1" "$2" "$3" "$4" "$5" "$6")" -v op="$7" -v l="$8" \
        'BEGIN { exit !((op == ">") ? g > l : g < l) }'
}

expect_fraction() { # what shot x y w h colour op limit
    local what=$1
    shift
    fraction_is "$@" ||
        fail "$what: fraction of $6 in $4x$5+$2+$3 of $1 is $(fraction "$@"), expected $7 $8"
    echo "ok: $what ($(fraction "$@"))"
}

# Pixels that differ between the same rectangle of two screenshots.
changed_pixels() { # shotA shotB x y w h
    convert "$shots/$1.png" -crop "${5}x${6}+${3}+${4}" +repage "$work/crop-a.png"
    convert "$shots/$2.png" -crop "${5}x${6}+${3}+${4}" +repage "$work/crop-b.png"
    compare -metric AE -fuzz 5% "$work/crop-a.png" "$work/crop-b.png" null: 2>&1 |
        awk '{ print int($1) }' || true
}

# Takes the screenshot NAME again until the command given after it succeeds, for at most ten
# seconds; the checks that follow say what is wrong if it never does.
shot_until() { # name command...
    local name=$1
    shift
    for _ in $(seq 50); do
        shot "$name"
        "$@" && return 0
        sleep 0.2
    done
    return 0
}

# Whether more than 50 pixels of a rectangle differ between two screenshots.
moved() { # shotA shotB x y w h
    [ "$(changed_pixels "$@")" -gt 50 ]
}

# --- finding and working windows --------------------------------------------------------
wait_window() { # title -> sets win, wx, wy
    local title=$1
    for _ in $(seq 150); do
        win=$(window_id "$title")
        if [ -n "$win" ]; then
            eval "$(xdotool getwindowgeometry --shell "$win")"
            wx=$X wy=$Y
            return 0
        fi
        kill -0 "$app" 2>/dev/null ||
            fail "the program ended while waiting for \"$title\": $(tail -n 5 "$work/program.log" "$work/program.err")"
        sleep 0.1
    done
    fail "window \"$title\" did not appear"
}

wait_gone() {
    for _ in $(seq 100); do
        [ -z "$(window_id "$1")" ] && return 0
        sleep 0.1
    done
    fail "window \"$1\" did not close"
}

# Clicks at client coordinates of the window found last.
click() { xdotool mousemove $((wx + $1)) $((wy + $2)) sleep 0.2 click 1; }

# Opens a menu item of the main window from the keyboard: F10, then the given keys.
menu() {
    xdotool windowfocus --sync "$main"
    xdotool key F10
    sleep 0.3
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.15
    done
}

# Where root may make mount namespaces, the program gets a /tmp and a /dev/shm of its own.
shm=()
if "$scripts/private-shm.sh" empty true 2>/dev/null; then
    mkdir "$work/shm"
    shm=("$scripts/private-shm.sh" "$work/shm")
fi

start_program() { # run folder; the program's stderr goes to program.err
    (cd "$1" && exec env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u QT_QPA_PLATFORM \
        HOME="$work/home" XDG_CACHE_HOME="$work/home/.cache" TMPDIR="$work/tmp" "$mark" \
        "${shm[@]}" "$scripts/private-tmp.sh" "$work/left" "$work" "$(dirname "$program")/.." \
        "$scripts/.." -- "$program") \
        >"$work/program.log" 2>"$work/program.err" &
    app=$!
    pids+=($app)
}

# After the program has ended: none of its processes is left, and none of its files.
expect_nothing_left() {
    local left
    for _ in $(seq 50); do
        left=$(processes_with "$mark")
        [ -z "$left" ] && break
        sleep 0.1
    done
    [ -z "$left" ] || fail "the program left processes running: $(ps -o pid=,args= -p "${left//$'\n'/,}")"
    # Mesa's shader cache is the graphics driver's, kept by every OpenGL program; without
    # XDG_CACHE_HOME it would go to the home of the user running the test.
    left=$(cd "$work/home" && find . -mindepth 1 -not -path ./.cache -not -path './.cache/mesa_shader_cache*' | head -n 20)
    [ -z "$left" ] || fail "the program left files in its home folder: $left"
    left=$(find "$work/tmp" -mindepth 1 | head -n 20)
    [ -z "$left" ] || fail "the program left files in its TMPDIR: $left"
    if [ -e "$work/left" ] && [ ${#shm[@]} -gt 0 ]; then
        left=$(cat "$work/left"; cd "$work/shm" && find . -mindepth 1 | sed 's|^\.|/dev/shm|')
        left=$(head -n 20 <<<"$left")
        [ -z "$left" ] || fail "the program left files in /tmp or /dev/shm: $left"
        echo "ok: no process left, nothing written into the home folder, /tmp or /dev/shm"
    else
        echo "ok: no process left, nothing written into the home folder or TMPDIR" \
            "(/tmp and /dev/shm are not checked: a private view of them needs root and mount namespaces)"
    fi
}

# --- without the rules file: an error box before the main window, then start-up goes on ---
# The folder holds the other run-time files, so the program reads there, not its data folder.
mkdir -p "$work/no-rules"
cp -r "$data"/. "$work/no-rules/"
rm "$work/no-rules/1.txt"
start_program "$work/no-rules"
wait_window "Кривые второго порядка. Законы физики и математики."
[ -z "$(window_id "Кривые второго порядка")" ] || fail "the main window came before the error box"
shot no-rules
echo "ok: a missing \"1.txt\" is reported before the main window"
xdotool windowfocus --sync "$win"
xdotool key Return
wait_window "Кривые второго порядка"
echo "ok: start-up goes on after the error box"
xdotool windowfocus --sync "$win"
xdotool key alt+Cyrillic_ve # "&Выход"
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "Alt+В did not end the program"
echo "ok: Alt+В ends the program"
expect_nothing_left

# --- the run, started in a folder without run-time files: they come from the data folder ---
start_program "$work/elsewhere"

wait_window "Кривые второго порядка"
main=$win
# The window system ties the windows to the desktop entry by their class, and shows their icon.
class=$(xprop -id "$main" WM_CLASS)
[ "$class" = "WM_CLASS(STRING) = \"curves\", \"$CURVES_APP_ID\"" ] || fail "main window's class: $class"
xprop -id "$main" _NET_WM_ICON | grep -q "Icon (32 x 32)" || fail "the main window has no 32 x 32 icon"
echo "ok: the main window's class names the desktop entry, and it carries the program icon"
shot_until main fraction_is main $((wx + 40)) $((wy + 340)) 200 100 '#000080' '>' 0.99
# The menu bar lies above the client area; its height depends on the font.
bar=0
while [ "$bar" -lt 60 ] && [ "$(fraction main 100 $((wy + bar)) 1 1 '#000080')" != "1.0000" ]; do
    bar=$((bar + 1))
done
[ "$bar" -lt 60 ] || fail "no navy client area under the menu bar"
my=$((wy + bar))
expect_fraction "main window colour" main $((wx + 40)) $((my + 300)) 200 100 '#000080' '>' 0.99
expect_fraction "main picture: a dark starry sky" main $((wx + 312)) $((my + 64)) 337 401 '#000000' '>' 0.5
expect_fraction "main caption in aqua" main $((wx + 344)) $((my + 488)) 280 88 '#00ffff' '>' 0.02
expect_fraction "main aims in white" main $((wx + 664)) $((my + 144)) 352 84 '#ffffff' '>' 0.02

# The four motions: each shows the star field, its caption and a moving satellite.
menu_keys=("Down Return" "Down Down Return" "Down Down Down Return" "Down Down Down Down Return")
for law in 1 2 3 4; do
    read -r -a keys <<<"${menu_keys[$((law - 1))]}"
    menu "${keys[@]}"
    wait_window "Демонстрация"
    shot_until "demo$law-a" fraction_is "demo$law-a" $((wx + 20)) $((wy + 20)) 150 150 '#000000' '>' 0.8
    [ "$law" -gt 2 ] || shot_until "demo$law-b" moved "demo$law-a" "demo$law-b" "$wx" "$wy" 600 600
    expect_fraction "demonstration $law: star field" "demo$law-a" $((wx + 20)) $((wy + 20)) 150 150 '#000000' '>' 0.8
    expect_fraction "demonstration $law: Earth in the middle" "demo$law-a" $((wx + 300)) $((wy + 295)) 40 40 '#000000' '<' 0.2
    # White text on the light window colour: only near-white pixels count.
    FUZZ=3% expect_fraction "demonstration $law: caption at 632,400" "demo$law-a" $((wx + 632)) $((wy + 400)) 358 105 '#ffffff' '>' 0.005
    if [ "$law" -le 2 ]; then # the open paths leave the picture within a second or two
        moved=$(changed_pixels "demo$law-a" "demo$law-b" "$wx" "$wy" 600 600)
        [ "$moved" -gt 50 ] || fail "demonstration $law: the satellite did not move ($moved pixels changed)"
        echo "ok: demonstration $law: the satellite moves ($moved pixels changed)"
    fi
    click 45 684 # "Назад"
    wait_gone "Демонстрация"
done

# The experiment: dark until a speed is picked, then the orbit with its caption.
menu Down Down Down Down Down Return
wait_window "Эксперимент"
# Once its controls are drawn beside it (the speed buttons), the picture is dark.
shot_until exp-open fraction_is exp-open $((wx + 700)) $((wy + 100)) 50 20 '#000000' '<' 0.5
expect_fraction "experiment opens dark" exp-open $((wx + 20)) $((wy + 20)) 600 600 '#000000' '>' 0.999
click 722 110 # "7.9"
shot_until exp-picked fraction_is exp-picked $((wx + 300)) $((wy + 295)) 40 40 '#000000' '<' 0.2
expect_fraction "experiment: star field after picking a speed" exp-picked $((wx + 300)) $((wy + 295)) 40 40 '#000000' '<' 0.2
click 839 484 # "Полетели!!!"
shot_until exp-flying-a fraction_is exp-flying-a $((wx + 706)) $((wy + 368)) 276 84 '#ffffff' '>' 0.01
shot_until exp-flying-b moved exp-flying-a exp-flying-b "$wx" "$wy" 600 600
expect_fraction "experiment: orbit caption" exp-flying-a $((wx + 706)) $((wy + 368)) 276 84 '#ffffff' '>' 0.01
moved=$(changed_pixels exp-flying-a exp-flying-b "$wx" "$wy" 600 600)
[ "$moved" -gt 50 ] || fail "experiment: the satellite did not move ($moved pixels changed)"
echo "ok: experiment: the satellite orbits ($moved pixels changed)"
click 757 484 # "Назад"
wait_gone "Эксперимент"

# The transformation: the satellite circles; the slider's End key turns the path.
menu Down Down Down Down Down Down Return
wait_window "Модели превращения"
shot_until trans-a fraction_is trans-a $((wx + 480)) $((wy + 275)) 40 40 '#000000' '<' 0.2
shot_until trans-b moved trans-a trans-b "$wx" "$wy" 1000 632
expect_fraction "transformation: Earth near the centre" trans-a $((wx + 480)) $((wy + 275)) 40 40 '#000000' '<' 0.2
moved=$(changed_pixels trans-a trans-b "$wx" "$wy" 1000 632)
[ "$moved" -gt 50 ] || fail "transformation: the satellite did not move ($moved pixels changed)"
echo "ok: transformation: the satellite circles ($moved pixels changed)"
click 216 656 # the slider, near its handle
xdotool key End
shot_until trans-hyperbola moved trans-b trans-hyperbola $((wx + 949)) $((wy + 640)) 60 33
# End takes the slider's handle from its left end (value 1) to its right end (297).
from=$(changed_pixels trans-b trans-hyperbola $((wx + 208)) $((wy + 640)) 60 33)
to=$(changed_pixels trans-b trans-hyperbola $((wx + 949)) $((wy + 640)) 60 33)
[ "$from" -gt 20 ] && [ "$to" -gt 20 ] ||
    fail "transformation: End did not move the slider's handle to its right end ($from and $to pixels changed at its ends)"
echo "ok: transformation: End moves the slider's handle to its right end ($from and $to pixels changed)"
click 61 684 # "Назад"
wait_gone "Модели превращения"

# The launch, fitted to the screen: Earth fills much of the picture on the left, and "Пуск"
# sets the body flying round it, leaving its trace.
menu Down Down Down Down Down Down Down Return
wait_window "Запуск спутника"
eval "$(xdotool getwindowgeometry --shell "$win")"
half=$((WIDTH / 2))
shot_until launch fraction_is launch "$wx" "$wy" "$half" "$HEIGHT" '#000000' '<' 0.8
expect_fraction "launch: Earth on the picture" launch "$wx" "$wy" "$half" "$HEIGHT" '#000000' '<' 0.8
xdotool windowfocus --sync "$win"
xdotool key alt+Cyrillic_pe # "&Пуск"
shot_until launch-flying moved launch launch-flying "$wx" "$wy" "$half" "$HEIGHT"
flown=$(changed_pixels launch launch-flying "$wx" "$wy" "$half" "$HEIGHT")
[ "$flown" -gt 50 ] || fail "launch: the body did not fly ($flown pixels changed)"
echo "ok: launch: the body flies ($flown pixels changed)"
xdotool key alt+Cyrillic_en # "&Назад"
wait_gone "Запуск спутника"

# The reference: the circle's document beside its diagram.
menu Right Down Right Return
wait_window "Математическая справка"
# The first opening starts the browser engine: give a slow machine time to show the page.
for _ in $(seq 60); do
    sleep 0.5
    shot reference
    [ "$(fraction reference $((wx + 16)) $((wy + 16)) 633 678 '#ffffff')" \< 0.99 ] && break
done
expect_fraction "reference: window colour" reference $((wx + 1000)) $((wy + 600)) 100 50 '#ffffff' '>' 0.99
expect_fraction "reference: the circle diagram at 670,45" reference $((wx + 670)) $((wy + 45)) 217 217 '#ffffff' '<' 0.98
expect_fraction "reference: the document shows text" reference $((wx + 16)) $((wy + 16)) 633 678 '#ffffff' '<' 0.99
click 941 684 # "Назад"
wait_gone "Математическая справка"

# The rules of use, beside the main window; "Назад" hides them.
menu Left Down Return
wait_window "Правила пользования"
shot_until rules fraction_is rules $((wx + 8)) $((wy + 8)) 481 257 '#ffffff' '<' 0.97
expect_fraction "rules: text in the memo" rules $((wx + 8)) $((wy + 8)) 481 257 '#ffffff' '<' 0.97
click 61 276 # "Назад"
wait_gone "Правила пользования"

# "Выход" ends the program.
wx=$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^X=//p')
wy=$my
click 940 656
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not end after \"Выход\""
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || { cat "$work/program.log" "$work/program.err" >&2; fail "the program ended with status $status"; }
echo "ok: \"Выход\" ended the program with status 0"

# Only as root, where the browser engine cannot start its sandbox, does it say so.
printed=$(grep -vx "Sandboxing disabled by user." "$work/program.err" || true)
[ "$(id -u)" -eq 0 ] || printed=$(cat "$work/program.err")
[ -z "$printed" ] || fail "the program printed on stderr: $printed"
echo "ok: nothing on stderr, the first reference opening included"

expect_nothing_left
