#!/usr/bin/env bash
# End to end: starts the built program with a loan file on its command line, as the
# desktop's "Open With" does, on the X display of the test run.
#
#   good   an option, then a loan file whose name has a space and a non-ASCII letter: the
#          window's title names the file, the recent files in the program's settings (under
#          XDG_CONFIG_HOME) list it, and closing asks nothing before the farewell
#   bad    a file that is not a loan file: one "Open Loan" message, then the window with
#          its first title, which closes as always
#
# usage: open_end_to_end.sh <program> <xwindow tool> <a loan file> <good|bad>
set -euo pipefail

program=$1
xwindow=$2
example=$3
situation=$4
fail_context=$situation
# shellcheck source=e2e_common.sh
source "$(dirname "$0")/e2e_common.sh"

install_browser stand-in-browser "$work/addresses" 0
browser_env=(PATH="$work/bin:$PATH" BROWSER="$work/bin/stand-in-browser" LANG=C.UTF-8)

case "$situation" in
good)
  file="$work/Offer ä.ostrel-loan"
  cp "$example" "$file"
  start_program "${browser_env[@]}" -- --sync "$file"
  window=$("$xwindow" find "Offer ä.ostrel-loan – $title" 20000) ||
    fail "no window titled with the file's name"
  settings="$work/config/ostrel-loancalc.conf"
  wait_until 5 grep -qxF "file1=$file" "$settings" ||
    fail "the settings do not list the file first: $(cat "$settings" 2>/dev/null)"
  cmp -s "$example" "$file" || fail "opening changed the file"
  ;;
bad)
  printf '{\n  "format": "ostrel-loan",\n' >"$work/bad.ostrel-loan"
  start_program "${browser_env[@]}" -- "$work/bad.ostrel-loan"
  message=$("$xwindow" find "Open Loan" 20000) || fail "no message about the bad file"
  "$xwindow" close "$message" || fail "cannot close the message"
  window=$("$xwindow" find "$title" 10000) || fail "the main window lost its first title"
  ;;
*)
  echo "unknown situation '$situation'" >&2
  exit 2
  ;;
esac

close_with_farewell "$window"
expect_clean_exit
echo "$situation: the window was \"$(xdotool getwindowname "$window" 2>/dev/null || echo closed)\", exit status 0"
