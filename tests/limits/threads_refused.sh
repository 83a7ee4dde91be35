#!/usr/bin/env bash
# Runs the game's tools under a limit of threads, as a user the limit holds for (it does not
# hold for root): none to spare, then enough for the window but not for every thread its
# solver would start. Each tool must end with its answer or say why not.
# Usage: threads_refused.sh PATH_TO_tesk_threads_refused [SANITIZED (1 or 0)]
# Exits 77 (skipped) when no unprivileged user can be had, and in a sanitizer build.
set -euo pipefail
program=${1:?usage: threads_refused.sh PATH_TO_tesk_threads_refused [SANITIZED]}
if [ "${2:-0}" = 1 ]; then
    echo "SKIP: the sanitizers need threads of their own that the limit refuses"
    exit 77
fi
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || { echo "no setpriv: skipped"; exit 77; }
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
    as_user=()
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir -m 700 "$work/xdg"
[ "$(id -u)" -ne 0 ] || chown nobody:nogroup "$work/xdg"

# The limit counts every process and thread of the user: a margin for those of nobody already
# running, then none for the game, or enough for its window to paint but not for every
# thread its solver would start.
for spare in 0 24; do
    running=$({ ps -L -u "$("${as_user[@]}" id -u)" --no-headers 2>/dev/null || true; } | wc -l)
    limit=$((running + 1 + spare))
    echo "== $spare threads to spare (ulimit -u $limit)"
    env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/xdg" HOME="$work" \
        QT_LOGGING_RULES="qt.multimedia*=false" \
        "${as_user[@]}" bash -c 'ulimit -u "$1" && exec "$2"' - "$limit" "$program"
done
