#!/usr/bin/env bash
# Start-up of the game beside a plain Qt window with a menu bar, both measured from outside in
# the same X server with a window manager, runs interleaved: the time from the launch to the
# first painted frame (bench/first_frame.py: the window is mapped and its pixels differ from
# what the screen showed there before), the peak resident memory up to that frame, and the
# peak over the whole run (/usr/bin/time -v; the program is ended right after the frame).
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$top/scripts/lib/xsession.sh"
build=${1:-$top/build}
runs=${2:-15}
work=$(mktemp -d)
cleanup() {
    stop_x_session
    rm -rf "$work"
}
trap cleanup EXIT
X_SCREEN=1280x1024x24 start_x_session "$work" wm
export HOME=$work/home
mkdir "$HOME"

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

for who in game plain; do
    : >"$work/$who"
done
for _ in $(seq "$runs"); do
    /usr/bin/python3 "$top/bench/first_frame.py" "$build/tesk" >>"$work/game"
    /usr/bin/python3 "$top/bench/first_frame.py" "$build/bench/tesk_plain_window" >>"$work/plain"
done

for who in game plain; do
    for column in 1 2 3; do
        printf -v "${who}_$column" %s "$(cut -d' ' -f"$column" "$work/$who" | median)"
    done
done
echo "start-up to the first painted frame, median of $runs interleaved runs:"
echo "  tesk          $game_1 ms, peak $game_2 KiB at the frame, $game_3 KiB over the run"
echo "  plain window  $plain_1 ms, peak $plain_2 KiB at the frame, $plain_3 KiB over the run"
awk -v g="$game_1" -v p="$plain_1" -v gk="$game_2" -v pk="$plain_2" -v gr="$game_3" \
    -v pr="$plain_3" 'BEGIN {printf "  ratio         time %.2f, memory %.2f at the frame, %.2f over the run\n",
        g / p, gk / pk, gr / pr}'
