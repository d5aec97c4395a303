#!/usr/bin/env bash
# Run every fuzz target of a fuzz build for a bounded time, all at once.
#   run_fuzz.sh BUILD_DIR [SECONDS]
# Each target starts from a copy of its seed corpus in a temporary folder (the
# corpus in the repository is never grown).
# Fails when any target ends with a crash, a sanitizer report, a leak, a
# timeout, an exhausted memory limit or a broken promise of a reader (a
# FINDING line of the target); the input that did it is kept in
# BUILD_DIR/fuzz-artifacts/. No input is longer than 4 KiB, so a single
# allocation beyond 64 MB is a finding too.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "$1" && pwd)"
seconds="${2:-30}"
targets=(list_text list_unit field_readers line_reading)

# The file-unit targets rewrite their input file on every run: memory-backed
# storage, where there is some, makes them several times faster.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then work="$(mktemp -d -p /dev/shm)"; else work="$(mktemp -d)"; fi
trap 'rm -rf "$work"' EXIT
artifacts="$build/fuzz-artifacts"
rm -rf "$artifacts"
mkdir -p "$artifacts"

pids=()
for name in "${targets[@]}"; do
  mkdir -p "$work/$name/corpus" "$work/$name/tmp"
  cp "$here/corpus/$name/"* "$work/$name/corpus/"
  # -close_fd_mask=1: the readers' console warnings go nowhere; the fuzzer
  # reports on standard error.
  (cd "$work/$name" && TMPDIR="$work/$name/tmp" exec "$build/tests/fuzz/fuzz_$name" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=64 -max_len=4096 -close_fd_mask=1 \
      -print_final_stats=1 -artifact_prefix="$artifacts/${name}-" corpus \
      >"$work/$name/log" 2>&1) &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  name="${targets[$i]}"
  rc=0
  wait "${pids[$i]}" || rc=$?
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name/log")"
  # A report the fuzzer itself did not turn into a failure still counts.
  if [ "$rc" -ne 0 ] || grep -qE '^(==[0-9]+==ERROR|SUMMARY: |FINDING: )|runtime error:' "$work/$name/log"; then
    echo "fuzz_$name: FAILED (exit status $rc); the end of its log:"
    tail -n 80 "$work/$name/log"
    status=1
  else
    peak="$(sed -n "s/^stat::peak_rss_mb: *//p" "$work/$name/log")"
    echo "fuzz_$name: ${runs:-?} executions in ${seconds} s (peak ${peak:-?} MB), no finding"
  fi
done
exit "$status"
