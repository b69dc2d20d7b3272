#!/usr/bin/env bash
# The real program played with the keyboard alone, as `xdotool key` types it: the board
# cursor where the arrows put it and gone after a pointer motion, a refused move that
# reads as the same refused click, a whole game to the computer's win, Ctrl+N, the
# slider and the close button reached by Tab; and the cursor's frame sharp at scale 2.
# The scenarios share one game and run in order, each building on the one before.
# Usage: keyboard_test.sh path/to/quorvel [folder for screenshots]
set -euo pipefail
BINARY=$(readlink -f "$1")
OUT=${2:-$PWD/keyboard-shots}
HERE=$(dirname "$(readlink -f "$0")")
mkdir -p "$OUT"
source "$HERE/../support/x11session.sh"

# The cursor frame's two bands, outer and inner, each 2 pixels wide (gui/qt/FocusMark.h).
OUTER="16 28 92"
INNER="255 216 26"
StatusLeft=277
StatusTop=632
StatusWidth=200
StatusHeight=20

# Where the cursor is: scenarios run in subshells, so it is kept in a file.
cursor() { cat "$E2E_TMP/cursor"; }
set_cursor() { echo "$1" >"$E2E_TMP/cursor"; }

# keys_to CELL: types the arrows that take the cursor from where it is to the cell.
keys_to() {
    local from to keys=() d
    from=$(cursor)
    to=$1
    for ((d = to % Columns - from % Columns; d > 0; d--)); do keys+=(Right); done
    for ((d = to % Columns - from % Columns; d < 0; d++)); do keys+=(Left); done
    for ((d = to / Columns - from / Columns; d > 0; d--)); do keys+=(Down); done
    for ((d = to / Columns - from / Columns; d < 0; d++)); do keys+=(Up); done
    [ ${#keys[@]} -eq 0 ] || xdotool key --delay 30 "${keys[@]}"
    set_cursor "$to"
}

# frame_band SHOT CELL OFFSET: the colour OFFSET device pixels inside the cell's left
# edge, halfway down.
cell_left() { echo $(((BoardLeft + CellSize * ($1 % Columns)) * ${SCALE:-1})); }
band_at() {
    local ox oy s=${SCALE:-1}
    read -r ox oy < <(window_origin)
    pixel "$1" $((ox + $(cell_left "$2") + $3)) $((oy + (BoardTop + CellSize * ($2 / Columns) + CellSize / 2) * s))
}
close_to() { # "R G B" "R G B": within 8 on each channel
    local a b
    read -ra a <<<"$1"
    read -ra b <<<"$2"
    for i in 0 1 2; do
        [ $((a[i] - b[i])) -le 8 ] && [ $((b[i] - a[i])) -le 8 ] || return 1
    done
}
# cursor_on SHOT CELL: the frame's outer band, then its inner band, along the cell's edge.
cursor_on() {
    close_to "$(band_at "$1" "$2" 0)" "$OUTER" && close_to "$(band_at "$1" "$2" $((2 * ${SCALE:-1})))" "$INNER"
}
cursor_shown_on() {
    screenshot "$E2E_TMP/cursor.png"
    cursor_on "$E2E_TMP/cursor.png" "$1"
}
cursor_gone_from() {
    screenshot "$E2E_TMP/cursor.png"
    ! cursor_on "$E2E_TMP/cursor.png" "$1"
}

status_crop() {
    local ox oy
    read -r ox oy < <(window_origin)
    screenshot "$E2E_TMP/status-shot.miff"
    convert "$E2E_TMP/status-shot.miff" -crop "${StatusWidth}x$StatusHeight+$((ox + StatusLeft))+$((oy + StatusTop))" \
        +repage "$1"
}

# The first arrow shows the cursor on the only stone, unmoved; each arrow then moves it.
scenario_arrows_move_the_cursor() {
    local step=0 key expected
    for key in "Right 112" "Left 111" "Up 96" "Up 81"; do
        read -r key expected <<<"$key"
        xdotool key "$key"
        wait_until 2 cursor_shown_on "$expected" || fail "no cursor on $expected after $key"
        cp "$E2E_TMP/cursor.png" "$OUT/cursor-$((step++))-$key-$expected.png"
    done
    set_cursor 81
    cursor_on "$E2E_TMP/cursor.png" 96 && fail "the cursor also stayed on 96"
    return 0
}

# Space on a cell far from every stone is refused, as a click there is: the board and
# the status text stay. A pointer motion then hides the cursor.
scenario_refused_move_reads_as_a_refused_click() {
    local before
    before=$(read_board)
    status_crop "$E2E_TMP/status-before.png"
    xdotool key space
    ! wait_until 0.5 board_differs "$before" || fail "Space on cell 81 changed the board: $BOARD"
    status_crop "$OUT/status-after-key.png"
    click_cell 81
    ! wait_until 0.5 board_differs "$before" || fail "a click on cell 81 changed the board: $BOARD"
    status_crop "$OUT/status-after-click.png"
    [ "$(compare -metric AE "$OUT/status-after-key.png" "$OUT/status-after-click.png" null: 2>&1)" = 0 ] ||
        fail "the status text after the refused key differs from that after the refused click"
    [ "$(compare -metric AE "$E2E_TMP/status-before.png" "$OUT/status-after-key.png" null: 2>&1)" = 0 ] ||
        fail "a refused key changed the status text"
    xdotool mousemove_relative --sync 5 5
    wait_until 2 cursor_gone_from 81 || fail "the cursor still shows after a pointer motion"
    cp "$E2E_TMP/cursor.png" "$OUT/cursor-after-pointer-motion.png"
}

poof_shown() { [ -n "$(game_windows_of_size "${PoofSize}x$PoofSize" | head -1)" ]; }
move_answered() { poof_shown || board_differs "$1"; }

# The moves of choose_move.awk, each by arrows and Space, until the puff of smoke.
scenario_keyboard_game_to_the_computers_win() {
    local turn board move refused=""
    xdotool key Right # shows the cursor again, on the last stone placed: the center
    wait_until 2 cursor_shown_on 112 || fail "the first key after the pointer did not show the cursor on 112"
    set_cursor 112
    for turn in $(seq 60); do
        board=$(read_board)
        # The computer's winning stone shows a moment before its puff of smoke does.
        if [ -n "$(game_ending "$board")" ]; then
            wait_until 5 poof_shown || fail "the game ended without a puff of smoke: $board"
            screenshot "$OUT/computer-won.png"
            return 0
        fi
        # The first white stone goes next to the center; then choose_move.awk chooses.
        move=113
        [ "$turn" -eq 1 ] || move=$(awk -v avoid="$refused" -f "$HERE/choose_move.awk" <<<"$board")
        [ "$move" -ge 0 ] || fail "no free cell to play: $board"
        keys_to "$move"
        xdotool key space
        # A double three is taken back, leaving the board as it was: that cell is left
        # out from then on, as a player would.
        if ! wait_until 3 move_answered "$board"; then
            refused="$refused $move"
            continue
        fi
        wait_until 2 board_shows "$move" 2 || fail "no white stone on $move: $BOARD"
        if poof_shown; then
            screenshot "$OUT/computer-won.png"
            return 0
        fi
    done
    fail "the computer did not win within 60 moves"
}

scenario_ctrl_n_starts_a_new_game() {
    xdotool key ctrl+n
    wait_until 5 board_is "$(opening_board)" || fail "Ctrl+N did not start a new game: $BOARD"
}

mark_around_slider() {
    local ox oy
    read -r ox oy < <(window_origin)
    screenshot "$E2E_TMP/mark.png"
    close_to "$(pixel "$E2E_TMP/mark.png" $((ox + 77 - 4)) $((oy + 640)))" "$OUTER"
}

# Tab from the board passes the three title buttons and the reset button to the
# slider, which shows the focus mark; Home, Left and End set the opacity.
scenario_tab_to_the_slider() {
    xdotool key --delay 50 Tab Tab Tab Tab Tab
    wait_until 2 mark_around_slider || fail "no focus mark around the slider after five Tabs"
    cp "$E2E_TMP/mark.png" "$OUT/slider-focused.png"
    xdotool key Home
    wait_until 5 opacity_near 0.2 || fail "Home did not set the opacity to 0.2"
    xdotool key Right Right
    wait_until 5 opacity_near 0.36 || fail "two Rights did not set the opacity to 0.36"
    xdotool key End
    wait_until 5 opacity_near 1 || fail "End did not make the window opaque"
}

# Shift+Tab back to the close button; Space runs the quit animation as a click does.
scenario_close_button_by_keyboard() {
    xdotool key --delay 50 shift+Tab shift+Tab shift+Tab shift+Tab
    expect_animated_quit xdotool key space
}

scaled_board_shown() {
    WID=$(game_windows_of_size "$((WindowWidth * SCALE))x$((WindowHeight * SCALE))" | head -1)
    [ -n "$WID" ]
}

# At scale 2 the frame's bands are whole device pixels: 4 of the outer colour, then 4
# of the inner one, with nothing blended between them.
scenario_sharp_at_scale_2() {
    start_x --screen 1600x1500x24
    export SCALE=2 QT_SCALE_FACTOR=2
    launch_game "$BINARY"
    WID=""
    wait_until 20 scaled_board_shown || fail "no board window of twice its size (log: $(cat "$E2E_TMP/game.log"))"
    wait_until 5 board_window_active || fail "the board window did not take the focus"
    xdotool key Right
    wait_until 5 cursor_shown_on 112 || fail "no cursor on 112 at scale 2"
    cp "$E2E_TMP/cursor.png" "$OUT/cursor-scale2.png"
    local i
    for i in 0 1 2 3; do
        [ "$(band_at "$E2E_TMP/cursor.png" 112 "$i")" = "$OUTER" ] || fail "outer band pixel $i: $(band_at "$E2E_TMP/cursor.png" 112 "$i")"
        [ "$(band_at "$E2E_TMP/cursor.png" 112 $((i + 4)))" = "$INNER" ] || fail "inner band pixel $i: $(band_at "$E2E_TMP/cursor.png" 112 $((i + 4)))"
    done
}

start_x
start_game "$BINARY"
run_scenarios keyboard arrows_move_the_cursor refused_move_reads_as_a_refused_click \
    keyboard_game_to_the_computers_win ctrl_n_starts_a_new_game tab_to_the_slider close_button_by_keyboard \
    sharp_at_scale_2
