#!/usr/bin/env bash
# Installs the Debian packages the game builds and tests with, skipping those already present.
#   scripts/setup.sh            what the game, its tests and the fuzz targets need
#   scripts/setup.sh --bench    also what the benchmarks need (valgrind, GNU time)
#   scripts/setup.sh --list [--bench]   print the packages, one a line, and install nothing
set -euo pipefail

bench=0
list=0
for arg in "$@"; do
  case $arg in
    --bench) bench=1 ;;
    --list) list=1 ;;
    *) echo "setup: unknown option $arg (use --bench, --list)" >&2; exit 2 ;;
  esac
done

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libbox2d-dev libsqlite3-dev sqlite3 nlohmann-json3-dev libcli11-dev
  libfontconfig-dev fonts-dejavu-core
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
)

# The fuzz targets build with clang and its libFuzzer runtime, and ccache speeds up a second build;
# without the first two only the fuzz stage is
# skipped (loudly), so a failure to install them does not stop the setup.
optional=(clang libclang-rt-14-dev ccache)

# scripts/bench.sh counts instructions with valgrind and times commands with GNU time (/usr/bin/time).
if [ "$bench" -eq 1 ]; then
  packages+=(valgrind time)
fi

if [ "$list" -eq 1 ]; then
  printf '%s\n' "${packages[@]}" "${optional[@]}"
  exit 0
fi

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
missing_optional=()
for p in "${optional[@]}"; do
  installed "$p" || missing_optional+=("$p")
done

if [ ${#missing[@]} -eq 0 ] && [ ${#missing_optional[@]} -eq 0 ]; then
  echo "setup: every package is present"
  exit 0
fi

echo "setup: installing ${missing[*]} ${missing_optional[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    [ ${#missing[@]} -gt 0 ] && { echo "setup: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    echo "setup: WARNING: no root or sudo to install ${missing_optional[*]}; the fuzz stage will be skipped" >&2
    exit 0
  fi
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ ${#missing_optional[@]} -gt 0 ]; then
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing_optional[@]}" ||
    echo "setup: WARNING: could not install ${missing_optional[*]}; the fuzz stage will be skipped" >&2
fi
