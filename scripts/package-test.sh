#!/usr/bin/env bash
# Builds the Debian package (the package preset: the game alone, no tests), checks it with lintian,
# installs it with dpkg into a throw-away root of its own, checks what it put where (desktop entry,
# listing, icons, manual page, version), starts the installed game from there headless (both
# binaries, and in a window under a virtual display, where there is one), and removes it again.
#     scripts/package-test.sh
# The throw-away root keeps its own dpkg database, so the host's packages are never touched, even as
# root. Without dpkg it exits with 77 (skipped); the checking tools come with scripts/deps.sh test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

skip() {
    echo "skipped: $*"
    exit 77
}
fail() {
    echo "package-test: $*" >&2
    exit 1
}
command -v dpkg >/dev/null && command -v dpkg-deb >/dev/null || skip "no dpkg here"
for tool in lintian desktop-file-validate appstreamcli dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || fail "no $tool: run scripts/deps.sh test"
done

cd "$root"
[ -f build/package/build.ninja ] || cmake --preset package >/dev/null
cmake --build --preset package
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --preset package -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/dreadlanes_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "cpack made no .deb"
echo "built $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Maintainer Depends
version=$(dpkg-deb --field "$deb" Version)

# Errors and warnings fail; docs/packaging.md explains the notes left.
lint=0
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1 || lint=$?
grep -v '^running with root' "$work/lintian.log" || true
[ "$lint" -eq 0 ] || fail "lintian found errors or warnings"
echo "lintian: no errors, no warnings"

# Every dependency is installed on this machine in a version that satisfies it (dpkg would refuse the
# package otherwise); alternatives are not used.
declare -A ops=([">="]=ge ["<="]=le ["="]=eq [">>"]=gt ["<<"]=lt)
IFS=',' read -ra depends <<<"$(dpkg-deb --field "$deb" Depends)"
for dep in "${depends[@]}"; do
    dep=$(echo "$dep" | xargs)
    name=${dep%% *}
    have=$(dpkg-query -W -f='${Version}' "$name" 2>/dev/null) || fail "depends on $name, which is not installed"
    if [[ $dep =~ \((\>=|\<=|=|\>\>|\<\<)\ ([^\)]+)\) ]]; then
        op=${BASH_REMATCH[1]} want=${BASH_REMATCH[2]}
        dpkg --compare-versions "$have" "${ops[$op]}" "$want" || fail "depends on $dep; $have is installed"
    fi
done
echo "depends: all satisfied here"

host_before=$(dpkg-query -W -f='${Status} ${Version}' dreadlanes 2>/dev/null || true)
target=$work/root
mkdir -p "$target/var/lib/dpkg/info" "$target/var/lib/dpkg/updates" "$target/var/lib/dpkg/triggers"
touch "$target/var/lib/dpkg/status" "$target/var/lib/dpkg/available"
# The libraries it depends on are the host's, not the throw-away root's: checked above.
as_user=()
[ "$(id -u)" -eq 0 ] || as_user=(--force-not-root)
dpkg=(dpkg --root="$target" --force-depends --force-script-chrootless "${as_user[@]}")
"${dpkg[@]}" -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg could not install $(basename "$deb")"; }
files=$("${dpkg[@]}" -L dreadlanes)

game=$target/usr/games/dreadlanes
headless=$target/usr/games/dreadlanes-headless
id=io.github.dreadlanes.DreadLanes
desktop=$target/usr/share/applications/$id.desktop
for f in "$game" "$headless" "$target/usr/libexec/dreadlanes/dreadlanes-window" "$desktop" \
         "$target/usr/share/metainfo/$id.metainfo.xml" "$target/usr/share/doc/dreadlanes/copyright" \
         "$target/usr/share/doc/dreadlanes/changelog.gz" "$target/usr/share/man/man6/dreadlanes.6.gz" \
         "$target/usr/share/man/man6/dreadlanes-headless.6.gz"; do
    [ -e "$f" ] || fail "${f#"$target"} is missing after installing"
done
! grep -q '^/usr/bin' <<<"$files" || fail "the package puts files in /usr/bin, not /usr/games"
for size in 48 128 256; do
    icon=$target/usr/share/icons/hicolor/${size}x$size/apps/$id.png
    [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$icon is not a PNG"
done
grep -qx 'Exec=dreadlanes' "$desktop" || fail "the desktop entry starts no dreadlanes"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon than $id"
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
echo "desktop-file-validate: $id.desktop is valid"
appstreamcli validate-tree --no-net "$target" || fail "the listing is not valid"
grep -q "<release version=\"$version\"" "$target/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the listing's release is not $version"
[ "$(zcat "$target/usr/share/doc/dreadlanes/changelog.gz" | head -n 1)" = "dreadlanes ($version) unstable; urgency=medium" ] ||
    fail "the changelog does not start with $version"
head -n 1 "$target/usr/share/doc/dreadlanes/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"
for bin in "$game" "$headless"; do
    [ "$("$bin" --version)" = "dreadlanes $version" ] || fail "${bin#"$target"} --version does not say $version"
done
echo "--version: $("$game" --version)"

# From the installed path, in a folder of its own, with nothing of the source tree near it.
cd "$work"
play=(--headless --memory-prefs --autoplay --seed 7 --frames 600 --dump)
out=$("$headless" "${play[@]}" 2>"$work/headless.log") || { cat "$work/headless.log" >&2; fail "the installed headless game failed"; }
grep -q '"frame":600' <<<"$out" || fail "the installed game stopped early: $out"
grep -q '"scene":1' <<<"$out" || fail "the installed game never reached a run: $out"
[ "$("$game" "${play[@]}" 2>"$work/headless.log")" = "$out" ] || fail "dreadlanes --headless played another game than dreadlanes-headless"
echo "headless: 600 frames, in the run, the same in both binaries"
if command -v xvfb-run >/dev/null; then
    # The installed dreadlanes finds its window binary in the installed libexec folder.
    xvfb-run -a "$game" --memory-prefs --seed 7 --frames 30 --screenshot "$work/shot.png" >"$work/window.log" 2>&1 ||
        { cat "$work/window.log" >&2; fail "the installed game could not open its window"; }
    [ -s "$work/shot.png" ] || fail "the installed game drew no picture"
    echo "window: drew its first frames"
fi

"${dpkg[@]}" -r dreadlanes >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg could not remove the package"; }
while read -r f; do
    [ -d "$target$f" ] || [ ! -e "$target$f" ] || fail "$f is still there after removing the package"
done <<<"$files"
[ "$(dpkg-query -W -f='${Status} ${Version}' dreadlanes 2>/dev/null || true)" = "$host_before" ] ||
    fail "the host's dreadlanes package changed"
echo "removed again; the host's packages untouched"
