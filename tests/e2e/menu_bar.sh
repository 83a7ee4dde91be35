#!/usr/bin/env bash
# The menu bar with real X input. Maximized, F10 opens the first menu (Game) and the arrows go
# on from there: Left round to Help, Up to its last item, Return opens the About box; Alt alone
# lights the first title. Restored
# to 452 x 345, the titles take two lines, "Help" alone on the second, and the client area
# stands one line lower with the board where it was in it; one click on "Help" opens its menu,
# F10 then Left goes from Game on the first line to Help on the second, Alt then Left lights
# Help there, and Alt again gives the keys back to the table.
# Usage: menu_bar.sh PATH_TO_TESK
# Exits 77 (skipped) when there is no Xvfb on this machine.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xsession.sh"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/screen.sh"

tesk=${1:?usage: menu_bar.sh PATH_TO_TESK}

skip_unless Xvfb
begin_session

[ -x "$tesk" ] || fail "no game binary at $tesk"
need xdotool openbox import xprop xwininfo od

start_desktop

start_game

# The client window's place and size on the screen, and the frame the window manager gives it.
measure() {
    read -r fl fr ft fb < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
    read_geometry "$window" w
}
maximized() {
    measure
    [ -n "${fb:-}" ] && [ $((ww + fl + fr)) -eq "$sw" ] && [ $((wh + ft + fb)) -eq "$sh" ]
}
restored() {
    measure
    [ -n "${fb:-}" ] && [ $((ww + fl + fr)) -eq 452 ] && [ $((wh + ft + fb)) -eq 345 ]
}
wait_for() {
    for _ in $(seq 50); do
        "$1" && return 0
        sleep 0.1
    done
    return 1
}

# The keys reach the About box through the menus: its window shows, and Return (OK) closes it.
about_by_keys() {
    local when=$1
    shift
    xdotool key F10
    sleep 0.3
    local key
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.2
    done
    xdotool key Return
    about=$(visible_window '^About$')
    [ -n "$about" ] || fail "$when, F10 then $* and Return do not open the About box"
    xdotool key Return
    window_gone '^About$' || fail "$when, OK did not close the About box"
    xdotool windowactivate --sync "$window" 2>/dev/null || true
}

# Whether the pixel at (X, Y) of the screen changes after the keys.
# Usage: lit_at X Y KEY...
lit_at() {
    local x=$1 y=$2 unlit seen=""
    shot
    unlit=$(screen_pixel "$x" "$y")
    shift 2
    xdotool key "$@"
    for _ in $(seq 30); do
        shot
        seen=$(screen_pixel "$x" "$y")
        [ "$seen" != "$unlit" ] && return 0
        sleep 0.1
    done
    return 1
}

wait_for maximized || fail "the window does not fill the ${sw}x${sh} screen"
find_client_area
line=$menu
[ "$line" -gt 10 ] && [ "$line" -lt 40 ] || fail "maximized, the menu bar is $line pixels high"
expect "the board at (224, 136) in the maximized window" "224 136 $black" "223 136 $teal"

# Game, then round to the last title, Help, and up to its last item, About...
about_by_keys "maximized" Left Up

# Alt alone lights the first title, where the bar showed its own colour; Escape puts it out.
lit_at $((wx + 8)) $((wy + line / 2)) alt || fail "Alt alone leaves the first title unlit"
xdotool key Escape

# Asked again when the window manager let the request go by: on a loaded machine it once did,
# with the About box just gone.
for attempt in 1 2 3; do
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/unmaximize.py" "$window" ||
        fail "could not ask the window manager to restore the window"
    wait_for restored && break
done
restored || fail "restored, the window is $((ww + fl + fr))x$((wh + ft + fb)), not 452x345"
find_client_area
[ "$menu" -eq $((2 * line)) ] ||
    fail "restored, the client area starts $menu pixels down, not below two lines of $line"
expect "the board at (224, 136) in the restored window" "224 136 $black" "223 136 $teal"

# "Help" starts the second line: one click opens its menu, whose last item is About...
xdotool mousemove --sync $((wx + 20)) $((wy + line + line / 2)) click 1
sleep 0.3
xdotool key Up Return
about=$(visible_window '^About$')
[ -n "$about" ] || fail "restored, a click on the second line's Help and Up, Return open no About box"
xdotool key Return
window_gone '^About$' || fail "restored, OK did not close the About box"
xdotool windowactivate --sync "$window" 2>/dev/null || true

# Left from Game, the first title, goes round to Help, the last, on the other line.
about_by_keys "restored" Left Up

# Alt alone, then Left: Help on the second line is lit; Alt again puts it out, and lights no
# other title. The keys are the table's again: U takes the U into the tray.
shot
bar=$(screen_pixel $((wx + 8)) $((wy + line + line / 2)))
xdotool key alt
sleep 0.3
lit_at $((wx + 8)) $((wy + line + line / 2)) Left ||
    fail "restored, Alt then Left leave Help on the second line unlit"
xdotool key alt
unlit() {
    shot
    [ "$(screen_pixel $((wx + 8)) $((wy + line + line / 2)))" = "$bar" ] &&
        [ "$(screen_pixel $((wx + 8)) $((wy + line / 2)))" = "$bar" ]
}
wait_for unlit || fail "restored, Alt with Help lit leaves a title lit"
xdotool key u
expect "the U in the tray after the menus" "47 172 $blue" "127 212 $blue"

kill -0 "$game" 2>/dev/null || fail "the game ended during the test"
echo "F10 opens the menus; restored, the titles wrap onto a second line, each a click away"
