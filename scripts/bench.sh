#!/usr/bin/env bash
# Builds the Release benchmark tree and runs every benchmark, or one group:
#   scripts/bench.sh [frame|kinds|chunk|physics|startup|save|growth|speed|callgrind|micro|window|render|all]
# The figures and what they are measured against are in docs/performance.md.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${CD_BENCH_DIR:-$root/build-release-bench}
group=${1:-all}
"$root/scripts/setup.sh" --bench
"$root/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Release -DCD_BUILD_TESTS=OFF -DCD_BUILD_BENCH=ON
b=$dir/bench
game=$dir/src/app/critterdash
tabular=--benchmark_counters_tabular=true

run_group() {
  case $1 in
    frame) "$b/game/bench_game" --benchmark_filter='BM_AutoplayFrameCost' $tabular ;;
    # Which kinds of frame (placing, building, taking down a chunk, the frame after) fill the tail.
    kinds) "$b/game/bench_game" --benchmark_filter='BM_FrameKinds' ;;
    chunk) "$b/game/bench_game" --benchmark_filter='BM_PlaceAndDestroyChunk' $tabular ;;
    physics)
      "$b/game/bench_game" --benchmark_filter='BM_GameScenePhysicsStep|BM_Box2DPyramid820' $tabular
      "$b/physics/bench_physics" ;;
    startup)
      "$b/app/bench_app" --benchmark_filter='BM_ColdStartToFirstFrame'
      # Instructions of a whole headless start to the end of its first frame: the first start of
      # this build and content runs the whole content check (cold), the next finds the content
      # checked (warm). A cache folder of its own keeps the user's out of it.
      out=$(mktemp)
      cache=$(mktemp -d)
      for start in cold warm; do
        XDG_CACHE_HOME=$cache valgrind --tool=callgrind --callgrind-out-file="$out" "$game" --headless --frames 1 2>&1 >/dev/null |
          grep Collected | awk -v start=$start '{printf "headless start (%s), instructions: %.0f M\n", start, $4 / 1e6}'
      done
      rm -f "$out"
      # The windows start as a player's game does, with the user's cache folder (the driver's
      # compiled shaders are kept there too), the content checked from the second start on.
      if command -v Xvfb >/dev/null; then
        uptime
        save=$(mktemp -d)
        for i in 1 2 3 4 5; do
          "$root/scripts/with_xvfb.sh" -s '-screen 0 1280x720x24' /usr/bin/time -f 'windowed start to exit after one frame: %e s' \
            "$game" --frames 1 --save-dir "$save" 2>&1 | grep -E 'first frame was on screen|windowed start to exit'
        done
        rm -rf "$save"
      fi
      rm -rf "$cache" ;;
    save)
      "$b/save/bench_save" $tabular
      "$b/prefs/bench_prefs" ;;
    growth) "$b/game/bench_game" --benchmark_filter='BM_Growth' $tabular ;;
    speed)
      # Wall time of ten simulated minutes of the headless game, start-up included.
      /usr/bin/time -f 'ten simulated minutes headless: %e s wall, %U s user' \
        "$game" --headless --autoplay --seconds 600 --seed 1 >/dev/null ;;
    callgrind)
      # Instructions of Scene::Tick over a simulated minute of autoplay (3600 frames), then over ten
      # minutes, whose difference gives minutes 1 to 10 (32 400 frames).
      out=$(mktemp)
      tick() {
        valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect='engine::Scene::Tick(float)' \
          "$game" --headless --autoplay --seconds "$1" --seed 1 2>&1 >/dev/null | grep Collected | awk '{print $4}'
      }
      first=$(tick 60)
      ten=$(tick 600)
      awk -v a="$first" -v b="$ten" 'BEGIN {
        printf "instructions per frame, minute 0 to 1: %.0f\n", a / 3600
        printf "instructions per frame, minutes 1 to 10: %.0f\n", (b - a) / 32400 }'
      rm -f "$out" ;;
    micro)
      "$b/app/bench_app" --benchmark_filter='BM_HeadlessFrame'
      "$b/render/bench_render"
      "$b/presentation/bench_sounds" ;;
    window)
      # The windowed game under Xvfb (software renderer): CD_WINDOW_SECONDS (two minutes unless
      # set; it runs in real time) of autoplay with each frame's cost, the same simulated time
      # headless beside it, then the still start screen.
      command -v Xvfb >/dev/null || { echo "window: Xvfb is missing" >&2; return; }
      save=$(mktemp -d)
      seconds=${CD_WINDOW_SECONDS:-120}
      "$root/scripts/with_xvfb.sh" -s '-screen 0 1280x720x24' /usr/bin/time -f "windowed autoplay, $seconds s: %e s wall, %U s user, %S s system" \
        "$game" --autoplay --seconds "$seconds" --seed 1 --save-dir "$save" --frame-times "$save/window.txt" >/dev/null
      "$root/scripts/frame_times.sh" "$save/window.txt" "windowed autoplay"
      "$game" --headless --autoplay --seconds "$seconds" --seed 1 --save-dir "$save/headless" \
        --frame-times "$save/headless.txt" >/dev/null
      "$root/scripts/frame_times.sh" "$save/headless.txt" "headless autoplay"
      "$root/scripts/with_xvfb.sh" -s '-screen 0 1280x720x24' /usr/bin/time -f 'windowed start screen, 10 s: %e s wall, %U s user, %S s system' \
        "$game" --seconds 10 --save-dir "$save" >/dev/null
      rm -rf "$save" ;;
    render)
      # The windowed screens' CPU beside the floor programs (bench/floor), each under Xvfb.
      command -v Xvfb >/dev/null || { echo "render: Xvfb is missing" >&2; return; }
      "$root/scripts/render_cost.sh" "$dir" ;;
    *) echo "unknown group: $1" >&2; exit 2 ;;
  esac
}

if [ "$group" = all ]; then
  for g in frame kinds chunk physics startup save growth speed callgrind micro window render; do echo "== $g"; run_group "$g"; done
else
  run_group "$group"
fi
