#!/usr/bin/env bash
# Builds the program and its benchmarks and writes bench/results.md: start-up, memory and
# idle wake-ups in Xvfb, and answering times offscreen, each against the minimal Qt window.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick \
    python3 tesseract-ocr tesseract-ocr-rus valgrind

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench

results=bench/results.md
{
    echo "# Benchmark results"
    echo
    echo "Measured by \`bash bench/run.sh\` on $(nproc) cores, $(date -u +%Y-%m-%d)."
    echo
    echo "## In a real X server (Xvfb)"
    echo
    python3 bench/measure_in_x.py --build build-bench
    echo
    echo "## Answering (Xvfb, Google Benchmark, median of 5 repetitions)"
    echo
    echo '```'
    xvfb-run -a -s "-screen 0 1280x800x24" env QT_QPA_PLATFORM=xcb build-bench/bench/answer_bench --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_filter='.*' 2>/dev/null |
        grep -E '^(Benchmark|BM_.*_median)'
    echo '```'
    echo
    echo "## The test clock (13 seconds)"
    echo
    build-bench/bench/tick_bench
} >"$results"
cat "$results"
