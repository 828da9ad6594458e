#!/usr/bin/env bash
# Runs one fuzzer for a bounded time: run.sh FUZZER SECONDS WORK_CORPUS SEED_CORPUS.
# Fails when the fuzzer finds a crash, a leak, undefined behaviour or a slow input; the input
# that did it is left beside the work corpus.
set -euo pipefail
fuzzer=$1 seconds=$2 work=$3 seeds=$4
mkdir -p "$work" "$work.artifacts"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
  -print_final_stats=1 -artifact_prefix="$work.artifacts/" "$work" "$seeds"
