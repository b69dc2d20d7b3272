#!/usr/bin/env bash
# The Debian package as a user receives it. lintian finds no error and no warning.
# Unpacked with dpkg-deb -x into a temporary folder (nothing is installed), every file
# lies in its standard place, the desktop entry, the AppStream file and the manual page
# validate, and the unpacked program, started in a private desktop session, finds its
# pictures and icons relative to itself: it shows the board with its centre stone and
# the icon in every size up to 128 pixels, plays a move, and quits on Ctrl+Q with status 0. A symbolic
# link to it, as a menu or PATH entry elsewhere would be, works the same.
# Usage: package_test.sh path/to/quorvel_<version>_<arch>.deb
set -euo pipefail
DEB=$(readlink -f "$1")
source "$(dirname "$0")/../support/x11session.sh"

ROOT=$E2E_TMP/unpacked
mkdir -p "$ROOT"
dpkg-deb -x "$DEB" "$ROOT" || fail "dpkg-deb -x could not unpack $DEB"
ICON_SIZES=(16 22 24 32 48 64 128 256 512)
# The sizes the window's icon holds: those a window manager shows.
WINDOW_ICON_SIZES=(16 22 24 32 48 64 128)
APP_ID=org.quorvel.quorvel

scenario_lintian() {
    # Info and pedantic tags pass; the README says why each one is left.
    lintian --fail-on error,warning --display-level ">=warning" "$DEB" >"$E2E_TMP/lintian.log" 2>&1 ||
        fail "lintian: $(cat "$E2E_TMP/lintian.log")"
}

scenario_files_in_place() {
    local f files=(usr/games/quorvel usr/share/games/quorvel/Backpicture.png usr/share/games/quorvel/Help/index.html
        "usr/share/applications/$APP_ID.desktop" "usr/share/metainfo/$APP_ID.metainfo.xml"
        usr/share/man/man6/quorvel.6.gz usr/share/doc/quorvel/copyright)
    for f in "${ICON_SIZES[@]}"; do
        files+=("usr/share/icons/hicolor/${f}x$f/apps/$APP_ID.png")
    done
    for f in "${files[@]}"; do
        [ -f "$ROOT/$f" ] || fail "missing from the package: $f"
    done
    [ -x "$ROOT/usr/games/quorvel" ] || fail "usr/games/quorvel is not executable"
    [ ! -e "$ROOT/usr/lib/quorvel" ] && [ ! -e "$ROOT/usr/bin/quorvel" ] || fail "the old lib/quorvel layout is still installed"
}

# The package, the program, the AppStream release and the manual page name one version.
scenario_one_version() {
    local version program
    version=$(dpkg-deb -f "$DEB" Version)
    program=$(env -u DISPLAY -u WAYLAND_DISPLAY "$ROOT/usr/games/quorvel" --version) || fail "--version failed"
    [ "$program" = "quorvel $version" ] || fail "the program says '$program', the package $version"
    grep -q "<release version=\"$version\"" "$ROOT/usr/share/metainfo/$APP_ID.metainfo.xml" ||
        fail "no AppStream release $version"
    zgrep -q "^\.TH QUORVEL 6 .*\"Quorvel $version\"" "$ROOT/usr/share/man/man6/quorvel.6.gz" ||
        fail "the manual page is not of version $version"
}

scenario_metadata_valid() {
    desktop-file-validate "$ROOT/usr/share/applications/$APP_ID.desktop" >"$E2E_TMP/desktop.log" 2>&1
    [ ! -s "$E2E_TMP/desktop.log" ] || fail "desktop-file-validate: $(cat "$E2E_TMP/desktop.log")"
    appstreamcli validate --no-net "$ROOT/usr/share/metainfo/$APP_ID.metainfo.xml" >"$E2E_TMP/appstream.log" 2>&1 ||
        fail "appstreamcli: $(cat "$E2E_TMP/appstream.log")"
    mandoc -T lint -W warning "$ROOT/usr/share/man/man6/quorvel.6.gz" >"$E2E_TMP/man.log" 2>&1 ||
        fail "mandoc: $(cat "$E2E_TMP/man.log")"
}

# The window's _NET_WM_ICON sizes, e.g. "16x16 22x22", once the icon is set.
window_icon_sizes() {
    ICONS=$(xprop -len 4000000 -id "$WID" _NET_WM_ICON 2>/dev/null |
        sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' | tr '\n' ' ')
    ICONS=${ICONS% }
}
all_icon_sizes_shown() {
    window_icon_sizes
    [ "$ICONS" = "16x16 22x22 24x24 32x32 48x48 64x64 128x128" ]
}

# Whether the window's icon holds the theme's pictures: each entry is its size twice,
# then 0xAARRGGBB words. Qt keeps a window icon premultiplied, so the colours of a pixel
# that is nearly transparent come back rounded: each pixel is compared premultiplied,
# to within one step. Optionally of another unpacked tree, and of only some sizes.
icon_pixels_match() {
    local n root=${1:-$ROOT} expected=$E2E_TMP/icon.expected sizes=("${WINDOW_ICON_SIZES[@]}")
    [ $# -le 1 ] || sizes=("${@:2}")
    xprop -len 4000000 -id "$WID" -notype -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON |
        sed 's/^[^=]*=//' | tr ',' '\n' | tr -d ' ' | grep . >"$E2E_TMP/icon.words"
    : >"$expected"
    for n in "${sizes[@]}"; do
        printf 'size %s\nsize %s\n' "$n" "$n" >>"$expected"
        convert "$root/usr/share/icons/hicolor/${n}x$n/apps/$APP_ID.png" -depth 8 RGBA:- | od -An -v -tu1 -w4 |
            awk '{print $4, $1, $2, $3}' >>"$expected"
    done
    awk 'NR == FNR {
            if ($1 == "size") { sizes[NR] = $2 } else { a[NR] = $1; r[NR] = $2; g[NR] = $3; b[NR] = $4 }
            n = NR; next
        }
        function off(x, y) { return x - y > 1 || y - x > 1 }
        {
            i = FNR; w = $1
            if (i in sizes) { if (w != sizes[i]) exit 1; next }
            wa = int(w / 16777216); wr = int(w / 65536) % 256; wg = int(w / 256) % 256; wb = w % 256
            if (wa != a[i] || off(wr * wa / 255, r[i] * a[i] / 255) || off(wg * wa / 255, g[i] * a[i] / 255) ||
                off(wb * wa / 255, b[i] * a[i] / 255)) exit 1
        }
        END { if (FNR != n) exit 1 }' "$expected" "$E2E_TMP/icon.words"
}

# plays_from PROGRAM: starts it, checks the board and the icon, plays, quits.
plays_from() {
    start_game "$1"
    wait_until 5 board_shows 112 1 1 || fail "no black stone on the centre: $BOARD"
    wait_until 5 all_icon_sizes_shown || fail "window icon sizes: '$ICONS'"
    icon_pixels_match || fail "the window icon differs from the icon theme's pictures"
    click_cell 113
    wait_until 5 board_shows 113 2 2 || fail "no white stone on 113 with the computer's answer: $BOARD"
    quit_game || fail "Ctrl+Q did not end the program"
    [ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
    ! grep -q '^quorvel:' "$E2E_TMP/game.log" || fail "it reported: $(cat "$E2E_TMP/game.log")"
}

scenario_unpacked_program_plays() {
    plays_from "$ROOT/usr/games/quorvel"
}

scenario_started_through_a_link() {
    mkdir -p "$E2E_TMP/elsewhere"
    ln -sf "$ROOT/usr/games/quorvel" "$E2E_TMP/elsewhere/quorvel"
    plays_from "$E2E_TMP/elsewhere/quorvel"
}

icons_without_16_and_128() {
    window_icon_sizes
    [ "$ICONS" = "22x22 24x24 32x32 48x48 64x64" ]
}

# Icon files the program can't use are left out of the window's icon and the others
# are there whole: a missing one, one cut short two thirds of the way through its rows,
# and an interlaced one.
scenario_unusable_icons_left_out() {
    local tree=$E2E_TMP/damaged icons
    cp -a "$ROOT" "$tree"
    icons=$tree/usr/share/icons/hicolor
    rm "$icons/16x16/apps/$APP_ID.png"
    truncate -s "$(($(stat -c %s "$icons/128x128/apps/$APP_ID.png") * 2 / 3))" "$icons/128x128/apps/$APP_ID.png"
    convert "$ROOT/usr/share/icons/hicolor/64x64/apps/$APP_ID.png" -interlace PNG "$icons/64x64/apps/$APP_ID.png"
    identify -verbose "$icons/64x64/apps/$APP_ID.png" | grep -q 'interlace_method: 1' || fail "no interlaced icon made"
    start_game "$tree/usr/games/quorvel"
    wait_until 5 icons_without_16_and_128 || fail "window icon sizes: '$ICONS'"
    icon_pixels_match "$tree" 22 24 32 48 64 || fail "the window icon differs from the usable pictures"
    quit_game || fail "Ctrl+Q did not end the program"
}

run_scenarios "package without a display" lintian files_in_place one_version metadata_valid
start_x
run_scenarios "unpacked package" unpacked_program_plays started_through_a_link unusable_icons_left_out
