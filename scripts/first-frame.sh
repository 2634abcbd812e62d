#!/usr/bin/env bash
# How soon the game shows its first frame, against the least a window of ours can do: the game
# and bench/minimal_gl run in turns under one X server, each printing the milliseconds from its
# process's start to its first presented frame. Prints both medians and their ratio.
#
#   scripts/first-frame.sh [-n RUNS] [-c CORES] [-b BUILD_DIR] [-- GAME_OPTIONS...]
#
# Defaults: 15 runs of each, cores 9,10, build/release. The game keeps its preferences in a fresh
# folder that its first, uncounted run creates, as a returning player's would be.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=15 cores=9,10 build=build/release
while getopts "n:c:b:h" opt; do
  case $opt in
    n) runs=$OPTARG ;;
    c) cores=$OPTARG ;;
    b) build=$OPTARG ;;
    *) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[[ ${1:-} == -- ]] && shift
if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
  echo "first-frame.sh: -n needs a whole number of 1 or more" >&2
  exit 2
fi
game=$build/app/dreadlanes minimal=$build/bench/minimal_gl
for exe in "$game" "$minimal"; do
  [[ -x $exe ]] || { echo "first-frame.sh: no $exe; build it first (cmake --build --preset release)" >&2; exit 1; }
done
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

export LP_NUM_THREADS=2
# One X server for every run, so each program meets the same one; the first run of each warms the
# caches and is not counted.
xvfb-run -a bash -s "$runs" "$cores" "$game" "$minimal" "$data" "$@" <<'EOF'
set -euo pipefail
runs=$1 cores=$2 game=$3 minimal=$4 data=$5
shift 5
figure() {
  local out ms
  if ! out=$(taskset -c "$cores" "$@" 2>"$data/stderr"); then
    echo "first-frame.sh: $1 failed:" >&2
    cat "$data/stderr" >&2
    exit 1
  fi
  ms=$(sed -n 's/^first frame \([0-9.]*\) ms$/\1/p' <<<"$out")
  [[ -n $ms ]] || { echo "first-frame.sh: $1 printed no figure" >&2; exit 1; }
  echo "$ms"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
run_game() { figure "$game" --data-dir "$data/prefs" --first-frame "$@"; }
run_minimal() { figure "$minimal" --first-frame; }
run_game "$@" >/dev/null
run_minimal >/dev/null
g=() m=()
for ((i = 0; i < runs; ++i)); do
  # Turns swap each round, so neither always runs right after the other.
  if ((i % 2 == 0)); then
    g+=("$(run_game "$@")") m+=("$(run_minimal)")
  else
    m+=("$(run_minimal)") g+=("$(run_game "$@")")
  fi
done
gm=$(printf '%s\n' "${g[@]}" | median)
mm=$(printf '%s\n' "${m[@]}" | median)
echo "game    first frame: median $gm ms over $runs runs (${g[*]})"
echo "minimal first frame: median $mm ms over $runs runs (${m[*]})"
awk -v g="$gm" -v m="$mm" 'BEGIN { printf "ratio %.2f\n", g / m }'
EOF
