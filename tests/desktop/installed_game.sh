#!/usr/bin/env bash
# Installs the built game into a temporary folder (cmake --install, or the Debian package made
# by cpack and unpacked with dpkg-deb -x), checks the installed tree and its command-line
# solver, then starts the installed game in a private X server and checks that it finds its own
# sound module, sounds and help pages.
# Usage: installed_game.sh BUILD_DIR install|package
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xsession.sh"

build=$1
mode=$2
id=org.tesk.Tesk
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    stop_x_session
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    if [ -s "${work:-}/out" ]; then
        echo "--- output of the game:" >&2
        sed 's/^/    /' "$work/out" >&2
    fi
    if [ -s "${work:-}/screen.png" ]; then
        cp "$work/screen.png" "$PWD/desktop_${mode}_failure.png" &&
            echo "--- last screenshot: $PWD/desktop_${mode}_failure.png" >&2
    fi
    exit 1
}

case $mode in
install)
    cmake --install "$build" --prefix "$work/root" >/dev/null
    prefix=$work/root
    ;;
package)
    (cd "$build" && cpack -G DEB -B "$work/package" >/dev/null) || fail "cpack failed"
    deb=$(ls "$work"/package/*.deb)
    dpkg-deb -f "$deb" Package | grep -qx tesk || fail "package name"
    dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "package dependencies"
    dpkg-deb -x "$deb" "$work/root"
    prefix=$work/root/usr
    ;;
*) fail "unknown mode $mode" ;;
esac

# The installed tree.
[ -x "$prefix/bin/tesk" ] || fail "no bin/tesk"
for f in Click1 Click2 Pose Rot Suppr; do
    [ -s "$prefix/share/tesk/sounds/$f.wav" ] || fail "missing sound $f.wav"
done
for f in TeskAng TeskFrs; do
    [ -s "$prefix/share/tesk/help/$f.hlp" ] || fail "missing help $f.hlp"
done
for module in sound print; do
    [ -s "$prefix/lib/tesk/libtesk_$module.so" ] || fail "missing module lib/tesk/libtesk_$module.so"
done
# The command-line solver stands alone: no Qt, and it answers from the installed tree.
[ -x "$prefix/bin/tesk-solve" ] || fail "no bin/tesk-solve"
needed=$(readelf -d "$prefix/bin/tesk-solve" | awk '/NEEDED/ {print $NF}')
[[ $needed != *Qt* ]] || fail "bin/tesk-solve links Qt"
counted=$("$prefix/bin/tesk-solve" --puzzle "6 x 10" --count | tr '\n' ' ')
[ "$counted" = "solutions: 9356 distinct: 2339 " ] || fail "the installed tesk-solve counts $counted"
# The game starts without Qt Multimedia and Qt PrintSupport; its modules bring them when needed.
needed=$(readelf -d "$prefix/bin/tesk" | awk '/NEEDED/ {print $NF}')
[[ $needed != *Multimedia* && $needed != *PrintSupport* ]] ||
    fail "bin/tesk links Qt Multimedia or Qt PrintSupport itself"
desktop=$prefix/share/applications/$id.desktop
[ -f "$desktop" ] || fail "no desktop entry"
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "desktop categories"
grep -qx "Icon=$id" "$desktop" || fail "desktop icon"
[ -f "$prefix/share/metainfo/$id.metainfo.xml" ] || fail "no AppStream metainfo"
for size in 16 32 48 64 128 256; do
    [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || fail "no ${size}px icon"
done

# The installed game, run from there: it must open its own files, not the build tree's.
start_x_session "$work" || fail "no X session"

strace -f -qq -e trace=openat -o "$work/trace" "$prefix/bin/tesk" >"$work/out" 2>&1 &
pids+=($!)
# The client area starts below the menu bar: its left column is teal from its first row. The
# window looked for among the visible ones each time, its place read by xwininfo (xdotool counts
# a frame twice): a sanitizer build on a busy machine may take seconds to show and paint it.
top=""
for _ in $(seq 60); do
    sleep 0.5
    window=$(xdotool search --onlyvisible --name '^Tesk$' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] || continue
    eval "$(xwininfo -id "$window" | awk '
        /Absolute upper-left X:/ {print "wx=" $4} /Absolute upper-left Y:/ {print "wy=" $4}')"
    import -window root "$work/screen.png"
    top=$(convert "$work/screen.png" -crop "1x200+$wx+$wy" txt:- |
          awk -F'[ ,:]+' '/#008080/ && !found {print $2; found = 1}')
    [ -n "$top" ] && break
done
[ -n "$window" ] || fail "no Tesk window"
[ -n "$top" ] || fail "no teal client area"
cy=$((wy + top))
# Palette button 1 (client 32..72, 50..90), then the help button (client 288..312, 9..33).
xdotool mousemove $((wx + 52)) $((cy + 70)) click 1
sleep 1
xdotool mousemove $((wx + 300)) $((cy + 20)) click 1
timeout 20 xdotool search --sync --name '^Tesk Help$' >/dev/null || fail "the help did not open"
sleep 1

grep -q "$prefix/lib/tesk/libtesk_sound.so" "$work/trace" ||
    fail "the installed game did not load its own sound module"
grep -q "$prefix/share/tesk/sounds/Pose.wav" "$work/trace" ||
    fail "the installed game did not open its own Pose.wav"
grep -q "$prefix/share/tesk/help/TeskAng.hlp" "$work/trace" ||
    fail "the installed game did not open its own TeskAng.hlp"
echo "the $mode tree works"
