#!/usr/bin/env bash
# The game on a Wayland desktop whose session exports QT_QPA_PLATFORM=wayland for every
# Qt program (weston with XWayland here): it still comes up on X11 through XWayland,
# its board follows a drag of its background, and it prints nothing.
# Usage: wayland_desktop_test.sh path/to/quorvel
set -euo pipefail
BINARY=$(readlink -f "$1")
HERE=$(dirname "$(readlink -f "$0")")
source "$HERE/../support/x11session.sh"

scenario_comes_up_on_xwayland_and_drags() {
    start_game env QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-0 "$BINARY"
    [ -S "$XDG_RUNTIME_DIR/wayland-0" ] || fail "weston's Wayland socket is missing, so the choice was not tested"
    local x0 y0
    read -r x0 y0 < <(window_origin)
    drag_background
    wait_until 5 board_at $((x0 + 80)) $((y0 + 60)) || fail "the board is at $(window_origin), not $((x0 + 80)) $((y0 + 60))"
    click_cell 113
    wait_until 5 board_shows 113 2 2 || fail "no white stone on 113 with the computer's answer: $BOARD"
    quit_game || fail "Ctrl+Q did not end the program"
    [ "$GAME_STATUS" -eq 0 ] || fail "the program ended with status $GAME_STATUS"
    [ ! -s "$E2E_TMP/game.log" ] || fail "the program printed: $(cat "$E2E_TMP/game.log")"
}

start_x --wm weston
run_scenarios wayland_desktop comes_up_on_xwayland_and_drags
