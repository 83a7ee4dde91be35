#!/usr/bin/env bash
# Reads the status bar of the built game as a screen reader on Linux does: through the AT-SPI
# bus, in a private X session with a window manager and a private D-Bus session. The bar must be
# found as a status bar and its panels heard as they show, at start, after a click on palette
# button 1 with real X input, and after a key press that the last panel tells of; the menu bar
# must be found as one, with every menu title on it (status_atspi.py does the reading).
# Usage: status_atspi.sh PATH_TO_TESK
# Exits 77 (skipped) when a tool is missing; scripts/setup installs them all.
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../../scripts/lib/xsession.sh"
source "$here/session.sh"

tesk=${1:?usage: status_atspi.sh PATH_TO_TESK}
launcher=/usr/libexec/at-spi-bus-launcher

skip_unless Xvfb openbox xprop xdotool dbus-daemon "$launcher"
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: python3-pyatspi is not installed (scripts/setup installs it)"
    exit 77
fi

begin_session
bus_pids=()

# Every process under the given ones, deepest first.
descendants() {
    local p c
    for p in "$@"; do
        for c in $(ps -o pid= --ppid "$p" 2>/dev/null); do
            descendants "$c"
            echo "$c"
        done
    done
}

# The buses: the registry runs on its own once the accessibility bus has started it, so the bus
# is asked for it; then the accessibility bus under its launcher, and the session bus.
stop_buses() {
    local registry=""
    if [ -n "${a11y:-}" ]; then
        registry=$(dbus-send --bus="$a11y" --reply-timeout=2000 --print-reply=literal \
            --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.atspi.Registry \
            2>/dev/null | awk '{print $2}') || true
    fi
    if [ ${#bus_pids[@]} -gt 0 ]; then
        # shellcheck disable=SC2046
        stop_pids $registry $(descendants "${bus_pids[@]}") "${bus_pids[@]}"
    fi
    bus_pids=()
    a11y=""
}

# The game first (it runs under a launcher, so its own pid is kept in a file), then the buses;
# the session then stops the window manager and the X server.
stop_helpers() {
    local game_pid=""
    [ -s "$work/game.pid" ] && game_pid=$(cat "$work/game.pid")
    [ -n "$game_pid" ] && stop_pids "$game_pid"
    stop_buses
}

fail() {
    echo "FAIL: $*" >&2
    local log
    # A bus start tried again keeps what each try wrote in dbus.1.log, launcher.1.log, ...
    for log in "$work"/tesk.log "$work"/dbus*.log "$work"/launcher*.log "$work"/registry*.log; do
        if [ -s "$log" ]; then
            echo "--- $(basename "$log"):" >&2
            sed 's/^/    /' "$log" >&2
        fi
    done
    exit 1
}

[ -x "$tesk" ] || fail "no game binary at $tesk"

export HOME=$work/home
mkdir "$HOME"
start_x_session "$work" wm || fail "no X session with a window manager"

a11y_bus_owned() {
    [[ $(dbus-send --session --reply-timeout=2000 --print-reply=literal \
        --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.Bus 2>/dev/null) == *true* ]]
}

# One try at the buses; bus_failure says why one failed.
start_buses() {
    local fd pid address
    # A private session bus: the daemon writes its address to the descriptor it is given once
    # it listens, and holds the only write end of that pipe.
    exec {fd}< <(exec dbus-daemon --session --nofork --nopidfile --print-address=3 \
        3>&1 >"$work/dbus.log" 2>&1)
    pid=$!
    bus_pids+=("$pid")
    address=$(read_announced "$fd" 10) || address=""
    exec {fd}<&-
    if [ -z "$address" ]; then
        bus_failure="the session bus $(why_not_ready "$pid" "gave no address")"
        return 1
    fi
    export DBUS_SESSION_BUS_ADDRESS=$address

    # The accessibility bus, switched on as a desktop does when a screen reader runs.
    "$launcher" --launch-immediately --a11y=1 --screen-reader=1 >"$work/launcher.log" 2>&1 &
    pid=$!
    bus_pids+=("$pid")
    # Only ask once it owns its name: asking earlier would have the session bus start a second
    # launcher of its own.
    if ! wait_while_alive 10 "$pid" a11y_bus_owned; then
        bus_failure="the accessibility bus launcher $(why_not_ready "$pid" "did not take its name")"
        return 1
    fi
    a11y=$(dbus-send --session --reply-timeout=5000 --print-reply=literal --dest=org.a11y.Bus \
        /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null) || a11y=""
    a11y=${a11y// /}
    if [ -z "$a11y" ]; then
        bus_failure="the launcher gave no address of the accessibility bus"
        return 1
    fi
    # The bus starts the registry on the first call to it; the reader needs it at once.
    if ! dbus-send --bus="$a11y" --reply-timeout=20000 --print-reply \
        --dest=org.a11y.atspi.Registry /org/a11y/atspi/registry org.freedesktop.DBus.Peer.Ping \
        >/dev/null 2>"$work/registry.log"; then
        bus_failure="the registry did not answer on the accessibility bus within 20 s"
        return 1
    fi
}

# Three tries, as for the X session: what a failed try wrote is kept for the report.
bus_failures=()
for try in 1 2 3; do
    bus_failure=""
    start_buses && break
    bus_failures+=("$bus_failure")
    stop_buses
    unset DBUS_SESSION_BUS_ADDRESS
    for log in dbus launcher registry; do
        if [ -e "$work/$log.log" ]; then
            mv "$work/$log.log" "$work/$log.$try.log"
        fi
    done
    if [ "$try" -eq 3 ]; then
        printf -v told '%s; ' "${bus_failures[@]}"
        fail "no accessibility bus in three tries: ${told%; }"
    fi
done
if [ ${#bus_failures[@]} -gt 0 ]; then
    printf -v told '%s; ' "${bus_failures[@]}"
    echo "the buses started at try $try, after: ${told%; }" >&2
fi

# Qt exposes itself when the bus says a screen reader runs; forcing it as well keeps the test
# about what the game exposes, not about how Qt learns of the switch.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
status=0
timeout 60 /usr/bin/python3 "$here/status_atspi.py" "$tesk" "$work/tesk.log" "$work/game.pid" \
    >"$work/reader.log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
    reason=$(sed -n 's/^FAIL: //p' "$work/reader.log" | tail -n 1)
    [ "$status" -eq 124 ] && reason="the reader did not finish within 60 s"
    [ -n "$reason" ] || reason="the reader ended with status $status: $(cat "$work/reader.log")"
    fail "$reason"
fi
cat "$work/reader.log"
