#!/usr/bin/env bash
# Takes the screenshots of the menu pages kept in docs/screenshots/: the main
# menu, the settings page, the map page, map 1's level list and the hero
# page, for a player back on the second day (privacy accepted, the daily
# reward claimed, 100 coins), in a 1280x720 window under a virtual X server
# with the software renderer.
#   bash scripts/menu-screenshots.sh [BUILD_DIR]   (default build/default)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
game=${1:-$root/build/default}/app/zentharox
[[ -x $game ]] || { echo "menu-screenshots.sh: $game is not built" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "menu-screenshots.sh: xvfb-run is not installed" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$root/docs/screenshots"

# The next daily reward an hour away, in the form the game writes (ISO is read too).
next_reward=$(date -d '+1 hour' +%Y-%m-%dT%H:%M:%S)

# name, then the driver commands that lead from the main menu to the page.
pages=(
  "menu|"
  "settings|press SettingsButton"
  "map-page|press StartButton"
  "level-page|press StartButton\nadvance 1\npress Map1Button"
  "hero-page|press StartButton\nadvance 1\npress Map1Button\nadvance 1\npress Level1Button"
)
for entry in "${pages[@]}"; do
  name=${entry%%|*} steps=${entry#*|}
  db=$scratch/$name.db
  printf 'setpref int FirstTime 1\nsetpref int HelpShowed 1\nsetpref string IsPrivacyAccept true\nsetpref int Coins 100\nsetpref string DailyReward "%s"\n' \
    "$next_reward" | "$game" drive --prefs "$db" --culture en-US >/dev/null
  # The splash, then the sign-in page: on as a guest, and the menu's intro.
  printf 'advance 5\npress GuestButton\nadvance 5\n%b\nadvance 1.5\n' "$steps" >"$scratch/$name.txt"
  SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 xvfb-run -a -s '-screen 0 1280x720x24' \
    "$game" play --prefs "$db" --culture en-US --seed 1 --script "$scratch/$name.txt" \
    --screenshot "$root/docs/screenshots/$name.png" --after 0.5 >/dev/null 2>&1
  echo "docs/screenshots/$name.png"
done
