#!/usr/bin/env bash
# Builds the game as a web page (WebAssembly, cmake --preset web) and serves it on localhost.
#   ./scripts/web.sh              build, then serve on http://localhost:8080/ (PORT=... for another)
#   ./scripts/web.sh --build-only build only; the page is in build/web/page/
# Needs Debian's emscripten and node-acorn, and the desktop's SDL2_ttf to bake the glyphs.
set -euo pipefail
cd "$(dirname "$0")/.."
# Emscripten's optimiser looks for acorn on node's path, where Debian does not put it.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
cmake --preset web >/dev/null
cmake --build --preset web
[[ "${1:-}" == "--build-only" ]] && exit 0
exec python3 platform/web/serve.py build/web/page "${PORT:-8080}"
