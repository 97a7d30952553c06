#!/usr/bin/env bash
# Installs the build's packages, builds everything with GCC and with clang (warnings are errors)
# and runs the whole suite from each build.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
for preset in ci ci-clang; do
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j"$(nproc)"
done
