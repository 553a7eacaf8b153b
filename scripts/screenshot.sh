#!/usr/bin/env bash
# Makes the screenshots in docs/screenshots/: every window and every page of the schedule
# window, on a 1024x768 and a 1280x1024 screen, in the light and the dark theme
# (GTK_THEME=Adwaita:dark). It builds the calculator and runs it on its own virtual X
# server for each screen and theme, and works it by keyboard as a person would:
#
#   main-<size>-<theme>.png              the main window as it opens
#   schedule-extras-<size>-<theme>.png   300,000 at 6 % over 360 months (typed into the
#                                        main window), Ctrl+T, 200 typed in Extra each
#                                        month: the Extra payments page, summary and chart
#   schedule-plan-<size>-<theme>.png     Ctrl+PageDown to the Plan page, a prepayment of
#                                        10,000 at payment 12 added (Alt+A)
#   schedule-costs-<size>-<theme>.png    Ctrl+PageDown to the Costs page, the costs of a
#                                        home typed (2 points, 3,000 of fees at closing,
#                                        2,400 of other closing costs, a price of 375,000
#                                        with 75,000 down, 3,600 of tax and 1,200 of
#                                        insurance a year, dues of 50 a month, mortgage
#                                        insurance of 0.5 %)
#   schedule-table-<size>-<theme>.png    Tab to the results' pages, Ctrl+PageDown to the
#                                        table, yearly rows
#   compare-<size>-<theme>.png           the Compare Loans window with four loans
#                                        (tests/gui/compare_preview.cpp: monthly and
#                                        accelerated biweekly, a rate change with an
#                                        extra, 15 years), at the size it opens at
#
# docs/screenshot.png, the README's first picture, is main-1280x1024-light.png. Last,
# docs/compare.png: "15 or 30 years, and what if I pay 300 extra on the 30-year loan?" as
# a person answers it, on a screen large enough for the three windows side by side.
# 300,000 at 6 % over 360 months, File > Compare Loans (Ctrl+K), the column named
# "30 years"; 180 months, Add Current Loan, "15 years"; 360 months again, the schedule
# window (Ctrl+T) with 300 extra each month, Add Current Loan, "30 years + 300 extra".
#
#   scripts/screenshot.sh [build-dir]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target ostrel-loancalc compare_preview
out=docs/screenshots
mkdir -p "$out"

# One run: screen size, theme name, GTK theme ("" for the default).
shoot() {
  local size=$1 theme=$2 gtk_theme=$3
  GTK_THEME=$gtk_theme NO_AT_BRIDGE=1 xvfb-run -a -s "-screen 0 ${size}x24 -nolisten tcp" \
    bash -c '
  set -euo pipefail
  program=$1 out=$2 suffix=$3
  "$program" &
  pid=$!
  trap "kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true" EXIT
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Ostrel Mortgage Loan Calculator\$" | head -n 1)
  # Give the first paint a moment to finish.
  sleep 1
  import -window "$window" "$out/main-$suffix.png"

  # Without a window manager nobody gives a window the keyboard: focus it first. The Loan
  # Amount and Months fields of the main window, clicked where they are.
  key() { xdotool key --clearmodifiers "$@"; sleep 0.3; }
  xdotool windowfocus --sync "$window"
  xdotool mousemove --window "$window" 60 120 click 1 key --clearmodifiers ctrl+a
  xdotool type --delay 20 300000
  xdotool mousemove --window "$window" 60 284 click 1 key --clearmodifiers ctrl+a
  xdotool type --delay 20 360
  key ctrl+t
  schedule=$(timeout 20 xdotool search --sync --onlyvisible --name "^Amortization Schedule\$" | head -n 1)
  sleep 0.5
  # The first field, "Extra each month", has the keyboard when the window opens.
  xdotool windowfocus --sync "$schedule"
  xdotool type --delay 20 200
  xdotool mousemove --window "$schedule" 0 0
  sleep 1
  import -window "$schedule" "$out/schedule-extras-$suffix.png"

  # The Plan page: its first control, the payment frequency, has the keyboard; Tab past
  # the compounding and the list to Amount, to the kind of moment and to the payment
  # number; Alt+A adds the prepayment.
  key ctrl+Next
  key Tab Tab Tab
  xdotool type --delay 20 10,000
  key Tab Tab ctrl+a
  xdotool type --delay 20 12
  key Tab alt+a
  sleep 1
  import -window "$schedule" "$out/schedule-plan-$suffix.png"

  # The Costs page: its first field has the keyboard.
  key ctrl+Next
  first=1
  for value in 2 3,000 "" 2,400 375,000 75,000 3,600 1,200 50 0.5; do
    [ "$first" = 1 ] || xdotool key --clearmodifiers Tab
    first=0
    [ -z "$value" ] || xdotool type --delay 20 "$value"
  done
  sleep 1
  import -window "$schedule" "$out/schedule-costs-$suffix.png"

  # The Table page, clicked where its tab is (Tab from the last field goes on to the
  # figures the Costs page shows); yearly rows (Alt+Y).
  xdotool mousemove --window "$schedule" 666 72 click 1
  sleep 0.5
  key alt+y
  sleep 1
  import -window "$schedule" "$out/schedule-table-$suffix.png"
' screenshot "$build/app/ostrel-loancalc" "$out" "$size-$theme"
  GTK_THEME=$gtk_theme NO_AT_BRIDGE=1 xvfb-run -a -s "-screen 0 ${size}x24 -nolisten tcp" \
    bash -c '
  set -euo pipefail
  "$1" &
  pid=$!
  trap "kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true" EXIT
  compare=$(timeout 20 xdotool search --sync --onlyvisible --name "^Compare Loans\$" | head -n 1)
  sleep 2
  import -window "$compare" "$2"
' screenshot "$build/tests/gui/compare_preview" "$out/compare-$size-$theme.png"
}

for size in 1024x768 1280x1024; do
  shoot "$size" light ""
  shoot "$size" dark Adwaita:dark
done
cp "$out/main-1280x1024-light.png" docs/screenshot.png

# A larger screen, so that the three windows lie side by side (without a window manager
# each opens where it asks to).
NO_AT_BRIDGE=1 xvfb-run -a -s "-screen 0 2000x1600x24 -nolisten tcp" bash -c '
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
    click "$compare" 380 832
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$1"
  }
  add_current() { # its Add Current Loan button
    click "$compare" 80 51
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
  xdotool windowmove --sync "$schedule" 0 900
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
echo "wrote docs/screenshot.png, docs/compare.png and $(ls "$out" | wc -l) screenshots in $out"
