#!/usr/bin/env bash
# Times start to first frame in a window under a virtual X server: the game
# (`zentharox play --screenshot FILE --after 0`, from launch to its log line
# "First frame shown") against a bare SDL program doing the same
# (bench/window/MinimalSdlWindow.cpp), each the median of several runs, with
# the window's own choice of renderer and with OpenGL asked for.
# Prints each median and the game-to-bare ratio (goal: at most 1.1), and, as
# a part of that, how long loading and setting up the libraries takes
# (`zentharox --help` against the bare program printing its usage).
#   bash scripts/window-start-bench.sh [BUILD_DIR] [RUNS]   (default build/default, 15)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/default}
runs=${2:-15}
game=$build/app/zentharox
bare=$build/bench/minimal_sdl_window
for program in "$game" "$bare"; do
  [[ -x $program ]] || { echo "window-start-bench.sh: $program is not built" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "window-start-bench.sh: Xvfb is not installed" >&2; exit 1; }

scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset >"$scratch/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 600); do
  [[ -s $scratch/display ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "window-start-bench.sh: Xvfb exited at start" >&2; exit 1; }
  sleep 0.05
done
[[ -s $scratch/display ]] || { echo "window-start-bench.sh: Xvfb did not come up" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$scratch/display")
unset WAYLAND_DISPLAY SDL_RENDER_DRIVER
export SDL_VIDEODRIVER=x11

# Milliseconds from launching a command to the line "First frame shown" on its
# standard error (the game's log, or the bare program); the run goes on to
# write its screenshot and quit, untimed, as the picture's size varies.
first_frame_ms() {
  local start=${EPOCHREALTIME/./} line shown=
  while IFS= read -r line; do
    [[ -z $shown && $line == *"First frame shown"* ]] && shown=$(((${EPOCHREALTIME/./} - start)))
  done < <("$@" 2>&1 >/dev/null)
  [[ -n $shown ]] || { echo "window-start-bench.sh: no first frame from: $*" >&2; return 1; }
  echo "$shown"
}
median() { sort -n | awk '{ v[NR] = $1 } END { m = int((NR + 1) / 2); printf "%.1f", v[m] / 1000 }'; }

play_game() {
  ZENTHAROX_RENDERER=$1 "$game" play --prefs "$scratch/prefs.db" --culture en-US \
    --screenshot "$scratch/game.png" --after 0
}
play_bare() { "$bare" "$1" "$scratch/bare.png"; }

# The window's own rule on this machine, as the game logs it.
choice=$(play_game auto 2>&1 >/dev/null | grep -o 'Drawing in software ([^)]*)' || echo "SDL's first choice")
play_bare software >/dev/null 2>&1; play_bare accelerated >/dev/null 2>&1 || true  # warm the file cache

measure() {  # LABEL GAME_RENDERER BARE_RENDERER
  local game_times=() bare_times=() i
  for ((i = 0; i < runs; i++)); do  # interleaved, so that load on the machine hits both alike
    game_times+=("$(first_frame_ms play_game "$2")")
    bare_times+=("$(first_frame_ms play_bare "$3")")
  done
  local g b
  g=$(printf '%s\n' "${game_times[@]}" | median)
  b=$(printf '%s\n' "${bare_times[@]}" | median)
  last_ratio=$(awk -v g="$g" -v b="$b" 'BEGIN { printf "%.2f", g / b }')
  printf '%-22s game %7.1f ms   bare SDL %7.1f ms   ratio %s\n' "$1" "$g" "$b" "$last_ratio"
}

# Milliseconds from launching a command to its exit.
run_ms() {
  local start=${EPOCHREALTIME/./}
  "$@" >/dev/null 2>&1 || true
  echo $((${EPOCHREALTIME/./} - start))
}
load_times=() bare_load_times=()
for ((i = 0; i < runs; i++)); do
  load_times+=("$(run_ms "$game" --help)")
  bare_load_times+=("$(run_ms "$bare")")
done
printf 'Loading to main:       game %7.1f ms   bare SDL %7.1f ms   (--help / usage, median of %d runs)\n' \
  "$(printf '%s\n' "${load_times[@]}" | median)" "$(printf '%s\n' "${bare_load_times[@]}" | median)" "$runs"

echo "Start to first frame under Xvfb (median of $runs runs; the window chose: $choice)"
measure "OpenGL asked for:" accelerated accelerated
measure "the window's choice:" auto "$([[ $choice == Drawing* ]] && echo software || echo accelerated)"
echo "start-to-first-frame ratio: $last_ratio (goal: at most 1.10)"
