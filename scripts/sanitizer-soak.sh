#!/usr/bin/env bash
# Autoplay in the AddressSanitizer + UndefinedBehaviorSanitizer build: every
# skill plays the levels from a first launch, and every sanitizer report is
# counted. Prints one line per run and the total; exits non-zero on any report
# or a run that did not clear its levels.
#   bash scripts/sanitizer-soak.sh [--levels A-B] [--seeds "1 2"] [--skills "novice average expert"] [--exe PATH]
# The default is levels 1-30, seed 1, all three skills, with the sanitize
# preset's executable (built when missing).
set -uo pipefail

levels=1-30
seeds=1
skills="novice average expert"
exe=
while [[ $# -gt 0 ]]; do
  case $1 in
    --levels) levels=$2; shift 2 ;;
    --seeds) seeds=$2; shift 2 ;;
    --skills) skills=$2; shift 2 ;;
    --exe) exe=$2; shift 2 ;;
    *) echo "sanitizer-soak.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root" || exit 1
if [[ -z $exe ]]; then
  exe=build/sanitize/app/zentharox
  bash scripts/build-preset.sh sanitize zentharox || exit 1
fi
# Leak checks need ptrace, which some sandboxes forbid; test.sh finds out the same way.
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=0:detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=0:print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}

work=$(mktemp -d /tmp/zx-soak.XXXXXX)
trap 'rm -rf "$work"' EXIT
total=0
failed=0
for seed in $seeds; do
  for skill in $skills; do
    "$exe" autoplay --levels "$levels" --seed "$seed" --skill "$skill" >"$work/out" 2>"$work/err"
    status=$?
    reports=$(grep -cE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$work/err" || true)
    total=$((total + reports))
    summary=$(grep "^autoplay: .* real time" "$work/out" | sed 's/^autoplay: //')
    echo "$skill seed $seed, levels $levels: exit $status, sanitizer reports $reports; $summary"
    if [[ $reports != 0 ]]; then grep -m3 -E "ERROR:|runtime error:" "$work/err"; fi
    [[ $status == 0 && $reports == 0 ]] || failed=1
  done
done
echo "sanitizer reports in all: $total"
exit $failed
