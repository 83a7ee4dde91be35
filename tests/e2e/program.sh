#!/usr/bin/env bash
# The built program as a player starts it, in a private X server with a window manager and no
# audio server: it reads no command-line option (Qt's own ones neither), plays a cue, quits
# with Ctrl+Q, and writes nothing to stdout or stderr on the way.
# Usage: program.sh PATH_TO_TESK
# Exits 77 (skipped) when there is no Xvfb on this machine.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xsession.sh"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/screen.sh"

tesk=${1:?usage: program.sh PATH_TO_TESK}

skip_unless Xvfb
begin_session

fail() {
    echo "FAIL: $*" >&2
    for stream in stdout stderr; do
        if [ -s "$work/$stream" ]; then
            echo "--- $stream of the game:" >&2
            sed 's/^/    /' "$work/$stream" >&2
        fi
    done
    exit 1
}

[ -x "$tesk" ] || fail "no game binary at $tesk"
need xdotool openbox import xwininfo od

# No sound server to be found: the private XDG_RUNTIME_DIR of the session holds none.
unset PULSE_SERVER PULSE_RUNTIME_PATH
start_desktop

# Qt's options for the caption, the layout direction, the style and the geometry.
"$tesk" -qwindowtitle Foo -reverse -style Windows -qwindowgeometry 300x200+10+10 \
    >"$work/stdout" 2>"$work/stderr" &
game=$!
window=""
for _ in $(seq 300); do
    kill -0 "$game" 2>/dev/null || fail "the game ended before it showed its window"
    window=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no window of the game within 30 s"

name=$(xdotool getwindowname "$window")
[ "$name" = "Tesk" ] || fail "the window is titled '$name', not 'Tesk'"

read_geometry "$window" w

find_client_area

# Left to right: the menu titles start at the left end of the menu bar ("Game" first) and
# leave its right end empty. Dark pixels are the titles' letters.
letters() {
    local from=$1 to=$2 x y count=0
    for ((y = wy + 2; y < cy - 2; y += 2)); do
        for ((x = wx + from; x < wx + to; x += 2)); do
            read -r r g b <<<"$(screen_pixel "$x" "$y")"
            [ $((r + g + b)) -lt 200 ] && count=$((count + 1))
        done
    done
    echo "$count"
}
[ "$(letters 0 60)" -gt 0 ] || fail "no menu title at the left end of the menu bar"
[ "$(letters $((ww - 60)) "$ww")" -eq 0 ] || fail "menu titles at the right end: laid out right to left"

# Palette button 1 (client 32..72 x 50..90) puts the U in the tray and plays the Pose cue,
# the first cue: the moment Qt Multimedia looks for an audio device.
xdotool mousemove --sync $((cx + 52)) $((cy + 70)) click 1
blue_seen=""
for _ in $(seq 50); do
    shot
    [ "$(screen_pixel $((cx + 47)) $((cy + 172)))" = "$blue" ] && blue_seen=1 && break
    sleep 0.1
done
[ -n "$blue_seen" ] || fail "no blue U in the tray after a click on palette button 1"
# Whatever the sound system reports comes within moments of the cue.
sleep 1

xdotool key ctrl+q
status=""
for _ in $(seq 50); do
    if ! kill -0 "$game" 2>/dev/null; then
        status=0
        wait "$game" || status=$?
        break
    fi
    sleep 0.1
done
[ -n "$status" ] || fail "Ctrl+Q did not end the game"
game=""
[ "$status" -eq 0 ] || fail "the game ended with exit code $status, not 0"
[ ! -s "$work/stdout" ] && [ ! -s "$work/stderr" ] || fail "the game wrote to stdout or stderr"
echo "the game ignores its command line, plays a cue and quits without a word"
