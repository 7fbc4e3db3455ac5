#!/usr/bin/env bash
# Builds the libFuzzer targets (driver, datetime, adsdata, picture) with clang, everything instrumented for
# fuzzing with AddressSanitizer and UndefinedBehaviorSanitizer, in build/fuzz.
# Quiet like build-preset.sh (log: build/logs/fuzz.log). Then, for example:
#   build/fuzz/fuzz/zx_driver_fuzzer -max_total_time=600 -timeout=5 build/fuzz/corpus fuzz/corpus/driver
# New inputs land in build/fuzz/corpus; copy a crash's input into
# fuzz/corpus/driver once it is fixed, so every build replays it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
mkdir -p build/logs build/fuzz/corpus
log=build/logs/fuzz.log
if ! {
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZX_FUZZ=ON -DZX_BUILD_BENCH=OFF &&
    cmake --build build/fuzz --target zx_driver_fuzzer zx_datetime_fuzzer zx_adsdata_fuzzer zx_picture_fuzzer
} >"$log" 2>&1 </dev/null; then
  cat "$log" >&2
  echo "build-fuzzer.sh: building the fuzzer failed (log: $log)" >&2
  exit 1
fi
echo "build/fuzz/fuzz/zx_driver_fuzzer build/fuzz/fuzz/zx_datetime_fuzzer build/fuzz/fuzz/zx_adsdata_fuzzer build/fuzz/fuzz/zx_picture_fuzzer"
