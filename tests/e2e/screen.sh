# Reading the X screen in the end-to-end tests, sourced by them. The caller defines $work (a
# folder for the shots, and the game's output in tesk.log), $sw and $sh (the screen's size), and,
# for find_client_area, the window's top-left corner $wx, $wy.
#   fail MESSAGE          says why, with the game's output and the last shot (kept as
#                         e2e_NAME_failure.png in the current folder, NAME the test's), and
#                         exits 1
#   start_game            starts $tesk (its output in $work/tesk.log), sets $game to its pid and
#                         $window to its visible window
#   shot                  takes a screenshot of the whole screen
#   screen_pixel X Y      the colour of a pixel of the last shot, as "R G B"
#   find_client_area      sets $menu (the menu bar's height), $cx and $cy (the client area's
#                         top-left corner): the client area is teal in its column 0 from its
#                         first row down
#   expect WHAT CHECK...  waits until every check "X Y R G B" (client coordinates) holds
#   cell R C              the client coordinates of the centre of a cell of the 6 x 10 board

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$work/tesk.log" ]; then
        echo "--- output of the game:" >&2
        sed 's/^/    /' "$work/tesk.log" >&2
    fi
    local png
    png=$PWD/e2e_$(basename "$0" .sh)_failure.png
    if [ -s "$work/screen.rgb" ] && [ -n "${sw:-}" ]; then
        convert -size "${sw}x${sh}" -depth 8 "rgb:$work/screen.rgb" "png:$png" 2>/dev/null &&
            echo "--- last screenshot: $png" >&2
    fi
    exit 1
}

start_game() {
    "$tesk" >"$work/tesk.log" 2>&1 &
    game=$!
    # Qt also names its hidden leader window after the application: only the mapped one counts.
    window=""
    for _ in $(seq 30); do
        kill -0 "$game" 2>/dev/null || fail "the game ended before it showed its window"
        window=$(timeout 1 xdotool search --sync --onlyvisible --name '^Tesk$' 2>/dev/null |
                 head -n 1) || true
        [ -n "$window" ] && break
    done
    [ -n "$window" ] || fail "no window titled Tesk within 30 s"
}

teal="0 128 128"
black="0 0 0"
gray="128 128 128"
blue="0 0 255"

shot() {
    import -window root -depth 8 "rgb:$work/screen.rgb" 2>"$work/import.log" ||
        fail "screenshot failed: $(cat "$work/import.log")"
}

screen_pixel() {
    echo $(od -An -tu1 -j $((($2 * sw + $1) * 3)) -N3 "$work/screen.rgb")
}

find_client_area() {
    local y
    menu=""
    for _ in $(seq 50); do
        shot
        for ((y = 0; y < 80; y++)); do
            if [ "$(screen_pixel "$wx" $((wy + y)))" = "$teal" ]; then
                menu=$y
                break
            fi
        done
        [ -n "$menu" ] && break
        sleep 0.1
    done
    [ -n "$menu" ] || fail "no teal client area below the menu bar"
    cx=$wx
    cy=$((wy + menu))
}

# Waits until every check "X Y R G B" (client coordinates) holds on a fresh screenshot.
expect() {
    local what=$1
    shift
    local deadline=$((SECONDS + 10)) wrong
    while :; do
        shot
        wrong=""
        local check
        for check in "$@"; do
            read -r x y colour <<<"$check"
            local seen
            seen=$(screen_pixel $((cx + x)) $((cy + y)))
            [ "$seen" = "$colour" ] || wrong+=" ($x,$y) is $seen, not $colour;"
        done
        [ -z "$wrong" ] && return 0
        [ $SECONDS -ge $deadline ] && fail "$what:$wrong"
        sleep 0.2
    done
}

# The id of a visible window whose name matches PATTERN, other than the window OTHER, once one
# shows within five seconds; empty when none does.
# Usage: visible_window PATTERN [OTHER]
visible_window() {
    local id=""
    for _ in $(seq 50); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "${2:-}" |
             head -n 1) || true
        [ -n "$id" ] && break
        sleep 0.1
    done
    echo "$id"
}

# Whether every visible window whose name matches PATTERN, but OTHER, is gone within five
# seconds.
# Usage: window_gone PATTERN [OTHER]
window_gone() {
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vqx "${2:-}" || return 0
        sleep 0.1
    done
    return 1
}

# The client area of window ID on the screen, as PREFIXx, PREFIXy (its top left corner),
# PREFIXw and PREFIXh: by xwininfo, not xdotool, which counts the window manager's frame twice.
# Usage: read_geometry ID [PREFIX]
read_geometry() {
    eval "$(xwininfo -id "$1" | awk -v p="${2:-}" '
        /Absolute upper-left X:/ {print p "x=" $4} /Absolute upper-left Y:/ {print p "y=" $4}
        /^  Width:/ {print p "w=" $2} /^  Height:/ {print p "h=" $2}')"
}

# Cell (r, c) of the 6 x 10 board at (224, 136): 35-pixel cells behind 2-pixel lines.
cell() { echo "$((224 + 37 * ($2 - 1) + 19)) $((136 + 37 * ($1 - 1) + 19))"; }
