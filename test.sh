#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit and scenario tests, the content
# check, and the unit tests again built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
"$root/scripts/setup.sh"

echo "== build"
"$root/scripts/build.sh" "$root/build" -DCD_BUILD_TESTS=ON -DCD_BUILD_BENCH=ON
echo "== content check"
"$root/build/src/app/critterdash" --check-content
echo "== tests"
ctest --test-dir "$root/build" --output-on-failure --timeout 600 -j "$jobs"

echo "== sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer)"
"$root/scripts/build.sh" "$root/build-asan" -DCD_SANITIZE=ON -DCD_BUILD_TESTS=ON -DCD_BUILD_BENCH=OFF
echo "== sanitizer tests"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure --timeout 900 -j "$jobs" -LE no_sanitizer
