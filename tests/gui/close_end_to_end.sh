#!/usr/bin/env bash
# End to end: starts the built program on the X display of the test run, waits for its
# window, asks it to close as a window manager does, dismisses the farewell message with
# its close box and checks that the program exits with status 0 by itself, right after the
# farewell, whatever the machine has for a web browser:
#
#   stand-in   a browser that records what it is given (it must get the online edition's
#              address once); the program is started with arguments, which it ignores
#   none       no browser at all: nothing on PATH, no URL handler registered
#   failing    every browser command and the registered URL handler fail
#
# usage: close_end_to_end.sh <program> <xwindow tool> <expected address> <browser situation>
set -euo pipefail

program=$1
xwindow=$2
expected=$3
situation=$4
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

# wxGTK asks GIO for the http handler first, then runs xdg-open (or another desktop's
# opener) from PATH. The program gets a PATH and XDG folders of its own, so that nothing
# the machine has installed takes part.
mkdir -p "$work/bin" "$work/data/applications" "$work/config" "$work/empty"
register_handler() { # <command>
  cat >"$work/data/applications/test-browser.desktop" <<EOS
[Desktop Entry]
Type=Application
Name=Test browser
Exec=$1 %u
MimeType=x-scheme-handler/http;x-scheme-handler/https;
NoDisplay=true
EOS
  printf '[Default Applications]\nx-scheme-handler/http=test-browser.desktop\nx-scheme-handler/https=test-browser.desktop\n' \
    >"$work/config/mimeapps.list"
}
install_openers() { # <command>
  for opener in xdg-open x-www-browser sensible-browser www-browser gnome-open kfmclient gvfs-open; do
    ln -s "$1" "$work/bin/$opener"
  done
}

args=()
case "$situation" in
stand-in)
  cat >"$work/bin/stand-in-browser" <<EOS
#!/bin/sh
printf '%s\n' "\$*" >>"$work/addresses"
EOS
  chmod +x "$work/bin/stand-in-browser"
  install_openers stand-in-browser
  register_handler "$work/bin/stand-in-browser"
  browser_env=(PATH="$work/bin:$PATH" BROWSER="$work/bin/stand-in-browser")
  # The program ignores its command line, the toolkit's own switches included.
  args=(--help somefile)
  ;;
none)
  browser_env=(-u BROWSER PATH="$work/empty")
  ;;
failing)
  cat >"$work/bin/failing-browser" <<EOS
#!/bin/sh
printf '%s\n' "\$*" >>"$work/attempts"
exit 1
EOS
  chmod +x "$work/bin/failing-browser"
  install_openers failing-browser
  register_handler "$work/bin/failing-browser"
  browser_env=(PATH="$work/bin" BROWSER="$work/bin/failing-browser")
  ;;
*)
  echo "unknown browser situation '$situation'" >&2
  exit 2
  ;;
esac

env "${browser_env[@]}" XDG_DATA_HOME="$work/data" XDG_DATA_DIRS="$work/empty" \
  XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/empty" NO_AT_BRIDGE=1 \
  "$program" "${args[@]}" >"$work/stdout" 2>"$work/stderr" &
pid=$!

fail() {
  echo "FAIL ($situation): $*" >&2
  echo "--- program stderr:" >&2
  cat "$work/stderr" >&2 || true
  exit 1
}

window=$("$xwindow" find "$title" 20000) || fail "the main window did not appear"
"$xwindow" close "$window" || fail "cannot send the close request"
dialog=$("$xwindow" find "Information" 10000) || fail "no farewell message appeared"
"$xwindow" close "$dialog" || fail "cannot close the farewell message"
farewell_closed=$(date +%s%N)

# The program must end by itself, within a bounded wait: no further dialog may hold it.
for _ in $(seq 400); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.025
done
if kill -0 "$pid" 2>/dev/null; then
  fail "the program is still running 10 s after the farewell message"
fi
ended=$(date +%s%N)
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "exit status $status"
[ ! -s "$work/stdout" ] || fail "the program printed: $(cat "$work/stdout")"
echo "$situation: exit status 0, $(((ended - farewell_closed) / 1000000)) ms after the farewell"

case "$situation" in
stand-in)
  # GIO starts the browser without waiting for it: give the stand-in a moment to write.
  for _ in $(seq 100); do
    [ -s "$work/addresses" ] && break
    sleep 0.05
  done
  [ -s "$work/addresses" ] || fail "the browser was not started"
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
