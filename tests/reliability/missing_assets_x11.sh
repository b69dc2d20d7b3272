#!/usr/bin/env bash
# The real program with one picture or sound missing, in a real window: for each of
# the 21 assets, a copy of the build's layout (bin/quorvel beside Resources/) without
# that file. The program must show its board, survive a refused press and make a move
# that the computer answers, and end with status 0 on Ctrl+Q. It names the missing
# file on stderr, and says nothing more but, for a missing Boo or Pchin, an unhandled
# NilObjectException of the press that plays it.
# Usage: missing_assets_x11.sh path/to/quorvel
set -euo pipefail
BINARY=$(readlink -f "$1")
RESOURCES=$(dirname "$(dirname "$BINARY")")/Resources
source "$(dirname "$0")/../support/x11session.sh"

ASSETS=(Black.png White.png Backpicture.png WoodButton0.png WoodButton1.png gButton.png rButton.png
    rButtonX.png yButton.png yButtonD.png poof0.png poof1.png poof2.png poof3.png poof4.png
    SliderHead SliderLine Pinpon.aiff Boo.aiff Pchin.aiff Wea.aiff)
[ "${#ASSETS[@]}" -eq 21 ] || fail "the list should hold 21 assets"

scenario_without() {
    local asset=$1 root="$E2E_TMP/without-$1"
    mkdir -p "$root/bin"
    cp -r "$RESOURCES" "$root/Resources"
    rm "$root/Resources/$asset"
    ln "$BINARY" "$root/bin/quorvel" 2>/dev/null || cp "$BINARY" "$root/bin/quorvel"

    start_game "$root/bin/quorvel"
    # A refused press far from the centre (Boo), then a move next to it (Pchin).
    click_cell 0
    click_cell 113
    ! wait_until 0.3 game_ended || fail "the program ended during play: $(cat "$E2E_TMP/game.log")"
    # The move and the computer's answer, as far as the pictures left show them: the
    # white stone on 113 (read as nothing without White.png) and a second black stone
    # (none at all without Black.png). Without Pchin the turn ends at its first sound,
    # before the stone is placed, and the board stays as it opened.
    local white=2 blacks=2
    case "$asset" in
    Pchin.aiff) white=0 blacks=1 ;;
    Black.png) blacks=0 ;;
    White.png) white=0 ;;
    esac
    if [ "$asset" = Pchin.aiff ]; then
        ! wait_until 0.5 board_differs "$(opening_board)" || fail "the board changed without Pchin: $BOARD"
    else
        wait_until 5 board_shows 113 "$white" "$blacks" ||
            fail "the board does not show the move on 113 ($white) and $blacks black stones: $BOARD"
    fi
    quit_game || {
        kill "$GAME_PID"
        fail "Ctrl+Q did not end the program"
    }
    [ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
    local reports expected=""
    reports=$(grep '^Unhandled' "$E2E_TMP/game.log" || true)
    case "$asset" in
    Boo.aiff | Pchin.aiff) expected="Unhandled NilObjectException in MouseDown" ;;
    esac
    [ "$reports" = "$expected" ] || fail "reports '${reports}', expected '${expected}'"
    # Nothing else is said but the missing file, named once.
    local missing="quorvel: cannot load $root/Resources/$asset: no such file"
    game_reported_nothing "${missing//./\\.}" ${expected:+"$expected"}
}

start_x
run_scenarios "missing assets" "${ASSETS[@]/#/without }"
