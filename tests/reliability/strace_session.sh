#!/usr/bin/env bash
# Whole real-window sessions of the game under strace: the program opens no network
# socket, writes no file and makes no folder. Allowed: sockets other than
# AF_INET/AF_INET6 (the X server's, the session bus's), and files opened for writing
# under /dev, /proc and /tmp, except in the fresh HOME, where only the font library's
# own cache may be written. No folder may be made but that cache's. At scale 1 no
# twice-size picture (`@2x`) is opened.
# Usage: strace_session.sh path/to/quorvel session-script...
# Each session script is run with a wrapper in place of the game, which attaches
# strace to itself and then becomes the game, so the game keeps the PID the session
# looks for its windows by.
set -euo pipefail
BINARY=$(readlink -f "$1")
shift
command -v strace >/dev/null || { echo "FAIL: strace is not installed (./quorvel test installs it)" >&2; exit 1; }
source "$(dirname "$0")/../support/x11session.sh"
WORK=$E2E_TMP
FAILED=0

# Exits non-zero and lists every violation found in one strace log.
check_log() {
    local log=$1 home=$2
    awk -v home="$home" '
        function allowed(path) {
            if (path ~ /^\/(dev|proc)\//) return 1
            if (index(path, home "/") == 1) return path ~ /\/\.cache\/fontconfig\//
            if (path ~ /^\/tmp\//) return 1
            if (path ~ /^\/var\/cache\/fontconfig\//) return 1
            return 0
        }
        # The session provides HOME and the runtime folder, so the program has no
        # folder to make but those of the font cache.
        function allowedFolder(path) {
            return path == home "/.cache" || path == home "/.cache/fontconfig" ||
                index(path, home "/.cache/fontconfig/") == 1
        }
        function writes(flags) { return flags ~ /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND/ }
        function judge(call, rest, result,    path, flags) {
            if (call == "socket") {
                if (rest ~ /^AF_INET6?,/) { print "network socket: " call "(" rest; bad = 1 }
                return
            }
            # The sessions run at scale 1, where the twice-size pictures are not even
            # looked at: the start-up of a plain screen stays as it was.
            if (call ~ /^open/ && rest ~ /@2x/) { print "twice-size picture opened at scale 1: " call "(" rest; bad = 1 }
            if (result < 0) return
            if (!match(rest, /"[^"]*"/)) return
            path = substr(rest, RSTART + 1, RLENGTH - 2)
            flags = substr(rest, RSTART + RLENGTH)
            if (call == "mkdir" || call == "mkdirat") {
                if (!allowedFolder(path)) { print "folder made: " call "(" rest; bad = 1 }
                return
            }
            if ((call == "creat" || writes(flags)) && !allowed(path)) {
                print "file opened for writing: " call "(" rest; bad = 1
            }
        }
        {
            pid = $1
            sub(/^[0-9]+ +/, "")
        }
        /^(socket|open|openat|creat|mkdir|mkdirat)\(/ {
            call = substr($0, 1, index($0, "(") - 1)
            rest = substr($0, index($0, "(") + 1)
            if (rest ~ /<unfinished \.\.\.>$/) {
                # Another thread made a call meanwhile: the result follows on the
                # "resumed" line of the same thread.
                pending[pid] = call
                pendingRest[pid] = rest
                next
            }
            result = rest
            sub(/.*\) += /, "", result)
            judge(call, rest, result + 0)
        }
        /^<\.\.\. (socket|open|openat|creat|mkdir|mkdirat) resumed>/ {
            if (pid in pending) {
                result = $0
                sub(/.*\) += /, "", result)
                judge(pending[pid], pendingRest[pid], result + 0)
                delete pending[pid]
            }
        }
        # A call that never returned (the program ended meanwhile) is judged as if it
        # had succeeded.
        END {
            for (pid in pending) judge(pending[pid], pendingRest[pid], 0)
            exit bad
        }
    ' "$log"
}

for session in "$@"; do
    name=$(basename "$session" .sh)
    dir="$WORK/$name"
    mkdir -p "$dir/home"
    cat >"$dir/quorvel" <<EOF
#!/bin/bash
export HOME="$dir/home"
strace -f -qq -e trace=socket,open,openat,creat,mkdir,mkdirat -o "$dir/trace.log" -p \$\$ 2>"$dir/strace.err" &
echo \$! >"$dir/strace.pid"
# Wait for strace to attach, with builtins only, so nothing but the game is traced.
for ((i = 0; i < 2000000; i++)); do
    while read -r key value; do
        [ "\$key" = "TracerPid:" ] && [ "\$value" != 0 ] && break 2
    done </proc/\$\$/status
done
exec "$BINARY"
EOF
    chmod +x "$dir/quorvel"
    # The session's own checks belong to its own test; here only what the program
    # did matters, so a session that stops early is noted and its trace still judged.
    if ! bash "$session" "$dir/quorvel" "$dir/shots"; then
        echo "note: the session $name stopped early under strace; its trace covers what ran" >&2
    fi
    # strace ends once the game has; its log is complete then.
    wait_until 10 process_gone "$(cat "$dir/strace.pid")" || true
    # A session that ran the game has its connection to the X server in the trace.
    grep -q 'socket(AF_UNIX' "$dir/trace.log" 2>/dev/null ||
        { echo "FAIL: no trace of the game for $name: $(cat "$dir/strace.err")" >&2; FAILED=1; continue; }
    if ! check_log "$dir/trace.log" "$dir/home" >"$dir/violations"; then
        echo "FAIL: $name:" >&2
        cat "$dir/violations" >&2
        FAILED=1
    fi
    echo "$name: $(grep -c . "$dir/trace.log") calls traced, $(grep -c 'socket(' "$dir/trace.log") sockets"
done
[ "$FAILED" -eq 0 ] || exit 1
echo "strace: no network socket, no file written"
