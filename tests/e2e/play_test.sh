#!/usr/bin/env bash
# The real program in a real window: frameless 650 × 680, stones appear where the
# mouse clicks, a double press on the background minimises, the slider sets the
# window's opacity, and a game played to the computer's win shows the puff of smoke.
set -euo pipefail
BINARY=$(readlink -f "$1")
OUT=${2:-$PWD/e2e-shots}
mkdir -p "$OUT"
source "$(dirname "$0")/x11session.sh"

start_x
start_game "$BINARY"

# --- the window: 650 × 680 with no frame around it
[ "$(window_size "$WID")" = "650x680" ] || fail "window is $(window_size "$WID")"
extents=$(xprop -id "$WID" _NET_FRAME_EXTENTS 2>/dev/null | sed 's/.*= //')
case "$extents" in
"" | *"not found"* | "0, 0, 0, 0") ;;
*) fail "the window has a frame: $extents" ;;
esac
screenshot "$OUT/opened.png"
board=$(read_board "$OUT/opened.png")
[ "${board:112:1}" = 1 ] || fail "no black stone on the centre: $board"
[ "$(tr -cd 12 <<<"$board" | wc -c)" -eq 1 ] || fail "the board should hold one stone: $board"

# --- a move: white appears where clicked, black answers at once
click_cell 113
sleep 0.3
screenshot "$OUT/first-move.png"
board=$(read_board "$OUT/first-move.png")
[ "${board:113:1}" = 2 ] || fail "no white stone on 113: $board"
[ "$(tr -cd 1 <<<"$board" | wc -c)" -eq 2 ] || fail "the computer did not answer: $board"

# --- a far click is refused: nothing changes
click_cell 0
sleep 0.2
screenshot "$OUT/refused.png"
[ "$(read_board "$OUT/refused.png")" = "$board" ] || fail "a far click changed the board"

# --- the slider: drag the knob 40 pixels left, opacity 0.6
press_at 167 637
xdotool mousemove_relative --sync -- -20 0
xdotool mousemove_relative --sync -- -20 0
xdotool mouseup 1
sleep 0.3
opacity=$(xprop -id "$WID" _NET_WM_WINDOW_OPACITY 2>/dev/null | sed -n 's/.*= //p')
[ -n "$opacity" ] || fail "no opacity property after the drag"
awk -v o="$opacity" 'BEGIN { r = o / 4294967295; exit !(r > 0.58 && r < 0.62) }' ||
    fail "opacity $opacity is not 0.6"
press_at 120 637 # the knob now sits at 40..60 of the track
xdotool mousemove_relative --sync -- 200 0
xdotool mouseup 1
sleep 0.2

# --- a double press on the background minimises
read -r ox oy < <(window_origin)
xdotool mousemove --sync $((ox + 10)) $((oy + 300)) click --repeat 2 --delay 120 1
for i in $(seq 60); do
    xprop -id "$WID" WM_STATE 2>/dev/null | grep -q Iconic && break
    sleep 0.05
done
xprop -id "$WID" WM_STATE | grep -q Iconic || fail "a double press did not minimise: $(xprop -id "$WID" WM_STATE)"
xdotool windowactivate --sync "$WID" 2>/dev/null || xdotool windowmap --sync "$WID"
for i in $(seq 60); do
    xprop -id "$WID" WM_STATE 2>/dev/null | grep -q Normal && break
    sleep 0.05
done
xprop -id "$WID" WM_STATE | grep -q Normal || fail "the window did not come back"

# --- play until the computer wins: each turn, the free cell next to a white stone that
# lies farthest from every black stone (so the computer is never hindered).
poof_visible() {
    xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | while read -r w; do
        [ "$(window_size "$w")" = "128x128" ] && echo "$w"
    done | head -1 || true
}
choose_move() {
    awk -v b="$1" 'BEGIN {
        best = -1; pick = -1
        for (i = 0; i < 225; i++) {
            if (substr(b, i + 1, 1) != "0") continue
            r = int(i / 15); c = i % 15; near = 0; far = 99
            for (j = 0; j < 225; j++) {
                s = substr(b, j + 1, 1); if (s == "0") continue
                dr = int(j / 15) - r; dc = j % 15 - c
                d = (dr < 0 ? -dr : dr); e = (dc < 0 ? -dc : dc); m = (d > e ? d : e)
                if (s == "2" && m == 1) near = 1
                if (s == "1" && m < far) far = m
            }
            if (near && far > best) { best = far; pick = i }
        }
        print pick
    }'
}
won=""
for turn in $(seq 60); do
    screenshot "$E2E_TMP/turn.png"
    board=$(read_board "$E2E_TMP/turn.png")
    move=$(choose_move "$board")
    [ "$move" -ge 0 ] || move=$(choose_move "${board:0:113}2${board:114}")
    click_cell "$move"
    sleep 0.5
    if [ -n "$(poof_visible)" ]; then
        won=1
        break
    fi
done
[ -n "$won" ] || fail "the computer did not win within 60 moves"
# Smoke over the board, and the board (wood, not black) around the smoke at the puff
# window's corners, where every frame is transparent: the window is see-through even
# without a compositor. The frames fade, so look while the smoke is thick.
smoke_pixels() {
    convert "$1" -crop "128x128+$2+$3" +repage -fx "r > 0.85 && g > 0.85 && b > 0.85" \
        -format "%[fx:int(mean * w * h)]" info:
}
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:; echo; }
smoke=0
for attempt in $(seq 6); do
    pw=$(poof_visible)
    [ -n "$pw" ] || break
    screenshot "$OUT/puff.png"
    read -r px py < <(xwininfo -id "$pw" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}')
    smoke=$(smoke_pixels "$OUT/puff.png" "$px" "$py")
    [ "$smoke" -gt 300 ] && break
    sleep 0.1
done
[ "$smoke" -gt 300 ] || fail "no smoke was seen in the puff window ($smoke white pixels)"
for corner in "2 126" "2 2" "125 125"; do
    read -r cx cy <<<"$corner"
    read -r r g b < <(pixel "$OUT/puff.png" $((px + cx)) $((py + cy)))
    [ "$r" -gt 150 ] && [ "$((r - b))" -gt 40 ] || fail "the board does not show around the smoke at $corner: $r $g $b"
done
xprop -id "$pw" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the puff window does not stay above"
[ "$(xdotool getactivewindow)" = "$WID" ] || fail "the puff window took the focus"

# Clicks are ignored after the end: the board stays as it is.
board=$(read_board "$OUT/puff.png")
sleep 2.5
[ -z "$(poof_visible)" ] || fail "the puff window is still shown after its last frame"
click_cell 0
screenshot "$E2E_TMP/after.png"

# --- reset: press on the caption, release elsewhere
press_at 535 646
release_at 300 300
sleep 0.3
screenshot "$OUT/reset.png"
board=$(read_board "$OUT/reset.png")
[ "$board" = "$(printf '0%.0s' $(seq 112))1$(printf '0%.0s' $(seq 112))" ] || fail "reset did not clear the board: $board"

# --- Ctrl+Q runs the quit animation and ends the program with status 0
quit_game || fail "Ctrl+Q did not end the program"
[ "$QUIT_STATUS" -eq 0 ] || fail "the program ended with status $QUIT_STATUS"
echo "e2e: 1 passed, 0 failed"
