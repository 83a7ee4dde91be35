#!/usr/bin/env bash
# Starts the built game in a private X server with a window manager, checks on a screenshot that
# the window is maximized and titled "Tesk" with the 6 x 10 board on its teal client area, then
# plays with real X input: a click on palette button 1 puts the blue U piece in the tray, a drag
# with the left button puts it on the board, and a click followed at once by a drag moves it;
# then the V piece is taken, moved and dropped with key presses only, and the keys still play
# after a menu closed with Escape.
# The About box opens centred on the screen with a dialog's border, and comes back when
# minimised; at last the window is restored to its bounds.
# Usage: window.sh PATH_TO_TESK
# Exits 77 (skipped) when there is no Xvfb on this machine.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xsession.sh"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/screen.sh"

tesk=${1:?usage: window.sh PATH_TO_TESK}

skip_unless Xvfb
begin_session

[ -x "$tesk" ] || fail "no game binary at $tesk"
need xdotool openbox import xprop xwininfo od

start_desktop

start_game

# Maximized: both states set, and the frame fills the screen.
for _ in $(seq 100); do
    state=$(xprop -id "$window" _NET_WM_STATE 2>/dev/null || true)
    [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]] &&
        break
    sleep 0.1
done
[[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]] ||
    fail "the window is not maximized ($state)"

name=$(xdotool getwindowname "$window")
[ "$name" = "Tesk" ] || fail "the window is titled '$name', not 'Tesk'"

# Frame extents: left, right, top, bottom.
read -r fl fr ft fb < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
[ -n "${fb:-}" ] || fail "the window manager gives no frame extents"
# The client window's place on the screen (xwininfo, not xdotool, which counts the frame twice).
geometry_ok() {
    read_geometry "$window" w
    [ $((wx - fl)) -eq 0 ] && [ $((wy - ft)) -eq 0 ] &&
        [ $((ww + fl + fr)) -eq "$sw" ] && [ $((wh + ft + fb)) -eq "$sh" ]
}
for _ in $(seq 50); do
    geometry_ok && break
    sleep 0.1
done
geometry_ok || fail "the window (${ww}x${wh} at $wx,$wy, frame $fl $fr $ft $fb) does not fill the ${sw}x${sh} screen"

find_client_area

expect "the board at (224, 136) on the teal client area" \
    "223 136 $teal" "224 135 $teal" \
    "224 136 $black" "225 137 $black" "226 138 $gray" \
    "$(cell 1 1) $gray" "261 156 $black" "$(cell 6 10) $gray" \
    "595 359 $black" "596 236 $teal" "324 360 $teal" \
    "120 300 $teal" "$((ww - 20)) 300 $teal" "47 172 $teal"

# Palette button 1 (client 32..72 x 50..90): the U piece appears in the tray, square 1 at
# (27, 152).
xdotool mousemove --sync $((cx + 52)) $((cy + 70)) click 1
expect "the blue U in the tray after a click on palette button 1" \
    "47 172 $blue" "127 212 $blue" "87 212 $blue" "87 172 $teal"

# Drag square 1 with the left button onto cell (1, 1): the piece covers (1, 1), (2, 1), (2, 2),
# (2, 3) and (1, 3), and leaves the tray.
xdotool mousemove --sync $((cx + 46)) $((cy + 171)) mousedown 1
sleep 0.2
read -r tx ty <<<"$(cell 1 1)"
for i in 1 2 3 4 5; do
    xdotool mousemove --sync $((cx + 46 + (tx - 46) * i / 5)) $((cy + 171 + (ty - 171) * i / 5))
    sleep 0.1
done
xdotool mouseup 1
expect "the U on the board after the drag" \
    "$(cell 1 1) $blue" "$(cell 2 1) $blue" "$(cell 2 2) $blue" "$(cell 2 3) $blue" \
    "$(cell 1 3) $blue" "$(cell 1 2) $gray" "$(cell 3 1) $gray" "47 172 $teal"

# A click on the placed U and, at once, a press and a drag: the second press, which X reports
# as part of a double-click, grabs the piece again. Square 1 goes from cell (1, 1) to (1, 4).
read -r gx gy <<<"$(cell 1 1)"
read -r tx ty <<<"$(cell 1 4)"
xdotool mousemove --sync $((cx + gx)) $((cy + gy)) click 1 mousedown 1
for i in 1 2 3 4 5; do
    xdotool mousemove --sync $((cx + gx + (tx - gx) * i / 5)) $((cy + gy))
    sleep 0.1
done
xdotool mouseup 1
expect "the U moved by a press right after a click" \
    "$(cell 1 4) $blue" "$(cell 2 4) $blue" "$(cell 2 5) $blue" "$(cell 2 6) $blue" \
    "$(cell 1 6) $blue" "$(cell 1 1) $gray" "$(cell 2 2) $gray" "$(cell 1 5) $gray"

# With real X key presses only: the V key puts the V piece in the tray with the keyboard's
# cursor on the first cell where it fits, (1, 1), shown as a lime outline; Down three times
# brings the outline to (4, 1), and Return drops the piece there.
fuchsia="255 0 255"
lime="0 255 0"
# A point of cell (r, c)'s outline: three pixels in from its square's top edge.
band() {
    local x y
    read -r x y <<<"$(cell "$1" "$2")"
    echo "$x $((y - 17))"
}
xdotool key v
expect "the V in the tray and its outline from (1, 1) after the V key" \
    "47 172 $fuchsia" "$(band 1 1) $lime" "$(band 3 1) $lime" "$(band 1 3) $lime" \
    "$(band 2 2) $gray" "$(cell 1 1) $gray"
xdotool key Down Down Down
expect "the outline three rows down after the Down key" \
    "$(band 4 1) $lime" "$(band 6 1) $lime" "$(band 4 3) $lime" "$(band 1 1) $gray" \
    "47 172 $fuchsia"
xdotool key Return
expect "the V on the board where its outline was after the Return key" \
    "$(cell 4 1) $fuchsia" "$(cell 6 1) $fuchsia" "$(cell 4 3) $fuchsia" \
    "$(band 4 1) $fuchsia" "$(cell 1 1) $gray" "47 172 $teal" "$(cell 1 4) $blue"

# A menu opened with the mouse and closed with Escape leaves its title lit; a click on the board
# gives the keys back to the table: T takes the T with its outline from (1, 3), and Escape puts
# the outline away, as before the menu.
xdotool mousemove --sync $((wx + 12)) $((wy + menu / 2)) click 1
sleep 0.3
xdotool key Escape
sleep 0.2
read -r bx by <<<"$(cell 3 8)"
xdotool mousemove --sync $((cx + bx)) $((cy + by)) click 1
aqua="0 255 255"
xdotool key t
expect "the T's outline after a menu closed with Escape and a click on the board" \
    "$(band 1 3) $lime" "$(band 2 1) $lime" "$(cell 1 4) $blue"
xdotool key Escape
expect "no outline after Escape, with the T still in the tray" "$(band 1 3) $gray" "$(band 2 1) $gray" "47 212 $aqua"
xdotool key ctrl+z
expect "the T put back by Ctrl+Z" "47 212 $teal"

# The About box, opened from the keyboard: a click on the menu bar opens the first menu, Left
# goes round to the last one (Help), Up to its last item (About...). Its frame is centred on
# the screen at this first showing, Escape leaves it open and Return (OK) closes it; its window
# is then gone or unmapped.
xdotool mousemove --sync $((wx + 12)) $((wy + menu / 2)) click 1
sleep 0.3
xdotool key Left
sleep 0.2
xdotool key Up Return
about=$(visible_window '^About$')
[ -n "$about" ] || fail "no About box after Help > About..."
about_centred() {
    read -r al ar at ab < <(xprop -id "$about" _NET_FRAME_EXTENTS 2>/dev/null | sed 's/.*= //; s/,/ /g')
    [ -n "${ab:-}" ] || return 1
    read_geometry "$about" a
    # Twice the frame's centre against the screen's, to stay in whole pixels.
    local dx=$((2 * (ax - al) + aw + al + ar - sw)) dy=$((2 * (ay - at) + ah + at + ab - sh))
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
}
for _ in $(seq 30); do
    about_centred && break
    sleep 0.1
done
about_centred || fail "the About box's frame ($((aw + al + ar))x$((ah + at + ab)) at ($((ax - al)), $((ay - at)))) is not centred on the ${sw}x${sh} screen"
# A dialog's border: the Motif hints offer neither minimise (8) nor maximise (16), in the
# functions or the decorations (32, 64), and openbox offers no maximise. Openbox minimises it
# all the same, from its window menu: the box shows itself again, as a modal box must.
read -r _ mf md _ < <(xprop -id "$about" _MOTIF_WM_HINTS | sed 's/.*= //; s/,/ /g')
[ $((mf & 24)) -eq 0 ] && [ $((md & 96)) -eq 0 ] ||
    fail "the About box's Motif hints offer minimise or maximise (functions $mf, decorations $md)"
actions=$(xprop -id "$about" _NET_WM_ALLOWED_ACTIONS)
[[ $actions != *MAXIMIZE* ]] || fail "the About box can be maximized ($actions)"
xdotool windowminimize "$about"
sleep 1
for _ in $(seq 30); do
    xwininfo -id "$about" 2>/dev/null | grep -q 'IsViewable' && break
    sleep 0.1
done
xwininfo -id "$about" 2>/dev/null | grep -q 'IsViewable' ||
    fail "the About box stays minimised ($(xprop -id "$about" WM_STATE _NET_WM_STATE 2>&1))"
xdotool key Escape
sleep 0.5
xwininfo -id "$about" 2>/dev/null | grep -q 'IsViewable' || fail "Escape closed the About box"
xdotool key Return
for _ in $(seq 50); do
    xwininfo -id "$about" 2>/dev/null | grep -q 'IsViewable' || break
    sleep 0.1
done
xwininfo -id "$about" 2>/dev/null | grep -q 'IsViewable' && fail "OK did not close the About box"

# Restored from maximized, the window stands at (192, 111) and measures 452 x 345 with its frame;
# the board keeps its place in the client area.
/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/unmaximize.py" "$window" ||
    fail "could not ask the window manager to restore the window"
restored_ok() {
    read -r fl fr ft fb < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
    read_geometry "$window" w
    [ $((wx - fl)) -eq 192 ] && [ $((wy - ft)) -eq 111 ] &&
        [ $((ww + fl + fr)) -eq 452 ] && [ $((wh + ft + fb)) -eq 345 ]
}
for i in $(seq 50); do
    restored_ok && break
    # A machine under load now and then saw the window manager leave the first request undone
    # (still maximized after 5 s): asked again halfway.
    if [ "$i" -eq 25 ] && xprop -id "$window" _NET_WM_STATE | grep -q MAXIMIZED; then
        /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/unmaximize.py" "$window" || true
    fi
    sleep 0.1
done
# The state tells a request the window manager left undone from a restore the game did not size.
restored_ok || fail "restored, the window is $((ww + fl + fr))x$((wh + ft + fb)) at ($((wx - fl)), $((wy - ft))), not 452x345 at (192, 111) ($(xprop -id "$window" _NET_WM_STATE 2>&1))"
# The titles take two lines there: the client area starts lower.
find_client_area
expect "the board and the piece where they were, in the restored window" \
    "224 136 $black" "$(cell 1 4) $blue" "$(cell 1 5) $gray" "$(cell 1 1) $gray" "223 200 $teal"

# A new game from the keyboard, then Ctrl+H: the hint lays a piece over the board's first cell,
# where the first completion the solver finds has one.
xdotool key ctrl+n
expect "an empty board after Ctrl+N" "$(cell 1 4) $gray" "$(cell 1 1) $gray" "$(cell 3 1) $gray"
xdotool key ctrl+h
read -r hx hy <<<"$(cell 1 1)"
hinted=""
for _ in $(seq 50); do
    shot
    hinted=$(screen_pixel $((cx + hx)) $((cy + hy)))
    [ "$hinted" != "$gray" ] && break
    sleep 0.1
done
[ "$hinted" != "$gray" ] && [ "$hinted" != "$teal" ] ||
    fail "no piece on cell (1, 1) after Ctrl+H (it shows $hinted)"

kill -0 "$game" 2>/dev/null || fail "the game ended during the test"
echo "the game starts maximized, draws its board, plays moves, centres its About box, restores to its bounds and lays a hint"
