#!/usr/bin/env bash
# The real program on a HiDPI screen: at QT_SCALE_FACTOR=2 the board window's device
# pixels are the twice-size pictures composed as the window composes them (a stone over
# the board, a grid line as sharp as in the twice-size background), not the plain ones
# blown up; at scale 1 they are the plain pictures; and a missing Black@2x.png shows the
# plain stone, enlarged, without a word on stderr. One 2560 × 2048 screen serves all.
# Usage: hidpi_test.sh path/to/quorvel [folder for screenshots]
set -euo pipefail
BINARY=$(readlink -f "$1")
OUT=${2:-$PWD/hidpi-shots}
RESOURCES=$(dirname "$(dirname "$BINARY")")/Resources
HERE=$(dirname "$(readlink -f "$0")")
mkdir -p "$OUT"
source "$HERE/../support/x11session.sh"

# start_scaled_game SCALE BINARY: the game on the xcb platform at that scale; sets WID
# once its board window, SCALE times the board's size, is shown.
start_scaled_game() {
    SCALE=$1
    export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$1
    launch_game "$2"
    WID=""
    wait_until 20 scaled_board_shown || fail "no board window of ${SCALE}x its size (log: $(cat "$E2E_TMP/game.log"))"
}
scaled_board_shown() {
    WID=$(game_windows_of_size "$((WindowWidth * SCALE))x$((WindowHeight * SCALE))" | head -1)
    [ -n "$WID" ]
}

# The window's device pixels of a cell (or of any logical rectangle) into a file.
capture() { # FILE LEFT TOP WIDTH HEIGHT, in the window's logical pixels
    local ox oy
    read -r ox oy < <(window_origin)
    # A failed import must not leave an older capture in the file to be compared.
    rm -f "$1"
    import -window root -crop "$(($4 * SCALE))x$(($5 * SCALE))+$((ox + $2 * SCALE))+$((oy + $3 * SCALE))" \
        +repage "$1" || fail "import could not capture the screen into $1"
}
capture_cell() { capture "$1" "$(cell_left "$2")" "$(cell_top "$2")" "$CellSize" "$CellSize"; }
cell_left() { echo $((BoardLeft + CellSize * ($1 % Columns))); }
cell_top() { echo $((BoardTop + CellSize * ($1 / Columns))); }

# expected FILE BACKGROUND [STONE] LEFT TOP WIDTH HEIGHT: the background picture's
# rectangle, in its own pixels, with the stone picture laid over it at the rectangle's
# corner, enlarged pixel by pixel to SCALE times the size when the pictures are smaller.
expected() {
    local file=$1 background=$2 stone=$3 left=$4 top=$5 width=$6 height=$7 k
    k=$(($(identify -format %w "png:$RESOURCES/$background") / WindowWidth))
    local -a over=()
    [ -z "$stone" ] || over=("png:$RESOURCES/$stone" -geometry "+$((left * k))+$((top * k))" -composite)
    rm -f "$file"
    convert "png:$RESOURCES/$background" "${over[@]}" \
        -crop "$((width * k))x$((height * k))+$((left * k))+$((top * k))" +repage \
        -filter point -resize "$((SCALE / k * 100))%" "$file" || fail "convert could not make $file"
}
expected_cell() { expected "$1" "$2" "$3" "$(cell_left "$4")" "$(cell_top "$4")" "$CellSize" "$CellSize"; }

# measure_difference FILE EXPECTED: sets DIFFERENCE to the largest difference of any
# channel of any pixel, in percent. When no difference can be measured the scenario
# fails: a file that cannot be read, pictures of different sizes (compare would look
# for the smaller inside the larger, and answer 0 where it fits), or compare failing
# (status 2, a message in place of the metric).
measure_difference() {
    local sizes out status=0
    sizes=$(identify -format '%wx%h\n' "$1" "$2" 2>&1) || fail "identify could not read $1 or $2: $sizes"
    [ "$(sort -u <<<"$sizes" | wc -l)" -eq 1 ] || fail "$1 and $2 differ in size: $(tr '\n' ' ' <<<"$sizes")"
    out=$(compare -metric PAE "$1" "$2" null: 2>&1) || status=$?
    [ "$status" -le 1 ] && [[ $out =~ ^[0-9.e+-]+\ \(([0-9.e+-]+)\)$ ]] ||
        fail "compare could not compare $1 with $2 (status $status): $out"
    DIFFERENCE=$(awk -v f="${BASH_REMATCH[1]}" 'BEGIN {printf "%d", f * 100 + 0.5}')
}
# shows FILE EXPECTED [PERCENT]: answers whether they differ by at most PERCENT (2).
shows() {
    measure_difference "$1" "$2"
    [ "$DIFFERENCE" -le "${3:-2}" ]
}

cell_shows() { # CELL PICTURE BACKGROUND
    capture_cell "$E2E_TMP/got.png" "$1"
    expected_cell "$E2E_TMP/want.png" "$3" "$2" "$1"
    shows "$E2E_TMP/got.png" "$E2E_TMP/want.png"
}

# A move and the computer's answer; then the centre's black stone, the new white one
# and a stretch of bare grid are the given pictures, pixel for pixel.
play_and_compare() { # BACKGROUND BLACK WHITE
    local cx cy ox oy
    read -r cx cy < <(cell_center 113)
    read -r ox oy < <(window_origin)
    xdotool mousemove --sync $((ox + cx * SCALE)) $((oy + cy * SCALE)) click 1
    wait_until 5 cell_shows 113 "$3" "$1" || fail "cell 113 is not $3 over $1 (off by $DIFFERENCE %)"
    cell_shows 112 "$2" "$1" || fail "cell 112 is not $2 over $1 (off by $DIFFERENCE %)"
    # The bottom right corner of the grid, far from the stones: its outer square and
    # two lines each way.
    capture "$E2E_TMP/grid.png" 505 500 120 120
    expected "$E2E_TMP/grid-want.png" "$1" "" 505 500 120 120
    shows "$E2E_TMP/grid.png" "$E2E_TMP/grid-want.png" || fail "the grid is not $1's (off by $DIFFERENCE %)"
    import -window "$WID" "$OUT/scale-$SCALE.png" || fail "import could not capture the board window"
}

scenario_sharp_pictures_at_scale_2() {
    start_scaled_game 2 "$BINARY"
    play_and_compare Backpicture@2x.png Black@2x.png White@2x.png
    # The plain stone blown up is visibly another picture: the comparison can tell them apart.
    capture_cell "$E2E_TMP/got.png" 112
    expected_cell "$E2E_TMP/plain.png" Backpicture.png Black.png 112
    ! shows "$E2E_TMP/got.png" "$E2E_TMP/plain.png" 10 || fail "the stone at scale 2 looks like Black.png blown up"
    quit_game || fail "Ctrl+Q did not end the program"
}

scenario_plain_pictures_at_scale_1() {
    start_scaled_game 1 "$BINARY"
    play_and_compare Backpicture.png Black.png White.png
    quit_game || fail "Ctrl+Q did not end the program"
}

scenario_missing_sharp_stone_falls_back_silently() {
    local root="$E2E_TMP/without-sharp-black"
    mkdir -p "$root/bin"
    cp -r "$RESOURCES" "$root/Resources"
    rm "$root/Resources/Black@2x.png"
    ln "$BINARY" "$root/bin/quorvel" 2>/dev/null || cp "$BINARY" "$root/bin/quorvel"
    start_scaled_game 2 "$root/bin/quorvel"
    # Black.png, enlarged by the window, over the sharp board.
    capture_cell "$E2E_TMP/got.png" 112
    expected_cell "$E2E_TMP/want.png" Backpicture@2x.png "" 112
    convert "$E2E_TMP/want.png" \( "png:$RESOURCES/Black.png" -filter point -resize 200% \) -composite \
        "$E2E_TMP/want.png" || fail "convert could not lay Black.png over the board"
    shows "$E2E_TMP/got.png" "$E2E_TMP/want.png" 12 || fail "cell 112 is not Black.png enlarged (off by $DIFFERENCE %)"
    quit_game || fail "Ctrl+Q did not end the program"
    game_reported_nothing
}

puff_window() { game_windows_of_size "$((PoofSize * SCALE))x$((PoofSize * SCALE))" | head -1; }
puff_shown() { [ -n "$(puff_window)" ]; }
# The smoke's white in the puff window's square: sets PUFF_X, PUFF_Y (device pixels) and SMOKE.
smoke_seen() {
    local puff
    puff=$(puff_window)
    [ -n "$puff" ] || return 1
    rm -f "$OUT/puff-$SCALE.png"
    import -window root "$OUT/puff-$SCALE.png" || fail "import could not capture the screen"
    read -r PUFF_X PUFF_Y < <(window_origin "$puff")
    SMOKE=$(convert "$OUT/puff-$SCALE.png" -crop "$((PoofSize * SCALE))x$((PoofSize * SCALE))+$PUFF_X+$PUFF_Y" \
        +repage -fx "r > 0.85 && g > 0.85 && b > 0.85" -format "%[fx:int(mean * w * h)]" info:) ||
        fail "convert could not count the smoke's pixels"
    [ "$SMOKE" -gt $((300 * SCALE * SCALE)) ]
}

puff_gone() { ! puff_shown; }

# Played to the computer's win at scale 2: the puff of smoke is twice the size, at the
# place it takes at scale 1 counted in the window's pixels, with smoke as white as its
# frames' and the board around the smoke (the window is shaped to the frames without a
# compositor).
scenario_puff_at_scale_2() {
    start_scaled_game 2 "$BINARY"
    local ox oy place ending
    # The first move beside the centre, as a player opens; then the move chooser's.
    click_cell 113
    wait_until 5 board_differs "$(opening_board)" || fail "the first move was not answered"
    play_until_the_computer_wins "$HERE/choose_move.awk" puff_shown
    SMOKE=0
    wait_until 1 smoke_seen || fail "no smoke was seen in the puff window ($SMOKE white pixels)"
    read -r ox oy < <(window_origin)
    place="$(((PUFF_X - ox) / SCALE)) $(((PUFF_Y - oy) / SCALE))"
    puff_shows_board "$OUT/puff-$SCALE.png" "$PUFF_X" "$PUFF_Y" $((PoofSize * SCALE))
    # Which ending the game reached, read from the board once the puff is gone: the
    # computer's five puffs at (500, 20) from the board's corner, the user's overline
    # at (325, 340).
    wait_until 5 puff_gone || fail "the puff window is still shown after its last frame"
    ending=$(game_ending "$(read_board)")
    case "$ending" in
    "computer's five") [ "$place" = "500 20" ] || fail "the puff of the computer's five is at $place of the board" ;;
    "user's overline") [ "$place" = "325 340" ] || fail "the puff of the user's overline is at $place of the board" ;;
    *) fail "the puff is shown but the board shows no ending: $(read_board)" ;;
    esac
    quit_game || fail "Ctrl+Q did not end the program"
    # The puff's window is shaped in device pixels through X directly: no X error.
    game_reported_nothing
}

start_x --screen 2560x2048x24
run_scenarios hidpi sharp_pictures_at_scale_2 plain_pictures_at_scale_1 missing_sharp_stone_falls_back_silently \
    puff_at_scale_2
