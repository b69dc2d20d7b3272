#!/usr/bin/env bash
# The real program on a hostile desktop: its X connection cut (xkill, a logout), the
# X server gone, no display at all, and screens smaller than the board. Each scenario
# prints its own line; the script fails if any scenario failed.
set -uo pipefail
BINARY=$(readlink -f "$1")
source "$(dirname "$0")/x11session.sh"

passed=0
failed=0
# Each scenario runs in a subshell of its own, which ends what it started; errexit
# holds inside it because the subshell is no condition.
scenario() { # name, function
    local status
    (
        E2E_KEEP=1
        trap e2e_cleanup EXIT
        set -e
        "$2"
    )
    status=$?
    if [ "$status" -eq 0 ]; then
        echo "PASS: $1"
        passed=$((passed + 1))
    else
        echo "FAIL: $1" >&2
        failed=$((failed + 1))
    fi
}

# Waits up to 5 s for the game to end; sets ENDED_STATUS.
wait_for_end() {
    local i
    for i in $(seq 100); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$GAME_PID" 2>/dev/null; then
        echo "the game still runs" >&2
        return 1
    fi
    wait "$GAME_PID" && ENDED_STATUS=0 || ENDED_STATUS=$?
}

# A process that died of a signal ends with a status above 128.
expect_no_signal() {
    if [ "$ENDED_STATUS" -ge 128 ]; then
        echo "ended by signal $((ENDED_STATUS - 128)): $(cat "$E2E_TMP/game.log")" >&2
        return 1
    fi
}

connection_killed() {
    start_x
    start_game "$BINARY"
    xdotool windowkill "$WID"
    wait_for_end
    expect_no_signal
}

server_gone() {
    start_x
    start_game "$BINARY"
    kill "$XVFB_PID"
    wait_for_end
    expect_no_signal
}

no_display() {
    local out status
    out=$(env -u DISPLAY "$BINARY" 2>&1) && status=0 || status=$?
    [ "$status" -eq 1 ] || { echo "status $status without DISPLAY: $out" >&2; return 1; }
    grep -q "cannot open the X11 display (DISPLAY is not set); Quorvel needs an X11 display" <<<"$out" ||
        { echo "message: $out" >&2; return 1; }
    [ "$(wc -l <<<"$out")" -eq 1 ] || { echo "more than one line: $out" >&2; return 1; }
    # A display nobody serves.
    out=$(DISPLAY=:4095 "$BINARY" 2>&1) && status=0 || status=$?
    [ "$status" -eq 1 ] || { echo "status $status on a dead display: $out" >&2; return 1; }
    grep -q 'cannot open the X11 display ":4095"' <<<"$out" || { echo "message: $out" >&2; return 1; }
}

# The board's top-left corner (its close and minimise buttons) lies on the screen.
expect_corner_on_screen() { # expected x, or "any"
    read -r ox oy < <(window_origin)
    if [ "$ox" -lt 0 ] || [ "$oy" -lt 0 ]; then
        echo "the board's corner is off the screen at $ox,$oy" >&2
        return 1
    fi
    if [ "$1" != any ] && [ "$ox" -ne "$1" ]; then
        echo "the board is at $ox,$oy, not centred across at x $1" >&2
        return 1
    fi
}

small_screen() {
    E2E_SCREEN=800x600x24 start_x
    start_game "$BINARY"
    # 650 wide fits 800: still centred across; 680 high does not fit 600.
    expect_corner_on_screen $(((800 - 650) / 2))
    [ "$(window_origin)" = "75 0" ] || { echo "placed at $(window_origin)" >&2; return 1; }
    quit_game
}

scaled_screen() {
    start_x
    QT_SCALE_FACTOR=2 HOME="$E2E_TMP/home" SDL_AUDIODRIVER=dummy "$BINARY" >"$E2E_TMP/game.log" 2>&1 &
    GAME_PID=$!
    E2E_PIDS+=($GAME_PID)
    local i
    WID=""
    for i in $(seq 200); do
        WID=$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | head -1 || true)
        [ -n "$WID" ] && break
        sleep 0.05
    done
    [ -n "$WID" ] || { echo "no window" >&2; return 1; }
    [ "$(window_size "$WID")" = "1300x1360" ] || { echo "size $(window_size "$WID")" >&2; return 1; }
    expect_corner_on_screen 0
    quit_game
}

scenario "the X connection killed: the game ends without a signal" connection_killed
scenario "the X server gone: the game ends without a signal" server_gone
scenario "no display: one line and status 1" no_display
scenario "an 800x600 screen: the board's corner on the screen, centred across" small_screen
scenario "scaled twice on 1280x1024: the board's corner on the screen" scaled_screen
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
