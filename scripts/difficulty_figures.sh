#!/usr/bin/env bash
# The course difficulty's figures (docs/difficulty.md): the autoplay bot's runs with the Chicken on
# 20 seeds, and three beginners' first runs (one who never jumps, one who taps now and then, one who
# holds for a moment at random), each on the shipped course and on the course without its ramp (a
# copy of the content whose difficulty.json keeps only the first band: the course as it was before
# it had bands).
#   scripts/difficulty_figures.sh [GAME] [CONTENT_DIR]
# GAME defaults to build/src/app/critterdash, CONTENT_DIR to the source tree's content. At most four
# games run at once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/src/app/critterdash}
content=${2:-$root/content}
seeds=$(seq 1 20)
botSeconds=1500
beginnerSeconds=180
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The course without its ramp: the first band alone.
cp -r "$content" "$work/flat"
# Content from before the bands has no difficulty.json: it is the course without a ramp already.
[ -f "$content/difficulty.json" ] && awk '
  /"bands"/ { print; inBands = 1; next }
  inBands && /"fromMetres"/ && !kept { sub(/},?[ \t]*$/, "}"); print; kept = 1; next }
  inBands && /"fromMetres"/ { next }
  { print }' "$content/difficulty.json" >"$work/flat/difficulty.json"

# One beginner's script for a seed: "idle" never jumps, "taps" taps every 4 to 10 s, "holds" holds
# for 0.05 to 0.25 s with 0.3 to 2 s between. The numbers come from a Park-Miller generator, so every
# machine writes the same scripts.
beginner_script() {
  local kind=$1 seed=$2
  awk -v kind="$kind" -v seed="$seed" -v end="$beginnerSeconds" '
    function next01() { x = (x * 16807) % 2147483647; return x / 2147483647 }
    BEGIN {
      x = seed * 7919 + 1
      print "at 0.5 click startScreenButton"
      t = 1.0
      while (kind != "idle" && t < end) {
        if (kind == "taps") { t += 4 + 6 * next01(); printf "at %.2f tap\n", t }
        else {
          t += 0.3 + 1.7 * next01(); printf "at %.2f hold\n", t
          t += 0.05 + 0.2 * next01(); printf "at %.2f release\n", t
        }
      }
    }'
}

# The run's distance in a dump (the game section's "blocksRanScore").
distance() { grep -o '"blocksRanScore": *[0-9]*' "$1" | head -n 1 | grep -o '[0-9]*$'; }

# Runs at most four games at once: waits while four are running.
throttle() { while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n; done; }

for seed in $seeds; do
  throttle
  "$game" --headless --autoplay --seed "$seed" --seconds "$botSeconds" --content-dir "$content" \
    >"$work/bot-$seed.txt" 2>/dev/null &
  for kind in idle taps holds; do
    beginner_script "$kind" "$seed" >"$work/$kind-$seed.script"
    for course in shipped flat; do
      dir=$content
      [ "$course" = flat ] && dir=$work/flat
      throttle
      "$game" --headless --seed "$seed" --seconds "$beginnerSeconds" --content-dir "$dir" \
        --script "$work/$kind-$seed.script" --dump "$work/$kind-$course-$seed.json" >/dev/null 2>&1 &
    done
  done
done
wait

echo "Bot (Chicken), $(echo $seeds | wc -w) seeds, ${botSeconds} s each:"
for seed in $seeds; do
  head -n 1 "$work/bot-$seed.txt" | sed "s/^run 1:/  seed $seed: first run/"
done
# Every finished run of the sessions: "run N: S s, M m, C coins, cause".
{ grep -h ' m, ' "$work"/bot-*.txt | grep -v 'still running' || true; } | awk '{ print $3, $5 }' | sort -n >"$work/runs.txt"
awk '
  { n++; s[n] = $1; if (n == 1 || $2 < shortest) shortest = $2; if ($2 < 500) early++ }
  END {
    if (n == 0) { print "  no run finished"; exit }
    printf "  every finished run (%d): median %.1f min, shortest %d m, %d ended in the first 500 m\n",
           n, s[int((n + 1) / 2)] / 60, shortest, early + 0
  }' "$work/runs.txt"
for seed in $seeds; do head -n 1 "$work/bot-$seed.txt"; done | { grep -v 'still running' || true; } | awk '{ print $3 }' | sort -n |
  awk '{ n++; s[n] = $1 } END { if (n == 0) exit; printf "  first runs: median %.1f min, shortest %.1f min, longest %.1f min\n", s[int((n + 1) / 2)] / 60, s[1] / 60, s[n] / 60 }'

echo "Beginners' first run, metres (shipped course / without its ramp), ${beginnerSeconds} s at most:"
for kind in idle taps holds; do
  line="  $kind:"
  worse=0
  for seed in $seeds; do
    shipped=$(distance "$work/$kind-shipped-$seed.json")
    flat=$(distance "$work/$kind-flat-$seed.json")
    line="$line $shipped/$flat"
    [ "$shipped" -lt "$flat" ] && worse=$((worse + 1))
  done
  echo "$line"
  echo "    runs shorter on the shipped course: $worse of $(echo $seeds | wc -w)"
done
