#!/usr/bin/env bash
# Sums up a file written by `critterdash --frame-times FILE`: frames, then the median, the 99th
# percentile and the worst of the frames' CPU time (microseconds), and the p99 against the median.
#   scripts/frame_times.sh FILE [LABEL]
set -euo pipefail
file=$1
label=${2:-$1}
[ -s "$file" ] || { echo "frame_times: $file is missing or empty" >&2; exit 1; }
sort -g "$file" | awk -v label="$label" '
  { v[NR] = $1 }
  END {
    median = v[int((NR + 1) / 2)]; p99 = v[int(NR * 0.99 + 0.5)]; worst = v[NR]
    printf "%s: %d frames, CPU median %.1f us, p99 %.1f us (%.2f x the median), worst %.1f us\n",
           label, NR, median, p99, p99 / median, worst
  }'
