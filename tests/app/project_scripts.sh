#!/usr/bin/env bash
# The README's two commands and the benchmark script, checked without running them: the player's
# build and the test build live in folders of their own (one after the other would otherwise
# recompile most of the tree and leave the test binaries stale), and the set-up installs every
# tool the benchmarks call.
set -euo pipefail
root=$1
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# The folders each script hands to scripts/build.sh.
build_dirs() { grep -o 'scripts/build.sh" "$root/[^"]*"' "$root/$1" | sed 's|.*"$root/||; s|"$||'; }
play=$(build_dirs run.sh)
tests=$(build_dirs test.sh)
[ -n "$play" ] || fail "run.sh builds nowhere"
for dir in $play; do
  if printf '%s\n' $tests | grep -qx "$dir"; then fail "run.sh and test.sh both build $dir"; fi
done

# Each outside tool scripts/bench.sh runs, and the package that brings it.
packages=$("$root/scripts/setup.sh" --list --bench)
for pair in valgrind:valgrind /usr/bin/time:time; do
  tool=${pair%%:*} package=${pair#*:}
  grep -q -- "$tool" "$root/scripts/bench.sh" || continue
  printf '%s\n' $packages | grep -qx "$package" || fail "bench.sh runs $tool but setup.sh --bench does not install $package"
done
grep -q 'setup.sh" --bench' "$root/scripts/bench.sh" || fail "bench.sh does not run the benchmark set-up"
# What the README's examples write when run from the root (their --dump and --screenshot files, and
# the dump of the script they run) is ignored, never tracked, so trying them leaves nothing to commit.
if git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
  outputs=$(grep -E '^(build|scripts)/[^ ]*' "$root/README.md" | grep -oE -- '--(dump|screenshot) [^ ]+' | awk '{print $2}' | grep -v / || true)
  outputs+=" $(awk '$3 == "dump" || $3 == "screenshot" {print $4}' "$root/tests/scripts/run_cycle.script")"
  for file in $outputs; do
    git -C "$root" ls-files --error-unmatch "$file" >/dev/null 2>&1 && fail "$file, a README example's output, is tracked"
    git -C "$root" check-ignore -q "$file" || fail "$file, a README example's output, is not ignored"
  done
fi
exit $status
