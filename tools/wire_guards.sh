#!/usr/bin/env bash
# Lists the one-line guards left in the game's code: `if (!name) return;` (or continue, break) on a
# single reference, pointer or flag, and `if (!name) name = ...;`, a lookup standing in for a wire. A guard stays only where a missing thing is normal (the runner
# being replaced, no chaser yet, a panel without an animator), never for a wire the scene builder
# checks; so each one carries its reason in a comment, on the line above or at its end. Exits 1
# naming every guard without one: tools/wire_guards.sh [SRC_DIR]
set -euo pipefail
src=${1:-$(cd "$(dirname "$0")/.." && pwd)/src}
status=0
count=0
while IFS= read -r file; do
  out=$(awk -v file="${file#"$src"/}" '
    /^[[:space:]]*if \(![A-Za-z_][A-Za-z0-9_.>-]*\) (return|continue|break|[A-Za-z_][A-Za-z0-9_]* = )[^;]*;/ {
      reason = ($0 ~ /\/\/ *[^ ]/) || (previous ~ /^[[:space:]]*\/\//)
      printf "%s %s:%d: %s\n", (reason ? "ok  " : "NONE"), file, NR, $0
    }
    { previous = $0 }' "$file")
  [[ -z $out ]] && continue
  printf '%s\n' "$out"
  count=$((count + $(printf '%s\n' "$out" | wc -l)))
  if grep -q '^NONE' <<<"$out"; then status=1; fi
done < <(find "$src/game" -name '*.cpp' -o -name '*.h' | sort)
echo "one-line guards in src/game: $count"
if ((status)); then echo "a guard marked NONE has no comment saying why the thing may be missing" >&2; fi
exit $status
