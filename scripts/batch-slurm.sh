#!/usr/bin/env bash
# Submits one travik-batch experiment to Slurm as a job array, one task per shard, and a merge
# job that runs when every task has ended well.
#
#   scripts/batch-slurm.sh --shards N --output-dir DIR [--sbatch "OPTIONS"] [--resume] \
#       -- EXPERIMENT OPTIONS (as for "travik-batch experiment", without --shard/--output-dir)
#
# --resume, after tasks were killed, pre-empted or ran out of time, submits again only the shards
# that did not finish: each continues its interrupted run (travik-batch --resume) or, when it
# never started, starts; the merge then runs as before.
#
# The nodes must see the program, the input files and DIR at the same paths. The program is
# $TRAVIK_BATCH, or build/default/cli/travik-batch of this repository. --sbatch passes options
# such as "--partition=short --time=04:00:00" to both submissions.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"

shards=""
output=""
sbatch_options=""
resume=""
while [ $# -gt 0 ]; do
    case "$1" in
    --shards) shards="$2"; shift 2 ;;
    --output-dir) output="$2"; shift 2 ;;
    --sbatch) sbatch_options="$2"; shift 2 ;;
    --resume) resume=1; shift ;;
    --) shift; break ;;
    *) echo "Neznámá volba: $1" >&2; exit 2 ;;
    esac
done
if [ -z "$shards" ] || [ -z "$output" ] || [ $# -eq 0 ]; then
    echo "Použití: $0 --shards N --output-dir DIR [--sbatch \"VOLBY\"] [--resume] -- VOLBY EXPERIMENTU" >&2
    exit 2
fi

# Each task decides for itself whether it continues: --resume among the experiment's options would
# fail the shards that never started.
for a in "$@"; do
    if [ "$a" = --resume ]; then
        echo "Volba --resume patří před --, ne mezi volby experimentu" >&2
        exit 2
    fi
done

batch="${TRAVIK_BATCH:-$repo/build/default/cli/travik-batch}"
mkdir -p "$output"
output="$(cd "$output" && pwd)"

# The experiment's options, quoted once for the job's shell.
quoted=""
for a in "$@"; do
    quoted+=" $(printf '%q' "$a")"
done
read -r -a extra <<<"$sbatch_options"

# A shard has finished when its results' side file says it was not stopped and no mark of an
# unfinished run is left beside them.
finished() {
    local dir="$1"
    compgen -G "$dir/*.run" >/dev/null && return 1
    grep -qsx 'stopped=false' "$dir"/Testlog_*_vysledky.csv.meta
}

tasks="1-$shards"
continue_run=""
if [ -n "$resume" ]; then
    tasks=""
    for k in $(seq 1 "$shards"); do
        finished "$output/shard-$k" || tasks+="${tasks:+,}$k"
    done
    # Decided when the task runs: the shard goes on from its mark, or starts when it has none.
    continue_run=' $(for f in "$d"/*.run; do [ -e "$f" ] && echo --resume && break; done)'
fi

array_job=""
if [ -n "$tasks" ]; then
    array_job=$(sbatch --parsable "${extra[@]}" --array="$tasks" --job-name=travik-shard \
        --output="$output/shard-%a.log" \
        --wrap="d=$(printf '%q' "$output")/shard-\$SLURM_ARRAY_TASK_ID; $(printf '%q' "$batch") experiment$quoted --shard \"\$SLURM_ARRAY_TASK_ID/$shards\" --output-dir \"\$d\"$continue_run")
    array_job="${array_job%%;*}"
fi

shard_dirs=""
for k in $(seq 1 "$shards"); do
    shard_dirs+=" $(printf '%q' "$output/shard-$k")"
done
dependency=()
if [ -n "$array_job" ]; then
    dependency=(--dependency="afterok:$array_job")
fi
merge_job=$(sbatch --parsable "${extra[@]}" "${dependency[@]}" \
    --job-name=travik-merge --output="$output/merge.log" \
    --wrap="$(printf '%q' "$batch") merge --output-dir $(printf '%q' "$output")$shard_dirs")
merge_job="${merge_job%%;*}"
echo "Pole úloh ${array_job:-(všechny shardy hotové)} (shardy ${tasks:-žádné}), spojení $merge_job; výsledky v $output"
