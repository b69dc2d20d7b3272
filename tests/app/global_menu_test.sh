#!/usr/bin/env bash
# On a desktop with a global menu bar (a registrar of global menus on the session
# bus), the board window registers its menus there once it has shown, and a
# secondary press on the board then opens no menu of its own; Ctrl+Q still ends the
# game with 0. Without a registrar the menus open on a secondary press (menus_test.sh).
# Usage: global_menu_test.sh path/to/quorvel path/to/menu_registrar
set -euo pipefail
BINARY=$(readlink -f "$1")
REGISTRAR=$(readlink -f "$2")
source "$(dirname "$0")/../support/x11session.sh"

# The game's shown windows that bypass the window manager, as a menu does.
popup_shown() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null); do
        [ "$w" != "$WID" ] || continue
        xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}
board_registered() { grep -q "^RegisterWindow $WID /" "$E2E_TMP/registrar.log"; }

scenario_menus_go_to_the_global_menu_bar() {
    "$REGISTRAR" >"$E2E_TMP/registrar.log" 2>&1 {E2E_NAP_FD}<&- &
    track_pid $!
    wait_until 10 grep -q '^ready' "$E2E_TMP/registrar.log" || fail "no registrar: $(cat "$E2E_TMP/registrar.log")"
    start_game "$BINARY"
    wait_until 10 board_registered || fail "the board window $WID did not register its menus: $(cat "$E2E_TMP/registrar.log")"
    pointer_at "$BackgroundX" "$BackgroundY"
    xdotool click 3
    nap 1
    ! popup_shown || fail "a secondary press opened the menus on the board, beside the global menu bar"
    quit_game || fail "Ctrl+Q did not end the program"
    [ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
}

start_x
run_scenarios "global menu bar" menus_go_to_the_global_menu_bar
