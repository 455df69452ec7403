#!/usr/bin/env bash
# Writes the per-step state digests (and the end-of-session dump, without its wall-clock lines) of
# seeds 1-30, so two builds can be compared with `diff -r`: tools/state_digests.sh BUILD_DIR OUT_DIR [SECONDS]
# Odd seeds play with the autoplay bot, even ones without it (hits, hearts, falls and the chaser's
# catch); every session plays tools/state_digests.script (deaths, the continue offer, game over,
# menu and restarts). 90 s a seed covers several runs and many streamed chunks in a few seconds.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
out=$2
seconds=${3:-90}
game="$build/src/app/critterdash"
mkdir -p "$out"
play() {
  local seed=$1 bot=()
  if (( seed % 2 == 1 )); then bot=(--autoplay); fi
  "$game" --headless "${bot[@]}" --seconds "$seconds" --seed "$seed" --script "$here/state_digests.script" \
    --state-hash "$out/$seed.txt" --dump "$out/$seed.dump.json" >"$out/$seed.out" 2>&1 || true
  sed -i -e '/Current Time is/d' -e '/timeNowStr/d' "$out/$seed.dump.json"
}
export -f play
export game seconds out here
seq 1 30 | xargs -P "${JOBS:-4}" -I{} bash -c 'play {}'
echo "wrote $(ls "$out"/*.txt | wc -l) digests to $out"
