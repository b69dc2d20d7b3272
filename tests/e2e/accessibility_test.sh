#!/usr/bin/env bash
# The program as a screen reader reads it, over AT-SPI in the test session: the board
# window's parts with their roles, names and actions, the board as a table of named
# cells, the focus following the cursor, the reset button and the slider worked
# through AT-SPI, the help viewer and the About panel; and Orca itself speaking a move.
# Usage: accessibility_test.sh path/to/quorvel
set -euo pipefail
BINARY=$(readlink -f "$1")
HERE=$(dirname "$(readlink -f "$0")")
source "$HERE/../support/x11session.sh"

# Debian's python3-pyatspi is for the system's Python, whatever else PATH offers.
probe() { /usr/bin/python3 "$HERE/atspi_probe.py" "$GAME_PID" "$@"; }
expect_line() { # TEXT WHAT: fails unless TEXT holds the line WHAT
    grep -qxF -- "$2" <<<"$1" || fail "no line '$2' in: $1"
}

scenario_parts_have_roles_names_and_actions() {
    local tree
    tree=$(probe tree)
    expect_line "$tree" "frame|五目並べ"
    expect_line "$tree" "push button|閉じる|enabled,focusable,sensitive|press,SetFocus"
    expect_line "$tree" "push button|しまう|enabled,focusable,sensitive|press,SetFocus"
    expect_line "$tree" "push button|何もしない|focusable|press,SetFocus"
    expect_line "$tree" "push button|リセット|enabled,focusable,sensitive|press,SetFocus"
    expect_line "$tree" "table|盤|enabled,focusable,focused,sensitive|SetFocus"
    expect_line "$tree" "slider|不透明度|enabled,focusable,sensitive|Increase,Decrease,SetFocus"
    expect_line "$tree" "label|黒が先手です|enabled,sensitive|"
    [ "$(wc -l <<<"$tree")" -eq 8 ] || fail "more than the window's seven parts: $tree"
    [ "$(probe value 不透明度)" = "10 0 10" ] || fail "the slider reads $(probe value 不透明度)"
}

cell_names() { probe table | tail -n +2 | cut -d'|' -f2; }

# Two arrows and Space play I8; the cells' names follow the board, read by coordinate.
scenario_table_of_named_cells() {
    local table names
    table=$(probe table)
    [ "$(head -1 <<<"$table")" = "15 15 225" ] || fail "the table is $(head -1 <<<"$table")"
    [ "$(tail -n +2 <<<"$table" | cut -d'|' -f1 | sort -u)" = "table cell" ] || fail "not all table cells"
    xdotool key Right Right space
    wait_until 5 board_shows 113 2 2 || fail "no white stone on 113 (I8): $BOARD"
    names=$(cell_names)
    [ "$(sed -n 1p <<<"$names")" = "A15 空き" ] || fail "the first cell is $(sed -n 1p <<<"$names")"
    [ "$(sed -n 225p <<<"$names")" = "O1 空き" ] || fail "the last cell is $(sed -n 225p <<<"$names")"
    [ "$(sed -n 113p <<<"$names")" = "H8 黒" ] || fail "H8 is $(sed -n 113p <<<"$names")"
    [ "$(sed -n 114p <<<"$names")" = "I8 白" ] || fail "I8 is $(sed -n 114p <<<"$names")"
    [ "$(grep -c ' 黒$' <<<"$names")" -eq 2 ] || fail "not two black cells: $(grep ' 黒$' <<<"$names")"
    local i
    for i in $(seq 0 224); do
        [ "$(sed -n "$((i + 1))p" <<<"$names" | cut -d' ' -f2)" = "$(case ${BOARD:$i:1} in 0) echo 空き ;; 1) echo 黒 ;; 2) echo 白 ;; esac)" ] ||
            fail "cell $i is named $(sed -n "$((i + 1))p" <<<"$names") on the board $BOARD"
    done
}

# Each move of the cursor gives the focus to its cell. The cursor is on I8 after the
# move; the cells below and to its left are named by what lies on them now.
scenario_focus_follows_the_cursor() {
    local names expected
    names=$(cell_names)
    expected=$(sed -n '129p;128p;127p' <<<"$names" | tac)
    probe focus 3 >"$E2E_TMP/focus" &
    wait_until 5 grep -q ready "$E2E_TMP/focus" || fail "the focus listener did not start"
    xdotool key --delay 200 Down Left Left
    wait "$!" || true
    [ "$(grep -v ready "$E2E_TMP/focus")" = "$expected" ] ||
        fail "the focus went to: $(cat "$E2E_TMP/focus"), not: $expected"
}

# Step 5 of 10 puts the knob at 40 of its 80 pixels: the opacity is (40 + 20) / 100.
scenario_slider_value_sets_the_opacity() {
    probe set-value 不透明度 5
    wait_until 5 opacity_near 0.6 || fail "the opacity is not 0.6 after setting the value 5"
    [ "$(probe value 不透明度)" = "5 0 10" ] || fail "the slider reads $(probe value 不透明度)"
    probe set-value 不透明度 10
    wait_until 5 opacity_near 1 || fail "the window is not opaque again"
}

scenario_press_on_reset_starts_a_new_game() {
    probe act リセット press
    wait_until 5 board_is "$(opening_board)" || fail "press on リセット did not start a new game: $BOARD"
    [ "$(cell_names | grep -vc ' 空き$')" -eq 1 ] || fail "cells still named with stones: $(cell_names | grep -v ' 空き$')"
    expect_line "$(probe tree)" "label|黒が先手です|enabled,sensitive|"
}

# Each reads the whole answer before looking at it: grep -q would stop reading early.
help_window_named() { grep -q "|$1\$" <<<"$(probe windows)"; }
about_shown() { grep -q '|Quorvel$' <<<"$(probe windows)"; }
window_reads() { grep -q "$2" <<<"$(probe text "$1")"; }

# The help book opens with Ctrl+?, the About panel from the menus that the Menu key
# opens; both read as they are.
scenario_help_and_about_are_read() {
    xdotool key ctrl+question
    wait_until 10 help_window_named "Quorvel ヘルプ" || fail "no help window: $(probe windows)"
    wait_until 5 window_reads "Quorvel ヘルプ" "キーボードで遊ぶ" ||
        fail "the help's keyboard section is not read: $(sed -n 1,3p <<<"$(probe text "Quorvel ヘルプ")")"
    xdotool key Escape
    xdotool windowactivate --sync "$WID"
    xdotool key Menu
    nap 0.5
    xdotool key --delay 150 Up Right Down Return
    wait_until 10 about_shown || fail "no About panel: $(probe windows)"
    wait_until 5 window_reads Quorvel "Version [0-9]" || fail "the About panel does not read its version: $(probe text Quorvel)"
}

# Orca speaks the cell, then the status text the move brings, with the computer's stone.
scenario_orca_speaks_the_move_and_the_status() {
    kill "$GAME_PID"
    wait_until 5 process_gone "$GAME_PID" || fail "the first game did not end"
    orca --replace -d speech --debug-file="$E2E_TMP/orca.txt" >"$E2E_TMP/orca.log" 2>&1 &
    local orca=$!
    track_pid "$orca"
    wait_until 20 screen_reader_on || fail "Orca did not start: $(tail "$E2E_TMP/orca.log")"
    start_game "$BINARY"
    # Orca writes its log in blocks, so what it has said is known for sure only once it
    # has shut down: it is given time to take in the window and the move first.
    wait_until 10 speech_ready || true
    nap 3
    xdotool key --delay 300 Right Right space
    wait_until 5 board_shows 113 2 2 || fail "no white stone on 113 (I8): $BOARD"
    nap 3
    # Its shutdown flushes the log. Orca answers a signal only when an event wakes it,
    # so a lone Shift, which nothing acts on, is typed until it has shut down.
    kill "$orca"
    wait_until --every 0.5 15 orca_shut_down || fail "Orca did not shut down"
    local speech
    speech=$(grep -a "SPEECH OUTPUT:" "$E2E_TMP/orca.txt" | sed "s/.*SPEECH OUTPUT: '//; s/'.*//")
    grep -qE "^I8 白。マック: [A-O][0-9]+。白番ですよ1?！！" <<<"$speech" ||
        fail "Orca did not speak the cell and then the status: $speech"
    grep -qx "H8 黒." <<<"$speech" || fail "Orca did not speak the cursor's first cell: $speech"
}
screen_reader_on() {
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Get string:org.a11y.Status string:IsEnabled 2>/dev/null | grep -q true
}
orca_shut_down() {
    grep -aq "ORCA: Shutdown complete" "$E2E_TMP/orca.txt" && return 0
    xdotool key shift
    return 1
}
speech_ready() { grep -aq "SPEECH OUTPUT: '盤" "$E2E_TMP/orca.txt" 2>/dev/null; }

start_x
start_accessibility_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game "$BINARY"
run_scenarios accessibility parts_have_roles_names_and_actions table_of_named_cells focus_follows_the_cursor \
    slider_value_sets_the_opacity press_on_reset_starts_a_new_game help_and_about_are_read
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
run_scenarios orca orca_speaks_the_move_and_the_status
