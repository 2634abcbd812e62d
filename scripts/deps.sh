#!/usr/bin/env bash
# Installs the Debian packages that are missing for one purpose:
#     scripts/deps.sh play      building and playing the game (scripts/play.sh)
#     scripts/deps.sh package   that, and building the Debian package (cpack --preset package)
#     scripts/deps.sh test      all that, and what the tests, benchmarks and the package's checks
#                               need (scripts/test.sh; the default)
set -euo pipefail

play=(
  g++ cmake ninja-build pkg-config
  libsqlite3-dev
  libsdl2-dev libsdl2-ttf-dev libfontconfig1-dev fontconfig fonts-dejavu-core libpng-dev libgl-dev libgl1-mesa-dri libegl-dev
)
package=(dpkg-dev file)
test=(
  make
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  # A message box on Xvfb needs its core fonts; the window tests read window sizes with xwininfo.
  xfonts-base x11-utils
  # Kills injected at each system call of a recover.
  strace
  mono-mcs mono-runtime
  clang libclang-rt-14-dev clang-format-14
  # The checks a distribution runs on the package.
  lintian desktop-file-utils appstream
  # The web page, and the browser that plays it in its tests.
  emscripten node-acorn chromium
)

case "${1:-test}" in
  play) packages=("${play[@]}") ;;
  package) packages=("${play[@]}" "${package[@]}") ;;
  test) packages=("${play[@]}" "${package[@]}" "${test[@]}") ;;
  *) echo "usage: scripts/deps.sh [play|package|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node and npm drive the browser; a node that ships its own npm (as some archives' do) will do.
if [[ ${1:-test} == test ]]; then
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
fi
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run this as root (or: sudo apt-get install ${missing[*]})." >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
