#!/usr/bin/env bash
# The solutions window as a tool window of the game, with real X input: Ctrl+T opens it beside
# the 6 x 10 board, clear of the menu bar, the icon bar, the palette and the board; a click on
# the game leaves it on top, and Escape closes it.
# Usage: solutions_beside.sh PATH_TO_TESK
# Exits 77 (skipped) when there is no Xvfb on this machine.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xsession.sh"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/screen.sh"

tesk=${1:?usage: solutions_beside.sh PATH_TO_TESK}

skip_unless Xvfb
begin_session

[ -x "$tesk" ] || fail "no game binary at $tesk"
need xdotool openbox import xprop xwininfo od

start_desktop

start_game
# Maximized first, so that the board stands where it is played.
for _ in $(seq 100); do
    [[ $(xprop -id "$window" _NET_WM_STATE 2>/dev/null) == *MAXIMIZED_HORZ* ]] && break
    sleep 0.1
done
sleep 0.5
read_geometry "$window" w
find_client_area

xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key ctrl+t
solutions=$(visible_window '^Solutions: 6 x 10$')
[ -n "$solutions" ] || fail "no window titled 'Solutions: 6 x 10' after Ctrl+T"

# Its frame on the screen, once the window manager has framed it: left, top, right, bottom.
frame_of() {
    local fl fr ft fb x y w h
    read -r fl fr ft fb < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null |
                            sed -n 's/.*= //; s/,/ /gp')
    [ -n "${fb:-}" ] || return 1
    read_geometry "$1"
    echo "$((x - fl)) $((y - ft)) $((x + w + fr - 1)) $((y + h + fb - 1))"
}
frame=""
for _ in $(seq 50); do
    frame=$(frame_of "$solutions") && break
    sleep 0.1
done
[ -n "$frame" ] || fail "the window manager gives the solutions window no frame"
# Placed again once its own frame is known: read where it settles.
for _ in $(seq 20); do
    sleep 0.3
    settled=$(frame_of "$solutions")
    [ "$settled" = "$frame" ] && break
    frame=$settled
done
read -r left top right bottom <<<"$frame"

# What must stay in sight, on the screen: "name left top right bottom".
clear_of=("menu bar $wx $wy $((sw - 1)) $((cy - 1))"
    "icon bar and palette $((cx + 1)) $((cy + 1)) $((cx + 639)) $((cy + 106))"
    "board $((cx + 224)) $((cy + 136)) $((cx + 595)) $((cy + 359))")
for part in "${clear_of[@]}"; do
    read -r -a r <<<"$part"
    n=${#r[@]}
    l=${r[n - 4]} t=${r[n - 3]} rr=${r[n - 2]} b=${r[n - 1]}
    if [ "$left" -le "$rr" ] && [ "$right" -ge "$l" ] && [ "$top" -le "$b" ] &&
        [ "$bottom" -ge "$t" ]; then
        fail "the solutions window ($left,$top)-($right,$bottom) covers the ${r[*]:0:n-4} ($l,$t)-($rr,$b)"
    fi
done
[ "$left" -ge 0 ] && [ "$right" -lt "$sw" ] && [ "$bottom" -lt "$sh" ] ||
    fail "the solutions window ($left,$top)-($right,$bottom) leaves the ${sw}x${sh} screen"
[ $((right - left)) -ge 300 ] && [ $((bottom - top)) -ge 240 ] ||
    fail "the solutions window ($left,$top)-($right,$bottom) is too small to show its pictures"

# A click on the game's teal ground below the board: the game is active, the solutions window
# still above it.
xdotool mousemove --sync $((cx + 300)) $((cy + 450)) click 1
for _ in $(seq 30); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && break
    sleep 0.1
done
[ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] || fail "the click did not activate the game"
sleep 0.5
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
above=""
for id in $stacking; do
    case $((id)) in
    "$window") above=game ;;
    "$solutions") above=solutions ;;
    esac
done
[ "$above" = solutions ] || fail "the solutions window went behind the game (stacking: $stacking)"
# And on the screen: its middle shows the window, not the game's teal behind it.
shot
middle=$(screen_pixel $(((left + right) / 2)) $(((top + bottom) / 2)))
[ "$middle" != "$teal" ] || fail "the game's teal shows where the solutions window is"

# Escape in it closes it.
for _ in $(seq 30); do
    xdotool windowactivate --sync "$solutions" 2>/dev/null || true
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$solutions" ] && break
    sleep 0.1
done
xdotool key Escape
window_gone '^Solutions: 6 x 10$' || fail "Escape did not close the solutions window"
kill -0 "$game" 2>/dev/null || fail "the game ended"
echo "the solutions window opens beside the board at ($left,$top)-($right,$bottom), stays above the game and closes with Escape"
