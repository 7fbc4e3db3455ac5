#!/usr/bin/env bash
# Takes the screenshots of a level of each map kept in docs/screenshots/:
# a returning player's level 6 (map 1, by day) and level 20 (map 2, at
# night), three seconds in, in a 1280x720 window under a virtual X server
# with the software renderer; and level 16 with the hero moved on to stand
# between a bat on the ground and a pit, the camera let past the first area.
#   bash scripts/street-screenshots.sh [BUILD_DIR]   (default build/default)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
game=${1:-$root/build/default}/app/zentharox
[[ -x $game ]] || { echo "street-screenshots.sh: $game is not built" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "street-screenshots.sh: xvfb-run is not installed" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$root/docs/screenshots"

for pair in 6:street-map1 20:street-map2; do
  level=${pair%%:*} name=${pair#*:}
  printf 'setpref int FirstTime 1\nsetpref int Level %s\nsetpref int CurrentPlayerNo 1\nsetpref int HelpShowed 1\n' "$level" |
    "$game" drive --prefs "$scratch/$level.db" --culture en-US >/dev/null
  SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 xvfb-run -a -s '-screen 0 1280x720x24' \
    "$game" play --prefs "$scratch/$level.db" --culture en-US --seed 1 --scene InGame \
    --screenshot "$root/docs/screenshots/$name.png" --after 3 >/dev/null 2>&1
  echo "docs/screenshots/$name.png: level $level"
done

printf 'setpref int FirstTime 1\nsetpref int Level 16\nsetpref int CurrentPlayerNo 1\nsetpref int HelpShowed 1\n' |
  "$game" drive --prefs "$scratch/16.db" --culture en-US >/dev/null
printf 'advance 0.5\nset CameraFollow UseWaveAreaCollider false\nset #Player:Transform position [-12, 0, 1.5]\nadvance 1.5\n' \
  >"$scratch/16.txt"
SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 xvfb-run -a -s '-screen 0 1280x720x24' \
  "$game" play --prefs "$scratch/16.db" --culture en-US --seed 1 --scene InGame --script "$scratch/16.txt" \
  --screenshot "$root/docs/screenshots/street-bat-and-pit.png" --after 0.5 >/dev/null
echo "docs/screenshots/street-bat-and-pit.png: level 16, a bat on the ground and a pit"
