# Sourced by the end-to-end scripts once they have set `program` (the built calculator),
# `xwindow` (the window tool, tests/gui/xwindow.cpp) and, when the failure messages should
# name it, `fail_context`. Checks that there is an X
# display, makes a work folder (removed at exit, the program killed if still running) with
# bin/, data/applications/, config/ and empty/ in it, and defines the helpers below.
# shellcheck shell=bash
# shellcheck disable=SC2034,SC2154 # the variables are shared with the sourcing script

title="Ostrel Mortgage Loan Calculator"

# The program's today (OSTREL_TODAY, YYYY-MM-DD): the one given, or the day the script
# starts, so that the program and the expectations computed here see one day even across
# midnight. Every date the program proposes (the first payment, the print date) follows it.
OSTREL_TODAY=${OSTREL_TODAY:-$(date +%F)}
export OSTREL_TODAY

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
mkdir -p "$work/bin" "$work/data/applications" "$work/config" "$work/empty"

fail() {
  echo "FAIL${fail_context:+ ($fail_context)}: $*" >&2
  echo "--- program stderr:" >&2
  cat "$work/stderr" >&2 || true
  exit 1
}

# Runs the command every 25 ms until it succeeds, for at most the given seconds; its
# status is that of the last try.
wait_until() { # <seconds> <command...>
  local tries=$(($1 * 40))
  shift
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.025
  done
  "$@"
}

window_gone() { # <title>
  ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

program_ended() {
  ! kill -0 "$pid" 2>/dev/null
}

# A browser command in $work/bin that appends its arguments to a file and exits with
# the given status. wxGTK asks GIO for the http handler first, then runs xdg-open (or
# another desktop's opener) from PATH: the command is made all of them.
install_browser() { # <name> <record file> <exit status>
  cat >"$work/bin/$1" <<EOS
#!/bin/sh
printf '%s\n' "\$*" >>"$2"
exit $3
EOS
  chmod +x "$work/bin/$1"
  for opener in xdg-open x-www-browser sensible-browser www-browser gnome-open kfmclient gvfs-open; do
    ln -s "$1" "$work/bin/$opener"
  done
  cat >"$work/data/applications/test-browser.desktop" <<EOS
[Desktop Entry]
Type=Application
Name=Test browser
Exec=$work/bin/$1 %u
MimeType=x-scheme-handler/http;x-scheme-handler/https;
NoDisplay=true
EOS
  printf '[Default Applications]\nx-scheme-handler/http=test-browser.desktop\nx-scheme-handler/https=test-browser.desktop\n' \
    >"$work/config/mimeapps.list"
}

# Starts the program in the background with XDG data and configuration of its own (the
# browser handler above) and the given further environment (as env takes it: options such
# as -u first, then assignments), its output
# going to $work/stdout and $work/stderr; sets pid. The program talks to no accessibility
# bus (NO_AT_BRIDGE=1) unless the sourcing script has set accessibility_bridge=on.
start_program() { # [environment...] -- [arguments...]
  local environment=()
  while [ "$1" != "--" ]; do
    environment+=("$1")
    shift
  done
  shift
  local bridge_options=() bridge_setting=(NO_AT_BRIDGE=1)
  if [ "${accessibility_bridge:-off}" = on ]; then
    bridge_options=(-u NO_AT_BRIDGE)
    bridge_setting=()
  fi
  env "${bridge_options[@]}" "${environment[@]}" XDG_DATA_HOME="$work/data" \
    XDG_CONFIG_HOME="$work/config" "${bridge_setting[@]}" "$program" "$@" \
    >"$work/stdout" 2>"$work/stderr" &
  pid=$!
}

# Closes the window as a window manager does, then the farewell message that follows with
# its close box; sets farewell_closed (nanoseconds since the epoch).
close_with_farewell() { # <window>
  "$xwindow" close "$1" || fail "cannot send the close request"
  local farewell
  farewell=$("$xwindow" find "Information" 10000) || fail "no farewell message appeared"
  "$xwindow" close "$farewell" || fail "cannot close the farewell message"
  farewell_closed=$(date +%s%N)
}

# The program must end by itself within 10 s of the farewell, with status 0; sets ended
# (nanoseconds since the epoch).
expect_clean_exit() {
  wait_until 10 program_ended || fail "the program is still running 10 s after the farewell message"
  ended=$(date +%s%N)
  local status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "exit status $status"
}
