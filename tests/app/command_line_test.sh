#!/usr/bin/env bash
# The real program's command line with no display at all, as over SSH or in a package
# build: help and version on stdout with status 0, a usage error on stderr with status
# 2, and the toolkit's -display and -platform options seen by the display check.
set -euo pipefail
BINARY=$1
TMP=$(mktemp -d /tmp/quorvel-cli.XXXXXX)
trap 'rm -rf "$TMP"' EXIT

USAGE="Usage: quorvel [OPTION]... [QT-OPTION]...
Play five in a row (gomoku) against the computer.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt's own options, such as -display DISPLAY and -platform NAME, are accepted too."

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# run [VAR=VALUE...] -- ARGS...: the program without a display; sets STATUS, OUT and ERR.
run() {
    local -a settings=()
    while [ "$1" != -- ]; do
        settings+=("$1")
        shift
    done
    shift
    STATUS=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$TMP" "${settings[@]}" \
        timeout 10 "$BINARY" "$@" >"$TMP/out" 2>"$TMP/err" || STATUS=$?
    OUT=$(cat "$TMP/out")
    ERR=$(cat "$TMP/err")
}

# expect ARGS | STATUS | STDOUT | STDERR
expect() {
    local -a args
    read -ra args <<<"$1"
    run -- "${args[@]}"
    [ "$STATUS" -eq "$2" ] || fail "'$1': status $STATUS, not $2 (stderr: $ERR)"
    [ "$OUT" = "$3" ] || fail "'$1': stdout was: $OUT"
    [ "$ERR" = "$4" ] || fail "'$1': stderr was: $ERR"
}

expect "--help" 0 "$USAGE" ""
expect "-h" 0 "$USAGE" ""
expect "--version" 0 "quorvel 1.0.0" ""
expect "-v" 0 "quorvel 1.0.0" ""
expect "-platform offscreen -qwindowtitle -v --version" 0 "quorvel 1.0.0" ""
expect "--bogus" 2 "" "quorvel: unknown option '--bogus'
$USAGE"
expect "-x -h" 2 "" "quorvel: unknown option '-x'
$USAGE"
expect "game.sgf" 2 "" "quorvel: unexpected argument 'game.sgf'
$USAGE"
expect "-display" 2 "" "quorvel: option '-display' needs a value
$USAGE"

# Without an option of ours, the program starts and its display check speaks: about
# the display that -display names, and also when -platform, not the environment,
# chooses X11.
expect "" 1 "" "quorvel: cannot open the X11 display (DISPLAY is not set); Quorvel needs an X11 display (XWayland on a Wayland desktop)"
expect "-display :4095" 1 "" "quorvel: cannot open the X11 display \":4095\"; Quorvel needs an X11 display (XWayland on a Wayland desktop)"
run QT_QPA_PLATFORM=offscreen -- -platform xcb
[ "$STATUS" -eq 1 ] && [[ $ERR == *"cannot open the X11 display"* ]] ||
    fail "-platform xcb over QT_QPA_PLATFORM=offscreen: status $STATUS, stderr: $ERR"
# A Wayland platform in the environment gives way to X11 (the game cannot place its
# windows on Wayland), so without an X display the same message comes, not Qt's.
for platform in wayland wayland-egl "wayland;xcb"; do
    run "QT_QPA_PLATFORM=$platform" --
    [ "$STATUS" -eq 1 ] && [ "$ERR" = "quorvel: cannot open the X11 display (DISPLAY is not set); Quorvel needs an X11 display (XWayland on a Wayland desktop)" ] ||
        fail "QT_QPA_PLATFORM=$platform without a display: status $STATUS, stderr: $ERR"
done

[ "$failures" -eq 0 ] || exit 1
echo "command line: all cases passed"
