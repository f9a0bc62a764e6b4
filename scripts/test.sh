#!/usr/bin/env bash
# Installs what the tests need, builds the program and its tests, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" libgtest-dev xvfb xauth xdotool
if [ -x tools/mapgen/install-deps.sh ]; then
    tools/mapgen/install-deps.sh || { echo "error: installing the map generator's packages failed" >&2; exit 1; }
    MAPGEN=ON
else
    MAPGEN=OFF
fi

echo "== building"
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIZ_BUILD_MAPGEN=$MAPGEN >/dev/null ||
    { echo "error: configuring the build failed" >&2; exit 1; }
cmake --build build-tests || { echo "error: the build failed" >&2; exit 1; }

echo "== testing"
ctest --test-dir build-tests --output-on-failure -j "$(nproc)"
