#!/usr/bin/env bash
# Makes docs/screenshot.png and docs/schedule.png: builds the calculator, runs it on its
# own virtual X server, waits for the main window and captures it; then runs
# tests/gui/schedule_preview.cpp, which opens the Amortization Schedule window from the main
# window's menu for a 30-year loan with a plan (a first payment date, a prepayment every
# December and a rate change, so that the chart shows both balance lines and its marks),
# and captures that window. GTK_THEME=Adwaita:dark in the environment gives the dark theme.
#
#   scripts/screenshot.sh [build-dir] [docs-dir]     (defaults: build, docs)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
docs=${2:-docs}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target ostrel-loancalc schedule_preview
mkdir -p "$docs"

capture() { # program window-title output
  NO_AT_BRIDGE=1 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
    set -euo pipefail
    "$1" &
    pid=$!
    trap "kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true" EXIT
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$2\$" | head -n 1)
    # Give the first paint a moment to finish.
    sleep 1.5
    import -window "$window" "$3"
  ' screenshot "$@"
}

capture "$build/app/ostrel-loancalc" "Ostrel Mortgage Loan Calculator" "$docs/screenshot.png"
capture "$build/tests/gui/schedule_preview" "Amortization Schedule" "$docs/schedule.png"
echo "wrote $docs/screenshot.png and $docs/schedule.png"
