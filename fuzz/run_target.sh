#!/usr/bin/env bash
# Runs one fuzz target: first a pass over its seeds and its kept regressions, then mutation for
# the given number of seconds. A finding (a broken rule, a sanitizer report, 10 s on one input,
# 2 GB of memory) fails the run and leaves the input in <build>/findings/<target>/.
# Usage: run_target.sh <fuzzer> <target> <seconds> <build folder> <regressions folder>
set -euo pipefail
fuzzer=$1 target=$2 seconds=$3 build=$4 regressions=$5/$2

corpus=$build/corpus/$target
seeds=$build/seeds/$target
findings=$build/findings/$target
mkdir -p "$corpus" "$findings"
limits=(-timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/")
kept=("$seeds")
[ -d "$regressions" ] && kept+=("$regressions")

# Each kept input once, by name, so that a failure names it.
mapfile -t inputs < <(find "${kept[@]}" -type f | sort)
"$fuzzer" "${limits[@]}" "${inputs[@]}"

# New inputs go to the working corpus only; the seeds and regressions are read, never written.
"$fuzzer" "${limits[@]}" -max_len=16384 -max_total_time="$seconds" -print_final_stats=1 "$corpus" "${kept[@]}"
