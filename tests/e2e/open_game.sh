#!/usr/bin/env bash
# Opens a saved game with real X input: Ctrl+O, the path typed into Qt's own file dialog and
# Return; the 6 x 10 game comes back with its three placed pieces in their colours on the
# screen, and the file dialog is gone. Before it, a named pipe chosen the same way is refused
# at once with a message, and the game goes on.
# Usage: open_game.sh PATH_TO_TESK
# Exits 77 (skipped) when there is no Xvfb on this machine.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xsession.sh"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/screen.sh"

tesk=${1:?usage: open_game.sh PATH_TO_TESK}

skip_unless Xvfb
begin_session

[ -x "$tesk" ] || fail "no game binary at $tesk"
need xdotool openbox import xwininfo od

# A game as the game saves it: the U, the V and the I placed on the 6 x 10.
cat >"$work/three pieces.tesk" <<'GAME'
; A game of Tesk on the puzzle N6x10.
UU........
U.........
UU........
VVV.......
V.........
VIIIII....
pieces: UVTLYNIXPWFZ
GAME

start_desktop

start_game
read_geometry "$window" w
find_client_area

fuchsia="255 0 255"
silver="192 192 192"

expect "an empty 6 x 10 at start" "$(cell 1 1) $gray" "$(cell 4 1) $gray" "$(cell 6 2) $gray"

# Ctrl+O, then the path typed into the dialog and Return.
open_by_keys() {
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key ctrl+o
    dialog=$(visible_window '^Open game$')
    [ -n "$dialog" ] || fail "no dialog titled 'Open game' after Ctrl+O"
    xdotool windowactivate --sync "$dialog" 2>/dev/null || true
    # The file name field has the focus when Qt's dialog opens.
    sleep 0.5
    xdotool type --delay 15 "$1"
    xdotool key Return
}

# A pipe with no writer: the game says it is no file instead of waiting on it.
mkfifo "$work/pipe.tesk"
open_by_keys "$work/pipe.tesk"
box=$(visible_window '^Tesk$' "$window")
[ -n "$box" ] || fail "no message box after opening a named pipe: the game waits on it"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
window_gone '^Tesk$' "$window" || true
[ -p "$work/pipe.tesk" ] || fail "the pipe is gone"

open_by_keys "$work/three pieces.tesk"

expect "the saved game's pieces on the board" \
    "$(cell 1 1) $blue" "$(cell 1 2) $blue" "$(cell 3 2) $blue" \
    "$(cell 4 1) $fuchsia" "$(cell 4 3) $fuchsia" "$(cell 6 1) $fuchsia" \
    "$(cell 6 2) $silver" "$(cell 6 6) $silver" \
    "$(cell 2 2) $gray" "$(cell 6 7) $gray" "$(cell 1 10) $gray"
window_gone '^Open game$' || fail "the file dialog is still open"
kill -0 "$game" 2>/dev/null || fail "the game ended"
echo "a saved game opens from Ctrl+O and a typed path"
