#!/usr/bin/env bash
# Runs every libFuzzer target (ASan + UBSan, built by build-fuzzer.sh), each on
# one CPU, starting from its corpus in fuzz/corpus, and prints per target: runs,
# wall and CPU seconds, executions per second (libFuzzer's, by the wall clock)
# and per CPU second, edges and features covered, new inputs and crashes.
# A crash's input is kept in build/fuzz/crashes/TARGET/; fix it, then copy the
# input into fuzz/corpus/TARGET so every build replays it.
#   bash scripts/fuzz-campaign.sh [--seconds N | --cpu-seconds N] [--jobs J] [--merge] [TARGET...]
# --seconds N      each target fuzzes for N wall seconds (default 3600).
# --cpu-seconds N  each target fuzzes until it has used N CPU seconds: on a busy
#                  machine a wall hour is far less than a CPU-hour.
# --jobs J         targets run at once (default 4: all of them).
# --merge          afterwards, the run's inputs that reach edges the kept corpus
#                  does not join fuzz/corpus/TARGET (the tests replay it).
# The quick check in scripts/test.sh uses --seconds 15.
set -uo pipefail

seconds=3600
cpu_seconds=0
jobs=4
merge=false
targets=()
while [[ $# -gt 0 ]]; do
  case $1 in
    --seconds) seconds=$2; shift 2 ;;
    --cpu-seconds) cpu_seconds=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --merge) merge=true; shift ;;
    -h | --help) sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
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

# The driver runs no frames, so its lines do not depend on each other: a longer
# input is only more lines of the kinds a short one holds, and 256 bytes take
# any command line with room to spare at a fraction of the time per input.
target_flags() {
  case $1 in
    driver) echo "-max_len=256" ;;
  esac
}
# The driver's inputs allocate on every token; recording 30 frames of stack
# per allocation was a tenth of its time. A report still shows where the bad
# access was; replay the saved input in the sanitize build for the
# allocation's and the free's stacks.
target_asan_options() {
  case $1 in
    driver) echo "malloc_context_size=0" ;;
  esac
}

# CPU seconds of a running process and of the children it has waited for
# (LeakSanitizer checks the heap from a process of its own).
cpu_seconds_of() {
  local fields
  read -r -a fields < <(sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null) || { echo 0; return; }
  echo $(((fields[11] + fields[12] + fields[13] + fields[14]) / $(getconf CLK_TCK)))
}

# Sums the children's line of bash's `times` ("0m1.5s 0m0.25s"), saved in a
# file by the shell that ran them (a subshell would count its own), into seconds.
children_cpu_seconds() {
  tail -n 1 "$1" | awk '{
    s = 0
    for (i = 1; i <= 2; i++) { split($i, p, "m"); sub("s", "", p[2]); s += p[1] * 60 + p[2] }
    printf "%.0f", s }'
}

run_one() {
  local target=$1 exe=build/fuzz/fuzz/zx_${1}_fuzzer
  local work=build/fuzz/runs/$target crashes=build/fuzz/crashes/$target
  mkdir -p "$work/corpus" "$crashes"
  if [[ ! -x $exe ]]; then
    echo "$target: no fuzzer $exe" >"$work/summary"
    return
  fi
  local before started wall_limit=$seconds
  before=$(find "$work/corpus" -type f | wc -l)
  [[ $cpu_seconds -gt 0 ]] && wall_limit=0
  local asan
  asan=$(target_asan_options "$target")
  started=$(date +%s)
  # shellcheck disable=SC2046 # the target's flags are separate words
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}$asan" \
    "$exe" -max_total_time="$wall_limit" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    $(target_flags "$target") -artifact_prefix="$crashes/" "$work/corpus" "fuzz/corpus/$target" \
    >"$work/log" 2>&1 &
  local pid=$!
  if [[ $cpu_seconds -gt 0 ]]; then
    while kill -0 "$pid" 2>/dev/null; do
      if [[ $(cpu_seconds_of "$pid") -ge $cpu_seconds ]]; then kill -INT "$pid"; break; fi
      sleep 2
    done
  fi
  wait "$pid"
  local status=$?
  # libFuzzer ends an interrupted run with 72 once it has printed its figures.
  [[ $cpu_seconds -gt 0 && $status -eq 72 ]] && status=0
  local wall=$(($(date +%s) - started)) cpu runs rate cov ft after found
  times >"$work/times"
  cpu=$(children_cpu_seconds "$work/times")
  runs=$(grep -a -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$' | tail -1)
  rate=$(grep -a -o 'stat::average_exec_per_sec: *[0-9]*' "$work/log" | grep -o '[0-9]*$' | tail -1)
  cov=$(grep -a -o 'cov: [0-9]* ft: [0-9]*' "$work/log" | tail -1)
  ft=${cov##* }
  cov=$(echo "$cov" | awk '{print $2}')
  after=$(find "$work/corpus" -type f | wc -l)
  found=$(find "$crashes" -type f | wc -l)
  echo "$target: ${runs:-0} runs in ${wall} s (CPU ${cpu} s), ${rate:-0} exec/s," \
    "$(((${runs:-0}) / (cpu > 0 ? cpu : 1))) per CPU s, edges ${cov:-0}, features ${ft:-0}," \
    "corpus +$((after - before)) (now $after), crashes $found, exit $status" >"$work/summary"
}

# The run's inputs that reach an edge fuzz/corpus/TARGET does not join it.
# Counting edges, not how often each ran, keeps the corpus small enough to
# replay in every build. The kept inputs stay as they are: some edges are
# reached only after another input ran first (a cache filled, a culture
# loaded), so re-minimising the whole set could lose them.
merge_one() {
  local target=$1 exe=build/fuzz/fuzz/zx_${1}_fuzzer
  local kept=fuzz/corpus/$target work=build/fuzz/runs/$target
  if ! "$exe" -merge=1 -use_counters=0 "$kept" "$work/corpus" >"$work/merge.log" 2>&1; then
    echo "$target: merging failed (log: $work/merge.log)"
    return 1
  fi
  echo "$target: corpus merged, $(find "$kept" -type f | wc -l) inputs in $kept"
}

for target in "${targets[@]}"; do
  run_one "$target" &
  while [[ $(jobs -rp | wc -l) -ge $jobs ]]; do sleep 1; done
done
wait
failed=0
for target in "${targets[@]}"; do
  cat "build/fuzz/runs/$target/summary"
  grep -q "crashes 0, exit 0" "build/fuzz/runs/$target/summary" || failed=1
done
if $merge; then
  for target in "${targets[@]}"; do merge_one "$target" || failed=1; done
fi
exit $failed
