#!/usr/bin/env bash
# Builds the Debian package, installs it with dpkg, starts the installed game headless (both
# binaries, and in a window under a virtual display, where there is one), checks what it put where,
# and removes it.
#     scripts/package-test.sh [BUILD_DIR]
# Without BUILD_DIR it packages the release build, building only the game. It needs root and dpkg:
# without them, or with the game already installed from elsewhere, it exits with 77 (skipped).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

skip() {
    echo "skipped: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
command -v dpkg >/dev/null && command -v dpkg-deb >/dev/null || skip "no dpkg here"
if dpkg-query -W -f='${Status}' dreadlanes 2>/dev/null | grep -q "ok installed"; then
    skip "a dreadlanes package is installed already; not touching it"
fi

build=${1:-}
if [ -z "$build" ]; then
    cd "$root"
    [ -f build/release/build.ninja ] || cmake --preset release >/dev/null
    cmake --build --preset release --target dreadlanes
    build=$root/build/release
fi
build=$(cd "$build" && pwd)

work=$(mktemp -d)
installed=0
cleanup() {
    [ "$installed" -eq 1 ] && dpkg -r dreadlanes >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "package-test: $*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/dreadlanes_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "cpack made no .deb"
echo "built $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Depends

installed=1
dpkg -i "$deb" >/dev/null || fail "dpkg could not install $(basename "$deb")"
game=/usr/bin/dreadlanes
headless=/usr/bin/dreadlanes-headless
for bin in "$game" "$headless"; do
    [ -x "$bin" ] || fail "$bin is missing after installing"
done
files=$(dpkg -L dreadlanes)
window=0
if grep -qx /usr/share/applications/dreadlanes.desktop <<<"$files"; then
    window=1
    icon=/usr/share/icons/hicolor/256x256/apps/dreadlanes.png
    [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$icon is not a PNG"
    grep -qx 'Exec=dreadlanes' /usr/share/applications/dreadlanes.desktop || fail "the desktop entry starts no dreadlanes"
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate /usr/share/applications/dreadlanes.desktop || fail "the desktop entry is not valid"
    fi
fi

# From the installed path, in a folder of its own, with nothing of the source tree near it.
cd "$work"
play=(--headless --memory-prefs --autoplay --seed 7 --frames 600 --dump)
out=$("$headless" "${play[@]}") || fail "the installed headless game failed"
grep -q '"frame":600' <<<"$out" || fail "the installed game stopped early: $out"
grep -q '"scene":1' <<<"$out" || fail "the installed game never reached a run: $out"
[ "$("$game" "${play[@]}")" = "$out" ] || fail "dreadlanes --headless played another game than $headless"
echo "headless: 600 frames, in the run, the same in both binaries"
if [ "$window" -eq 1 ] && command -v xvfb-run >/dev/null; then
    # The window needs the font the package depends on; a picture shows it found it. A sanitized
    # build cannot tell the GL driver's leaks from its own once the driver is unloaded on the way out.
    ASAN_OPTIONS=detect_leaks=0 xvfb-run -a "$game" --memory-prefs --seed 7 --frames 30 --screenshot "$work/shot.png" >"$work/window.log" 2>&1 ||
        { cat "$work/window.log" >&2; fail "the installed game could not open its window"; }
    [ -s "$work/shot.png" ] || fail "the installed game drew no picture"
    echo "window: drew its first frames"
fi

dpkg -r dreadlanes >/dev/null || fail "dpkg could not remove the package"
installed=0
for bin in "$game" "$headless"; do
    [ ! -e "$bin" ] || fail "$bin is still there after removing the package"
done
echo "removed again"
