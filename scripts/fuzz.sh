#!/usr/bin/env bash
# Installs what is missing, builds the fuzz harnesses (the file readers and travik-batch's argument
# handling) with clang (preset fuzz) and runs each for the given number of seconds (default 60)
# over a temporary copy of its seed corpus.
# Exits non-zero when a harness crashes; the crashing input is kept in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
# One harness per file reader and one of the command line: build/fuzz/fuzz/fuzz_NAME with its seeds
# in fuzz/corpus/NAME/.
targets=(scene population testset results movingai ros svg cli)

# clang with its compiler runtime; libFuzzer's runtime is in libclang-rt-dev
# (libclang-rt-14-dev for Debian 12's clang 14); llvm brings llvm-symbolizer for the stacks.
scripts/install-deps.sh clang libclang-rt-dev llvm cmake ninja-build libcli11-dev nlohmann-json3-dev libssl-dev libexpat1-dev

cmake --preset fuzz
cmake --build --preset fuzz

work="$(mktemp -d "${TMPDIR:-/tmp}/travik_fuzz.XXXXXX")"
trap 'rm -rf "$work"' EXIT
findings="$PWD/build/fuzz/findings"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# One harness per core at a time; each keeps its log, and its end is reported in the order above.
fuzz_one() {
    local t="$1"
    # New inputs go to the copy, never into the repository's corpus.
    mkdir -p "$work/$t" "$findings/$t"
    cp -R "fuzz/corpus/$t/." "$work/$t/"
    if [ "$t" = scene ]; then
        cp scenes/*.sce "$work/$t/"
    fi
    # The small real maps the tests keep (the large ones exceed the inputs' length).
    if [ "$t" = movingai ]; then
        find tests/data/maps/movingai -size -8k -type f -exec cp {} "$work/$t/" \;
    fi
    local rc=0
    "build/fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/$t/" "$work/$t" >"$work/$t.log" 2>&1 || rc=$?
    echo "$rc" >"$work/$t.rc"
}
jobs="$(nproc)"
echo "Fuzzing ${targets[*]} for ${seconds} s each, ${jobs} at a time"
for t in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    fuzz_one "$t" &
done
wait

status=0
for t in "${targets[@]}"; do
    rc="$(cat "$work/$t.rc")"
    log="$work/$t.log"
    echo "fuzz_$t: exit $rc"
    if [ "$rc" -ne 0 ]; then
        echo "fuzz_$t failed (exit $rc); the input is in $findings/$t/. End of its log:"
        tail -n 80 "$log"
        status=1
    fi
    # The last progress line (exec/s) and libFuzzer's final statistics.
    grep -E '^#[0-9]+[[:space:]]+(DONE|pulse|NEW|REDUCE|INITED)' "$log" | tail -n 1 || true
    grep -E '^(Done [0-9]+ runs|stat::)' "$log" || true
done
exit "$status"
