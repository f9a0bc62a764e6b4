#!/usr/bin/env bash
# The check behind the ctest test assets_regenerated: draws all assets from scratch into a
# temporary folder and compares them with the committed ones (tolerance: asset_compare.h).
# Usage: check-regenerated.sh MAPGEN COMMITTED_ASSETS
set -euo pipefail

mapgen="$1"
committed="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$mapgen" generate --out "$work/assets" --work "$work/gmt"
"$mapgen" compare "$work/assets" "$committed"
