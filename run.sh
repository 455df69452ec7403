#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. With no display it plays headless:
# the autoplay bot runs the game and a summary of each run is printed.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" -DCD_BUILD_TESTS=OFF -DCD_BUILD_BENCH=OFF
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$root/build/src/app/critterdash" "$@"
else
  echo "run: no display found, playing headless with the autoplay bot"
  exec "$root/build/src/app/critterdash" --headless --autoplay --seconds 120 "$@"
fi
