#!/usr/bin/env bash
# Submits one travik-batch experiment to Slurm as a job array, one task per shard, and a merge
# job that runs when every task has ended well.
#
#   scripts/batch-slurm.sh --shards N --output-dir DIR [--sbatch "OPTIONS"] \
#       -- EXPERIMENT OPTIONS (as for "travik-batch experiment", without --shard/--output-dir)
#
# The nodes must see the program, the input files and DIR at the same paths. The program is
# $TRAVIK_BATCH, or build/default/cli/travik-batch of this repository. --sbatch passes options
# such as "--partition=short --time=04:00:00" to both submissions.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"

shards=""
output=""
sbatch_options=""
while [ $# -gt 0 ]; do
    case "$1" in
    --shards) shards="$2"; shift 2 ;;
    --output-dir) output="$2"; shift 2 ;;
    --sbatch) sbatch_options="$2"; shift 2 ;;
    --) shift; break ;;
    *) echo "Neznámá volba: $1" >&2; exit 2 ;;
    esac
done
if [ -z "$shards" ] || [ -z "$output" ] || [ $# -eq 0 ]; then
    echo "Použití: $0 --shards N --output-dir DIR [--sbatch \"VOLBY\"] -- VOLBY EXPERIMENTU" >&2
    exit 2
fi

batch="${TRAVIK_BATCH:-$repo/build/default/cli/travik-batch}"
mkdir -p "$output"
output="$(cd "$output" && pwd)"

# The experiment's options, quoted once for the job's shell.
quoted=""
for a in "$@"; do
    quoted+=" $(printf '%q' "$a")"
done
read -r -a extra <<<"$sbatch_options"

array_job=$(sbatch --parsable "${extra[@]}" --array="1-$shards" --job-name=travik-shard \
    --output="$output/shard-%a.log" \
    --wrap="$(printf '%q' "$batch") experiment$quoted --shard \"\$SLURM_ARRAY_TASK_ID/$shards\" --output-dir $(printf '%q' "$output")/shard-\$SLURM_ARRAY_TASK_ID")
array_job="${array_job%%;*}"

shard_dirs=""
for k in $(seq 1 "$shards"); do
    shard_dirs+=" $(printf '%q' "$output/shard-$k")"
done
merge_job=$(sbatch --parsable "${extra[@]}" --dependency="afterok:$array_job" \
    --job-name=travik-merge --output="$output/merge.log" \
    --wrap="$(printf '%q' "$batch") merge --output-dir $(printf '%q' "$output")$shard_dirs")
merge_job="${merge_job%%;*}"
echo "Pole úloh $array_job, spojení $merge_job; výsledky v $output"
