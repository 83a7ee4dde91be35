#!/usr/bin/env bash
# Runs the board file fuzzer for a fixed number of inputs from the corpus; the new inputs it
# finds go to a folder of their own, so the corpus in the tree stays as committed. An input that
# once failed is kept in the corpus, named after what it found.
# Usage: run.sh FUZZER CORPUS RUNS
set -euo pipefail
fuzzer=${1:?usage: run.sh FUZZER CORPUS RUNS}
corpus=${2:?}
runs=${3:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/found"
# One process, a fixed seed for a run that can be replayed, a bound on each input's time.
"$fuzzer" -runs="$runs" -seed="${TESK_SEED:-1}" -max_len=70000 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/" -print_final_stats=1 "$work/found" "$corpus" 2>"$work/log" || {
    status=$?
    tail -n 60 "$work/log"
    for artifact in "$work"/crash-* "$work"/timeout-* "$work"/leak-* "$work"/oom-*; do
        [ -e "$artifact" ] || continue
        echo "failing input ($artifact), to be added to $corpus:"
        od -c "$artifact" | head -n 20
    done
    exit "$status"
}
grep -E '^stat::number_of_executed_units|^Done' "$work/log" || true
echo "the reader took $runs inputs without a fault"
