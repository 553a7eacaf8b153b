#!/usr/bin/env bash
# Makes docs/screenshot.png and docs/schedule.png: builds the calculator, runs it on its
# own virtual X server, waits for the main window and captures it, then opens the
# Amortization Schedule window (Ctrl+T), types an extra of 200 a month (so that the chart
# shows both balance lines) and captures that window too.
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

  # Without a window manager nobody gives a window the keyboard: focus it first.
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers ctrl+t
  schedule=$(timeout 20 xdotool search --sync --onlyvisible --name "^Amortization Schedule\$" | head -n 1)
  sleep 0.5
  # The first field, "Extra each month", has the keyboard when the window opens.
  xdotool windowfocus --sync "$schedule"
  xdotool type --delay 20 200
  sleep 1
  import -window "$schedule" "$3"
' screenshot "$build/app/ostrel-loancalc" docs/screenshot.png docs/schedule.png
echo "wrote docs/screenshot.png and docs/schedule.png"
