#!/usr/bin/env bash
# Start-up time and peak memory of the game beside a plain Qt window with a menu bar, both
# measured from outside in the same X server: the time from launch until the window is mapped
# and painted, and the peak resident memory from /usr/bin/time -v.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$top/scripts/lib/xsession.sh"
build=${1:-$top/build}
runs=${2:-10}
work=$(mktemp -d)
cleanup() {
    stop_x_session
    rm -rf "$work"
}
trap cleanup EXIT
X_SCREEN=1280x1024x24 start_x_session "$work" wm

# One run: milliseconds to a mapped window with the title, then the peak memory in KiB once the
# program is closed.
measure() {
    local binary=$1 title=$2 start end
    start=$(date +%s%N)
    /usr/bin/time -v -o "$work/time" "$binary" >/dev/null 2>&1 &
    local runner=$!
    local window=""
    # xdotool search --sync polls twice a second; polling by hand measures to 10 ms.
    for _ in $(seq 3000); do
        window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && break
        sleep 0.01
    done
    end=$(date +%s%N)
    [ -n "$window" ] || { echo "no window for $binary" >&2; exit 1; }
    pkill -TERM -P "$runner" || true
    wait "$runner" || true
    local peak
    peak=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time")
    echo "$(((end - start) / 1000000)) $peak"
}

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

for who in game plain; do
    : >"$work/$who.ms"
    : >"$work/$who.kib"
done
for _ in $(seq "$runs"); do
    read -r ms kib < <(measure "$build/tesk" Tesk)
    echo "$ms" >>"$work/game.ms"
    echo "$kib" >>"$work/game.kib"
    read -r ms kib < <(measure "$build/bench/tesk_plain_window" Plain)
    echo "$ms" >>"$work/plain.ms"
    echo "$kib" >>"$work/plain.kib"
done

game_ms=$(median <"$work/game.ms")
plain_ms=$(median <"$work/plain.ms")
game_kib=$(median <"$work/game.kib")
plain_kib=$(median <"$work/plain.kib")
echo "start-up to a mapped window, median of $runs runs:"
echo "  tesk          $game_ms ms, peak $game_kib KiB"
echo "  plain window  $plain_ms ms, peak $plain_kib KiB"
awk -v g="$game_ms" -v p="$plain_ms" -v gk="$game_kib" -v pk="$plain_kib" \
    'BEGIN {printf "  ratio         time %.2f, memory %.2f\n", g / p, gk / pk}'
