#!/usr/bin/env bash
# Runs one travik-batch experiment split into shards with GNU parallel, over the cores of this
# machine or over ssh hosts, then merges the shards into the files one process would write.
#
#   scripts/batch-parallel.sh [--shards N] [--jobs J] [--hosts h1,h2,...] --output-dir DIR \
#       -- EXPERIMENT OPTIONS (as for "travik-batch experiment", without --shard/--output-dir)
#
# With --hosts, each host runs shards over ssh (as GNU parallel's --sshlogin; ":" is this machine)
# and must see the program, the input files and DIR at the same paths (a shared file system).
# The program is $TRAVIK_BATCH, or build/default/cli/travik-batch of this repository. The shards
# fill the cores, so each runs on one thread unless the experiment options give --threads.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"

shards=$(nproc)
jobs=$(nproc)
hosts=""
output=""
while [ $# -gt 0 ]; do
    case "$1" in
    --shards) shards="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --hosts) hosts="$2"; shift 2 ;;
    --output-dir) output="$2"; shift 2 ;;
    --) shift; break ;;
    *) echo "Neznámá volba: $1" >&2; exit 2 ;;
    esac
done
if [ -z "$output" ] || [ $# -eq 0 ]; then
    echo "Použití: $0 [--shards N] [--jobs J] [--hosts h1,h2] --output-dir DIR -- VOLBY EXPERIMENTU" >&2
    exit 2
fi

"$repo/scripts/install-deps.sh" parallel
batch="${TRAVIK_BATCH:-$repo/build/default/cli/travik-batch}"
mkdir -p "$output"
output="$(cd "$output" && pwd)"

threads=(--threads 1)
for option in "$@"; do
    if [ "$option" = --threads ] || [ "${option#--threads=}" != "$option" ]; then
        threads=()
    fi
done

remote=()
if [ -n "$hosts" ]; then
    remote=(--sshlogin "$hosts" --workdir "$PWD")
fi
# The shards' progress lines reach stderr whole, one job's after another's; a failed shard fails
# the whole run.
seq 1 "$shards" | parallel --will-cite --quote --line-buffer --halt now,fail=1 --jobs "$jobs" \
    "${remote[@]}" "$batch" experiment "$@" "${threads[@]}" --shard "{}/$shards" --output-dir "$output/shard-{}"

shard_dirs=()
for k in $(seq 1 "$shards"); do
    shard_dirs+=("$output/shard-$k")
done
"$batch" merge --output-dir "$output" "${shard_dirs[@]}"
