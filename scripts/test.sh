#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in the dev preset (debug,
# warnings are errors) and in the asan preset (address and undefined-behaviour sanitizers).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
for preset in dev asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
# The threads under the thread sanitizer: the storage's writer and the ad network's deliveries,
# to keep this quick.
echo "== tsan (storage, services)"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs" --target storage_tests durability_tests durability_child services_tests
ctest --preset tsan -L 'storage|services' -j "$jobs"
