#!/usr/bin/env bash
# Start-up time to a visible board window, peak resident memory, and idle CPU,
# measured on a private Xvfb with a window manager. Usage: bench/startup.sh [binary] [runs]
# One warm-up run comes first and is not counted, so the figures are for a warm start
# (libraries, fonts and pictures in the page cache).
set -euo pipefail
BINARY=$(readlink -f "${1:-build/bin/quorvel}")
RUNS=${2:-7}
source "$(dirname "$0")/../tests/e2e/x11session.sh"
start_x

# The first window the program shows is the board; polling stays cheap (one xdotool
# call), and the window's size is checked once it has shown.
first_visible() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1; }

# "tid nanoseconds-on-CPU" for every live thread of the process.
thread_cpu_ns() {
    local task
    for task in /proc/"$1"/task/*; do
        echo "${task##*/} $(awk '{print $1}' "$task/schedstat" 2>/dev/null || echo 0)"
    done
}

times=()
peaks=()
for run in $(seq 0 "$RUNS"); do
    t0=$(date +%s%N)
    HOME="$E2E_TMP/home" SDL_AUDIODRIVER=dummy "$BINARY" >/dev/null 2>&1 &
    pid=$!
    E2E_PIDS+=($pid)
    until wid=$(first_visible "$pid") && [ -n "$wid" ]; do
        kill -0 "$pid" 2>/dev/null || fail "the program ended before its window showed"
        sleep 0.002
    done
    t1=$(date +%s%N)
    [ "$(window_size "$wid")" = "650x680" ] || fail "the first window shown is $(window_size "$wid"), not the board"
    sleep 0.5
    if [ "$run" -gt 0 ]; then
        peaks+=("$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")")
        times+=("$(((t1 - t0) / 1000000))")
    fi
    if [ "$run" -eq "$RUNS" ]; then
        # Idle: CPU used over 10 s with the window open and nothing animating or
        # sounding, per thread in nanoseconds (schedstat), since the process's own
        # counters tick in 10 ms steps, too coarse for the goal.
        before=$(thread_cpu_ns "$pid")
        sleep 10
        after=$(thread_cpu_ns "$pid")
        idle_us=$(join <(sort <<<"$before") <(sort <<<"$after") | awk '{s += $3 - $2} END {printf "%d", s / 1000}')
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
peak=$(median "${peaks[@]}")
echo "start-up to visible window: median $(median "${times[@]}") ms over $RUNS warm runs (${times[*]})"
echo "peak resident memory: median $((peak / 1024)) MiB = $(awk -v k="$peak" 'BEGIN {printf "%.1f", k * 1.024 / 1000}') MB (${peaks[*]} kB)"
echo "idle CPU over 10 s: $(awk -v u="$idle_us" 'BEGIN {printf "%.3f", u / 1000}') ms"
