# The board window seen and pressed as a player does: its size and place, the mouse in
# its coordinates, and its 225 cells read from a screenshot. Sourced by x11session.sh;
# WID is the board window, E2E_TMP the session's folder.

window_size() {
    xwininfo -id "$1" 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# A window's absolute top-left corner as "X Y" (the board's when no id is given).
window_origin() {
    xwininfo -id "${1:-$WID}" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}'
}

# Moves the pointer to the screen's X Y and waits until it is there. xdotool's --sync
# waits for a motion, and none comes when the pointer already rests there.
pointer_to() {
    local x y
    read -r x y < <(on_screen xdotool getmouselocation | sed 's/x:\([0-9]*\) y:\([0-9]*\).*/\1 \2/')
    [ "$x $y" = "$1 $2" ] || on_screen xdotool mousemove --sync "$1" "$2"
}

# Mouse actions in board-window coordinates. The window's pixels are SCALE device
# pixels wide (QT_SCALE_FACTOR, a whole number; 1 when unset).
pointer_at() {
    read -r ox oy < <(window_origin)
    pointer_to $((ox + $1 * ${SCALE:-1})) $((oy + $2 * ${SCALE:-1}))
}
press_at() {
    pointer_at "$1" "$2"
    on_screen xdotool mousedown 1
}
release_at() {
    pointer_at "$1" "$2"
    on_screen xdotool mouseup 1
}
click_at() {
    press_at "$1" "$2"
    on_screen xdotool mouseup 1
}
click_cell() {
    read -r cx cy < <(cell_center "$1")
    click_at "$cx" "$cy"
}

screenshot() {
    park_pointer
    on_screen import -window root "$1"
}

# Reads all 225 cells from a screenshot (a fresh one when none is named, uncompressed:
# a PNG of a large screen takes a second to write and read): one digit per
# cell, 0 empty, 1 black, 2 white. Each cell is judged by one pixel a little below and
# right of its centre (the centre itself lies on the grid lines): dark is black, bright
# grey is white, wood is empty.
read_board() {
    local shot=${1:-$E2E_TMP/board.miff} fmt="" i x y
    [ -n "${1:-}" ] || screenshot "$shot"
    read -r ox oy < <(window_origin)
    for ((i = 0; i < Columns * Columns; i++)); do
        x=$((ox + (BoardLeft + CellSize * (i % Columns) + CellSize / 2 + 7) * ${SCALE:-1}))
        y=$((oy + (BoardTop + CellSize * (i / Columns) + CellSize / 2 + 7) * ${SCALE:-1}))
        fmt+="%[fx:int(255*p{$x,$y}.r)],%[fx:int(255*p{$x,$y}.g)],%[fx:int(255*p{$x,$y}.b)] "
    done
    convert "$shot" -format "$fmt" info: | tr ' ' '\n' | grep -v '^$' | awk -F, '
        {
            max = $1; min = $1
            for (k = 2; k <= 3; k++) { if ($k > max) max = $k; if ($k < min) min = $k }
            printf "%s", (max < 100 ? 1 : (min > 160 && max - min < 40 ? 2 : 0))
        }
        END { print "" }'
}

# The board as the game opens it: one black stone on the centre.
opening_board() { printf '0%.0s' $(seq 112) && printf 1 && printf '0%.0s' $(seq 112); }

# drag_background: presses the board's background and drags it by (80, 60) in four steps
# of the pointer, then lets it go.
drag_background() {
    local step
    press_at "$BackgroundX" "$BackgroundY"
    for step in "4 3" "30 20" "26 22" "20 15"; do
        on_screen xdotool mousemove_relative --sync -- $step
        nap 0.05
    done
    on_screen xdotool mouseup 1
}
board_at() { [ "$(window_origin)" = "$1 $2" ]; }

stone_count() { tr -cd "$2" <<<"$1" | wc -c; }

# board_shows CELL DIGIT [BLACKS]: reads the board into BOARD and answers whether the
# cell holds the digit (and the board that many black stones).
board_shows() {
    BOARD=$(read_board)
    [ "${BOARD:$1:1}" = "$2" ] && { [ -z "${3:-}" ] || [ "$(stone_count "$BOARD" 1)" -eq "$3" ]; }
}
# board_is BOARD: reads the board into BOARD and answers whether it equals the given one.
board_is() {
    BOARD=$(read_board)
    [ "$BOARD" = "$1" ]
}
board_differs() { ! board_is "$1"; }

# play_until_the_computer_wins CHOOSER SHOWN: plays the moves the awk program CHOOSER
# picks from the board, each waited for until the board changes or the command SHOWN
# (the puff of smoke is shown) succeeds, and returns once it does; fails when it has
# not after 60 moves.
play_until_the_computer_wins() {
    local turn board move refused=""
    for turn in $(seq 60); do
        board=$(read_board)
        move=$(awk -v avoid="$refused" -f "$1" <<<"$board")
        [ "$move" -ge 0 ] || fail "no free cell to play: $board"
        click_cell "$move"
        # A refused move (a double three, taken back) leaves the board as it was, where
        # the chooser would pick the same cell again: it is left out from then on.
        wait_until 3 move_answered "$2" "$board" || refused="$refused $move"
        if "$2"; then
            return 0
        fi
    done
    fail "the computer did not win within 60 moves"
}
move_answered() { "$1" || board_differs "$2"; }

# longest_line BOARD DIGIT: the most stones of that digit in a row on the board, across,
# down or along either diagonal.
longest_line() {
    awk -v d="$2" '{
        split("0 1 1 1", dr, " "); split("1 0 1 -1", dc, " ")
        best = 0
        for (i = 0; i < 225; i++) {
            if (substr($0, i + 1, 1) != d) continue
            for (k = 1; k <= 4; k++) {
                n = 0; r = int(i / 15); c = i % 15
                while (r >= 0 && r < 15 && c >= 0 && c < 15 && substr($0, r * 15 + c + 1, 1) == d) {
                    n++; r += dr[k]; c += dc[k]
                }
                if (n > best) best = n
            }
        }
        print best
    }' <<<"$1"
}

# game_ending BOARD: how a finished game ended, read from its stones: "user's overline"
# (six or more white in a row), "computer's five" (five black), "user's five" (five
# white); nothing while no line ends it.
game_ending() {
    local white black
    white=$(longest_line "$1" 2)
    black=$(longest_line "$1" 1)
    if [ "$white" -ge 6 ]; then
        echo "user's overline"
    elif [ "$black" -ge 5 ]; then
        echo "computer's five"
    elif [ "$white" -eq 5 ]; then
        echo "user's five"
    fi
}

# The board window's opacity as the window manager reads it, and whether it is within
# 0.02 of a fraction: the property is a 32-bit fraction of full opacity.
opacity() { xprop -id "$WID" _NET_WM_WINDOW_OPACITY 2>/dev/null | sed -n 's/.*= //p'; }
opacity_near() {
    local o
    o=$(opacity)
    [ -n "$o" ] && awk -v o="$o" -v want="$1" 'BEGIN { r = o / 4294967295; exit !(r > want - 0.02 && r < want + 0.02) }'
}

# "R G B" of a screenshot's pixel.
pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
    echo
}

# puff_shows_board SHOT X Y SIZE: fails unless the board (wood, not black) shows at the
# corners of the puff window's square at X Y of the screenshot, where every frame of
# the smoke is transparent: the window is see-through even without a compositor.
puff_shows_board() {
    local shot=$1 x=$2 y=$3 size=$4 corner cx cy r g b
    for corner in "2 $((size - 2))" "2 2" "$((size - 3)) $((size - 3))"; do
        read -r cx cy <<<"$corner"
        read -r r g b < <(pixel "$shot" $((x + cx)) $((y + cy)))
        [ "$r" -gt 150 ] && [ "$((r - b))" -gt 40 ] || fail "the board does not show around the smoke at $corner: $r $g $b"
    done
}
