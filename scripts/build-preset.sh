#!/usr/bin/env bash
# Configures and builds one CMake preset (default, clang, sanitize) from the
# project root, all of it or only the targets named after the preset.
# Output goes to build/logs/PRESET.log and is shown only when a step fails,
# so that a good build stays quiet.
#   bash scripts/build-preset.sh PRESET [TARGET...]
set -euo pipefail

preset=${1:?usage: build-preset.sh PRESET [TARGET...]}
shift
targets=()
[[ $# -gt 0 ]] && targets=(--target "$@")
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

mkdir -p build/logs
log=build/logs/$preset.log
if ! { cmake --preset "$preset" && cmake --build --preset "$preset" "${targets[@]}"; } >"$log" 2>&1 </dev/null; then
  cat "$log" >&2
  echo "build-preset.sh: building the $preset preset failed (log: $log)" >&2
  exit 1
fi
