#!/usr/bin/env bash
# The CPU the windowed game costs on its still screens and in a run, beside the floor programs
# (bench/floor), each in a window on a virtual X server of its own (Xvfb, software renderer):
#   scripts/render_cost.sh [BUILD_DIR] [SECONDS]
# BUILD_DIR holds the game and the floors (default build-release-bench, as scripts/bench.sh builds
# it). CD_RENDER_COST_ONLY="start run ..." measures only the cases named (floor-clear, start, shop,
# book, settings, floor-sprites, run); CD_RENDER_COST_GAME=FILE measures another build of the game
# (an older one, to compare). Each line gives the process's CPU seconds (all its threads, user and system, from
# /proc/PID/stat) per second of wall time over SECONDS (10 unless set), after two seconds that let
# it start and settle, and beside it the main thread's own share (building and submitting the frame;
# the rest is the rasteriser's threads).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build-release-bench}
seconds=${2:-10}
settle=2
game=${CD_RENDER_COST_GAME:-$dir/src/app/critterdash}
floors=$dir/bench/floor

# Inside the X server: starts the command, waits for it to settle, then reads its CPU time twice.
if [ "${CD_RENDER_COST_INNER:-}" = 1 ]; then
    shift 2
    "$@" >/dev/null 2>&1 &
    pid=$!
    ticks=$(getconf CLK_TCK)
    cpu() { awk '{print $14 + $15}' "$1"; }
    sleep "$settle"
    before=$(cpu "/proc/$pid/stat")
    mainBefore=$(cpu "/proc/$pid/task/$pid/stat")
    start=$(date +%s.%N)
    sleep "$seconds"
    after=$(cpu "/proc/$pid/stat")
    mainAfter=$(cpu "/proc/$pid/task/$pid/stat")
    end=$(date +%s.%N)
    wait "$pid" || :
    awk -v a="$before" -v b="$after" -v ma="$mainBefore" -v mb="$mainAfter" -v s="$start" -v e="$end" -v t="$ticks" \
        'BEGIN { printf "%.3f CPU-s/s (main thread %.3f)\n", (b - a) / t / (e - s), (mb - ma) / t / (e - s) }'
    exit 0
fi

save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
measure() {
    CD_RENDER_COST_INNER=1 "$root/scripts/with_xvfb.sh" -s '-screen 0 1280x720x24' "$0" "$dir" "$seconds" "$@"
}
# The game runs past the measured stretch, so it is measured while it still draws.
long=$((settle + seconds + 3))
wanted() { [ -z "${CD_RENDER_COST_ONLY:-}" ] || [[ " $CD_RENDER_COST_ONLY " == *" $1 "* ]]; }
floor() {
    wanted "floor-$1" || return 0
    printf '%-14s %s\n' "floor $1" "$(measure "$floors/floor_$2" "$long")"
}
# A screen of the game, reached by the script's clicks, or a run the bot plays; each on a fresh save.
screen() {
    local name=$1
    shift
    wanted "$name" || return 0
    printf '%-14s %s\n' "$name" "$(measure "$game" --seconds "$long" --seed 1 --save-dir "$save/$name" "$@")"
}
clicking() {
    printf 'at 0.3 click %s\n' "$1" >"$save/$1.script"
    echo "$save/$1.script"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
floor clear clear_present
screen start
screen shop --script "$(clicking shopButton)"
screen book --script "$(clicking bookButton)"
screen settings --script "$(clicking settingsButton)"
floor sprites sprites
screen run --autoplay
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
