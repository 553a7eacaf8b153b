#!/usr/bin/env bash
# End to end: starts the built program on the X display of the test run, waits for its
# window, asks it to close as a window manager does, dismisses the farewell message with
# its close box and checks that the program exits with status 0 after handing the online
# edition's address to the browser: a stand-in that records what it is given.
#
# usage: close_end_to_end.sh <program> <xwindow tool> <expected address>
set -euo pipefail

program=$1
xwindow=$2
expected=$3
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
mkdir -p "$work/bin" "$work/data/applications" "$work/config"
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

window=$("$xwindow" find "$title" 20000) || fail "the main window did not appear"
"$xwindow" close "$window" || fail "cannot send the close request"
dialog=$("$xwindow" find "Information" 10000) || fail "no farewell message appeared"
"$xwindow" close "$dialog" || fail "cannot close the farewell message"

# The program must end by itself, within a bounded wait.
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

# GIO starts the browser without waiting for it: give the stand-in a moment to write.
for _ in $(seq 100); do
  [ -s "$work/addresses" ] && break
  sleep 0.05
done
[ -s "$work/addresses" ] || fail "the browser was not started"
addresses=$(cat "$work/addresses")
[ "$addresses" = "$expected" ] || fail "the browser was given '$addresses', expected '$expected' once"
[ ! -s "$work/stdout" ] || fail "the program printed: $(cat "$work/stdout")"
echo "program exited with status 0 and opened $addresses"
