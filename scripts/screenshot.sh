#!/usr/bin/env bash
# Makes docs/screenshot.png, docs/schedule.png, docs/costs.png and docs/compare.png:
# builds the calculator, runs it on its own virtual X server, waits for the main window
# and captures it, then opens the Amortization Schedule window (Ctrl+T), types an extra of
# 200 a month (so that the chart shows both balance lines) and captures that window too.
# Last, it closes the schedule, types a loan of 300,000 over 360 months into the main
# window, opens the schedule again, turns to its Costs page (Ctrl+PageDown twice) and types the
# costs of a home: 2 points, 3,000 of fees at closing, 2,400 of other closing costs
# (title, appraisal and the like), a price of 375,000 with 75,000
# down, 3,600 of tax and 1,200 of insurance a year, dues of 50 a month and mortgage
# insurance of 0.5 %.
#
# Then docs/compare.png, on a fresh start: "15 or 30 years, and what if I pay 300 extra on
# the 30-year loan?" as a person answers it. 300,000 at 6 % over 360 months, File > Compare
# Loans (Ctrl+K), the column named "30 years"; 180 months, Add Current Loan, "15 years";
# 360 months again, the schedule window (Ctrl+T) with 300 extra each month, Add Current
# Loan, "30 years + 300 extra".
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

  xdotool key --clearmodifiers Escape
  sleep 0.5
  # The Loan Amount and Months fields of the main window, clicked where they are.
  xdotool windowfocus --sync "$window"
  xdotool mousemove --window "$window" 60 120 click 1 key --clearmodifiers ctrl+a
  xdotool type --delay 20 300000
  xdotool mousemove --window "$window" 60 284 click 1 key --clearmodifiers ctrl+a
  xdotool type --delay 20 360
  xdotool key --clearmodifiers ctrl+t
  schedule=$(timeout 20 xdotool search --sync --onlyvisible --name "^Amortization Schedule\$" | head -n 1)
  sleep 0.5
  xdotool windowfocus --sync "$schedule"
  # Ctrl+PageDown twice turns to the Costs page (past the Plan), whose first field then
  # has the keyboard.
  xdotool key --clearmodifiers ctrl+Next
  sleep 0.3
  xdotool key --clearmodifiers ctrl+Next
  sleep 0.3
  first=1
  for value in 2 3,000 "" 2,400 375,000 75,000 3,600 1,200 50 0.5; do
    [ "$first" = 1 ] || xdotool key --clearmodifiers Tab
    first=0
    [ -z "$value" ] || xdotool type --delay 20 "$value"
  done
  xdotool mousemove --window "$schedule" 0 0
  sleep 1
  import -window "$schedule" "$4"
' screenshot "$build/app/ostrel-loancalc" docs/screenshot.png docs/schedule.png docs/costs.png

# A larger screen, so that the three windows lie side by side (without a window manager
# each opens where it asks to).
NO_AT_BRIDGE=1 xvfb-run -a -s "-screen 0 1800x1500x24 -nolisten tcp" bash -c '
  set -euo pipefail
  "$1" &
  pid=$!
  trap "kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true" EXIT
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Ostrel Mortgage Loan Calculator\$" | head -n 1)
  sleep 1
  xdotool windowmove --sync "$window" 0 0
  click() { # window x y: a click where a control is
    xdotool windowfocus --sync "$1"
    xdotool mousemove --window "$1" "$2" "$3" click 1
  }
  main_field() { # y text: the main window field at that height, its text replaced
    click "$window" 60 "$1"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$2"
  }
  name_loan() { # the Compare Loans window'"'"'s Name field
    click "$compare" 380 692
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$1"
  }
  add_current() { # its Add Current Loan button
    click "$compare" 80 26
    sleep 0.3
  }
  main_field 120 300000
  main_field 284 360
  xdotool key --clearmodifiers ctrl+k
  compare=$(timeout 20 xdotool search --sync --onlyvisible --name "^Compare Loans\$" | head -n 1)
  xdotool windowmove --sync "$compare" 760 0
  sleep 0.5
  name_loan "30 years"
  main_field 284 180
  add_current
  name_loan "15 years"
  main_field 284 360
  xdotool key --clearmodifiers ctrl+t
  schedule=$(timeout 20 xdotool search --sync --onlyvisible --name "^Amortization Schedule\$" | head -n 1)
  xdotool windowmove --sync "$schedule" 0 760
  sleep 0.5
  # "Extra each month" has the keyboard when the schedule window opens.
  xdotool windowfocus --sync "$schedule"
  xdotool type --delay 20 300
  add_current
  name_loan "30 years + 300 extra"
  xdotool mousemove --window "$compare" 0 0
  sleep 1
  import -window "$compare" "$2"
' screenshot "$build/app/ostrel-loancalc" docs/compare.png
echo "wrote docs/screenshot.png, docs/schedule.png, docs/costs.png and docs/compare.png"
