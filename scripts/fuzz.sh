#!/bin/sh
# Runs libFuzzer targets of a fuzz build for a while each, starting from
# fuzz/corpus/<target>; a crash input is left in BUILD_DIR/fuzz-found/<target>/
# (copy it to fuzz/regressions/<target>/ once fixed).
# Usage: scripts/fuzz.sh BUILD_DIR SECONDS [TARGET ...]   (default: every target)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
seconds=$2
shift 2
[ $# -gt 0 ] || set -- $(grep -v '^#' "$root/fuzz/targets.txt" | cut -d' ' -f1)

# The correction dictionary's target saves at every run: on a memory file
# system its fsyncs cost nothing.
[ -w /dev/shm ] && export TMPDIR=/dev/shm

failed=""
for target in "$@"; do
  work="$build/fuzz-work/$target"
  found="$build/fuzz-found/$target"
  mkdir -p "$work" "$found"
  log="$build/fuzz-work/$target.log"
  if "$build/fuzz/fuzz-$target" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
      -artifact_prefix="$found/" "$work" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
    echo "fuzz $target: clean, $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs in ${seconds}s"
  else
    echo "fuzz $target: FAILED"
    grep -E "ERROR|runtime error|SUMMARY|Test unit written" "$log" | head -5
    failed="$failed $target"
  fi
done
[ -z "$failed" ] || { echo "fuzz: failures in$failed"; exit 1; }
