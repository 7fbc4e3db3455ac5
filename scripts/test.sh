#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test in the default
# (g++), clang and sanitize (AddressSanitizer + UndefinedBehaviorSanitizer)
# builds, and builds the release preset (g++ -O3, where some warnings only
# show). With --bench, also runs each benchmark once, briefly, and the
# window start timing, in the default build. Exits non-zero when anything
# failed. Every build treats warnings as errors. Last, every fuzzer runs for
# 15 s (scripts/fuzz-campaign.sh; the long campaign is docs/reliability.md).
#   bash scripts/test.sh [--bench]
set -uo pipefail

run_bench=false
for arg in "$@"; do
  case $arg in
    --bench) run_bench=true ;;
    -h | --help) sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "test.sh: unknown argument '$arg' (try --bench)" >&2; exit 2 ;;
  esac
done

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root" || exit 1
bash scripts/setup.sh || { echo "test.sh: setup failed"; exit 1; }
jobs=$(nproc 2>/dev/null || echo 2)

# LeakSanitizer needs to stop the process's threads, which some sandboxes
# (ptrace restrictions) forbid; then it aborts every run instead of checking.
# A deliberate leak shows whether it works here.
leak_checks_work() {
  local dir=build/lsan-probe
  mkdir -p "$dir"
  printf '%s\n' '#include <cstdlib>' 'void* volatile kept;' \
    'int main() { kept = std::malloc(64); kept = nullptr; return 0; }' >"$dir/leak.cpp"
  "${CXX:-c++}" -O0 -fsanitize=address "$dir/leak.cpp" -o "$dir/leak" >/dev/null 2>&1 || return 1
  local report
  report=$(ASAN_OPTIONS=detect_leaks=1 "$dir/leak" 2>&1)  # exits non-zero when the leak is found
  [[ $report == *"LeakSanitizer: detected memory leaks"* ]]
}

if leak_checks_work; then
  detect_leaks=1
else
  detect_leaks=0
  echo "test.sh: LeakSanitizer does not work on this machine; the sanitize build runs without leak checks"
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=$detect_leaks}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

summary=()
failed=false

test_preset() {
  local preset=$1
  echo "== $preset: build"
  if ! bash scripts/build-preset.sh "$preset"; then
    summary+=("$preset build FAILED")
    failed=true
    return 1
  fi
  echo "== $preset: tests"
  if ! ctest --preset "$preset" -j"$jobs" --no-tests=error </dev/null; then
    summary+=("$preset tests FAILED")
    failed=true
    return 1
  fi
  summary+=("$preset passed")
}

run_benchmarks() {
  echo "== default: benchmarks (brief)"
  local source name ran=0 ok=true
  for source in bench/*.cpp; do
    [[ -e $source ]] || continue
    name=$(basename "$source" .cpp)
    ran=$((ran + 1))
    if ! "build/default/bench/$name" --benchmark_min_time=0.01 </dev/null; then
      echo "test.sh: benchmark $name failed"
      ok=false
    fi
  done
  if ! bash scripts/window-start-bench.sh build/default 5 </dev/null; then
    echo "test.sh: the window start timing failed"
    ok=false
  fi
  if [[ $ran -eq 0 ]]; then
    summary+=("no benchmarks")
  elif $ok; then
    summary+=("benchmarks passed")
  else
    summary+=("benchmarks FAILED")
    failed=true
  fi
}

if test_preset default; then
  $run_bench && run_benchmarks
elif $run_bench; then
  summary+=("benchmarks skipped")
fi
test_preset clang
test_preset sanitize
# Built, not tested: its tests are the default build's, and the build is what
# a user or packager does first (cmake -DCMAKE_BUILD_TYPE=Release).
echo "== release: build"
if bash scripts/build-preset.sh release; then
  summary+=("release built")
else
  summary+=("release build FAILED")
  failed=true
fi

# The fuzzers' quick run (the ctest presets replay their corpora; this lets
# libFuzzer look for new inputs for a few seconds each). Needs clang's libFuzzer.
echo "== fuzz: quick run"
if bash scripts/fuzz-campaign.sh --seconds 15 </dev/null; then
  summary+=("fuzzers passed")
else
  summary+=("fuzzers FAILED")
  failed=true
fi

line=$(IFS=';'; echo "${summary[*]}")
line=${line//;/, }
if $failed; then
  echo "test.sh: FAILED: $line"
  exit 1
fi
echo "test.sh: all passed: $line"
