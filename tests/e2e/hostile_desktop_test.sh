#!/usr/bin/env bash
# The real program on a hostile desktop: its X connection cut (xkill, a logout), the
# X server gone, no display at all, and screens smaller than the board. Each scenario
# starts what it needs, which ends with it.
# Usage: hostile_desktop_test.sh path/to/quorvel
set -euo pipefail
BINARY=$(readlink -f "$1")
source "$(dirname "$0")/../support/x11session.sh"

game_ends() { wait_until 5 game_ended || fail "the game still runs"; }

# A process that died of a signal ends with a status above 128.
expect_no_signal() {
    [ "$GAME_STATUS" -lt 128 ] || fail "ended by signal $((GAME_STATUS - 128)): $(cat "$E2E_TMP/game.log")"
}

# The X connection killed: the game ends without a signal.
scenario_connection_killed() {
    start_x
    start_game "$BINARY"
    xdotool windowkill "$WID"
    game_ends
    expect_no_signal
}

# The X server gone: the game ends without a signal.
scenario_server_gone() {
    start_x
    start_game "$BINARY"
    kill "$XVFB_PID"
    game_ends
    expect_no_signal
}

# No display: one line and status 1.
scenario_no_display() {
    local out status
    out=$(env -u DISPLAY "$BINARY" 2>&1) && status=0 || status=$?
    [ "$status" -eq 1 ] || fail "status $status without DISPLAY: $out"
    grep -q "cannot open the X11 display (DISPLAY is not set); Quorvel needs an X11 display" <<<"$out" ||
        fail "message: $out"
    [ "$(wc -l <<<"$out")" -eq 1 ] || fail "more than one line: $out"
    # A display nobody serves.
    out=$(DISPLAY=:4095 "$BINARY" 2>&1) && status=0 || status=$?
    [ "$status" -eq 1 ] || fail "status $status on a dead display: $out"
    grep -q 'cannot open the X11 display ":4095"' <<<"$out" || fail "message: $out"
}

# The board's top-left corner (its close and minimise buttons) lies on the screen.
expect_corner_on_screen() { # expected x, or "any"
    read -r ox oy < <(window_origin)
    [ "$ox" -ge 0 ] && [ "$oy" -ge 0 ] || fail "the board's corner is off the screen at $ox,$oy"
    [ "$1" = any ] || [ "$ox" -eq "$1" ] || fail "the board is at $ox,$oy, not centred across at x $1"
}

# An 800x600 screen: the board's corner on the screen, centred across.
scenario_small_screen() {
    start_x --screen 800x600x24
    start_game "$BINARY"
    # 650 wide fits 800: still centred across; 680 high does not fit 600.
    expect_corner_on_screen $(((800 - WindowWidth) / 2))
    [ "$(window_origin)" = "75 0" ] || fail "placed at $(window_origin)"
    quit_game || fail "Ctrl+Q did not end the program"
}

first_window_shown() {
    WID=$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | head -1)
    [ -n "$WID" ]
}

# Scaled twice on 1280x1024: the board's corner on the screen.
scenario_scaled_screen() {
    start_x
    QT_SCALE_FACTOR=2 launch_game "$BINARY"
    wait_until 10 first_window_shown || fail "no window"
    [ "$(window_size "$WID")" = "$((2 * WindowWidth))x$((2 * WindowHeight))" ] || fail "size $(window_size "$WID")"
    expect_corner_on_screen 0
    quit_game || fail "Ctrl+Q did not end the program"
}

start_session_bus
run_scenarios "hostile desktop" connection_killed server_gone no_display small_screen scaled_screen
