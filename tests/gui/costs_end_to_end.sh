#!/usr/bin/env bash
# End to end, by keyboard only: starts the built program on the X display of the test run,
# opens the Amortization Schedule window with Ctrl+T, turns to its Costs page with
# Ctrl+PageDown (twice: past the Plan page), tabs to "Fees added to the loan" and types 3000, then exports the
# schedule (Ctrl+E, through the real save dialog) and checks that it is the schedule of
# the amount borrowed. Closes the schedule window with Escape and the program as a window
# manager does; the program must exit with status 0.
#
# The default loan is 100000 at 6 % over 60 months; with 3000 added it is 103000, whose
# level payment and schedule come from tests/costs/apr_reference.py and
# tests/schedule/reference_schedule.py (exact fractions):
#   level_payment_cents(10300000, "0.06", 60) = 199128
#   schedule(10300000, "0.06", 199128, 60): month 1 pays 1476.28 of principal and 515.00
#   of interest, leaving 101523.72; month 60 pays 1991.14 with 16476.66 of interest in all.
#
# usage: costs_end_to_end.sh <program> <xwindow tool>
set -euo pipefail

program=$1
xwindow=$2
# shellcheck source=e2e_common.sh
source "$(dirname "$0")/e2e_common.sh"

install_browser stand-in-browser "$work/addresses" 0
mkdir -p "$work/out"
start_program PATH="$work/bin:$PATH" BROWSER="$work/bin/stand-in-browser" --

# Without a window manager nobody gives a new window the keyboard: the test does.
focus() {
  timeout 10 xdotool windowfocus --sync "$1" || fail "cannot focus window $1"
}

window=$("$xwindow" find "$title" 20000) || fail "the main window did not appear"
focus "$window"
xdotool key --clearmodifiers ctrl+t
schedule=$("$xwindow" find "Amortization Schedule" 10000) ||
  fail "Ctrl+T opened no Amortization Schedule window"
focus "$schedule"
sleep 0.3
# From the first extra payment field: past the Plan page to the Costs page, its first field
# (Points), then two Tabs to the third.
xdotool key --clearmodifiers ctrl+Next
sleep 0.3
xdotool key --clearmodifiers ctrl+Next
sleep 0.3
xdotool key --clearmodifiers Tab Tab
xdotool type --delay 20 3000
sleep 0.3

xdotool key --clearmodifiers ctrl+e
dialog=$("$xwindow" find "Export Schedule as CSV" 10000) || fail "no save dialog appeared"
focus "$dialog"
sleep 0.5
target="$work/out/borrowed.csv"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 5 "$target"
xdotool key --clearmodifiers Return
wait_until 10 test -s "$target" || fail "the export wrote no file at $target"
wait_until 10 window_gone "Export Schedule as CSV" || fail "the save dialog stayed open"

lines=$(wc -l <"$target")
[ "$lines" -eq 61 ] || fail "the CSV has $lines lines, expected 61"
# The amounts, without the Date column (the payments' dates follow today's date).
first=$(sed -n 2p "$target" | tr -d '\r' | cut -d, -f1,3-)
[ "$first" = "1,1991.28,1476.28,515.00,0.00,515.00,101523.72" ] ||
  fail "the first month is not that of 103000 borrowed: $first"
last=$(tail -n 1 "$target" | tr -d '\r' | cut -d, -f1,3-)
[ "$last" = "60,1991.14,1981.23,9.91,0.00,16476.66,0.00" ] ||
  fail "the last month is not that of 103000 borrowed: $last"

focus "$schedule"
xdotool key --clearmodifiers Escape
wait_until 10 window_gone "Amortization Schedule" || fail "Escape did not close the schedule window"

close_with_farewell "$window"
expect_clean_exit
echo "Ctrl+PageDown and Tab reached the fees added to the loan; the export is of 103000 borrowed"
