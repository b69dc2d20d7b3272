#!/usr/bin/env bash
# Under a compositing manager the opacity slider really blends the board window with
# what lies behind it (the root window): at the slider's left end the board shows at a
# fifth of its strength, never vanishing.
set -euo pipefail
BINARY=$(readlink -f "$1")
source "$(dirname "$0")/x11session.sh"

start_x compositor
start_game "$BINARY"

brightness() { # screenshot, x, y in board-window coordinates
    read -r ox oy < <(window_origin)
    convert "$1" -format "%[fx:int(255*p{$((ox + $2)),$((oy + $3))}.intensity)]" info:
    echo
}
screenshot "$E2E_TMP/opaque.png"
before=$(brightness "$E2E_TMP/opaque.png" 300 8)
[ "$before" -gt 120 ] || fail "the board's edge is too dark to judge: $before"

press_at 167 637
xdotool mousemove_relative --sync -- -100 0
xdotool mouseup 1
sleep 1
screenshot "$E2E_TMP/faint.png"
after=$(brightness "$E2E_TMP/faint.png" 300 8)
root=$(convert "$E2E_TMP/faint.png" -format "%[fx:int(255*p{2,2}.intensity)]" info:)
awk -v a="$after" -v b="$before" -v r="$root" 'BEGIN {
        expected = 0.2 * b + 0.8 * r
        exit !(a > expected - 12 && a < expected + 12 && (a - r > 4 || r - a > 4)) }' ||
    fail "at the slider's left end the board should blend at 0.2: board $before, root $root, blended $after"
echo "compositor: 1 passed, 0 failed"
