#!/usr/bin/env bash
# scripts/batch-slurm.sh against a real one-node Slurm cluster started here (tests/slurm/cluster.sh):
# - an array larger than the cluster's MaxArraySize is split into several arrays, merged once,
#   and the merge equals one process's run; --sbatch options reach every job; --status reports
#   the jobs' states;
# - a task cancelled with scancel mid-run fails its shard, --status names it, and --resume alone
#   runs it again until the merge equals one process's run;
# - a task killed by its time limit likewise. The task is held (SIGSTOP) after its first row, so
#   that it is surely still running when the limit of one minute, Slurm's least, ends it: however
#   fast the machine, Slurm's own time limit does the killing.
# Prints a line starting "SKIPPED:" and exits 0 where the cluster cannot start on this machine.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
batch="${TRAVIK_BATCH:-$repo/build/default/cli/travik-batch}"
slurm_script="$repo/scripts/batch-slurm.sh"
scene="$repo/scenes/b_random.sce"

work="$(mktemp -d "${TMPDIR:-/tmp}/travik_slurm.XXXXXX")"
cluster="$work/cluster"
cleanup() {
    "$repo/tests/slurm/cluster.sh" stop "$cluster" || true
    rm -rf "$work"
}
trap cleanup EXIT

started=0
"$repo/tests/slurm/cluster.sh" start "$cluster" || started=$?
if [ "$started" -eq 77 ]; then
    echo "SKIPPED: the Slurm tests, as the one-node cluster cannot start here (reason above)"
    exit 0
elif [ "$started" -ne 0 ]; then
    exit "$started"
fi
export SLURM_CONF="$cluster/slurm.conf"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The job's state as the controller reports it.
state_of() {
    scontrol --oneliner show job "$1" | sed -n 's/.*JobState=\([A-Z_]*\).*/\1/p' | head -n 1
}
# Waits until the job has ended (at most five minutes) and prints its state.
wait_for() {
    local state=""
    for _ in $(seq 1 3000); do
        state="$(state_of "$1")"
        case "$state" in
        PENDING | RUNNING | CONFIGURING | COMPLETING | SUSPENDED | REQUEUED | "") sleep 0.1 ;;
        *) echo "$state"; return 0 ;;
        esac
    done
    fail "job $1 has not ended in five minutes (state $state)"
}
# The job id of the newest submission of the merge, or of shard k, in the folder's record.
merge_job() { awk '$1 == "merge" { id = $2 } END { print id }' "$1/slurm-jobs"; }
shard_job() { awk -v k="$2" '$1 == "shard" && $2 == k { id = $3 } END { print id }' "$1/slurm-jobs"; }
# Waits until shard k's results hold a row (at most a minute).
wait_for_row() {
    local results="$1/shard-$2/Testlog_4_vysledky.csv"
    for _ in $(seq 1 600); do
        if [ -f "$results" ] && [ "$(wc -l <"$results")" -ge 2 ]; then
            return 0
        fi
        sleep 0.1
    done
    fail "shard $2 in $1 wrote no row in a minute"
}
without_times() { cut -d, -f1-8,10- "$1/Testlog_4_vysledky.csv"; }
same_as_whole() {
    diff <(without_times "$1") <(without_times "$2") >/dev/null ||
        { diff <(without_times "$1") <(without_times "$2") | head -n 5 >&2; fail "the merge in $2 differs from one process's run in $1"; }
}

# After shard k of the folder's n ended in the given state: --status names it and fails,
# --resume submits it alone, and the merge then equals one process's run of the large set.
resumed_alone() {
    local dir="$1" n="$2" k="$3" state="$4"
    if "$slurm_script" --status --output-dir "$dir" >"$work/status" 2>&1; then
        fail "--status reports no failure in $dir after a $state"
    fi
    grep -q "Neúspěšné shardy: $k ($state)" "$work/status" || fail "--status: $(cat "$work/status")"
    "$slurm_script" --shards "$n" --output-dir "$dir" --resume -- "${large[@]}" |
        grep -q "(shardy $k)" || fail "--resume did not submit shard $k of $dir alone"
    [ "$(wait_for "$(merge_job "$dir")")" = COMPLETED ] || fail "the merge of $dir failed"
    same_as_whole "$work/large-whole" "$dir"
}

small=(--test 4 --scene "$scene" --set "$work/small.mn" --seed 5 --max-run 10)
# The held task's run in progress must not reach its time limit while it is held: the car's runs
# keep Test 4's own two minutes (--max-run 0).
large=(--test 4 --scene "$scene" --set "$work/large.mn" --seed 5 --max-run 0)
"$batch" testset --scene "$scene" --robot car --count 3 --seed 3 --output "$work/small.mn"
"$batch" testset --scene "$scene" --robot car --count 12 --seed 3 --output "$work/large.mn"

# The time limit first: its minute goes by while the rest runs.
"$slurm_script" --shards 1 --output-dir "$work/timeout" --sbatch "--time=1" -- "${large[@]}"
wait_for_row "$work/timeout" 1
pid="$(pgrep -f -- "--output-dir $work/timeout/shard-1\$" || true)"
[ -n "$pid" ] || fail "the task of $work/timeout is not running"
kill -STOP "$pid"

# Six shards over arrays of at most four tasks, options given to every job.
"$slurm_script" --shards 6 --output-dir "$work/split" --sbatch "--comment=travik-ci" -- "${small[@]}"
"$batch" experiment "${small[@]}" --output-dir "$work/small-whole" 2>/dev/null
[ "$(wait_for "$(merge_job "$work/split")")" = COMPLETED ] || fail "the merge of $work/split failed"
same_as_whole "$work/small-whole" "$work/split"
arrays="$(awk '$1 == "shard" { split($3, id, "_"); print id[1] }' "$work/split/slurm-jobs" | sort -u)"
[ "$(wc -l <<<"$arrays")" -eq 2 ] || fail "six shards were not split into two arrays: $arrays"
for job in $arrays "$(merge_job "$work/split")"; do
    scontrol --oneliner show job "$job" | grep -q 'Comment=travik-ci' ||
        fail "job $job lacks the --sbatch option"
done
"$slurm_script" --status --output-dir "$work/split" >"$work/status" ||
    fail "--status reports a failure in $work/split"
[ "$(grep -c ' COMPLETED$' "$work/status")" -eq 7 ] || fail "--status: $(cat "$work/status")"
# Each shard's side file says where it ran, and so does the merge's.
for meta in "$work"/split/shard-*/Testlog_4_vysledky.csv.meta "$work/split/Testlog_4_vysledky.csv.meta"; do
    grep -qx "host=$(hostname)" "$meta" && grep -q '^cpu=.' "$meta" || fail "$meta lacks host or cpu"
done

# A task cancelled mid-run.
"$slurm_script" --shards 2 --output-dir "$work/cancel" -- "${large[@]}"
wait_for_row "$work/cancel" 2
scancel "$(shard_job "$work/cancel" 2)"
"$batch" experiment "${large[@]}" --output-dir "$work/large-whole" 2>/dev/null
[ "$(wait_for "$(merge_job "$work/cancel")")" = CANCELLED ] ||
    fail "the merge of $work/cancel ran after a cancelled shard"
resumed_alone "$work/cancel" 2 2 CANCELLED

# The task held since its first row, ended by its time limit.
[ "$(wait_for "$(shard_job "$work/timeout" 1)")" = TIMEOUT ] || fail "the task did not time out"
resumed_alone "$work/timeout" 1 1 TIMEOUT

echo "Slurm: 3 passed, 0 failed"
