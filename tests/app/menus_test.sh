#!/usr/bin/env bash
# The menus of the real program in a real window: a secondary press anywhere on the
# board opens them; About and Help open their windows from there while the game
# goes on underneath, and the desktop's close shuts them alone; Ctrl+Q shrinks the
# window away and ends the program with 0.
# The scenarios share one game and run in order, each building on the one before.
# Usage: menus_test.sh path/to/quorvel
set -euo pipefail
BINARY=$(readlink -f "$1")
source "$(dirname "$0")/../support/x11session.sh"

# The game's shown windows other than the board, one "id override-redirect name" a line.
other_windows() {
    game_window_ids | while read -r w; do
        [ "$w" = "$WID" ] && continue
        local redirect
        redirect=$(xwininfo -id "$w" 2>/dev/null | awk '/Override Redirect State:/ {print $4}')
        echo "$w ${redirect:-?} $(xdotool getwindowname "$w" 2>/dev/null)"
    done || true
}

# A shown window of the game that matches the awk condition: sets FOUND to its id.
window_matching() {
    FOUND=$(other_windows | awk "$1 {print \$1; exit}")
    [ -n "$FOUND" ]
}
# Waits up to 10 s for such a window and prints its id.
wait_window() {
    wait_until 10 window_matching "$1" || return 1
    echo "$FOUND"
}
POPUP='$2 == "yes"'
PANEL='$2 == "no"'
ABOUT='$2 == "no" && $3 == "Quorvel"'
no_popup() { ! window_matching "$POPUP"; }
about_panel() { wait_window "$ABOUT" || fail "no About panel is shown: $(other_windows)"; }

open_menus() {
    pointer_at "$BackgroundX" "$BackgroundY"
    xdotool click 3
    wait_window "$POPUP" >/dev/null || fail "no menu opened on a secondary press of the background"
}

# The game's own windows with the geometry "X Y W H".
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# Moves a window of the game beside the board, shrunk if needed, so that the
# screenshots read the board alone.
parked_at() { [ "$(window_origin "$1" | cut -d' ' -f1)" = "$2" ]; }
park_window() {
    local w=$1 top=$2 ox oy x
    read -r ox oy < <(window_origin)
    xdotool windowsize "$w" 300 200 2>/dev/null || true
    x=$((ox + WindowWidth + 10))
    [ $((x + 300)) -le 1280 ] || x=$((ox - 310))
    [ "$x" -ge 0 ] || x=0
    xdotool windowmove --sync "$w" "$x" "$top" 2>/dev/null || true
    wait_until 2 parked_at "$w" "$x" || true
}

# A secondary press on a cell opens the menus too (the cells cover most of the
# board), and so does a second press at once after Esc has closed them: Qt takes that
# press for a double click.
scenario_menus_on_a_cell_and_again_after_esc() {
    local cx cy
    read -r cx cy < <(cell_center 0)
    pointer_at "$cx" "$cy"
    xdotool click 3
    wait_window "$POPUP" >/dev/null || fail "no menu opened on a secondary press of a cell"
    xdotool key Escape
    wait_until 2 no_popup || fail "Esc did not close the menu"
    xdotool click 3
    wait_window "$POPUP" >/dev/null || fail "no menu opened on a second secondary press right after Esc"
    xdotool key Escape
    wait_until 2 no_popup || fail "Esc did not close the menu"
    [ "$(read_board)" = "$(opening_board)" ] || fail "the secondary presses played a stone: $(read_board)"
}

# The popup opens on a secondary press and is no board; About is chosen in it from the
# keyboard: the third menu (ヘルプ), its second item.
scenario_about_from_keyboard() {
    open_menus
    local popup about
    popup=$(wait_window "$POPUP")
    [ "$(window_size "$popup")" != "${WindowWidth}x$WindowHeight" ] || fail "the popup is the board"
    xdotool key Down Down Down Right Down Return
    about=$(wait_window "$ABOUT") || fail "About opened no window: $(other_windows)"
    wait_until 2 no_popup || fail "the menu stayed open after a choice"
    park_window "$about" 0
}

# The game goes on with the panel open.
scenario_plays_with_about_open() {
    click_cell 113
    wait_until 5 board_shows 113 2 2 ||
        fail "a click on a cell did not play, or the computer did not answer, with the About panel open: $BOARD"
}

# Help, from the mouse: the help item is the first of the third menu.
scenario_help_from_mouse() {
    local about popup submenu help px py pw ph sx sy sw sh
    about=$(about_panel)
    open_menus
    popup=$(wait_window "$POPUP")
    read -r px py pw ph < <(geometry "$popup")
    pointer_to $((px + pw / 2)) $((py + ph * 5 / 6))
    xdotool click 1
    submenu=$(wait_window "$POPUP && \$1 != $popup") || fail "the help menu did not open"
    read -r sx sy sw sh < <(geometry "$submenu")
    pointer_to $((sx + sw / 2)) $((sy + sh / 4))
    xdotool click 1
    help=$(wait_window "$PANEL && \$1 != $about") || fail "Help opened no window: $(other_windows)"
    park_window "$help" 400
}

# The game goes on with both windows open: the first free cell next to the white stone.
scenario_plays_with_help_open() {
    local board cell
    board=$(read_board)
    for cell in 98 99 114 127 128 129 97 112; do
        [ "${board:$cell:1}" = 0 ] && break
    done
    click_cell "$cell"
    wait_until 5 board_shows "$cell" 2 3 ||
        fail "a click on cell $cell did not play, or the computer did not answer, with the help window open: $BOARD"
}

three_panels() { [ "$(other_windows | awk "$PANEL" | wc -l)" -gt 2 ]; }

# About a second time brings the same panel back, not a second one.
scenario_about_again_same_panel() {
    open_menus
    xdotool key Down Down Down Right Down Return
    wait_until 5 no_popup || fail "the menu stayed open after a choice"
    ! wait_until 0.5 three_panels || fail "About a second time did not bring back the same panel: $(other_windows)"
    [ "$(other_windows | awk "$PANEL" | wc -l)" -eq 2 ] || fail "the About panel or the help window went away: $(other_windows)"
}

window_gone() { ! other_windows | awk '{print $1}' | grep -qx "$1"; }

# The desktop's close on the help viewer (wmctrl -c) and on the About panel (Alt+F4)
# closes that window alone: the game goes on, and About opens again afterwards.
scenario_closing_help_and_about_leaves_the_game() {
    local about help
    about=$(about_panel)
    help=$(wait_window "$PANEL && \$1 != $about") || fail "no help window: $(other_windows)"
    wmctrl -i -c "$help"
    wait_until 5 window_gone "$help" || fail "wmctrl -c left the help window open: $(other_windows)"
    xdotool windowactivate --sync "$about" 2>/dev/null || true
    wait_until 2 window_active "$about" || fail "the About panel did not take the focus"
    xdotool key alt+F4
    wait_until 5 window_gone "$about" || fail "Alt+F4 left the About panel open: $(other_windows)"
    ! wait_until 0.5 game_ended || fail "closing the About panel ended the game"
    board_window_shown || fail "the board went away with the About panel"
    open_menus
    xdotool key Down Down Down Right Down Return
    about_panel >/dev/null
}

# Ctrl+Q, typed while the About panel has the focus: the menu shortcuts belong to the
# application. The board shrinks away, then the program ends with status 0.
scenario_ctrl_q_from_about() {
    local about
    about=$(about_panel)
    xdotool windowactivate --sync "$about" 2>/dev/null || true
    wait_until 2 window_active "$about" || fail "the About panel did not take the focus"
    expect_animated_quit xdotool key ctrl+q
}

start_x
start_game "$BINARY"
[ "$(read_board)" = "$(opening_board)" ] || fail "the game did not open with one black stone on the centre"
run_scenarios menus menus_on_a_cell_and_again_after_esc about_from_keyboard plays_with_about_open help_from_mouse \
    plays_with_help_open about_again_same_panel closing_help_and_about_leaves_the_game ctrl_q_from_about
