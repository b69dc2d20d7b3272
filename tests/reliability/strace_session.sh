#!/usr/bin/env bash
# Whole real-window sessions of the game under strace: the program opens no network
# socket, writes no file and makes no folder. Allowed: sockets other than
# AF_INET/AF_INET6 (the X server's, the session bus's), and files opened for writing
# under /dev, /proc and /tmp, except in the fresh HOME, where only the font library's
# own cache may be written. No folder may be made but that cache's. At scale 1 no
# twice-size picture (`@2x`) is opened.
# Each session must pass under strace, and its trace must show the whole play: the
# connection to the X server, each sound the session's presses play (a sound file is
# opened when it is first played), and the game's own exit with status 0.
# Usage: strace_session.sh path/to/quorvel session-script=SOUND,SOUND... ...
#   e.g. strace_session.sh build/bin/quorvel tests/e2e/play_test.sh=Pchin.aiff,Boo.aiff
# Each session script is run with a wrapper in place of the game, which starts the
# game under strace: strace is its parent, which Yama's ptrace_scope=1 (Ubuntu's
# default) allows where attaching to any other process is refused. The session finds
# the game's windows by the PID of the game under it (game_window_ids).
set -euo pipefail
BINARY=$(readlink -f "$1")
shift
command -v strace >/dev/null || { echo "FAIL: strace is not installed (./quorvel test installs it)" >&2; exit 1; }
# Tracing even a child can be refused: Yama's ptrace_scope=2 or 3 leaves it to the
# administrator, and a container may forbid ptrace altogether. The test is skipped
# there (CTest's SKIP_RETURN_CODE), saying why.
if ! probe=$(strace -f -qq -o /dev/null -- true 2>&1); then
    echo "SKIP: strace cannot trace a program it starts on this machine: $probe" >&2
    exit 77
fi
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

for entry in "$@"; do
    session=${entry%%=*}
    sounds=${entry#*=}
    [ "$sounds" != "$entry" ] || fail "no sounds given for $session (session-script=SOUND,...)"
    name=$(basename "$session" .sh)
    dir="$WORK/$name"
    mkdir -p "$dir/home"
    cat >"$dir/quorvel" <<EOF
#!/bin/bash
export HOME="$dir/home"
exec strace -f -qq -e trace=socket,open,openat,creat,mkdir,mkdirat,exit_group -o "$dir/trace.log" -- "$BINARY" "\$@"
EOF
    chmod +x "$dir/quorvel"
    if ! bash "$session" "$dir/quorvel" "$dir/shots"; then
        echo "FAIL: the session $name did not pass under strace" >&2
        FAILED=1
    fi
    [ -s "$dir/trace.log" ] || { echo "FAIL: no trace of the game for $name" >&2; FAILED=1; continue; }
    # The game's own process is the first one in the trace.
    game=$(awk 'NR == 1 {print $1}' "$dir/trace.log")
    missing=()
    grep -q "^$game  *socket(AF_UNIX" "$dir/trace.log" || missing+=("the connection to the X server")
    for sound in ${sounds//,/ }; do
        awk -v path="/Resources/$sound\"" '/^[0-9]+ +open/ && index($0, path) && !/= -1 / {found = 1}
            END {exit !found}' "$dir/trace.log" || missing+=("$sound opened")
    done
    grep -q "^$game  *exit_group(0)" "$dir/trace.log" || missing+=("the game's exit with status 0")
    if [ ${#missing[@]} -gt 0 ]; then
        printf 'FAIL: the trace of %s lacks %s\n' "$name" "$(printf '%s; ' "${missing[@]}")" >&2
        FAILED=1
    fi
    if ! check_log "$dir/trace.log" "$dir/home" >"$dir/violations"; then
        echo "FAIL: $name:" >&2
        cat "$dir/violations" >&2
        FAILED=1
    fi
    echo "$name: $(grep -c . "$dir/trace.log") calls traced, $(grep -c 'socket(' "$dir/trace.log") sockets"
done
[ "$FAILED" -eq 0 ] || exit 1
echo "strace: whole sessions traced; no network socket, no file written"
