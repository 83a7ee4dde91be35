#!/usr/bin/env bash
# The board editor with real X input: Ctrl+E, 5 typed into Rows and Return leave every piece
# ticked (the U toggle shows its blue squares) and the editor open; Escape with that edit asks
# first, Return keeps editing, and Escape then Alt+D discards the edit and closes the editor.
# Usage: editor.sh PATH_TO_TESK
# Exits 77 (skipped) when there is no Xvfb on this machine.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xsession.sh"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/screen.sh"

tesk=${1:?usage: editor.sh PATH_TO_TESK}

skip_unless Xvfb
begin_session

[ -x "$tesk" ] || fail "no game binary at $tesk"
need xdotool openbox import convert xwininfo od

start_desktop

start_game
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key ctrl+e
editor=$(visible_window '^Board editor$')
[ -n "$editor" ] || fail "no window titled 'Board editor' after Ctrl+E"
xdotool windowactivate --sync "$editor" 2>/dev/null || true
sleep 0.5

# The pixels of the editor in the U's own blue: its toggle ticked shows them, faded none.
blue_pixels() {
    import -window "$editor" "png:$work/editor.png" 2>/dev/null || fail "no shot of the editor"
    convert "$work/editor.png" -fill black +opaque "rgb(0,0,255)" -fill white \
        -opaque "rgb(0,0,255)" -format "%[fx:round(mean*w*h)]" info:
}
[ "$(blue_pixels)" -ge 45 ] || fail "the U toggle is not ticked when the editor opens"

# Rows has the focus: its number replaced by 5, and Return.
xdotool key ctrl+a
xdotool type --delay 15 5
xdotool key Return
sleep 0.5
shot
[ "$(blue_pixels)" -ge 45 ] || fail "Return in Rows took the U out of play"
[ -n "$(visible_window '^Board editor$')" ] || fail "Return in Rows closed the editor"

# Escape asks before the edit goes; Return keeps editing.
xdotool key Escape
question=$(visible_window '^Board editor$' "$editor")
[ -n "$question" ] || fail "Escape closed the edited board without a question"
xdotool windowactivate --sync "$question" 2>/dev/null || true
xdotool key Return
window_gone '^Board editor$' "$editor" || fail "Return did not answer the question"
xdotool search --onlyvisible --name '^Board editor$' 2>/dev/null | grep -qx "$editor" ||
    fail "keep editing closed the editor"

# Escape again, and Alt+D discards.
xdotool windowactivate --sync "$editor" 2>/dev/null || true
xdotool key Escape
question=$(visible_window '^Board editor$' "$editor")
[ -n "$question" ] || fail "no question the second time"
xdotool windowactivate --sync "$question" 2>/dev/null || true
xdotool key alt+d
window_gone '^Board editor$' || fail "Discard left the editor open"
kill -0 "$game" 2>/dev/null || fail "the game ended"
echo "Return keeps to the number typed, and edits go only after a question"
