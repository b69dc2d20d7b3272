#!/usr/bin/env bash
# The real program with each kind of session bus a desktop may give it: one that takes
# connections and never answers (its daemon stopped), an address with no socket behind
# it, none at all, and a healthy one with accessibility on. In each the board shows,
# a move is played and answered, and Ctrl+Q ends the game with 0.
# Usage: session_bus_test.sh path/to/quorvel
set -euo pipefail
BINARY=$(readlink -f "$1")
source "$(dirname "$0")/../support/x11session.sh"

HUNG_NOTE="the session bus does not answer"

# start_shown_within SECONDS [ENV...]: starts the game (with the environment given) and
# waits that long at most for its board window, measured from the start.
start_shown_within() {
    local seconds=$1
    shift
    launch_game env "$@" "$BINARY"
    WID=""
    wait_until "$seconds" board_window_shown ||
        fail "no board window within $seconds s (log: $(cat "$E2E_TMP/game.log"))"
}

plays_and_quits() {
    wait_until 5 board_shows 112 1 1 || fail "no black stone on the centre: $BOARD"
    click_cell 113
    wait_until 5 board_shows 113 2 2 || fail "no white stone on 113 with the computer's answer: $BOARD"
    quit_game || fail "Ctrl+Q did not end the program"
    [ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
}

# A daemon of its own, stopped once it has started: it takes connections into its
# socket's queue and answers none. Continued at the end so it can be ended.
scenario_hung_bus() {
    local address="unix:path=$E2E_TMP/hung-bus" daemon
    dbus-daemon --session --nofork --nopidfile --address="$address" --print-address=9 \
        9>"$E2E_TMP/hung-address" >"$E2E_TMP/hung.log" 2>&1 &
    daemon=$!
    track_pid "$daemon"
    wait_until 10 test -s "$E2E_TMP/hung-address" || fail "no bus: $(cat "$E2E_TMP/hung.log")"
    kill -STOP "$daemon"
    trap 'kill -CONT '"$daemon"' 2>/dev/null || true' EXIT
    # Orca's setting: Qt's accessibility bridge would ask the bus at the first label.
    start_shown_within 2 DBUS_SESSION_BUS_ADDRESS="$address" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    wait_until 5 board_window_active || fail "the board window did not take the focus"
    plays_and_quits
    grep -q "$HUNG_NOTE" "$E2E_TMP/game.log" || fail "no word of the silent bus: $(cat "$E2E_TMP/game.log")"
}

expect_no_note() {
    ! grep -q "$HUNG_NOTE" "$E2E_TMP/game.log" || fail "a bus taken for hung: $(cat "$E2E_TMP/game.log")"
}

scenario_address_without_socket() {
    start_shown_within 10 DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_TMP/nobody-listens" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    wait_until 5 board_window_active || fail "the board window did not take the focus"
    plays_and_quits
    expect_no_note
}

# No address, and no bus socket in the runtime folder.
scenario_no_bus() {
    mkdir -p "$E2E_TMP/empty-runtime"
    chmod 0700 "$E2E_TMP/empty-runtime"
    start_shown_within 10 -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$E2E_TMP/empty-runtime" \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    wait_until 5 board_window_active || fail "the board window did not take the focus"
    plays_and_quits
    expect_no_note
}

# The accessibility bus of the session, which its launcher starts on request.
a11y_bus() {
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress |
        tr -d ' '
}
a11y_names() {
    dbus-send --bus="$1" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.ListNames | tr -s ' ' '\n' | grep '^:' || true
}
# Sets GAME_A11Y to the game's connection on the accessibility bus, once it has one.
game_on_a11y_bus() {
    local name pid
    for name in $(a11y_names "$1"); do
        pid=$(dbus-send --bus="$1" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null | awk '{print $2}')
        if [ "$pid" = "$GAME_PID" ]; then
            GAME_A11Y=$name
            return 0
        fi
    done
    return 1
}

# Sets A11Y_NAME to the name of the game's accessible application, once it gives one.
accessible_application_named() {
    A11Y_NAME=$(dbus-send --bus="$1" --print-reply=literal --dest="$GAME_A11Y" /org/a11y/atspi/accessible/root \
        org.freedesktop.DBus.Properties.Get string:org.a11y.atspi.Accessible string:Name 2>/dev/null) &&
        [[ $A11Y_NAME == *Quorvel* ]]
}

# A healthy bus with a screen reader's setting on (as Orca sets it when it starts): Qt's
# accessibility bridge starts and gives the application's accessible tree on the
# accessibility bus.
scenario_accessibility_on_a_healthy_bus() {
    local bus
    bus=$(a11y_bus) || fail "no accessibility bus in the session"
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null ||
        fail "the screen reader's setting could not be set"
    start_shown_within 10
    wait_until 10 game_on_a11y_bus "$bus" || fail "the game did not join the accessibility bus $bus"
    wait_until 10 accessible_application_named "$bus" || fail "the accessible application is named '$A11Y_NAME'"
    wait_until 5 board_window_active || fail "the board window did not take the focus"
    plays_and_quits
    expect_no_note
}

start_x
run_scenarios "session bus" hung_bus address_without_socket no_bus accessibility_on_a_healthy_bus
