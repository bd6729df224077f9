#!/usr/bin/env bash
# Runs every fuzz target side by side for a bounded time, each from its seed corpus, and
# fails when any finds a crash, a broken property, a leak, a hang or too much memory. What
# a target found is kept in WORK/<target>/ (crash-*, leak-*, timeout-*, oom-*), with its log;
# the corpus it grew is in WORK/<target>/corpus, and the seeds in the repository stay as
# they are.
#
#   tests/fuzz/run-fuzzers.sh BUILD [SECONDS] [WORK]
#
# BUILD is a build folder configured with -DFUZZ=ON (targets built with `--target fuzzers`);
# SECONDS is each target's time (60 by default); WORK defaults to BUILD/fuzz-runs.
set -uo pipefail
build=$1
seconds=${2:-60}
work=${3:-$build/fuzz-runs}
seeds=$(cd "$(dirname "$0")" && pwd)/corpus

names=()
pids=()
for folder in "$seeds"/*/; do
  name=$(basename "$folder")
  mkdir -p "$work/$name/corpus"
  # Inputs stay below 4 KiB, every input has 10 s, and the outer limit ends a run that
  # stops answering altogether.
  timeout -k 10 $((seconds + 120)) "$build/tests/fuzz/fuzz_$name" \
    "$work/$name/corpus" "$folder" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/$name/" \
    >"$work/$name/log" 2>&1 &
  names+=("$name")
  pids+=($!)
done

passed=0
failed=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  log=$work/$name/log
  if wait "${pids[$i]}"; then
    status=clean
    passed=$((passed + 1))
  else
    status=FAILED
    failed=$((failed + 1))
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  echo "fuzz_$name: $status, ${runs:-?} inputs, ${speed:-?} per second"
  if [ "$status" = FAILED ]; then
    tail -n 60 "$log"
    ls "$work/$name" | grep -E '^(crash|leak|timeout|oom|slow-unit)-' || true
  fi
done
echo "fuzzers: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
