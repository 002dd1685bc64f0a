#!/usr/bin/env bash
# Plays the first moments in a real window, with a real mouse: xvfb-run window_test.sh PROGRAM
set -euo pipefail

data=$(mktemp -d)
# The graphics driver keeps memory until the process ends.
ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 "$1" --data-dir "$data" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$data"' EXIT

mouse() {
    xdotool mousemove --window "$(xdotool search --name Grimhallow | tail -n 1)" "$@"
}

tap_accept() {
    mouse 270 705 click 1 sleep 0.5
}

drag_towards_money() {
    mouse 270 690 mousedown 1 sleep 0.2
    mouse 230 750 sleep 0.3 mouseup 1 sleep 0.5
}

is_saved() {
    [[ $(sqlite3 -readonly "$data/save.db" "SELECT value > 0 FROM prefs WHERE key = '$1'" 2>/dev/null) == 1 ]]
}

# The game may be slow to start on a busy machine, so a gesture is repeated until the save shows its effect.
repeat_until_saved() {
    for _ in {1..100}; do
        is_saved "$2" && return
        "$1" || sleep 0.5
    done
    echo "$1 never led to $2 being saved" >&2
    exit 1
}

repeat_until_saved tap_accept PrivacyPolicyAccepted
repeat_until_saved drag_towards_money Money
xdotool search --name Grimhallow windowsize 900 600 sleep 1
kill -TERM $game
wait $game
is_saved Money
