#!/usr/bin/env bash
# Submits one travik-batch experiment to Slurm as job arrays, one task per shard, and a merge job
# that runs when every task has ended well.
#
#   scripts/batch-slurm.sh --shards N --output-dir DIR [--sbatch "OPTIONS"] [--resume] \
#       -- EXPERIMENT OPTIONS (as for "travik-batch experiment", without --shard/--output-dir)
#   scripts/batch-slurm.sh --status --output-dir DIR
#
# --resume, after tasks were killed, pre-empted or ran out of time, submits again only the shards
# that did not finish: each continues its interrupted run (travik-batch --resume) or, when it
# never started, starts; the merge then runs as before.
#
# More shards than the cluster's MaxArraySize allows in one array are submitted as several arrays,
# each numbered from 0 with the shard's number as its offset plus the task's index; the merge waits
# for all of them. Every submission appends its job ids to DIR/slurm-jobs (one line a shard:
# "shard K JOB", then "merge JOB"); --status reads them and prints each job's state, as Slurm
# reports it (sacct where accounting is on, else scontrol), and names the shards that failed.
#
# The nodes must see the program, the input files and DIR at the same paths. The program is
# $TRAVIK_BATCH, or build/default/cli/travik-batch of this repository. --sbatch passes options
# such as "--partition=short --time=04:00:00" to both submissions. Each task adds its output to
# DIR/shard-K.log, Slurm's own messages about it (a time limit, a cancel) go to
# DIR/slurm-JOB_TASK.log.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"

shards=""
output=""
sbatch_options=""
resume=""
status=""
while [ $# -gt 0 ]; do
    case "$1" in
    --shards) shards="$2"; shift 2 ;;
    --output-dir) output="$2"; shift 2 ;;
    --sbatch) sbatch_options="$2"; shift 2 ;;
    --resume) resume=1; shift ;;
    --status) status=1; shift ;;
    --) shift; break ;;
    *) echo "Neznámá volba: $1" >&2; exit 2 ;;
    esac
done
usage() {
    echo "Použití: $0 --shards N --output-dir DIR [--sbatch \"VOLBY\"] [--resume] -- VOLBY EXPERIMENTU" >&2
    echo "         $0 --status --output-dir DIR" >&2
    exit 2
}
[ -n "$output" ] || usage
jobs_file="$output/slurm-jobs"

# The state of a job as Slurm reports it: from accounting where it is kept, else from the
# controller (which forgets a job MinJobAge after it ended).
job_state() {
    local state=""
    state="$(sacct --noheader --allocations --parsable2 --format=State --jobs="$1" 2>/dev/null |
        head -n 1 | cut -d' ' -f1)" || true
    if [ -z "$state" ]; then
        state="$(scontrol --oneliner show job "$1" 2>/dev/null |
            sed -n 's/.*JobState=\([A-Z_]*\).*/\1/p' | head -n 1)" || true
    fi
    echo "${state:-UNKNOWN}"
}

# A shard has finished when its results' side file says it was not stopped and no mark of an
# unfinished run is left beside them.
finished() {
    local dir="$1"
    compgen -G "$dir/*.run" >/dev/null && return 1
    grep -qsx 'stopped=false' "$dir"/Testlog_*_vysledky.csv.meta
}

if [ -n "$status" ]; then
    if [ ! -f "$jobs_file" ]; then
        echo "Ve složce $output nejsou úlohy Slurmu (chybí $jobs_file)" >&2
        exit 1
    fi
    # The newest submission of each shard and of the merge.
    declare -A job=()
    order=()
    while read -r kind a b; do
        if [ "$kind" = shard ]; then
            [ -n "${job[$a]:-}" ] || order+=("$a")
            job[$a]="$b"
        elif [ "$kind" = merge ]; then
            job[merge]="$a"
        fi
    done <"$jobs_file"
    failed=()
    for k in "${order[@]}"; do
        state="$(job_state "${job[$k]}")"
        echo "shard $k: úloha ${job[$k]} $state"
        case "$state" in
        COMPLETED | PENDING | RUNNING | CONFIGURING | COMPLETING | REQUEUED | SUSPENDED) ;;
        # Forgotten by a controller without accounting: the shard's folder tells.
        UNKNOWN) finished "$output/shard-$k" || failed+=("$k ($state)") ;;
        *) failed+=("$k ($state)") ;;
        esac
    done
    if [ -n "${job[merge]:-}" ]; then
        echo "spojení: úloha ${job[merge]} $(job_state "${job[merge]}")"
    fi
    if [ ${#failed[@]} -gt 0 ]; then
        echo "Neúspěšné shardy: ${failed[*]}; znovu je odešle --resume" >&2
        exit 1
    fi
    exit 0
fi
if [ -z "$shards" ] || [ $# -eq 0 ]; then
    usage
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
jobs_file="$output/slurm-jobs"

# The experiment's options, quoted once for the job's shell.
quoted=""
for a in "$@"; do
    quoted+=" $(printf '%q' "$a")"
done
read -r -a extra <<<"$sbatch_options"

todo=()
continue_run=""
if [ -n "$resume" ]; then
    for k in $(seq 1 "$shards"); do
        finished "$output/shard-$k" || todo+=("$k")
    done
    # Decided when the task runs: the shard goes on from its mark, or starts when it has none.
    continue_run=' $(for f in "$d"/*.run; do [ -e "$f" ] && echo --resume && break; done)'
else
    mapfile -t todo < <(seq 1 "$shards")
fi

# The largest index an array may have is one less than the cluster's MaxArraySize.
max_array="$(scontrol show config 2>/dev/null | awk '$1 == "MaxArraySize" { print $3 }')" || true
max_array="${max_array:-1001}"

# Submits the shards from $2 on as one array whose task i runs shard $1 + i.
submit_array() {
    local base="$1" k
    shift
    local indices=""
    for k in "$@"; do
        indices+="${indices:+,}$((k - base))"
    done
    local wrap
    wrap="k=\$((SLURM_ARRAY_TASK_ID + $base)); d=$(printf '%q' "$output")/shard-\$k; exec >>\"\$d.log\" 2>&1; $(printf '%q' "$batch") experiment$quoted --shard \"\$k/$shards\" --output-dir \"\$d\"$continue_run"
    local id
    id=$(sbatch --parsable "${extra[@]}" --array="$indices" --job-name=travik-shard \
        --output="$output/slurm-%A_%a.log" --wrap="$wrap")
    id="${id%%;*}"
    for k in "$@"; do
        echo "shard $k ${id}_$((k - base))" >>"$jobs_file"
    done
    array_jobs+=("$id")
}

array_jobs=()
chunk=()
for k in "${todo[@]}"; do
    if [ ${#chunk[@]} -gt 0 ] && [ $((k - chunk[0])) -ge "$max_array" ]; then
        submit_array "${chunk[0]}" "${chunk[@]}"
        chunk=()
    fi
    chunk+=("$k")
done
if [ ${#chunk[@]} -gt 0 ]; then
    submit_array "${chunk[0]}" "${chunk[@]}"
fi

shard_dirs=""
for k in $(seq 1 "$shards"); do
    shard_dirs+=" $(printf '%q' "$output/shard-$k")"
done
dependency=()
if [ ${#array_jobs[@]} -gt 0 ]; then
    dependency=(--dependency="afterok$(printf ':%s' "${array_jobs[@]}")")
fi
merge_job=$(sbatch --parsable "${extra[@]}" "${dependency[@]}" \
    --job-name=travik-merge --output="$output/merge.log" \
    --wrap="$(printf '%q' "$batch") merge --output-dir $(printf '%q' "$output")$shard_dirs")
merge_job="${merge_job%%;*}"
echo "merge $merge_job" >>"$jobs_file"
arrays="${array_jobs[*]}"
echo "Pole úloh ${arrays:-(všechny shardy hotové)} (shardy ${todo[*]:-žádné}), spojení $merge_job; výsledky v $output"
