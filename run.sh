#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. With no display it plays headless:
# the autoplay bot runs the game and a summary of each run is printed.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh"
# A player's build, in a folder of its own (the tests build build/ with other options): a newer
# compiler's warning must not stop it.
"$root/scripts/build.sh" "$root/build-play" -DCD_BUILD_TESTS=OFF -DCD_BUILD_BENCH=OFF -DCD_WERROR=OFF
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$root/build-play/src/app/critterdash" "$@"
else
  echo "run: no display found, playing headless with the autoplay bot"
  # Two minutes of autoplay unless the flags give the run an end of their own (e.g. ./run.sh --seconds 600):
  # a headless run without one is refused.
  ends=no
  for arg in "$@"; do
    case $arg in
      --frames | --frames=* | --seconds | --seconds=* | --script | --script=* | --replay | --replay=*) ends=yes ;;
    esac
  done
  if [ $ends = no ]; then set -- "$@" --seconds 120; fi
  exec "$root/build-play/src/app/critterdash" --headless --autoplay "$@"
fi
