#!/usr/bin/env bash
# Installs what the tests need, builds the program and its tests, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" libgtest-dev xvfb xauth xdotool imagemagick python3 \
    tesseract-ocr tesseract-ocr-rus valgrind fonts-dejavu-core
if [ -f tools/mapgen/CMakeLists.txt ]; then
    ensure_packages "${MAPGEN_PACKAGES[@]}"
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

# The same tests once more with AddressSanitizer and UndefinedBehaviorSanitizer; any finding
# fails the run. Valgrind cannot run a sanitized build, so memcheck is left to the run above.
echo "== building with sanitizers"
# The map generator is a tool apart from the program, checked by the run above.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIZ_SANITIZE=ON \
    -DQUIZ_BUILD_MAPGEN=OFF >/dev/null ||
    { echo "error: configuring the sanitized build failed" >&2; exit 1; }
cmake --build build-sanitize || { echo "error: the sanitized build failed" >&2; exit 1; }

echo "== testing with sanitizers"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
