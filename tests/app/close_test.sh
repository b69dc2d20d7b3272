#!/usr/bin/env bash
# The desktop's close request on the real program's board window, under openbox: a
# pager's _NET_CLOSE_WINDOW (wmctrl -c) and Alt+F4 end the game as its Quit item does,
# the board shrinking away before the program ends with status 0; requests that keep
# coming meanwhile change nothing. Each scenario starts a game of its own.
# Usage: close_test.sh path/to/quorvel
set -euo pipefail
BINARY=$(readlink -f "$1")
source "$(dirname "$0")/../support/x11session.sh"

# The real X11 platform, whatever the environment running the tests chose.
export QT_QPA_PLATFORM=xcb

scenario_wmctrl_close() {
    start_game "$BINARY"
    expect_animated_quit wmctrl -i -c "$WID"
}

# Alt+F4 is the window manager's key: it reaches openbox, not the game, and openbox
# asks the focused window to close.
scenario_alt_f4() {
    start_game "$BINARY"
    expect_animated_quit xdotool key alt+F4
}

# Closes the board again and again, from both sides, for a second.
close_again_and_again() {
    local i
    for i in $(seq 30); do
        wmctrl -i -c "$WID" 2>/dev/null || true
        xdotool key alt+F4 2>/dev/null || true
        nap 0.03
    done
}

scenario_requests_during_the_animation() {
    start_game "$BINARY"
    close_again_and_again &
    track_pid $!
    expect_animated_quit wmctrl -i -c "$WID"
}

# Qt's own options reach Qt: the game runs on the display that -display names, with
# DISPLAY unset, and closes there as anywhere.
scenario_display_option() {
    start_game env -u DISPLAY "$BINARY" -display "$DISPLAY"
    expect_animated_quit wmctrl -i -c "$WID"
}

start_x
run_scenarios "desktop close" wmctrl_close alt_f4 requests_during_the_animation display_option
