#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: in the dev preset (debug, warnings are
# errors), in the asan preset (address and undefined-behaviour sanitizers), the threaded suites under
# the thread sanitizer, and the package test, which builds the Debian package and tries it in a
# throw-away root (never on this machine's own packages).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
jobs=$(nproc)
# One style for every source file (.clang-format); clang-format -i on a file puts it right.
echo "== format"
find . \( -path ./build -o -path ./.git -o -name node_modules \) -prune -o \
  -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format-14 --dry-run -Werror
for preset in dev asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
# Every suite that runs threads of the game: the storage's writer, the ad network's deliveries and
# the sound's start and mixer.
echo "== tsan (storage, services, audio)"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs" --target storage_tests durability_tests durability_child services_tests audio_tests
ctest --preset tsan -L '^(storage|services|audio)$' -j "$jobs"
echo "== package"
ctest --preset package
# The web page in a real browser (headless Chromium): the checks, then a whole level played.
echo "== web"
./scripts/web.sh --build-only
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node tests/web/page.test.cjs
node tests/web/page.test.cjs --level
