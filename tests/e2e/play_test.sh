#!/usr/bin/env bash
# The real program in a real window: frameless 650 × 680, stones appear where the
# mouse clicks, a double press on the background minimises, the slider sets the
# window's opacity, and a game played to the computer's win shows the puff of smoke.
# The scenarios share one game and run in order, each building on the one before.
# Usage: play_test.sh path/to/quorvel [folder for screenshots]
# Under openbox, or the window manager E2E_WM names (mutter, weston: see start_x).
set -euo pipefail
BINARY=$(readlink -f "$1")
OUT=${2:-$PWD/e2e-shots}
HERE=$(dirname "$(readlink -f "$0")")
mkdir -p "$OUT"
source "$HERE/../support/x11session.sh"

scenario_frameless_window() {
    [ "$(window_size "$WID")" = "${WindowWidth}x$WindowHeight" ] || fail "window is $(window_size "$WID")"
    local extents
    extents=$(xprop -id "$WID" _NET_FRAME_EXTENTS 2>/dev/null | sed 's/.*= //')
    case "$extents" in
    "" | *"not found"* | "0, 0, 0, 0") ;;
    *) fail "the window has a frame: $extents" ;;
    esac
    # A compositing window manager (mutter) shows a new window through a short
    # animation first.
    wait_until 5 board_is "$(opening_board)" || fail "the board does not show one black stone on the centre: $BOARD"
    screenshot "$OUT/opened.png"
}

# White appears where clicked, and black answers at once.
scenario_move_and_answer() {
    click_cell 113
    wait_until 5 board_shows 113 2 2 || fail "no white stone on 113 with the computer's answer: $BOARD"
    screenshot "$OUT/first-move.png"
}

scenario_far_click_refused() {
    local before
    before=$(read_board)
    click_cell 0
    ! wait_until 0.5 board_differs "$before" || fail "a far click changed the board: $BOARD"
}

# The board follows a drag of its background from the point pressed, whoever moves it
# (the game itself, or the window manager it hands the drag to); a press that does not
# move leaves it where it is.
scenario_drag_moves_board() {
    local x0 y0
    read -r x0 y0 < <(window_origin)
    drag_background
    wait_until 5 board_at $((x0 + 80)) $((y0 + 60)) || fail "the board is at $(window_origin), not $((x0 + 80)) $((y0 + 60))"
    nap 0.6 # no double press with the next one
    click_at "$BackgroundX" "$BackgroundY"
    ! wait_until 0.5 board_moved_from $((x0 + 80)) $((y0 + 60)) || fail "a press without motion moved the board to $(window_origin)"
    window_state_is Normal || fail "a press without motion changed the window: $(xprop -id "$WID" WM_STATE)"
    screenshot "$OUT/dragged.png"
}
board_moved_from() { ! board_at "$1" "$2"; }

# Dragging the knob 40 pixels left sets the opacity to 0.6; dragging it back makes the
# window opaque again.
scenario_slider_sets_opacity() {
    if [ "$WM_NAME" = weston ]; then
        echo "skipped under weston: it ignores _NET_WM_WINDOW_OPACITY, so no window fades there"
        return 0
    fi
    press_at "$SliderKnobX" "$SliderKnobY"
    on_screen xdotool mousemove_relative --sync -- -20 0
    on_screen xdotool mousemove_relative --sync -- -20 0
    on_screen xdotool mouseup 1
    wait_until 5 opacity_near 0.6 || fail "opacity '$(opacity)' is not 0.6 after the drag"
    press_at $((SliderKnobX - 40)) "$SliderKnobY" # the knob, now 40 pixels to the left
    on_screen xdotool mousemove_relative --sync -- 200 0
    on_screen xdotool mouseup 1
    wait_until 5 opacity_near 1 || fail "opacity '$(opacity)' is not 1 after dragging back"
}

window_state_is() { xprop -id "$WID" WM_STATE 2>/dev/null | grep -q "$1"; }

scenario_double_press_minimises() {
    if [ "$WM_NAME" = weston ]; then
        echo "skipped under weston: it does not iconify X11 windows (WM_STATE stays Normal)"
        return 0
    fi
    local before
    before=$(read_board)
    pointer_at "$BackgroundX" "$BackgroundY"
    on_screen xdotool click --repeat 2 --delay 120 1
    wait_until 5 window_state_is Iconic || fail "a double press did not minimise: $(xprop -id "$WID" WM_STATE)"
    xdotool windowactivate --sync "$WID" 2>/dev/null || xdotool windowmap --sync "$WID"
    wait_until 5 window_state_is Normal || fail "the window did not come back"
    wait_until 5 board_window_active || fail "the window came back without the focus"
    # It paints its board again a moment after it is back; the scenarios after this
    # one read it.
    wait_until 5 board_is "$before" || fail "the board did not show again as it was: $BOARD"
}

poof_window() { game_windows_of_size "${PoofSize}x$PoofSize" | head -1; }
poof_shown() { [ -n "$(poof_window)" ]; }
poof_gone() { ! poof_shown; }

# White pixels of the smoke in the puff window's square of a screenshot.
smoke_pixels() {
    convert "$1" -crop "${PoofSize}x$PoofSize+$2+$3" +repage -fx "r > 0.85 && g > 0.85 && b > 0.85" \
        -format "%[fx:int(mean * w * h)]" info:
}
# Looks while the smoke is thick: the frames fade. Sets PUFF, PUFF_X, PUFF_Y, SMOKE.
thick_smoke() {
    PUFF=$(poof_window)
    [ -n "$PUFF" ] || return 1
    screenshot "$OUT/puff.png"
    read -r PUFF_X PUFF_Y < <(window_origin "$PUFF")
    SMOKE=$(smoke_pixels "$OUT/puff.png" "$PUFF_X" "$PUFF_Y")
    [ "$SMOKE" -gt 300 ]
}
puff_above() { xprop -id "$PUFF" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_ABOVE; }

# Plays until the computer wins (moves from choose_move.awk), then judges the puff:
# smoke over the board, and the board around the smoke. It stays above and leaves the
# focus with the board. Once it is gone, the board shows how the computer won, and the
# puff was at that ending's place from the board's corner: 500, 20 for the computer's
# five, 325, 340 for the user's overline (which the computer wins too). Both places lie
# over the board, so the smoke is over the board when its square shows more white with
# the puff than without (the board is the same, and the pointer parked, in both
# pictures: 50 pixels are a margin, the thinnest thick frame adds some 500).
scenario_computer_wins_with_puff() {
    local ox oy place ending bare
    play_until_the_computer_wins "$HERE/choose_move.awk" poof_shown
    # Judged first, while the puff is surely shown: the window manager drops the state
    # of a window that is hidden, and the smoke's pictures take a while to read on a
    # loaded machine. The window manager marks the window a moment after it shows; the
    # focus is judged once it has.
    PUFF=$(poof_window)
    SMOKE=0
    # weston's window manager has no "above" state (nor does the X server's stacking
    # order say what weston shows): there the screenshots alone judge the stacking.
    if [ "$WM_NAME" != weston ]; then
        wait_until 2 puff_above || fail "the puff window does not stay above: $(xprop -id "$PUFF" _NET_WM_STATE WM_STATE)"
    fi
    board_window_active || fail "the puff window took the focus"
    wait_until 1 thick_smoke || fail "no smoke was seen in the puff window (${SMOKE} white pixels)"
    puff_shows_board "$OUT/puff.png" "$PUFF_X" "$PUFF_Y" "$PoofSize"
    # It starts from where the board is now, after the drag.
    read -r ox oy < <(window_origin)
    place="$((PUFF_X - ox)) $((PUFF_Y - oy))"
    wait_until 5 poof_gone || fail "the puff window is still shown after its last frame"
    screenshot "$OUT/puff-gone.png"
    bare=$(smoke_pixels "$OUT/puff-gone.png" "$PUFF_X" "$PUFF_Y")
    [ "$SMOKE" -gt $((bare + 50)) ] || fail "the smoke is not over the board: $SMOKE white pixels with the puff, $bare without"
    BOARD=$(read_board)
    ending=$(game_ending "$BOARD")
    case "$ending" in
    "computer's five") [ "$place" = "500 20" ] || fail "the puff of the computer's five is at $place of the board" ;;
    "user's overline") [ "$place" = "325 340" ] || fail "the puff of the user's overline is at $place of the board" ;;
    *) fail "the puff was shown but the game ended in ${ending:-no ending}: $BOARD" ;;
    esac
}

# After the end a press on a free cell next to a white stone, a move during play,
# changes nothing.
scenario_clicks_ignored_after_end() {
    local board move
    board=$(read_board)
    move=$(awk -f "$HERE/choose_move.awk" <<<"$board")
    click_cell "$move"
    ! wait_until 0.5 board_differs "$board" || fail "a press on $move after the end changed the board: $BOARD"
}

# Reset: a press on the caption, released elsewhere, clears the board.
scenario_reset_clears_board() {
    press_at "$ResetX" "$ResetY"
    release_at 300 300
    wait_until 5 board_is "$(opening_board)" || fail "reset did not clear the board: $BOARD"
    screenshot "$OUT/reset.png"
}

# Ctrl+Q runs the quit animation and ends the program with status 0, having reported
# nothing.
scenario_ctrl_q_quits() {
    board_window_active || xdotool windowactivate --sync "$WID"
    expect_animated_quit xdotool key --window "$WID" ctrl+q
}

start_x
start_game "$BINARY"
run_scenarios e2e frameless_window move_and_answer far_click_refused drag_moves_board slider_sets_opacity \
    double_press_minimises computer_wins_with_puff clicks_ignored_after_end reset_clears_board ctrl_q_quits
