#!/usr/bin/env bash
# Runs every fuzz target of the build folder at once, each for the given seconds, then prints one
# line per target: its executions, the coverage it reached and whether it found anything.
# Usage: run_all.sh <build folder> <seconds> <parallel jobs>
set -uo pipefail
build=$(cd "$1" && pwd) seconds=$2 jobs=$3
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$build/logs"
"$build/write_seeds" "$build/seeds" || exit 1

targets=$(cd "$build" && ls fuzz_* | sed 's/^fuzz_//')
printf '%s\n' $targets | xargs -P "$jobs" -I{} sh -c \
  "'$here/run_target.sh' '$build/fuzz_{}' {} $seconds '$build' '$here/regressions' > '$build/logs/{}.log' 2>&1; \
   echo \$? > '$build/logs/{}.status'"

failed=0
for target in $targets; do
  log=$build/logs/$target.log
  status=$(cat "$build/logs/$target.status")
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$')
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$')
  if [ "$status" -eq 0 ]; then
    verdict="no finding"
  else
    verdict="FINDING (see $log and $build/findings/$target/)"
    failed=1
  fi
  printf '%-12s executions %-10s coverage %-6s %s\n' "$target" "${runs:-0}" "${coverage:-0}" "$verdict"
done
exit $failed
