# A private X session for tests and benchmarks, sourced by their scripts.
#   start_x_session WORK_DIR [wm]   Xvfb on a free display (and openbox with "wm"); exports
#                                   DISPLAY, XDG_RUNTIME_DIR, QT_QPA_PLATFORM=xcb. A start
#                                   that fails is tried again on a fresh display, three times
#                                   in all; the last failure prints what the server and the
#                                   window manager wrote
#   x_session_pids                  the processes to stop, last started last
#   stop_x_session                  stops them, in the reverse order of their start
#   stop_pids PID...                asks the processes to end, then kills what is left
#   read_announced FD SECONDS       prints the line read from descriptor FD, a pipe from a
#                                   process; fails if the process ends first (so the pipe does)
#                                   or the time runs out
#   wait_while_alive SECONDS PID COMMAND...
#                                   runs COMMAND every 0.1 s until it succeeds; fails if PID
#                                   ends first or the time runs out
#   why_not_ready PID WHAT          after one of these waits failed: "ended before it was
#                                   ready", or "WHAT within 10 s" while PID still runs
x_session_pids=()

read_announced() {
    local line
    # One read for the whole time: a read that times out may lose what it had of the line.
    read -r -t "$2" line <&"$1" && [ -n "$line" ] && echo "$line"
}

wait_while_alive() {
    local deadline=$((SECONDS + $1)) pid=$2
    shift 2
    until "$@"; do
        kill -0 "$pid" 2>/dev/null || return 1
        [ $SECONDS -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

why_not_ready() {
    if kill -0 "$1" 2>/dev/null; then
        echo "$2 within 10 s"
    else
        echo "ended before it was ready"
    fi
}

# The server answers once its socket is there and a client gets a reply through it.
x_server_answers() {
    [ -S "/tmp/.X11-unix/X${DISPLAY#:}" ] && timeout 5 xdpyinfo >/dev/null 2>&1
}

# The window manager is up once it announces itself on the root window.
x_wm_announced() {
    [[ $(timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]]
}

# One try: the processes it starts join x_session_pids; on failure x_session_failure says why.
x_session_try() {
    local work=$1 wm=$2 fd display server manager
    # Xvfb picks a free display itself (it takes the first number whose sockets it can bind,
    # which no other server can then take) and writes that number to the descriptor it is
    # given once it accepts clients. -noreset: by default the server resets when its last
    # client leaves, and a reset drops the connections still being set up, so a probe that
    # leaves while the window manager connects would make the window manager fail.
    # The server holds the only write end of the pipe, so the read ends if it ends.
    exec {fd}< <(exec Xvfb -displayfd 3 -noreset -screen 0 "${X_SCREEN:-1024x768x24}" \
        -nolisten tcp 3>&1 >"$work/xvfb.log" 2>&1)
    server=$!
    x_session_pids+=("$server")
    display=$(read_announced "$fd" 10) || display=""
    exec {fd}<&-
    if [ -z "$display" ]; then
        x_session_failure="Xvfb $(why_not_ready "$server" "gave no display number")"
        # What a server that hangs at its start is waiting for (xkbcomp is one of its children).
        if kill -0 "$server" 2>/dev/null; then
            ps -o pid,stat,etime,wchan:24,args -p "$server" --ppid "$server" >>"$work/xvfb.log"
        fi
        return 1
    fi
    export DISPLAY=:$display
    if ! wait_while_alive 10 "$server" x_server_answers; then
        x_session_failure="Xvfb on $DISPLAY $(why_not_ready "$server" "did not answer")"
        return 1
    fi
    [ "$wm" = wm ] || return 0
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    manager=$!
    x_session_pids+=("$manager")
    if ! wait_while_alive 10 "$manager" x_wm_announced; then
        x_session_failure="openbox on $DISPLAY"
        x_session_failure+=" $(why_not_ready "$manager" "did not take the screen")"
        return 1
    fi
}

start_x_session() {
    local work=$1 wm=${2:-} try first log failures=() told
    export XDG_RUNTIME_DIR=$work/xdg
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    export QT_QPA_PLATFORM=xcb
    unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY SESSION_MANAGER
    # The probes: without them every try would fail as if the server did not answer.
    local tool
    for tool in xdpyinfo ${wm:+xprop}; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$tool is missing (x11-utils; scripts/setup installs it)" >&2
            return 1
        fi
    done
    for try in 1 2 3; do
        first=${#x_session_pids[@]}
        x_session_failure=""
        rm -f "$work/xvfb.log" "$work/openbox.log"
        if x_session_try "$work" "$wm"; then
            if [ ${#failures[@]} -gt 0 ]; then
                printf -v told '%s; ' "${failures[@]}"
                echo "the X session started at try $try, after: ${told%; }" >&2
            fi
            return 0
        fi
        failures+=("$x_session_failure")
        # What this try wrote is kept for the report, and what it started is stopped.
        for log in xvfb openbox; do
            if [ -e "$work/$log.log" ]; then
                mv "$work/$log.log" "$work/$log.$try.log"
            fi
        done
        stop_x_session_from "$first"
        unset DISPLAY
    done
    echo "the X session did not start in three tries" >&2
    for try in 1 2 3; do
        echo "--- try $try: ${failures[try - 1]}" >&2
        for log in xvfb openbox; do
            if [ -s "$work/$log.$try.log" ]; then
                echo "    output of $log:" >&2
                sed 's/^/        /' "$work/$log.$try.log" >&2
            elif [ -e "$work/$log.$try.log" ]; then
                echo "    no output of $log" >&2
            fi
        done
    done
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

# Stops the processes from index FIRST of x_session_pids on, the last started first.
stop_x_session_from() {
    local i reversed=()
    for ((i = ${#x_session_pids[@]} - 1; i >= $1; i--)); do
        reversed+=("${x_session_pids[i]}")
    done
    [ ${#reversed[@]} -eq 0 ] || stop_pids "${reversed[@]}"
    x_session_pids=("${x_session_pids[@]:0:$1}")
}

stop_x_session() {
    stop_x_session_from 0
}
