#!/usr/bin/env bash
# The real program with one picture or sound missing, in a real window: for each of
# the 21 assets, a copy of the build's layout (bin/quorvel beside Resources/) without
# that file. The program must show its board, survive a refused press and a move, and
# end with status 0 on Ctrl+Q; only a missing Boo or Pchin may be reported, as an
# unhandled NilObjectException of the press that plays it.
# Usage: missing_assets_x11.sh path/to/quorvel
set -euo pipefail
BINARY=$(readlink -f "$1")
RESOURCES=$(dirname "$(dirname "$BINARY")")/Resources
source "$(dirname "$0")/../e2e/x11session.sh"

ASSETS=(Black.png White.png Backpicture.png WoodButton0.png WoodButton1.png gButton.png rButton.png
    rButtonX.png yButton.png yButtonD.png poof0.png poof1.png poof2.png poof3.png poof4.png
    SliderHead SliderLine Pinpon.aiff Boo.aiff Pchin.aiff Wea.aiff)
[ "${#ASSETS[@]}" -eq 21 ] || fail "the list should hold 21 assets"

start_x
failures=0
for asset in "${ASSETS[@]}"; do
    root="$E2E_TMP/without-$asset"
    mkdir -p "$root/bin"
    cp -r "$RESOURCES" "$root/Resources"
    rm "$root/Resources/$asset"
    ln "$BINARY" "$root/bin/quorvel" 2>/dev/null || cp "$BINARY" "$root/bin/quorvel"

    start_game "$root/bin/quorvel"
    # A refused press far from the centre (Boo), then a move next to it (Pchin).
    click_cell 0
    click_cell 113
    sleep 0.2
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
        echo "FAIL without $asset: the program ended during play: $(cat "$E2E_TMP/game.log")" >&2
        failures=$((failures + 1))
        continue
    fi
    if ! quit_game; then
        echo "FAIL without $asset: Ctrl+Q did not end the program" >&2
        failures=$((failures + 1))
        kill "$GAME_PID"
        continue
    fi
    status=$QUIT_STATUS
    reports=$(grep '^Unhandled' "$E2E_TMP/game.log" || true)
    case "$asset" in
    Boo.aiff | Pchin.aiff) expected="Unhandled NilObjectException in MouseDown" ;;
    *) expected="" ;;
    esac
    if [ "$status" -ne 0 ]; then
        echo "FAIL without $asset: exit status $status" >&2
        failures=$((failures + 1))
    elif [ "$reports" != "$expected" ]; then
        echo "FAIL without $asset: reports '${reports}', expected '${expected}'" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || fail "$failures of ${#ASSETS[@]} cases failed"
echo "missing assets: ${#ASSETS[@]} passed, 0 failed"
