#!/usr/bin/env bash
# Installs what is missing, builds the default preset and starts the workbench.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset default
cmake --build --preset default --target travik
exec build/default/app/travik
