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
title="Ostrel Mortgage Loan Calculator"

if [ -z "${DISPLAY:-}" ]; then
  echo "no DISPLAY: run under xvfb-run" >&2
  exit 1
fi

work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# The stand-in browser. wxGTK asks GIO for the http handler first, then runs xdg-open
# (or another desktop's opener) from PATH: the stand-in is all of them.
mkdir -p "$work/bin" "$work/data/applications" "$work/config" "$work/out"
cat >"$work/bin/stand-in-browser" <<EOS
#!/bin/sh
printf '%s\n' "\$*" >>"$work/addresses"
EOS
chmod +x "$work/bin/stand-in-browser"
for opener in xdg-open x-www-browser sensible-browser www-browser gnome-open kfmclient gvfs-open; do
  ln -s stand-in-browser "$work/bin/$opener"
done
cat >"$work/data/applications/stand-in-browser.desktop" <<EOS
[Desktop Entry]
Type=Application
Name=Stand-in browser
Exec=$work/bin/stand-in-browser %u
MimeType=x-scheme-handler/http;x-scheme-handler/https;
NoDisplay=true
EOS
printf '[Default Applications]\nx-scheme-handler/http=stand-in-browser.desktop\nx-scheme-handler/https=stand-in-browser.desktop\n' \
  >"$work/config/mimeapps.list"

PATH="$work/bin:$PATH" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
  NO_AT_BRIDGE=1 BROWSER="$work/bin/stand-in-browser" \
  "$program" >"$work/stdout" 2>"$work/stderr" &
pid=$!

fail() {
  echo "FAIL: $*" >&2
  echo "--- program stderr:" >&2
  cat "$work/stderr" >&2 || true
  exit 1
}

# Waits (at most 10 s) until no mapped window has the title.
wait_gone() {
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.05
  done
  return 1
}

# Without a window manager nobody gives a new window the keyboard: the test does.
focus() {
  timeout 10 xdotool windowfocus --sync "$1" || fail "cannot focus window $1"
}

window=$("$xwindow" find "$title" 20000) || fail "the main window did not appear"
focus "$window"
xdotool key --clearmodifiers ctrl+t
schedule=$("$xwindow" find "Amortization Schedule" 10000) ||
  fail "Ctrl+T opened no Amortization Schedule window"

# Ctrl+S is the window's key for its Export CSV... button.
focus "$schedule"
xdotool key --clearmodifiers ctrl+s
dialog=$("$xwindow" find "Export Schedule as CSV" 10000) || fail "no save dialog appeared"
focus "$dialog"
sleep 0.5
target="$work/out/exported schedule.csv"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 5 "$target"
xdotool key --clearmodifiers Return

for _ in $(seq 200); do
  [ -s "$target" ] && break
  sleep 0.05
done
[ -s "$target" ] || fail "the export wrote no file at $target"
wait_gone "Export Schedule as CSV" || fail "the save dialog stayed open"
# The default loan: 100000 at 6 % over 60 months, a header and 60 months.
header=$(head -n 1 "$target" | tr -d '\r')
[ "$header" = "Month,Payment,Principal,Interest,Extra,Total Interest,Balance" ] ||
  fail "unexpected CSV header: $header"
lines=$(wc -l <"$target")
[ "$lines" -eq 61 ] || fail "the CSV has $lines lines, expected 61"
last=$(tail -n 1 "$target" | tr -d '\r')
[ "${last%%,*}" = "60" ] && [ "${last##*,}" = "0.00" ] || fail "unexpected last row: $last"
[ -z "$(find "$work/out" -mindepth 1 ! -name 'exported schedule.csv')" ] ||
  fail "the export left other files: $(ls -A "$work/out")"

focus "$schedule"
xdotool key --clearmodifiers Escape
wait_gone "Amortization Schedule" || fail "Escape did not close the schedule window"

"$xwindow" close "$window" || fail "cannot send the close request"
farewell=$("$xwindow" find "Information" 10000) || fail "no farewell message appeared"
"$xwindow" close "$farewell" || fail "cannot close the farewell message"

for _ in $(seq 200); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "$pid" 2>/dev/null; then
  fail "the program is still running 10 s after the farewell message"
fi
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "exit status $status"
echo "the schedule window opened, exported $lines lines and closed; program exited with status 0"
