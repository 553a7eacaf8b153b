#!/usr/bin/env bash
# End to end: starts the built program on the X display of the test run, waits for its
# window, asks it to close as a window manager does, dismisses the farewell message with
# its close box and checks that the program exits with status 0 by itself, right after the
# farewell, whatever the machine has for a web browser:
#
#   stand-in   a browser that records what it is given (it must get the online edition's
#              address once); the program is started with options, which it ignores
#   none       no browser at all: nothing on PATH, no URL handler registered
#   failing    every browser command and the registered URL handler fail
#
# usage: close_end_to_end.sh <program> <xwindow tool> <expected address> <browser situation>
set -euo pipefail

program=$1
xwindow=$2
expected=$3
situation=$4
fail_context=$situation

# The program gets a PATH and XDG folders of its own, so that nothing the machine has
# installed takes part.
# shellcheck source=e2e_common.sh
source "$(dirname "$0")/e2e_common.sh"

args=()
case "$situation" in
stand-in)
  install_browser stand-in-browser "$work/addresses" 0
  browser_env=(PATH="$work/bin:$PATH" BROWSER="$work/bin/stand-in-browser")
  # The program ignores options, the toolkit's own switches included.
  args=(--help --some-option)
  ;;
none)
  browser_env=(-u BROWSER PATH="$work/empty")
  ;;
failing)
  install_browser failing-browser "$work/attempts" 1
  browser_env=(PATH="$work/bin" BROWSER="$work/bin/failing-browser")
  ;;
*)
  echo "unknown browser situation '$situation'" >&2
  exit 2
  ;;
esac

start_program "${browser_env[@]}" XDG_DATA_DIRS="$work/empty" XDG_CONFIG_DIRS="$work/empty" \
  -- "${args[@]}"

window=$("$xwindow" find "$title" 20000) || fail "the main window did not appear"
close_with_farewell "$window"
# The program must end by itself, within a bounded wait: no further dialog may hold it.
expect_clean_exit
[ ! -s "$work/stdout" ] || fail "the program printed: $(cat "$work/stdout")"
echo "$situation: exit status 0, $(((ended - farewell_closed) / 1000000)) ms after the farewell"

case "$situation" in
stand-in)
  # GIO starts the browser without waiting for it: give the stand-in a moment to write.
  wait_until 5 test -s "$work/addresses" || fail "the browser was not started"
  addresses=$(cat "$work/addresses")
  [ "$addresses" = "$expected" ] ||
    fail "the browser was given '$addresses', expected '$expected' once"
  echo "the browser was given $addresses"
  ;;
none)
  # Nothing could be started: the program says so on standard error.
  grep -qF "$expected" "$work/stderr" || fail "standard error does not name the address"
  echo "standard error: $(tr '\n' ' ' <"$work/stderr")"
  ;;
failing)
  echo "browser attempts: $(tr '\n' ' ' <"$work/attempts" 2>/dev/null || echo none)"
  ;;
esac
