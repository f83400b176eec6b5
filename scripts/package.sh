#!/usr/bin/env bash
# Builds the default preset and makes the Debian package travik_VERSION_amd64.deb in build/default.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/install-deps.sh dpkg-dev
cmake --preset default
cmake --build --preset default
rm -f build/default/travik_*.deb
(cd build/default && cpack -G DEB)
ls build/default/travik_*_amd64.deb
