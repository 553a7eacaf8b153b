#!/usr/bin/env bash
# End to end: starts the built program on the X display of the test run, opens the
# Amortization Schedule window with Ctrl+T, exports the schedule through the real save
# dialog (a full path typed into its name field, then Return), checks the file, closes the
# schedule window with Escape and the program as a window manager does, and checks that
# the program exits with status 0. The browser that the farewell opens is a stand-in that
# records what it is given.
#
# usage: schedule_end_to_end.sh <program> <xwindow tool>
set -euo pipefail

program=$1
xwindow=$2
# shellcheck source=e2e_common.sh
source "$(dirname "$0")/e2e_common.sh"

# The stand-in browser, in place of every opener and as the http handler.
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

# Ctrl+E is the window's key for its Export CSV... button (Ctrl+S saves the loan).
focus "$schedule"
xdotool key --clearmodifiers ctrl+e
dialog=$("$xwindow" find "Export Schedule as CSV" 10000) || fail "no save dialog appeared"
focus "$dialog"
sleep 0.5
target="$work/out/exported schedule.csv"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 5 "$target"
xdotool key --clearmodifiers Return

wait_until 10 test -s "$target" || fail "the export wrote no file at $target"
wait_until 10 window_gone "Export Schedule as CSV" || fail "the save dialog stayed open"
# The default loan: 100000 at 6 % over 60 months, a header and 60 months.
header=$(head -n 1 "$target" | tr -d '\r')
[ "$header" = "Month,Date,Payment,Principal,Interest,Extra,Total Interest,Balance" ] ||
  fail "unexpected CSV header: $header"
lines=$(wc -l <"$target")
[ "$lines" -eq 61 ] || fail "the CSV has $lines lines, expected 61"
last=$(tail -n 1 "$target" | tr -d '\r')
[ "${last%%,*}" = "60" ] && [ "${last##*,}" = "0.00" ] || fail "unexpected last row: $last"
# Read back strictly by Python's csv module (RFC 4180, ISO dates, two decimals): the first
# payment falls on the window's default date, the first day of the month after the
# program's today (OSTREL_TODAY, e2e_common.sh), the last one 59 months later.
reading=$(python3 "$(dirname "$0")/../schedule/read_csv.py" "$target") ||
  fail "the csv module refused the export"
this_month=$(date -d "$OSTREL_TODAY" +%Y-%m-01)
first_date=$(date -d "$this_month +1 month" +%Y-%m-%d)
last_date=$(date -d "$this_month +60 months" +%Y-%m-%d)
first_read=$(sed -n 2p <<<"$reading")
last_read=$(tail -n 1 <<<"$reading")
[[ "$first_read" == "1 $first_date 193328 "* ]] || fail "unexpected first row: $first_read"
[[ "$last_read" == "60 $last_date "*" 0" ]] ||
  fail "unexpected last row read back: $last_read (expected payment 60 on $last_date)"
[ -z "$(find "$work/out" -mindepth 1 ! -name 'exported schedule.csv')" ] ||
  fail "the export left other files: $(ls -A "$work/out")"

focus "$schedule"
xdotool key --clearmodifiers Escape
wait_until 10 window_gone "Amortization Schedule" || fail "Escape did not close the schedule window"

close_with_farewell "$window"
expect_clean_exit
echo "the schedule window opened, exported $lines lines and closed; program exited with status 0"
