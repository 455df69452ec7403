#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit and scenario tests, the content
# check, a Release build (what a packager builds) that must compile and play, and the unit tests
# again built with AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets for a
# bounded time.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
"$root/scripts/setup.sh"

# Tests write only into build folders and temporary ones: the source tree must look the same after
# them (every file, ignored ones too, outside the build folders).
tree_files() {
  git -C "$root" rev-parse --git-dir >/dev/null 2>&1 || return 0
  git -C "$root" status --porcelain --untracked-files=all --ignored -- . ':(exclude)build*'
}
tree_before=$(tree_files)

# Each stage starts with its heading and ends with the CPU time (user + system) its commands took,
# so the log shows where CI's time goes. `times` runs in this shell (a subshell would report only
# its own children) and writes into a file.
times_file=$(mktemp)
trap 'rm -f "$times_file"' EXIT
cpu_seconds() {
  times >"$times_file"
  cpu=$(tail -n 1 "$times_file" | sed 's/[ms]/ /g' | awk '{ printf "%.0f", $1 * 60 + $2 + $3 * 60 + $4 }')
}
stage_name="" stage_start=0
stage() {
  cpu_seconds
  [ -z "$stage_name" ] || echo "-- $stage_name: $(( cpu - stage_start )) CPU-s"
  stage_name=$1 stage_start=$cpu
  [ -z "$stage_name" ] || echo "== $stage_name"
}

# The tests build in Release, with the optimiser a packager's build uses (-O3 shows warnings -O2 does
# not), so the release tree below compiles the very same commands and takes them from the compiler
# cache: it adds the check that the game configures, builds and plays without the tests.
stage "build"
"$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release -DCD_BUILD_TESTS=ON -DCD_BUILD_BENCH=ON
stage "content check"
"$root/build/src/app/critterdash" --check-content
stage "chunk check"
"$root/build/src/app/critterdash" --check-chunks
stage "tests"
ctest --test-dir "$root/build" --output-on-failure --timeout 600 -j "$jobs"

stage "release build (Release, no tests, no benchmarks)"
"$root/scripts/build.sh" "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DCD_BUILD_TESTS=OFF -DCD_BUILD_BENCH=OFF
stage "release play"
play=$(mktemp -d)
trap 'rm -rf "$play" "$times_file"' EXIT
release="$root/build-release/src/app/critterdash"
"$release" --headless --autoplay --seconds 60 --seed 3 --save-dir "$play/autoplay" | tee "$play/autoplay.txt"
grep -q '^run 1: ' "$play/autoplay.txt" || { echo "release play: the bot's run was not reported" >&2; exit 1; }
(cd "$play" && "$release" --headless --seed 7 --script "$root/tests/scripts/run_cycle.script" --save-dir "$play/script")

stage "sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer)"
# At -O1 with line tables only: the sanitizers find the same faults and name the lines in their
# reports, and the tree compiles in half the time -O2 with full debug information takes.
"$root/scripts/build.sh" "$root/build-asan" -DCD_SANITIZE=ON -DCD_BUILD_TESTS=ON -DCD_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
stage "sanitizer tests"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure --timeout 900 -j "$jobs" -LE no_sanitizer

stage "fuzz (libFuzzer with clang, each target for a bounded time)"
fuzz_status=0
"$root/scripts/fuzz.sh" "${CD_FUZZ_SECONDS:-12}" || fuzz_status=$?
if [ "$fuzz_status" -eq 2 ]; then
  echo "!! fuzz: SKIPPED: this machine cannot build libFuzzer targets (see above); nothing was fuzzed" >&2
  echo "!! fuzz: (the fuzz targets' seeds still ran as the fuzz.replay.* tests of both builds above)" >&2
elif [ "$fuzz_status" -ne 0 ]; then
  exit "$fuzz_status"
fi

stage ""
echo "== source tree unchanged by the tests"
tree_after=$(tree_files)
if [ "$tree_before" != "$tree_after" ]; then
  echo "!! the tests left files in the source tree:" >&2
  diff <(printf '%s\n' "$tree_before") <(printf '%s\n' "$tree_after") >&2 || true
  exit 1
fi
