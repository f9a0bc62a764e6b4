#!/usr/bin/env bash
# Regenerates every asset in assets/ from scratch: installs the Debian packages, builds the
# generator, extracts the shores, lakes and rivers anew and draws all pictures.
# Usage: tools/mapgen/regenerate.sh [BUILD_DIR]   (default: build-mapgen at the repo root)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
build="${1:-$repo/build-mapgen}"

source "$repo/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${MAPGEN_PACKAGES[@]}"

# Only the generator is built, so the tests and what they need stay out.
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUIZ_BUILD_MAPGEN=ON -DQUIZ_BUILD_TESTS=OFF
cmake --build "$build" --target mapgen --parallel "$(nproc)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Only generated files go; assets/README.md stays.
rm -f "$repo"/assets/*.bmp "$repo"/assets/*.cur "$repo"/assets/*.ico "$repo"/assets/map_fit.txt
start=$(date +%s)
"$build/tools/mapgen/mapgen" generate --out "$repo/assets" --work "$work/gmt"
echo "regenerate: assets written in $(( $(date +%s) - start )) s"
