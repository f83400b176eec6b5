#!/usr/bin/env bash
# Writes the command-line page of the guide from travik-batch's own help, so that the page says
# exactly what the program says.
#
#   docs/make_cli_md.sh TRAVIK_BATCH [PAGE]         writes PAGE (default: docs/cli.md)
#   docs/make_cli_md.sh --check TRAVIK_BATCH WORK   writes WORK and fails when docs/cli.md differs
set -euo pipefail

docs="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
check=0
if [[ "${1:-}" == "--check" ]]; then
    check=1
    shift
fi
if [[ $# -lt 1 || ($check -eq 1 && $# -ne 2) || $# -gt 2 ]]; then
    echo "usage: $0 TRAVIK_BATCH [PAGE] | $0 --check TRAVIK_BATCH WORK" >&2
    exit 2
fi
batch="$1"
page="${2:-$docs/cli.md}"

main_help="$("$batch" --help)"
# The subcommands are the lines under the heading "Příkazy:" of the main help.
mapfile -t commands < <(printf '%s\n' "$main_help" |
    awk '/^Příkazy:/ { inside = 1; next } inside && /^  [a-z]/ { print $1 } inside && /^$/ { inside = 0 }')
if [[ ${#commands[@]} -eq 0 ]]; then
    echo "$0: no subcommands found in the help of $batch" >&2
    exit 1
fi

{
    cat <<'INTRO'
# Command line: `travik-batch`

`travik-batch` runs the planners and the experiments without the window. It is built with the
workbench into `build/default/cli/`. Its help and its messages are in Czech, as the window's are.
Below is the help of the program and of each subcommand as the program prints it (trailing blank
lines left out).

Exit codes: 0 done; 1 a file that could not be read or written (also a start or goal outside
the scene or in an obstacle), or another failure; 2 bad arguments (also a set of points for Test 3
or 4, or a `--robot-…` dimension the robot does not have); 3 a query, an experiment or a benchmark
stopped by Ctrl+C or SIGTERM (the files hold every finished run).

The `--robot-…` options give the robot its dimensions: the query's robot, the robot `testset`
draws a set for, and the robot of the test set's kind that `experiment` and `benchmark` drive
(a set file holds the kind alone). Each help names the kinds that have the dimension and their
defaults; a dimension not given keeps its default, and the side files and the benchmark log
record the dimensions the run had.

The files the subcommands read and write are described in [files.md](files.md).

This page is generated: after a change of the options run
`docs/make_cli_md.sh build/default/cli/travik-batch` and commit the result.

INTRO
    printf '## travik-batch --help\n\n```text\n%s\n```\n' "$main_help"
    for command in "${commands[@]}"; do
        printf '\n## travik-batch %s --help\n\n```text\n%s\n```\n' "$command" \
            "$("$batch" "$command" --help)"
    done
} >"$page"

if [[ $check -eq 1 ]]; then
    if ! diff -u "$docs/cli.md" "$page"; then
        echo "docs/cli.md does not match the help of $batch." >&2
        echo "Regenerate it: docs/make_cli_md.sh $batch" >&2
        exit 1
    fi
fi
