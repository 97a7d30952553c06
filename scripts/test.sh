#!/usr/bin/env bash
# Installs the build's packages, builds everything (warnings are errors) and runs the whole suite.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset ci
cmake --build --preset ci
ctest --preset ci -j"$(nproc)"
