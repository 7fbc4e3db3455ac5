#!/usr/bin/env bash
# Runs every libFuzzer target (ASan + UBSan, built by build-fuzzer.sh) for a
# while, each on one CPU, starting from its corpus in fuzz/corpus, and prints
# per target: runs, executions per second, new corpus entries and crashes.
# A crash's input is kept in build/fuzz/crashes/TARGET/; fix it, then copy the
# input into fuzz/corpus/TARGET so every build replays it.
#   bash scripts/fuzz-campaign.sh [--seconds N] [--jobs J] [TARGET...]
# The default is 3600 s (one CPU-hour) per target, all targets in parallel
# up to J at a time (default 3); the quick check in the tests uses 20 s.
set -uo pipefail

seconds=3600
jobs=3
targets=()
while [[ $# -gt 0 ]]; do
  case $1 in
    --seconds) seconds=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    -h | --help) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root" || exit 1
if [[ ${#targets[@]} -eq 0 ]]; then
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi
bash scripts/build-fuzzer.sh >/dev/null || exit 1
# Leaks of system libraries the game cannot free (SDL's per-thread error text) are not findings.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}

run_one() {
  local target=$1 exe=build/fuzz/fuzz/zx_${1}_fuzzer
  local work=build/fuzz/runs/$target crashes=build/fuzz/crashes/$target
  mkdir -p "$work/corpus" "$crashes"
  if [[ ! -x $exe ]]; then
    echo "$target: no fuzzer $exe" >"$work/summary"
    return
  fi
  local before
  before=$(find "$work/corpus" -type f | wc -l)
  "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$crashes/" "$work/corpus" "fuzz/corpus/$target" >"$work/log" 2>&1
  local status=$?
  local runs rate after found
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$' | tail -1)
  rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$work/log" | grep -o '[0-9]*$' | tail -1)
  after=$(find "$work/corpus" -type f | wc -l)
  found=$(find "$crashes" -type f | wc -l)
  echo "$target: ${runs:-0} runs in ${seconds} s, ${rate:-0} exec/s, corpus +$((after - before)) (now $after), crashes $found, exit $status" \
    >"$work/summary"
}

pids=()
for target in "${targets[@]}"; do
  run_one "$target" &
  pids+=($!)
  while [[ $(jobs -rp | wc -l) -ge $jobs ]]; do sleep 1; done
done
wait
failed=0
for target in "${targets[@]}"; do
  cat "build/fuzz/runs/$target/summary"
  grep -q "crashes 0, exit 0" "build/fuzz/runs/$target/summary" || failed=1
done
exit $failed
