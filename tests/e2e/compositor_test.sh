#!/usr/bin/env bash
# Under a compositing manager the opacity slider really blends the board window with
# what lies behind it (the root window): at the slider's left end the board shows at a
# fifth of its strength, never vanishing.
# Usage: compositor_test.sh path/to/quorvel
set -euo pipefail
BINARY=$(readlink -f "$1")
source "$(dirname "$0")/../support/x11session.sh"

# A pixel's brightness in a screenshot, at a point in board-window coordinates, or on
# the screen with "root".
brightness() {
    local x=$2 y=$3
    if [ "$4" != root ]; then
        read -r ox oy < <(window_origin)
        x=$((ox + x))
        y=$((oy + y))
    fi
    convert "$1" -format "%[fx:int(255*p{$x,$y}.intensity)]" info:
    echo
}

# The board's edge at 0.2 of its strength over the root: sets BLENDED and ROOT.
blended_at_a_fifth() {
    screenshot "$E2E_TMP/faint.png"
    BLENDED=$(brightness "$E2E_TMP/faint.png" 300 8 board)
    ROOT=$(brightness "$E2E_TMP/faint.png" 2 2 root)
    awk -v a="$BLENDED" -v b="$1" -v r="$ROOT" 'BEGIN {
        expected = 0.2 * b + 0.8 * r
        exit !(a > expected - 12 && a < expected + 12 && (a - r > 4 || r - a > 4)) }'
}

scenario_slider_blends_with_root() {
    local before
    screenshot "$E2E_TMP/opaque.png"
    before=$(brightness "$E2E_TMP/opaque.png" 300 8 board)
    [ "$before" -gt 120 ] || fail "the board's edge is too dark to judge: $before"
    press_at "$SliderKnobX" "$SliderKnobY"
    xdotool mousemove_relative --sync -- -100 0
    xdotool mouseup 1
    wait_until 5 blended_at_a_fifth "$before" ||
        fail "at the slider's left end the board should blend at 0.2: board $before, root $ROOT, blended $BLENDED"
}

start_x --compositor
start_game "$BINARY"
run_scenarios compositor slider_blends_with_root
