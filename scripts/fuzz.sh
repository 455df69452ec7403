#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own tree and runs each for a bounded time:
#   scripts/fuzz.sh [SECONDS_EACH] [TARGET...]     (default 15 s each, every target)
# A target that crashes, hangs (5 s for one input) or breaks a promise stops the script with the
# input that did it saved in the build tree. Without clang or libFuzzer it says so and exits with 2
# (./test.sh then reports the stage as skipped, loudly).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-15}
shift || true
dir=${CD_FUZZ_DIR:-$root/build-fuzz}
jobs=$(nproc 2>/dev/null || echo 2)

# Exit code 2: this machine cannot build libFuzzer targets (no clang, or no libFuzzer runtime).
clang=$(command -v clang++ || command -v clang++-14 || true)
if [ -z "$clang" ]; then
  echo "fuzz: clang++ is not installed; the fuzz targets cannot be built (scripts/setup.sh installs it)" >&2
  exit 2
fi
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe/probe.cpp"
if ! "$clang" -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" 2>"$probe/error.txt"; then
  cat "$probe/error.txt" >&2
  echo "fuzz: $clang cannot link libFuzzer targets (libclang-rt-14-dev missing?)" >&2
  exit 2
fi
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$clang" -DCD_FUZZ=ON \
  -DCD_BUILD_TESTS=OFF -DCD_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$jobs" --target fuzz_targets

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for seeds in "$dir"/fuzz/*.seeds; do targets+=("$(basename "$seeds" .seeds)"); done
fi
for name in "${targets[@]}"; do
  # The seeds are copied into a fresh corpus so the fuzzer never writes into the source tree.
  corpus="$dir/fuzz/corpus-$name"
  rm -rf "$corpus" && mkdir -p "$corpus" "$dir/fuzz/found"
  while IFS= read -r seed; do
    [ -n "$seed" ] || continue
    if [ -d "$seed" ]; then find "$seed" -maxdepth 1 -type f -exec cp {} "$corpus/" \; ; else cp "$seed" "$corpus/"; fi
  done <"$dir/fuzz/$name.seeds"
  echo "== fuzz $name ($seconds s, $(ls "$corpus" | wc -l) seeds)"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$dir/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$dir/fuzz/found/$name-" "$corpus" 2>"$dir/fuzz/$name.log" ||
    { tail -n 60 "$dir/fuzz/$name.log" >&2; echo "fuzz: $name failed; the input is in $dir/fuzz/found" >&2; exit 1; }
  grep -E '^stat::number_of_executed_units|^#[0-9]+ *DONE' "$dir/fuzz/$name.log" | tail -n 2 || true
done
echo "fuzz: every target held"
