#!/usr/bin/env bash
# Usage: window.sh GAME PLAYTEST
# Plays the real executable in a real window: from the cover into room 1, a tap, a kill, and a resume.
set -euo pipefail
game=$1
playtest=$2

if [[ -z ${INSIDE_XVFB:-} ]]; then
    if message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR timeout 60 "$game" 2>&1) ||
        [[ $message != *display* || $message == *$'\n'* ]]; then
        echo "Without a display the game must say so in one line and fail, but it said: $message" >&2
        exit 1
    fi
    INSIDE_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24' "$0" "$@"
fi

home=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -9 "$pid"; rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/.local/share LANGUAGE=en SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

# Repeats the command until it succeeds.
wait_until() {
    local deadline=$((SECONDS + 120))
    until "$@"; do
        if ((SECONDS > deadline)) || ! kill -0 "$pid"; then
            echo "Gave up waiting for: $*" >&2
            cat "$home/log" >&2
            exit 1
        fi
        sleep 0.2
    done
}

logged() { grep -q "$1" "$home/log"; }
find_window() { window=$(xdotool search --onlyvisible --name '^Vexholm$'); }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# The room's record as the game has stored it.
record() { printf 'resume 1\nrecord\n' | "$playtest" --home "$home" -; }
store() { cat "$XDG_DATA_HOME"/vexholm/Vexholm_Room_1.json 2>/dev/null || true; }
store_differs_from() { [[ $(store) != "$1" ]]; }

# Where the driver would tap the last object, after it has tapped the others.
place() {
    printf 'tap %s\n' "$@" | sed '$s/^tap/where/' | "$playtest" --home "$home" -
}

start_game() {
    "$game" 2>"$home/log" &
    pid=$!
    wait_until find_window
    wait_until logged 'Loaded.*Menu'
}

kill_game() {
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

# Taps the objects in turn, the last of which starts the room. A screen is there as soon as the tap before it has been
# handled, so these need no pauses.
enter_room() {
    local step
    for ((step = 1; step <= $#; ++step)); do
        places[step]=$(place "${@:1:step}")
    done
    start_game
    for ((step = 1; step <= $#; ++step)); do
        click ${places[step]}
    done
    wait_until logged 'Loaded.*Room1'
}

tap_guide() {
    local before
    before=$(store)
    click 800 540 # the middle of the guide's box
    wait_until store_differs_from "$before"
}

expect_record() {
    local actual
    actual=$(record)
    [[ $actual == "$1" ]] || { echo "The record is $actual, not $1" >&2; exit 1; }
}

enter_room CoverScreen.playButton LevelSelectScreen.levelButton1
tap_guide
kill_game
expect_record 010201

# Only a room that was resumed adds its next tap to the first.
enter_room CoverScreen.playButton LevelSelectScreen.levelButton1 LoadSaveScreen.loadButton
tap_guide
kill_game
expect_record 01020101
