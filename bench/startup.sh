#!/usr/bin/env bash
# Start-up time to a visible board window and peak resident memory of the game, each
# against a bare Qt window of the board's size (bare_window, built beside the game by
# the benchmark build), the game's resident memory after use (its menus opened and
# closed, a stone placed, the About panel opened and closed), and its idle CPU before
# and after a sound. Everything is
# measured in a private desktop session (session bus, Xvfb with a window manager, a
# HOME and runtime folder of its own).
# Usage: [SCALE=2] bench/startup.sh [game binary] [runs] [bare window binary]
#   defaults: build-bench/bin/quorvel, 9 runs, bare_window beside the game
#   SCALE: a whole QT_SCALE_FACTOR for both programs, on a screen that much larger (a
#   HiDPI screen, where the game loads its twice-size pictures); 1 when unset
#   SMAPS_DIR: where each program's /proc/PID/smaps of the last run is copied, when
#   the peak is read, to see which mappings the difference lies in
# The time to a visible window is found by polling with xdotool, which sees a window
# some milliseconds after it appeared. Where map_watch is built beside the bare
# window, the exact moment the X server mapped each window is given too.
# The game and the bare window start by turns, so both meet the same machine load;
# one warm-up run of each comes first and is not counted, so the figures are for a
# warm start (libraries, fonts and pictures in the page cache).
set -euo pipefail
BINARY=$(readlink -f "${1:-build-bench/bin/quorvel}")
RUNS=${2:-9}
BARE=$(readlink -f "${3:-$(dirname "$BINARY")/bare_window}")
[ -x "$BINARY" ] || { echo "no game program at $BINARY" >&2; exit 2; }
[ -x "$BARE" ] || { echo "no bare window program at $BARE (configure with -DQUORVEL_BUILD_BENCH=ON)" >&2; exit 2; }
# The game picks X11 itself, the bare window would follow the caller's choice: both
# are told, so that a caller's offscreen or Wayland setting changes neither.
export QT_QPA_PLATFORM=xcb
SCALE=${SCALE:-1}
MAP_WATCH=$(dirname "$BARE")/map_watch
source "$(dirname "$0")/../tests/support/x11session.sh"
start_x --screen "$((1280 * SCALE))x$((1024 * SCALE))x24"
if [ -x "$MAP_WATCH" ]; then
    "$MAP_WATCH" >"$E2E_TMP/maps" {E2E_NAP_FD}<&- &
    track_pid $!
    nap 0.2
fi
[ "$SCALE" -eq 1 ] || export QT_SCALE_FACTOR=$SCALE

# The first window the program shows is the board; polling stays cheap (one xdotool
# call), and the window's size is checked once it has shown.
first_visible() {
    WID=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1)
    [ -n "$WID" ] || process_gone "$1"
}

# "tid nanoseconds-on-CPU" for every live thread of the process.
thread_cpu_ns() {
    local task
    for task in /proc/"$1"/task/*; do
        echo "${task##*/} $(awk '{print $1}' "$task/schedstat" 2>/dev/null || echo 0)"
    done
}

# Idle after a sound: a press next to the centre stone (column 8, row 7) is accepted
# and sounds, which opens the audio device and SDL's audio thread with it. Once that
# thread has ended (the device closes after a few seconds of silence; waited for at
# most 20 s), CPU is measured over 10 s as above. Sets sound_idle_us and audio_closed.
audio_threads() { grep -l '^SDLAudio' /proc/"$1"/task/*/comm 2>/dev/null | wc -l; }
audio_open() { [ "$(audio_threads "$1")" -gt 0 ]; }
audio_closed() { [ "$(audio_threads "$1")" -eq 0 ]; }
measure_idle_after_sound() {
    local pid=$1 before after
    click_cell 113
    wait_until 5 audio_open "$pid" || fail "the press on a cell made no sound"
    audio_closed=no
    wait_until --every 0.1 20 audio_closed "$pid" && audio_closed=yes
    before=$(thread_cpu_ns "$pid")
    nap 10
    after=$(thread_cpu_ns "$pid")
    sound_idle_us=$(join <(sort <<<"$before") <(sort <<<"$after") | awk '{s += $3 - $2} END {printf "%d", s / 1000}')
}

# The game in use, as a player starts: the menus opened on a secondary press and closed
# with Esc, a stone placed next to one on the board (the computer answers), and the
# About panel chosen from the menus and closed with Alt+F4. Then, once all has settled,
# sets used_kb to the game's resident memory.
game_popup_shown() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}
game_popup_gone() { ! game_popup_shown "$1"; }
about_shown() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$1" --name '^Quorvel$' 2>/dev/null); do
        [ "$w" != "$WID" ] || continue
        ABOUT=$w
        return 0
    done
    return 1
}
about_gone() { ! about_shown "$1"; }
open_game_menus() {
    pointer_at "$BackgroundX" "$BackgroundY"
    xdotool click 3
    wait_until 5 game_popup_shown "$1" || fail "no menu opened on a secondary press"
}
use_game() {
    local pid=$1 cell
    open_game_menus "$pid"
    xdotool key Escape
    wait_until 5 game_popup_gone "$pid" || fail "Esc did not close the menu"
    BOARD=$(read_board)
    for cell in 113 111 97 127 98 126 96 128; do
        [ "${BOARD:cell:1}" = 0 ] && break
    done
    click_cell "$cell"
    wait_until 5 board_shows "$cell" 2 || fail "no white stone on $cell: $BOARD"
    open_game_menus "$pid"
    xdotool key Down Down Down Right Down Return
    wait_until 5 about_shown "$pid" || fail "About opened no window"
    xdotool windowactivate --sync "$ABOUT" 2>/dev/null || true
    xdotool key alt+F4
    wait_until 5 about_gone "$pid" || fail "Alt+F4 left the About panel open"
    nap 1
    used_kb=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
}

# The milliseconds, to a tenth, from START (microseconds) to the first window the X
# server mapped after it; nothing without map_watch.
exact_map_ms() {
    [ -s "$E2E_TMP/maps" ] || return 0
    awk -v start="$1" '$1 >= start {printf "%.1f", ($1 - start) / 1000; exit}' "$E2E_TMP/maps"
}

# start_and_measure BINARY: starts the program, waits for its first visible window,
# which must have the board's size, and sets pid, ms (start to visible), map_ms (start
# to the X server's map, where known) and peak_kb (peak resident memory half a second
# later).
start_and_measure() {
    local t0 t1
    t0=${EPOCHREALTIME/./}
    "$1" >/dev/null 2>&1 {E2E_NAP_FD}<&- &
    pid=$!
    track_pid "$pid"
    WID=""
    wait_until --every 0.002 30 first_visible "$pid" || fail "$1: no window showed within 30 s"
    t1=${EPOCHREALTIME/./}
    [ -n "$WID" ] || fail "$1 ended before its window showed"
    [ "$(window_size "$WID")" = "$((WindowWidth * SCALE))x$((WindowHeight * SCALE))" ] || fail "$1: the first window shown is $(window_size "$WID"), not the board's size"
    nap 0.5
    peak_kb=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    [ -z "${SMAPS_DIR:-}" ] || cp "/proc/$pid/smaps" "$SMAPS_DIR/$(basename "$1").smaps"
    ms=$(((t1 - t0) / 1000))
    map_ms=$(exact_map_ms "$t0")
}
stop_measured() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

times=()
peaks=()
used=()
bare_times=()
bare_peaks=()
maps=()
bare_maps=()
for run in $(seq 0 "$RUNS"); do
    start_and_measure "$BARE"
    stop_measured
    if [ "$run" -gt 0 ]; then
        bare_times+=("$ms")
        bare_peaks+=("$peak_kb")
        [ -z "$map_ms" ] || bare_maps+=("$map_ms")
    fi
    start_and_measure "$BINARY"
    if [ "$run" -gt 0 ]; then
        times+=("$ms")
        peaks+=("$peak_kb")
        [ -z "$map_ms" ] || maps+=("$map_ms")
    fi
    if [ "$run" -eq "$RUNS" ]; then
        # Idle: CPU used over 10 s with the window open and nothing animating or
        # sounding, per thread in nanoseconds (schedstat), since the process's own
        # counters tick in 10 ms steps, too coarse for the goal.
        before=$(thread_cpu_ns "$pid")
        nap 10
        after=$(thread_cpu_ns "$pid")
        idle_us=$(join <(sort <<<"$before") <(sort <<<"$after") | awk '{s += $3 - $2} END {printf "%d", s / 1000}')
        measure_idle_after_sound "$pid"
    fi
    if [ "$run" -gt 0 ]; then
        use_game "$pid"
        used+=("$used_kb")
    fi
    stop_measured
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k * 1.024 / 1000}'; }
game_ms=$(median "${times[@]}")
bare_ms=$(median "${bare_times[@]}")
peak=$(median "${peaks[@]}")
bare_peak=$(median "${bare_peaks[@]}")
echo "start-up to visible window: median $game_ms ms over $RUNS warm runs (${times[*]})"
echo "bare Qt window, same runs: median $bare_ms ms (${bare_times[*]})"
echo "start-up ratio, game to bare window: $(awk -v g="$game_ms" -v b="$bare_ms" 'BEGIN {printf "%.2f", g / b}')"
if [ ${#maps[@]} -gt 0 ] && [ ${#bare_maps[@]} -gt 0 ]; then
    game_map=$(median "${maps[@]}")
    bare_map=$(median "${bare_maps[@]}")
    echo "exact time to the window's map (the X server's notification): game median $game_map ms (${maps[*]}), bare window $bare_map ms (${bare_maps[*]}), ratio $(awk -v g="$game_map" -v b="$bare_map" 'BEGIN {printf "%.2f", g / b}')"
fi
echo "peak resident memory: median $((peak / 1024)) MiB = $(mb "$peak") MB (${peaks[*]} kB)"
echo "bare Qt window peak resident memory: median $((bare_peak / 1024)) MiB = $(mb "$bare_peak") MB (${bare_peaks[*]} kB)"
echo "peak memory above the bare window: $(mb $((peak - bare_peak))) MB"
used_median=$(median "${used[@]}")
echo "resident memory after use (menus, a stone, the About panel): median $((used_median / 1024)) MiB = $(mb "$used_median") MB (${used[*]} kB)"
echo "idle CPU over 10 s: $(awk -v u="$idle_us" 'BEGIN {printf "%.3f", u / 1000}') ms"
echo "idle CPU over 10 s after a sound: $(awk -v u="$sound_idle_us" 'BEGIN {printf "%.3f", u / 1000}') ms (audio device closed: $audio_closed)"
