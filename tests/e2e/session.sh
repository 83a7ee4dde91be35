# The start and the end of an end-to-end test, sourced by them after scripts/lib/xsession.sh.
#   skip_unless TOOL...   exits 77 (skipped) unless every tool is on the PATH
#   begin_session         makes $work, and on any exit stops the game ($game, when set), then
#                         what stop_helpers stops (when the test defines it), then the window
#                         manager and the X server, and removes $work
#   need TOOL...          fails (the test's fail) unless every tool is on the PATH
#   start_desktop         a home of the test's own in $work, then a private X session with a
#                         window manager, and the screen's size in $sw and $sh; fails (the
#                         test's fail) without one

skip_unless() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "SKIP: $tool is not installed (scripts/setup installs it)"
            exit 77
        fi
    done
}

end_session() {
    local status=$?
    trap - EXIT INT TERM
    if [ -n "${game:-}" ]; then
        kill "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
    fi
    if declare -F stop_helpers >/dev/null; then
        stop_helpers
    fi
    stop_x_session
    rm -rf "$work"
    exit "$status"
}

begin_session() {
    work=$(mktemp -d)
    trap end_session EXIT
    trap 'exit 130' INT TERM
}

need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (scripts/setup installs it)"
    done
}

start_desktop() {
    export HOME=$work/home
    mkdir "$HOME"
    start_x_session "$work" wm || fail "no X session with a window manager"
    eval "$(xwininfo -root | awk '/Width:/ {print "sw=" $2} /Height:/ {print "sh=" $2}')"
}
