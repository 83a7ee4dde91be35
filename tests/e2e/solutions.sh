#!/usr/bin/env bash
# The solutions window with real X input: Ctrl+T opens it on the 6 x 10, End goes to its last
# picture and Return lays it; the board then shows solution 2339 as tesk-solve numbers it, in the
# pieces' colours.
# Usage: solutions.sh PATH_TO_TESK PATH_TO_TESK_SOLVE
# Exits 77 (skipped) when there is no Xvfb on this machine.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xsession.sh"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/screen.sh"

tesk=${1:?usage: solutions.sh PATH_TO_TESK PATH_TO_TESK_SOLVE}
solve=${2:?usage: solutions.sh PATH_TO_TESK PATH_TO_TESK_SOLVE}

skip_unless Xvfb
begin_session

[ -x "$tesk" ] || fail "no game binary at $tesk"
need xdotool openbox import xwininfo od

"$solve" --puzzle 6x10 --all --distinct --numbered | sed -n '/^solution 2339$/,+6p' | tail -n 6 \
    >"$work/last.txt"
[ "$(wc -l <"$work/last.txt")" -eq 6 ] || fail "tesk-solve prints no solution 2339"

start_desktop

start_game
read_geometry "$window" w
find_client_area

xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key ctrl+t
solutions=$(visible_window '^Solutions: 6 x 10$')
[ -n "$solutions" ] || fail "no window titled 'Solutions: 6 x 10' after Ctrl+T"
# Listed within a fraction of a second; the keys go to its list once it is the active window.
for _ in $(seq 50); do
    xdotool windowactivate --sync "$solutions" 2>/dev/null || true
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$solutions" ] && break
    sleep 0.1
done
[ "$(xdotool getactivewindow 2>/dev/null)" = "$solutions" ] || fail "the solutions window is not active"
sleep 1
# Twice: the first key may come while the list still lays its pictures out.
xdotool key End
sleep 0.5
xdotool key End
sleep 0.3
xdotool key Return
# The game's window back on top, to read its board.
sleep 0.5
xdotool windowactivate --sync "$window" 2>/dev/null || true

declare -A colour=([U]="0 0 255" [V]="255 0 255" [T]="0 255 255" [L]="0 255 0" [Y]="255 255 0"
    [N]="255 0 0" [I]="192 192 192" [X]="255 255 255" [P]="0 128 0" [W]="128 0 0"
    [F]="128 0 128" [Z]="128 128 0")
checks=()
r=0
while read -r row; do
    r=$((r + 1))
    for c in 1 4 7 10; do
        checks+=("$(cell "$r" "$c") ${colour[${row:$((c - 1)):1}]}")
    done
done <"$work/last.txt"
expect "solution 2339 laid on the board" "${checks[@]}"
kill -0 "$game" 2>/dev/null || fail "the game ended"
echo "the solutions window lists the 6 x 10's 2339 and lays the last"
