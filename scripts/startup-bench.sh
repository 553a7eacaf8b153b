#!/usr/bin/env bash
# Measures the window side's speed and prints the figures (no pass or fail):
#  - start-up time to the window shown and peak memory, against a bare frame;
#  - Calculate with the longest report against the results pane's SetPage alone;
#  - the schedule window from the menu command to shown, 1200 months against 12.
# Builds what it needs in the given build directory (default: build) and runs it under
# its own virtual X server.
#
#   scripts/startup-bench.sh [build-dir] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
runs=${2:-15}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSTREL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target ostrel-loancalc bench_bare_frame bench_startup bench_calculate \
  bench_schedule_window

export NO_AT_BRIDGE=1
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
  set -e
  build=$1 runs=$2
  echo "== start-up: $runs runs each, medians"
  "$build/bench/gui/bench_startup" "$runs" \
    "Ostrel Mortgage Loan Calculator" "$build/app/ostrel-loancalc" \
    "Bare frame" "$build/bench/gui/bench_bare_frame"
  echo "== Calculate (both report sections, 360 months)"
  "$build/bench/gui/bench_calculate"
  echo "== Schedule window from the menu (1200 months against 12)"
  "$build/bench/gui/bench_schedule_window"
' bench "$build" "$runs"
