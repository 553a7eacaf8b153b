#!/usr/bin/env bash
# Makes docs/screenshot.png: builds the calculator, runs it on its own virtual X server,
# waits for the main window and captures it.
#
#   scripts/screenshot.sh [build-dir]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target ostrel-loancalc
mkdir -p docs

NO_AT_BRIDGE=1 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
  set -euo pipefail
  "$1" &
  pid=$!
  trap "kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true" EXIT
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Ostrel Mortgage Loan Calculator\$" | head -n 1)
  # Give the first paint a moment to finish.
  sleep 1
  import -window "$window" "$2"
' screenshot "$build/app/ostrel-loancalc" docs/screenshot.png
echo "wrote docs/screenshot.png"
