#!/usr/bin/env bash
# Installs what is missing, builds the default preset and plays:
#   bash scripts/play.sh [--prefs PATH] [--culture NAME] [--seed N] [--screenshot FILE.png --after S]
# The game opens a window where there is a display and runs headless otherwise.
set -euo pipefail

scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bash "$scripts/setup.sh"
echo "Building zentharox (default preset)..." >&2
# Only the game itself: a test that does not build yet should not keep anyone from playing.
bash "$scripts/build-preset.sh" default zentharox
# Started from the caller's directory so that relative paths in the arguments mean what they say.
exec "$scripts/../build/default/app/zentharox" play "$@"
