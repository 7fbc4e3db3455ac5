#!/usr/bin/env bash
# Redraws the promo pictures of the example ads-data server folder
# (server/example/imgads) with the program that draws them (server/PromoArt.cpp).
#   bash scripts/make-promo-art.sh [OUT_DIR]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/server/example/imgads}
bash "$root/scripts/build-preset.sh" default zx_promo_art
mkdir -p "$out"
"$root/build/default/server/zx_promo_art" "$out"
echo "make-promo-art.sh: pictures drawn into $out"
