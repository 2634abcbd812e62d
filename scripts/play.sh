#!/usr/bin/env bash
# Installs what building and playing need, if missing (not the test tools), builds the game and
# starts it. Extra arguments go to the game.
# Once built, a start with nothing changed checks no packages and configures nothing: a stamp in the
# build folder remembers which scripts/deps.sh last passed, and ninja alone sees what to rebuild.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
stamp=$build/.deps-passed
deps=$(sha256sum scripts/deps.sh | cut -d' ' -f1)
if [ "$(cat "$stamp" 2>/dev/null)" != "$deps" ]; then
    bash scripts/deps.sh play
    fresh=1
fi
[ -f "$build/build.ninja" ] || cmake --preset release >/dev/null
cmake --build --preset release --target dreadlanes
[ -z "${fresh:-}" ] || echo "$deps" >"$stamp"
exec "$build/app/dreadlanes" "$@"
