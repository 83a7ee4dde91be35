#!/usr/bin/env bash
# The solver where the system refuses threads or memory: a count and a listing on as many
# threads as asked give the exact answers on the threads that start, and a count whose tables do
# not fit says so and exits, killed by no signal.
# Usage: limits.sh PATH_TO_SOLVER_LIMITS [SANITIZED (1 or 0)]
set -uo pipefail

program=${1:?usage: limits.sh PATH_TO_SOLVER_LIMITS [SANITIZED]}
if [ "${2:-0}" = 1 ]; then
    echo "SKIP: the sanitizers need more address space and threads than the limits leave"
    exit 77
fi
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The limit on processes binds no root: run as nobody, or skip.
as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
if [ "$(id -u)" -ne 0 ]; then
    as_nobody=()
elif ! "${as_nobody[@]}" true 2>/dev/null; then
    echo "SKIP: cannot run as nobody to lower the limit on processes"
    exit 77
fi
if ! "${as_nobody[@]}" test -x "$program"; then
    echo "SKIP: $program is not for nobody to run"
    exit 77
fi

sixByTen=$(printf '..........%.0s/' 1 2 3 4 5 6)
# 8 x 8 less four cells, which needs a count's largest tables.
hard='.......#/......../......../......../......../......#./......../......##'

# run LIMITS THREADS GRID: the output in $out, the status in $status.
run() {
    status=0
    out=$("${as_nobody[@]}" bash -c "$1; exec \"\$0\" \"\$@\"" "$program" "$2" "$3" 2>&1) ||
        status=$?
}

# The processes nobody runs already count against the limit, the shell among them.
running=$(ps -u nobody -L --no-headers 2>/dev/null | wc -l)
for spare in 1 2 3 5; do
    run "ulimit -u $((running + spare))" 8 "$sixByTen"
    [ "$status" -eq 0 ] && [ "$out" = $'9356 2339\n2339 9356' ] ||
        fail "6 x 10 on 8 threads with $spare allowed: status $status, output: $out"
done

run "true" 1 "$hard"
expected=$(head -n 1 <<<"$out")
# Low enough for neither the threads' stacks nor the tables, high enough to start.
oom=0
for kb in 400000 200000 100000 50000 20000; do
    run "ulimit -v $kb" 8 "$hard"
    if [ "$status" -ge 128 ]; then
        fail "the count under $kb kB was killed by signal $((status - 128)): $out"
    elif [ "$status" -eq 3 ] && { [ "$out" = "out of memory" ] ||
        [ "$out" = "$expected"$'\n'"out of memory" ]; }; then
        # Refused at the count, or at the listing after a count that fitted: which of the two
        # depends on how much room the threads' memory arenas took.
        oom=$((oom + 1))
    elif [ "$status" -ne 0 ] || [ "$(head -n 1 <<<"$out")" != "$expected" ]; then
        fail "the count under $kb kB: status $status, output: $out"
    fi
done
[ "$oom" -gt 0 ] || fail "no limit was low enough to refuse the tables"

[ "$failures" -eq 0 ] || exit 1
echo "all passed"
