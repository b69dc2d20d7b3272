#!/usr/bin/env bash
# Start-up time to a visible board window, peak resident memory, and idle CPU before
# and after a sound, measured in a private desktop session (session bus, Xvfb with a
# window manager, a HOME and runtime folder of its own).
# Usage: bench/startup.sh [binary] [runs]
# One warm-up run comes first and is not counted, so the figures are for a warm start
# (libraries, fonts and pictures in the page cache).
set -euo pipefail
BINARY=$(readlink -f "${1:-build/bin/quorvel}")
RUNS=${2:-7}
source "$(dirname "$0")/../tests/support/x11session.sh"
start_x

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

times=()
peaks=()
for run in $(seq 0 "$RUNS"); do
    t0=$(date +%s%N)
    "$BINARY" >/dev/null 2>&1 {E2E_NAP_FD}<&- &
    pid=$!
    track_pid "$pid"
    wait_until --every 0.002 30 first_visible "$pid" || fail "no window showed within 30 s"
    t1=$(date +%s%N)
    [ -n "$WID" ] || fail "the program ended before its window showed"
    [ "$(window_size "$WID")" = "${WindowWidth}x$WindowHeight" ] || fail "the first window shown is $(window_size "$WID"), not the board"
    nap 0.5
    if [ "$run" -gt 0 ]; then
        peaks+=("$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")")
        times+=("$(((t1 - t0) / 1000000))")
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
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
peak=$(median "${peaks[@]}")
echo "start-up to visible window: median $(median "${times[@]}") ms over $RUNS warm runs (${times[*]})"
echo "peak resident memory: median $((peak / 1024)) MiB = $(awk -v k="$peak" 'BEGIN {printf "%.1f", k * 1.024 / 1000}') MB (${peaks[*]} kB)"
echo "idle CPU over 10 s: $(awk -v u="$idle_us" 'BEGIN {printf "%.3f", u / 1000}') ms"
echo "idle CPU over 10 s after a sound: $(awk -v u="$sound_idle_us" 'BEGIN {printf "%.3f", u / 1000}') ms (audio device closed: $audio_closed)"
