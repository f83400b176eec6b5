#!/usr/bin/env bash
# Installs what is missing, builds the default preset and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset default -DTRAVIK_WERROR=ON
cmake --build --preset default
ctest --preset default -j "$(nproc)"
