#!/usr/bin/env bash
# Start-up time to a visible board window, peak resident memory, and idle CPU,
# measured on a private Xvfb with a window manager. Usage: bench/startup.sh [binary] [runs]
set -euo pipefail
BINARY=$(readlink -f "${1:-build/bin/quorvel}")
RUNS=${2:-7}
source "$(dirname "$0")/../tests/e2e/x11session.sh"
start_x

times=()
peaks=()
for run in $(seq "$RUNS"); do
    t0=$(date +%s%N)
    HOME="$E2E_TMP/home" SDL_AUDIODRIVER=dummy "$BINARY" >/dev/null 2>&1 &
    pid=$!
    E2E_PIDS+=($pid)
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do sleep 0.002; done
    t1=$(date +%s%N)
    sleep 0.5
    peaks+=("$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")")
    times+=("$(((t1 - t0) / 1000000))")
    if [ "$run" -eq "$RUNS" ]; then
        # Idle: CPU used over 10 s with the window open and nothing animating or sounding.
        read -r u0 s0 < <(awk '{print $14, $15}' "/proc/$pid/stat")
        sleep 10
        read -r u1 s1 < <(awk '{print $14, $15}' "/proc/$pid/stat")
        idle_ms=$(((u1 + s1 - u0 - s0) * 1000 / $(getconf CLK_TCK)))
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
echo "start-up to visible window: median $(median "${times[@]}") ms over $RUNS runs (${times[*]})"
echo "peak resident memory: median $(($(median "${peaks[@]}") / 1024)) MB (${peaks[*]} kB)"
echo "idle CPU over 10 s: ${idle_ms} ms"
