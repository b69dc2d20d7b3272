# Shared pieces of the real-window tests: a private X server with a window manager,
# the game started on it, and small readers over xdotool, xprop and ImageMagick.
# Every process started here is recorded and ended by its PID.

E2E_PIDS=()
E2E_TMP=$(mktemp -d /tmp/quorvel-e2e.XXXXXX)

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${E2E_PIDS[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    E2E_PIDS=()
    [ -n "${E2E_KEEP:-}" ] || rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on a display of its own choosing (tests run side by side, so no number
# is picked by hand), then openbox (and picom when asked). A server that goes away
# before the window manager could use it is started afresh.
start_x() {
    local attempt i xvfb wm
    for attempt in 1 2 3; do
        : >"$E2E_TMP/display"
        Xvfb -displayfd 9 -screen 0 "${E2E_SCREEN:-1280x1024x24}" -nolisten tcp 9>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
        xvfb=$!
        for i in $(seq 200); do
            [ -s "$E2E_TMP/display" ] && break
            sleep 0.05
        done
        export DISPLAY=":$(tr -dc 0-9 <"$E2E_TMP/display")"
        if [ "$DISPLAY" != ":" ] && xdpyinfo >/dev/null 2>&1; then
            openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
            wm=$!
            for i in $(seq 200); do
                xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
                kill -0 "$wm" 2>/dev/null || break
                sleep 0.05
            done
            if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
                E2E_PIDS+=("$xvfb" "$wm")
                XVFB_PID=$xvfb
                break
            fi
            kill "$wm" 2>/dev/null || true
        fi
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
        [ "$attempt" -lt 3 ] || fail "no X server with a window manager on $DISPLAY: $(cat "$E2E_TMP/xvfb.log" "$E2E_TMP/openbox.log" 2>/dev/null)"
    done
    if [ "${1:-}" = compositor ]; then
        picom --backend xrender >"$E2E_TMP/picom.log" 2>&1 &
        E2E_PIDS+=($!)
        sleep 0.5
    fi
}

# Starts the game silently with a fresh HOME; sets GAME_PID and WID.
start_game() {
    local binary=$1
    HOME="$E2E_TMP/home" SDL_AUDIODRIVER=dummy "$binary" >"$E2E_TMP/game.log" 2>&1 &
    GAME_PID=$!
    E2E_PIDS+=($GAME_PID)
    mkdir -p "$E2E_TMP/home"
    WID=""
    local i
    for i in $(seq 200); do
        WID=$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | while read -r w; do
            [ "$(window_size "$w")" = "650x680" ] && echo "$w"
        done | head -1 || true)
        [ -n "$WID" ] && break
        sleep 0.05
    done
    [ -n "$WID" ] || fail "the board window did not appear (log: $(cat "$E2E_TMP/game.log"))"
    sleep 0.3
}

# Types Ctrl+Q to the board and waits up to 5 s for the game to end. Answers 1 when it
# is still running; otherwise sets QUIT_STATUS to its exit status.
quit_game() {
    local i
    xdotool windowactivate --sync "$WID" 2>/dev/null || true
    xdotool key --window "$WID" ctrl+q
    for i in $(seq 100); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$GAME_PID" 2>/dev/null && return 1
    wait "$GAME_PID" && QUIT_STATUS=0 || QUIT_STATUS=$?
}

window_size() {
    xwininfo -id "$1" 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# The window's absolute top-left corner as "X Y".
window_origin() {
    xwininfo -id "$WID" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}'
}

# Mouse actions in board-window coordinates.
press_at() {
    read -r ox oy < <(window_origin)
    xdotool mousemove --sync $((ox + $1)) $((oy + $2)) mousedown 1
}
release_at() {
    read -r ox oy < <(window_origin)
    xdotool mousemove --sync $((ox + $1)) $((oy + $2)) mouseup 1
}
click_at() {
    press_at "$1" "$2"
    sleep 0.05
    xdotool mouseup 1
    sleep 0.15
}
cell_centre() { echo $((45 + 40 * ($1 % 15))) $((40 + 40 * ($1 / 15))); }
click_cell() {
    read -r cx cy < <(cell_centre "$1")
    click_at "$cx" "$cy"
}

screenshot() {
    import -window root "$1"
}

# Reads all 225 cells from a screenshot: one digit per cell, 0 empty, 1 black, 2 white.
# Each cell is judged by one pixel a little below and right of its centre (the centre
# itself lies on the grid lines): dark is black, bright grey is white, wood is empty.
read_board() {
    local shot=$1 fmt="" i cx cy
    read -r ox oy < <(window_origin)
    for i in $(seq 0 224); do
        read -r cx cy < <(cell_centre "$i")
        fmt+="%[fx:int(255*p{$((ox + cx + 7)),$((oy + cy + 7))}.r)],%[fx:int(255*p{$((ox + cx + 7)),$((oy + cy + 7))}.g)],%[fx:int(255*p{$((ox + cx + 7)),$((oy + cy + 7))}.b)] "
    done
    convert "$shot" -format "$fmt" info: | tr ' ' '\n' | grep -v '^$' | awk -F, '
        {
            max = $1; min = $1
            for (k = 2; k <= 3; k++) { if ($k > max) max = $k; if ($k < min) min = $k }
            printf "%s", (max < 100 ? 1 : (min > 160 && max - min < 40 ? 2 : 0))
        }
        END { print "" }'
}
