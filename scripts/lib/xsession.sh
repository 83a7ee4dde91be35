# A private X session for tests and benchmarks, sourced by their scripts.
#   start_x_session WORK_DIR [wm]   Xvfb on a free display (and openbox with "wm"); exports
#                                   DISPLAY, XDG_RUNTIME_DIR, QT_QPA_PLATFORM=xcb
#   x_session_pids                  the processes to stop, last started last
#   stop_x_session                  stops them, in the reverse order of their start
#   stop_pids PID...                asks the processes to end, then kills what is left
x_session_pids=()

start_x_session() {
    local work=$1 wm=${2:-}
    export XDG_RUNTIME_DIR=$work/xdg
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    export QT_QPA_PLATFORM=xcb
    unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY SESSION_MANAGER
    # Xvfb picks a free display itself and writes its number to the descriptor it is given.
    local fd display
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 "${X_SCREEN:-1024x768x24}" -nolisten tcp \
        >"$work/xvfb.log" 2>&1 &
    x_session_pids+=($!)
    if ! read -r -t 20 display <&"$fd"; then
        echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2
        return 1
    fi
    exec {fd}>&-
    export DISPLAY=:$display
    [ "$wm" = wm ] || return 0
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    x_session_pids+=($!)
    # The window manager is up once it announces itself on the root window.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "openbox did not start: $(cat "$work/openbox.log")" >&2
    return 1
}

stop_pids() {
    local p
    for p in "$@"; do
        kill "$p" 2>/dev/null || true
    done
    for p in "$@"; do
        for _ in $(seq 50); do
            kill -0 "$p" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
}

stop_x_session() {
    local i reversed=()
    for ((i = ${#x_session_pids[@]} - 1; i >= 0; i--)); do
        reversed+=("${x_session_pids[i]}")
    done
    [ ${#reversed[@]} -eq 0 ] || stop_pids "${reversed[@]}"
    x_session_pids=()
}
