#!/usr/bin/env bash
# The menus of the real program in a real window: a secondary press on the board's
# background opens them; About and Help open their windows from there while the game
# goes on underneath; Ctrl+Q shrinks the window away and ends the program with 0.
# Usage: menus_test.sh path/to/quorvel
set -euo pipefail
BINARY=$(readlink -f "$1")
source "$(dirname "$0")/../e2e/x11session.sh"

# The game's shown windows other than the board, one "id override-redirect name" a line.
other_windows() {
    xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | while read -r w; do
        [ "$w" = "$WID" ] && continue
        local redirect
        redirect=$(xwininfo -id "$w" 2>/dev/null | awk '/Override Redirect State:/ {print $4}')
        echo "$w ${redirect:-?} $(xdotool getwindowname "$w" 2>/dev/null)"
    done || true
}

# Waits until a shown window of the game matches the awk condition; prints its id.
wait_window() {
    local condition=$1 i w
    for i in $(seq 200); do
        w=$(other_windows | awk "$condition {print \$1; exit}")
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.05
    done
    return 1
}

open_menus() {
    read -r ox oy < <(window_origin)
    xdotool mousemove $((ox + 10)) $((oy + 300)) sleep 0.1 click 3
    wait_window '$2 == "yes"' >/dev/null || fail "no menu opened on a secondary press of the background"
    sleep 0.1
}

# Moves a window of the game beside the board, shrunk if needed, so that the
# screenshots read the board alone.
park_window() {
    local w=$1 top=$2 ox oy x
    read -r ox oy < <(window_origin)
    xdotool windowsize "$w" 300 200 2>/dev/null || true
    x=$((ox + 660))
    [ $((x + 300)) -le 1280 ] || x=$((ox - 310))
    [ "$x" -ge 0 ] || x=0
    xdotool windowmove "$w" "$x" "$top" 2>/dev/null || true
    sleep 0.2
}

stones() { tr -cd "$2" <<<"$1" | wc -c; }

start_x
start_game "$BINARY"
screenshot "$E2E_TMP/start.png"
board=$(read_board "$E2E_TMP/start.png")
[ "${board:112:1}" = 1 ] || fail "no black stone on the centre: $board"

# --- the menus open on a secondary press; the popup lists the three menus
open_menus
popup=$(wait_window '$2 == "yes"')
[ "$(window_size "$popup")" != "650x680" ] || fail "the popup is the board"

# --- About, from the keyboard: the third menu (ヘルプ), its second item
xdotool key Down Down Down Right Down Return
about=$(wait_window '$2 == "no" && $3 == "Quorvel"') || fail "About opened no window: $(other_windows)"
[ -z "$(other_windows | awk '$2 == "yes"')" ] || fail "the menu stayed open after a choice"
park_window "$about" 0

# The game goes on with the panel open.
click_cell 113
sleep 0.3
screenshot "$E2E_TMP/after-about.png"
board=$(read_board "$E2E_TMP/after-about.png")
[ "${board:113:1}" = 2 ] || fail "a click on a cell did not play with the About panel open: $board"
[ "$(stones "$board" 1)" -eq 2 ] || fail "the computer did not answer with the About panel open: $board"

# --- Help, from the mouse: the help item is the first of the third menu
open_menus
popup=$(wait_window '$2 == "yes"')
read -r px py pw ph < <(xwininfo -id "$popup" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
xdotool mousemove --sync $((px + pw / 2)) $((py + ph * 5 / 6)) click 1
submenu=$(wait_window '$2 == "yes" && $1 != '"$popup") || fail "the help menu did not open"
read -r sx sy sw sh < <(xwininfo -id "$submenu" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
xdotool mousemove --sync $((sx + sw / 2)) $((sy + sh / 4)) click 1
help=$(wait_window '$2 == "no" && $1 != '"$about") || fail "Help opened no window: $(other_windows)"
park_window "$help" 400

# The game goes on with both windows open: the first free cell next to the white stone.
for cell in 98 99 114 127 128 129 97 112; do
    [ "${board:$cell:1}" = 0 ] && break
done
click_cell "$cell"
sleep 0.3
screenshot "$E2E_TMP/after-help.png"
next=$(read_board "$E2E_TMP/after-help.png")
[ "${next:$cell:1}" = 2 ] || fail "a click on cell $cell did not play with the help window open: $next"
[ "$(stones "$next" 1)" -eq 3 ] || fail "the computer did not answer with the help window open: $next"

# --- About a second time brings the same panel back, not a second one
open_menus
xdotool key Down Down Down Right Down Return
sleep 0.5
count=$(other_windows | awk '$2 == "no"' | wc -l)
[ "$count" -eq 2 ] || fail "About a second time did not bring back the same panel: $(other_windows)"

# --- Ctrl+Q, typed while the About panel has the focus: the menu shortcuts belong to
# the application. The board shrinks away, then the program ends with status 0.
xdotool windowactivate --sync "$about" 2>/dev/null || true
sleep 0.2
[ "$(xdotool getactivewindow)" = "$about" ] || fail "the About panel did not take the focus"
xdotool key ctrl+q
shapes=()
for i in $(seq 400); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    shape=$(xwininfo -id "$WID" 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} /Map State:/ {m=$3}
        END {print w "x" h ":" m}' || true)
    [ -n "$shape" ] && shapes+=("$shape")
    sleep 0.005
done
if kill -0 "$GAME_PID" 2>/dev/null; then fail "Ctrl+Q did not end the program"; fi
wait "$GAME_PID" && status=0 || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
printf '%s\n' "${shapes[@]}" | awk -F'[x:]' '$1 > 0 && $1 < 650 && $3 == "IsViewable" {found = 1} END {exit !found}' ||
    fail "no shrinking frame was seen before the end: ${shapes[*]}"
grep -q Unhandled "$E2E_TMP/game.log" && fail "the program reported: $(cat "$E2E_TMP/game.log")"
echo "menus: 1 passed, 0 failed"
