# Shared pieces of the real-window tests and the start-up measurement:
#  - a private desktop session: a HOME and a runtime folder of its own, a session bus,
#    an X server with a window manager (and a compositor when asked);
#  - the game started in it, and quit;
#  - wait_until, the one way to wait for something to happen;
#  - run_scenarios, which gives each scenario its own pass or fail line;
#  - from board.sh, the board pressed and read as a player does, and from layout.sh,
#    where its parts lie.
# Every process started here is recorded and ended by its PID: what a scenario starts
# when the scenario ends, the rest when the script ends.
#
# A scenario is a function named scenario_NAME that fails through `fail` (or any
# failing command: scenarios run under errexit). A script sets up what its scenarios
# share, then hands their names to run_scenarios:
#
#   source "$(dirname "$0")/../support/x11session.sh"
#   start_x
#   start_game "$BINARY"
#   scenario_first_move() {
#       click_cell 113
#       wait_until 5 board_shows 113 2 || fail "no white stone on 113"
#   }
#   run_scenarios play first_move

source "$(dirname "${BASH_SOURCE[0]}")/layout.sh"
source "$(dirname "${BASH_SOURCE[0]}")/board.sh"

E2E_TMP=$(mktemp -d /tmp/quorvel-e2e.XXXXXX)
E2E_PIDS=$E2E_TMP/pids
: >"$E2E_PIDS"

# The session's own HOME and runtime folder, as a desktop login provides them: the
# program and the tools around it find both, and whatever they write stays in here.
export HOME=$E2E_TMP/home
export XDG_RUNTIME_DIR=$E2E_TMP/runtime
mkdir -m 0700 "$HOME" "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER=dummy
unset DBUS_SESSION_BUS_ADDRESS
# Everything started here is judged by X, whatever platform the caller's shell chose
# (QT_QPA_PLATFORM=offscreen is common in CI and over SSH): the game keeps a platform
# it is given, so the session gives it the real one. The caller's scaling and styling
# would change what the pixels and window sizes look like, so they go too; a scenario
# that wants a scale sets it for the game it starts.
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING \
    QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI QT_SCALE_FACTOR_ROUNDING_POLICY QT_STYLE_OVERRIDE \
    QT_QPA_PLATFORMTHEME QT_DEBUG_PLUGINS

# A sleep without a process: read waits on a pipe that nobody writes to.
exec {E2E_NAP_FD}<> <(:)
nap() { read -r -t "$1" -u "$E2E_NAP_FD" _ || true; }

track_pid() { echo "$1" >>"$E2E_PIDS"; }

# end_processes [FIRST]: ends the processes recorded from line FIRST of the list on
# (all of them when none is given), the latest first, and forgets them.
end_processes() {
    local first=${1:-1} pid pids
    mapfile -t pids < <(tail -n "+$first" "$E2E_PIDS" | tac)
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait_until 5 process_gone "$pid" || kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    head -n $((first - 1)) "$E2E_PIDS" >"$E2E_PIDS.kept"
    mv "$E2E_PIDS.kept" "$E2E_PIDS"
}
pids_recorded() { wc -l <"$E2E_PIDS"; }

e2e_cleanup() {
    end_processes
    [ -n "${E2E_KEEP:-}" ] || rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT
# A test that is stopped (a timeout, Ctrl+C) still ends what it started.
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# wait_until [--every SECONDS] SECONDS COMMAND [ARGS...]
# Runs the command every 50 ms (or as given) until it succeeds, and answers 1 when it
# has not within SECONDS. The command runs in this shell, so it may set variables for
# the caller; its failures never end the script.
wait_until() {
    local every=0.05
    if [ "$1" = --every ]; then
        every=$2
        shift 2
    fi
    local seconds=$1 whole fraction deadline
    shift
    whole=${seconds%.*}
    fraction=000000
    [[ $seconds == *.* ]] && fraction=${seconds#*.}000000
    deadline=$((${EPOCHREALTIME/./} + 10#${whole:-0} * 1000000 + 10#${fraction:0:6}))
    while :; do
        if "$@"; then
            return 0
        fi
        [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || return 1
        nap "$every"
    done
}

process_gone() { ! kill -0 "$1" 2>/dev/null; }

# run_scenarios SUITE SCENARIO...
# Runs each scenario in a subshell of its own, ends whatever it started, and prints
# "ok: SCENARIO (TIME)" or "FAIL: SCENARIO (TIME)" for each, then "SUITE: P passed,
# F failed". A scenario is a function name without its "scenario_" prefix, optionally
# followed by arguments ("without Boo.aiff" runs scenario_without Boo.aiff). Answers 1
# when any failed.
# Call it as a command of its own: inside a condition (`run_scenarios ... || ...`) bash
# turns errexit off for everything it runs, and a failing command would not end a
# scenario.
run_scenarios() {
    local suite=$1 entry status started took first passed=0 failed=0 errexit=""
    local -a words
    shift
    [[ $- == *e* ]] && errexit=1
    for entry in "$@"; do
        read -ra words <<<"$entry"
        started=${EPOCHREALTIME/./}
        first=$(($(pids_recorded) + 1))
        set +e
        (
            set -eE
            trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
            "scenario_${words[0]}" "${words[@]:1}"
        )
        status=$?
        [ -z "$errexit" ] || set -e
        end_processes "$first"
        took=$(((${EPOCHREALTIME/./} - started) / 100000))
        took="$((took / 10)).$((took % 10)) s"
        if [ "$status" -eq 0 ]; then
            echo "ok: $entry ($took)"
            passed=$((passed + 1))
        else
            echo "FAIL: $entry ($took)" >&2
            failed=$((failed + 1))
        fi
    done
    echo "$suite: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}

# The session bus every desktop session has. Without one, a system with dbus-x11
# autolaunches a bus for the program, which writes under HOME and outlives it. Started
# once; later calls keep it.
start_session_bus() {
    [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || return 0
    local address="unix:path=$XDG_RUNTIME_DIR/bus"
    dbus-daemon --session --nofork --nopidfile --address="$address" --print-address=9 \
        9>"$E2E_TMP/bus-address" >"$E2E_TMP/bus.log" 2>&1 &
    track_pid $!
    wait_until 10 test -s "$E2E_TMP/bus-address" || fail "no session bus: $(cat "$E2E_TMP/bus.log")"
    export DBUS_SESSION_BUS_ADDRESS=$address
}

xvfb_display_written() { [ -s "$E2E_TMP/display" ]; }
window_manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
window_manager_ready_or_gone() { window_manager_ready || process_gone "$1"; }

# The X display whose pointer the player moves and whose pixels they see: DISPLAY's
# own, except under weston, whose output is a window on the Xvfb screen while the game
# lives on its XWayland display, at the same coordinates. Pointer moves, presses and
# screenshots go through on_screen; questions about the game's windows go to DISPLAY.
on_screen() { DISPLAY=${SCREEN_DISPLAY:-$DISPLAY} "$@"; }

# A compositor that draws the pointer into its output (weston) would have it read as
# part of the board: before a screenshot there, the pointer moves to the output's
# bottom-right corner, where no window of the game lies. (Leaving the output would
# not do: weston keeps drawing the pointer where it left.)
park_pointer() {
    [ -n "${POINTER_PARK:-}" ] || return 0
    pointer_to $POINTER_PARK
    nap 0.05 # its next frame
}

weston_x_display() { sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$E2E_TMP/weston.log" | head -1; }
weston_listening_or_gone() { [ -n "$(weston_x_display)" ] || process_gone "$1"; }
# The processes weston started (XWayland, its shell's helpers), one PID a line.
children_of() { ps -o pid= --ppid "$1" 2>/dev/null | tr -d ' ' || true; }

# start_window_manager NAME WIDTH HEIGHT: starts the window manager on the Xvfb of
# DISPLAY and answers whether it is ready; records what it started when it is. Sets
# WM_PID.
start_window_manager() {
    local name=$1 width=$2 height=$3 child
    case "$name" in
    openbox)
        openbox --sm-disable >"$E2E_TMP/wm.log" 2>&1 &
        ;;
    mutter)
        mutter --x11 --replace --sm-disable >"$E2E_TMP/wm.log" 2>&1 </dev/null &
        ;;
    weston)
        # No panel (its launcher would take presses meant for the game), no screen
        # lock. XWayland starts at the first X client.
        printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n' >"$E2E_TMP/weston.ini"
        : >"$E2E_TMP/weston.log"
        weston --config="$E2E_TMP/weston.ini" --backend=x11-backend.so --xwayland --socket=wayland-0 \
            --width="$width" --height="$height" --log="$E2E_TMP/weston.log" >"$E2E_TMP/wm.log" 2>&1 </dev/null &
        ;;
    esac
    WM_PID=$!
    if [ "$name" = weston ]; then
        wait_until 15 weston_listening_or_gone "$WM_PID" || true
        [ -n "$(weston_x_display)" ] || return 1
        SCREEN_DISPLAY=$DISPLAY
        export DISPLAY=$(weston_x_display)
    fi
    wait_until 15 window_manager_ready_or_gone "$WM_PID" || true
    if ! window_manager_ready; then
        [ "$name" != weston ] || export DISPLAY=$SCREEN_DISPLAY
        kill "$WM_PID" 2>/dev/null || true
        wait "$WM_PID" 2>/dev/null || true
        return 1
    fi
    track_pid "$WM_PID"
    case "$name" in
    openbox)
        # The first key typed after openbox has started changes the keyboard map, and
        # openbox answers by dropping and taking again its key bindings. A key of a
        # scenario's typed meanwhile (Alt+F4, say) would reach the focused window
        # instead of openbox. So a lone Shift, which nothing acts on, is typed now,
        # and openbox given time to take them.
        xdotool key shift
        nap 0.3
        ;;
    weston)
        # Ended before weston, which would restart XWayland when it goes alone.
        for child in $(children_of "$WM_PID"); do
            track_pid "$child"
        done
        # weston's X11 window learns where the pointer is only when the pointer enters
        # it: until then its pointer sits elsewhere than the X server's. Out to the
        # strip beside it, and back in.
        on_screen xdotool mousemove --sync $((width + 8)) $((height / 2))
        on_screen xdotool mousemove --sync $((width / 2)) $((height / 2))
        POINTER_PARK="$((width - 1)) $((height - 1))"
        ;;
    esac
}

# start_x [--compositor] [--screen WIDTHxHEIGHTxDEPTH] [--wm openbox|mutter|weston]
# Starts the session bus, then Xvfb on a display of its own choosing (tests run side by
# side, so no number is picked by hand), then the window manager (E2E_WM when no --wm
# is given, else openbox; WM_NAME says which), and picom when asked. A server that goes
# away before the window manager could use it is started afresh. Sets DISPLAY and
# XVFB_PID. A scenario may start a server of its own (another screen size, say):
# DISPLAY changes in its subshell only.
#  - mutter runs as GNOME's window manager on X11 (mutter --x11), compositing itself.
#  - weston runs on the Xvfb as a Wayland desktop with XWayland, as GNOME, KDE or Sway
#    users have it: DISPLAY is its XWayland display, where the game shows, and
#    SCREEN_DISPLAY the Xvfb, where the pointer is moved and pixels read (on_screen).
#    Its output is the screen's size; the Xvfb is 16 pixels wider, so that the pointer
#    can leave it. WAYLAND_DISPLAY for a program that is to try Wayland is wayland-0.
start_x() {
    local compositor="" screen=1280x1024x24 attempt xvfb xvfb_screen width height depth wm=${E2E_WM:-openbox}
    while [ $# -gt 0 ]; do
        case "$1" in
        --compositor) compositor=1 ;;
        --screen)
            screen=$2
            shift
            ;;
        --wm)
            wm=$2
            shift
            ;;
        *) fail "start_x: unknown option $1" ;;
        esac
        shift
    done
    case "$wm" in
    openbox | mutter) ;;
    weston) [ -z "$compositor" ] || fail "start_x: weston composites by itself; --compositor is for picom" ;;
    *) fail "start_x: unknown window manager $wm" ;;
    esac
    IFS=x read -r width height depth <<<"$screen"
    xvfb_screen=$screen
    [ "$wm" != weston ] || xvfb_screen="$((width + 16))x${height}x$depth"
    start_session_bus
    for attempt in 1 2 3; do
        : >"$E2E_TMP/display"
        Xvfb -displayfd 9 -screen 0 "$xvfb_screen" -nolisten tcp 9>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
        xvfb=$!
        wait_until 10 xvfb_display_written || true
        export DISPLAY=":$(tr -dc 0-9 <"$E2E_TMP/display")"
        if [ "$DISPLAY" != ":" ] && xdpyinfo >/dev/null 2>&1; then
            track_pid "$xvfb"
            if start_window_manager "$wm" "$width" "$height"; then
                XVFB_PID=$xvfb
                WM_NAME=$wm
                break
            fi
            end_processes "$(pids_recorded)"
        fi
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
        [ "$attempt" -lt 3 ] || fail "no X server with $wm on $DISPLAY: $(cat "$E2E_TMP/xvfb.log" "$E2E_TMP/wm.log" 2>/dev/null)"
    done
    if [ -n "$compositor" ]; then
        # picom writes its PID file once it has set itself up as the compositor.
        picom --backend xrender --write-pid-path "$E2E_TMP/picom.pid" >"$E2E_TMP/picom.log" 2>&1 &
        track_pid $!
        wait_until 10 test -s "$E2E_TMP/picom.pid" || fail "picom did not start: $(cat "$E2E_TMP/picom.log")"
    fi
}

# The game's shown windows, one id a line. The game may run as the child of the
# command the session started (strace starts it so, since Yama's ptrace_scope=1 lets
# a tracer trace only its descendants): its windows then carry the child's PID.
game_window_ids() {
    local pid
    for pid in "$GAME_PID" $(pgrep -P "$GAME_PID" || true); do
        xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true
    done
}

# The game's shown windows of the given size, one id a line.
game_windows_of_size() {
    local w
    game_window_ids | while read -r w; do
        [ "$(window_size "$w")" = "$1" ] && echo "$w"
    done || true
}
board_window_shown() {
    WID=$(game_windows_of_size "${WindowWidth}x$WindowHeight" | head -1)
    [ -n "$WID" ]
}
board_window_shown_or_game_ended() { board_window_shown || game_ended; }
window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
board_window_active() { window_active "$WID"; }

# launch_game BINARY [ARGS...]: starts the game in the session (BINARY may also be a
# command such as env that runs it in its own process), its output in
# $E2E_TMP/game.log, and sets GAME_PID. A watcher keeps the game's exit status for game_ended, since
# scenarios run in subshells that cannot wait for it themselves.
launch_game() {
    local game=$E2E_TMP/game
    rm -f "$game.pid" "$game.status"
    {
        "$@" >"$E2E_TMP/game.log" 2>&1 {E2E_NAP_FD}<&- &
        echo $! >"$game.pid"
        wait $! && echo 0 >"$game.status.new" || echo $? >"$game.status.new"
        mv "$game.status.new" "$game.status"
    } &
    track_pid $!
    wait_until 5 test -s "$game.pid" || fail "the game did not start"
    GAME_PID=$(cat "$game.pid")
    track_pid "$GAME_PID"
}

# start_game BINARY [ARGS...]: launches the game and sets WID once its board window is
# shown and has the focus.
start_game() {
    launch_game "$@"
    WID=""
    wait_until 15 board_window_shown_or_game_ended ||
        fail "the board window (${WindowWidth}x$WindowHeight) did not appear within 15 s (log: $(cat "$E2E_TMP/game.log"))"
    board_window_shown ||
        fail "the game ended with status $GAME_STATUS before its board window appeared (log: $(cat "$E2E_TMP/game.log"))"
    wait_until 5 board_window_active || fail "the board window did not take the focus"
}

# Answers whether the game has ended; if so, sets GAME_STATUS to its exit status.
game_ended() {
    [ -s "$E2E_TMP/game.status" ] || return 1
    GAME_STATUS=$(cat "$E2E_TMP/game.status")
}

# The board's shape and map state, kept for each look until the game has ended.
record_shape_until_ended() {
    game_ended && return 0
    xwininfo -id "$WID" 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} /Map State:/ {m=$3}
        END {print w "x" h ":" m}' >>"$E2E_TMP/shapes" || true
    return 1
}

# expect_animated_quit COMMAND [ARGS...]: runs the command, which is to quit the game as
# its Quit item does, and looks at the board until the game ends (20 s at most). Fails
# unless a shrinking board was seen before the end, the status is 0 and the game
# reported nothing (game_reported_nothing).
expect_animated_quit() {
    : >"$E2E_TMP/shapes"
    "$@"
    wait_until --every 0.005 20 record_shape_until_ended || fail "$* did not end the program"
    [ "$GAME_STATUS" -eq 0 ] || fail "the program ended with status $GAME_STATUS after $*"
    awk -F'[x:]' -v full="$WindowWidth" '$1 > 0 && $1 < full && $3 == "IsViewable" {found = 1} END {exit !found}' \
        "$E2E_TMP/shapes" || fail "no shrinking frame was seen before the end: $(tr '\n' ' ' <"$E2E_TMP/shapes")"
    game_reported_nothing
}

# Lines the game may write on stderr in a session although nothing is wrong, each an
# extended regular expression matching the whole line, with what writes it and why it
# does no harm. None are known for these sessions (Debian 12, Xvfb, openbox).
E2E_HARMLESS_LINES=()

# game_reported_nothing [REGEX...]: fails unless every line of the game's output is one
# the scenario expects (each REGEX matches a whole line) or a harmless one named above.
game_reported_nothing() {
    local pattern unexpected
    local -a args=()
    for pattern in "${E2E_HARMLESS_LINES[@]}" "$@"; do
        args+=(-e "$pattern")
    done
    if [ ${#args[@]} -eq 0 ]; then
        unexpected=$(cat "$E2E_TMP/game.log")
    else
        unexpected=$(grep -v -x -E "${args[@]}" "$E2E_TMP/game.log" || true)
    fi
    [ -z "$unexpected" ] || fail "the program reported: $unexpected"
}

# Types Ctrl+Q to the board and waits up to 5 s for the game to end. Answers 1 when it
# is still running; otherwise sets GAME_STATUS to its exit status.
quit_game() {
    xdotool windowactivate --sync "$WID" 2>/dev/null || true
    xdotool key --window "$WID" ctrl+q
    wait_until 5 game_ended
}

# start_accessibility_bus: the accessibility bus of a desktop session, reached through
# this session's bus as a screen reader and the toolkits reach it: at-spi-bus-launcher,
# which runs the bus, and at-spi2-registryd, which keeps the applications' tree on it.
start_accessibility_bus() {
    start_session_bus
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/at-spi-bus.log" 2>&1 &
    track_pid $!
    wait_until 10 accessibility_bus_address || fail "no accessibility bus: $(cat "$E2E_TMP/at-spi-bus.log")"
    /usr/libexec/at-spi2-registryd >"$E2E_TMP/at-spi-registry.log" 2>&1 &
    track_pid $!
    wait_until 10 accessibility_registry_answers ||
        fail "no accessibility registry: $(cat "$E2E_TMP/at-spi-registry.log")"
}
accessibility_bus_address() {
    A11Y_BUS=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null |
        tr -d ' ')
    [ -n "$A11Y_BUS" ]
}
accessibility_registry_answers() {
    dbus-send --bus="$A11Y_BUS" --print-reply --dest=org.a11y.atspi.Registry /org/a11y/atspi/accessible/root \
        org.freedesktop.DBus.Properties.Get string:org.a11y.atspi.Accessible string:ChildCount >/dev/null 2>&1
}
