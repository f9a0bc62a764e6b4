#!/usr/bin/env bash
# Installs what the program needs, builds it and starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}"

echo "== building"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUIZ_BUILD_TESTS=OFF >/dev/null ||
    { echo "error: configuring the build failed" >&2; exit 1; }
cmake --build build --target northamerica-quiz || { echo "error: the build failed" >&2; exit 1; }

echo "== starting"
exec ./build/northamerica-quiz
