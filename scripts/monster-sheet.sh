#!/usr/bin/env bash
# Pictures every monster kind at its most telling moment, as a player who took the wrong lane sees
# it, and puts them on one contact sheet: docs/monsters.png; then the kinds that come in several
# forms, four runs each, on a second: docs/monster-forms.png. Dev-only; needs xvfb-run and
# ImageMagick (apt-get install xvfb imagemagick) and a built game.
#
#   scripts/monster-sheet.sh [path/to/dreadlanes]
#
# Each kind is the only one unlocked; the seed is the first from 1 up whose first task makes the
# centre lane a wrong one, so the runner, left alone in the centre, meets the kind head on.
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/release/app/dreadlanes}
# The records and the probes need no window: the headless binary beside the game does them, if built.
headless=$(dirname "$game")/dreadlanes-headless
[ -x "$headless" ] || headless=$game
out=docs/monsters.png
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# kind, frame of the picture (the first door's spawn comes at about frame 155), caption.
shots=(
  "alien 287 jumps in"
  "banshee 245 wails"
  "cobra 250 strikes"
  "drago 222 lunges"
  "jawshark 245 bursts up"
  "jeerachi 340 stares"
  "mum 850 last flash"
  "nun 300 waits"
  "penywise 330 comes"
  "sarancha 245 rakes"
  "scp196 305 bolts"
  "sirenhead 470 reveal"
  "slenderman 470 is there"
  "tarantul 262 drops"
  "titan 225 stomps"
  "trex 225 bites"
  "wendigo 295 charges"
  "zubear 235 swipes"
)

record() { echo "{\"coins\":0,\"random\":1,\"enemy\":[\"$1\"]}" | "$headless" save encode; }

# The first `want` seeds from 1 up whose first task makes the centre lane a wrong one.
centre_wrong_seeds() {
  local data=$1 want=$2 seed found=0
  for seed in $(seq 1 200); do
    printf 'pref played 3\npref data %s\nframes 60\ndump\n' "$data" > "$work/probe.txt"
    if "$headless" --headless --memory-prefs --scene 1 --seed "$seed" --script "$work/probe.txt" |
        grep -q '"direction":\[[01],0,'; then
      echo "$seed"
      found=$((found + 1))
      [ "$found" -lt "$want" ] || return 0
    fi
  done
  echo "too few seeds put a wrong lane in the centre" >&2
  exit 1
}

# shoot KIND SEED FRAME FILE
shoot() {
  printf 'pref played 3\npref data %s\nframes %s\n' "$(record "$1")" "$3" > "$work/script.txt"
  xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --memory-prefs --scene 1 --seed "$2" \
    --size 540x960 --frames 100000 --screenshot "$4" --script "$work/script.txt"
}

pictures=()
for shot in "${shots[@]}"; do
  read -r kind frame caption <<< "$shot"
  seed=$(centre_wrong_seeds "$(record "$kind")" 1)
  shoot "$kind" "$seed" "$frame" "$work/$kind.png"
  pictures+=(-label "$kind: $caption (seed $seed)" "$work/$kind.png")
done
montage "${pictures[@]}" -tile 6x3 -geometry 216x384+3+3 -background '#222' -fill white +dither -colors 64 "$out"
echo "wrote $out"

# The forms: four runs of each kind whose `type` (or attack) is rolled, at a moment that shows it.
forms=("wendigo 228" "nun 290" "scp196 290" "cobra 262" "penywise 300")
pictures=()
for f in "${forms[@]}"; do
  read -r kind frame <<< "$f"
  for seed in $(centre_wrong_seeds "$(record "$kind")" 4); do
    shoot "$kind" "$seed" "$frame" "$work/$kind-$seed.png"
    pictures+=(-label "$kind, seed $seed" "$work/$kind-$seed.png")
  done
done
montage "${pictures[@]}" -tile 4x5 -geometry 162x288+3+3 -background '#222' -fill white +dither -colors 64 docs/monster-forms.png
echo "wrote docs/monster-forms.png"
